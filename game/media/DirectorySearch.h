// Folder search by a "folder/pattern" and an attribute mask, in the order the
// file system lists the folder. Used for the music folder, saved games and skins.
#pragma once

#include <string>
#include <vector>

// Attribute bits of an entry and of a search mask.
enum : int {
    faReadOnly = 1,
    faHidden = 2,
    faSysFile = 4,
    faVolumeID = 8,
    faDirectory = 16,
    faArchive = 32,
    faAnyFile = 63,
};

struct TSearchEntry {
    std::string Name;
    int Attr;
};

// "*" matches any run of characters and "?" one; letter case counts and a
// leading "." is nothing special.
bool MatchesPattern(const std::string &Name, const std::string &Pattern);

// Reads the folder once and returns, in listing order, every entry that
// matches, whose status can be read (links followed) and whose attributes pass
// Mask. A folder that cannot be opened yields nothing; no folder in the pattern
// means the working directory.
std::vector<TSearchEntry> FindFiles(const std::string &Pattern, int Mask);
