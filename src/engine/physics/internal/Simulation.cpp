#include "engine/physics/internal/Simulation.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/ContactFilter.h"
#include "engine/physics/internal/IslandSolver.h"
#include "engine/physics/internal/MeshAlgorithm.h"
#include "engine/physics/internal/PairCache.h"
#include "engine/physics/internal/SimObject.h"
#include "engine/physics/internal/Tolerances.h"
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
/// A body that touches a resting one faster than this, in metres a second, wakes it. It is twice the speed below
/// which a body counts as still, so that what merely lies on a resting body leaves it be.
constexpr float StirringSpeed = 0.3f;
/// A resting body that bears more than this many times its own weight wakes, so that it can give way under a load; and
/// one that bears it does not rest alone, but sleeps with its load.
constexpr float MostCarried = 4;

/// A contact whose push on a body points more steeply down than this cosine only pressed it down.
constexpr float PressedDown = 0.5f;

/// The most that a body may carry in a step, as an impulse.
float MostLoadOf(const SimObject& object) {
    return MostCarried * object.SolverMass() * object.Body().getGravity().length() * Time::PhysicsStep;
}

/// What the points of a manifold pressed with in the last step, which the solver starts from.
float LoadOn(const btPersistentManifold& manifold) {
    float load = 0;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        if (point.getDistance() <= 0) load += point.getAppliedImpulse();
    }
    return load;
}

/// Wakes the resting one of the two when the other runs into it, slides along it or weighs on it.
void WakeIfStirred(btPersistentManifold& manifold) {
    // A resting body is held as a static one, so that flag alone passes over most pairs.
    if (manifold.getBody0()->isStaticObject() == manifold.getBody1()->isStaticObject()) return;
    SimObject& a = SimObject::Of(*const_cast<btCollisionObject*>(manifold.getBody0()));
    SimObject& b = SimObject::Of(*const_cast<btCollisionObject*>(manifold.getBody1()));
    if (a.IsResting() == b.IsResting()) return;
    SimObject& resting = a.IsResting() ? a : b;
    const btRigidBody& mover = (a.IsResting() ? b : a).Body();
    if (!mover.isActive() || mover.isStaticOrKinematicObject()) return;
    if (LoadOn(manifold) > MostLoadOf(resting)) {
        resting.Wake();
        return;
    }
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        if (point.getDistance() > 0) continue;
        const btVector3& where = a.IsResting() ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
        if (mover.getVelocityInLocalPoint(where - mover.getCenterOfMassPosition()).length2() >
            StirringSpeed * StirringSpeed) {
            resting.Wake();
            return;
        }
    }
}

/// Whether `body` may have leant on the other side of `manifold`: it was held up or pushed sideways there, rather than
/// only pressed down. What merely lay under a body stays where it is when that body goes.
bool LeansOn(const btCollisionObject& body, const btPersistentManifold& manifold) {
    const btVector3& gravity = SimObject::Of(body).Body().getGravity();
    const btScalar weight = gravity.length();
    // The normal points at the first body.
    const btScalar side = manifold.getBody0() == &body ? 1 : -1;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btVector3& normal = manifold.getContactPoint(index).m_normalWorldOnB;
        if (weight == 0 || side * normal.dot(gravity) < PressedDown * weight) return true;
    }
    return false;
}

/// Calls `visit` with each partner of `proxy` and each manifold of their pair, until it returns false. Returns false
/// if it did.
template <class Visit>
bool VisitManifoldsOf(PairCache& pairs, btBroadphaseProxy& proxy, Visit&& visit) {
    btManifoldArray manifolds;
    for (btBroadphaseProxy* partner : pairs.PartnersOf(&proxy)) {
        const btBroadphasePair* pair = pairs.findPair(&proxy, partner);
        if (!pair || !pair->m_algorithm) continue;
        manifolds.resize(0);
        pair->m_algorithm->getAllContactManifolds(manifolds);
        auto& other = *static_cast<btCollisionObject*>(partner->m_clientObject);
        for (int i = 0; i < manifolds.size(); ++i) {
            if (!visit(other, *manifolds[i])) return false;
        }
    }
    return true;
}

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

    IslandSolver islands;

private:
    /// Kinematic bodies are given their velocities by us.
    void saveKinematicState(btScalar /*step*/) override {}
    /// Drag and tunnelling are seen to by us, and nothing reads the prediction.
    void predictUnconstraintMotion(btScalar /*step*/) override {}
    void createPredictiveContacts(btScalar /*step*/) override {}

    /// Before the islands are made, so that a resting body that is run into moves in this very step.
    void calculateSimulationIslands() override {
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
            WakeIfStirred(*m_dispatcher1->getManifoldByIndexInternal(i));
        }
        btDiscreteDynamicsWorld::calculateSimulationIslands();
    }

    void solveConstraints(btContactSolverInfo& info) override {
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
            for (int point = 0; point < manifold.getNumContacts(); ++point) {
                btSetMax(manifold.getContactPoint(point).m_distance1, -DeepestOverlap);
            }
        }
        islands.Solve(
            *this,
            {m_constraints.size() > 0 ? &m_constraints[0] : nullptr, static_cast<std::size_t>(m_constraints.size())},
            info);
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
    gContactBreakingThreshold = Tolerances::ContactReach;
    // Without the flags, contacts of small things last as long as those of large ones.
    machinery->dispatcher.setDispatcherFlags(0);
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

void Simulation::LimitHelpers(std::size_t most) {
    machinery->dispatcher.LimitHelpers(most);
    machinery->world.islands.LimitHelpers(most);
}

Simulation::Helpers Simulation::LastHelpers() const {
    return {machinery->dispatcher.LastHelpers(), machinery->dispatcher.LastFreshHelpers(),
            machinery->world.islands.LastHelpers()};
}

void Simulation::WakeLeaning(btBroadphaseProxy& object) {
    VisitManifoldsOf(machinery->pairs, object, [](btCollisionObject& other, const btPersistentManifold& manifold) {
        if (!other.isActive() && LeansOn(other, manifold)) SimObject::Of(other).Wake();
        return true;
    });
}

bool Simulation::CarriesLoad(SimObject& object) {
    btBroadphaseProxy* proxy = object.Body().getBroadphaseHandle();
    if (!proxy) return false;
    const float mostLoad = MostLoadOf(object);
    return !VisitManifoldsOf(
        machinery->pairs, *proxy, [&](const btCollisionObject& other, const btPersistentManifold& manifold) {
            return !other.isActive() || other.isStaticOrKinematicObject() || LoadOn(manifold) <= mostLoad;
        });
}

void Simulation::WakeAround(const btBroadphaseProxy& object) {
    struct Waker final : btBroadphaseAabbCallback {
        const btBroadphaseProxy* around = nullptr;
        bool process(const btBroadphaseProxy* other) override {
            if (!LayersMeet(*around, *other) || ObjectOf(*other).isActive()) return true;
            SimObject::Of(*static_cast<btCollisionObject*>(other->m_clientObject)).Wake();
            return true;
        }
    } waker;
    waker.around = &object;
    machinery->broadphase.aabbTest(object.m_aabbMin, object.m_aabbMax, waker);
}

}  // namespace Rubbleyard
