#include "bench/peakmemory.h"

#include <malloc.h>

#include <fstream>
#include <optional>
#include <string>

namespace bench {

namespace {

// A "Vm...:  123 kB" line of /proc/self/status, in bytes.
long statusBytes(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size() + 1)) * 1024;
    return 0;
}

// The anonymous memory resident: the heap's pages and what a reader maps for itself besides
// (the row buffer's slabs of huge pages are not the heap's).
long anonymousBytes() { return statusBytes("RssAnon"); }

std::optional<long> &heldMark()
{
    static std::optional<long> mark;
    return mark;
}

}  // namespace

void markHeld() { heldMark() = anonymousBytes(); }

MemoryUse memoryOf(const std::function<void()> &work)
{
    malloc_trim(0);
    const long before = statusBytes("VmRSS");
    const long anonymousBefore = anonymousBytes();
    heldMark().reset();
    // "5" resets the high-water mark to the current resident set
    std::ofstream("/proc/self/clear_refs") << "5";
    work();
    MemoryUse use;
    use.peak = std::max(0L, statusBytes("VmHWM") - before);
    use.held = heldMark() ? std::max(0L, *heldMark() - anonymousBefore) : use.peak;
    return use;
}

}  // namespace bench
