#pragma once

#include "kit/Sound.h"

// The raw sounds. Each lasts `seconds` and peaks at about 1; the same seed gives the same sound.

namespace Rubbleyard {

Sound Sine(const Glide& pitch, float seconds);
Sound Triangle(const Glide& pitch, float seconds);
Sound Square(const Glide& pitch, float seconds);
Sound Saw(const Glide& pitch, float seconds);
/// A sine whose phase is bent by another at `ratio` times its pitch. Whole ratios are reedy, others metallic or alien;
/// a `depth` of 1 is mellow and one of 8 shrill.
Sound Modulated(const Glide& pitch, float seconds, float ratio, float depth);

/// A hiss of all frequencies alike.
Sound Noise(float seconds, int seed = 1);
/// Deep noise, with nothing much above `cutoff`: blasts, engines, thunder.
Sound Rumble(const Glide& cutoff, float seconds, int seed = 1);
/// Random pops, `rate` a second: fire, sparks, gravel.
Sound Crackle(const Glide& rate, float seconds, int seed = 1);

/// Something struck: sines at those multiples of `pitch`, the higher ones fainter and shorter.
/// `{1, 2.8f, 5.4f, 8.9f}` is a metal bar, `{1, 4, 10}` a wooden one.
Sound Struck(float pitch, const std::vector<float>& overtones, float halfLife);

/// The pitch of a note in hertz; 60 is middle C, and a step is a semitone.
float NotePitch(int note);

}  // namespace Rubbleyard
