#pragma once

namespace Rubbleyard {

/// A practice yard in which a robot shows off the laser sword.
void BuildBladeDemo();

}  // namespace Rubbleyard
