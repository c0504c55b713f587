/*
 * Defines named colours as compile-time constants, so they can serve as defaults in other
 * constants and descriptions. Being inline, each is one object however many sources include it.
 * Effects, streaks and displays take their colours from here, so changing one value recolours each
 * place that names it.
 */
#pragma once

#include "engine/math/Color.h"

/// The colours that models and maps share, so that everything looks like part of one box of toys.
namespace Rubbleyard::Palette {

// Distinct from Color::White, which the bullet streaks use for their hot end.
inline constexpr Color White = Color::Hex(0xf6f3ea);
inline constexpr Color Cream = Color::Hex(0xf5e3b8);
inline constexpr Color Sand = Color::Hex(0xe3c78c);
inline constexpr Color LightGrey = Color::Hex(0xcfd2d4);
inline constexpr Color Grey = Color::Hex(0x979ca3);
inline constexpr Color DarkGrey = Color::Hex(0x5b616b);
inline constexpr Color Black = Color::Hex(0x292b33);

// The blinking lamp of a land mine takes this.
inline constexpr Color Red = Color::Hex(0xe0483c);
inline constexpr Color DarkRed = Color::Hex(0xa3302e);
inline constexpr Color Pink = Color::Hex(0xf4a3ae);
inline constexpr Color Coral = Color::Hex(0xf08668);
// The default streak of a bullet, so tracers and pellets change with it.
inline constexpr Color Orange = Color::Hex(0xf58a2e);
// The far end of the line that previews a throw.
inline constexpr Color Amber = Color::Hex(0xf9b233);
inline constexpr Color Yellow = Color::Hex(0xfbd94f);
inline constexpr Color Lime = Color::Hex(0xa5d24f);
inline constexpr Color Green = Color::Hex(0x58ad4c);
inline constexpr Color DarkGreen = Color::Hex(0x2f7d4b);
inline constexpr Color Olive = Color::Hex(0x74833f);
inline constexpr Color Mint = Color::Hex(0x9fe0c4);
inline constexpr Color Teal = Color::Hex(0x2aa7a1);
// Ties a plasma bolt together: its streak, its halo, and the flash, sparks and ripple of its
// burst.
inline constexpr Color Cyan = Color::Hex(0x55e0f0);
inline constexpr Color SkyBlue = Color::Hex(0x8fc4ec);
inline constexpr Color Blue = Color::Hex(0x3c7fd6);
inline constexpr Color Navy = Color::Hex(0x2c4170);
inline constexpr Color Purple = Color::Hex(0x8d62c9);

inline constexpr Color LightWood = Color::Hex(0xdcae6e);
inline constexpr Color Wood = Color::Hex(0xb57c45);
inline constexpr Color DarkWood = Color::Hex(0x77492c);
inline constexpr Color Brick = Color::Hex(0xc05b3f);
inline constexpr Color Terracotta = Color::Hex(0xdb7445);
inline constexpr Color Stone = Color::Hex(0xcbbfa8);
inline constexpr Color Concrete = Color::Hex(0xb9b6ae);
inline constexpr Color Slate = Color::Hex(0x55688a);
inline constexpr Color Asphalt = Color::Hex(0x62666f);
inline constexpr Color Grass = Color::Hex(0x7fbb55);
inline constexpr Color Soil = Color::Hex(0x8c6442);
inline constexpr Color Glass = Color::Hex(0x9bdcf2);
// Shared by the sniper round's streak and the countdown on a timed charge.
inline constexpr Color Lamplight = Color::Hex(0xfff2b0);

inline constexpr Color Chrome = Color::Hex(0xdde6ec);
inline constexpr Color Steel = Color::Hex(0x92a3b5);
inline constexpr Color Gunmetal = Color::Hex(0x464e5c);
inline constexpr Color Gold = Color::Hex(0xf2c230);
inline constexpr Color Brass = Color::Hex(0xcf9f45);
inline constexpr Color Rust = Color::Hex(0xa85a32);
// Slightly lighter than Black in each channel: 33, 34, 3b against 29, 2b, 33.
inline constexpr Color Rubber = Color::Hex(0x33343b);

inline constexpr Color LightSkin = Color::Hex(0xf6c9a2);
inline constexpr Color TanSkin = Color::Hex(0xd59a68);
inline constexpr Color DarkSkin = Color::Hex(0x8d5a3b);
inline constexpr Color Flesh = Color::Hex(0xc23b42);

}  // namespace Rubbleyard::Palette
