#include "bench/peakmemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace bench {

namespace {

// A "Vm...:  123 kB" line of /proc/self/status, in bytes.
long statusBytes(const std::string &key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size() + 1)) * 1024;
    return 0;
}

}  // namespace

long peakBytesOf(const std::function<void()> &work) {
    malloc_trim(0);
    const long before = statusBytes("VmRSS");
    // "5" resets the high-water mark to the current resident set
    std::ofstream("/proc/self/clear_refs") << "5";
    work();
    const long peak = statusBytes("VmHWM") - before;
    return peak > 0 ? peak : 0;
}

}  // namespace bench
