#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

class GunController;
class SceneObject;

/// Counts what the player did, by looking at the world after each frame.
class Tally final : public System {
public:
    /// One line for each count.
    std::string Report() const;

    void Draw() override;
    void OnSceneChanged() override { ++sceneChanges; }

private:
    /// Counts the times that something became true.
    struct Onsets {
        int count = 0;
        bool holds = false;

        void Note(bool holdsNow);
    };

    void NoteShots();

    int spawns = 0;
    int shots = 0;
    Onsets possessions;
    Onsets drives;
    Onsets deaths;
    /// The first scene is no change.
    int sceneChanges = -1;

    Ref<GunController> gun;
    int rounds = 0;
    Ref<SceneObject> newestSpawn;
};

}  // namespace Rubbleyard
