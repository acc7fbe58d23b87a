// The language file's reader on any bytes: what it reads (all of the file, or what came before
// a failed check) is saved as a file that reads back to the same model, byte for byte.

#include "shell/LanguageFile.h"
#include "shell/LocaliseModel.h"

#include "scratch.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path &folder()
{
    static const auto dir = [] {
        auto d = fuzzScratchFolder("language");
        std::filesystem::create_directories(d / "first");
        std::filesystem::create_directories(d / "second");
        return d;
    }();
    return dir;
}

std::string bytesOf(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // the file's own name is written into it: both copies have the same
    const auto input = folder() / "input.lng", first = folder() / "first" / "zepik_ba.lng",
               second = folder() / "second" / "zepik_ba.lng";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), std::streamsize(size));
    TFormList model;
    LoadLanguageFile(model, String(input.string()));
    if (!SaveLanguageFile(model, String(first.string())))
        std::abort();
    TFormList again;
    if (!LoadLanguageFile(again, String(first.string())) || !SaveLanguageFile(again, String(second.string())))
        std::abort();
    if (bytesOf(first) != bytesOf(second))
        std::abort();
    return 0;
}
