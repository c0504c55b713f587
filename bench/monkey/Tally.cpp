/*
 * Turns what is seen of the game after each frame into counts, and checks that rewards are earned.
 * Draw compares the present state with what it remembered from the frame before. WatchRewards
 * slips an AnswerWatch between the AdManager and its mediation and listens to the SDK, so that
 * answers reach NoteAnswer and impressions reach NoteImpression. These only count;
 * RequireEarnedRewards is what throws, once the caller asks.
 */
#include "monkey/Tally.h"

#include <stdexcept>

#include <fmt/core.h>

#include "game/ads/AdManager.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/GameManager.h"
#include "game/player/CharacterThirdController.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/weapons/GunController.h"
#include "services/MediationSdk.h"
#include "support/play/Controls.h"
#include "support/play/PlayerDriver.h"

namespace Rubbleyard {
namespace {

constexpr std::string_view RewardedView = "Rewarded ad";

// In first person this is the player's held weapon, otherwise that of the character being
// controlled. It is null when there is no character, or none with a weapon.
WeaponController* WeaponInUse() {
    const GameManager& game = *GameManager::Instance();
    if (game.controlMode == ControlMode::FPS) return PlayerDriver::HeldWeapon();
    const RagdollDrag* character = game.characterThirdController->currentCharacter.Get();
    const auto* holder = character ? character->Object().GetInTree<TPSWeaponeController>() : nullptr;
    return holder ? holder->currentWeapone.Get() : nullptr;
}

/// Passes every request on to the mediation that it stands in front of, and lets each rewarded answer be followed.
class AnswerWatch final : public AdMediation {
public:
    Ref<AdMediation> inner;
    /// Gives the callback that takes the place of a request's own.
    std::function<RewardCallback(RewardCallback)> follow;

    void Initialize() override { inner->Initialize(); }
    void ShowInterstitial() override { inner->ShowInterstitial(); }
    void ShowAoa() override { inner->ShowAoa(); }
    void ShowBanner() override { inner->ShowBanner(); }
    void HideBanner() override { inner->HideBanner(); }

    void ShowReward(RewardCallback success) override {
        AdMediation::ShowReward(success);
        // The move comes last, since success may not be relied on after it.
        inner->ShowReward(follow(std::move(success)));
    }
};

}  // namespace

std::string Tally::Report() const {
    return fmt::format(
        "spawns {}\nshots {}\npossessions {}\ndrives {}\ndeaths {}\nscene changes {}\nrewarded ads {}\nrewards {}\n"
        "unearned rewards {}\nunseen rewarded impressions {}\n",
        spawns, shots, possessions.count, drives.count, deaths.count, sceneChanges, rewardedViews.count, rewards,
        unearnedRewards, unseenImpressions);
}

void Tally::RequireEarnedRewards() const {
    if (unearnedRewards > 0) throw std::runtime_error("a reward was granted with no rewarded advertisement shown");
    if (unseenImpressions > 0) {
        throw std::runtime_error("a rewarded impression was reported with no advertisement on screen");
    }
}

void Tally::Draw() {
    // Comes before the early return, so that rewards are also watched in scenes without a
    // GameManager.
    WatchRewards();
    rewardedViews.Note(IsVisible(RewardedView));
    if (!GameManager::Exists() || !SpawnObjectManager::Exists()) return;
    const ControlMode mode = GameManager::Instance()->controlMode;
    possessions.Note(mode == ControlMode::TPS);
    drives.Note(mode == ControlMode::Car);
    deaths.Note(IsVisible("Respawn"));
    const Ref<SceneObject> spawn = SpawnObjectManager::Instance()->NewestSpawn();
    // The exchange yields the spawn known before, so one that stays the newest counts once, and at
    // most one is counted per frame. An empty spawn leaves the remembered one alone.
    if (spawn && std::exchange(newestSpawn, spawn) != spawn) ++spawns;
    NoteShots();
}

void Tally::NoteShots() {
    auto* held = dynamic_cast<GunController*>(WeaponInUse());
    // Only a drop in the rounds of the same gun counts: 30 to 27 adds 3 shots, while a reload from
    // 5 to 30 gives -25 and is cut to 0. After a change of gun, the first frame only records its
    // rounds.
    if (held && held == gun.Get()) shots += std::max(rounds - held->currentArmor, 0);
    gun = held;
    rounds = held ? held->currentArmor : 0;
}

void Tally::WatchRewards() {
    // The flag is set only once the SDK exists, so the listeners are added exactly once, however
    // many frames pass before that.
    if (auto* sdk = TryUse<MediationSdk>(); sdk && !std::exchange(hearsImpressions, true)) {
        AdEvents& rewarded = sdk->EventsOf(AdFormat::Rewarded);
        rewarded.displayed.Add(listener, [this] { NoteImpression(); });
        rewarded.revenuePaid.Add(listener, [this](const std::string&, const AdInfo&) { NoteImpression(); });
    }
    // Advertisements that are off, or not yet configured, give rewards away without asking the mediation.
    if (!AdManager::Exists()) return;
    AdManager& ads = *AdManager::Instance();
    // Runs each frame, so if the game installs another mediation later, the same watch is put in
    // front of that one.
    if (!ads.AdController || ads.AdController == watch) return;
    if (!watch) {
        SceneObject& object = SceneObject::Create("Reward watch");
        object.MakePersistent();
        auto& created = object.Add<AnswerWatch>();
        created.follow = [this](RewardCallback success) -> RewardCallback {
            // The number of views is captured when the advertisement is requested, to be compared
            // when the answer arrives.
            return [this, success = std::move(success), asked = rewardedViews.count](bool earned) {
                NoteAnswer(earned, asked);
                if (success) success(earned);
            };
        };
        watch = created;
    }
    // The present controller has to be taken over before it is replaced below; the other way
    // round, the watch would pass requests on to itself.
    static_cast<AnswerWatch&>(*watch).inner = ads.AdController;
    ads.AdController = watch;
}

void Tally::NoteAnswer(bool earned, int viewsWhenAsked) {
    // An answer without a reward needs no view to justify it. For a reward asked for at count 4, a
    // view that has come and gone makes the count 5 and so earns it; a count still at 4 with no
    // view up is unearned.
    if (!earned) return;
    ++rewards;
    // The view that earned it may still be up, or may have come and gone since the request.
    if (!IsVisible(RewardedView) && rewardedViews.count == viewsWhenAsked) ++unearnedRewards;
}

void Tally::NoteImpression() {
    if (!IsVisible(RewardedView)) ++unseenImpressions;
}

// Counts changes from false to true, not frames: false, true, true, false, true makes 2.
void Tally::Onsets::Note(bool holdsNow) {
    if (holdsNow && !holds) ++count;
    holds = holdsNow;
}

}  // namespace Rubbleyard
