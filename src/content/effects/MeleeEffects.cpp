/*
 * Builds the effects of melee weapons: blows with sound, flecks for continuous cutting, a
 * lightning strike and a small storm cloud. They adapt the shared emitters by overriding a few
 * fields before building. Random choices are made while an instance is built, so two strikes from
 * one template differ. The templates end themselves by a timer or by a particle system that
 * finishes, while the cloud lasts as long as its parent keeps it.
 */
#include "content/effects/MeleeEffects.h"

#include "content/audio/CommonSounds.h"
#include "content/effects/BlastWave.h"
#include "content/effects/Emitters.h"
#include "content/effects/Impacts.h"
#include "content/voxels/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Random.h"

namespace Rubbleyard::Effects {
namespace {

using namespace Palette;

// The sound source sits on the root, so a clip longer than this would be cut off.
constexpr float BlowSeconds = 2;
constexpr float BoltSeconds = 0.22f;

/// A jagged line from the effect's origin, along its own axes.
void AddBolt(SceneObject& bolts, const Vec3& end, float width) {
    constexpr int Kinks = 10;
    constexpr float Jaggedness = 0.06f;
    std::vector<Vec3> points{Vec3()};
    for (int kink = 1; kink <= Kinks; ++kink) {
        // Each point strays by 6% of the bolt's length, about 1 m on the 16 m bolt from the sky.
        // The last one strays too, so a bolt ends near its target and not exactly on it.
        points.push_back(end * (static_cast<float>(kink) / Kinks) + Random().OnUnitSphere() * Length(end) * Jaggedness);
    }
    // Draws the same points twice: first a soft glow five times as wide, then the bright core. A
    // width of 0.16 gets a glow of 0.8, and both taper to half.
    for (const bool isCore : {false, true}) {
        auto& line = bolts.Add<LineRenderer>();
        line.points = points;
        line.worldSpace = false;
        line.soft = !isCore;
        line.startWidth = isCore ? width : width * 5;
        line.endWidth = line.startWidth / 2;
        line.startColor = line.endColor = isCore ? Color::White.Shaded(2) : Cyan.Shaded(1.3f);
    }
}

}  // namespace

Template<> Blow(MaterialLevel material) {
    return {"Blow", [material](SceneObject& root) {
                Impact(material).Instantiate(Placement::Under(root));
                auto& sound = root.Add<AudioSource>();
                // Picked inside the function, so repeated blows from one template vary their
                // sound.
                sound.clip = Random().Pick(CommonSounds::Impacts(material));
                sound.is3D = sound.playOnEnable = true;
                root.DestroyAfter(BlowSeconds);
            }};
}

Template<> Sawdust(MaterialLevel material) {
    // Indexed by the number of the enum value, so the colours must keep the order of
    // MaterialLevel, and a new material needs an entry. A value past the end makes `at` throw.
    constexpr std::array<Color, MaterialLevelCount> Colors{Green, Flesh, LightWood, Cream, Brick, Amber, Amber, Stone};
    const Color& color = Colors.at(static_cast<std::size_t>(material));
    const bool isMetal = material == MaterialLevel::metal || material == MaterialLevel::extrame;
    ParticleDesc flecks = isMetal ? Sparks(5, 6, color) : Chips(3, 0.035f, 4, {color, color.Shaded(0.8f)});
    flecks.spread = 85;
    // Flecks live for 0.6 s at most and are made in great numbers, so they do without collisions.
    flecks.collision.reset();
    flecks.lifetime = {0.3f, 0.6f};
    return SelfEnding("Sawdust", {flecks});
}

Template<> StormStrike(float radius) {
    ParticleDesc shock = Ripple(radius * 2, Cyan.Shaded(1.4f), 0.45f);
    shock.look = ParticleLook::GroundRing;
    ParticleDesc sparks = Sparks(40, radius * 4, Cyan);
    sparks.spread = 100;
    ParticleDesc dust = Dust(10, radius * 0.3f, {Slate, LightGrey});
    dust.spread = 100;
    // The dust ends the whole object; the bolts below go much sooner, by their own timer.
    dust.whenFinished = WhenFinished::DestroyObject;

    return {"Storm strike", [=](SceneObject& root) {
                constexpr int Arcs = 7;
                constexpr float SkyHeight = 16;
                root.GetTransform().SetLocalRotation(Upwards());
                Build(root, {dust, Flash(radius * 0.8f, Cyan, 0.2f), shock, sparks});
                root.Add<BlastWave>(radius);

                // The root is turned so that its particles fly upwards. The inverse cancels that
                // turn, so that Axis::Up and the headings of the arcs mean what they say here.
                SceneObject& bolts = root.AddChild("Bolts", {}, Upwards().Inverse());
                AddBolt(bolts, Axis::Up * SkyHeight, 0.16f);
                for (int arc = 0; arc < Arcs; ++arc) {
                    // Spaces the arcs a seventh of a turn apart, about 51 degrees, and varies just
                    // the pitch at random.
                    const Quat heading =
                        Quat::Euler(Random().Real(-20, 5), FullTurn * static_cast<float>(arc) / Arcs, 0);
                    AddBolt(bolts, heading * Axis::Forward * radius * 0.7f, 0.05f);
                }
                bolts.DestroyAfter(BoltSeconds);
            }};
}

SceneObject& AddStormCloud(SceneObject& parent, const Vec3& localPosition) {
    ParticleDesc cloud = Stream(Dust(0, 0.13f, {Slate.WithAlpha(0.45f), SkyBlue.WithAlpha(0.45f)}), 12);
    ParticleDesc sparks = Stream(Sparks(0, 1.4f, Cyan), 26);
    sparks.size = {0.008f, 0.016f};
    sparks.lifetime = {0.08f, 0.2f};
    // Changes the two descriptions in place through pointers, which has to happen before Build
    // receives them. Half a turn of spread sends particles in all directions.
    for (ParticleDesc* desc : {&cloud, &sparks}) {
        desc->spread = FullTurn / 2;
        desc->radius = 0.2f;
        desc->gravity = 0;
        desc->followsObject = true;
    }
    SceneObject& object = Build(parent.AddChild("Storm cloud", localPosition), {cloud, sparks}).Object();
    object.Hide();
    return object;
}

}  // namespace Rubbleyard::Effects
