#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Rubbleyard {

enum class ShadowCasting { Off, On, TwoSided };

/// Holds an object's mesh and draws it. Any field may change at any time.
class MeshRenderer : public Renderer {
public:
    /// Null draws nothing.
    MeshPtr mesh;
    /// One for each sub-mesh; a sub-mesh without one is not drawn.
    std::vector<MaterialPtr> materials;
    ShadowCasting shadowCasting = ShadowCasting::On;

    explicit MeshRenderer(MeshPtr shape = {}, MaterialPtr material = PlainMaterial())
        : mesh(std::move(shape)), materials{std::move(material)} {}

    /// The box in the world around the mesh; a point when there is none.
    Bounds WorldBounds() const;

    void Submit(DrawList& list) const override;
};

}  // namespace Rubbleyard
