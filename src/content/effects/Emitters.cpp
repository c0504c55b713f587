/*
 * Turns lists of particle descriptions into objects, and supplies the basic descriptions that such
 * lists are made from. Both ways of making an effect adjust the recipe first and then go through
 * `Build`, which returns the first system as the handle to the whole. The basic emitters derive
 * speeds, radii and light from a few arguments, so that an effect can be scaled and then tuned
 * field by field.
 */
#include "content/effects/Emitters.h"

#include "game/core/Layers.h"

namespace Rubbleyard::Effects {

ParticleSystem& Build(SceneObject& object, const Recipe& recipe) {
    // The recipe must not be empty. One with four entries puts the first on `object` and the other
    // three on children.
    auto& main = object.Add<ParticleSystem>(recipe.front());
    for (const ParticleDesc& desc : std::span(recipe).subspan(1))
        object.AddChild("Particles").Add<ParticleSystem>(desc);
    return main;
}

ParticleSystem& AddIdle(SceneObject& parent, std::string name, Recipe recipe, const Vec3& localPosition,
                        const Quat& localRotation) {
    // All of them are held back, not just the first, or the children would start as soon as they
    // were enabled.
    for (ParticleDesc& desc : recipe) desc.playOnEnable = false;
    return Build(parent.AddChild(std::move(name), localPosition, localRotation), recipe);
}

Template<ParticleSystem> SelfEnding(std::string name, Recipe recipe) {
    // The first system sits on the root, so its end takes the children along. Put the emitter that
    // should decide the effect's length first.
    recipe.front().whenFinished = WhenFinished::DestroyObject;
    // The recipe moves into the builder, which can then make any number of copies after this call
    // has returned.
    return {std::move(name),
            [recipe = std::move(recipe)](SceneObject& root) -> ParticleSystem& { return Build(root, recipe); }};
}

Quat Upwards() {
    // For emitters whose parent stands upright, as particles leave along the forward axis.
    return Quat::Between(Axis::Forward, Axis::Up);
}

// Full colour lasts for the first 30% of the time and then fades to nothing. The light reaches a
// little further for bigger flashes: 2.36 at a size of 0.3.
ParticleDesc Flash(float size, const Color& color, float seconds) {
    return {.burst = 1,
            .lifetime = seconds,
            .blend = Blend::Additive,
            .size = size,
            .sizeOverLife = {{0, 0.8f}, {1, 1.1f}},
            .color = color.Shaded(1.6f),
            .colorOverLife = {{0.3f, Color::White}, {1, Color::White.WithAlpha(0)}},
            .lightRange = 2 + size * 1.2f};
}

ParticleDesc Sparks(int count, float speed, const Color& color) {
    return {.burst = count,
            .spread = 70,
            .lifetime = {0.2f, 0.5f},
            .speed = {speed * 0.4f, speed},
            .gravity = 0.8f,
            .drag = 1.5f,
            .look = ParticleLook::Spark,
            .size = {0.03f, 0.05f},
            .color = color.Shaded(1.5f)};
}

// Speeds run from 40% to 100% of `speed`. The cubes keep their size for 70% of their life, so one
// that lasts 1 s starts to shrink at 0.7 s.
ParticleDesc Chips(int count, float size, float speed, const Between<Color>& color) {
    return {.burst = count,
            .spread = 55,
            .lifetime = {0.7f, 1.3f},
            .speed = {speed * 0.4f, speed},
            .gravity = 1,
            .spin = {200, 700},
            .look = ParticleLook::Cube,
            .size = {size * 0.6f, size * 1.2f},
            .sizeOverLife = {{0.7f, 1}, {1, 0}},
            .color = color,
            .collision = ParticleCollisionDesc{.layers = {Layers::Default, Layers::Ground}}};
}

// Everything scales with `size`: 0.5 gives speeds of 0.5 to 2 and puffs of 0.35 to 0.6, which end
// 1.2 times as wide. The strong drag stops them early, and the fade to zero alpha hides their end.
ParticleDesc Dust(int count, float size, const Between<Color>& color) {
    return {.burst = count,
            .spread = 50,
            .radius = size * 0.15f,
            .lifetime = {0.5f, 0.9f},
            .speed = {size, size * 4},
            .gravity = -0.04f,
            .drag = 4,
            .spin = {20, 70},
            .look = ParticleLook::Puff,
            .size = {size * 0.7f, size * 1.2f},
            .sizeOverLife = {{0, 0.35f}, {0.25f, 0.8f}, {1, 1.2f}},
            .color = color,
            .colorOverLife = {{0.25f, Color::White.WithAlpha(0.85f)}, {1, Color::White.WithAlpha(0)}}};
}

// No base colour is set, as the whole look comes from the colours over life. Values above 1 make
// the young flames glow, and the alpha reaches 0 so that the soot does not vanish with a pop.
ParticleDesc Flames(int count, float size) {
    return {.burst = count,
            .radius = size * 0.3f,
            .lifetime = {0.45f, 0.75f},
            .speed = {0, size},
            .gravity = -0.5f,
            .drag = 2,
            .spin = {60, 200},
            .look = ParticleLook::Puff,
            .size = {size * 0.7f, size * 1.2f},
            .sizeOverLife = {{0, 0.45f}, {0.25f, 1}, {1, 0.6f}},
            .colorOverLife = {{0, {1.7f, 1.5f, 0.8f, 1}},
                              {0.22f, {1.5f, 0.95f, 0.2f, 1}},
                              {0.5f, {1.25f, 0.42f, 0.08f, 0.95f}},
                              {0.75f, {0.55f, 0.17f, 0.1f, 0.75f}},
                              {1, {0.2f, 0.18f, 0.18f, 0}}}};
}

// The curve ends at 1, which makes `size` the final width. A ring of 2.4 lasting 0.35 s starts at
// 0.24 and is already 1.68 wide after about 0.12 s, then slows down.
ParticleDesc Ripple(float size, const Color& color, float seconds) {
    return {.burst = 1,
            .lifetime = seconds,
            .look = ParticleLook::Ring,
            .size = size,
            .sizeOverLife = {{0, 0.1f}, {0.35f, 0.7f}, {1, 1}},
            .color = color,
            .colorOverLife = {{0.2f, Color::White}, {1, Color::White.WithAlpha(0)}}};
}

ParticleDesc Stream(ParticleDesc desc, float perSecond) {
    desc.looping = true;
    // Without this, a description made with a count would open the stream with a puff.
    desc.burst = 0;
    desc.rate = perSecond;
    return desc;
}

}  // namespace Rubbleyard::Effects
