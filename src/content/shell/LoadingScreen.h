#pragma once

namespace Rubbleyard {

/// Makes the one `Loading`, with its opening bar and its loading screen. A game that does not start at the splash goes
/// without the bar.
void CreateLoading(bool withOpeningBar);

void BuildSplashScene();

}  // namespace Rubbleyard
