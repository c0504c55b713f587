/*
 * Draws maps as PNG pictures for the asset list. DrawMap fills one diorama from the bottom up:
 * meadow, ground, blocks with the woods, then the plan's pieces. The piece models come from the
 * same list that the pictures are added to.
 */
#include "content/maps/Countryside.h"
#include "kit/AssetList.h"

namespace Rubbleyard {
namespace {

constexpr Int2 PictureSize{768, 432};

/// Adds each row of the ground as runs of equal tiles.
void AddGround(Diorama& diorama, const GroundPlan& ground) {
    const auto corner = [](int x, float y, int z) {
        const Vec2 flat = Vec2(x, z) * GroundPlan::TileSide - GroundPlan::HalfSide;
        return Vec3(flat.x, y, flat.y);
    };
    for (int z = 0; z < GroundPlan::TilesPerSide; ++z) {
        // For tiles A A B, `end` stops at 2 and one box covers 0 to 2; then `first` becomes 2 and
        // `end` 3, so a run holds at least one tile.
        for (int first = 0, end = 1; first < GroundPlan::TilesPerSide; first = end++) {
            const GroundPlan::Tile& tile = ground.At(first, z);
            while (end < GroundPlan::TilesPerSide && ground.At(end, z) == tile) ++end;
            const float top = tile.isRoad ? -GroundPlan::KerbHeight : 0;
            diorama.Add({corner(first, -2 * GroundPlan::KerbHeight, z), corner(end, top, z + 1)}, tile.color.ToColor());
        }
    }
}

Bytes DrawMap(const MapPlan& map, const AssetList& assets, const Viewpoint& view, const Framing& framing) {
    Diorama diorama;
    constexpr float Meadow = 2 * GroundPlan::HalfSide;
    // Its top lies level with the underside of the ground boxes, so it stays below even the sunken
    // roads.
    diorama.Add({{-Meadow, -1, -Meadow}, {Meadow, -2 * GroundPlan::KerbHeight, Meadow}}, Palette::Grass);
    AddGround(diorama, map.ground);
    for (const std::vector<Block>& blocks : {map.blocks, Woods()}) {
        for (const Block& block : blocks) {
            diorama.Add({-block.size / 2.0f, block.size / 2.0f}, block.color, block.center, block.rotation);
        }
    }
    for (const auto& [kind, site] : map.pieces) {
        for (const Model& model : assets.ModelRecipe(kind.model).models()) {
            // Cell coordinates name centres, so half a cell less is the lower face; `-bottom` then
            // stands the piece on its site.
            const float bottom = model.ToMetres(Vec3(model.Cells().Extent().min) - 0.5f).y;
            diorama.Add(model, site.Position(-bottom), site.Rotation());
        }
    }
    return diorama.Draw(PictureSize, view, framing).ToPng();
}

}  // namespace

void AddMapPictures(AssetList& assets) {
    // Holds `assets` by reference, so the list must outlive the lambda. Models are looked up when
    // it runs.
    assets.AddFile(IconPath("Town"), [&assets] {
        return DrawMap(TownPlan(), assets, {.yaw = 160, .pitch = 25}, {.center = {-6, 6.2f, 17}, .width = 66});
    });
    assets.AddFile(IconPath("ProvingGround"), [&assets] {
        return DrawMap(ProvingGroundPlan(), assets, {.yaw = 200, .pitch = 27}, {.center = {2, 3.4f, 10}, .width = 52});
    });
}

}  // namespace Rubbleyard
