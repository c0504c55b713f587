#pragma once

#include "content/voxels/PieceKind.h"

/// The loose things and animal figures that the catalogue offers and the maps set out.
namespace Rubbleyard::Props {

inline constexpr PieceKind Crate{"Crate", Stance::Loose, MaterialLevel::tree, 15};
inline constexpr PieceKind Cask{"Cask", Stance::Loose, MaterialLevel::tree, 25};
inline constexpr PieceKind Television{"Television", Stance::Loose, MaterialLevel::tree, 15};
inline constexpr PieceKind Sofa{"Sofa", Stance::Loose, MaterialLevel::tree, 40};
inline constexpr PieceKind Piano{"Piano", Stance::Loose, MaterialLevel::tree, 120};
inline constexpr PieceKind Fridge{"Fridge", Stance::Loose, MaterialLevel::plaster, 60};
inline constexpr PieceKind Safe{"Safe", Stance::Loose, MaterialLevel::metal, 200};
inline constexpr PieceKind Cone{"Cone", Stance::Loose, MaterialLevel::tree, 4};

inline constexpr PieceKind Cow{"Cow", Stance::Loose, MaterialLevel::human, 120};
inline constexpr PieceKind Pig{"Pig", Stance::Loose, MaterialLevel::human, 50};
inline constexpr PieceKind Sheep{"Sheep", Stance::Loose, MaterialLevel::human, 40};

/// The side of a crate in metres, for stacking them.
inline constexpr float CrateSide = 0.91f;

}  // namespace Rubbleyard::Props
