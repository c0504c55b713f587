/*
 * Renders the sun's depth map in two layers: casters that have stood still go into `kept` and
 * remain there, and a copy of it in `shown` receives the others. Draw has Aim place the map, then
 * asks `still` whether the kept layer is outdated; a move or a change clears it, and the still
 * casters are drawn anew. Bind hands `shown` and the values of the last Aim to a surface shader,
 * so Draw must come first.
 */
#include "engine/render/gl/ShadowPass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace Rubbleyard {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 objectToClip;
void main() { gl_Position = objectToClip * vec4(position, 1.0); })";

// The map's half width as a share of the shadow distance; the rest of that distance is its offset ahead of the camera.
constexpr float ReachShare = 0.6f;
// The map is this many times as wide as it must be, so that it need not move with every step of the camera.
constexpr float Spread = 1.25f;
constexpr float HalfDepth = 120;
constexpr float SmallestCasterTexels = 3;
constexpr float DeepestFall = 8;
constexpr float LowestSun = 0.05f;
constexpr float NormalOffsetTexels = 1.1f;

// One opaque material is enough for the whole renderer to cast; empty material slots are skipped.
bool Casts(const MeshRenderer& renderer) {
    return renderer.shadowCasting != ShadowCasting::Off &&
           std::ranges::any_of(renderer.materials, [](const MaterialPtr& material) {
               return material && material->blend == Blend::Opaque;
           });
}

/// Takes the shadow to end no lower than `DeepestFall` below both the eye and the caster.
bool ShadowMayShow(const CameraView& view, const Frustum& sight, const PlacedMesh& caster) {
    // With the caster's top at 12, its height 5 and the eye at 2, the fall is max(10, 5) + 8 = 18.
    // If the sun direction's y is 0.6, the shadow is followed for 18 / 0.6 = 30 along the ray.
    // `LowestSun` keeps that length finite as the sun nears the horizon.
    const float fall = std::max(caster.bounds.max.y - view.list.eye.y, caster.bounds.Size().y) + DeepestFall;
    return sight.MayShow(caster.bounds, -view.towardsSun * fall / std::max(view.towardsSun.y, LowestSun));
}

}  // namespace

ShadowPass::ShadowPass() : program(VertexShader, "void main() {}") {}

void ShadowPass::Draw(const CameraView& view, MeshCache& cache, PassStats& stats) {
    // Aim comes first because CastersOf measures casters by the `metresPerTexel` it sets.
    const bool hasMoved = Aim(view);
    std::vector<PlacedMesh> casters = CastersOf(view);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    glViewport(0, 0, mapSize, mapSize);
    // Watch stands on the left of the `||` so that it runs for each picture; after a move,
    // short-circuiting would otherwise skip its counting.
    if (still.Watch(casters, view.meshSizes) || hasMoved) {
        glClear(GL_DEPTH_BUFFER_BIT);
        still.KeepNone();
    }
    // Casters outside the map are dropped only after Watch has seen them, or their records would
    // be erased and their wait begin again.
    std::erase_if(casters, [frustum = Frustum(worldToClip)](const PlacedMesh& placed) {
        return !frustum.MayShow(placed.bounds);
    });

    program.Use();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, so that lit faces do not shadow
    // themselves.
    glPolygonOffset(1, 2);
    for (const PlacedMesh& caster : casters) {
        // Keep answers true once per caster until the layer is cleared, so a still caster costs no
        // further draws.
        if (still.Keep(*caster.renderer)) DrawCaster(view, *caster.renderer, cache, stats);
    }
    // Only the draw binding changes. The kept framebuffer stays bound for reading, which makes it
    // the source of the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shown.framebuffer);
    glBlitFramebuffer(0, 0, mapSize, mapSize, 0, 0, mapSize, mapSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    const Frustum sight(view.worldToClip);
    for (const PlacedMesh& caster : casters) {
        // The test against the camera's view applies to moving casters alone: a kept one must also
        // serve later views, from which its shadow may come into sight.
        if (still.IsKept(*caster.renderer) || !ShadowMayShow(view, sight, caster)) continue;
        DrawCaster(view, *caster.renderer, cache, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    Gl::SetWindingFor(Mat4(1));
}

std::vector<PlacedMesh> ShadowPass::CastersOf(const CameraView& view) const {
    std::vector<PlacedMesh> casters;
    if (!view.sunCastsShadows) return casters;
    std::ranges::copy_if(view.meshes, std::back_inserter(casters), [this](const PlacedMesh& placed) {
        // At a shadow distance of 100 and a map size of 2048, a texel spans 150 / 2560, about
        // 0.06, so casters with a diagonal under about 0.18 are left out.
        return Length(placed.bounds.Size()) >= SmallestCasterTexels * metresPerTexel && Casts(*placed.renderer);
    });
    return casters;
}

void ShadowPass::DrawCaster(const CameraView& view, const MeshRenderer& caster, MeshCache& cache,
                            PassStats& stats) const {
    const Mat4& objectToWorld = caster.GetTransform().LocalToWorld();
    const GpuMesh& buffers = cache.Get(caster.mesh);
    // The back of a closed mesh adds nothing to its shadow.
    const bool frontOnly = caster.shadowCasting != ShadowCasting::TwoSided || buffers.IsClosed();
    Gl::Switch(GL_CULL_FACE, frontOnly);
    Gl::SetWindingFor(objectToWorld);
    program.Set("objectToClip", worldToClip * objectToWorld);
    // The w of 0 makes the sun a direction, so the object's position does not affect it.
    frontOnly ? buffers.DrawFacing(glm::inverse(objectToWorld) * Vec4(view.towardsSun, 0), stats) : buffers.Draw(stats);
}

void ShadowPass::Bind(const Gl::Program& surface) const {
    glBindTexture(GL_TEXTURE_2D, shown.texture);
    surface.Set("worldToShadow", worldToClip);
    surface.Set("shadowFocus", Vec4(focus, Spread));
    surface.Set("shadowOffset", metresPerTexel * NormalOffsetTexels);
    surface.Set("shadowTexel", 1 / static_cast<float>(mapSize));
}

void ShadowPass::DepthMap::Resize(int size) {
    texture = Gl::MakeTexture({.size = Int2(size), .format = GL_DEPTH_COMPONENT16});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    // Without a colour attachment, both colour buffers are switched off for this framebuffer.
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

bool ShadowPass::Aim(const CameraView& view) {
    const auto size = static_cast<int>(static_cast<float>(view.pipeline.shadowMapSize) * Spread);
    const bool resized = std::exchange(mapSize, size) != size;
    if (resized) {
        for (DepthMap* map : {&kept, &shown}) map->Resize(size);
    }

    const float reach = view.pipeline.shadowDistance * ReachShare;
    const Vec3 half{reach * Spread, reach * Spread, HalfDepth};
    metresPerTexel = 2 * half.x / static_cast<float>(mapSize);
    const Vec3 ahead = view.list.eye + view.list.eyeRotation * Axis::Forward * (view.pipeline.shadowDistance - reach);
    const Quat toSunSpace = Quat::LookAlong(-view.towardsSun).Inverse();
    const Vec3 wanted = toSunSpace * ahead;
    const Vec3 drift = glm::abs(wanted - centre);
    // At a shadow distance of 100, `reach` is 60 and `half.x` is 75, so the camera's focus may
    // drift 15 sideways before the map is centred again.
    if (resized || std::max(drift.x, drift.y) > half.x - reach || drift.z > reach) {
        // The map moves by whole texels, or shadow edges would jump with it.
        centre = glm::round(wanted / metresPerTexel) * metresPerTexel;
    }
    // A focus at the map's centre gives 0.5; a drift of 15 across a width of 150 gives 0.6.
    focus = (wanted - centre) / (2.0f * half) + 0.5f;

    const Vec3 low = centre - half;
    const Vec3 high = centre + half;
    const Mat4 aimed = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * glm::mat4_cast(toSunSpace);
    // The exchange comes first so that the new matrix is stored even when the resize alone decides
    // the result. A turning sun alters the matrix too, and so also counts as a move.
    return std::exchange(worldToClip, aimed) != aimed || resized;
}

}  // namespace Rubbleyard
