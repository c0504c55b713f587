#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>

namespace Rubbleyard {

/// Time since it was made, by one of the system's clocks.
template <clockid_t Source>
class Stopwatch {
public:
    double Milliseconds() const { return Now() - start; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(Source, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }

    double start = Now();
};

/// Processor time, which other programs on the machine hardly change: of the calling thread, and of all threads.
using ThreadWatch = Stopwatch<CLOCK_THREAD_CPUTIME_ID>;
using ProcessWatch = Stopwatch<CLOCK_PROCESS_CPUTIME_ID>;
using WallWatch = Stopwatch<CLOCK_MONOTONIC>;

/// The least value that `share` of them do not exceed; there must be one at least.
inline double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

/// The most that the process has had resident so far.
inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What is allocated and not yet freed.
inline double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

}  // namespace Rubbleyard
