#pragma once
// A folder of the fuzz process's own for the files a target writes and reads back; it goes when
// the process ends. A target asks for it once. It lies in memory (/dev/shm) where there is one:
// on a disk, the flush that a file rewritten in place or a committed save file costs (a few
// milliseconds each, several per input) made the file targets ten times slower.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

inline std::filesystem::path scratchRoot()
{
    return access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
}

inline std::filesystem::path fuzzScratchFolder(const std::string &target)
{
    struct Removed {
        std::filesystem::path folder;
        ~Removed()
        {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    };
    static const Removed scratch{scratchRoot() / ("zepik-fuzz-" + target + "-" + std::to_string(getpid()))};
    std::filesystem::create_directories(scratch.folder);
    return scratch.folder;
}
