/*
 * Maps the material that was hit to a recipe of chips, dust, sparks or a flash. The pooled and the
 * self-destroying impact draw on the same mapping, so a change to a material shows in both. The
 * mark for blows that do no harm stands apart and is the same for every material.
 */
#include "content/effects/Impacts.h"

#include "content/effects/Emitters.h"
#include "content/voxels/Palette.h"

namespace Rubbleyard::Effects {
namespace {

using namespace Palette;

// Weak gravity and strong drag let the leaves flutter down where other chips drop.
Recipe Leaves() {
    ParticleDesc leaves = Chips(8, 0.06f, 3.5f, {Lime, DarkGreen});
    leaves.gravity = 0.3f;
    leaves.drag = 3;
    return {leaves, Dust(2, 0.35f, Mint)};
}

Recipe Ricochet(const Color& spark) {
    return {Sparks(12, 8, spark), Flash(0.5f, spark), Dust(2, 0.25f, LightGrey)};
}

// Brick and none break out to the last return, and so would a value without a case. The two
// metallic materials share one recipe and differ just in colour.
Recipe RecipeFor(MaterialLevel material) {
    switch (material) {
        case MaterialLevel::plant: return Leaves();
        case MaterialLevel::human: return {Chips(8, 0.04f, 3, {Red, DarkRed}), Dust(2, 0.22f, Flesh)};
        case MaterialLevel::tree: return {Chips(7, 0.055f, 4.5f, {LightWood, DarkWood}), Dust(3, 0.35f, Sand)};
        case MaterialLevel::plaster: return {Chips(6, 0.05f, 4, {White, Cream}), Dust(4, 0.5f, White)};
        case MaterialLevel::metal: return Ricochet(Amber);
        case MaterialLevel::extrame: return Ricochet(SkyBlue);
        case MaterialLevel::brick:
        case MaterialLevel::none: break;
    }
    return {Chips(6, 0.05f, 4.5f, {Brick, Stone}), Dust(4, 0.45f, {Stone, Sand}), Sparks(3, 6, Amber)};
}

}  // namespace

Template<SceneObjectParticleEmiter> PooledImpact(MaterialLevel material) {
    // The recipe is worked out once, when the template is made, and each instance is built from
    // that stored copy. The emitter comes after Build, when the particle systems already exist.
    return {"Impact", [recipe = RecipeFor(material)](SceneObject& root) -> SceneObjectParticleEmiter& {
                Build(root, recipe);
                return root.Add<SceneObjectParticleEmiter>();
            }};
}

Template<> Impact(MaterialLevel material) {
    return SelfEnding("Impact", RecipeFor(material));
}

// One particle without spread, so it leaves straight along the normal.
Template<> ImpactMark() {
    // It drifts a few centimetres off the surface, which would otherwise cut it in half.
    return SelfEnding("Impact mark", {{.burst = 1,
                                       .spread = 0,
                                       .lifetime = 1.9f,
                                       .speed = 1,
                                       .drag = 20,
                                       .look = ParticleLook::Star,
                                       .size = 0.3f,
                                       .color = Black.WithAlpha(0.8f)}});
}

}  // namespace Rubbleyard::Effects
