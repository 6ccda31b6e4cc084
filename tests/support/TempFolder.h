// A fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

struct TTempFolder {
    std::filesystem::path Path;

    // Throws when no folder can be made: an empty Path would put the test's
    // files in the working directory, and "Path + /name" at the root.
    TTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zantro-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::filesystem::filesystem_error("no temporary folder", pattern,
                                                    std::error_code(errno, std::generic_category()));
        Path = pattern;
    }
    ~TTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TTempFolder(const TTempFolder &) = delete;
    TTempFolder &operator=(const TTempFolder &) = delete;

    std::string Write(const std::string &Name, const std::string &Bytes) const {
        const std::filesystem::path file = Path / Name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << Bytes;
        return file.string();
    }
    std::string MakeFolder(const std::string &Name) const {
        const std::filesystem::path folder = Path / Name;
        std::filesystem::create_directories(folder);
        return folder.string();
    }
    // Path / Name as a string.
    std::string operator/(const std::string &Name) const { return (Path / Name).string(); }
};

// A fresh temporary folder that is the working directory while it lives;
// the old working directory comes back before the folder is removed.
struct TWorkFolder {
    TTempFolder Temp;
    std::filesystem::path Home = std::filesystem::current_path();

    TWorkFolder() { std::filesystem::current_path(Temp.Path); }
    ~TWorkFolder() {
        std::error_code ignored;
        std::filesystem::current_path(Home, ignored);
    }
    TWorkFolder(const TWorkFolder &) = delete;
    TWorkFolder &operator=(const TWorkFolder &) = delete;

    std::string Path() const { return Temp.Path.string(); }
};
