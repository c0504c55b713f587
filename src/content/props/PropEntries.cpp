/*
 * Turns the kinds of props and animals into catalogue entries, whose order is that of the lists
 * here.
 */
#include "content/props/PropEntries.h"

#include "content/props/Props.h"
#include "content/voxels/Breakable.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard::Props {

std::vector<SpawnObject> Entries() {
    std::vector<SpawnObject> entries;
    // The template and the icon come from the same kind, so a thing is listed by adding its kind
    // to a call below.
    const auto add = [&](Categories category, std::initializer_list<PieceKind> kinds) {
        for (const PieceKind& kind : kinds) {
            entries.push_back(
                {.spawnObject = PieceTemplate(kind), .spawnSprite = IconOf(kind.model), .categories = category});
        }
    };
    add(Categories::Props, {Crate, Cask, Cone, Television, Sofa, Piano, Fridge, Safe});
    add(Categories::Animals, {Cow, Pig, Sheep});
    return entries;
}

}  // namespace Rubbleyard::Props
