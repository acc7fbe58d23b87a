#pragma once
// A folder of the fuzz process's own for the files a target writes and reads back; it goes when
// the process ends. A target asks for it once.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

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
    static const Removed scratch{std::filesystem::temp_directory_path() /
                                 ("zepik-fuzz-" + target + "-" + std::to_string(getpid()))};
    std::filesystem::create_directories(scratch.folder);
    return scratch.folder;
}
