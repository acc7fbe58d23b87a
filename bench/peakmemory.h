#pragma once
// The peak memory of one piece of work: the process's resident set at its highest while the
// work ran, above what it held before. Freed heap is given back to the system first, so that
// the work cannot hide in memory an earlier one left behind.

#include <functional>

namespace bench {

// Runs `work`; returns its peak in bytes (0 where /proc cannot tell).
long peakBytesOf(const std::function<void()> &work);

}  // namespace bench
