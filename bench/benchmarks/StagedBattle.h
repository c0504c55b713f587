#pragma once

#include <vector>

#include "engine/math/RandomGenerator.h"
#include "game/characters/HumanAiController.h"
#include "game/vehicles/VoxelVehicle.h"
#include "game/weapons/explosives/RocketLaucher.h"
#include "support/play/PlayerDriver.h"

namespace Rubbleyard {

/// The town at its busiest: twenty armed characters fight, a car laps the square, and every second a rocket is fired
/// into a building. Whoever dies is replaced at once, and so is a car that is wrecked or stuck.
class StagedBattle {
public:
    static constexpr int Fighters = 20;

    /// What has happened so far, to show that the load was real.
    struct Tally {
        int deaths = 0;
        int rockets = 0;
        /// Rockets that went off within their time of flight.
        int blasts = 0;
        float metresDriven = 0;
    };

    StagedBattle();

    /// One frame, with one physics step. Throws on an uncaught failure.
    void RunFrame();
    int ArmedFighters() const;
    const Tally& Counts() const { return tally; }

private:
    void Reinforce();
    void ReplaceCar();
    void Drive();
    void FireRocket();

    PlayerDriver game;
    RandomGenerator random{1};
    Tally tally;
    int frame = 0;

    std::vector<Ref<HumanAiController>> fighters;

    Ref<VoxelVehicle> car;
    int corner = 0;
    float secondsStuck = 0;

    Ref<RocketLaucher> launcher;
    Ref<RigidBody> rocket;
    std::vector<Ref<Kelmora::VoxelObject>> buildings;
};

}  // namespace Rubbleyard
