#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/characters/HumanAiController.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

/// Keeps a scene peopled: at each check it clears its dead away, and replaces those that were gone before the check.
class CharacterAutoSpawner : public Singleton<CharacterAutoSpawner> {
public:
    int maxSpawn = 10;
    /// Seconds between checks.
    float updateTime = 20;
    /// The characters that it looks after. A scene may list some of its own.
    std::vector<Ref<HumanAiController>> spawnedList;
    /// Where characters appear, and what they wander between.
    std::vector<Ref<Transform>> transforms;
    std::vector<Template<>> avaiableCharacterToSpawn;

    void OnUpdate() override;

protected:
    void OnInitialize() override;

private:
    void UpdateList();
    void SpawnNew();

    float deltaUpdateTime = 0;
};

}  // namespace Rubbleyard
