/*
 * Decides which casters may stay in a kept shadow map by remembering how each looked and counting
 * the pictures since it changed. Watch updates the counts, Keep then admits a caster whose wait is
 * over, and IsKept tells which are in. When Watch returns true, the map has to be cleared and
 * KeepNone called, or stale shadows would remain.
 */
#include "engine/render/gl/StillCasters.h"

namespace Rubbleyard {
namespace {

// Taking one caster out of the kept map means drawing all the others again, so debris, which soon vanishes, stays out,
// and so does a building while it is being shot at.
constexpr std::size_t FewestIndices = 900;
constexpr int PicturesUntilStill = 30;

bool IsWorthKeeping(const PlacedMesh& caster, const MeshSizes& sizes) {
    return caster.renderer->mesh->indices.size() >= FewestIndices || Length(caster.bounds.Size()) > sizes.debris;
}

}  // namespace

bool StillCasters::Record::Describes(const MeshRenderer& caster) const {
    // An expired mesh locks to null, so a new mesh at a reused address is not taken for the old
    // one.
    return mesh.lock() == caster.mesh && pose == caster.GetTransform().LocalToWorld() &&
           casting == caster.shadowCasting;
}

bool StillCasters::Watch(std::span<const PlacedMesh> casters, const MeshSizes& sizes) {
    bool outdated = false;
    for (const PlacedMesh& placed : casters) {
        if (!IsWorthKeeping(placed, sizes)) continue;
        const MeshRenderer& caster = *placed.renderer;
        Record& record = records[&caster];
        if (!record.Describes(caster)) {
            outdated |= record.kept;
            // Also resets `kept`, which is why it is read just before. The count drops to 29 in
            // this same picture, so an unchanged caster is due in the 30th.
            record = {caster.mesh, caster.GetTransform().LocalToWorld(), caster.shadowCasting, PicturesUntilStill};
        }
        record.picturesToWait = std::max(record.picturesToWait - 1, 0);
        record.seen = true;
    }
    for (auto entry = records.begin(); entry != records.end();) {
        // Clears the mark for the next picture. Records not seen in this one are erased, so no
        // pointer to a vanished renderer lingers.
        const bool seen = std::exchange(entry->second.seen, false);
        outdated |= !seen && entry->second.kept;
        entry = seen ? std::next(entry) : records.erase(entry);
    }
    return outdated;
}

bool StillCasters::Keep(const MeshRenderer& caster) {
    const auto entry = records.find(&caster);
    // The exchange runs last, so a caster is marked only when it is due and not yet kept.
    return entry != records.end() && entry->second.picturesToWait == 0 && !std::exchange(entry->second.kept, true);
}

bool StillCasters::IsKept(const MeshRenderer& caster) const {
    const auto entry = records.find(&caster);
    return entry != records.end() && entry->second.kept;
}

void StillCasters::KeepNone() {
    for (auto& [caster, record] : records) record.kept = false;
}

}  // namespace Rubbleyard
