#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"

namespace Rubbleyard {

class Camera;

inline Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

struct PlacedMesh {
    const MeshRenderer* renderer = nullptr;
    Bounds bounds;
    /// From the camera to the nearest point of the bounds.
    float distance = 0;
};

/// Everything that the passes need in order to draw one camera's picture.
struct CameraView {
    CameraView(const Camera& camera, Int2 targetSize);

    Int2 size;
    Mat4 worldToClip;
    PipelineAsset pipeline;
    MeshSizes meshSizes;
    AtmosphereDesc atmosphere;
    /// The fog's strength is a point's depth times x, plus y.
    Vec2 fogRamp;

    Vec3 towardsSun = Axis::Up;
    /// Black when there is no sun.
    Vec3 sunColor;
    bool sunCastsShadows = false;

    /// Its lights are those that reach into the view, the most telling first.
    DrawList list;
    /// Every mesh that is large enough to matter, in sight or not, nearest first.
    std::vector<PlacedMesh> meshes;

private:
    void GatherLights();
    void GatherRenderers(LayerMask layers);
};

}  // namespace Rubbleyard
