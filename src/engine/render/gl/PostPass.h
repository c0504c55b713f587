/*
 * Keeps the programs and the small glow targets from one Draw to the next, so that only a new set
 * of features or a new glow format costs a rebuild.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/render/PostVolume.h"
#include "engine/render/gl/RenderTarget.h"

namespace Rubbleyard {

/// Stretches a drawn scene over the window, with whichever post effects are on.
class PostPass {
public:
    PostPass();

    void Draw(const RenderTarget& scene, bool postProcessing, GLuint window, Int2 windowSize);

private:
    struct Features {
        bool hdr = false;
        bool grading = false;
        bool bloom = false;

        // Gives the ordering that `finalPrograms` needs to use this as its key.
        auto operator<=>(const Features&) const = default;
    };

    const Gl::Texture& DrawGlow(const Gl::Texture& picture, const TargetFormat& format, const Bloom& bloom);
    const Gl::Program& FinalProgram(const Features& features);

    Gl::Program brightProgram;
    Gl::Program blurProgram;
    std::map<Features, Gl::Program> finalPrograms;
    // Both small targets stay empty until a glow is first drawn, and are replaced together.
    std::optional<RenderTarget> glow;
    std::optional<RenderTarget> halfBlurred;
};

}  // namespace Rubbleyard
