#pragma once

namespace Rubbleyard {

/// Installs the services and makes the advertising and analytics objects, which outlive every scene. Once in a world.
void CreateAdObjects();

}  // namespace Rubbleyard
