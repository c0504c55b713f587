#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

/// The one look of the interface. Lengths are canvas units, of which the screen is 720 high and 960 or more wide.
namespace Rubbleyard::Theme {

/// A window, which hides what is behind it.
inline constexpr Color Window = Color::Hex(0x1c2433);
/// A panel or a control over the scene.
inline constexpr Color Panel = Color::Hex(0x1c2433, 0.88f);
/// A control on a panel.
inline constexpr Color Raised = Color::Hex(0x36435a);
/// A track or a well in a panel.
inline constexpr Color Sunken = Color::Hex(0x0e131c, 0.8f);
inline constexpr Color Edge = Color::Hex(0xffffff, 0.2f);
inline constexpr Color Backdrop = Color::Hex(0x0a0e16, 0.6f);
inline constexpr Color Accent = Color::Hex(0xffb02e);
inline constexpr Color AccentDeep = Color::Hex(0xf08a12);
inline constexpr Color Danger = Color::Hex(0xe5484d);
inline constexpr Color Text = Color::White;
inline constexpr Color TextMuted = Color::Hex(0xb4bfd1);
inline constexpr Color TextOnAccent = Color::Hex(0x2a1a02);

inline constexpr float TitleSize = 36;
inline constexpr float BodySize = 24;
inline constexpr float CaptionSize = 16;

/// The least that a finger is asked to hit: 9% of the screen's height.
inline constexpr float Target = 66;
inline constexpr float Margin = 20;
inline constexpr float Gap = 10;
inline constexpr float PanelRadius = 22;
inline constexpr float ControlRadius = 14;
/// Kept free at the top centre of the screen.
inline constexpr Vec2 BannerSize{420, 64};

/// The sort orders of canvases.
namespace Order {
inline constexpr int Hud = 0;
inline constexpr int Drawer = 5;
inline constexpr int Notices = 6;
inline constexpr int Guide = 10;
inline constexpr int Windows = 20;
inline constexpr int Loading = 40;
inline constexpr int Ads = 50;
inline constexpr int Toasts = 60;
}  // namespace Order

}  // namespace Rubbleyard::Theme
