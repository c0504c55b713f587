/*
 * Assembles the state machine that characters share, as two layers over one set of parameters. The
 * first moves the whole body: gaits, jumping, falling and getting up. The second poses the body
 * from the chest up for weapons, and starts at weight 0, so it shows only once something raises
 * it. Game code steers by setting parameters, which the transitions test; states that no
 * transition leads to, such as those for falling over, throwing and reloading, have to be entered
 * by name.
 */
#include "content/characters/HumanController.h"

#include "content/characters/BodyClips.h"
#include "content/characters/HumanRig.h"
#include "content/characters/WeaponClips.h"
#include "game/characters/attackCompleted.h"

namespace Rubbleyard {
namespace {

using namespace CharacterAnimation;

constexpr std::string_view Move = OnFootState;
constexpr std::string_view Jump = "Jump";
constexpr std::string_view InAir = "InAir";
constexpr std::string_view Land = "Land";
constexpr std::string_view Unarmed = "Unarmed";
constexpr std::string_view Aim = "Aim";
constexpr std::string_view Fire = "Fire";

/// For the states that nobody raises the weapon layer for.
class RaiseWeaponLayer : public StateHook {
public:
    // Keeps no data of its own, so one instance can serve several states and animators.
    void OnStateEnter(Animator& animator) const override { animator.SetLayerWeight(WeaponLayer, 1); }
};

Transition When(std::vector<Condition> conditions, std::string_view to, float fade = 0.15f) {
    return {.to = std::string(to), .when = std::move(conditions), .fade = fade};
}

// Leaves at the end of the clip, and then only if the conditions hold; with none given, the end
// alone is enough.
Transition Afterwards(std::string_view to, std::vector<Condition> conditions = {}) {
    return {.to = std::string(to), .when = std::move(conditions), .atEnd = true, .fade = 0.2f};
}

AnimatorState Playing(std::string_view name, SharedClip clip, std::vector<Transition> transitions = {},
                      std::shared_ptr<const StateHook> hook = nullptr) {
    return {.name = std::string(name),
            .clip = std::move(clip),
            .transitions = std::move(transitions),
            .hook = std::move(hook)};
}

AnimatorLayer WholeBody() {
    const Condition possessed = Condition::IsTrue(Parameter::IsControlling);
    const Condition moving = Condition::Above(Parameter::Speed, 1);
    const Transition jump = When({Condition::IsTrue(Parameter::Jump)}, Jump, 0.06f);
    const Transition drop = When({Condition::IsTrue(Parameter::FreeFall)}, InAir, 0.3f);
    // Grounded alone would not do: if it is still true as a jump begins, Jump would pass straight
    // into Land. Requiring Jump and FreeFall to be false holds the landing back until the leap is
    // over.
    const Transition touchDown = When({Condition::IsTrue(Parameter::Grounded), Condition::IsFalse(Parameter::Jump),
                                       Condition::IsFalse(Parameter::FreeFall)},
                                      Land, 0.06f);
    // Getting up normally plays to its end. A character under control that is already moving, with
    // Speed above 1, may break off early, and the longer fade of 0.4 covers the jump from a
    // half-risen pose.
    const std::vector<Transition> standUp{Afterwards(Move), When({possessed, moving}, Move, 0.4f)};
    const ClipBlend gaits{std::string(Parameter::Speed),
                          {{0, BodyClips::Idle()},
                           {BodyClips::WalkSpeed, BodyClips::Walk()},
                           {BodyClips::RunSpeed, BodyClips::Run()},
                           {BodyClips::SprintSpeed, BodyClips::Sprint()}}};
    // Falling and Fall have no transitions, so a character stays in them until code plays another
    // state. Jump goes on to InAir if its clip runs out before the ground is reached.
    return {.states = {{.name = std::string(Move),
                        .blend = gaits,
                        .speedParameter = std::string(Parameter::MotionSpeed),
                        .transitions = {jump, drop}},
                       Playing(Jump, BodyClips::Jump(), {touchDown, Afterwards(InAir)}),
                       Playing(InAir, BodyClips::InAir(), {touchDown}),
                       Playing(Land, BodyClips::Land(), {When({moving}, Move), Afterwards(Move)}),
                       Playing(State::Falling, BodyClips::Flail()),
                       Playing(State::Fall, BodyClips::Topple()),
                       Playing(State::GetUpBack, BodyClips::GetUpBack(), standUp),
                       Playing(State::GetUpFace, BodyClips::GetUpFace(), standUp)}};
}

// Armed and Firing drive the cycle of Unarmed, Aim and Fire. Aim and Reload raise the layer
// themselves through the hook. Fire needs no hook because its one way in is from Aim. Hold,
// HoldAttack and Loop have none either, so whoever plays them must also see to the layer's weight.
AnimatorLayer UpperBody() {
    const auto raise = std::make_shared<RaiseWeaponLayer>();
    const Transition disarmed = When({Condition::IsFalse(Parameter::Armed)}, Unarmed);
    // Loop ends only when its clip does and Attack is false, so a blow under way is finished
    // first. Reload's second exit has no condition, so a character who lost the weapon meanwhile
    // still gets out, to Unarmed.
    AnimatorLayer layer{
        .states = {Playing(Unarmed, nullptr, {When({Condition::IsTrue(Parameter::Armed)}, Aim)},
                           std::make_shared<attackCompleted>()),
                   Playing(Aim, WeaponClips::RifleAim(),
                           {disarmed, When({Condition::IsTrue(Parameter::Firing)}, Fire, 0.05f)}, raise),
                   Playing(Fire, WeaponClips::RifleAttack(),
                           {disarmed, When({Condition::IsFalse(Parameter::Firing)}, Aim)}),
                   Playing(State::Hold, WeaponClips::ThrowHold()),
                   Playing(State::HoldAttack, WeaponClips::ThrowAttack(), {Afterwards(Unarmed)}),
                   Playing(State::Loop, WeaponClips::Punching(),
                           {Afterwards(Unarmed, {Condition::IsFalse(Parameter::Attack)})}),
                   Playing(State::Reload, WeaponClips::Reload(),
                           {Afterwards(Aim, {Condition::IsTrue(Parameter::Armed)}), Afterwards(Unarmed)}, raise)},
        .weight = 0,
        .softening = 0.12f};
    // Relies on the rig's order: Body and the seven bones after it are the arms and the head,
    // while the hips and legs come before it. A leg bone added behind Body would be taken over by
    // the weapon layer.
    for (std::size_t bone = HumanRig::Body; bone < HumanRig::BoneCount; ++bone) {
        layer.mask.emplace_back(HumanRig::Bones[bone].name);
    }
    return layer;
}

std::vector<AnimatorParameter> Parameters() {
    // MotionSpeed is the speed parameter of the Move state, so it starts at 1, while the rest are
    // left at their default. A parameter that a transition tests should be listed here too.
    std::vector<AnimatorParameter> parameters{{std::string(Parameter::MotionSpeed), 1}};
    for (const std::string_view name :
         {Parameter::Speed, Parameter::IsControlling, Parameter::Grounded, Parameter::Jump, Parameter::FreeFall,
          Parameter::Dragging, Parameter::Attack, Parameter::Armed, Parameter::Firing}) {
        parameters.push_back({std::string(name)});
    }
    return parameters;
}

}  // namespace

SharedController HumanController() {
    // Built on the first call and then shared, so the clips behind it are made once, however many
    // characters there are.
    static const SharedController controller =
        MakeController({.parameters = Parameters(), .layers = {WholeBody(), UpperBody()}});
    return controller;
}

}  // namespace Rubbleyard
