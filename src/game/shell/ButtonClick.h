#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// The behaviour behind the game's buttons. It sits beside a `UiButton`.
class ButtonClick : public Component {
public:
    std::string buttonName = "not set";
    /// Asks for a paced interstitial after each click.
    bool callInterstitial = false;
    /// What the template binds; runs after the callback of `SetupButton`.
    Event<> onClick;

    /// Replaces the callback, unless the new one is empty. `args` is for subclasses.
    virtual void SetupButton(std::function<void()> _OnButtonClick, std::span<const std::any> args = {});
    virtual void ButtonClicked();

    void OnStart() override;

protected:
    virtual void Initialize();

private:
    std::function<void()> OnButtonClicked;
};

class EventSender : public ButtonClick {
public:
    std::string logEvent;
};

}  // namespace Rubbleyard
