/*
 * Solves a step's islands on several threads. `Solve` sorts the joints by island and lets the
 * library feed the islands to a `Gatherer`, which appends them to shared lists and closes ranges
 * of those lists as batches. `Unite` then chains batches that share a moving kinematic body into
 * units, and the calling thread and its helpers draw units from a counter, each with a solver of
 * its own. Batches hold indices, so the lists may grow while gathering, but they must stay as they
 * are once solving starts.
 */
#include "engine/physics/internal/IslandSolver.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <utility>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include "engine/async/Job.h"

namespace Rubbleyard {
namespace {

/// Below this many contacts and joints in a step, waking a helper costs more than it spares.
constexpr std::size_t WorkPerHelper = 96;
constexpr std::size_t MostHelpers = 4;
constexpr std::size_t None = static_cast<std::size_t>(-1);

// A fixed or kinematic body carries the tag -1, so the other body's tag counts: ground at -1 and a
// crate at 7 give 7.
int IslandOf(const btTypedConstraint& constraint) {
    const int a = constraint.getRigidBodyA().getIslandTag();
    return a >= 0 ? a : constraint.getRigidBodyB().getIslandTag();
}

/// Marked by the solver while it works on a batch that touches it, and given the velocity that it moves with.
bool IsKinematic(const btCollisionObject& object) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body && body->getInvMass() == 0 && body->isKinematicObject();
}

// Compares with exactly zero, so even the slowest creep counts as moving and ties batches together
// in `Unite`.
bool IsStill(const btRigidBody& body) {
    return body.getLinearVelocity().isZero() && body.getAngularVelocity().isZero();
}

/// The solver takes a kinematic body that does not move as it takes the ground, and leaves it unmarked, while it lacks
/// the flag.
class Stilled {
public:
    explicit Stilled(std::span<btRigidBody* const> still) : bodies(still) {
        for (btRigidBody* body : bodies) body->setCollisionFlags(body->getCollisionFlags() & ~KinematicFlag);
    }
    Stilled(const Stilled&) = delete;
    Stilled& operator=(const Stilled&) = delete;
    ~Stilled() {
        // Sets the flag without knowing whether it was set before, so the list may hold only
        // kinematic bodies. `Unite` sees to that.
        for (btRigidBody* body : bodies) body->setCollisionFlags(body->getCollisionFlags() | KinematicFlag);
    }

private:
    static constexpr int KinematicFlag = btCollisionObject::CF_KINEMATIC_OBJECT;
    std::span<btRigidBody* const> bodies;
};

}  // namespace

/// Takes the islands from the library in its order, and closes a batch where its own solving would call the solver.
class IslandSolver::Gatherer final : public btSimulationIslandManager::IslandCallback {
public:
    Gatherer(IslandSolver& solver, std::span<btTypedConstraint*> sorted, int batchSize)
        : owner(solver), constraints(sorted), smallestBatch(batchSize) {}

    void processIsland(btCollisionObject** islandBodies, int bodyCount, btPersistentManifold** islandManifolds,
                       int manifoldCount, int islandId) override {
        if (islandId < 0) {
            // The islands are not split: everything is one call.
            Close();
            Add(islandBodies, bodyCount, islandManifolds, manifoldCount, constraints);
            Close();
            return;
        }
        // The joints were sorted by this same key, so an island's joints lie side by side and a
        // binary search finds them.
        const auto [from, to] = std::equal_range(constraints.begin(), constraints.end(), islandId, ByIsland{});
        Add(islandBodies, bodyCount, islandManifolds, manifoldCount, {from, to});
        // Contact manifolds and joints count towards the size, bodies do not. With a smallest
        // batch of 128, islands of 60, 50 and 30 add up to 140 and close together as one batch.
        if (smallestBatch <= 1 || open.manifoldCount + open.constraintCount > smallestBatch) Close();
    }

    void Close() {
        if (open.bodyCount + open.manifoldCount + open.constraintCount > 0) {
            // A new batch is its own root until `Unite` joins it to an earlier one.
            open.unit = owner.batches.size();
            owner.batches.push_back(open);
        }
        open = {.firstBody = static_cast<int>(owner.bodies.size()),
                .firstManifold = static_cast<int>(owner.manifolds.size()),
                .firstConstraint = static_cast<int>(owner.constraints.size())};
    }

private:
    struct ByIsland {
        bool operator()(const btTypedConstraint* constraint, int island) const {
            return IslandOf(*constraint) < island;
        }
        bool operator()(int island, const btTypedConstraint* constraint) const {
            return island < IslandOf(*constraint);
        }
    };

    void Add(btCollisionObject** islandBodies, int bodyCount, btPersistentManifold** islandManifolds, int manifoldCount,
             std::span<btTypedConstraint*> islandConstraints) {
        // Copied, because the library refills its array of bodies for the next island.
        owner.bodies.insert(owner.bodies.end(), islandBodies, islandBodies + bodyCount);
        owner.manifolds.insert(owner.manifolds.end(), islandManifolds, islandManifolds + manifoldCount);
        owner.constraints.insert(owner.constraints.end(), islandConstraints.begin(), islandConstraints.end());
        open.bodyCount += bodyCount;
        open.manifoldCount += manifoldCount;
        open.constraintCount += static_cast<int>(islandConstraints.size());
    }

    IslandSolver& owner;
    std::span<btTypedConstraint*> constraints;
    int smallestBatch;
    Batch open;
};

IslandSolver::IslandSolver() : mostHelpers(MostHelpers) {
    solvers.push_back(std::make_unique<btSequentialImpulseConstraintSolver>());
}

IslandSolver::~IslandSolver() = default;

void IslandSolver::Solve(btDiscreteDynamicsWorld& world, std::span<btTypedConstraint* const> joints,
                         const btContactSolverInfo& info) {
    sorted.resize(static_cast<int>(joints.size()));
    for (std::size_t i = 0; i < joints.size(); ++i) sorted[static_cast<int>(i)] = joints[i];
    // The library's own sort, which is not stable: another would order a body's joints otherwise.
    sorted.quickSort(
        [](const btTypedConstraint* a, const btTypedConstraint* b) { return IslandOf(*a) < IslandOf(*b); });
    bodies.clear();
    manifolds.clear();
    constraints.clear();
    batches.clear();
    Gatherer gatherer(*this, {sorted.size() > 0 ? &sorted[0] : nullptr, static_cast<std::size_t>(sorted.size())},
                      info.m_minimumSolverBatchSize);
    gatherer.Close();
    world.getSimulationIslandManager()->buildAndProcessIslands(world.getDispatcher(), &world, &gatherer);
    // Closes the last batch, which may not have reached the smallest size; its islands would
    // otherwise go unsolved.
    gatherer.Close();
    Unite();

    const std::size_t work = manifolds.size() + constraints.size();
    // Each helper must be worth 96 contacts and joints and two units. With 8 workers, the usual
    // limit of 4, 300 contacts and 3 units, the least of 8, 4, 3 and 1 gives one helper.
    lastHelpers = std::min({WorkerCount(), mostHelpers, work / WorkPerHelper, units.size() / 2});
    while (solvers.size() <= lastHelpers) solvers.push_back(std::make_unique<btSequentialImpulseConstraintSolver>());
    // Has to start before any thread reads the flags, and lasts until `Solve` returns.
    const Stilled still(stilled);
    std::atomic<std::size_t> taken = 0;
    std::atomic<std::size_t> helperSlots = 0;
    const auto solveFrom = [&](btSequentialImpulseConstraintSolver& solver) {
        // The counter gives each unit to a single thread, and a thread stops when it draws a
        // number past the last unit.
        for (std::size_t unit = taken++; unit < units.size(); unit = taken++)
            SolveUnit(solver, units[unit], info, world);
    };
    if (lastHelpers == 0) {
        solveFrom(*solvers.front());
        return;
    }
    // The largest first, so that no thread is left with a long one at the end.
    std::vector<std::pair<std::size_t, std::size_t>> sizes;
    for (const std::size_t unit : units) {
        std::size_t size = 0;
        for (std::size_t batch = unit; batch != None; batch = next[batch]) {
            size += static_cast<std::size_t>(batches[batch].manifoldCount + batches[batch].constraintCount);
        }
        sizes.emplace_back(size, unit);
    }
    std::ranges::sort(sizes, std::ranges::greater{});
    for (std::size_t i = 0; i < sizes.size(); ++i) units[i] = sizes[i].second;
    // A solver keeps its working arrays in itself, so no two threads may share one. The calling
    // thread has the first, and the helpers draw slots 0, 1, 2 and so on for the solvers after it.
    RunWithHelp([&] { solveFrom(*solvers.front()); }, lastHelpers, [&] { solveFrom(*solvers[1 + helperSlots++]); });
}

std::size_t IslandSolver::Root(std::size_t batch) {
    while (batches[batch].unit != batch) {
        // Shortens the path while walking it: with 5 leading to 3 and 3 to 1, batch 5 is made to
        // point to 1 directly. Links lead to earlier batches, so the walk ends.
        batches[batch].unit = batches[batches[batch].unit].unit;
        batch = batches[batch].unit;
    }
    return batch;
}

void IslandSolver::Unite() {
    kinematic.clear();
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const Batch& range = batches[batch];
        const auto note = [&](const btCollisionObject& object) {
            if (IsKinematic(object)) kinematic.emplace_back(&object, batch);
        };
        for (int i = range.firstManifold; i < range.firstManifold + range.manifoldCount; ++i) {
            note(*manifolds[static_cast<std::size_t>(i)]->getBody0());
            note(*manifolds[static_cast<std::size_t>(i)]->getBody1());
        }
        for (int i = range.firstConstraint; i < range.firstConstraint + range.constraintCount; ++i) {
            note(constraints[static_cast<std::size_t>(i)]->getRigidBodyA());
            note(constraints[static_cast<std::size_t>(i)]->getRigidBodyB());
        }
    }
    // Brings the entries of each body together, with its batches in ascending order. Addresses
    // vary from run to run, but the units do not, since a root is the lowest batch of its group in
    // whatever order the groups are joined.
    std::ranges::sort(kinematic);
    stilled.clear();
    for (std::size_t first = 0, end = 0; first < kinematic.size(); first = end) {
        auto& body = *const_cast<btRigidBody*>(btRigidBody::upcast(kinematic[first].first));
        for (end = first + 1; end < kinematic.size() && kinematic[end].first == &body; ++end) {
        }
        if (IsStill(body)) {
            stilled.push_back(&body);
            continue;
        }
        // A moving body touched by batches 2, 5 and 7 puts 5 and 7 under 2, if none of them was
        // joined before.
        for (std::size_t i = first + 1; i < end; ++i) {
            const std::size_t a = Root(kinematic[first].second);
            const std::size_t b = Root(kinematic[i].second);
            // The earlier batch stays the root, so that a unit is solved in the batches' order.
            if (a != b) batches[std::max(a, b)].unit = std::min(a, b);
        }
    }

    units.clear();
    next.assign(batches.size(), None);
    last.assign(batches.size(), None);
    // A root has the lowest index of its unit, so it is met first and sets `last` before another
    // batch reads it. Batches 0, 2 and 3 in one unit give `next[0]` = 2 and `next[2]` = 3.
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const std::size_t root = Root(batch);
        if (root == batch)
            units.push_back(batch);
        else
            next[last[root]] = batch;
        last[root] = batch;
    }
}

void IslandSolver::SolveUnit(btSequentialImpulseConstraintSolver& solver, std::size_t unit,
                             const btContactSolverInfo& info, btDiscreteDynamicsWorld& world) {
    for (std::size_t batch = unit; batch != None; batch = next[batch]) {
        const Batch& range = batches[batch];
        const auto at = [](auto& list, int first) { return list.empty() ? nullptr : list.data() + first; };
        solver.solveGroup(at(bodies, range.firstBody), range.bodyCount, at(manifolds, range.firstManifold),
                          range.manifoldCount, at(constraints, range.firstConstraint), range.constraintCount, info,
                          nullptr, world.getDispatcher());
    }
}

}  // namespace Rubbleyard
