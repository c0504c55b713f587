/*
 * Test doubles that replace the damage, push and impact calls of the game classes and append what
 * they receive to public vectors, so tests can compare order, count and values afterwards.
 */
#pragma once

#include "game/characters/ActiveBody.h"
#include "game/core/EffectPoolManager.h"

namespace Rubbleyard {

/// A body part that only takes note.
class Dummy : public ActiveBody {
public:
    void TakeDamageToBody(const Vec3& point, const Vec3&, float, float, float, int damage, MaterialLevel,
                          float) override {
        points.push_back(point);
        hits.push_back(damage);
        damageTaken += damage;
    }
    void AddForceToBody(const Vec3&, float force, float) override { pushes.push_back(force); }

    std::vector<Vec3> points;
    /// The damage of each hit.
    std::vector<int> hits;
    // The sum of all hits, for tests that care about the total.
    int damageTaken = 0;
    std::vector<float> pushes;
};

class ImpactLog : public EffectPoolManager {
public:
    void CreatImpactVfx(MaterialLevel mat, const Vec3&, const Vec3&) override { shown.push_back(mat); }

    std::vector<MaterialLevel> shown;
};

}  // namespace Rubbleyard
