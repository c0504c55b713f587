#pragma once

/// The lengths, in metres, below which physics takes two things to be the same, or in touch, or not worth a move.
///
/// Each one hides an error or a jitter so that it is not seen or felt, and each must stay well under the sizes that
/// the game builds with, so that it never swallows a real shape. Those sizes are: the cells of small models (weapons,
/// hands) of 0.011 to 0.018; character cells of 0.045; debris of a few of those; street furniture cells of 0.1;
/// building cells of 0.2; and a character's capsule of radius 0.35 to 0.4. They are ordered from the largest.
namespace Rubbleyard::Tolerances {

/// A body that has sunk no deeper than this into a mesh's facet is sliding over it, so the edges of that facet do not
/// catch it. A fifth of a building cell: the seams between a building's faces are never felt, and a body has to be
/// knocked a good way into a wall before its edges count.
inline constexpr float SeamDepth = 0.04f;

/// A contact of one pair that lies this close to one of the last step is the same, and starts from its impulse. It is
/// far more than a resting body moves in a step, and two small model cells. A patch keeps, besides its deepest
/// contact, only those that lie a third of it from the others, so that the few it keeps span it.
inline constexpr float SamePoint = 0.03f;

/// How far apart two shapes may be and still have their contacts found. The solver keeps them until then, which
/// stops contacts from flickering on and off as a body rocks. It is the library's own threshold, which the mesh
/// contacts share.
inline constexpr float ContactReach = 0.02f;

/// The gap that a walking capsule keeps to everything, so that it neither pushes bodies nor starts a move in touch.
/// One small model cell: at a capsule's radius of 0.35 the gap is never seen.
inline constexpr float Skin = 0.015f;

/// The rounding of a hull's corners, so that shallow contacts are found without the slow test for overlapping shapes.
/// The points give way to it, so a hull stays its size; a debris piece of a few character cells keeps its shape.
inline constexpr float HullMargin = 0.01f;

/// A body that overlaps a facet's edge by less than this, sideways, merely brushes past it. Two thirds of a small
/// model cell.
inline constexpr float BrushDepth = 0.01f;

/// Nearer than this is touching for the contact reports: the library keeps contacts out to `ContactReach`, and a pair
/// that has drifted apart by a third of a small model cell has parted.
inline constexpr float TouchDistance = 0.005f;

/// How far a walking capsule may overlap something before it moves out: the error of a slide along a slope.
inline constexpr float HarmlessOverlap = 0.002f;

/// What a leaf of the query index reaches past its collider's bounds, and what a line test of the index allows for
/// rounding, so that nothing that a query would hit is left out of the search. A millimetre is far more than the
/// rounding of coordinates of a town of 100 m, and far less than any collider.
inline constexpr float IndexSlack = 1e-3f;

/// A body's transform that has moved less than this from where physics last put it has not been moved by anyone.
/// Rounding on the way through a hierarchy moves it by a few millionths of a metre at the town's distances.
inline constexpr float PoseSlack = 2e-4f;

/// A sweep that has come this close has met its target. The sweep then stops and reports the distance so far, so a
/// hit lies up to this short of the exact one.
inline constexpr float SweepContact = 1e-4f;

/// Two facets this close to a probe are equally near, and the one with the shorter way out tells which side it is on.
inline constexpr float NearestTie = 1e-4f;

/// The smallest radius or stretch of a shape. Smaller ones would make directions and normals out of rounding errors.
inline constexpr float SmallestScale = 1e-4f;

}  // namespace Rubbleyard::Tolerances
