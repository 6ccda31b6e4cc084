// Entries that stand where the game expects a regular file: a pipe, a link
// to a device node, a socket and a folder. Opening a pipe the ordinary way
// blocks, so a test that regresses on it hangs until its time limit. Every
// entry, and whatever it leads to, is made inside the test's own folder.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace special {

inline bool MakePipe(const std::string &Path) { return mkfifo(Path.c_str(), 0644) == 0; }

// A character device with the null device's numbers. Only root may make one
// (anyone else is refused with EPERM), and it opens only where devices may
// be opened: on a "nodev" mount it is refused with EACCES and removed again.
inline bool MakeDeviceNode(const std::string &Path) {
    if (mknod(Path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return false;
    const int Fd = open(Path.c_str(), O_RDWR);
    if (Fd >= 0)
        return close(Fd) == 0;
    const int Refused = errno;
    unlink(Path.c_str());
    errno = Refused;
    return false;
}

// The device node a device link leads to: beside the link, named after it.
inline std::string NodeBeside(const std::string &Path) { return Path + ".node"; }

inline bool MakeDeviceLink(const std::string &Path) {
    const std::string Node = NodeBeside(Path);
    return MakeDeviceNode(Node) && symlink(Node.substr(Node.rfind('/') + 1).c_str(), Path.c_str()) == 0;
}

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
    {"a link to a device node", MakeDeviceLink},
    {"a socket", MakeSocket},
    {"a folder", MakeFolder},
};

// Makes the entries of a table of cases. One this machine does not permit
// (a device node when not root or on a "nodev" mount) is left out of the
// table; SkipIfAnyLeftOut, called when the cases are done, then ends the test
// skipped and names it. Any other failure to make an entry fails the test.
class TEntryMaker {
  public:
    // True when the entry was made and its case is to run.
    bool Make(const std::string &What, bool (*MakeEntry)(const std::string &), const std::string &Path) {
        errno = 0;
        if (MakeEntry(Path))
            return true;
        if (errno == EPERM || errno == EACCES)
            LeftOut += (LeftOut.empty() ? "" : ", ") + What;
        else
            ADD_FAILURE() << "cannot make " << What << " at " << Path << ": " << std::strerror(errno);
        return false;
    }
    bool Make(const TSpecialEntry &Entry, const std::string &Path) { return Make(Entry.What, Entry.Make, Path); }

    void SkipIfAnyLeftOut() const {
        if (!LeftOut.empty())
            GTEST_SKIP() << "Not permitted here (a device node needs root and a mount that allows devices), left out: " << LeftOut;
    }

  private:
    std::string LeftOut;
};

// The kind of the entry itself (a link is a link), or 0 when there is none.
inline mode_t EntryKind(const std::string &Path) {
    struct stat Info;
    return lstat(Path.c_str(), &Info) == 0 ? (Info.st_mode & S_IFMT) : 0;
}

// Removes whatever the entry is, and the node beside it when it is a link.
inline void RemoveEntry(const std::string &Path) {
    const mode_t Kind = EntryKind(Path);
    if (Kind == S_IFDIR)
        rmdir(Path.c_str());
    else
        unlink(Path.c_str());
    if (Kind == S_IFLNK)
        unlink(NodeBeside(Path).c_str());
}

// Runs Check(Entry) once for each entry of the table made at Path, each
// under its own trace, after removing what the last one left there. Ends the
// test skipped, naming them, when some could not be made on this machine.
template <typename TCheck>
void ForEachSpecialEntry(const std::string &Path, TCheck Check) {
    TEntryMaker Maker;
    for (const TSpecialEntry &Entry : SpecialEntries) {
        SCOPED_TRACE(Entry.What);
        RemoveEntry(Path);
        if (Maker.Make(Entry, Path))
            Check(Entry);
    }
    Maker.SkipIfAnyLeftOut();
}

} // namespace special
