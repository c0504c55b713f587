#pragma once

#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/ParticleDesc.h"
#include "engine/render/Renderer.h"

namespace Rubbleyard {

struct RayHit;

struct ParticleCollisionEvent {
    Vec3 point;
    Vec3 normal;
    Vec3 velocity;
};

/// Emits, moves and draws particles. Playing, stopping and clearing also reach the systems on the objects below.
/// Particles are born at the end of the frame, so an effect may be shown first and placed afterwards.
/// Hiding the object stops and clears it.
class ParticleSystem : public Renderer {
public:
    ParticleDesc desc;
    /// Raised once a frame for each collider's object that particles struck.
    Event<SceneObject&, std::span<const ParticleCollisionEvent>> onCollision;

    explicit ParticleSystem(ParticleDesc description = {});

    /// Starts from the beginning, keeping the particles that are out. A looping system that is emitting just goes on.
    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();
    /// Removes the particles that are out.
    void Clear();
    /// Adds particles to this system alone, whether or not it is playing.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// It or a system below it is emitting or has particles out.
    bool IsAlive() const;
    std::size_t ParticleCount() const { return particles.size(); }

    /// For the engine: runs one frame.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) const override;

private:
    struct Particle {
        /// In the world, or along the object's axes when particles follow it.
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        float angle = 0;
        float spin = 0;
        bool resting = false;
    };
    struct Hit {
        Ref<SceneObject> object;
        ParticleCollisionEvent event;
    };

    void Start();
    bool IsBusy() const { return emitting || requested > 0 || !particles.empty(); }
    /// Advances the emitter's clock and returns how many particles of its steady stream fall due.
    int AdvanceEmitter(float deltaTime, float metresMoved);
    Particle NewParticle(const Vec3& origin);
    /// Moves each particle on by its time, bouncing it off whatever lies on its way.
    void Move(std::span<Particle> moving, std::span<const float> times);
    /// Ages the particle and speeds it up, and returns how far it goes in the time.
    Vec3 Accelerate(Particle& particle, float deltaTime);
    void Bounce(Particle& particle, const RayHit& hit);
    void ReportHits();

    std::vector<Particle> particles;
    std::vector<Hit> hits;
    // Its own generator, so that how an effect looks never changes the game's dice.
    RandomGenerator random;
    std::optional<Vec3> lastPosition;
    float clock = 0;
    float nextBurstAt = 0;
    float owed = 0;
    int requested = 0;
    bool emitting = false;
    bool played = false;
};

}  // namespace Rubbleyard
