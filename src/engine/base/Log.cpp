/*
 * Sends each log line to the newest live capture or, when there is none, to a coloured logger on
 * standard error. One mutex guards the capture list, the captured lines and the console, so
 * threads that write at once take turns.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Rubbleyard {
namespace {

std::mutex captureMutex;
std::vector<LogCapture*> captures;

spdlog::logger MakeConsole() {
    spdlog::logger console("console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    console.set_pattern("%T.%e %^%l%$: %v");
    return console;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(captureMutex);
    if (!captures.empty()) {
        captures.back()->lines.push_back({level, std::string(line)});
        return;
    }
    static spdlog::logger console = MakeConsole();
    // Indexed by LogLevel, so the order must match its enumerators: Warning is 1 and gives warn.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(Levels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

LogCapture::LogCapture() {
    const std::scoped_lock lock(captureMutex);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(captureMutex);
    // Captures may end in any order, so this one is looked up instead of popped.
    std::erase(captures, this);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    const std::scoped_lock lock(captureMutex);
    return lines;
}

int LogCapture::Count(std::string_view text) const {
    const auto matches = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    // Lines() locks the mutex itself and returns a copy; holding the lock here as well would
    // deadlock.
    return static_cast<int>(std::ranges::count_if(Lines(), matches));
}

}  // namespace Rubbleyard
