#include "monkey/Tally.h"

#include <fmt/core.h>

#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/GameManager.h"
#include "game/player/CharacterThirdController.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/weapons/GunController.h"
#include "support/play/PlayerDriver.h"

namespace Rubbleyard {
namespace {

WeaponController* WeaponInUse() {
    const GameManager& game = *GameManager::Instance();
    if (game.controlMode == ControlMode::FPS) return PlayerDriver::HeldWeapon();
    const RagdollDrag* character = game.characterThirdController->currentCharacter.Get();
    const auto* holder = character ? character->Object().GetInTree<TPSWeaponeController>() : nullptr;
    return holder ? holder->currentWeapone.Get() : nullptr;
}

}  // namespace

std::string Tally::Report() const {
    return fmt::format("spawns {}\nshots {}\npossessions {}\ndrives {}\ndeaths {}\nscene changes {}\n", spawns, shots,
                       possessions.count, drives.count, deaths.count, sceneChanges);
}

void Tally::Draw() {
    if (!GameManager::Exists() || !SpawnObjectManager::Exists()) return;
    const ControlMode mode = GameManager::Instance()->controlMode;
    possessions.Note(mode == ControlMode::TPS);
    drives.Note(mode == ControlMode::Car);
    deaths.Note(IsVisible("Respawn"));
    const Ref<SceneObject> spawn = SpawnObjectManager::Instance()->NewestSpawn();
    if (spawn && std::exchange(newestSpawn, spawn) != spawn) ++spawns;
    NoteShots();
}

void Tally::NoteShots() {
    auto* held = dynamic_cast<GunController*>(WeaponInUse());
    if (held && held == gun.Get()) shots += std::max(rounds - held->currentArmor, 0);
    gun = held;
    rounds = held ? held->currentArmor : 0;
}

void Tally::Onsets::Note(bool holdsNow) {
    if (holdsNow && !holds) ++count;
    holds = holdsNow;
}

}  // namespace Rubbleyard
