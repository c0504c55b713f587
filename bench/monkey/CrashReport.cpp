/*
 * Keeps a finished line naming the seed and the current frame, and writes it out when the process
 * dies or a frame overruns its alarm. Arm comes first, since it stores the seed and installs the
 * handlers; BeginFrame then renews the line and the alarm for each frame.
 */
#include "monkey/CrashReport.h"

#include <array>
#include <csignal>

#include <execinfo.h>
#include <fmt/core.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace Rubbleyard::CrashReport {
namespace {

constexpr unsigned LongestFrameSeconds = 120;

std::uint64_t runSeed = 0;
// Written ahead of time, since a signal handler may do little more than write it out.
std::array<char, 96> message;
std::size_t messageLength = 0;

void WriteMessage() {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message.data(), messageLength);
}

void OnSignal(int signal) {
    std::array<void*, 48> stack{};
    backtrace_symbols_fd(stack.data(), backtrace(stack.data(), stack.size()), STDERR_FILENO);
    WriteMessage();
    // With the default action back in place, raising the signal again ends the process with that
    // signal's own status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void Arm(std::uint64_t seed) {
    runSeed = seed;
    BeginFrame(0);
    for (const int signal : {SIGABRT, SIGALRM, SIGILL}) std::signal(signal, OnSignal);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(WriteMessage);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE}) std::signal(signal, OnSignal);
#endif
}

void BeginFrame(int frame) {
    // The size is that of the untruncated text, so it must not exceed the buffer. The longest
    // line, with a 20-digit seed and an 11-character frame, takes 68 of the 96 bytes.
    messageLength =
        fmt::format_to_n(message.data(), message.size(), "FAILED seed {} frame {}: crashed or hung\n", runSeed, frame)
            .size;
    // A new alarm replaces the pending one, so the limit applies to a single frame, in real
    // seconds.
    alarm(LongestFrameSeconds);
}

}  // namespace Rubbleyard::CrashReport
