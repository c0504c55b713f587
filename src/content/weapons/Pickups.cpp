/*
 * Builds the stands on which guns are offered in a level. PlacePickups walks the sites and picks
 * each gun by the site's index, and BuildStand puts the discs, the trigger and the enlarged gun
 * under one root. The pickup component comes last, because it is handed the display that it turns
 * and the mark above it.
 */
#include "content/weapons/Pickups.h"

#include "content/voxels/ModelLibrary.h"
#include "content/voxels/Palette.h"
#include "content/voxels/PlainModel.h"
#include "content/weapons/Guns.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/sandbox/RewardPickupItem.h"

namespace Rubbleyard {

namespace {

constexpr float DisplayHeight = 1.05f;
constexpr float DisplayScale = 1.25f;

// `isReward` defaults to true, so only the free gun has to say otherwise.
struct Offer {
    Template<> weapon;
    std::string_view model;
    bool isReward = true;
};

void AddDisc(SceneObject& root, float radius, float bottom, float top, Material material) {
    const MeshPtr disc = Primitives::Cylinder(radius, top - bottom);
    auto& renderer = root.AddChild("Disc", {0, (bottom + top) / 2, 0}).Add<MeshRenderer>(disc, MakeMaterial(material));
    if (material.blend != Blend::Opaque) renderer.shadowCasting = ShadowCasting::Off;
}

void BuildStand(SceneObject& root, const Offer& offer) {
    const Color glow = offer.isReward ? Palette::Amber : Palette::Cyan;
    AddDisc(root, 0.55f, 0, 0.14f, {.color = Palette::Gunmetal});
    AddDisc(root, 0.44f, 0.14f, 0.18f, {.shading = Shading::Unlit, .color = glow});
    AddDisc(root, 0.43f, 0.18f, 0.6f,
            {.shading = Shading::Unlit, .blend = Blend::Additive, .color = glow.WithAlpha(0.2f)});
    // Shots stop at triggers too, and this one is mostly air.
    root.SetLayer(Layers::Unqueried);
    // Centred at 0.75 and 1.5 high, the box reaches from the ground to 1.5.
    root.Add<BoxCollider>(Vec3(1, 1.5f, 1), Vec3(0, 0.75f, 0)).SetTrigger(true);

    SceneObject& display = root.AddChild("Display", {0, DisplayHeight, 0}, Quat::Euler(0, 70, 0));
    display.GetTransform().SetLocalScale(Vec3(DisplayScale));
    // A weapon's pivot is in its grip, so the model is shifted by its own centre to spin about its
    // middle.
    AddModel(display, offer.model, -InfoOf(offer.model).bounds.Center());

    auto& pickup = root.Add<RewardPickupItem>();
    pickup.PickupItem = offer.weapon;
    pickup.holderTransform = display.GetTransform();
    pickup.rotateTransformSpeed = 45;
    pickup.isReward = offer.isReward;
    // As a child of the display the mark turns and scales with it: 0.45 becomes about 0.56 above
    // the gun's middle.
    pickup.rewardMark = AddModel(display, "RewardMark", {0, 0.45f, 0}, Quat::Euler(0, 90, 0));
}

}  // namespace

void PlacePickups(std::span<const Site> sites) {
    const Offer offers[] = {{Guns::Rifle(), "Rifle", false},
                            {Guns::Minigun(), "WholeMinigun"},
                            {Guns::PlasmaRifle(), "PlasmaRifle"},
                            {Guns::SniperRifle(), "SniperRifle"}};
    for (std::size_t i = 0; i < sites.size(); ++i) {
        // The offers repeat after the fourth, so a fifth site (index 4) shows the rifle again,
        // free like the first.
        BuildStand(SceneObject::Create("Pickup", sites[i].Position()), offers[i % std::size(offers)]);
    }
}

}  // namespace Rubbleyard
