// The registry's file store on any bytes: what it reads from a root's file it writes back in a
// form that reads to the same tree, so a second round gives the same file.

#include "platform/core/regstore.h"

#include "scratch.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

namespace {

const std::filesystem::path &folder()
{
    static const auto dir = fuzzScratchFolder("registry");
    return dir;
}

// Reads the root's file afresh and writes it again; the file's bytes after that.
std::string roundTrip()
{
    regstore::SetConfigFolder(String(folder().string()));
    const std::lock_guard lock(regstore::storeMutex());
    if (!regstore::root("HKEY_CURRENT_USER").save())
        std::abort();
    std::ifstream in(folder() / "HKEY_CURRENT_USER.reg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::ofstream(folder() / "HKEY_CURRENT_USER.reg", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), std::streamsize(size));
    const std::string once = roundTrip();
    if (roundTrip() != once)
        std::abort();
    return 0;
}
