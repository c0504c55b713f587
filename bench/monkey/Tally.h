#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

class AdMediation;
class GunController;
class SceneObject;

/// Counts what the player did, by looking at the world after each frame.
class Tally final : public System {
public:
    /// One line for each count.
    std::string Report() const;
    /// Throws when a reward was granted that no rewarded advertisement on screen had earned since it was asked for,
    /// or when a rewarded impression was reported with none on screen.
    void RequireEarnedRewards() const;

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
    /// Puts itself between the advertising facade and the mediation in use, once there is one, to hear the answers.
    void WatchRewards();
    void NoteAnswer(bool earned, int viewsWhenAsked);
    void NoteImpression();

    int spawns = 0;
    int shots = 0;
    Onsets possessions;
    Onsets drives;
    Onsets deaths;
    /// The first scene is no change.
    int sceneChanges = -1;
    Onsets rewardedViews;
    int rewards = 0;
    int unearnedRewards = 0;
    int unseenImpressions = 0;

    Ref<GunController> gun;
    int rounds = 0;
    Ref<SceneObject> newestSpawn;
    Ref<AdMediation> watch;
    /// Owns the listeners to the mediation SDK.
    Referent listener;
    bool hearsImpressions = false;
};

}  // namespace Rubbleyard
