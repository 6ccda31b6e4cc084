// The skin folders of "pics/".
#include "game/screens/OptionSkins.h"

#include "game/media/DirectorySearch.h"

#include <strings.h>

#include <cstdio>

std::vector<std::string> FindSkinFolders() {
    std::vector<std::string> skins;
    // An entry is kept only if its own attributes mark it as a folder and its name does not start
    // with '.', which also drops "." and "..".
    for (const TSearchEntry &e : FindFiles("pics/*", faDirectory))
        if ((e.Attr & faDirectory) && e.Name[0] != '.')
            skins.push_back(e.Name);
    std::printf("SkinList.Count %d\n", static_cast<int>(skins.size()));
    std::fflush(stdout);
    return skins;
}

int32_t SkinPosition(const std::vector<std::string> &Skins, const std::string &Name) {
    // The first match is returned, so of two folders whose names differ only in letter case, the
    // one listed earlier wins.
    for (size_t i = 0; i < Skins.size(); ++i)
        if (strcasecmp(Skins[i].c_str(), Name.c_str()) == 0)
            return static_cast<int32_t>(i);
    return -1;
}
