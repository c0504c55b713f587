/*
 * Winds up a playthrough: gathers failures while the world still exists, records evidence if there
 * are some, then quits.
 */
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

constexpr std::size_t LogLinesShown = 15;

}  // namespace

void PlayTest::TearDown() {
    if (!World::Exists()) return;
    // Comes before HasFailure, so that an uncaught failure also brings the log and the screenshot.
    EXPECT_THAT(World::Current().UncaughtFailures(), testing::IsEmpty());
    if (HasFailure()) {
        const std::vector<LogCapture::Line> lines = log.Lines();
        for (const auto& line : std::span(lines).last(std::min(lines.size(), LogLinesShown))) {
            fmt::print("  log: {}\n", line.text);
        }
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(name, '/', '-');
        Screenshot("failed-" + name);
    }
    Quit();
}

}  // namespace Rubbleyard
