#include "engine/render/LensFlare.h"

#include "engine/render/DrawList.h"

namespace Rubbleyard {
namespace {

constexpr float ScreenSharePerBrightness = 0.005f;
// Drawn this far towards the camera, so that the surface on which it sits does not cut it.
constexpr float Lift = 0.4f;
constexpr float HaloShare = 0.6f;
constexpr Vec2 StreakShare{1.1f, 0.04f};

}  // namespace

void LensFlare::Submit(DrawList& list) const {
    const Vec3 toEye = list.eye - GetTransform().Position();
    const Vec3 centre = GetTransform().Position() + ClampLength(toEye / 2.0f, Lift);
    const float size = brightness * ScreenSharePerBrightness * list.viewHeight * Distance(centre, list.eye);
    const Color light = color * tint;
    list.AddBillboard(centre, size, 0, Stamp::Star, light, Blend::Additive);
    list.AddBillboard(centre, size * HaloShare, 0, Stamp::Glow, light, Blend::Additive);
    list.AddQuad(centre, list.eyeRotation * Axis::Right * (size * StreakShare.x),
                 list.eyeRotation * Axis::Up * (size * StreakShare.y), Stamp::Glow, light, Blend::Additive);
}

}  // namespace Rubbleyard
