/*
 * Keeps two symmetric tables of layer masks, one for pairs that collide and one for pairs that at
 * least trigger, with every pair colliding at first.
 */
#pragma once

#include <array>

#include "engine/physics/Physics.h"

namespace Rubbleyard {

/// The layer matrix.
class LayerRules {
public:
    LayerRules() {
        solid.fill(LayerMask::All());
        sensed.fill(LayerMask::All());
    }

    LayerMask CollidingWith(Layer layer) const { return solid.at(layer); }
    LayerMask TriggeringWith(Layer layer) const { return sensed.at(layer); }

    void Set(Layer a, Layer b, LayerRule rule) {
        // Collide sets the pair in both tables, Ignore clears it from both, and a rule between
        // them leaves it in `sensed` alone.
        Set(solid, a, b, rule == LayerRule::Collide);
        Set(sensed, a, b, rule != LayerRule::Ignore);
    }

private:
    using Matrix = std::array<LayerMask, LayerCount>;

    static void Set(Matrix& matrix, Layer a, Layer b, bool on) {
        matrix.at(a) = on ? matrix.at(a) | LayerMask{b} : matrix.at(a) & ~LayerMask{b};
        matrix.at(b) = on ? matrix.at(b) | LayerMask{a} : matrix.at(b) & ~LayerMask{a};
    }

    Matrix solid;
    Matrix sensed;
};

}  // namespace Rubbleyard
