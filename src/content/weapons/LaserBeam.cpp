#include "content/weapons/LaserBeam.h"

#include "content/effects/Emitters.h"
#include "content/voxels/Palette.h"

namespace Rubbleyard {
namespace {

using namespace Effects;

/// The beam widens with its length, so that its far end does not thin to nothing on the screen.
constexpr float SpreadPerMetre = 0.12f;
constexpr float SurfaceGap = 0.08f;

LineRenderer& AddLine(SceneObject& beam, float width, const Color& color, Blend blend) {
    auto& line = beam.Add<LineRenderer>();
    line.worldSpace = false;
    line.soft = true;
    line.startWidth = width;
    line.tint = color;
    line.blend = blend;
    return line;
}

}  // namespace

SceneObject& LaserBeam::AddTo(LaserGun& gun, const Color& color) {
    SceneObject& object = gun.m_shotPoint->Object().AddChild("Beam");
    object.Hide();
    auto& beam = object.Add<LaserBeam>();
    beam.gun = gun;
    beam.lines = {AddLine(object, 0.075f, color.Shaded(1.3f), Blend::Transparent),
                  AddLine(object, 0.028f, Palette::White, Blend::Additive)};

    ParticleDesc lens = Stream(Flash(0.14f, color), 40);
    lens.followsObject = true;
    Build(object.AddChild("Lens"), {lens});
    beam.sparks = AddIdle(object, "Sparks",
                          {Stream(Sparks(0, 7, Palette::Amber), 70), Stream(Flash(0.6f, color), 30),
                           Stream(Dust(0, 0.4f, Palette::Grey), 8)});
    return object;
}

void LaserBeam::OnLateUpdate() {
    const std::optional<RayHit> hit = gun->CastBeam();
    const float length = hit ? hit->distance : gun->maxDistance;
    // The lines lie in the beam's own space, which a character's hand enlarges with the gun.
    const float reach = length / GetTransform().Scale().z;
    for (const Ref<LineRenderer>& line : lines) {
        line->points = {{}, Axis::Forward * reach};
        line->endWidth = line->startWidth * (1 + length * SpreadPerMetre);
    }
    if (!hit) return sparks->Stop();
    // They lie in the world, even while the gun is on the layer that is drawn over the world.
    sparks->Object().SetLayerOfTree(Layers::Default);
    sparks->GetTransform().SetPose(hit->point + hit->normal * SurfaceGap, Quat::LookAlong(hit->normal));
    sparks->Play();
}

}  // namespace Rubbleyard
