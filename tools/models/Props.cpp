#include "kit/AssetList.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float PropVoxel = 0.07f;
constexpr ModelDesc Prop{.fragments = FragmentSize{3, 5}, .icon = Viewpoint{}};

Model Crate() {
    Model crate(PropVoxel);
    crate.HollowBox({-6, 1, -6}, {6, 13, 6}, Stripes(Along::Y, 2, LightWood, LightWood.Shaded(0.92f)));
    Model brace;
    brace.Rod({-5, 2, 7}, {5, 12, 7}, 0.9f, Wood);
    for (const Side side : {Side::Front, Side::Right, Side::Back, Side::Left}) crate.Stamp(brace.Facing(side));
    return crate.Edges({-7, 0, -7}, {7, 14, 7}, Wood, 2).PivotAtCenter();
}

Model Television() {
    Model set(PropVoxel);
    set.RoundedBox({-7, 2, -4}, {7, 12, 4}, 1, Wood).Carve({-5, 4, -2}, {5, 10, 2});
    set.Box({-6, 3, 4}, {6, 11, 4}, Cream);
    set.Art(ArtPlane::Upright, {-3, 4, 4}, 1,
            {"bbbbbbbbb", "bwycgprnb", "bwycgprnb", "bwycgprnb", "bwycgprnb", "bnnwwnnnb", "bbbbbbbbb"},
            {{'b', Black}, {'w', White}, {'y', Yellow}, {'c', Cyan}, {'g', Green}, {'p', Pink}, {'r', Red}, {'n', Navy}});
    set.Dot({-5, 9, 5}, Black).Dot({-5, 7, 5}, Black).Box({-5, 4, 4}, {-5, 5, 4}, DarkWood);
    set.Box({5, 0, 2}, {5, 1, 3}, DarkWood).Box({5, 0, -3}, {5, 1, -2}, DarkWood);
    set.Box({0, 13, -1}, {1, 13, 1}, Black).Line({1, 14, 0}, {4, 18, 0}, Chrome);
    return set.Mirror().PivotAtCenter();
}

}  // namespace

void AddProps(AssetList& assets) {
    assets.AddModel("Crate", Crate, Prop);
    assets.AddModel("Television", Television, Prop);
}

}  // namespace Rubbleyard
