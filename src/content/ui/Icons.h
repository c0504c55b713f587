/*
 * Names glyphs of the icon font as ready-made sprites, so that the rest of the interface asks for
 * a picture by name and keeps the character codes out of its own code. Each constant is built by
 * one call to `Sprite::Glyph`, and being `inline` it is a single object shared by every source
 * file that includes it. The codes lie in Unicode's private use area, so they mean a picture only
 * together with the font they were taken from.
 */
#pragma once

#include "engine/render/Sprite.h"

/// The glyphs of the Material icon font that the game uses.
namespace Rubbleyard::Icons {

// The list is in alphabetical order by name, not by code.
inline const Sprite Add = Sprite::Glyph(0xe145);
inline const Sprite Blade = Sprite::Glyph(0xe3b8);
inline const Sprite Bolt = Sprite::Glyph(0xea0b);
inline const Sprite Brake = Sprite::Glyph(0xe54f);
inline const Sprite Burst = Sprite::Glyph(0xe3e4);
inline const Sprite Car = Sprite::Glyph(0xe531);
inline const Sprite Clear = Sprite::Glyph(0xe14b);
inline const Sprite Close = Sprite::Glyph(0xe5cd);
inline const Sprite Control = Sprite::Glyph(0xea28);
inline const Sprite Cube = Sprite::Glyph(0xe9fe);
inline const Sprite Dead = Sprite::Glyph(0xeac2);
inline const Sprite Down = Sprite::Glyph(0xe313);
inline const Sprite Exit = Sprite::Glyph(0xe9ba);
inline const Sprite Expand = Sprite::Glyph(0xe5cf);
inline const Sprite Fight = Sprite::Glyph(0xea34);
inline const Sprite Fly = Sprite::Glyph(0xe539);
inline const Sprite Hammer = Sprite::Glyph(0xea59);
inline const Sprite Hand = Sprite::Glyph(0xe764);
inline const Sprite Heart = Sprite::Glyph(0xe87d);
inline const Sprite Help = Sprite::Glyph(0xe8fd);
inline const Sprite Home = Sprite::Glyph(0xe88a);
inline const Sprite Jump = Sprite::Glyph(0xeacf);
inline const Sprite Lab = Sprite::Glyph(0xea4b);
inline const Sprite Left = Sprite::Glyph(0xe314);
inline const Sprite Lock = Sprite::Glyph(0xe897);
inline const Sprite Map = Sprite::Glyph(0xe55b);
inline const Sprite Person = Sprite::Glyph(0xe92c);
inline const Sprite Pets = Sprite::Glyph(0xe91d);
inline const Sprite Play = Sprite::Glyph(0xe037);
inline const Sprite Reload = Sprite::Glyph(0xe5d5);
inline const Sprite Right = Sprite::Glyph(0xe315);
inline const Sprite Saw = Sprite::Glyph(0xf1f8);
inline const Sprite Scope = Sprite::Glyph(0xe3b4);
inline const Sprite Settings = Sprite::Glyph(0xe8b8);
inline const Sprite Swipe = Sprite::Glyph(0xe9ec);
// The two states of a switch are separate glyphs, so changing state means changing the sprite.
inline const Sprite SwitchOff = Sprite::Glyph(0xe9f5);
inline const Sprite SwitchOn = Sprite::Glyph(0xe9f6);
inline const Sprite Tap = Sprite::Glyph(0xe913);
// A picture, not to be confused with `Theme::Target`, which is a length.
inline const Sprite Target = Sprite::Glyph(0xe1b3);
inline const Sprite Throw = Sprite::Glyph(0xea33);
inline const Sprite Tune = Sprite::Glyph(0xe429);
inline const Sprite Up = Sprite::Glyph(0xe316);
inline const Sprite Video = Sprite::Glyph(0xf06a);
inline const Sprite Walk = Sprite::Glyph(0xe536);

}  // namespace Rubbleyard::Icons
