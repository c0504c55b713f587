#pragma once

#include "engine/ui/UiImage.h"
#include "game/shell/ButtonClick.h"

namespace Rubbleyard {

/// A button with a selected and a normal picture. A click changes neither: its owner does.
class UISelectedButtton : public ButtonClick {
public:
    bool isOn = false;
    /// Shows the pictures; unset, the image beside the button does.
    Ref<UiImage> targetImage;
    Sprite normal;
    Sprite selected;

    UiImage& buttonImage() const { return targetImage ? *targetImage : Require<UiImage>(); }

    virtual void SetSelected();
    virtual void SetUnSelected();
    void ShowSelected(bool on) { on ? SetSelected() : SetUnSelected(); }
};

/// Also grows a little while it is selected.
class UISelectedButtonScaled : public UISelectedButtton {
public:
    void SetSelected() override;
    void SetUnSelected() override;

private:
    void ScaleTo(float scale);
};

}  // namespace Rubbleyard
