/*
 * Lists the entries of one folder whose names match a wildcard and whose attributes pass a mask.
 * FindFiles splits the pattern at its last slash into a folder and a name pattern. It reads all
 * the names first, then tests each with MatchesPattern. It reads each entry's status through the
 * folder prefix, with stat following links. EntryAttributes turns that status into the attribute
 * bits that the mask is checked against.
 */
#include "game/media/DirectorySearch.h"

#include <dirent.h>
#include <sys/stat.h>

bool MatchesPattern(const std::string &Name, const std::string &Pattern) {
    // Iterative wildcard match with one backtrack point for the last "*".
    size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < Name.size()) {
        if (p < Pattern.size() && (Pattern[p] == '?' || Pattern[p] == Name[n])) {
            ++n;
            ++p;
        } else if (p < Pattern.size() && Pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest, so "abc*" matches "abc".
    while (p < Pattern.size() && Pattern[p] == '*')
        ++p;
    return p == Pattern.size();
}

static int EntryAttributes(const std::string &Name, const struct stat &St) {
    // Every entry carries faArchive, so no mask can exclude an entry on that bit alone.
    int attr = faArchive;
    if (S_ISDIR(St.st_mode))
        attr |= faDirectory;
    // Hidden only when there are at least two characters and the second is not a dot, so ".", ".."
    // and "..x" are not hidden.
    if (Name.size() > 1 && Name[0] == '.' && Name[1] != '.')
        attr |= faHidden;
    if (!(St.st_mode & S_IWUSR))
        attr |= faReadOnly;
    if (S_ISSOCK(St.st_mode) || S_ISCHR(St.st_mode) || S_ISBLK(St.st_mode) || S_ISFIFO(St.st_mode))
        attr |= faSysFile;
    return attr;
}

std::vector<TSearchEntry> FindFiles(const std::string &Pattern, int Mask) {
    std::vector<TSearchEntry> found;
    const size_t slash = Pattern.rfind('/');
    // "music/x" gives folder "music" and prefix "music/". "/x" gives "/" and "/". "x" gives "."
    // and an empty prefix, so stat is given the bare name.
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : Pattern.substr(0, slash));
    const std::string namePattern = slash == std::string::npos ? Pattern : Pattern.substr(slash + 1);
    const std::string prefix = slash == std::string::npos ? "" : Pattern.substr(0, slash + 1);

    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return found;
    std::vector<std::string> names;
    // All names are gathered before any stat, so the folder is closed before the tests run.
    while (const dirent *e = readdir(dir))
        names.emplace_back(e->d_name);
    closedir(dir);

    // Only hidden, system, volume and directory bits that Mask leaves out exclude an entry.
    // Read-only never does. Mask 0 drops directories, dot-entries and devices; faAnyFile drops
    // nothing.
    const int excluding = (faHidden | faSysFile | faVolumeID | faDirectory) & ~Mask;
    for (const std::string &name : names) {
        if (!MatchesPattern(name, namePattern))
            continue;
        struct stat st;
        // An entry whose status cannot be read, such as a dangling link, is left out.
        if (stat((prefix + name).c_str(), &st) != 0)
            continue;
        const int attr = EntryAttributes(name, st);
        if (attr & excluding)
            continue;
        found.push_back({name, attr});
    }
    return found;
}
