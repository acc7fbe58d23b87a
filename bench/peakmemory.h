#pragma once
// The memory of one piece of work: the process's resident set at its highest while the work
// ran, and the anonymous memory (heap and private mappings) resident when it said it held what
// it had built (a reader at the end of its walk, its rows still open), each above what the
// process held before. Freed heap is given back to the system first, so that the work cannot
// hide in memory an earlier one left behind.

#include <functional>

namespace bench {

struct MemoryUse {
    long peak = 0;  // bytes; 0 where /proc cannot tell
    long held = 0;  // anonymous bytes resident at the work's markHeld(); the peak if it never called it
};

MemoryUse memoryOf(const std::function<void()> &work);

// Called by the work of memoryOf when it holds everything it built and before it lets go.
void markHeld();

}  // namespace bench
