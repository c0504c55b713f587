/*
 * Puts a finished scene on the window with one full-screen draw, adding a glow when one is active.
 * Draw resolves the scene, has DrawGlow extract and blur the bright parts at a small fixed height,
 * then picks a final program whose preprocessor switches match the effects in use. The two small
 * targets take turns: bright parts land in `glow`, the sideways blur in `halfBlurred`, and the
 * upright blur back in `glow`.
 */
#include "engine/render/gl/PostPass.h"

#include <fmt/core.h>

namespace Rubbleyard {
namespace {

// Only light above the threshold passes, on a short ramp: with a threshold of 0.8, pure white
// weighs 1.0 and 60% of it gets through. The cap of 3.0 keeps a single very bright HDR pixel from
// dominating the glow and flickering.
constexpr const char* BrightShader = R"(
uniform sampler2D picture;
uniform vec2 reach;
uniform float threshold;
in vec2 uv;
out vec4 pixel;
vec3 Bright(vec2 offset) {
    vec3 color = min(texture(picture, uv + offset * reach).rgb, 3.0);
    // Red counts most, so that fire and sunlight glow and the pale blue of the horizon does not.
    return color * clamp((dot(color, vec3(0.65, 0.3, 0.05)) - threshold) * 3.0, 0.0, 1.0);
}
void main() {
    pixel = vec4(0.25 * (Bright(vec2(1, 1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, -1))), 1.0);
})";

// The weights add up to one, 0.18 + 2 * (0.26 + 0.11 + 0.04), so blurring neither brightens nor
// darkens. One program serves both directions, as `stride` alone sets the axis.
constexpr const char* BlurShader = R"(
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 pixel;
vec4 Pair(float steps) { return texture(picture, uv + stride * steps) + texture(picture, uv - stride * steps); }
void main() { pixel = 0.18 * texture(picture, uv) + 0.26 * Pair(1.5) + 0.11 * Pair(3.5) + 0.04 * Pair(5.5); })";

// HDR values up to the shoulder pass unchanged and higher ones bend towards 1: after exposure,
// 1.25 has an excess of 2 and comes out near 0.97. Grading clamps first because its contrast curve
// is only an S between 0 and 1.
constexpr const char* FinalShader = R"(
uniform sampler2D picture, glow;
uniform float glowIntensity;
in vec2 uv;
out vec4 pixel;

const float Exposure = 1.06;
const float Shoulder = 0.75;
const float Saturation = 1.14;
const float Contrast = 0.22;
const float Vignette = 0.42;

void main() {
    vec3 color = texture(picture, uv).rgb;
#if BLOOM
    color += texture(glow, uv).rgb * glowIntensity;
#endif
#if HDR
    color *= Exposure;
    vec3 excess = max(color - Shoulder, 0.0) / (1.0 - Shoulder);
    color = min(color, Shoulder) + (1.0 - Shoulder) * excess * inversesqrt(1.0 + excess * excess);
#endif
#if GRADING
    color = clamp(mix(vec3(dot(color, vec3(0.3, 0.6, 0.1))), color, Saturation), 0.0, 1.0);
    color = mix(color, color * color * (3.0 - 2.0 * color), Contrast);
    color *= 1.0 - Vignette * dot(uv - 0.5, uv - 0.5);
#endif
    pixel = vec4(color, 1.0);
})";

// The glow has the same number of rows at any resolution, and so the same width on the screen.
constexpr int GlowHeight = 120;

}  // namespace

PostPass::PostPass()
    : brightProgram(Gl::CoverVertexShader, BrightShader), blurProgram(Gl::CoverVertexShader, BlurShader) {}

void PostPass::Draw(const RenderTarget& scene, bool postProcessing, GLuint window, Int2 windowSize) {
    const Gl::Texture& picture = scene.Resolve();
    const std::optional<Bloom> bloom = postProcessing ? PostVolume::ActiveBloom() : std::nullopt;
    if (bloom) {
        const Gl::Texture& blurred = DrawGlow(picture, scene.Format(), *bloom);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, blurred);
        glActiveTexture(GL_TEXTURE0);
    }

    // Resolving and the glow passes can change the framebuffer and the viewport, so the window is
    // bound only after them.
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    glViewport(0, 0, windowSize.x, windowSize.y);
    const Gl::Program& program = FinalProgram({scene.Format().hdr, postProcessing, bloom.has_value()});
    program.Use();
    program.Set("glow", 1);
    program.Set("glowIntensity", bloom ? bloom->intensity : 0.0f);
    glBindTexture(GL_TEXTURE_2D, picture);
    Gl::DrawCover();
}

const Gl::Texture& PostPass::DrawGlow(const Gl::Texture& picture, const TargetFormat& format, const Bloom& bloom) {
    // The width follows the scene's shape: 1920 by 1080 gives 120 * 1920 / 1080 = 213 columns. The
    // lower bound of 1 keeps a very narrow scene from asking for an empty texture.
    const TargetFormat small{.size = {std::max(GlowHeight * format.size.x / format.size.y, 1), GlowHeight},
                             .hdr = format.hdr};
    if (!glow || glow->Format() != small) {
        glow.emplace(small);
        halfBlurred.emplace(small);
    }
    const Vec2 texel = 1.0f / Vec2(small.size);
    const auto filter = [](const Gl::Texture& source, const RenderTarget& target) {
        target.Bind();
        glBindTexture(GL_TEXTURE_2D, source);
        Gl::DrawCover();
    };

    brightProgram.Use();
    // The four taps sit a quarter of a small texel from its centre, so that each samples its own
    // quadrant.
    brightProgram.Set("reach", texel / 4.0f);
    brightProgram.Set("threshold", bloom.threshold);
    filter(picture, *glow);
    blurProgram.Use();
    blurProgram.Set("stride", Vec2(texel.x, 0));
    // A texture must not be read while it is being drawn into, hence the second target between the
    // two blurs.
    filter(glow->Resolve(), *halfBlurred);
    blurProgram.Set("stride", Vec2(0, texel.y));
    filter(halfBlurred->Resolve(), *glow);
    return glow->Resolve();
}

const Gl::Program& PostPass::FinalProgram(const Features& features) {
    const std::string source = fmt::format("#define HDR {:d}\n#define GRADING {:d}\n#define BLOOM {:d}\n{}",
                                           features.hdr, features.grading, features.bloom, FinalShader);
    // A program is built only when its combination is first asked for. Map nodes stay put, so
    // references returned earlier survive later insertions.
    return finalPrograms.try_emplace(features, Gl::CoverVertexShader, source).first->second;
}

}  // namespace Rubbleyard
