#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/CameraView.h"

namespace Rubbleyard {

/// Knows which shadow casters have stood still for a while, and which of those a kept shadow map holds.
class StillCasters {
public:
    /// Call once for each picture. Returns whether a caster that the kept map holds has changed or gone. Debris, as
    /// `sizes` tells it, is never kept.
    bool Watch(std::span<const PlacedMesh> casters, const MeshSizes& sizes);
    /// Notes that a caster is drawn into the kept map, if it is due to be. Returns whether it was.
    bool Keep(const MeshRenderer& caster);
    bool IsKept(const MeshRenderer& caster) const;
    /// The kept map has been cleared.
    void KeepNone();

private:
    struct Record {
        std::weak_ptr<const Mesh> mesh;
        Mat4 pose;
        ShadowCasting casting = ShadowCasting::Off;
        int picturesToWait = 0;
        bool kept = false;
        bool seen = false;

        bool Describes(const MeshRenderer& caster) const;
    };

    std::unordered_map<const MeshRenderer*, Record> records;
};

}  // namespace Rubbleyard
