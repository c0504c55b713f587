#include "engine/physics/internal/Simulation.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/ContactFilter.h"
#include "engine/physics/internal/MeshAlgorithm.h"
#include "engine/physics/internal/PairCache.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

/// What a ragdoll needs. Most debris is settled much sooner, so the solver takes a few islands at a time and stops once
/// no velocity changes by more than `Converged` metres a second.
constexpr int SolverIterations = 20;
constexpr int SolverBatch = 4;
constexpr float Converged = 0.003f;
constexpr float SecondsToFallAsleep = 0.6f;
/// The solver undoes a fifth of an overlap in each step, so this keeps things from parting faster than 2 m/s.
constexpr float DeepestOverlap = 0.2f;

bool LayersMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0;
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return LayersMeet(*a, *b) && !(ObjectOf(*a).isStaticObject() && ObjectOf(*b).isStaticObject());
    }
};

class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    /// Kinematic bodies are given their velocities by us.
    void saveKinematicState(btScalar /*step*/) override {}
    /// Drag and tunnelling are seen to by us, and nothing reads the prediction.
    void predictUnconstraintMotion(btScalar /*step*/) override {}
    void createPredictiveContacts(btScalar /*step*/) override {}

    void solveConstraints(btContactSolverInfo& info) override {
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
            for (int point = 0; point < manifold.getNumContacts(); ++point) {
                btSetMax(manifold.getContactPoint(point).m_distance1, -DeepestOverlap);
            }
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

struct Simulation::Machinery {
    btDefaultCollisionConfiguration configuration;
    MeshDispatcher dispatcher{&configuration};
    PairFilter pairFilter;
    PairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : machinery(std::make_unique<Machinery>()) {
    gDeactivationTime = SecondsToFallAsleep;
    // Without the flags, contacts of small things last as long as those of large ones.
    machinery->dispatcher.setDispatcherFlags(0);
    machinery->dispatcher.setNearCallback(&FindContacts);
    machinery->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&machinery->pairFilter);
    World().setForceUpdateAllAabbs(false);
    World().getDispatchInfo().m_useContinuous = false;
    btContactSolverInfo& solving = World().getSolverInfo();
    solving.m_numIterations = SolverIterations;
    solving.m_minimumSolverBatchSize = SolverBatch;
    solving.m_leastSquaresResidualThreshold = Converged * Converged;
}

Simulation::~Simulation() = default;

btDiscreteDynamicsWorld& Simulation::World() {
    return machinery->world;
}

void Simulation::Step() {
    const double start = ThreadSeconds();
    const double meshStart = MeshDispatcher::MeshSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    World().stepSimulation(Time::PhysicsStep, 0);
    neighbours.Forget();
    const double spent = ThreadSeconds() - start;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    seconds += spent;
    // The mesh contacts are timed by the steady clock, so they take their share of the step's processor time.
    if (wall > 0) meshSeconds += spent * std::min((MeshDispatcher::MeshSeconds() - meshStart) / wall, 1.0);
}

void Simulation::WakeAround(const btBroadphaseProxy& object) {
    struct Waker final : btBroadphaseAabbCallback {
        const btBroadphaseProxy* around = nullptr;
        bool process(const btBroadphaseProxy* other) override {
            if (LayersMeet(*around, *other) && !ObjectOf(*other).isActive()) ObjectOf(*other).activate();
            return true;
        }
    } waker;
    waker.around = &object;
    machinery->broadphase.aabbTest(object.m_aabbMin, object.m_aabbMax, waker);
}

}  // namespace Rubbleyard
