#include "engine/navigation/NavigationSurface.h"

#include "engine/async/Job.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Rubbleyard {
namespace {

bool IsFixedAndSolid(const Collider& collider) {
    const RigidBody* body = collider.AttachedBody();
    return collider.IsRunning() && !collider.IsTrigger() && !(body && body->IsDynamic());
}

std::vector<Vec3> FixedTriangles(LayerMask layers) {
    std::vector<Vec3> triangles;
    for (const Collider* collider : FindComponents<Collider>()) {
        if (!layers.Contains(collider->Object().GetLayer()) || !IsFixedAndSolid(*collider)) continue;
        const std::vector<Vec3> own = collider->WorldTriangles();
        triangles.insert(triangles.end(), own.begin(), own.end());
    }
    return triangles;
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
    if (!IsBaking()) baking = StartRoutine(Bake());
}

Routine NavigationSurface::Bake() {
    while (std::exchange(outdated, false)) {
        const std::vector<Vec3> triangles = FixedTriangles(layers);
        std::unique_ptr<NavigationMesh> mesh;
        Job job([&mesh, &triangles, desc = bakeDesc] { mesh = BakeNavigationMesh(triangles, desc); });
        while (!job.IsCompleted()) co_await NextFrame();
        job.Complete();
        Use<NavigationSystem>().SetMesh(std::move(mesh));
        onBaked.Raise();
    }
}

}  // namespace Rubbleyard
