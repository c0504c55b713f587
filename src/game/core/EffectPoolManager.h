#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/ComponentPoolFactory.h"
#include "game/core/MaterialLevel.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

/// Shows the impact effect of a material, out of one pool for each.
class EffectPoolManager : public Singleton<EffectPoolManager> {
public:
    using Pool = Game::UI::Pool::ComponentPoolFactory;

    struct soundEffectLevel {
        std::string name;
        std::vector<AudioClip> clips;
    };

    /// Both lists go by material level.
    std::vector<soundEffectLevel> soundEffectLevels;
    std::vector<Ref<Pool>> gunImpacts;
    /// What a wounded vital body part drips.
    Template<> bodyBloodDriping;

    /// `none` shows as brick. A zero normal, or a level without a pool, shows nothing.
    virtual void CreatImpactVfx(MaterialLevel mat, const Vec3& spawnPos, const Vec3& normal);
    AudioClip GetRandomSoundLevel(int inLevel) const;
};

}  // namespace Rubbleyard
