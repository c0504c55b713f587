/*
 * Draws small scenes into a 320 by 180 picture and judges them by pixel colours and by the
 * statistics of the capture. The fixture lays a grey floor with its top at y = 0, a sun and a
 * tilted camera. Tests add meshes, then either look up the pixel onto which the camera projects a
 * world point, or count the pixels that a change alters. Both helpers take new pictures, so the
 * statistics read after them belong to the last picture they took.
 */
#include "engine/host/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Primitives.h"
#include "engine/render/Quality.h"
#include "engine/render/WorldText.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

constexpr Int2 Size{320, 180};
constexpr Color Red{1, 0, 0};

class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        Use<Display>().SetWindowSize(Size);
        camera.Object().SetTag(Tags::MainCamera);
        // Shines down at 45 degrees towards +x, so the shadow of something at height h falls h
        // further along x: a shape at (-2, 2, 0) darkens the origin.
        SceneObject::Create("Sun", {}, Quat::Euler(45, 90, 0)).Add<Light>(LightKind::Sun);
        Add(Primitives::Box({200, 1, 200}), {0, -0.5f, 0}, Color::White.Shaded(0.6f));
    }

    static MeshRenderer& Add(MeshPtr mesh, const Vec3& position, const Color& color) {
        auto& renderer = SceneObject::Create("Mesh", position).Add<MeshRenderer>(std::move(mesh));
        renderer.tint = color;
        return renderer;
    }

    Color32 SeenAt(const Vec3& point) { return capture.Take().At(Vec2(camera.WorldToScreen(point))); }

    /// How many pixels a change turns another colour.
    int PixelsChangedBy(const std::function<void()>& change) {
        const ScreenPicture before = capture.Take();
        change();
        const ScreenPicture after = capture.Take();
        int changed = 0;
        for (std::size_t i = 0; i < before.pixels.size(); ++i) changed += before.pixels[i] != after.pixels[i];
        return changed;
    }

    ScreenCapture capture{Size};
    Camera& camera = SceneObject::Create("Camera", {0, 3, -6}, Quat::Euler(20, 0, 0)).Add<Camera>();
};

TEST_F(DrawingTest, ShowsTheOutsideOfEachPrimitiveWhereTheCameraSaysAndItsShadowBesideIt) {
    for (const MeshPtr& mesh : {Primitives::Box(), Primitives::Sphere(), Primitives::Cylinder()}) {
        SCOPED_TRACE(mesh->name);
        MeshRenderer& shape = Add(mesh, {-2, 2, 0}, Red);
        // Hidden inside the red shape. If the shape's near faces were missing, this white could
        // show through and bring in green.
        MeshRenderer& core = Add(Primitives::Box(Vec3(0.4f)), {-2, 2, 0}, Color::White);
        EXPECT_GT(SeenAt({-2, 2, 0}).r, 128);
        EXPECT_EQ(SeenAt({-2, 2, 0}).g, 0);
        // Leaves the shape alone to cast the shadow that is measured next.
        core.SetEnabled(false);
        EXPECT_LT(SeenAt({0, 0, 0}).r + 40, SeenAt({2, 0, 0}).r);
        shape.SetEnabled(false);
    }
}

TEST_F(DrawingTest, SendsOnlyTheFacesOfACubeParticleThatFaceTheCamera) {
    auto& cube = SceneObject::Create("Debris", {0, 2, -3})
                     .Add<ParticleSystem>(ParticleDesc{
                         .burst = 1, .lifetime = 10, .look = ParticleLook::Cube, .size = 0.5f, .color = Red});
    RunFrames();
    ASSERT_EQ(cube.ParticleCount(), 1u);
    capture.Take();
    // Read while the cube is still shown; the drop after hiding it is the cube's own share. At
    // most three faces of a cube can face one point, which is 6 of its 12 triangles.
    const int triangles = capture.Stats().meshes.triangles;
    EXPECT_GT(PixelsChangedBy([&] { cube.Object().Hide(); }), 400);
    EXPECT_GT(triangles - capture.Stats().meshes.triangles, 0);
    EXPECT_LE(triangles - capture.Stats().meshes.triangles, 6);
}

TEST_F(DrawingTest, KeepsTheShadowOfWhatStandsStillUntilItChanges) {
    constexpr Vec3 Place{-3, 3, 0};
    const MeshPtr beam = Primitives::Box({1, 1, 5});
    // Taken before a beam exists, as the brightness that the floor must return to.
    const int sunlit = SeenAt({}).r;
    const std::vector<std::pair<std::string, std::function<void(MeshRenderer&)>>> changes{
        {"moved", [](MeshRenderer& shape) { shape.GetTransform().Translate(Axis::Left * 3.0f); }},
        {"reshaped",
         [](MeshRenderer& shape) {
             // Now long in x and thin in z, so its shadow runs along z = 0 and leaves (0, 0, 1)
             // lit.
             shape.mesh = Primitives::Box({5, 0.1f, 0.1f});
         }},
        {"hidden", [](MeshRenderer& shape) { shape.SetEnabled(false); }}};
    for (const auto& [name, change] : changes) {
        MeshRenderer& shape = Add(beam, Place, Red);
        // Repeated until the shadow of the still beam is kept from picture to picture and no
        // triangles are drawn for it.
        for (int picture = 0; picture < 40; ++picture) capture.Take();
        EXPECT_EQ(capture.Stats().shadows.triangles, 0);
        EXPECT_LT(SeenAt({0, 0, 1}).r + 40, sunlit);
        camera.GetTransform().Translate(Axis::Back * 5.0f);
        EXPECT_LT(SeenAt({0, 0, 1}).r + 40, sunlit) << "after the map has followed the camera";
        camera.GetTransform().Translate(Axis::Forward * 5.0f);
        capture.Take();

        change(shape);
        EXPECT_NEAR(SeenAt({0, 0, 1}).r, sunlit, 2) << name;
        shape.SetEnabled(false);
    }
}

TEST_F(DrawingTest, OverlayCameraDrawsItsLayerThroughWalls) {
    constexpr Layer Hand = 9;
    // Its top is at y = -1.5, below the floor's underside at -1, so the floor covers it in the
    // main picture.
    Add(Primitives::Box(), {0, -2, 5}, Red).Object().SetLayer(Hand);
    camera.layers = LayerMask::AllBut({Hand});
    const Color32 ground = SeenAt({4, 0, 0});
    EXPECT_GT(SeenAt({0, -2, 5}).g, 0);

    // As a child it shares the pose of the main camera, which SeenAt projects with.
    auto& overlay = camera.Object().AddChild("Overlay").Add<Camera>();
    overlay.backdrop = Backdrop::Overlay;
    overlay.layers = {Hand};
    overlay.depth = 1;
    EXPECT_EQ(SeenAt({0, -2, 5}).g, 0);
    // Where the overlay draws nothing, the main picture has to stay as it was.
    EXPECT_EQ(SeenAt({4, 0, 0}), ground);
}

TEST_F(DrawingTest, UploadsOnlyWhatCanBeSeenAndFreesWhatIsGone) {
    MeshRenderer& seen = Add(Primitives::Box(), {}, Red);
    Add(Primitives::Box(), {}, Red).Object().Hide();
    Add(Primitives::Box(), {0, 0, -300}, Red);
    Add(Primitives::Box(Vec3(0.05f)), {0, 1, 90}, Red);
    capture.Take();
    // The floor and the first box. The others are hidden, behind the camera, or 0.05 wide and some
    // 96 units away.
    EXPECT_EQ(capture.Stats().residentMeshes, 2);

    seen.Object().Destroy();
    // A destroyed object stays until a frame has run, and its mesh with it.
    RunFrames();
    capture.Take();
    EXPECT_EQ(capture.Stats().residentMeshes, 1);
}

TEST_F(DrawingTest, OutlinesAndTextShow) {
    MeshRenderer& box = Add(Primitives::Box(), {0, 2, -3}, Red);
    EXPECT_GT(PixelsChangedBy([&] { box.Object().Add<Outline>().width = 12; }), 100);
    EXPECT_EQ(SeenAt({0, 2, -3}).g, 0);

    // 0.1 in front of the box's near face, which would otherwise cover the text.
    auto& label = box.Object().AddChild("Label", {0, 0, -0.6f}).Add<WorldText>();
    label.fontSize = 0.3f;
    EXPECT_GT(PixelsChangedBy([&] { label.text = "00:15"; }), 100);
}

TEST_F(DrawingTest, EveryQualityOptionChangesThePicture) {
    // Twice as bright as white, which gives HDR and bloom something to work on.
    Add(Primitives::Sphere(), {0, 1, 0}, Color::White.Shaded(2));
    Quality& quality = Use<Quality>();
    const auto runSlowly = [&] {
        camera.allowDynamicResolution = true;
        // Ten frames a second, slow enough to make the resolution drop.
        for (int frame = 0; frame < 20; ++frame) world.RunFrame(0.1f);
    };
    // The options pile up: each is compared with the picture that the ones before it left. The
    // order matters, as level 2 has to be chosen before changes to Pipeline(2) can show.
    const std::vector<std::pair<std::string, std::function<void()>>> options{
        {"level 1", [&] { quality.SetLevel(1); }},
        {"level 2", [&] { quality.SetLevel(2); }},
        {"multisampling", [&] { quality.Pipeline(2).sampleCount = 1024; }},
        {"HDR", [&] { quality.Pipeline(2).supportsHdr = true; }},
        {"fog", [&] { quality.fog = true; }},
        {"post effects", [&] { camera.postProcessing = true; }},
        {"bloom", [&] { camera.Object().Add<PostVolume>(); }},
        {"resolution",
         [&] {
             Use<Display>().SetResolution({9999, Size.y / 2});
         }},
        {"dynamic resolution", runSlowly}};
    for (const auto& [name, change] : options) EXPECT_GT(PixelsChangedBy(change), 20) << name;

    // The width of 9999 is held to the window's 320 and the height is 90; dynamic resolution then
    // halves both, giving 160 by 45.
    EXPECT_EQ(capture.Stats().targetSize, Size / Int2(2, 4));
    // More samples are asked for than are used, so the count has to come out below the request but
    // still above one.
    EXPECT_THAT(capture.Stats().sampleCount, testing::AllOf(testing::Gt(1), testing::Lt(1024)));
    EXPECT_GT(SeenAt({0, 1, 0}).g, 200);
}

}  // namespace
}  // namespace Rubbleyard
