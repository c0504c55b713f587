/*
 * Adds up frame time and, once it exceeds updateTime, clears away the dead and refills the crowd
 * to maxSpawn. Each character is in two lists: spawnedList, which is counted here, and the
 * SpawnObjectManager's, in which AIs look for targets.
 */
#include "game/characters/CharacterAutoSpawner.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/sandbox/SpawnObjectManager.h"

namespace Rubbleyard {
namespace {

void Enlist(HumanAiController& character) {
    character.isAutoSpawn = true;
    SpawnObjectManager::Instance()->SpawnedCharacters.emplace_back(character.Object());
}

}  // namespace

void CharacterAutoSpawner::OnInitialize() {
    for (const Ref<HumanAiController>& placed : spawnedList) Enlist(*placed);
}

void CharacterAutoSpawner::OnUpdate() {
    deltaUpdateTime += Time::Delta();
    if (deltaUpdateTime <= updateTime) return;
    UpdateList();
    deltaUpdateTime = 0;
}

void CharacterAutoSpawner::UpdateList() {
    // Absent entries go first, because the loop below dereferences each one. Those destroyed there
    // stay in the list until the next check: with 10 of 10 listed and 2 dead, nobody is spawned
    // now, and 2 are next time.
    EraseAbsent(spawnedList);
    EraseAbsent(SpawnObjectManager::Instance()->SpawnedCharacters);
    for (const Ref<HumanAiController>& character : spawnedList) {
        if (!character->isAlive()) character->Object().Destroy();
    }
    if (avaiableCharacterToSpawn.empty() || transforms.empty()) return;
    while (std::ssize(spawnedList) < maxSpawn) SpawnNew();
}

void CharacterAutoSpawner::SpawnNew() {
    const Template<>& look = Random().Pick(avaiableCharacterToSpawn);
    const Vec3 position = Random().Pick(transforms)->Position();
    auto& character = look.Instantiate({position, Quat::Identity}).Require<HumanAiController>();
    // The loop in UpdateList ends only because this makes the list grow.
    spawnedList.emplace_back(character);
    Enlist(character);
}

}  // namespace Rubbleyard
