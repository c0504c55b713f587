#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace Rubbleyard {

/// How a part of an image is shown: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// How a picture file meets a rectangle of another shape: whole with bars, cropped, or distorted.
enum class ImageFit { Contain, Cover, Stretch };

/// Shows a sprite, multiplied by `color`. With an empty sprite it draws nothing but can still be touched.
class UiImage : public UiGraphic {
public:
    Sprite sprite = Sprite::Box();
    ImageFit fit = ImageFit::Contain;
    FillMethod fillMethod = FillMethod::Horizontal;

    /// The share that is drawn, kept within 0..1.
    float Fill() const { return fill; }
    void SetFill(float share) { fill = share > 0 ? std::min(share, 1.0f) : 0; }

private:
    float fill = 1;
};

}  // namespace Rubbleyard
