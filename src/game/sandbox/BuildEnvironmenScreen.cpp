/*
 * Turns a count of finished objects into a bar and a percentage.
 */
#include "game/sandbox/BuildEnvironmenScreen.h"

#include <fmt/core.h>

namespace Rubbleyard {

void BuildEnvironmenScreen::ChangeInfor(int current, int total) {
    // A total of 0 counts as no progress instead of being divided by. With 1 of 3 done the text
    // shows 33.33%.
    const float share = total > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(total)) : 0;
    if (filledImage) filledImage->SetFill(share);
    loadingText->text = fmt::format("LOADING ..{}%", RoundHalfEven(share * 100, 2));
}

}  // namespace Rubbleyard
