#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Rubbleyard {

enum class LogLevel { Info, Warning, Error };

/// The engine log, written to standard error. Any thread may use it.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// While one exists, the newest takes the log's lines in place of standard error.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    /// How many lines contain `text`.
    int Count(std::string_view text) const;

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<Line> lines;
};

}  // namespace Rubbleyard
