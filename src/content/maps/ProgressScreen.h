#pragma once

namespace Rubbleyard {

/// The screen that hides a map until its buildings stand.
void CreateProgressScreen();

}  // namespace Rubbleyard
