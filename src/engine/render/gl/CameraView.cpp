/*
 * Collects what one camera is to draw. Running renderers on the camera's layers submit to the draw
 * list, from which meshes that are large enough on screen are sorted by distance. Lights are split
 * into a single sun and a ranked list of point lights. The gathering reads the eye, the matrix and
 * the pipeline, so it runs after they are set.
 */
#include "engine/render/gl/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Running.h"

namespace Rubbleyard {
namespace {

// Even without fog, far things fade, so that the ground meets the sky with no edge.
constexpr float HazeStart = 45;
constexpr float HazeEnd = 420;

// Gives a factor and an offset: distance * x + y is 0 at the start and 1 at the end. From 45 to
// 420 that is 1/375 and -0.12. The span counts as at least 1, so equal ends do not divide by zero.
Vec2 Ramp(float start, float end) {
    return Vec2(1, -start) / std::max(end - start, 1.0f);
}

}  // namespace

CameraView::CameraView(const Camera& camera, Int2 targetSize)
    : size(targetSize),
      worldToClip(camera.Projection() * camera.WorldToView()),
      pipeline(Use<Quality>().ActivePipeline()),
      meshSizes(Use<Quality>().meshSizes),
      atmosphere(Atmosphere::Current()),
      fogRamp(Use<Quality>().fog ? Ramp(atmosphere.fogStart, atmosphere.fogEnd) : Ramp(HazeStart, HazeEnd)),
      list{.eye = camera.GetTransform().Position(),
           .eyeRotation = camera.GetTransform().Rotation(),
           .viewHeight = 2 * std::tan(Radians(camera.fieldOfView) / 2)} {
    GatherRenderers(camera.layers);
    GatherLights();
}

void CameraView::GatherLights() {
    bool hasSun = false;
    for (const Light* light : Running<Light>::All()) {
        const Vec3 color = Rgb(light->color) * light->intensity;
        if (light->kind == LightKind::Point) {
            // Of the lights that are not point lights, the first to have begun running becomes the
            // sun and the rest are passed over.
            list.lights.push_back({light->GetTransform().Position(), light->range, color});
        } else if (!std::exchange(hasSun, true)) {
            towardsSun = -light->GetTransform().Forward();
            sunColor = color;
            sunCastsShadows = light->castsShadows;
        }
    }
    // Tests the box around a light's reach, so a light that is itself out of view stays if its
    // range may show.
    std::erase_if(list.lights, [frustum = Frustum(worldToClip)](const PointLight& light) {
        return IsNearZero(light.color * light.range) ||
               !frustum.MayShow({light.position - light.range, light.position + light.range});
    });
    // Strongest at the eye first: a light's weight is full at no distance and half at a distance
    // equal to its range.
    std::ranges::stable_sort(list.lights, std::greater(), [&](const PointLight& light) {
        return Length(light.color) * light.range / (light.range + Distance(light.position, list.eye));
    });
}

void CameraView::GatherRenderers(LayerMask layers) {
    for (const Renderer* renderer : Running<Renderer>::All()) {
        if (layers.Contains(renderer->Object().GetLayer())) renderer->Submit(list);
    }
    // The size that fills the smallest allowed pixels at 1 m. With 3 pixels, a 60 degree view and
    // 1080 rows it is about 0.0032, so at 100 m meshes under 0.32 m are left out.
    const float smallestPerMetre = pipeline.smallestMeshPixels * list.viewHeight / static_cast<float>(size.y);
    for (const MeshRenderer* renderer : list.meshes) {
        const Bounds bounds = renderer->WorldBounds();
        const float distance = Distance(bounds.ClosestPoint(list.eye), list.eye);
        if (Length(bounds.Size()) > smallestPerMetre * distance) meshes.push_back({renderer, bounds, distance});
    }
    // Nearest first, so that the depth test can reject what lies behind.
    std::ranges::stable_sort(meshes, {}, &PlacedMesh::distance);
}

}  // namespace Rubbleyard
