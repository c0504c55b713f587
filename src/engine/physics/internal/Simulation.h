#pragma once

#include <cstddef>
#include <memory>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/internal/Tunnelling.h"

namespace Rubbleyard {

class SimObject;

/// The physics library's world, set up for us.
class Simulation {
public:
    Simulation();
    ~Simulation();

    btDiscreteDynamicsWorld& World();
    void Step();
    /// Wakes the bodies that could be touching `object`.
    void WakeAround(const btBroadphaseProxy& object);
    /// Wakes the bodies that may lose their footing when `object` goes: those that it held up or pushed sideways.
    void WakeLeaning(btBroadphaseProxy& object);
    /// A moving body leans on `object` with more than it may carry while it rests.
    bool CarriesLoad(SimObject& object);
    /// Lets no more than `most` helpers work beside the stepping thread, on contacts and on islands alike. A step comes
    /// out the same with any number.
    void LimitHelpers(std::size_t most);
    struct Helpers {
        std::size_t contacts = 0;
        /// For the pairs of convex shapes that met in the step.
        std::size_t firstContacts = 0;
        std::size_t islands = 0;
    };
    /// How many helpers the last step asked for.
    Helpers LastHelpers() const;

    /// For the sweeps before a step, which forgets it.
    Neighbourhood& Neighbours() { return neighbours; }

    /// Processor time spent in `Step`, and the part of it spent in our mesh contacts.
    double Seconds() const { return seconds; }
    double MeshSeconds() const { return meshSeconds; }

private:
    struct Machinery;
    std::unique_ptr<Machinery> machinery;
    Neighbourhood neighbours;
    double seconds = 0;
    double meshSeconds = 0;
};

}  // namespace Rubbleyard
