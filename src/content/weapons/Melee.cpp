/*
 * Builds the hammer, the chainsaw, the light saber and the storm hammer. Each builder describes
 * its weapon in a `MeleeDesc`, from which `Make` sets up the controller, the first-person animator
 * and the impact effects. The builder then adds what senses contact: a detector box around a
 * hammer's head, a trigger along the saw's bar, or the laser blade, whose trigger event is passed
 * on to the saber. The public functions wrap the builders into templates, and `Entries` lists
 * those for the catalogue.
 */
#include "content/weapons/Melee.h"

#include <fmt/core.h>

#include "content/characters/WeaponClips.h"
#include "content/effects/Emitters.h"
#include "content/effects/Impacts.h"
#include "content/effects/MeleeEffects.h"
#include "content/ui/Icons.h"
#include "content/voxels/ModelLibrary.h"
#include "content/weapons/ChainsawMotor.h"
#include "content/weapons/LaserBlade.h"
#include "content/weapons/MeleeClips.h"
#include "content/weapons/WeaponKit.h"
#include "game/core/Layers.h"
#include "game/weapons/melee/Chainsaw.h"
#include "game/weapons/melee/DefaultHammer.h"
#include "game/weapons/melee/LightingSaber.h"
#include "game/weapons/melee/Mijonir.h"

namespace Rubbleyard::Melee {
namespace {

// The defaults describe a hammer, so both hammers leave out the swing, the character's attack and
// the impact.
struct MeleeDesc {
    std::string model;
    float mass;
    /// Seconds from one first-person swing to the next.
    float period;
    // Gets the period, so that the swing can last exactly as long as the wait for the next one. It
    // is a plain function pointer, so a lambda given here can't capture anything.
    SharedController (*swing)(float seconds) = MeleeClips::Smash;
    SharedClip characterAttack = WeaponClips::MeleeSwing();
    Template<> (*impact)(MaterialLevel) = Effects::Blow;
    /// An AI attacks from this far, so the weapon's triggers have to reach it from a character's hand.
    float distance;
    // The builders fill this by position, so the order of the fields in `Attack` matters to all of
    // them.
    Attack blow;
};

template <class Kind>
Kind& Make(SceneObject& root, const MeleeDesc& desc) {
    using namespace Layers;
    Kind& weapon = MakeWeapon<Kind>(root, {desc.model, WeaponController::AttachCategories::Stable, desc.mass});
    weapon.destructionStrength = desc.blow.destructionStrength;
    weapon.hitDuration = desc.blow.hitDuration;
    weapon.attackForce = desc.blow.attackForce;
    weapon.damage = desc.blow.damage;
    weapon.attackLevel = desc.blow.attackLevel;
    weapon.damageRadius = desc.blow.range;
    weapon.attackDistance = desc.distance;
    weapon.attackDuration = desc.period;
    // The first-person mask is the same without `Player`, as a swing made from the player's own
    // view would otherwise meet the player.
    weapon.attackMask = {Default, Ground, BodyPart, Player};
    weapon.fpsHitMask = {Default, Ground, BodyPart};

    weapon.tpsPreparingTime = 0.2f;
    weapon.tps_attack = desc.characterAttack;
    // The animator sits on the model, not on the root, so a swing moves what is seen and leaves
    // the root in place. With the hammer's period of 0.62 s, the key that `Smash` puts at 0.33
    // falls at about 0.2 s.
    weapon.m_animator = ModelOf(weapon).template Add<Animator>(desc.swing(desc.period));
    // An enabled animator would hold the model in its ready pose even while nobody wields the
    // weapon.
    weapon.m_animator->SetEnabled(false);
    // The effects are made in advance, one for each level. The level's value is the index, so the
    // enum has to run from 0 without gaps.
    for (std::size_t level = 0; level < MaterialLevelCount; ++level) {
        weapon.hitImpacts[level] = desc.impact(static_cast<MaterialLevel>(level));
    }
    weapon.stayImpact = Effects::ImpactMark();
    return weapon;
}

// The child is placed at `center` and the box is given only a size, so the two share a centre. The
// child is returned so that the caller can add the component that handles the contacts.
SceneObject& AddTrigger(SceneObject& root, std::string name, const Vec3& center, const Vec3& size) {
    SceneObject& trigger = root.AddChild(std::move(name), center);
    trigger.SetTag(Tags::Trigger);
    trigger.Add<BoxCollider>(size).SetTrigger(true);
    return trigger;
}

/// The detector is well clear of the solid head, so that a dragged hammer has hit by the time it is stopped.
void FitHammer(MeleeWeaponeController& hammer, std::string_view model) {
    constexpr Vec3 DetectorSize{0.45f, 0.6f, 0.7f};
    // `model` serves twice, for the "Head" mark and for the sound: "Hammer" gives
    // "Sounds/HammerSwing.wav". A new hammer needs both under its model's name.
    hammer.attackDetector =
        AddTrigger(hammer.Object(), "Detector", InfoOf(model).Mark("Head"), DetectorSize).Add<AttackDetector>();
    hammer.attackDetector->controller = hammer;
    hammer.attackSoundClip = {fmt::format("Sounds/{}Swing.wav", model)};
}

void BuildHammer(SceneObject& root) {
    FitHammer(Make<DefaultHammer>(root, {.model = "Hammer",
                                         .mass = 5,
                                         .period = 0.62f,
                                         .distance = 1.9f,
                                         .blow = {1, 0.06f, 40, 45, MaterialLevel::brick, 1.2f}}),
              "Hammer");
}

void BuildStormHammer(SceneObject& root) {
    auto& hammer = Make<Mijonir>(root, {.model = "StormHammer",
                                        .mass = 7,
                                        .period = 0.75f,
                                        .distance = 2.4f,
                                        .blow = {4, 0.08f, 60, 40, MaterialLevel::extrame, 1.8f}});
    FitHammer(hammer, "StormHammer");
    // The cloud hangs on the model and so follows the head through the swing.
    hammer.lightingCloud = Effects::AddStormCloud(ModelOf(hammer), InfoOf("StormHammer").Mark("Head"));
    hammer.stormExploisionClip = {"Sounds/StormStrike.wav"};
    // The effect takes its size from the hammer's own constant, so that the two can't drift apart.
    hammer.stormEffect = Effects::StormStrike(Mijonir::StormRadius);
    hammer.attackSpriteUi = Icons::Bolt;
}

void AddMotor(Chainsaw& saw, const Vec3& exhaust) {
    auto& motor = saw.Object().Add<ChainsawMotor>();
    motor.saw = saw;
    motor.sound = saw.Object().Add<AudioSource>();
    motor.sound->clip = {"Sounds/ChainsawMotor.wav"};
    motor.sound->loop = motor.sound->is3D = motor.sound->playOnEnable = true;
    motor.sound->minDistance = 3;
    const ParticleDesc fumes = Effects::Stream(Effects::Dust(0, 0.09f, Palette::Grey.WithAlpha(0.35f)), 9);
    // The fumes too are a child of the model, so they come from the housing wherever the animation
    // holds it.
    motor.exhaust = Effects::AddIdle(ModelOf(saw), "Exhaust", {fumes}, exhaust, Quat::LookAlong(Axis::Right));
}

// The swing ignores the seconds it is given, because the saw loops instead of swinging once. The
// period still sets `attackDuration`.
void BuildSaw(SceneObject& root) {
    auto& saw = Make<Chainsaw>(root, {.model = "Chainsaw",
                                      .mass = 5,
                                      .period = 0.9f,
                                      .swing = [](float) { return MeleeClips::Saw(); },
                                      .characterAttack = WeaponClips::Chainsaw(),
                                      .impact = Effects::Sawdust,
                                      .distance = 1.7f,
                                      .blow = {0.2f, 0.03f, 6, 12, MaterialLevel::plaster, 0.9f}});
    const ModelInfo& info = InfoOf("Chainsaw");
    // Only the housing is solid, so that the bar sinks into what it cuts.
    Bounds housing = info.bounds;
    // The box is cut off where the bar begins. `housing` is a copy, so `info.bounds` still has the
    // full length for the trigger below.
    housing.max.z = info.Mark("Bar").z;
    root.Require<BoxCollider>().SetBox(housing.Size(), housing.Center());

    constexpr float Overreach = 0.3f;
    // The trigger starts where the housing ends and reaches 0.3 past the tip. With the bar's mark
    // at z = 0.2 and the tip at 0.9, it is 1.0 long, is centred at 0.7 and spans 0.2 to 1.2.
    const Vec3 size{0.26f, 0.3f, info.bounds.max.z + Overreach - housing.max.z};
    SceneObject& blade = AddTrigger(root, "Blade", info.Mark("Bar") + Axis::Forward * size.z / 2.0f, size);
    blade.Add<ChainsawBladeCollision>().controller = saw;
    saw.detechtor = blade.GetTransform();
    saw.attackSpriteUi = Icons::Saw;
    AddMotor(saw, info.Mark("Exhaust"));
}

void BuildLightSaber(SceneObject& root) {
    auto& saber = Make<LightingSaber>(root, {.model = "LightSaber",
                                             .mass = 1.5f,
                                             .period = 0.55f,
                                             .swing = MeleeClips::Slash,
                                             .characterAttack = WeaponClips::MeleeSlash(),
                                             .distance = 2,
                                             .blow = {0.7f, 0.04f, 15, 60, MaterialLevel::metal, 1.1f}});
    // The blade is a child of the model, so the animated slash carries its trigger along.
    Tavrensk::LaserSword& blade = AddLaserBlade(ModelOf(saber), Palette::Cyan);
    blade.enableAtStart = false;
    // The saber has no detector box: its hits come from the blade's own trigger.
    blade.onTriggerEnter.Add(saber, &LightingSaber::OnSwordTrigger);
    saber.las = {blade};
    // `AddLaserBlade` sets this clip, so the blade has to be there first.
    saber.attackSoundClip = blade.clipMove;
    saber.attackSpriteUi = Icons::Blade;
}

}  // namespace

Template<> Hammer() {
    return {"Hammer", BuildHammer};
}

Template<> Saw() {
    return {"Chainsaw", BuildSaw};
}

Template<> LightSaber() {
    return {"Light saber", BuildLightSaber};
}

Template<> StormHammer() {
    return {"Storm hammer", BuildStormHammer};
}

// Unlike the guns, these entries state their category. A new weapon has to be added here to be in
// the list.
std::vector<SpawnObject> Entries() {
    constexpr Categories Category = Categories::Stable;
    return {WeaponEntry(Hammer(), "Hammer", Category), WeaponEntry(Saw(), "Chainsaw", Category),
            WeaponEntry(LightSaber(), "LitSaber", Category), WeaponEntry(StormHammer(), "StormHammer", Category)};
}

}  // namespace Rubbleyard::Melee
