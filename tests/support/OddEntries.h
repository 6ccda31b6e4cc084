// Entries that stand where the game expects a regular file: a pipe, a link
// to a device, a socket and a folder. Opening the first two the ordinary way
// blocks or reads without end, so a test that regresses on them hangs until
// its time limit.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace special {

inline bool MakePipe(const std::string &Path) { return mkfifo(Path.c_str(), 0644) == 0; }

inline bool MakeDeviceLink(const std::string &Path) { return symlink("/dev/zero", Path.c_str()) == 0; }

inline bool MakeSocket(const std::string &Path) {
    sockaddr_un Address{};
    if (Path.size() >= sizeof Address.sun_path)
        return false;
    Address.sun_family = AF_UNIX;
    std::memcpy(Address.sun_path, Path.c_str(), Path.size() + 1);
    const int Fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool Bound = Fd >= 0 && bind(Fd, reinterpret_cast<const sockaddr *>(&Address), sizeof Address) == 0;
    if (Fd >= 0)
        close(Fd); // the entry stays
    return Bound;
}

inline bool MakeFolder(const std::string &Path) { return mkdir(Path.c_str(), 0755) == 0; }

struct TSpecialEntry {
    const char *What;
    bool (*Make)(const std::string &Path);
};

inline const TSpecialEntry SpecialEntries[] = {
    {"a pipe", MakePipe},
    {"a link to /dev/zero", MakeDeviceLink},
    {"a socket", MakeSocket},
    {"a folder", MakeFolder},
};

// The kind of the entry itself (a link is a link), or 0 when there is none.
inline mode_t EntryKind(const std::string &Path) {
    struct stat Info;
    return lstat(Path.c_str(), &Info) == 0 ? (Info.st_mode & S_IFMT) : 0;
}

// Removes whatever the entry is.
inline void RemoveEntry(const std::string &Path) {
    if (EntryKind(Path) == S_IFDIR)
        rmdir(Path.c_str());
    else
        unlink(Path.c_str());
}

} // namespace special
