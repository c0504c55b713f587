#pragma once

namespace Rubbleyard {

void BuildHomeScene();

/// The street behind the home menu, with its light and its camera.
void CreateHomeBackdrop();

}  // namespace Rubbleyard
