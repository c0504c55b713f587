/*
 * Turns window and viewport positions into world rays and points and back, and builds the view and
 * projection matrices. The conversions share `HalfExtents`, the half size of the view at z = 1, so
 * a direction with a z of 1 times a distance lands at that depth. Enabled cameras stand in a
 * shared list, which `Main` searches for its tag.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Display.h"
#include "engine/render/Running.h"

namespace Rubbleyard {
namespace {

Vec2 WindowSize() {
    return Use<Display>().WindowSize();
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Running<Camera>::All()) {
        if (camera->HasTag(Tags::MainCamera)) return camera;
    }
    return nullptr;
}

Ray Camera::ScreenRay(const Vec2& screenPosition) const {
    return ViewportRay(screenPosition / WindowSize());
}

Ray Camera::ViewportRay(const Vec2& viewportPosition) const {
    const Vec3 ahead((viewportPosition * 2.0f - 1.0f) * HalfExtents(), 1);
    return {ViewportToWorld(viewportPosition, nearPlane), GetTransform().DirectionToWorld(ahead)};
}

Vec3 Camera::ScreenToWorld(const Vec2& screenPosition, float distance) const {
    return ViewportToWorld(screenPosition / WindowSize(), distance);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    // A point level with the camera has no projection and is put at the centre, which avoids a
    // division by zero. Behind the camera the negative z mirrors x and y, so check z before using
    // them.
    const Vec2 centred = local.z == 0 ? Vec2() : Vec2(local) / (HalfExtents() * local.z);
    return {(centred + 1.0f) * 0.5f * WindowSize(), local.z};
}

Mat4 Camera::WorldToView() const {
    const Quat inverse = GetTransform().Rotation().Inverse();
    Mat4 matrix = glm::mat4_cast(inverse);
    // The inverse of turning and then moving: the position is negated and turned back too.
    matrix[3] = Vec4(inverse * -GetTransform().Position(), 1);
    return matrix;
}

Mat4 Camera::Projection() const {
    // Left-handed, with z growing ahead as in the conversions here, and a clip depth from -1 to 1.
    return glm::perspectiveLH_NO(Radians(fieldOfView), Use<Display>().Aspect(), nearPlane, farPlane);
}

void Camera::OnEnable() {
    Running<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Running<Camera>::Remove(*this);
}

Vec2 Camera::HalfExtents() const {
    // At 90 degrees and an aspect of 1.5 this is 1.5 by 1.
    return Vec2(Use<Display>().Aspect(), 1) * std::tan(Radians(fieldOfView) / 2);
}

Vec3 Camera::ViewportToWorld(const Vec2& viewportPosition, float distance) const {
    const Vec3 ahead((viewportPosition * 2.0f - 1.0f) * HalfExtents(), 1);
    return GetTransform().Position() + GetTransform().DirectionToWorld(ahead * distance);
}

}  // namespace Rubbleyard
