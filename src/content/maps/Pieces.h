/*
 * Constants that each tie a voxel model's name to a stance, a material level and, for some, a
 * mass. The plans of the maps open this namespace and pass the constants to MapPlan::Put along
 * with the sites to stand on. A change here therefore reaches the pieces of that kind in the town
 * and on the proving ground alike.
 */
#pragma once

#include "content/voxels/PieceKind.h"

/// What maps are built of, besides the props.
namespace Rubbleyard::Pieces {

using enum MaterialLevel;
using enum Stance;

inline constexpr PieceKind Shop{"Shop", Building, plaster, 3000};
inline constexpr PieceKind Hotel{"Hotel", Building, brick, 4000};
// Written with field names because it also sets `isStored`, which no other kind here does.
inline constexpr PieceKind Diner{
    .model = "Diner", .stance = Building, .level = plaster, .mass = 2500, .isStored = true};
inline constexpr PieceKind Bank{"Bank", Building, brick, 4000};
inline constexpr PieceKind Vault{"Vault", Building, extrame, 3000};
inline constexpr PieceKind Chapel{"Chapel", Building, plaster, 8000};
inline constexpr PieceKind Cottage{"Cottage", Building, tree, 2000};
inline constexpr PieceKind Villa{"Villa", Building, tree, 2500};
inline constexpr PieceKind Barn{"Barn", Building, tree, 3000};
inline constexpr PieceKind Factory{"Factory", Building, brick, 8000};
inline constexpr PieceKind PetrolStation{"PetrolStation", Building, metal, 3000};
inline constexpr PieceKind Container{"Container", Building, metal, 800};
inline constexpr PieceKind WaterTower{"WaterTower", Rooted, tree, 1200};

inline constexpr PieceKind Oak{"Oak", Rooted, tree, 300};
inline constexpr PieceKind Maple{"Maple", Rooted, tree, 300};
inline constexpr PieceKind Cherry{"Cherry", Rooted, tree, 300};
inline constexpr PieceKind Pine{"Pine", Rooted, tree, 300};
// Without a mass, the default of PieceKind applies. Of the Fixed kinds here, only the Fountain
// gives one; the Building and Rooted kinds all do.
inline constexpr PieceKind Bush{"Bush", Fixed, plant};
inline constexpr PieceKind Hedge{"Hedge", Fixed, plant};
inline constexpr PieceKind FlowerBed{"FlowerBed", Fixed, plant};
inline constexpr PieceKind Sunflowers{"Sunflowers", Fixed, plant};
inline constexpr PieceKind Haystack{"Haystack", Fixed, plant};

inline constexpr PieceKind StreetLamp{"StreetLamp", Rooted, metal, 60};
inline constexpr PieceKind Hydrant{"Hydrant", Fixed, metal};
inline constexpr PieceKind PhoneBox{"PhoneBox", Rooted, plaster, 150};
inline constexpr PieceKind Bench{"Bench", Rooted, tree, 40};
inline constexpr PieceKind FruitStall{"FruitStall", Rooted, tree, 150};
inline constexpr PieceKind FlowerStall{"FlowerStall", Rooted, tree, 150};
inline constexpr PieceKind Fountain{"Fountain", Fixed, brick, 2000};
inline constexpr PieceKind Scarecrow{"Scarecrow", Rooted, human, 30};
inline constexpr PieceKind PicketFence{"PicketFence", Fixed, tree};
inline constexpr PieceKind Paddock{"Paddock", Fixed, tree};
// `none` is a level of its own and not a missing value: the proving ground's row of walls, ordered
// by toughness, ends with it.
inline constexpr PieceKind Headstones{"Headstones", Fixed, none};

}  // namespace Rubbleyard::Pieces
