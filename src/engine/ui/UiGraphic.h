#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace Rubbleyard {

/// Where a graphic below a `UiMask` is drawn and touched.
enum class StencilTest { InsideMask, OutsideMask };

/// Base of what a canvas draws in an object's rectangle, one to an object. A disabled one is not drawn or touched.
class UiGraphic : public Component {
public:
    Color color = Color::White;
    /// False lets pointers pass through to what lies behind.
    bool takesPointers = true;

    virtual StencilTest GetStencilTest() const { return StencilTest::InsideMask; }
};

}  // namespace Rubbleyard
