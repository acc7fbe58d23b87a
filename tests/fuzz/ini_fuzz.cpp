// INI files on any bytes: every section and key read from one is written to a new file, which
// reads back the same values; a name or value the format cannot hold is refused when written.

#include "platform/core/errors.h"
#include "platform/core/inifile.h"
#include "platform/core/lists.h"

#include "scratch.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path &folder()
{
    static const auto dir = fuzzScratchFolder("ini");
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = folder() / "input.ini", copy = folder() / "copy.ini";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), std::streamsize(size));
    std::filesystem::remove(copy);
    TIniFile source(String(input.string()));
    TIniFile target(String(copy.string()));
    TStringList sections, keys;
    source.ReadSections(&sections);
    for (int s = 0; s < sections.Count(); ++s) {
        source.ReadSection(sections[s], &keys);
        for (int k = 0; k < keys.Count(); ++k) {
            const String value = source.ReadString(sections[s], keys[k], String());
            try {
                target.WriteString(sections[s], keys[k], value);
            } catch (const EIniFileException &) {
                continue;
            }
            // the first of a repeated section or key is the one both files give
            if (TIniFile(String(copy.string())).ReadString(sections[s], keys[k], "\x01") !=
                source.ReadString(sections[s], keys[k], String()))
                std::abort();
        }
    }
    return 0;
}
