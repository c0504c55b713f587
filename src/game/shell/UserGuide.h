#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

class GuideClick;

/// Leads a new player through a row of taps, one step at a time.
class UserGuide : public Component {
public:
    static constexpr std::string_view DragTutorialName = "DragTutorial";

    /// At least one.
    std::vector<Ref<Rubbleyard::GuideClick>> GuideClicks;
    std::size_t currentIndex = 0;

    /// On to the next step; after the last, none shows.
    void GuideClick() { ShowStep(currentIndex + 1); }
    /// Brings up the scene's drag tutorial, if it has one.
    void TutorialCompleted();

    void OnEnable() override { ShowStep(0); }

private:
    void ShowStep(std::size_t index);
};

}  // namespace Rubbleyard
