/*
 * Adds pieces and blocks to a map's plan; nothing is created in the scene here.
 */
#include "content/maps/MapPlan.h"

namespace Rubbleyard {

void MapPlan::Put(const PieceKind& kind, std::initializer_list<Site> sites) {
    for (const Site& site : sites) pieces.push_back({kind, site});
}

void MapPlan::Stack(const PieceKind& kind, const Site& site, int rows, float cubeSide) {
    constexpr float Spacing = 1.1f;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < rows - row; ++i) {
            // Centres each row on the site. With 3 rows the factors are -1, 0, 1, then -0.5, 0.5,
            // then 0, so each cube rests across the gap below it.
            const float along = static_cast<float>(2 * i + 1 - rows + row) / 2 * cubeSide * Spacing;
            const Vec3 at = site.Position(static_cast<float>(row) * cubeSide) + site.Rotation() * Vec3(along, 0, 0);
            pieces.push_back({kind, {at.x, at.z, site.yaw, at.y}});
        }
    }
}

void MapPlan::Enclose(const Color& wall, const Color& coping) {
    constexpr float Edge = GroundPlan::HalfSide;
    constexpr float Height = 1;
    constexpr float Thickness = 0.5f;
    constexpr int PiersPerSide = 11;
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Quat::Euler(0, static_cast<float>(side) * FullTurn / 4, 0);
        // Centred on height 0, so half of it is underground and 1 m shows.
        blocks.push_back({turn * Vec3(0, 0, Edge), {2 * Edge, 2 * Height, Thickness}, wall, turn});
        for (int pier = 0; pier < PiersPerSide; ++pier) {
            // Piers stand 8 m apart from -44 to 36; the corner at 44 is left to the neighbouring
            // side's first pier, so none is doubled.
            const float along = Edge * (2 * static_cast<float>(pier) / PiersPerSide - 1);
            blocks.push_back({turn * Vec3(along, 0, Edge), {1, 3 * Height, 1}, coping, turn});
        }
    }
}

}  // namespace Rubbleyard
