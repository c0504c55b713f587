#include "kit/AssetList.h"

namespace Rubbleyard {

/// The badge over a stand that asks for an advertisement.
void AddRewardMark(AssetList& assets) {
    assets.AddModel("RewardMark", [] {
        Model badge(0.025f);
        badge.Cylinder(Along::Z, {}, 5.5f, 2, Palette::Amber);
        badge.Art(ArtPlane::Upright, {-1, -3, 0}, 2, {"#...", "##..", "###.", "####", "###.", "##..", "#..."},
                  {{'#', Palette::Black}});
        return badge.PivotAtCenter();
    });
}

}  // namespace Rubbleyard
