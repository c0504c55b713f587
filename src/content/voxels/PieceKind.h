#pragma once

#include <string_view>

#include "game/core/MaterialLevel.h"

namespace Rubbleyard {

/// How a breakable model stands in the world.
enum class Stance {
    /// What is cut off drops, and the rest comes loose when little of it is left.
    Building,
    /// Stands fast until it is cut through or loses its footing, and then falls over.
    Rooted,
    /// What is left of it never moves.
    Fixed,
    /// A free body that a finger can grab.
    Loose,
};

/// A model, and what it is made of.
struct PieceKind {
    std::string_view model;
    Stance stance = Stance::Fixed;
    MaterialLevel level = MaterialLevel::tree;
    /// Kilograms.
    float mass = 50;
    /// It is built from a data asset in memory, not from the package's files.
    bool isStored = false;

    /// What hits cut off it drops away, so its model has to start in one piece.
    constexpr bool Collapses() const { return stance == Stance::Building || stance == Stance::Rooted; }
};

}  // namespace Rubbleyard
