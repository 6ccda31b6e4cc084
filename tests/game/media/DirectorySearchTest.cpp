/*
 * Checks the name matcher and the directory lister that uses it. MatchesPattern is tried alone on
 * name and pattern pairs. FindFiles is then run on a temporary folder with a "folder/pattern" path
 * and an attribute mask, and the names it returns are compared as a set, or in order for the
 * listing-order test. The mask tests show which entries each mask admits and which attribute bits
 * each returned entry carries. A folder that does not exist must give an empty list.
 */
#include "game/media/DirectorySearch.h"

#include <gtest/gtest.h>

#include "tests/support/OddEntries.h"
#include "tests/support/TempFolder.h"

#include <dirent.h>
#include <fstream>
#include <set>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts the returned names into a set, so the mask tests compare membership whatever order the
// folder lists them in. A name returned twice would count once.
std::set<std::string> Names(const std::vector<TSearchEntry> &Entries) {
    std::set<std::string> names;
    for (const auto &e : Entries)
        names.insert(e.Name);
    return names;
}

} // namespace

// Matching is case-sensitive, so "song.OGG" fails "*.ogg". '*' also matches the empty name and the
// dot entries, and '?' needs exactly one character. The whole name must be used up, so "1.sav.bak"
// fails "*.sav". "abcbd" against "a*bd" needs '*' to move past the first 'b' before "bd" lines up.
// An empty pattern does not match "x".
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

TEST(FindFiles, MaskLeavesOutHiddenFilesAndFolders) {
    TTempFolder dir;
    dir.Write("plain.txt", "x");
    dir.Write(".hidden", "x");
    dir.MakeFolder("sub");
    ASSERT_EQ(symlink("missing", (dir / "broken").c_str()), 0); // leads nowhere: its status cannot be read

    // Mask 0 admits only the plain file: the hidden file, the folder and the dot entries are all
    // left out.
    EXPECT_EQ(Names(FindFiles(dir.Path.string() + "/*", 0)), (std::set<std::string>{"plain.txt"}));
    // faDirectory adds the folder and both dot entries, but still not the file whose name starts
    // with a dot.
    EXPECT_EQ(Names(FindFiles(dir.Path.string() + "/*", faDirectory)),
              (std::set<std::string>{"plain.txt", "sub", ".", ".."}));
    // Even with faAnyFile the broken link is absent, so an entry whose status cannot be read is
    // dropped.
    EXPECT_EQ(Names(FindFiles(dir.Path.string() + "/*", faAnyFile)),
              (std::set<std::string>{"plain.txt", ".hidden", "sub", ".", ".."}));
    // For each entry, faArchive is always set. The directory bit goes only on "sub", "." and "..".
    // The hidden bit goes only on ".hidden", not on the dot entries. No entry here is a system
    // file.
    for (const auto &e : FindFiles(dir.Path.string() + "/*", faAnyFile)) {
        EXPECT_TRUE(e.Attr & faArchive);
        EXPECT_EQ(e.Name == "sub" || e.Name == "." || e.Name == "..", (e.Attr & faDirectory) != 0) << e.Name;
        EXPECT_EQ(e.Name == ".hidden", (e.Attr & faHidden) != 0) << e.Name;
        EXPECT_EQ(e.Attr & faSysFile, 0) << e.Name;
    }
}

// A device node, and a link to one (followed), are system files: listed only
// when the mask asks for them.
TEST(FindFiles, MaskLeavesOutDevices) {
    TTempFolder dir;
    dir.Write("plain.txt", "x");
    special::TEntryMaker maker;
    // If the helper cannot make the device link, the test ends through SkipIfAnyLeftOut instead of
    // failing.
    if (!maker.Make("a link to a device node", special::MakeDeviceLink, dir / "device"))
        return maker.SkipIfAnyLeftOut();

    EXPECT_EQ(Names(FindFiles(dir.Path.string() + "/*", 0)), (std::set<std::string>{"plain.txt"}));
    EXPECT_EQ(Names(FindFiles(dir.Path.string() + "/*", faDirectory)),
              (std::set<std::string>{"plain.txt", ".", ".."}));
    // Both the link and "device.node" appear only under faAnyFile; faDirectory alone does not
    // admit them.
    EXPECT_EQ(Names(FindFiles(dir.Path.string() + "/*", faAnyFile)),
              (std::set<std::string>{"plain.txt", ".", "..", "device", "device.node"}));
    for (const auto &e : FindFiles(dir.Path.string() + "/*", faAnyFile)) {
        EXPECT_TRUE(e.Attr & faArchive);
        // rfind with position 0 is a prefix test. Every name beginning with "device" carries
        // faSysFile, and no other entry does.
        EXPECT_EQ(e.Name.rfind("device", 0) == 0, (e.Attr & faSysFile) != 0) << e.Name;
    }
}

TEST(FindFiles, KeepsTheListingOrder) {
    TTempFolder dir;
    for (const char *n : {"d.sav", "a.sav", "c.sav", "b.sav"})
        dir.Write(n, "x");
    std::vector<std::string> listed;
    // The expected order comes from a plain readdir pass filtered by the same pattern, so the
    // check holds whatever order the file system returns. The files are written out of name order,
    // so a sorted result would not match by accident.
    DIR *d = opendir(dir.Path.string().c_str());
    while (const dirent *e = readdir(d))
        if (MatchesPattern(e->d_name, "*.sav"))
            listed.push_back(e->d_name);
    closedir(d);
    std::vector<std::string> found;
    for (const auto &e : FindFiles(dir.Path.string() + "/*.sav", faAnyFile))
        found.push_back(e.Name);
    EXPECT_EQ(found, listed);
}

TEST(FindFiles, MissingFolderYieldsNothing) {
    // A folder that cannot be opened gives an empty result, not an error.
    EXPECT_TRUE(FindFiles("/nonexistent-zantro-folder/*", faAnyFile).empty());
}
