#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/UiText.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

/// Shows texts that float up and fade, each on its own.
class ToastMessageLogger : public Singleton<ToastMessageLogger> {
public:
    Template<UiText> newmessageObject;

    void LogMessage(std::string _message);
};

}  // namespace Rubbleyard
