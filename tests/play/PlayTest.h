#pragma once

#include "engine/base/Log.h"
#include "support/WorldTest.h"
#include "support/play/PlayerDriver.h"

namespace Rubbleyard {

/// The fixture of every playthrough, which reads like this:
///
///     Start({.scene = Scenes::Home});
///     Tap("Settings");
///     WaitFor("Close");
///     Screenshot("settings");
///
/// When one fails, it shows the end of the log and saves a screenshot named "failed-" and the test's name.
class PlayTest : public testing::Test, protected PlayerDriver {
protected:
    void TearDown() override;

    LogCapture log;
};

}  // namespace Rubbleyard
