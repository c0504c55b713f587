/*
 * Draws the sky behind a scene that is already in the target: cloud boxes first, then a
 * full-screen dome wherever nothing has been drawn. Depth ranges do the layering, with clouds
 * between `NearestDepth` and 1 and the dome at exactly 1. Both programs share SkyColor, so low
 * clouds fade into the same gradient that lies behind them. The cloud mesh is built once; cover
 * only changes how much of it is drawn, and time only turns it.
 */
#include "engine/render/gl/SkyPass.h"

#include <fmt/core.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/RandomGenerator.h"
#include "engine/render/Display.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

// The fourth power keeps the horizon colour low: halfway up, its share is only 0.5^4, about 6%.
// Heights below zero take the plain horizon colour.
constexpr const char* SkyColorFunction = R"(
uniform vec3 zenith, horizon;
vec3 SkyColor(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    return mix(zenith, horizon, low * low * low * low);
})";

// `offSun` is one minus the cosine of the angle to the sun. The disc is full up to 0.00085 and
// gone at 0.0011, about 2.7 degrees from its centre; the slope between softens its rim. The halo
// fades out towards the horizon.
constexpr const char* DomeFragmentShader = R"(
uniform vec3 ahead, right, up, towardsSun, sunColor;
in vec2 uv;
out vec4 pixel;
void main() {
    vec3 direction = normalize(ahead + right * (uv.x * 2.0 - 1.0) + up * (uv.y * 2.0 - 1.0));
    float offSun = 1.0 - dot(direction, towardsSun);
    float disc = clamp((0.0011 - offSun) * 4000.0, 0.0, 1.0);
    float halo = 0.55 / (1.0 + offSun * 90.0) * clamp(direction.y * 8.0, 0.0, 1.0);
    pixel = vec4(SkyColor(direction.y) + sunColor * (disc + halo), 1.0);
})";

// Undersides take the most of the zenith tint, sides less. At the horizon a cloud is 80% sky
// colour, and its own shade reaches its full 95% at a height of about 0.21.
constexpr const char* CloudVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 skyToClip;
out vec3 color;
void main() {
    gl_Position = skyToClip * vec4(position, 1.0);
    float height = normalize(position).y;
    vec3 shade = mix(vec3(1.0), mix(zenith, vec3(1.0), 0.76), max(-normal.y, 0.35 * abs(normal.x)));
    color = mix(SkyColor(height), shade, clamp(0.2 + height * 3.5, 0.0, 0.95));
})";
constexpr const char* CloudFragmentShader = "in vec3 color; out vec4 pixel; void main() { pixel = vec4(color, 1.0); }";

// The clouds stand round the eye in a space of their own, where they are about one unit up.
constexpr int CloudCount = 110;
constexpr int BoxesPerCloud = 5;
// Must match the mesh from Primitives::Box, because Draw turns a count of clouds into a count of
// indices with it.
constexpr int IndicesPerBox = 36;
constexpr float CloudFieldRadius = 10;
constexpr float CloudDegreesPerSecond = 0.15f;
constexpr Vec2 CloudDepthRange{0.1f, 20};

Mesh BuildClouds() {
    // The fixed seed gives the same clouds on each run. Adding or reordering random draws changes
    // the whole layout.
    RandomGenerator random(7);
    const MeshPtr unit = Primitives::Box();
    Mesh mesh;
    for (int cloud = 0; cloud < CloudCount; ++cloud) {
        // Successive golden angles keep any number of clouds apart.
        const Vec3 bearing = Quat::Euler(0, 137.5f * static_cast<float>(cloud), 0) * Axis::Forward;
        const Vec3 centre = bearing * (CloudFieldRadius * random.Real(0.2f, 1)) + Axis::Up * random.Real(1, 1.5f);
        const float scale = random.Real(0.22f, 0.42f);
        for (int box = 0; box < BoxesPerCloud; ++box) {
            const Vec3 size = Vec3{random.Real(0.9f, 2), random.Real(0.25f, 0.55f), random.Real(0.9f, 2)} * scale;
            const Vec3 offset = random.InsideUnitSphere() * Vec3(1.4f, 0.3f, 1.4f) * scale;
            // Taken before this box's corners are appended, so that its indices point at them and
            // not at an earlier box.
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            for (const std::uint32_t index : unit->indices) mesh.indices.push_back(first + index);
            for (const Vec3& corner : unit->positions) mesh.positions.push_back(centre + offset + corner * size);
            // Stretching a box along its own axes does not turn its faces, so the normals are
            // copied unscaled.
            mesh.normals.insert(mesh.normals.end(), unit->normals.begin(), unit->normals.end());
        }
    }
    // As a sub-mesh the triangles keep their order, so that the first so many are whole clouds.
    mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
    return mesh;
}

std::string WithSkyColor(std::string_view shader) {
    return fmt::format("{}{}", SkyColorFunction, shader);
}

void UseWithColors(const Gl::Program& program, const AtmosphereDesc& atmosphere) {
    program.Use();
    program.Set("zenith", Rgb(atmosphere.zenith));
    program.Set("horizon", Rgb(atmosphere.horizon));
}

}  // namespace

SkyPass::SkyPass()
    : domeProgram(Gl::CoverVertexShader, WithSkyColor(DomeFragmentShader)),
      cloudProgram(WithSkyColor(CloudVertexShader), CloudFragmentShader),
      clouds(BuildClouds()) {}

void SkyPass::Draw(const CameraView& view, PassStats& stats) const {
    const Quat& rotation = view.list.eyeRotation;
    // Half the view's extent one unit ahead. The cloud frustum and the dome's rays both derive
    // from it, which keeps them aligned.
    const Vec2 half = Vec2(Use<Display>().Aspect(), 1) * (view.list.viewHeight / 2);

    Gl::SetWindingFor(Mat4(1));
    glDepthRangef(NearestDepth, 1);
    const Vec2 corner = half * CloudDepthRange.x;
    const Quat drift = Quat::Euler(0, static_cast<float>(Time::Now()) * CloudDegreesPerSecond, 0);
    UseWithColors(cloudProgram, view.atmosphere);
    // The eye's position is left out, so the clouds travel with the camera and never come closer.
    cloudProgram.Set("skyToClip",
                     glm::frustumLH_NO(-corner.x, corner.x, -corner.y, corner.y, CloudDepthRange.x, CloudDepthRange.y) *
                         glm::mat4_cast(rotation.Inverse() * drift));
    // Rounds down to whole clouds: a cover of 0.5 shows 55, which is 55 * 5 * 36 = 9900 indices.
    const auto shown = static_cast<std::uint32_t>(Clamp01(view.atmosphere.cloudCover) * CloudCount);
    clouds.Draw({0, shown * BoxesPerCloud * IndicesPerBox}, stats);

    UseWithColors(domeProgram, view.atmosphere);
    domeProgram.Set("ahead", rotation * Axis::Forward);
    domeProgram.Set("right", rotation * Axis::Right * half.x);
    domeProgram.Set("up", rotation * Axis::Up * half.y);
    domeProgram.Set("towardsSun", view.towardsSun);
    domeProgram.Set("sunColor", view.sunColor);
    glDepthRangef(1, 1);
    // The dome's depth of 1 equals that of a cleared buffer, which GL_LESS would reject. The usual
    // comparison and the scene's depth range are restored below for whatever draws next.
    glDepthFunc(GL_LEQUAL);
    Gl::DrawCover();
    glDepthFunc(GL_LESS);
    glDepthRangef(0, NearestDepth);
}

}  // namespace Rubbleyard
