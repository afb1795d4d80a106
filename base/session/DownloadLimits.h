#pragma once
// How long the browser's downloads may take and how large they may grow: the
// product's own limits, which the desktop's run may shorten (tests of the whole
// program do, to keep short). Plain C++: the command line reads them too.
#include <chrono>
#include <cstdint>

// The most a stored page may hold: a longer or endless answer is stopped there,
// before it fills the disk, and the previous page stays.
inline constexpr std::int64_t kLargestStoredPage = std::int64_t{256} << 20;

struct DownloadLimits {
    std::chrono::milliseconds connect{15000}; // to reach the server
    // Each span this long must bring some of the answer (else it has stalled) and,
    // once the answer has begun, at least `slowestRate` bytes a second of it (else
    // it is too slow to wait for).
    std::chrono::milliseconds stall{30000};
    std::int64_t slowestRate = 1024;
    std::int64_t largestPage = kLargestStoredPage; // bytes of the body
};
