#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <LinearMath/btAlignedObjectArray.h>

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btPersistentManifold;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTypedConstraint;
struct btContactSolverInfo;

namespace Rubbleyard {

/// Solves the contacts and joints of a step's awake islands. It gathers them in the very batches that the library's
/// own solving would give its solver, a few small islands at a time in island order, and hands the batches out to
/// helper threads. A batch's outcome depends on nothing but its own bodies, so the step comes out the same, bit for
/// bit, with any number of helpers. Islands do not share moving bodies, but they may share a kinematic one, which the
/// solver marks while it works on it. One that stands still is given to the solver as the ground is, which it leaves
/// alone and which comes to the same; batches that share one that moves are solved by one thread, in order.
class IslandSolver {
public:
    IslandSolver();
    IslandSolver(const IslandSolver&) = delete;
    IslandSolver& operator=(const IslandSolver&) = delete;
    ~IslandSolver();

    /// Solves the world's islands, with the world's joints.
    void Solve(btDiscreteDynamicsWorld& world, std::span<btTypedConstraint* const> joints,
               const btContactSolverInfo& info);

    /// Lets no more than `most` helpers work beside the calling thread.
    void LimitHelpers(std::size_t most) { mostHelpers = most; }
    /// How many helpers the last step asked for.
    std::size_t LastHelpers() const { return lastHelpers; }

private:
    /// One call of the solver: ranges of the lists below.
    struct Batch {
        int firstBody = 0;
        int firstManifold = 0;
        int firstConstraint = 0;
        int bodyCount = 0;
        int manifoldCount = 0;
        int constraintCount = 0;
        /// The batch whose unit this one joins, or its own index.
        std::size_t unit = 0;
    };
    class Gatherer;

    /// Puts batches that share a kinematic body into one unit of work.
    void Unite();
    void SolveUnit(btSequentialImpulseConstraintSolver& solver, std::size_t unit, const btContactSolverInfo& info,
                   btDiscreteDynamicsWorld& world);
    std::size_t Root(std::size_t batch);

    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;
    std::vector<Batch> batches;
    /// Each unit's first batch; the others follow it through `next`.
    std::vector<std::size_t> units;
    std::vector<std::size_t> next;
    /// For `Unite`, kept from step to step for their room: each kinematic body with a batch that touches it, and
    /// each unit's last batch so far.
    std::vector<std::pair<const btCollisionObject*, std::size_t>> kinematic;
    std::vector<std::size_t> last;
    /// Kinematic bodies in the batches that stand still.
    std::vector<btRigidBody*> stilled;
    /// The joints, in the order in which the library's own solving takes them.
    btAlignedObjectArray<btTypedConstraint*> sorted;
    std::vector<std::unique_ptr<btSequentialImpulseConstraintSolver>> solvers;
    std::size_t mostHelpers;
    std::size_t lastHelpers = 0;
};

}  // namespace Rubbleyard
