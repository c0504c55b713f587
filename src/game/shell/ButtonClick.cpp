#include "game/shell/ButtonClick.h"

#include "engine/ui/UiButton.h"
#include "game/ads/AdManager.h"

namespace Rubbleyard {

void ButtonClick::OnStart() {
    Initialize();
    buttonName = Object().Name();
}

void ButtonClick::Initialize() {
    Require<UiButton>().onClick.Add(*this, &ButtonClick::ButtonClicked);
}

void ButtonClick::SetupButton(std::function<void()> _OnButtonClick, std::span<const std::any> /*args*/) {
    if (_OnButtonClick) OnButtonClicked = std::move(_OnButtonClick);
}

void ButtonClick::ButtonClicked() {
    // A copy, since the callback may set up this very button anew.
    if (const std::function<void()> callback = OnButtonClicked) callback();
    onClick.Raise();
    if (callInterstitial) AdManager::Instance()->ShowInterstitialDefault();
}

}  // namespace Rubbleyard
