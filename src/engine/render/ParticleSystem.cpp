/*
 * Simulates particle systems, which a shared driver steps while they run. A step moves the old
 * particles, drops the expired ones, adds new ones and reports collisions last, when the particle
 * list is no longer in use, since a listener may clear it. `Play`, `Stop` and `Clear` act on the
 * whole tree, but `Emit` on one system. `requested` holds bursts and emitted counts until they are
 * spawned, and `owed` carries fractions of a particle from step to step.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/physics/Physics.h"
#include "engine/render/Running.h"
#include "engine/scene/Failure.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr Vec3 WorldGravity{0, -9.81f, 0};
// Lifts a bounced particle off the surface, so that its next cast does not start on it.
constexpr float SurfaceGap = 0.01f;
// A particle this slow, on a surface whose normal points this far up, lies still and casts no more rays.
constexpr float RestingSpeed = 0.4f;
// The cosine of a slope of about 46 degrees.
constexpr float LeastFloorSlope = 0.7f;
constexpr float Never = std::numeric_limits<float>::infinity();

class ParticleDriver final : public System {
public:
    std::uint64_t NextSeed() { return seeds.Bits(); }

    void UpdateEffects() override {
        // A collision listener may start and stop other systems.
        const auto running = Running<ParticleSystem>::All();
        for (ParticleSystem* system : std::vector(running.begin(), running.end())) {
            if (system->IsRunning()) Guarded(*system, [&] { system->Simulate(Time::Delta()); });
        }
    }

private:
    RandomGenerator seeds{1};
};

template <class T>
T Draw(const Between<T>& range, RandomGenerator& random) {
    return Lerp(range.from, range.to, random.Real());
}

/// Evenly spread over the directions within `spread` degrees of the forward axis.
Vec3 DirectionInCone(float spread, RandomGenerator& random) {
    // Equal slices of z cover equal areas of a sphere, so z is drawn evenly rather than the angle.
    // A spread of 60 gives z from 0.5 to 1.
    const float z = random.Real(std::cos(Radians(spread)), 1);
    const float angle = random.Real(0, 2 * Pi);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleDesc description)
    : desc(std::move(description)), random(Use<ParticleDriver>().NextSeed()) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInTree<ParticleSystem>()) {
        // A loop that is still emitting is left alone; anything else starts afresh and keeps its
        // living particles.
        if (!system->emitting || !system->desc.looping) system->Start();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInTree<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInTree<ParticleSystem>()) {
        system->particles.clear();
        // Otherwise the next step would still spawn what was asked for before.
        system->requested = 0;
    }
}

void ParticleSystem::Emit(int count) {
    if (IsRunning()) requested += count;
}

bool ParticleSystem::IsAlive() const {
    return IsBusy() || std::ranges::any_of(Object().GetAllInTree<ParticleSystem>(), &ParticleSystem::IsBusy);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!IsBusy()) {
        // `played` spares the object of a system that has never been started.
        if (played && desc.whenFinished == WhenFinished::DestroyObject && !IsAlive()) Object().Destroy();
        return;
    }
    Move(particles, std::vector(particles.size(), deltaTime));
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const Vec3 position = GetTransform().Position();
    // The first step after a start counts no movement, wherever the object was before.
    const Vec3 before = lastPosition.value_or(position);
    lastPosition = position;
    const int streamed = emitting ? AdvanceEmitter(deltaTime, Distance(before, position)) : 0;
    // `AdvanceEmitter` has to run first, as it may add a burst to `requested`. What exceeds the
    // room is dropped: with 395 of 400 alive, 3 streamed and 6 requested, 5 appear.
    const int due =
        std::min(streamed + std::exchange(requested, 0), desc.maxParticles - static_cast<int>(particles.size()));
    std::vector<float> times;
    for (int i = 0; i < due; ++i) {
        // A stream is spread over the frame that has passed, or slow frames would show it in clumps.
        const float early = i < streamed ? static_cast<float>(i) / static_cast<float>(streamed) : 0;
        particles.push_back(NewParticle(Lerp(position, before, early)));
        times.push_back(early * deltaTime);
    }
    // Brings each new particle from its birth to the end of the frame. Of four streamed, the first
    // has a whole frame's start position but no time to catch up, the last three quarters of a
    // frame; requested ones get 0.
    Move(std::span(particles).last(times.size()), times);
    ReportHits();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Running<ParticleSystem>::Add(*this);
    if (desc.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Running<ParticleSystem>::Remove(*this);
    particles.clear();
    requested = 0;
    emitting = false;
}

void ParticleSystem::Start() {
    emitting = true;
    played = true;
    // Runs up from minus the delay, so emission begins at 0.
    clock = -desc.delay;
    nextBurstAt = 0;
    owed = 0;
    lastPosition.reset();
}

int ParticleSystem::AdvanceEmitter(float deltaTime, float metresMoved) {
    const float end = desc.looping ? Never : desc.duration;
    // Counts just the part of the step between 0 and the end: from -0.01, a step of 0.03 emits for
    // 0.02 seconds.
    const float emittingTime = std::clamp(clock + deltaTime, 0.0f, end) - std::clamp(clock, 0.0f, end);
    clock += deltaTime;
    if (clock < 0) return 0;

    if (clock >= nextBurstAt) {
        requested += desc.burst;
        // Continues from the old mark, not the clock, so late frames do not make loops drift. A
        // loop without length bursts once.
        nextBurstAt = desc.looping && desc.duration > 0 ? nextBurstAt + desc.duration : Never;
    }
    emitting = clock < end;
    // At a rate of 50, a step of 0.03 owes 1.5: one particle now, and a half kept for later.
    owed += desc.rate * emittingTime + desc.ratePerMetre * metresMoved;
    const float whole = std::floor(owed);
    owed -= whole;
    return static_cast<int>(std::min(whole, static_cast<float>(desc.maxParticles)));
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Vec3& origin) {
    Particle particle{.position = random.InsideUnitSphere() * desc.radius,
                      .velocity = DirectionInCone(desc.spread, random),
                      .spinAxis = random.OnUnitSphere(),
                      .color = Draw(desc.color, random),
                      .size = Draw(desc.size, random),
                      .lifetime = Draw(desc.lifetime, random),
                      .angle = random.Real(0, FullTurn),
                      .spin = Draw(desc.spin, random)};
    particle.velocity *= Draw(desc.speed, random);
    // The random axis points to negative z about half the time, so one `spin` value turns
    // particles both ways.
    if (particle.spinAxis.z < 0) particle.spin = -particle.spin;
    if (!desc.followsObject) {
        particle.position += origin;
        particle.velocity = GetTransform().DirectionToWorld(particle.velocity);
    }
    return particle;
}

void ParticleSystem::Move(std::span<Particle> moving, std::span<const float> times) {
    std::vector<Vec3> steps;
    steps.reserve(moving.size());
    for (std::size_t i = 0; i < moving.size(); ++i) steps.push_back(Accelerate(moving[i], times[i]));
    // Following particles have positions in the object's space, which cannot be cast through the
    // world, so they pass through everything.
    if (!desc.collision || desc.followsObject) {
        for (std::size_t i = 0; i < moving.size(); ++i) {
            if (!moving[i].resting) moving[i].position += steps[i];
        }
        return;
    }
    // Their casts share one search; none of them changes what another meets.
    std::vector<LineSegment> segments;
    for (std::size_t i = 0; i < moving.size(); ++i) {
        if (!moving[i].resting) segments.push_back({moving[i].position, moving[i].position + steps[i]});
    }
    if (segments.empty()) return;
    const auto met = Physics::Linecasts(segments, desc.collision->layers, Triggers::Ignore);
    auto hit = met.begin();
    for (std::size_t i = 0; i < moving.size(); ++i) {
        // Resting particles added no segment, so `hit` must not advance for them.
        if (moving[i].resting) continue;
        if (*hit) {
            Bounce(moving[i], **hit);
        } else {
            moving[i].position += steps[i];
        }
        ++hit;
    }
}

Vec3 ParticleSystem::Accelerate(Particle& particle, float deltaTime) {
    particle.age += deltaTime;
    if (particle.resting) return {};
    const Vec3 gravity = desc.followsObject ? GetTransform().DirectionToLocal(WorldGravity) : WorldGravity;
    // Dividing slows a particle without ever turning it round: a drag of 4 over 0.5 seconds leaves
    // a third of its speed.
    particle.velocity = (particle.velocity + gravity * (desc.gravity * deltaTime)) / (1 + desc.drag * deltaTime);
    particle.angle += particle.spin * deltaTime;
    return particle.velocity * deltaTime;
}

void ParticleSystem::Bounce(Particle& particle, const RayHit& hit) {
    const ParticleCollisionDesc& rules = *desc.collision;
    // Recorded before the bounce, so that listeners get the velocity of the impact.
    if (onCollision.Count() > 0) hits.push_back({hit.collider->Object(), {hit.point, hit.normal, particle.velocity}});

    const Vec3 along = ProjectOnPlane(particle.velocity, hit.normal);
    // With a slide of 0.6 and a bounce of 0.3, (2, -4, 0) leaves level ground as (1.2, 1.2, 0).
    particle.velocity = along * rules.slide - (particle.velocity - along) * rules.bounce;
    particle.position = hit.point + hit.normal * SurfaceGap;
    particle.age += particle.lifetime * rules.lifetimeLoss;
    particle.resting = desc.gravity > 0 && hit.normal.y > LeastFloorSlope && Length(particle.velocity) < RestingSpeed;
}

void ParticleSystem::ReportHits() {
    // Emptied before any listener runs, so the loop works on a list that nobody else can change.
    std::vector<Hit> left = std::exchange(hits, {});
    while (!left.empty()) {
        SceneObject* object = left.front().object.Get();
        std::vector<ParticleCollisionEvent> events;
        for (const Hit& hit : left) {
            if (hit.object.Get() == object) events.push_back(hit.event);
        }
        // Each object gets one call with all its hits. The front hit always goes, so the loop
        // ends; hits whose object is gone are dropped together.
        std::erase_if(left, [&](const Hit& hit) { return hit.object.Get() == object; });
        if (object) onCollision.Raise(*object, events);
    }
}

}  // namespace Rubbleyard
