/*
 * Builds the street seen behind the home menu, all of it under one object. The ground is a set of
 * thin boxes, the models stand on it at places from a table, and the camera hangs from a swaying
 * pivot. The ground, the table and the camera share one set of coordinates, so moving the road
 * means moving what stands beside it.
 */
#include "content/shell/HomeMenu.h"
#include "content/voxels/Palette.h"
#include "content/voxels/PlainModel.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

/// Swings its object gently to and fro about the vertical.
class Sway final : public Component {
public:
    void OnUpdate() override {
        // The phase gains a full turn in 26 seconds, and its sine swings the object up to 7
        // degrees to either side. Scaling by the frame's time keeps the pace the same at any frame
        // rate.
        phase += Time::Delta() / Period * 2 * Pi;
        GetTransform().SetLocalRotation(Quat::Euler(0, Degrees * std::sin(phase), 0));
    }

private:
    static constexpr float Period = 26;
    static constexpr float Degrees = 7;
    float phase = 0;
};

// The default half turn points a model's +z side towards negative z, where the camera is.
struct Standing {
    const char* model;
    float x;
    float z;
    float yaw = 180;
};

// The houses stand beyond the road. The crate and the cask are on the near pavement, and the
// animals and the haystack on the grass in front of it.
constexpr Standing Street[]{
    {"Hotel", 9, 7},
    {"Shop", -0.5f, 7},
    {"Chapel", 20.5f, 14},
    {"Cottage", -11, 8},
    {"Barn", -30, 24},
    {"WaterTower", 38, 7},
    {"Villa", 52, 7},
    {"Cherry", 15.5f, 1.5f},
    {"Oak", -17.5f, 5},
    {"Maple", 28, 3},
    {"Pine", -6, 17},
    {"Pine", -42, 14},
    {"Oak", 45, 1},
    {"Pine", 62, 3},
    {"Maple", 72, 2},
    {"Oak", 86, 4},
    {"PhoneBox", 4.2f, 0.8f},
    {"StreetLamp", -5.5f, 0},
    {"StreetLamp", 12, 0},
    {"FruitStall", 20, -0.2f},
    {"Cow", -3.5f, -17, 250},
    {"Pig", -8.5f, -20, 140},
    {"Sheep", -1.5f, -12.5f, 200},
    {"Haystack", 9, -15},
    {"Crate", 8, -9, 20},
    {"Cask", 9.6f, -9.2f},
    {"Cone", 6.5f, -7},
};

// The box is centred on the given point, so its top lies half its height above that.
void AddFloor(SceneObject& street, const Vec3& center, const Vec3& size, const Color& color) {
    street.AddChild("Floor", center)
        .Add<MeshRenderer>(Primitives::Box(size), MakeMaterial({.color = color}))
        .shadowCasting = ShadowCasting::Off;
}

// The tops differ by a few centimetres so that no two surfaces flicker through each other: grass
// at -0.06, asphalt at -0.03, the yellow dashes at -0.01 and the pavements at 0. Across the street
// the strips meet edge to edge, with the road from z -8 to -1 between the pavements.
void AddGround(SceneObject& street) {
    constexpr float Length = 400;
    constexpr float RoadMiddle = -4.5f;
    AddFloor(street, {0, -0.56f, 0}, {Length, 1, Length}, Palette::Grass);
    AddFloor(street, {0, -0.05f, 1}, {Length, 0.1f, 4}, Palette::Stone);
    AddFloor(street, {0, -0.05f, -9}, {Length, 0.1f, 2}, Palette::Stone);
    AddFloor(street, {0, -0.08f, RoadMiddle}, {Length, 0.1f, 7}, Palette::Asphalt);
    // Dashes of 2 with gaps of 2 between them.
    for (float x = -40; x < 100; x += 4) AddFloor(street, {x, -0.06f, RoadMiddle}, {2, 0.1f, 0.25f}, Palette::Yellow);
}

// The eye is a child of the pivot, so the sway carries it along an arc while it keeps looking at
// the pivot. It starts at (-22, 4.7, -27), the sum of the two offsets.
void AddCamera(SceneObject& street) {
    SceneObject& pivot = street.AddChild("CameraPivot", {-5, 3.2f, 2});
    pivot.Add<Sway>();
    SceneObject& eye = pivot.AddChild("Camera", {-17, 1.5f, -29});
    eye.GetTransform().LookAt(pivot.GetTransform().Position());
    eye.SetTag(Tags::MainCamera);
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 45;
    // Nothing stands near the eye, and a farther near plane leaves finer depth for the thin layers
    // of the ground.
    camera.nearPlane = 1;
}

}  // namespace

void CreateHomeBackdrop() {
    SceneObject& street = SceneObject::Create("Street");
    street.Add<PostVolume>();
    street.Add<Atmosphere>(AtmosphereDesc{.fogStart = 25, .fogEnd = 220});
    street.AddChild("Sun", {}, Quat::Euler(38, 48, 0)).Add<Light>(LightKind::Sun);
    AddGround(street);
    for (const auto& [model, x, z, yaw] : Street) {
        // Lifts the model by as much as it reaches below its origin, so its lowest point is at 0:
        // a lower bound of -1.5 gives a height of 1.5.
        AddModel(street, model, {x, -InfoOf(model).bounds.min.y, z}, Quat::Euler(0, yaw, 0));
    }
    AddCamera(street);
}

}  // namespace Rubbleyard
