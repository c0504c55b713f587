/*
 * Keeps enabled volumes in a shared running list, from which the bloom to show is picked.
 */
#include "engine/render/PostVolume.h"

#include "engine/render/Running.h"

namespace Rubbleyard {

std::optional<Bloom> PostVolume::ActiveBloom() {
    std::optional<Bloom> newest;
    for (const PostVolume* volume : Running<PostVolume>::All()) {
        if (volume->bloom) newest = volume->bloom;
    }
    // A newest bloom that is switched off gives none, even if an older volume's is on.
    return newest && newest->active ? newest : std::nullopt;
}

void PostVolume::OnEnable() {
    Running<PostVolume>::Add(*this);
}

void PostVolume::OnDisable() {
    Running<PostVolume>::Remove(*this);
}

}  // namespace Rubbleyard
