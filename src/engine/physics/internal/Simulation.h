#pragma once

#include <memory>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace Rubbleyard {

/// The physics library's world, set up for us.
class Simulation {
public:
    Simulation();
    ~Simulation();

    btDiscreteDynamicsWorld& World();
    void Step();
    /// Wakes the bodies that could be touching `object`.
    void WakeAround(const btBroadphaseProxy& object);

    /// Processor time spent in `Step`, and the part of it spent in our mesh contacts.
    double Seconds() const { return seconds; }
    double MeshSeconds() const { return meshSeconds; }

private:
    struct Machinery;
    std::unique_ptr<Machinery> machinery;
    double seconds = 0;
    double meshSeconds = 0;
};

}  // namespace Rubbleyard
