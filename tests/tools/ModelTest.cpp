/*
 * Compares models with small text drawings, so a failed case prints both shapes, and checks that a
 * turn carries the pivot and the marks along.
 */
#include "kit/Model.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

/// The layer of a model at `z` as someone behind it sees it, with "/" between the rows.
std::string Slice(const Model& model, int z = 0) {
    const CellRange extent = model.Cells().Extent();
    std::string rows;
    // Rows run from the highest y down, so the text reads like a picture. The extent covers the
    // whole model, so cells on other layers can add empty rows or columns.
    for (int y = extent.max.y; y >= extent.min.y; --y) {
        for (int x = extent.min.x; x <= extent.max.x; ++x) {
            const Color32 color = model.Cells().At({x, y, z});
            rows += color.a == 0 ? '.' : color == Color32::From(Red) ? 'r' : '#';
        }
        if (y > extent.min.y) rows += '/';
    }
    return rows;
}

TEST(Model, DrawsShapes) {
    // Some cases pin down edge rules. A mirrored cell does not replace a filled one: red at -2 and
    // blue at 2 both stay. Mirroring about -0.5 sends 0 to -1 and 1 to -2. Paint colours filled
    // cells alone, so the carved cell stays empty.
    const std::pair<Model, std::string_view> cases[] = {
        {Model().Walls({3, 2, 0}, {0, 0, 0}, Blue, Along::Z), "####/#..#/####"},
        {Model().Cylinder(Along::Z, {0.5f, 0.5f, 0}, 2, 1, Blue), ".##./####/####/.##."},
        {Model().Wedge({-4, 0, 0}, {-1, 1, 0}, Side::Left, Blue), "##../####"},
        {Model().Gable({-2, 0, 0}, {2, 2, 0}, Along::Z, Blue), "..#../.###./#####"},
        {Model().Line({4, 0, 0}, {0, 1, 0}, Blue), "###../..###"},
        {Model().Box({1, 0, 0}, {2, 0, 0}, Blue).Dot({-2, 0, 0}, Red).Mirror(), "r#.##"},
        {Model().Dot({0, 0, 0}, Red).Dot({1, 0, 0}, Blue).Mirror(Along::X, -0.5f), "#rr#"},
        {Model().Box({0, 0, 0}, {3, 0, 0}, Blue).Carve({1, 0, 0}, {1, 0, 0}).Box({1, 0, 0}, {2, 9, 0}, Paint(Red)),
         "#.r#"},
        {Model().Box({-4, 0, 0}, {1, 0, 0}, Stripes(Along::X, 2, Red, Blue)), "rr##rr"},
        {Model().Art(ArtPlane::Profile, {}, 1, {"a", "abb"}, {{'a', Red}, {'b', Blue}}).Facing(Side::Right), "r../r##"},
        {Model().Text("L1", {}, Side::Back, Blue), "#....#./#...##./#....#./#....#./###.###"},
    };
    for (const auto& [model, expected] : cases) EXPECT_EQ(Slice(model), expected);
}

TEST(Model, TurningTakesThePivotAndTheMarksAlong) {
    const Model turned = Model(0.5f).Pivot({0, 0, 1}).Mark("Muzzle", {0, 2, 5}).Facing(Side::Left);
    // The mark lies (0, 2, 4) cells from the pivot, or (0, 1, 2) m at 0.5 m a cell. Facing left
    // turns those 2 m ahead into x = -2.
    EXPECT_THAT(turned.ToMetres(turned.Marks().at("Muzzle")), IsNear({-2, 1, 0}));
}

}  // namespace
}  // namespace Rubbleyard
