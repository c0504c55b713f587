#pragma once

#include <memory>
#include <optional>

#include <DetourCrowd.h>

#include "engine/navigation/NavigationMesh.h"

namespace Rubbleyard {

struct WalkerDesc {
    float radius = 0.35f;
    float height = 1.8f;
    float speed = 0;
    float acceleration = 0;
    bool avoidsOthers = false;
};

/// A navigation mesh and the walkers on it, each known by its slot. Private to the engine.
class Crowd {
public:
    explicit Crowd(std::unique_ptr<NavigationMesh> walkable);

    const NavigationMesh& GetMesh() const { return *mesh; }

    /// Nothing when `position` is too far from the mesh, or the crowd is full.
    std::optional<int> Add(const Vec3& position);
    void Remove(int slot) { crowd.removeAgent(slot); }
    void Configure(int slot, const WalkerDesc& desc);

    /// Plans the whole way at once. False when `goal` is too far from the mesh.
    bool WalkTo(int slot, const Vec3& goal);
    /// Forgets the way and brakes.
    void Stand(int slot);
    void Step(float seconds) { crowd.update(seconds, nullptr); }

    Vec3 Position(int slot);
    Vec3 Velocity(int slot);
    float RemainingDistance(int slot);

private:
    NavigationMesh::Spot SpotOf(int slot);

    std::unique_ptr<NavigationMesh> mesh;
    dtCrowd crowd;
};

}  // namespace Rubbleyard
