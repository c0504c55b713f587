#pragma once

#include "play/ShellTest.h"

namespace Rubbleyard {

/// Visits screens on a screen of the parameter's size, and checks each as a demanding player would.
class Screens : public Shell, public testing::WithParamInterface<Int2> {
protected:
    /// Saves the screen as "screens-WxH-`name`", then checks that every control that a finger can reach is large
    /// enough, whole on the screen and clear of the others and of the banner's place, and every label is whole on
    /// the screen and hardly shrunk.
    void Look(const std::string& name);
    /// The same without the checks of the controls, for a screen that covers some of them on purpose.
    void LookAtLabels(const std::string& name);

    RunDesc Sized(RunDesc desc) const {
        desc.windowSize = GetParam();
        return desc;
    }
    /// For a player who has answered the consent form before, unless `askConsent`.
    RunDesc WithAds(RunDesc desc, bool askConsent = false) const;

private:
    void Save(const std::string& name);
};

std::string SizeName(const testing::TestParamInfo<Int2>& size);

}  // namespace Rubbleyard
