#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/Layer.h"

namespace Rubbleyard {

/// Each particle draws its own value from between the two.
template <class T>
struct Between {
    T from;
    T to;

    constexpr Between(const T& only = {}) : from(only), to(only) {}
    constexpr Between(const T& first, const T& second) : from(first), to(second) {}
};

enum class ParticleLook {
    /// A round spot that fades towards its rim.
    Glow,
    /// A lumpy, shaded cloud.
    Puff,
    /// A spot drawn out along its motion.
    Spark,
    /// A thin circle that faces the camera.
    Ring,
    /// A thin circle that lies level.
    GroundRing,
    /// A spot with pointed rays.
    Star,
    /// A solid, lit, tumbling cube, which ignores alpha and blending.
    Cube,
};

struct ParticleCollisionDesc {
    LayerMask layers = LayerMask::All();
    /// The share of its speed into a surface that a particle gets back, and of its speed along it that it keeps.
    float bounce = 0.3f;
    float slide = 0.6f;
    /// The share of its whole lifetime that each hit costs; 1 ends it.
    float lifetimeLoss = 0;
};

/// What a particle system does once it has stopped and its last particle, and those of the systems below it, are gone.
enum class WhenFinished { Stay, DestroyObject };

struct ParticleDesc {
    /// Plays whenever its object becomes active.
    bool playOnEnable = true;
    bool looping = false;
    /// Seconds from `Play` to the first particle.
    float delay = 0;
    /// Seconds for which it emits, or the length of one loop.
    float duration = 0;
    /// Particles at the start of each loop, for each second, and for each metre that the object moves.
    int burst = 0;
    float rate = 0;
    float ratePerMetre = 0;
    int maxParticles = 400;
    WhenFinished whenFinished = WhenFinished::Stay;

    /// Particles leave within this many degrees of the object's forward axis; 180 is every way.
    float spread = 180;
    /// They start within this distance of the object.
    float radius = 0;
    /// They move along with the object, rather than staying behind in the world.
    bool followsObject = false;

    Between<float> lifetime = 1;
    Between<float> speed = 0;
    /// As a share of the world's; negative rises.
    float gravity = 0;
    /// The rate for each second at which speed dies away.
    float drag = 0;
    /// Degrees a second, either way round.
    Between<float> spin = 0;

    ParticleLook look = ParticleLook::Glow;
    Blend blend = Blend::Transparent;
    /// Across, in metres. The object's scale plays no part.
    Between<float> size = 0.1f;
    /// Multiplies the size over a life that runs from 0 to 1.
    Curve sizeOverLife = 1;
    /// Channels above 1 glow when bloom is on.
    Between<Color> color = Color::White;
    /// Multiplies the colour over a life that runs from 0 to 1.
    Gradient colorOverLife = {{0.5f, Color::White}, {1, Color::White.WithAlpha(0)}};
    /// A spark is as long as the way it covers in this many seconds.
    float stretch = 0.04f;
    /// Above 0, the middle particle lights what is within this many metres, in its own colour and as it fades.
    float lightRange = 0;

    /// Unset, particles pass through everything.
    std::optional<ParticleCollisionDesc> collision;
};

}  // namespace Rubbleyard
