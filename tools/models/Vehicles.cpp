/*
 * Builds the voxel models of two cars, a tank and its loose parts, and registers them by name. A
 * car's builder draws a full-width shell with right-half details, sets the belt and roof marks,
 * and leaves the wheel arches, the mirroring and the hub marks to FinishCar. The tank's hull,
 * turret and cannon are separate models that fit together through shared mount constants. For the
 * icons, OnWheels reads the hub marks back from a finished body and stamps wheels between them, so
 * a body needs both marks before it gets there.
 */
#include "kit/AssetList.h"

// A vehicle stands on layer 0. Its marks name the hubs on its right side, two corners of its cabin ("Belt" at the
// front, as far out as the body goes, and "Roof" at the back), and where its other parts go.
namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float VehicleVoxel = 0.09f;
constexpr float WheelRadius = 4.5f;
// A wheel of radius 4.5 reaches four layers below its centre, so a hub on layer 4 puts the tyre on
// layer 0.
constexpr int HubHeight = 4;
constexpr ModelDesc Body{.fragments = FragmentSize{3, 4.5f}};
constexpr Color Window = Color::Hex(0x4f8fb8);

// The hub is the model's origin, so the wheel can be stamped straight onto a hub mark. It spans x
// -1 to 1 and looks the same from both sides, so one model serves left and right.
Model Wheel() {
    Model wheel(VehicleVoxel);
    wheel.Cylinder(Along::X, {-1, 0, 0}, WheelRadius, 3, Rubber).Cylinder(Along::X, {-1, 0, 0}, 2.5f, 3, Chrome);
    return wheel.Box({-1, -2, 0}, {1, 2, 0}, Steel)
        .Box({-1, 0, -2}, {1, 0, 2}, Steel)
        .Box({-1, 0, 0}, {1, 0, 0}, Amber);
}

/// Cuts the wheel arches into the right half of a car, and completes it.
Model FinishCar(Model& car, int frontAxle, int rearAxle) {
    for (const int z : {frontAxle, rearAxle}) {
        car.Cylinder(Along::X, {6, HubHeight, z}, WheelRadius + 2, 6, Paint(Replacing(Steel, Black)));
        // The arch is one voxel larger than the tyre all round. It is empty from x 7 outwards,
        // while a wheel on the hub at x 9 fills 8 to 10: flush with the body's side and clear of
        // the arch's back wall at x 6.
        car.Cylinder(Along::X, {7, HubHeight, z}, WheelRadius + 1, 5, Air);
        car.Cylinder(Along::X, {6, HubHeight, z}, WheelRadius + 1, 1, Paint(Black));
    }
    // The rounded shells are drawn across both halves so that no edge is rounded down the middle.
    // Their left half has to go before the mirroring. The carve reaches only to layer 20 and 25
    // voxels fore and aft, so a larger car needs larger limits here.
    car.Carve({-10, 0, -25}, {-1, 20, 25}).Mirror().PivotOnGround();
    return car.Mark("FrontHub", {9, HubHeight, frontAxle}).Mark("RearHub", {9, HubHeight, rearAxle});
}

Model Taxi() {
    Model car(VehicleVoxel);
    car.RoundedBox({-10, 3, -20}, {10, 10, 20}, 1, Yellow).Box({0, 4, 9}, {5, 8, 17}, Steel);
    car.Box({0, 11, -13}, {9, 16, 5}, Window).Wedge({0, 11, 6}, {9, 16, 9}, Side::Back, Window);
    car.Wedge({0, 11, -15}, {9, 16, -14}, Side::Front, Window).Box({0, 17, -13}, {8, 17, 5}, Yellow);
    for (const int z : {-13, -4, 5}) car.Box({9, 11, z}, {9, 16, z}, Yellow);
    // Paint colours the sloped glass that is already there and adds no voxels; a plain box would
    // fill the corners above the slopes.
    car.Box({9, 11, 6}, {9, 16, 9}, Paint(Yellow)).Box({9, 11, -15}, {9, 16, -14}, Paint(Yellow));
    // The cabin is hollowed before the seats go in, or the carve would take them out again.
    // Stopping at x 8 keeps the glass at x 9, and starting at layer 5 keeps layers 3 and 4 as a
    // floor.
    car.Carve({0, 5, -6}, {8, 15, 4}).Box({2, 5, -4}, {7, 7, 0}, DarkRed).Box({2, 8, -5}, {7, 12, -4}, DarkRed);
    car.Box({10, 8, -6}, {10, 9, 6}, Paint(Checks(1, Black, White))).Box({10, 11, 6}, {11, 12, 6}, Black);
    car.Box({0, 18, -5}, {3, 19, -3}, White).Box({0, 18, -5}, {2, 18, -3}, Orange);

    car.Box({0, 3, 20}, {10, 4, 21}, Chrome).Box({0, 3, -21}, {10, 4, -20}, Chrome);
    car.Box({0, 6, 20}, {4, 8, 20}, Stripes(Along::Y, 1, Black, Steel)).Box({6, 6, 20}, {8, 8, 20}, Lamplight);
    car.Box({6, 7, -20}, {9, 8, -20}, Red).Box({6, 6, -20}, {9, 6, -20}, Orange).Box({0, 6, -20}, {2, 7, -20}, White);
    // The halves put the marks on outer faces: the body's last voxel is 10 both sideways and
    // upwards, hence 10.5, and the roof lies on layer 17, hence 17.5.
    return FinishCar(car.Mark("Belt", {10.5f, 10.5f, 9}).Mark("Roof", {9, 17.5f, -14}), 13, -13);
}

Model Racer() {
    Model car(VehicleVoxel);
    car.RoundedBox({-10, 3, -21}, {10, 9, 21}, 1, Red)
        .Box({0, 4, -18}, {5, 7, -10}, Steel)
        .Carve({0, 8, 19}, {10, 9, 21});
    car.RoundedBox({6, 8, 7}, {10, 10, 19}, 1, Red).RoundedBox({6, 8, -20}, {10, 10, -7}, 1, Red);
    car.Box({0, 10, -7}, {7, 13, 1}, Window).Wedge({0, 10, 2}, {7, 13, 8}, Side::Back, Window);
    car.Wedge({0, 10, -14}, {7, 13, -8}, Side::Front, Window).Box({0, 14, -7}, {6, 14, 1}, Red);
    car.Box({7, 10, -14}, {7, 13, -6}, Paint(Red)).Box({7, 10, 2}, {7, 13, 2}, Red);
    car.Carve({0, 5, -6}, {6, 12, 1}).Box({1, 5, -6}, {5, 10, -5}, Black);
    car.Box({5, 10, -20}, {5, 12, -19}, Black)
        .Box({0, 13, -22}, {9, 13, -19}, Red)
        .Box({10, 12, -22}, {10, 14, -19}, White);
    // Only red voxels turn white, so the box can run the whole length of the car without touching
    // glass, seat or engine. It must follow the red spoiler, which gets the stripe too, and
    // mirroring makes it a pair.
    car.Box({1, 5, -22}, {2, 14, 21}, Replacing(Red, White)).Cylinder(Along::X, {10, 6, 0}, 2.5f, 1, Paint(White));

    car.Box({0, 3, 20}, {10, 3, 22}, Black).Box({0, 4, 21}, {4, 5, 21}, Black).Box({6, 5, 21}, {9, 6, 21}, Lamplight);
    car.Box({0, 3, -21}, {9, 4, -21}, Black).Box({3, 4, -22}, {4, 4, -22}, Chrome);
    car.Box({4, 6, -21}, {9, 7, -21}, Black).Box({5, 7, -21}, {8, 7, -21}, Amber);
    return FinishCar(car.Mark("Belt", {10.5f, 9.5f, 4}).Mark("Roof", {7, 14.5f, -10}), 13, -13);
}

constexpr int TrackMiddle = 13;
constexpr int TankAxle = 16;
// The hull's top layer is 15, so the turret's own layer 0 comes to rest on 16.
constexpr Int3 TurretRing{0, 16, -2};
constexpr Int3 CannonMount{0, 4, 9};
constexpr int BarrelLength = 27;

Brush Camouflage() {
    return Patches({6, 4, 7}, 0.3f, Olive.Shaded(1.12f), DarkGreen.Shaded(0.9f));
}

Model TankHull() {
    Model hull(VehicleVoxel);
    // Draws a track as two round ends joined by a box. Truncating the radius makes the box as tall
    // as the ends: 5.5 gives 5, so layers 0 to 10 around the centre on layer 5.
    const auto track = [&](float radius, int from, int to, const Brush& brush) {
        const int reach = static_cast<int>(radius);
        for (const int z : {-TankAxle - 3, TankAxle + 3})
            hull.Cylinder(Along::X, {from, 5, z}, radius, to - from + 1, brush);
        hull.Box({from, 5 - reach, -TankAxle - 3}, {to, 5 + reach, TankAxle + 3}, brush);
    };
    track(5.5f, TrackMiddle - 3, TrackMiddle + 2, Stripes(Along::Z, 2, Rubber, DarkGrey));
    // Hollows the same shape from the outside with a radius one smaller, which leaves a belt one
    // voxel thick and an inner wall at x 10 and 11. Road wheels centred on layer 4 reach down to
    // layer 1 and so stand on the belt's lower run.
    track(4.5f, TrackMiddle - 1, TrackMiddle + 2, Air);

    hull.Box({0, 4, -22}, {9, 15, 15}, Camouflage()).Box({0, 4, 16}, {9, 9, 24}, Camouflage());
    hull.Wedge({0, 10, 16}, {9, 15, 24}, Side::Back, Camouflage()).Carve({0, 7, -19}, {6, 12, 13});
    hull.Box({10, 11, -23}, {16, 12, 23}, Camouflage()).Box({11, 13, -18}, {14, 14, -9}, Sand);
    hull.Box({11, 13, 20}, {13, 14, 21}, Gunmetal).Box({11, 13, 22}, {13, 14, 22}, Lamplight);
    hull.Box({1, 15, -21}, {7, 15, -15}, Stripes(Along::Z, 1, Black, Gunmetal)).Box({5, 11, -24}, {7, 13, -23}, Rust);
    hull.Box({12, 11, -23}, {14, 12, -23}, Red);
    hull.Mirror().PivotOnGround().Mark("Turret", TurretRing).Mark("Exhaust", {6, 12, -25});
    // The roof mark allows for the mounted turret: its top layer 8 above the ring's 16 gives 24,
    // hence 24.5, and its back edge at -11 from the ring's -2 gives -13.
    hull.Mark("Belt", {16, 14.5f, 7}).Mark("Roof", {9, 24.5f, -13});
    return hull.Mark("FrontHub", {TrackMiddle, HubHeight, TankAxle})
        .Mark("RearHub", {TrackMiddle, HubHeight, -TankAxle});
}

Model RoadWheel() {
    Model wheel(VehicleVoxel);
    wheel.Cylinder(Along::X, {-1, 0, 0}, 3.5f, 3, Gunmetal).Cylinder(Along::X, {-1, 0, 0}, 2.5f, 3, Olive);
    return wheel.Box({-1, -2, 0}, {1, 2, 0}, Sand).Box({-2, 0, 0}, {2, 0, 0}, Steel);
}

Model Turret() {
    Model turret(VehicleVoxel);
    turret.Cylinder(Along::Y, {}, 7.5f, 1, Gunmetal).RoundedBox({-9, 1, -11}, {9, 8, 9}, 2, Camouflage());
    turret.Box({-6, 3, -13}, {6, 6, -12}, Sand)
        .Line({-6, 9, -8}, {-6, 17, -8}, Black)
        .Box({-6, 15, -11}, {-6, 17, -9}, Amber);
    turret.Cylinder(Along::Y, {3, 9, -2}, 3.5f, 1, Gunmetal).Cylinder(Along::Y, {3, 10, -2}, 2.5f, 1, Olive);
    for (const int x : {-9, 9}) turret.Box({x, 3, -3}, {x, 6, -2}, White).Box({x, 3, 0}, {x, 6, 1}, White);
    return turret.Mark("Cannon", CannonMount);
}

Model Cannon() {
    Model cannon(VehicleVoxel);
    cannon.RoundedBox({-3, -2, -2}, {3, 2, 3}, 1, Gunmetal).Box({-1, -1, 4}, {1, 1, BarrelLength}, Olive);
    // The bore is cut last, into the tip of the ring that covers z 24 to 27. The muzzle mark lies
    // on 28, the first voxel clear of the barrel.
    cannon.Cylinder(Along::Z, {0, 0, BarrelLength - 3}, 2.3f, 4, Gunmetal).Dot({0, 0, BarrelLength}, Air);
    return cannon.Mark("Muzzle", {0, 0, BarrelLength + 1});
}

Model Shell() {
    Model shell(0.05f);
    return shell.Cylinder(Along::Z, {0, 0, -4}, 2.3f, 6, Brass).Cone(Along::Z, {0, 0, 2}, 2.3f, 0.5f, 4, Red);
}

/// A steering wheel over an arrow that points down.
Model DriveHint() {
    Model hint(0.045f);
    hint.Cylinder(Along::Z, {0, 13, -1}, 6.5f, 3, Amber).Cylinder(Along::Z, {0, 13, -1}, 4.5f, 3, Air);
    hint.Box({-5, 13, 0}, {5, 14, 0}, White).Box({0, 8, 0}, {0, 13, 0}, White).Box({-1, 12, -1}, {1, 14, 1}, White);
    // Row y is 2y + 1 voxels wide, so 1, 3, 5 and 7 from the bottom up, which puts the point at
    // the foot.
    for (int y = 0; y < 4; ++y) hint.Box({-y, y, -1}, {y, y, 1}, Amber);
    return hint;
}

/// Stamps `wheel` on both sides, in `pairs` places from the rear hub to the front one.
Model OnWheels(Model body, const Model& wheel, int pairs) {
    const Int3 rear = body.Marks().at("RearHub");
    // The step is in whole voxels, so the distance between the hubs must divide evenly by pairs -
    // 1, and pairs must be at least 2. The tank's hubs are 32 apart: five pairs give a step of 8
    // and wheels at z -16, -8, 0, 8 and 16.
    const Int3 step = (Int3(body.Marks().at("FrontHub")) - rear) / (pairs - 1);
    return body.Repeat(wheel, rear, step, pairs).Repeat(wheel, rear * Int3(-1, 1, 1), step, pairs);
}

}  // namespace

void AddVehicles(AssetList& assets) {
    assets.AddModel("Taxi", Taxi, Body);
    assets.AddModel("Racer", Racer, Body);
    assets.AddModel("Tank", TankHull, {.fragments = FragmentSize{3.5f, 5.5f}});
    assets.AddModel("Wheel", Wheel);
    assets.AddModel("RoadWheel", RoadWheel);
    assets.AddModel("Turret", Turret);
    assets.AddModel("Cannon", Cannon);
    assets.AddModel("TankShell", Shell);
    assets.AddModel("DriveHint", DriveHint);

    assets.AddIcon("WholeTaxi", [] { return OnWheels(Taxi(), Wheel(), 2); });
    assets.AddIcon("WholeRacer", [] { return OnWheels(Racer(), Wheel(), 2); });
    // The cannon's mount counts from the turret's origin, so stamping it onto the hull needs the
    // ring added: {0, 20, 7}.
    assets.AddIcon("WholeTank", [] {
        return OnWheels(TankHull(), RoadWheel(), 5)
            .Stamp(Turret(), TurretRing)
            .Stamp(Cannon(), TurretRing + CannonMount);
    });
}

}  // namespace Rubbleyard
