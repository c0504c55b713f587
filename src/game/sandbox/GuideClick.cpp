/*
 * Passes a tap on to the listeners, then to the guide, then optionally to the spawner.
 */
#include "game/sandbox/GuideClick.h"

#include "engine/render/Display.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/shell/UserGuide.h"

namespace Rubbleyard {

void GuideClick::Click() {
    OnClick.Raise();
    Guide->GuideClick();
    if (invokeClick) SpawnObjectManager::Instance()->ForceSpawn(Use<Display>().WindowSize() / 2);
}

void GuideClick::Follow() {
    if (!followTarget) return;
    // Measured from where the button is now, so it is added to the position instead of replacing
    // it.
    const Vec2 offset = FrameOf(clickButton->Object()).ToLocal(FrameOf(*followTarget).center);
    clickButton->SetAnchoredPosition(clickButton->AnchoredPosition() + offset);
}

}  // namespace Rubbleyard
