/*
 * Checks how the computer-run characters choose targets and weapons, fight, fall and find their
 * way, by calling their controllers directly in a running map. The fixture starts the proving
 * ground for each test and keeps the player's health; AddAi and Drop then place characters and
 * weapons at measured distances. Because the player stays in the scene as a possible target,
 * positions relative to the player matter to the results.
 */
#include "content/characters/Characters.h"
#include "content/characters/HumanRig.h"
#include "content/weapons/Explosives.h"
#include "content/weapons/Guns.h"
#include "content/weapons/Melee.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/characters/HumanAiController.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/player/HealthManager.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/weapons/melee/MeleeWeaponeController.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

/// The corners of the AI's rules, reached by calling into a running map.
class AiRules : public PlayTest {
protected:
    void SetUp() override {
        StartPlaying({.scene = Scenes::ProvingGround});
        RunFrames(3);
        player = FindComponent<HealthManager>();
    }

    // Instantiating the template goes round the spawn menu, so the character is entered into
    // SpawnedCharacters by hand. The frames that follow let its components start before the
    // controller is used.
    HumanAiController& AddAi(const Vec3& position) {
        SceneObject& character = Characters::All().front().Instantiate({position}).Object();
        SpawnObjectManager::Instance()->SpawnedCharacters.emplace_back(character);
        RunFrames(3);
        return character.Require<HumanAiController>();
    }

    static WeaponController& Drop(const Template<>& weapon, const Vec3& position) {
        return weapon.Instantiate({position + Axis::Up * 0.3f}).Require<WeaponController>();
    }

    Ref<HealthManager> player;
};

TEST_F(AiRules, TargetIsTheNearestLivingActorOfAnotherTeam) {
    // Measured from the AI at 5, the ally at 6 is 1 away, the enemy at 8 is 3 away and the player
    // at 0 is 5 away. So the enemy comes first, then the player, and the nearer ally is passed
    // over each time.
    HumanAiController& ai = AddAi(Ahead(0, 5));
    HumanAiController& ally = AddAi(Ahead(0, 6));
    HumanAiController& enemy = AddAi(Ahead(0, 8));
    ally.TeamIndex = ai.TeamIndex;
    EXPECT_EQ(ai.FindTarget(), &enemy);
    enemy.ragdollFilter->CharatcerDeath();
    EXPECT_EQ(ai.FindTarget(), player.Get());
    player->SetCurrentHealth(0);
    EXPECT_EQ(ai.FindTarget(), nullptr);
}

TEST_F(AiRules, WeaponSearchSkipsExplosivesAndWhatIsHeldOrFar) {
    HumanAiController& ai = AddAi(Ahead(0, 1));
    Drop(Explosives::Grenade(), Ahead(0, 2));
    // The AI stands at 1, so this pistol is 10.5 away and out of range, while the rifle at 9 is 8
    // away and can be found.
    Drop(Guns::Pistol(), Ahead(0, 11.5f));
    EXPECT_EQ(ai.FindWeaponeInrange(), nullptr);

    WeaponController& far = Drop(Guns::Rifle(), Ahead(0, 9));
    WeaponController& near = Drop(Melee::Hammer(), Ahead(0, 4));
    EXPECT_EQ(ai.FindWeaponeInrange(), &near);
    near.Require<IBotPickup>().BotPickUp(ai);
    // Offering a second weapon to a full hand must change nothing: the hammer stays held, and the
    // rifle stays free to be found by the next search.
    far.Require<IBotPickup>().BotPickUp(ai);
    EXPECT_EQ(ai.tpsWpControler->currentWeapone.Get(), &near);
    EXPECT_EQ(ai.FindWeaponeInrange(), &far);
}

TEST_F(AiRules, AHammerTakenFromTheFingerAsItLiftsStaysInTheHandAndCutsNoMore) {
    HumanAiController& ai = AddAi(Ahead(2, 3));
    auto& hammer = Drop(Melee::Hammer(), Ahead(3)).Require<MeleeWeaponeController>();
    Wait(1);
    FingerDown(CenterOf(hammer.Object()));
    Wait(0.3f);
    // The lift must have switched the cutting on, or the check at the end that it is off would
    // prove nothing.
    ASSERT_TRUE(hammer.attackDetector->isActive);

    // Between two frames, so that the finger's release comes before the grab hears of it.
    hammer.Require<IBotPickup>().BotPickUp(ai);
    FingerUp();
    EXPECT_EQ(ai.tpsWpControler->currentWeapone.Get(), &hammer);
    EXPECT_TRUE(hammer.holder);
    EXPECT_FALSE(hammer.igroneColliders.empty()) << "it was not released";
    EXPECT_FALSE(hammer.attackDetector->isActive);
}

TEST_F(AiRules, SpawnedInBattleItFetchesAHammerAndBeatsThePlayer) {
    Tap("Fight");
    WeaponController& hammer = Drop(Melee::Hammer(), Ahead(0, 4));
    // The hammer at 4 lies between this character at 6 and the player, so fetching it also brings
    // the fighter closer.
    const HumanAiController& ai = AddAi(Ahead(0, 6));
    WaitUntil([&] { return player->currentHealth() < player->maxHealth; }, 12);
    EXPECT_EQ(ai.tpsWpControler->currentWeapone.Get(), &hammer);

    // The second tap ends the battle, which must stop an attack in progress and switch the
    // navigation agent off.
    Tap("Fight");
    EXPECT_FALSE(ai.tpsWpControler->IsAttacking());
    EXPECT_FALSE(ai.agent->IsEnabled());
}

TEST_F(AiRules, PlasmaTakesAHundredFromThePlayerWhateverTheGunsDamage) {
    WeaponController& gun = Guns::PlasmaRifle().Instantiate({Ahead(-3) + Axis::Up});
    // With the damage lowered to 1, a loss of exactly 100 can only come from the plasma itself.
    gun.damage = 1;
    gun.Active();
    Wait(0.3f);
    EXPECT_EQ(player->currentHealth(), player->maxHealth - 100);
}

TEST_F(AiRules, KnockedOverOnItsWayItGetsUpWhereItLiesAndWalksOn) {
    HumanAiController& ai = AddAi(Ahead(-3));
    ai.isAutoSpawn = true;
    ai.RealseControl();
    ai.WalkTo(Ahead(-10));
    Wait(1);
    RagdollDrag& body = *ai.ragdollFilter;
    body.HitToBody(body.toDrag->Limbs()[HumanRig::Body]->AnimatorBone(), Axis::Right, 30, 0.1f);
    Wait(0.3f);
    WaitUntil([&] { return !body.toDrag->IsFreeFalling(); }, 6);
    // Taken once the fall is over and before it stands up, because the controller must rise where
    // the hips came to rest, not where it was hit.
    const Vec3 hips = Horizontal(MiddleOf(body, "Hips"));
    WaitUntil([&] { return body.IsOnItsFeet(); }, 4);
    EXPECT_THAT(Horizontal(ai.GetTransform().Position()), IsNear(hips, 0.3f));
    // No new order is given, so moving again shows that the earlier walk is resumed.
    WaitUntil([&] { return Length(ai.agent->Velocity()) > 1; }, 1);
}

TEST_F(AiRules, OnlyWhatCanBeWalkedToIsAValidDestination) {
    const HumanAiController& ai = AddAi(Ahead(0, 1));
    // Waiting for a reachable point to be accepted first keeps the refusal below from passing
    // merely because no point is valid yet.
    WaitUntil([&] { return ai.IsValidDestinatin(Ahead(-4)); }, 2);
    EXPECT_FALSE(ai.IsValidDestinatin(Ahead(500)));
}

}  // namespace
}  // namespace Rubbleyard
