#pragma once

#include <optional>
#include <queue>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/sandbox/SpawnObject.h"

namespace Rubbleyard {

class ButtonClick;
class SpawnPanelDirect;

/// Places copies of the selected catalogue item, and keeps their number bounded.
class SpawnObjectManager : public Singleton<SpawnObjectManager> {
public:
    /// Stored once the guide has been shown.
    static constexpr std::string_view GuideKey = "SpawnObjectManagerGuide";

    std::size_t maxSpawnObject = 10;
    Ref<ButtonClick> showSpawnPanelButton;
    /// Where the AI looks for targets. It may hold absent entries.
    std::vector<Ref<SceneObject>> SpawnedCharacters;
    /// The reach of a spawn, and its distance when there is no surface within it.
    float spawnDistance = 5;
    /// How far above the surface an item appears.
    float spawnOffset = 1;
    Ref<SceneObject> guideObject;
    Ref<SpawnPanelDirect> panel;
    std::optional<SpawnObject> currentSelectedObject;

    /// Spawns at a screen position, unless the touch began on the interface.
    void CheckSpawn(const Vec2& pos);
    void ForceSpawn(const Vec2& pos);
    /// Shows the guide, the first time ever.
    void CheckTutorial();
    void ShowPanel();
    void ClearSelectObject() { currentSelectedObject.reset(); }
    Ref<SceneObject> NewestSpawn() const { return spawnObjectQueue.empty() ? nullptr : spawnObjectQueue.back(); }

    void OnUpdate() override;

private:
    void OnInitialize() override;

    void OnObjectTouch();
    Vec3 SpawnPosition(const Vec2& pos) const;

    std::queue<Ref<SceneObject>> spawnObjectQueue;
    float spawnDelta = 0;
};

}  // namespace Rubbleyard
