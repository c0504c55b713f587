#include "content/weapons/Explosives.h"

#include "content/characters/WeaponClips.h"
#include "content/effects/Emitters.h"
#include "content/voxels/Breakable.h"
#include "content/weapons/Blasts.h"
#include "content/weapons/WeaponKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"
#include "game/core/TriggerDetector.h"
#include "game/voxel/VoxelCollider.h"
#include "game/weapons/explosives/AirBom.h"
#include "game/weapons/explosives/C4.h"
#include "game/weapons/explosives/DrawTrajectory.h"
#include "game/weapons/explosives/GrenadeController.h"
#include "game/weapons/explosives/LandMine.h"

namespace Rubbleyard::Explosives {
namespace {

using Effects::BlastSize;

/// So that a throw comes to rest near where it lands.
constexpr PhysicsMaterial Grippy{.friction = 1.6f};
constexpr float RollingDrag = 6;

template <class Kind>
Kind& Make(SceneObject& root, std::string model, float mass, BlastSize size) {
    Kind& explosive = MakeWeapon<Kind>(root, {std::move(model), WeaponController::AttachCategories::Explosive, mass});
    explosive.exploisionController = root.Add<ExploisionObject>();
    explosive.Pickupable = std::derived_from<Kind, ThrownExplosive>;
    FitBlast(*explosive.exploisionController, size);
    return explosive;
}

void FitForThrowing(ThrownExplosive& explosive, float speed) {
    explosive.throwForce = explosive.rb->Mass() * speed / Time::PhysicsStep;
    explosive.rb->SetAngularDrag(RollingDrag);
    explosive.Require<Collider>().SetMaterial(Grippy);
    explosive.ATMode = ATMode::Hold;
    explosive.tps_preparing = WeaponClips::ThrowHold();
    explosive.tps_attack = WeaponClips::ThrowAttack();

    auto& line = explosive.Object().AddChild("Preview").Add<LineRenderer>();
    line.startWidth = 0.01f;
    line.endWidth = 0.16f;
    line.startColor = Palette::White.WithAlpha(0.6f);
    line.endColor = Palette::Amber;
    line.SetEnabled(false);
    explosive.currentTrajectory = line.Object().Add<DrawTrajectory>();
    explosive.currentTrajectory->lineRenderer = line;
    explosive.currentTrajectory->lineSegmentCount = 30;
}

void AddDisplay(C4& charge) {
    constexpr Vec3 ScreenSize{0.155f, 0.08f, 0.003f};
    constexpr float Lean = 45;
    static const MeshPtr screen = Primitives::Box(ScreenSize);
    static const MaterialPtr glass = MakeMaterial({.name = "Display", .shading = Shading::Unlit});

    SceneObject& display = ModelOf(charge).AddChild("Display", InfoOf("C4").Mark("Display"), Quat::Euler(Lean, 0, 0));
    charge.displayRenderer = display.Add<MeshRenderer>(screen, glass);
    charge.displayRenderer->tint = Color::Clear;
    charge.timerCountdown = display.AddChild("Timer", Axis::Back * ScreenSize.z).Add<WorldText>();
    charge.timerCountdown->text = C4::Reading(charge.countDownTime);
    charge.timerCountdown->fontSize = 0.047f;
    charge.timerCountdown->color = Palette::Lamplight;
}

void BuildGrenade(SceneObject& root) {
    FitForThrowing(Make<GrenadeController>(root, "Grenade", 1, BlastSize::Small), 12);
}

void BuildTimedCharge(SceneObject& root) {
    C4& charge = Make<C4>(root, "C4", 2, BlastSize::Large);
    FitForThrowing(charge, 8);
    AddDisplay(charge);
    charge.tickTime = {"Sounds/C4Tick.wav"};
    charge.exSoundSource = root.Add<AudioSource>();
    charge.exSoundSource->is3D = true;
}

void BuildMine(SceneObject& root) {
    LandMine& mine = Make<LandMine>(root, "LandMine", 6, BlastSize::Medium);
    const Vec3 lamp = InfoOf("LandMine").Mark("Lamp");
    ParticleDesc blink = Effects::Flash(0.25f, Palette::Red, 0.25f);
    blink.looping = blink.followsObject = true;
    blink.duration = 1.2f;
    blink.lightRange = 0;
    Effects::Build(ModelOf(mine).AddChild("Lamp", lamp), {blink});

    SceneObject& plate = root.AddChild("Pressure plate", lamp);
    plate.SetTag(Tags::Trigger);
    plate.Add<BoxCollider>(Vec3(0.6f, 0.5f, 0.6f)).SetTrigger(true);
    auto& detector = plate.Add<TriggerDetector>();
    detector.triggerMaskDetect = {Layers::Default, Layers::Player, Layers::Limb, Layers::CharacterCapsule};
    detector.OnTriggerEnterEvnt.Add(mine, [&mine](Collider& other) {
        // A wall that it is laid against does not tread on it.
        const RigidBody* body = other.AttachedBody();
        const bool scenery = other.Object().GetLayer() == Layers::Default && !(body && body->IsDynamic());
        if (!scenery && !other.IsTrigger()) mine.OnTriggger();
    });
}

/// `fatalSpeed` is that of the softest impact that sets it off.
AirBom& MakeImpactBomb(SceneObject& root, std::string model, float mass, BlastSize size, float fatalSpeed) {
    AirBom& bomb = Make<AirBom>(root, std::move(model), mass, size);
    bomb.ExploisionThreshold = mass * fatalSpeed;
    return bomb;
}

void BuildBomb(SceneObject& root) {
    MakeImpactBomb(root, "AirBomb", 50, BlastSize::Large, 6.5f);
}

/// A person who strolls into a barrel can pin it against a wall for several times its weight in momentum; a crash or a
/// long fall is harder still.
constexpr float BarrelFatalSpeed = 20;

void BuildBarrel(SceneObject& root) {
    constexpr const char* Model = "ExplosiveBarrel";
    constexpr Vec3 SkinThickness{0.02f, 0.01f, 0.02f};
    AirBom& barrel = MakeImpactBomb(root, Model, 30, BlastSize::Medium, BarrelFatalSpeed);

    // Weapons reach only voxels, but a collider that leads to voxels does not chain. So the barrel has two: the root's
    // for blasts and, just outside it, a skin whose voxels set the blast off when a weapon hurts them. Bumps are the
    // bomb's impulse rule alone: contact damage to the skin would let a toppled crate set the barrel off.
    ModelOf(barrel).Hide();
    Kelmora::VoxelObject& voxels = AddBreakable(root, {.model = Model, .level = MaterialLevel::tree});
    voxels.onDestructionPercentage.Add(
        barrel, [&blast = *barrel.exploisionController](const Vec3&, float, float) { blast.DoSubExploision(blast); });
    const Bounds& bounds = InfoOf(Model).bounds;
    SceneObject& skin = root.AddChild("Skin");
    skin.Add<BoxCollider>(bounds.Size() + SkinThickness, bounds.Center() + Axis::Up * SkinThickness.y);
    auto& hitEntry = skin.Add<Kelmora::VoxelCollider>();
    hitEntry.m_VoxObject = voxels;
    hitEntry.collisionScale = 0;
}

}  // namespace

Template<> Grenade() {
    return {"Grenade", BuildGrenade};
}

Template<> TimedCharge() {
    return {"C4", BuildTimedCharge};
}

Template<> Mine() {
    return {"Land mine", BuildMine};
}

Template<> Bomb() {
    return {"Air bomb", BuildBomb};
}

Template<> Barrel() {
    return {"Explosive barrel", BuildBarrel};
}

std::vector<SpawnObject> Entries() {
    return {WeaponEntry(Grenade(), "Grenade", Categories::Exposive),
            WeaponEntry(TimedCharge(), "C4", Categories::Exposive),
            WeaponEntry(Mine(), "LandMine", Categories::Exposive), WeaponEntry(Bomb(), "AirBomb", Categories::Exposive),
            WeaponEntry(Barrel(), "ExplosiveBarrel", Categories::Exposive)};
}

}  // namespace Rubbleyard::Explosives
