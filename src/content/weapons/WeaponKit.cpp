/*
 * Turns a bare root with a weapon component into a complete loose weapon. FitWeapon adds what all
 * weapons share, and FitGun calls it first and then adds the stance, muzzle, effects and recoil.
 * What clips move hangs below the "Model" child, while the body, the collider and the point of
 * fire stay with the root. Later steps read what earlier ones set, above all the category, so
 * their order has to be kept.
 */
#include "content/weapons/WeaponKit.h"

#include <fmt/core.h>

#include "content/characters/WeaponClips.h"
#include "content/effects/Effects.h"
#include "content/ui/Icons.h"
#include "content/voxels/PlainModel.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"
#include "game/sandbox/InteractionObject.h"
#include "game/sandbox/SpawnObjectBehavior.h"

namespace Rubbleyard {
namespace {

using Category = WeaponController::AttachCategories;

/// The speed at which a loose gun's recoil would throw it, were it not also turned by it.
constexpr float KickSpeed = 0.5f;
constexpr float AimingTime = 0.3f;
/// An AI holds the trigger a little longer than this.
constexpr float BurstTime = 1;
/// The share of a recoil that is spent on the way back.
constexpr float KickShare = 0.2f;

// Reads the category, which must be set by then. Either component is handled below through the
// type that the two have in common.
void AddInteraction(WeaponController& weapon) {
    SceneObject& root = weapon.Object();
    const Category category = weapon.attachCategories;
    auto& interaction = category == Category::Explosive ? root.Add<ExplosiveObject>() : root.Add<WeaponeInteraction>();
    interaction.objectName = root.Name();
    interaction.reward = false;
    // A category that is neither explosive nor stable counts as ranged here.
    interaction.interact = category == Category::Explosive ? Interaction::Explosive
                           : category == Category::Stable  ? Interaction::Stable
                                                           : Interaction::Ranged;
}

// These are defaults; a weapon's builder may replace them once the kit is done.
void ChooseSprites(WeaponController& weapon) {
    const Category category = weapon.attachCategories;
    weapon.crosshair = category == Category::Ranged ? Crosshairs::Cross : Crosshairs::Dot;
    weapon.attackSpriteUi = category == Category::Explosive ? Icons::Throw
                            : category == Category::Stable  ? Icons::Hammer
                                                            : Icons::Target;
}

SharedClip RecoilClip(const Recoil& recoil) {
    const auto kicked = [&](float share) {
        // A negative pitch lifts the muzzle, hence the minus before `climb`.
        return KeyPose{Shift(WeaponParts::Model, Axis::Back * recoil.push * share),
                       Turn(WeaponParts::Model, -recoil.climb * share)};
    };
    return MakeClip({.name = "Shoot",
                     .keys = {{0, kicked(0)}, {recoil.seconds * KickShare, kicked(1)}, {recoil.seconds, kicked(0)}}});
}

// Whatever is neither pistol nor rifle is held as heavy, so a new kind of carry would need its own
// case in both choices below.
void TakeStance(GunController& gun, Carry carry) {
    using namespace WeaponClips;
    gun.ATMode = ATMode::Arm;
    gun.useIK = true;
    gun.tpsPreparingTime = AimingTime;
    gun.attackDuration = BurstTime;
    gun.tps_preparing = carry == Carry::Pistol ? PistolAim() : carry == Carry::Rifle ? RifleAim() : HeavyAim();
    gun.tps_attack = carry == Carry::Pistol ? PistolAttack() : carry == Carry::Rifle ? RifleAttack() : HeavyAttack();
}

}  // namespace

void FitWeapon(WeaponController& weapon, const WeaponDesc& desc) {
    SceneObject& root = weapon.Object();
    root.SetTag(Tags::Weapone);
    root.Add<SpawnObjectBehavior>();
    AddModelBox(root, desc.model);
    weapon.rb = root.Add<RigidBody>(
        RigidBodyDesc{.mass = desc.mass, .angularDrag = 0.5f, .collisionMode = CollisionMode::Continuous});
    weapon.attachCategories = desc.category;
    weapon.IsDragControllable = desc.category != Category::Explosive;
    AddInteraction(weapon);
    ChooseSprites(weapon);

    SceneObject& model = root.AddChild(std::string(WeaponParts::Model));
    AddModel(model, desc.model);
    const ModelInfo& info = InfoOf(desc.model);
    // Placed below the model, not the root, so that the left hand goes along with the recoil.
    if (info.marks.contains(WeaponParts::Support)) {
        model.AddChild(std::string(WeaponParts::Support), info.Mark(WeaponParts::Support));
    }
}

void FitGun(GunController& gun, const GunDesc& desc) {
    // No category is passed, so every gun gets the default, ranged, and with it the cross as its
    // crosshair.
    FitWeapon(gun, {.model = desc.model, .mass = desc.mass});
    TakeStance(gun, desc.carry);
    gun.thumbSprite = IconOf(desc.model);
    gun.shootSoundClip = {fmt::format("Sounds/{}.wav", desc.model)};
    // Mass times speed is the momentum of the kick, and dividing by one physics step gives the
    // force that delivers it in that step. A mass of 6 takes a momentum of 3.
    gun.vibrateForce = desc.mass * KickSpeed / Time::PhysicsStep;

    const ModelInfo& info = InfoOf(desc.model);
    SceneObject& model = ModelOf(gun);
    // Hung from the root, so the recoil clip does not move the point of fire. The flash below sits
    // at the same mark under the model and does follow the kick.
    gun.m_shotPoint = gun.Object().AddChild("Muzzle", info.Mark("Muzzle")).GetTransform();
    if (desc.flashSize > 0) {
        SceneObject& mouth = model.AddChild("Mouth", info.Mark("Muzzle"));
        gun.m_shoot_effect.emplace_back(Effects::AddMuzzleFlash(mouth, desc.flashSize, desc.flashColor));
    }
    // Without this mark `casingFx` is left as it was.
    if (info.marks.contains("Ejector"))
        gun.casingFx = Effects::AddCasings(model, info.Mark("Ejector"), desc.casingColor);
    // The animator sits on the root and finds "Model" by name below it. A clip given in
    // `shootClip` replaces the recoil altogether.
    gun.m_animator =
        gun.Object().Add<Animator>(MakeOneShotController({desc.shootClip ? desc.shootClip : RecoilClip(desc.recoil)}));
}

// Only for a weapon that FitWeapon has been through, since that is what makes the child.
SceneObject& ModelOf(const WeaponController& weapon) {
    return *Ref(weapon.Object().FindChild(WeaponParts::Model));
}

SpawnObject WeaponEntry(Template<> weapon, std::string_view model, Categories category) {
    return {.spawnObject = std::move(weapon), .spawnSprite = IconOf(model), .categories = category};
}

}  // namespace Rubbleyard
