// Real files in a temporary folder for the settings-store tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "settings/MyIniFiles.h"

// Each test gets a fresh temporary folder, which is removed with everything in it afterwards.
class IniFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the XXXXXX in place with unique characters, so the buffer must be
        // writable.
        std::string Pattern = (std::filesystem::temp_directory_path() / "zantro_ini.XXXXXX").string();
        ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
        Folder = Pattern;
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    std::string Path(const std::string& Name) const { return Folder + "/" + Name; }

    std::string Folder;
};

inline void WriteText(const std::string& Name, const std::string& Text)
{
    // The temporary stream truncates and writes in binary mode, so line ends reach the file
    // unchanged.
    std::ofstream(Name, std::ios::binary | std::ios::trunc) << Text;
}

inline std::string ReadText(const std::string& Name)
{
    std::ifstream In(Name, std::ios::binary);
    std::ostringstream Text;
    // A file that cannot be opened gives an empty string.
    Text << In.rdbuf();
    return Text.str();
}

inline std::vector<std::string> FolderEntries(const std::string& Folder)
{
    std::vector<std::string> Names;
    // Names come in the order the directory gives them, unsorted.
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    return Names;
}

using TLines = std::vector<std::pair<std::string, std::string>>;

// Every stored line, key and value.
inline TLines StoredLines(const TMyIniFile& Ini)
{
    TLines Lines;
    // Names and Values run in parallel, one entry per stored line.
    for (std::size_t i = 0; i < Ini.Names.size(); ++i)
        Lines.emplace_back(Ini.Names[i], Ini.Values[i]);
    return Lines;
}

// Section names with their first lines, in table order.
inline std::vector<std::pair<std::string, int>> SectionTable(const TMyIniFile& Ini)
{
    std::vector<std::pair<std::string, int>> Table;
    // Only the first SectionCount entries of Sections are in use.
    for (int32_t i = 0; i < Ini.SectionCount; ++i)
        Table.emplace_back(std::string(NameText(Ini.Sections[i].Name)), Ini.Sections[i].FirstLine);
    return Table;
}
