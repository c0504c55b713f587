/*
 * Collects the triangles of the scene's colliders, bakes them in a job while a routine waits frame
 * by frame, and hands the mesh to the `NavigationSystem`.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/async/Job.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Rubbleyard {
namespace {

void Widen(std::span<Vec3> corners, float margin) {
    const Vec3 center = Bounds::Around(corners).Center();
    for (Vec3& corner : corners) corner += Normalized(Horizontal(corner - center)) * margin;
}

}  // namespace

void NavigationSurface::OnStart() {
    if (bakeOnStart) Rebuild();
}

void NavigationSurface::OnDestroy() {
    Use<NavigationSystem>().SetMesh(nullptr);
}

void NavigationSurface::Rebuild() {
    outdated = true;
    // A running bake sees the flag when its round ends and goes round again, so several requests
    // during one bake cost only one more.
    if (!IsBaking()) baking = StartRoutine(Bake());
}

std::vector<Vec3> NavigationSurface::SceneTriangles() const {
    std::vector<Vec3> triangles;
    for (const Collider* collider : FindComponents<Collider>()) {
        if (!collider->IsRunning() || collider->IsTrigger() || !layers.Contains(collider->Object().GetLayer()))
            continue;
        const RigidBody* body = collider->AttachedBody();
        const bool isFree = body && body->IsDynamic();
        // With the default mass of infinity this leaves out each dynamic body of finite mass; one
        // that is not dynamic counts as fixed.
        if (isFree && body->Mass() < obstacleMass) continue;

        std::vector<Vec3> own = collider->WorldTriangles();
        if (isFree) Widen(own, bodyMargin.Evaluate(body->Mass()));
        triangles.insert(triangles.end(), own.begin(), own.end());
    }
    return triangles;
}

Routine NavigationSurface::Bake() {
    while (std::exchange(outdated, false)) {
        const std::vector<Vec3> triangles = SceneTriangles();
        std::unique_ptr<NavigationMesh> mesh;
        // The job writes to locals of this routine, which must outlive it; the description is
        // copied, so edits during the bake wait for the next.
        Job job([&mesh, &triangles, desc = bakeDesc] { mesh = BakeNavigationMesh(triangles, desc); });
        while (!job.IsCompleted()) co_await NextFrame();
        job.Complete();
        Use<NavigationSystem>().SetMesh(std::move(mesh));
        onBaked.Raise();
    }
}

}  // namespace Rubbleyard
