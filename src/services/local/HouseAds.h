#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "services/MobileAdsSdk.h"

/// The placeholders that the local services show in place of advertisements.
namespace Rubbleyard::House {

inline constexpr const char* NetworkName = "House";

struct FullScreenDesc {
    /// Of its canvas.
    std::string name;
    /// What kind of advertisement it stands for.
    std::string title;
    // Each is called on a later frame than its cause.
    std::function<void()> onOpened;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    /// Set, it gives the advertisement a countdown and is called when that has run out.
    std::function<void()> onWatched;
};

void PresentFullScreen(const FullScreenDesc& desc);

/// A canvas named "Banner ad".
SceneObject& CreateBanner(std::function<void()> onClicked);

/// A canvas named "Native ad", with the advertisement in that share of the screen.
SceneObject& CreateNativeOverlay(ScreenCorner corner, const Vec2& share, ScreenCorner markCorner,
                                 std::function<void()> onClicked);

}  // namespace Rubbleyard::House
