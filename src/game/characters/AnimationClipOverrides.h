#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Rubbleyard {

/// An animator's override pairs, reached by the name of the base clip.
class AnimationClipOverrides {
public:
    explicit AnimationClipOverrides(std::vector<ClipOverride> overridePairs = {}) : pairs(std::move(overridePairs)) {}

    /// Null when no base clip has that name, or nothing replaces it.
    SharedClip Get(std::string_view baseName) const;
    /// Does nothing when no base clip has that name.
    void Set(std::string_view baseName, SharedClip replacement);

    const std::vector<ClipOverride>& Pairs() const { return pairs; }

private:
    std::vector<ClipOverride> pairs;
};

}  // namespace Rubbleyard
