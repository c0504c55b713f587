/*
 * Looks up and replaces clips by a linear search for the first pair whose base clip has the given
 * name.
 */
#include "game/characters/AnimationClipOverrides.h"

#include <algorithm>

namespace Rubbleyard {
namespace {

// Each pair needs a base clip, even one without a replacement, since the search reads its name.
std::string_view BaseNameOf(const ClipOverride& pair) {
    return pair.base->Name();
}

}  // namespace

SharedClip AnimationClipOverrides::Get(std::string_view baseName) const {
    const auto pair = std::ranges::find(pairs, baseName, BaseNameOf);
    return pair == pairs.end() ? nullptr : pair->replacement;
}

void AnimationClipOverrides::Set(std::string_view baseName, SharedClip replacement) {
    const auto pair = std::ranges::find(pairs, baseName, BaseNameOf);
    if (pair != pairs.end()) pair->replacement = std::move(replacement);
}

}  // namespace Rubbleyard
