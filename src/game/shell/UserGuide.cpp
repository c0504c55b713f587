#include "game/shell/UserGuide.h"

#include "game/sandbox/GuideClick.h"
#include "game/shell/TutorialActive.h"

namespace Rubbleyard {

void UserGuide::ShowStep(std::size_t index) {
    currentIndex = index;
    for (const auto& step : GuideClicks) step->Object().Hide();
    if (index < GuideClicks.size()) GuideClicks[index]->Object().Show();
}

void UserGuide::TutorialCompleted() {
    // It has hidden itself until now, so a search among the active objects would miss it.
    for (const SceneObject* root : RootObjects()) {
        for (TutorialActive* tutorial : root->GetAllInTree<TutorialActive>(Search::IncludeHidden)) {
            if (tutorial->Object().Name() == DragTutorialName) return tutorial->Active();
        }
    }
}

}  // namespace Rubbleyard
