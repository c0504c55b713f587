#pragma once

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// What a camera shows where nothing is drawn.
enum class Backdrop {
    Sky,
    SolidColor,
    /// The picture of the cameras before it; only depth is cleared, so what it draws never sinks into a wall.
    Overlay,
};

/// A perspective view along its object's forward axis that fills the window. Disable it to switch it off.
/// Screen positions are window pixels, and viewport positions run from 0 to 1; both start at the bottom left.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.1f;
    float farPlane = 600;
    LayerMask layers = LayerMask::All();
    /// Cameras draw from the lowest depth to the highest.
    int depth = 0;
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = Color::Black;
    /// Colour grading, a vignette and the scene's `PostVolume`. The first camera to draw decides for all.
    bool postProcessing = false;
    /// Lowers the resolution while frames are slow. The first camera to draw decides for all.
    bool allowDynamicResolution = false;

    /// The running camera tagged `MainCamera`, or null.
    static Camera* Main();

    /// Rays start on the near plane.
    Ray ScreenRay(const Vec2& screenPosition) const;
    Ray ViewportRay(const Vec2& viewportPosition) const;
    /// The point seen at a screen position whose z in the camera's own space is `distance`.
    Vec3 ScreenToWorld(const Vec2& screenPosition, float distance) const;
    /// The screen position in x and y; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;

    Mat4 WorldToView() const;
    Mat4 Projection() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view, one metre ahead.
    Vec2 HalfExtents() const;
    Vec3 ViewportToWorld(const Vec2& viewportPosition, float distance) const;
};

/// The main camera, for code that cannot do without one: throws when there is none.
inline Camera& MainCamera() {
    return *Ref(Camera::Main());
}

}  // namespace Rubbleyard
