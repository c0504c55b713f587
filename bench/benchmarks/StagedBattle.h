#pragma once

#include <vector>

#include "engine/math/RandomGenerator.h"
#include "game/characters/HumanAiController.h"
#include "game/vehicles/VoxelVehicle.h"
#include "game/weapons/explosives/RocketLaucher.h"
#include "support/play/PlayerDriver.h"

namespace Rubbleyard {

/// The town at its busiest: twenty armed characters fight, a car laps the square, and every second a rocket is fired
/// into a building. Whoever dies or stays down is replaced, and so is a car that is wrecked or stuck.
class StagedBattle {
public:
    static constexpr int Fighters = 20;

    /// What has happened so far, to show that the load was real.
    struct Tally {
        int casualties = 0;
        int rockets = 0;
        /// Rockets that went off within their time of flight.
        int blasts = 0;
        float metresDriven = 0;
    };

    StagedBattle();

    /// One frame, with one physics step. Throws on an uncaught failure.
    void RunFrame();
    /// Those who are armed and on their feet.
    int ActiveFighters() const;
    const Tally& Counts() const { return tally; }

private:
    struct Fighter {
        Ref<HumanAiController> ai;
        float secondsDown = 0;
    };

    void DismissCasualties();
    void Reinforce();
    void ReplaceCar();
    void Drive();
    void FireRocket();

    PlayerDriver game;
    RandomGenerator random{1};
    Tally tally;
    int frame = 0;

    std::vector<Fighter> fighters;

    Ref<VoxelVehicle> car;
    int corner = 0;
    float secondsStuck = 0;

    Ref<RocketLaucher> launcher;
    Ref<RigidBody> rocket;
    std::vector<Ref<Kelmora::VoxelObject>> buildings;
};

}  // namespace Rubbleyard
