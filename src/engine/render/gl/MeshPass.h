#pragma once

#include <map>

#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/SurfaceShader.h"

namespace Rubbleyard {

/// Draws a view's meshes and particle cubes: the opaque ones, their outlines, then those that blend.
class MeshPass {
public:
    MeshPass(MeshCache& meshCache, const ShadowPass& shadowPass);

    void DrawOpaque(const CameraView& view, PassStats& stats);
    /// Call after `DrawOpaque`, with the same view.
    void DrawBlended(const CameraView& view, PassStats& stats);

private:
    void DrawSurfaces(const CameraView& view, const PlacedMesh& placed, bool opaque, PassStats& stats);
    void DrawCubes(const CameraView& view, PassStats& stats);
    void DrawOutline(const CameraView& view, const PlacedMesh& placed, PassStats& stats);
    /// Puts in use the program for a material within `bounds`, with every uniform set.
    void Prepare(const CameraView& view, const Material& material, const Color& tint, const Mat4& objectToWorld,
                 const Bounds& bounds);
    const Gl::Program& Select(const CameraView& view, const SurfaceFeatures& features);

    MeshCache& cache;
    const ShadowPass& shadows;
    Gl::Program outlineProgram;
    std::map<SurfaceFeatures, std::unique_ptr<Gl::Program>> programs;
    /// The programs whose uniforms are those of the view being drawn.
    std::vector<const Gl::Program*> upToDate;
    const Gl::Program* inUse = nullptr;
    std::vector<PlacedMesh> inSight;
};

}  // namespace Rubbleyard
