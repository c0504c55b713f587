#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

namespace Rubbleyard {

/// Paints every `Stamp` into one texture, premultiplied.
Gl::Texture MakeStampAtlas();

/// The texture coordinates of a place in a stamp, which runs from 0 to 1 both ways.
Vec2 StampCoordinates(Stamp stamp, const Vec2& place);

}  // namespace Rubbleyard
