#pragma once

#include "engine/ui/UiImage.h"

namespace Rubbleyard {

/// An image that shows only outside the mask above it, and so has a hole of the mask's shape.
class CutoutMaskUI : public UiImage {
public:
    StencilTest GetStencilTest() const override { return StencilTest::OutsideMask; }
};

}  // namespace Rubbleyard
