/*
 * Turns each particle into a billboard, a quad or a cube on the draw list, as its look demands.
 * The share of its life that has passed drives the size and colour curves; the particle itself is
 * not changed.
 */
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"

namespace Rubbleyard {
namespace {

// A puff is shaded as if lit from above, so it only rocks about its upright pose.
constexpr float PuffTilt = 35;

void AddSpark(DrawList& list, const Vec3& head, const Vec3& streak, float size, const Color& color, Blend blend) {
    // A spark at rest, or flying straight along the line of sight, has no sideways direction, so
    // it is drawn as a round spot.
    const Vec3 side = Normalized(Cross(streak, list.eye - head));
    if (IsNearZero(side)) return list.AddBillboard(head, size, 0, Stamp::Glow, color, blend);
    // Adds half a size beyond both ends: a streak of 1 m with size 0.2 reaches from 1.1 m behind
    // the head to 0.1 m ahead of it.
    const Vec3 halfLength = (streak + Normalized(streak) * size) / 2.0f;
    list.AddQuad(head - streak / 2.0f, side * (size / 2), halfLength, Stamp::Glow, color, blend);
}

}  // namespace

void ParticleSystem::Submit(DrawList& list) const {
    if (particles.empty()) return;
    // Following particles are stored in the object's space, without its scale; the others are in
    // world space already.
    const Vec3 origin = desc.followsObject ? GetTransform().Position() : Vec3();
    const Quat axes = desc.followsObject ? GetTransform().Rotation() : Quat::Identity;

    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const Vec3 position = origin + axes * particle.position;
        const float size = particle.size * desc.sizeOverLife.Evaluate(life);
        const Color color = particle.color * desc.colorOverLife.Evaluate(life) * tint;
        if (desc.lightRange > 0 && &particle == &particles[particles.size() / 2]) {
            list.lights.push_back({position, desc.lightRange, Vec3(color.r, color.g, color.b) * color.a});
        }
        const auto billboard = [&](Stamp stamp, float angle) {
            list.AddBillboard(position, size, angle, stamp, color, desc.blend);
        };
        switch (desc.look) {
            case ParticleLook::Glow: billboard(Stamp::Glow, 0); break;
            // The sine keeps the tilt within its limit however far the angle has run.
            case ParticleLook::Puff: billboard(Stamp::Puff, PuffTilt * std::sin(Radians(particle.angle))); break;
            case ParticleLook::Ring: billboard(Stamp::Ring, 0); break;
            case ParticleLook::Star: billboard(Stamp::Star, particle.angle); break;
            case ParticleLook::GroundRing:
                list.AddQuad(position, Axis::Right * (size / 2), Axis::Forward * (size / 2), Stamp::Ring, color,
                             desc.blend);
                break;
            case ParticleLook::Spark:
                // Capping the time by the age keeps a new spark from reaching back past its
                // birthplace.
                AddSpark(list, position, axes * particle.velocity * std::min(desc.stretch, particle.age), size, color,
                         desc.blend);
                break;
            case ParticleLook::Cube:
                list.cubes.push_back({position, size, Quat::AboutAxis(particle.spinAxis, particle.angle), color});
                break;
        }
    }
}

}  // namespace Rubbleyard
