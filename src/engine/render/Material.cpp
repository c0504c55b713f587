/*
 * Wraps materials as shared, unchanging objects; the two stock ones are made on first use and the
 * same pointer is returned ever after.
 */
#include "engine/render/Material.h"

namespace Rubbleyard {

MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<const Material>(std::move(material));
}

const MaterialPtr& VoxelMaterial() {
    static const MaterialPtr material = MakeMaterial({.name = "Voxel", .shading = Shading::Voxel});
    return material;
}

const MaterialPtr& PlainMaterial() {
    static const MaterialPtr material = MakeMaterial({.name = "Plain"});
    return material;
}

}  // namespace Rubbleyard
