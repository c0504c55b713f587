/*
 * Places the mesh's bounds in the world, and lists the renderer for drawing only if its mesh has
 * indices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace Rubbleyard {

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) const {
    if (mesh && !mesh->IsEmpty()) list.meshes.push_back(this);
}

}  // namespace Rubbleyard
