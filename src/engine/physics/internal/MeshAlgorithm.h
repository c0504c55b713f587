#pragma once

class btCollisionDispatcher;

namespace Rubbleyard {

/// Makes the dispatcher find the contacts of convex shapes with meshes our way. The library's own way takes triangles
/// for two-sided, finds one point for each in a step, trips on their seams, and keeps four points for a whole mesh.
void RegisterMeshAlgorithm(btCollisionDispatcher& dispatcher);

/// Steady-clock seconds that the calling thread has spent finding contacts with meshes, since it began.
double MeshAlgorithmSeconds();

}  // namespace Rubbleyard
