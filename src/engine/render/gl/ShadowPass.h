#pragma once

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/StillCasters.h"

namespace Rubbleyard {

/// The sun's depth map over the ground ahead of the camera. What stands still is drawn once into a kept map, and
/// each picture adds what moves to a copy of that.
class ShadowPass {
public:
    ShadowPass();

    /// Leaves its own framebuffer bound.
    void Draw(const CameraView& view, MeshCache& cache, PassStats& stats);
    /// Binds the map to texture unit 0 and sets the uniforms that a surface shader reads it by.
    void Bind(const Gl::Program& surface) const;

private:
    struct DepthMap {
        Gl::Framebuffer framebuffer;
        Gl::Texture texture;

        void Resize(int size);
    };

    /// Returns whether the maps now cover other ground.
    bool Aim(const CameraView& view);
    std::vector<PlacedMesh> CastersOf(const CameraView& view) const;
    void DrawCaster(const CameraView& view, const MeshRenderer& caster, MeshCache& cache, PassStats& stats) const;

    Gl::Program program;
    DepthMap kept;
    DepthMap shown;
    StillCasters still;
    int mapSize = 0;
    float metresPerTexel = 0;
    /// The middle of the maps, in the sun's frame.
    Vec3 centre;
    Mat4 worldToClip;
    /// The middle of the part that shows shadows, in the map's coordinates.
    Vec3 focus;
};

}  // namespace Rubbleyard
