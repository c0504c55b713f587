#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// The sky, the light that it sheds, and the fog. The defaults are a sunny day.
struct AtmosphereDesc {
    Color zenith = Color::Hex(0x3f8fe6);
    /// Also the colour of the fog and of the haze that far things fade into.
    Color horizon = Color::Hex(0xcfe8f7);
    /// From 0, a clear sky, to 1.
    float cloudCover = 0.4f;
    /// What lights a face that looks up and one that looks down.
    Color skyLight = Color::Hex(0xa6b4d2);
    Color groundLight = Color::Hex(0xb6a898);
    /// Where the fog begins and where it hides everything, while `Quality::fog` is on.
    float fogStart = 8;
    float fogEnd = 130;
};

/// Gives its scene an atmosphere other than the default one.
class Atmosphere : public Component {
public:
    AtmosphereDesc desc;

    explicit Atmosphere(const AtmosphereDesc& description = {}) : desc(description) {}

    /// That of the newest running `Atmosphere`, or the default.
    static AtmosphereDesc Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Rubbleyard
