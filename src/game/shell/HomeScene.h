#pragma once

#include <vector>

#include "game/shell/UISelectedButtton.h"

namespace Rubbleyard {

/// The home menu.
class HomeScene final : public Component {
public:
    /// Each button goes with the page at the same index.
    std::vector<Ref<UISelectedButtton>> tabButtons;
    std::vector<Ref<SceneObject>> tabObjects;

    void SelectTab(int index);
    /// Loads the scene with that build index.
    void Play(int index);
    void ShowSetting();
    void LogNotAvaiable();

    void OnEnable() override { SelectTab(0); }
};

}  // namespace Rubbleyard
