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
constexpr float HalfDepth = 120;
constexpr float SmallestCasterTexels = 3;
constexpr float NormalOffsetTexels = 1.1f;

bool Casts(const MeshRenderer& renderer) {
    return renderer.shadowCasting != ShadowCasting::Off &&
           std::ranges::any_of(renderer.materials, [](const MaterialPtr& material) {
               return material && material->blend == Blend::Opaque;
           });
}

}  // namespace

ShadowPass::ShadowPass() : program(VertexShader, "void main() {}") {}

void ShadowPass::Draw(const View& view, MeshCache& cache, PassStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (mapSize != view.pipeline.shadowMapSize) Resize(view.pipeline.shadowMapSize);
    Aim(view);
    glViewport(0, 0, mapSize, mapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!view.sunCastsShadows) return;

    program.Use();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    const Frustum frustum(worldToClip);
    for (const auto& [renderer, bounds, distance] : view.meshes) {
        if (Length(bounds.Size()) < SmallestCasterTexels * metresPerTexel) continue;
        if (!Casts(*renderer) || !frustum.MayShow(bounds)) continue;
        const Mat4& objectToWorld = renderer->GetTransform().LocalToWorld();
        const GpuMesh& buffers = cache.Get(renderer->mesh);
        // The back of a closed mesh adds nothing to its shadow.
        const bool frontOnly = renderer->shadowCasting != ShadowCasting::TwoSided || buffers.IsClosed();
        Gl::Switch(GL_CULL_FACE, frontOnly);
        Gl::SetWindingFor(objectToWorld);
        program.Set("objectToClip", worldToClip * objectToWorld);
        frontOnly ? buffers.DrawFacing(glm::inverse(objectToWorld) * Vec4(view.towardsSun, 0), stats)
                  : buffers.Draw(stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    Gl::SetWindingFor(Mat4(1));
}

void ShadowPass::Bind(const Gl::Program& surface) const {
    glBindTexture(GL_TEXTURE_2D, map);
    surface.Set("worldToShadow", worldToClip);
    surface.Set("shadowOffset", metresPerTexel * NormalOffsetTexels);
    surface.Set("shadowTexel", 1 / static_cast<float>(mapSize));
}

void ShadowPass::Resize(int size) {
    mapSize = size;
    map = Gl::MakeTexture({.size = Int2(size), .format = GL_DEPTH_COMPONENT16});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
}

void ShadowPass::Aim(const View& view) {
    const float reach = view.pipeline.shadowDistance * ReachShare;
    metresPerTexel = 2 * reach / static_cast<float>(mapSize);
    const Vec3 focus = view.list.eye + view.list.eyeRotation * Axis::Forward * (view.pipeline.shadowDistance - reach);
    const Quat toSunSpace = Quat::LookAlong(-view.towardsSun).Inverse();
    // The map moves by whole texels, or shadow edges would crawl as the camera moves.
    const Vec3 centre = glm::round(toSunSpace * focus / metresPerTexel) * metresPerTexel;
    worldToClip = glm::orthoLH_NO(centre.x - reach, centre.x + reach, centre.y - reach, centre.y + reach,
                                  centre.z - HalfDepth, centre.z + HalfDepth) *
                  glm::mat4_cast(toSunSpace);
}

}  // namespace Rubbleyard
