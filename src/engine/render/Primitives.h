#pragma once

#include "engine/render/Mesh.h"

/// Closed meshes about the origin, with normals, texture coordinates and tangents. Each call makes a new one.
namespace Rubbleyard::Primitives {

MeshPtr Box(const Vec3& size = Vec3(1));
MeshPtr Sphere(float radius = 0.5f, int segments = 20);
/// Stands along the y axis.
MeshPtr Cylinder(float radius = 0.5f, float height = 1, int segments = 20);

}  // namespace Rubbleyard::Primitives
