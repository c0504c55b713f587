#pragma once

#include <string>

#include "engine/host/Host.h"

namespace Rubbleyard {

class ToastMessage {
public:
    /// Shows a short message of the host system over the game.
    static void _ShowAndroidToastMessage(const std::string& message) { Use<Host>().ShowToast(message); }
};

}  // namespace Rubbleyard
