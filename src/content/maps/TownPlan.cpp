/*
 * Plans the town as plain data. TownPlan paints and digs the four streets first, then runs the
 * functions that fill the blocks between them with painted plots and pieces, and encloses the town
 * last. What repeats around the square is described for one side or corner and turned by quarter
 * turns for the others. The pavements end 9 and 21 metres from the middle, which is where many of
 * the plots begin.
 */
#include "content/maps/MapPlan.h"
#include "content/maps/Pieces.h"
#include "content/props/Props.h"
#include "content/voxels/Palette.h"

// Four streets cross around a square, and leave a block on each of its sides and corners. North is +z.
namespace Rubbleyard {
namespace {

using namespace Pieces;

constexpr float Edge = GroundPlan::HalfSide;
constexpr float NearKerb = 11.5f;
constexpr float FarKerb = 18.5f;
constexpr float StreetMiddle = (NearKerb + FarKerb) / 2;
constexpr float PavementWidth = 2.5f;
constexpr float KerbWidth = 0.25f;
// The height of a dug street. Sites there need it, or what stands on them would start a kerb's
// height above the asphalt.
constexpr float Road = -GroundPlan::KerbHeight;

// These are yaws in degrees, of which 0 faces north. East also serves as the quarter turn in
// CloseStreets.
constexpr float East = 90;
constexpr float South = 180;
constexpr float West = 270;

constexpr Color Paving = Color::Hex(0xc6bdab);
constexpr Color Cobbles = Color::Hex(0xdbbf92);
constexpr Color MownGrass = Color::Hex(0x8bc45c);

/// The northern street, widened by `margin` on both sides.
Plot Street(float margin) {
    // It runs from edge to edge, so its turned copies cross it 15 metres to either side of the
    // middle, where the junctions lie.
    return {{-Edge, NearKerb - margin}, {Edge, FarKerb + margin}};
}

void PaintMarkings(GroundPlan& ground, int side) {
    for (float x = 1.5f - Edge; x < Edge; x += 4) {
        // x + 0.5 is the middle of a dash 2 metres long. Dashes with their middle between 10 and
        // 20 are dropped; one centred at 10 still fits, as it ends at 11, half a metre before the
        // crossing street.
        const bool atJunction = std::abs(std::abs(x + 0.5f) - StreetMiddle) < 5;
        // The second test keeps dashes off the pedestrian crossing, which spans -1.5 to 1.5.
        if (atJunction || std::abs(x) < 3) continue;
        ground.Paint(Plot{{x - 0.5f, StreetMiddle}, {x + 1.5f, StreetMiddle + 0.25f}}.Turned(side), Palette::Yellow);
    }
    // Six stripes between 12.25 and 17.75 leave 0.75 metres free at both kerbs.
    for (float z = NearKerb + 0.75f; z < FarKerb - 0.5f; ++z) {
        ground.Paint(Plot{{-1.5f, z}, {1.5f, z + 0.5f}}.Turned(side), Palette::White);
    }
}

void LayStreets(GroundPlan& ground) {
    // Each layer goes round all four sides before the next begins. Finishing one street at a time
    // would draw the next one's pavement across its asphalt at the junctions.
    for (int side = 0; side < 4; ++side) ground.Paint(Street(PavementWidth).Turned(side), Paving);
    for (int side = 0; side < 4; ++side) ground.Paint(Street(KerbWidth).Turned(side), Palette::White.Shaded(0.95f));
    for (int side = 0; side < 4; ++side) ground.DigRoad(Street(0).Turned(side), Palette::Asphalt);
    for (int side = 0; side < 4; ++side) PaintMarkings(ground, side);
}

/// Striped barriers where the streets meet the town wall.
void CloseStreets(MapPlan& town) {
    // A stripe stands out from the white board by 0.025 metres at the front, back, top and bottom,
    // so that their faces do not coincide and flicker. The outer stripes reach 3.5 metres to each
    // side and so span the whole 7 metres of road.
    constexpr Vec3 StripeSize{1, 1.2f, 0.3f};
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Quat::Euler(0, static_cast<float>(side) * East, 0);
        for (const float street : {-StreetMiddle, StreetMiddle}) {
            const auto stripe = [&](float x, const Vec3& size, const Color& color) {
                town.blocks.push_back({turn * Vec3(street + x, 0.5f, Edge - 0.7f), size, color, turn});
            };
            stripe(0, Vec3(FarKerb - NearKerb - 1, 1.15f, 0.25f), Palette::White);
            for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) stripe(x, StripeSize, Palette::Red);
        }
    }
}

void LaySquare(MapPlan& town) {
    GroundPlan& ground = town.ground;
    // This covers the inner strip of the pavements, so the streets must be painted before it. The
    // cobbles then leave half a metre of terracotta as a rim.
    ground.Paint({{-9.5f, -9.5f}, {9.5f, 9.5f}}, Palette::Terracotta.Shaded(0.95f));
    ground.PaintChecks({{-9, -9}, {9, 9}}, 1.5f, Cobbles, Cobbles.Shaded(0.93f));
    for (int corner = 0; corner < 4; ++corner) {
        ground.Paint(Plot{{7, 7}, {10.75f, 10.75f}}.Turned(corner), Palette::Stone);
        ground.Paint(Plot{{7.25f, 7.25f}, {10.5f, 10.5f}}.Turned(corner), MownGrass);
    }
    town.Put(Fountain, {{0, 7}});
    town.Put(FruitStall, {{-6.2f, 2.5f, 135}});
    town.Put(FlowerStall, {{6.4f, 3, 225}});
    town.Put(Cherry, {{-9, 9, East}, {9, -9}});
    town.Put(Oak, {{9, 9, South}, {-9, -9, West}});
    town.Put(Bench, {{-10, -4, East}, {10, -4, West}});
    town.Put(FlowerBed, {{-4, 10.2f}, {4, 10.2f}, {-5, -10.2f}, {5, -10.2f}});
    town.Put(StreetLamp, {{-6.3f, 10.6f}, {6.3f, 10.6f}, {-10.6f, -6}, {10.6f, -6}});
    town.Stack(Props::Crate, {-4.3f, 5.6f, -20}, 2, Props::CrateSide);
    town.Put(Props::Cask, {{4, 5.2f}, {4.9f, 5.9f}});
}

void LayHighStreet(MapPlan& town) {
    town.ground.Paint({{-9, 21}, {9, 31}}, Paving);
    town.Put(Shop, {{-4.7f, 25.2f, South}});
    town.Put(Hotel, {{4.8f, 25.4f, South}});
    town.Put(PhoneBox, {{10.2f, 21}});
    town.Put(Hydrant, {{-10.5f, 19.5f}, {19.5f, -10.5f}});
    town.Put(Oak, {{-5, 37, East}});
    town.Put(Maple, {{5, 39}});
    town.Put(Bench, {{0, 40, South}});
    town.Put(Bush, {{-2.5f, 40.5f, South}});

    town.ground.Paint({{21, -9}, {43, 9}}, Paving);
    // A car park laid over the outer part of the paving. The four lines that follow, at z of -6,
    // -2, 2 and 6, bound three bays 4 metres wide.
    town.ground.Paint({{31, -9}, {43, 9}}, Palette::Asphalt.Shaded(1.15f));
    for (float z = -6; z <= 6; z += 4) town.ground.Paint({{37, z}, {42.5f, z + 0.25f}}, Palette::White);
    town.Put(Diner, {{25.5f, 1.5f, West}});
    town.Put(Bush, {{23, -7, West}});

    town.ground.Paint({{-32, -9}, {-21, 9}}, Paving);
    town.Put(Bank, {{-27.5f, 3.4f, East}});
    town.Put(Vault, {{-27, -6, East}});
    town.Put(Props::Safe, {{-22.5f, -3, 70}});
    town.Put(Maple, {{-38, 4, West}});
    town.Put(Pine, {{-39, -4}});
    town.Put(StreetLamp, {{-19.4f, 19.4f}, {19.4f, 19.4f}, {19.4f, -19.4f}, {-19.4f, -19.4f}});
}

void LayChurchyard(MapPlan& town) {
    town.ground.Paint({{-27.5f, 21}, {-24.5f, 25}}, Cobbles);
    town.Put(Chapel, {{-26, 33, South}});
    town.Put(Headstones, {{-35, 29, South}, {-36, 33, South}});
    town.Put(Pine, {{-40, 39}, {-34, 40.5f}, {-41, 25}});
    town.Put(Hedge, {{-31, 21.6f}, {-36.3f, 21.6f}});
    town.Put(Bush, {{-22.5f, 23, South}});
}

void LayWorks(MapPlan& town) {
    town.ground.PaintChecks({{21, 21}, {Edge, Edge}}, 4, Palette::Concrete, Palette::Concrete.Shaded(0.95f));
    town.Put(Factory, {{29.5f, 29, South}});
    town.Put(Container, {{28, 39.5f, South}});
    town.Put(Props::Crate, {{34, 22.6f, 10}, {35.3f, 22.9f, -15}});

    town.ground.PaintChecks({{21, -21}, {Edge, -Edge}}, 4, Palette::Concrete, Palette::Concrete.Shaded(0.95f));
    // Grass over the eastern strip of the concrete, where the oak and the pine stand, so it has to
    // come after the checks.
    town.ground.Paint({{39, -21}, {Edge, -Edge}}, Palette::Grass);
    town.Put(PetrolStation, {{30, -35}});
    town.Put(Oak, {{41, -26}});
    town.Put(Pine, {{41.5f, -38}});
    town.Put(Props::Cone, {{23, -23}, {22.5f, -25, 20}});
}

void LayGardens(MapPlan& town) {
    town.ground.PaintChecks({{-9, -21}, {9, -Edge}}, 3, Palette::Grass, MownGrass);
    // The path, the fences and the house share one x. The sites of the Cottage and the Villa below
    // repeat the 4.75 and must change with it.
    for (const float x : {-4.75f, 4.75f}) {
        town.ground.Paint(Plot::Around({x, -22.5f}, {1.5f, 3}), Cobbles);
        town.Put(PicketFence, {{x - 2.5f, -21.3f}, {x + 2.5f, -21.3f}});
    }
    town.Put(Cottage, {{-4.75f, -28.5f}});
    town.Put(Villa, {{4.75f, -28.7f}});
    town.Put(Bush, {{-7.5f, -22.6f}, {2, -22.6f}});
    town.Put(Hedge, {{0, -36, East}});
    town.Put(Cherry, {{-5, -38}});
    town.Put(Maple, {{5, -39, East}});
}

void LayFarm(MapPlan& town) {
    town.ground.Paint({{-31, -37.5f}, {-21, -34.5f}}, Palette::Sand);
    // Four rows a metre deep, each with a darker furrow half a metre wide along its middle.
    for (float z = -43; z < -39; ++z) {
        town.ground.Paint({{-29, z}, {-22, z + 1}}, Palette::Soil);
        town.ground.Paint({{-29, z + 0.25f}, {-22, z + 0.75f}}, Palette::Soil.Shaded(0.82f));
    }
    town.Put(Barn, {{-36.5f, -36, East}});
    town.Put(WaterTower, {{-24.5f, -25, 45}});
    town.Put(Paddock, {{-35, -25.5f, East}});
    town.Put(Props::Cow, {{-36, -24.5f, 60}});
    town.Put(Props::Pig, {{-33.5f, -27, 20}});
    town.Put(Haystack, {{-28.5f, -31.5f}});
    town.Put(Scarecrow, {{-25.5f, -40, 20}});
    town.Put(Sunflowers, {{-25.5f, -42.5f}});
}

// Four vehicles stand on dug streets; the one at (34, -4) is on asphalt painted at ground level
// and needs no height. The 4 residents take the last four character sites, and Populate would
// throw if there were more residents than sites.
MapPlaces Places() {
    return {
        .respawns = {{0, -6}, {-2, -7}, {2, -7}},
        .vehicles =
            {{13.4f, 5, 0, Road}, {-13.4f, 5, 0, Road}, {7, 16.7f, West, Road}, {34, -4}, {-6, -16.7f, East, Road}},
        .explosives = {{-2.8f, 5}, {0, 21.2f}, {25.5f, 23.2f}, {34.9f, -28.2f}, {-24.5f, -25}, {-22.5f, 24.8f}},
        .pickups = {{-2.2f, 1.5f}, {2.2f, 1.5f}, {-27, -6, 0, 0.2f}, {-36.5f, -36, 0, 0.2f}},
        .sliceables = {{5.2f, -1.5f}, {6.4f, -2.6f}, {7.2f, -4}, {-7.2f, -4.5f}},
        .characters = {{-3.5f, 8},
                       {3.5f, 8},
                       {-8.5f, 5.5f},
                       {8.5f, 5.8f},
                       {0, -19.6f},
                       {-11, 32},
                       {-5, 19.6f},
                       {5, 19.6f},
                       {-20, 0},
                       {20, -5}},
        .weapons = {{-20, 6, 30}, {20, 2, 100}, {-6, -19.6f, 200}, {10, -20, 320}, {-8, 19.6f, 80}, {33, -8, 150}},
        .residents = 4,
    };
}

}  // namespace

MapPlan TownPlan() {
    MapPlan town{.ground = GroundPlan(Palette::Grass), .places = Places()};
    LayStreets(town.ground);
    // The list holds plain function pointers of one type, so a function added here must take just
    // a MapPlan&.
    for (const auto lay : {CloseStreets, LaySquare, LayHighStreet, LayChurchyard, LayWorks, LayGardens, LayFarm})
        lay(town);
    town.Enclose(Palette::Stone, Palette::Stone.Shaded(0.88f));
    return town;
}

}  // namespace Rubbleyard
