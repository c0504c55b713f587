/*
 * Draws a view's texts and stamped quads as blended triangles whose corners are worked out on the
 * CPU in world space. Draw sorts the quads, then DrawText and AddQuad append six corners for each
 * glyph or quad to one shared vertex list, and Flush uploads that list, draws it with a single
 * texture and empties it. A text is flushed by itself from the glyph atlas, while the quads all
 * read the stamp atlas and go out in one call. Colours are premultiplied, so fading scales all
 * four channels alike.
 */
#include "engine/render/gl/EffectPass.h"

#include "engine/render/WorldText.h"
#include "engine/render/gl/StampAtlas.h"

namespace Rubbleyard {
namespace {

// Fog fades the colour towards nothing and not towards the fog's colour, as what lies behind
// already has its own fog. With a ramp of (0.01, -0.2), a depth of 70 leaves 1 - 0.7 + 0.2 = 0.5.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 worldToClip;
uniform vec2 fogRamp;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    uv = cornerUv;
    color = cornerColor * clamp(1.0 - gl_Position.w * fogRamp.x - fogRamp.y, 0.0, 1.0);
})";

// Nothing sets `picture`, so it reads texture unit 0, which has to be the active unit when Flush
// binds.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = color * texture(picture, uv); })";

// In the order of a quad's corners, going round it, so that 0 and 2 are opposite.
constexpr std::array<Vec2, 4> CornerPlaces{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<std::size_t, 6> TriangleCorners{0, 1, 2, 0, 2, 3};

constexpr int GlyphPixels = 48;

// A puff fades as it grows from one of these many view heights across to the other. Smoke round the camera would
// otherwise blind the player, and cost a whole screen of blending for each puff.
constexpr float PuffFadeStart = 0.9f;
constexpr float PuffFadeEnd = 1.7f;

// A puff's width is measured against the height of the view at its distance: a share of 0.9 gives
// 1, 1.3 gives 0.5 and 1.7 gives 0. The lower limit on the divisor covers an eye at the puff's
// centre.
float OpacityOf(const DrawList::Quad& quad, float distance, float viewHeight) {
    if (quad.stamp != Stamp::Puff) return 1;
    const float width = Distance(quad.corners[0].position, quad.corners[1].position);
    return InverseLerp(PuffFadeEnd, PuffFadeStart, width / std::max(distance * viewHeight, ShortestDirection));
}

}  // namespace

EffectPass::EffectPass() : program(VertexShader, FragmentShader), stamps(MakeStampAtlas()) {
    // The vertex array remembers the buffer's name and not its contents, so this setup outlasts
    // every later upload.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void EffectPass::Draw(const CameraView& view, PassStats& stats) {
    struct Placed {
        const DrawList::Quad* quad;
        float distance;
    };
    std::vector<Placed> order;
    for (const DrawList::Quad& quad : view.list.quads) {
        order.push_back({&quad, Distance((quad.corners[0].position + quad.corners[2].position) / 2.0f, view.list.eye)});
    }
    // Farthest first, as blending needs. Quads at equal distances keep the list's order and so do
    // not swap from frame to frame.
    std::ranges::stable_sort(order, std::greater(), &Placed::distance);

    const Gl::BlendingScope blending;
    glDisable(GL_CULL_FACE);
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    program.Set("fogRamp", view.fogRamp);
    for (const WorldText* label : view.list.texts) DrawText(*label, stats);
    for (const auto& [quad, distance] : order) AddQuad(*quad, OpacityOf(*quad, distance, view.list.viewHeight));
    Flush(stamps, stats);
}

void EffectPass::AddQuad(const DrawList::Quad& quad, float opacity) {
    if (opacity <= 0) return;
    for (const std::size_t i : TriangleCorners) {
        vertices.push_back(
            {quad.corners[i].position, StampCoordinates(quad.stamp, CornerPlaces[i]), quad.corners[i].color * opacity});
    }
}

void EffectPass::DrawText(const WorldText& label, PassStats& stats) {
    if (!glyphs) {
        glyphs.emplace();
        // The atlas holds coverage alone; read in every channel, that is premultiplied white.
        glBindTexture(GL_TEXTURE_2D, glyphs->Texture());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    const Color color = label.color * label.tint;
    const Font& font = Font::Get(FontFace::Bold);
    // Centres the text on the label's origin, in ems: advances of 0.6 and 0.4 start the pen at x =
    // -0.5, and half a capital's height goes below.
    Vec2 pen(0, -Font::CapHeight / 2);
    for (const unsigned char character : label.text) pen.x -= font.Advance(character) / 2;
    for (const unsigned char character : label.text) {
        const AtlasGlyph* glyph = glyphs->Find({FontFace::Bold, character, GlyphPixels});
        // A glyph that cannot be had ends the text here; those before it are still drawn.
        if (!glyph) break;
        for (const std::size_t i : TriangleCorners) {
            // Glyph boxes are in pixels at GlyphPixels, whatever the label's size, so dividing
            // gives ems.
            const Vec2 ems = pen + glm::mix(glyph->min, glyph->max, CornerPlaces[i]) / static_cast<float>(GlyphPixels);
            vertices.push_back({label.GetTransform().PointToWorld(Vec3(ems * label.fontSize, 0)),
                                glm::mix(glyph->uvMin, glyph->uvMax, CornerPlaces[i]), Vec4(Rgb(color), 1) * color.a});
        }
        pen.x += font.Advance(character);
    }
    Flush(glyphs->Texture(), stats);
}

void EffectPass::Flush(GLuint texture, PassStats& stats) {
    if (vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(layout);
    Gl::Upload(GL_ARRAY_BUFFER, buffer, vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    stats.triangles += static_cast<int>(vertices.size() / 3);
    ++stats.drawCalls;
    vertices.clear();
}

}  // namespace Rubbleyard
