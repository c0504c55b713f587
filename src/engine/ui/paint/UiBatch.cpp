/*
 * Gathers fans as plain triangles and draws them in one call for as long as brush, texture and
 * stencil use stay the same. `AddFan` flushes on a change of state, and `Flush` sets up program,
 * colour mask and stencil for the state that was collected. Work goes between `Begin` and `End`,
 * which set and restore the OpenGL state that the draws share.
 */
#include "engine/ui/paint/UiBatch.h"

#include <string>
#include <utility>

namespace Rubbleyard {
namespace {

// Positions are in window pixels from the bottom left: in a window 800 wide, x 200 becomes -0.5.
// The colour leaves here premultiplied, to suit the blend function.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 localAndHalfSize;
layout(location = 2) in vec3 edgeIn;
layout(location = 3) in vec4 colorIn;
uniform vec2 windowSize;
out vec2 uv;
out vec2 local;
out vec4 color;
flat out vec2 halfSize;
flat out vec3 edge;

void main() {
    gl_Position = vec4(positionAndUv.xy / windowSize * 2.0 - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw;
    local = localAndHalfSize.xy;
    halfSize = localAndHalfSize.zw;
    edge = edgeIn;
    color = vec4(colorIn.rgb * colorIn.a, colorIn.a);
}
)";

// `depth` is the distance inwards from the rounded rim, negative outside. A stroke keeps the
// nearer of its two rims: with a stroke of 4, a depth of 2 stays 2, but a depth of 10 becomes -6
// and is empty. `BRUSH` is defined by `MakeProgram`.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D picture;
uniform float leastAlpha;
in vec2 uv;
in vec2 local;
in vec4 color;
flat in vec2 halfSize;
flat in vec3 edge;
out vec4 result;

float ShapeCoverage() {
    vec2 corner = abs(local) - halfSize + edge.x;
    float depth = edge.x - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    if (edge.y > 0.0) depth = min(depth, edge.y - depth);
    return smoothstep(-0.6, 0.6 + edge.z, depth + 0.1);
}

void main() {
    result = color * (BRUSH);
    if (result.a < leastAlpha) discard;
}
)";

Gl::Program MakeProgram(const std::string& brush) {
    return {VertexSource, "#define BRUSH " + brush + "\n" + std::string(FragmentSource)};
}

}  // namespace

// The order has to match `UiBrush`, whose value is the index in `Flush`. The bias of -0.5 favours
// the sharper mipmap level.
UiBatch::UiBatch()
    : programs{MakeProgram("ShapeCoverage()"), MakeProgram("ShapeCoverage() * texture(picture, uv, -0.5)"),
               MakeProgram("texture(picture, uv).r")} {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Each of the first two attributes reads two neighbouring `Vec2` fields as one vec4, so the
    // order of fields in `UiVertex` matters.
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    Gl::SetAttribute(1, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, local));
    Gl::SetAttribute(2, 3, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, edge));
    Gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
    glBindVertexArray(0);
}

void UiBatch::Begin(Int2 windowSize) {
    glViewport(0, 0, windowSize.x, windowSize.y);
    stencilIsReady = false;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    for (const Gl::Program& program : programs) {
        program.Use();
        program.Set("windowSize", Vec2(windowSize));
    }
}

void UiBatch::AddFan(const BatchState& fanState, std::span<const UiVertex> corners) {
    // `Flush` draws with `state`, so the old triangles have to go before it is replaced.
    if (fanState != state) Flush();
    state = fanState;
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void UiBatch::Flush() {
    if (vertices.empty()) return;
    const bool marks = state.stencil.use == StencilUse::Mark || state.stencil.use == StencilUse::Unmark;
    const Gl::Program& program = programs[static_cast<std::size_t>(state.brush)];
    program.Use();
    // A discarded pixel leaves the stencil alone, so a mask covers just where its alpha is at
    // least a half.
    program.Set("leastAlpha", marks ? 0.5f : 0.002f);
    glColorMask(!marks, !marks, !marks, !marks);
    ApplyStencil();
    glBindTexture(GL_TEXTURE_2D, state.texture);

    Gl::Upload(GL_ARRAY_BUFFER, buffer, vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

void UiBatch::ApplyStencil() {
    const auto [use, depth] = state.stencil;
    if (state.stencil == StencilState()) return glDisable(GL_STENCIL_TEST);
    // Nothing reads the depth any more, and the two are cleared fastest together.
    if (!std::exchange(stencilIsReady, true)) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    // Marking at depth 1 raises the count to 2 only where it is 1, so a nested mask stays within
    // its parent, and overlapping triangles do not count twice.
    glStencilFunc(use == StencilUse::Outside ? GL_NOTEQUAL : GL_EQUAL, depth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, use == StencilUse::Mark ? GL_INCR : use == StencilUse::Unmark ? GL_DECR : GL_KEEP);
}

void UiBatch::End() {
    Flush();
    // The last batch may have been a mask, which leaves colour writes switched off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace Rubbleyard
