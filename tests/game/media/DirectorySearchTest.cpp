#include "game/media/DirectorySearch.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <set>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TempFolder {
    std::string Path;
    TempFolder() {
        char name[] = "/tmp/zantro-search-XXXXXX";
        Path = mkdtemp(name);
    }
    ~TempFolder() { std::system(("rm -rf '" + Path + "'").c_str()); }
    void File(const std::string &Name) const { std::ofstream(Path + "/" + Name) << "x"; }
    void Folder(const std::string &Name) const { mkdir((Path + "/" + Name).c_str(), 0755); }
};

std::set<std::string> Names(const std::vector<TSearchEntry> &Entries) {
    std::set<std::string> names;
    for (const auto &e : Entries)
        names.insert(e.Name);
    return names;
}

} // namespace

TEST(MatchesPattern, WildcardsAndCase) {
    struct Case {
        const char *Name, *Pattern;
        bool Match;
    } cases[] = {
        {"abc", "*", true},     {"", "*", true},         {".", "*", true},       {"..", "*", true},
        {"a.b", "*.b", true},   {"song.OGG", "*.ogg", false}, {"ab", "a?", true}, {"a", "a?", false},
        {"abcbd", "a*bd", true}, {"1.sav", "*.sav", true}, {"1.sav.bak", "*.sav", false}, {"x", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchesPattern(c.Name, c.Pattern), c.Match) << c.Name << " ~ " << c.Pattern;
}

TEST(FindFiles, MaskLeavesOutHiddenFoldersAndDevices) {
    TempFolder dir;
    dir.File("plain.txt");
    dir.File(".hidden");
    dir.Folder("sub");
    symlink("/nonexistent/target", (dir.Path + "/broken").c_str());
    symlink("/dev/null", (dir.Path + "/device").c_str());

    EXPECT_EQ(Names(FindFiles(dir.Path + "/*", 0)), (std::set<std::string>{"plain.txt"}));
    EXPECT_EQ(Names(FindFiles(dir.Path + "/*", faDirectory)),
              (std::set<std::string>{"plain.txt", "sub", ".", ".."}));
    EXPECT_EQ(Names(FindFiles(dir.Path + "/*", faAnyFile)),
              (std::set<std::string>{"plain.txt", ".hidden", "sub", ".", "..", "device"}));
    for (const auto &e : FindFiles(dir.Path + "/*", faAnyFile)) {
        EXPECT_TRUE(e.Attr & faArchive);
        EXPECT_EQ(e.Name == "sub" || e.Name == "." || e.Name == "..", (e.Attr & faDirectory) != 0) << e.Name;
        EXPECT_EQ(e.Name == ".hidden", (e.Attr & faHidden) != 0) << e.Name;
        EXPECT_EQ(e.Name == "device", (e.Attr & faSysFile) != 0) << e.Name;
    }
}

TEST(FindFiles, KeepsTheListingOrder) {
    TempFolder dir;
    for (const char *n : {"d.sav", "a.sav", "c.sav", "b.sav"})
        dir.File(n);
    std::vector<std::string> listed;
    DIR *d = opendir(dir.Path.c_str());
    while (const dirent *e = readdir(d))
        if (MatchesPattern(e->d_name, "*.sav"))
            listed.push_back(e->d_name);
    closedir(d);
    std::vector<std::string> found;
    for (const auto &e : FindFiles(dir.Path + "/*.sav", faAnyFile))
        found.push_back(e.Name);
    EXPECT_EQ(found, listed);
}

TEST(FindFiles, MissingFolderYieldsNothing) {
    EXPECT_TRUE(FindFiles("/nonexistent-zantro-folder/*", faAnyFile).empty());
}
