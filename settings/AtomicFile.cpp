#include "settings/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "settings/RegularFile.h"

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";

std::string SystemReason(int Errno)
{
    return std::generic_category().message(Errno ? Errno : EIO);
}

std::string FolderOf(const std::string& FileName)
{
    const std::size_t Slash = FileName.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : FileName.substr(0, Slash);
}

// FNV-1a: a fixed, short digest that tells two long names apart.
uint64_t NameHash(std::string_view Name)
{
    uint64_t Hash = 14695981039346656037ull;
    for (const char c : Name) {
        Hash ^= static_cast<unsigned char>(c);
        Hash *= 1099511628211ull;
    }
    return Hash;
}

// The file a save replaces.
struct TTarget {
    std::string Name;    // FileName, or the file its link leads to
    bool Exists = false;
    mode_t Mode = 0;     // permission bits of the existing file
    std::string Why;     // not empty: the save must not go on
};

TTarget FindTarget(const std::string& FileName)
{
    TTarget Target;
    Target.Name = FileName;
    struct stat Info;
    if (lstat(FileName.c_str(), &Info) != 0) {
        if (errno != ENOENT)
            Target.Why = SystemReason(errno);
        return Target;  // a new file, or a folder that is missing
    }
    if (S_ISLNK(Info.st_mode)) {
        // A link that leads nowhere is refused rather than followed: what it
        // was meant to reach is not known to be a file.
        char* Resolved = realpath(FileName.c_str(), nullptr);
        if (!Resolved || stat(Resolved, &Info) != 0) {
            Target.Why = SystemReason(errno);
            std::free(Resolved);
            return Target;
        }
        Target.Name = Resolved;
        std::free(Resolved);
    }
    if (!S_ISREG(Info.st_mode)) {
        Target.Why = NotRegularReason(Info.st_mode);
        return Target;
    }
    Target.Exists = true;
    Target.Mode = Info.st_mode & 07777;
    // A file that may not be written stays as it is, as it would when
    // written in place.
    if (access(Target.Name.c_str(), W_OK) != 0)
        Target.Why = SystemReason(errno);
    return Target;
}

bool WriteAll(int Fd, std::string_view Text)
{
    while (!Text.empty()) {
        const ssize_t Done = write(Fd, Text.data(), Text.size());
        if (Done < 0 && errno == EINTR)
            continue;
        if (Done <= 0)
            return false;
        Text.remove_prefix(static_cast<std::size_t>(Done));
    }
    return true;
}

// How long a save waits for another game's save in the same folder.
constexpr auto LockWait = std::chrono::seconds(10);

// The folder that holds the target and its temporary file, open and locked
// for the whole save. Saves there take turns, so whatever stands at the
// temporary name while the lock is held is no other save's work: at most a
// leftover of a save that was cut off.
struct TFolderLock {
    int Fd = -1;
    std::string Why;  // with Fd -1: the reason
};

TFolderLock LockFolder(const std::string& Folder)
{
    TFolderLock Lock;
    Lock.Fd = open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Lock.Fd < 0) {
        Lock.Why = SystemReason(errno);
        return Lock;
    }
    // Polled rather than waited on, so that a game stopped in the middle
    // of its save cannot hold this one up for ever.
    const auto Deadline = std::chrono::steady_clock::now() + LockWait;
    while (flock(Lock.Fd, LOCK_EX | LOCK_NB) != 0) {
        const int Failure = errno;
        if (Failure == EINTR)
            continue;
        if (Failure != EWOULDBLOCK || std::chrono::steady_clock::now() >= Deadline) {
            close(Lock.Fd);
            Lock.Fd = -1;
            Lock.Why = SystemReason(Failure);
            return Lock;
        }
        usleep(1000);
    }
    return Lock;
}

// Removes a leftover at the temporary name without opening it, whatever it
// is, so nothing is ever written through a link or into a device. Returns
// the reason, naming the entry, when it stays.
std::string RemoveLeftover(const std::string& Temporary)
{
    if (unlink(Temporary.c_str()) == 0 || errno == ENOENT)
        return std::string();
    return Temporary + ": " + SystemReason(errno);
}

bool WriteFlushed(int Fd, std::string_view Text, const TTarget& Target)
{
    // A file system that keeps no permission bits refuses this; the save
    // goes on with the bits it gives.
    if (Target.Exists)
        (void)fchmod(Fd, Target.Mode);
    return WriteAll(Fd, Text) && fsync(Fd) == 0;
}

// Writes Text to the temporary file, made afresh, and renames it over the
// target. The folder is locked; on failure nothing is left of the file.
std::string WriteAndRename(const std::string& Temporary, std::string_view Text, const TTarget& Target)
{
    const std::string Leftover = RemoveLeftover(Temporary);
    if (!Leftover.empty())
        return Leftover;
    const int Fd = open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0)
        return SystemReason(errno);
    errno = 0;
    bool Done = WriteFlushed(Fd, Text, Target);
    Done = close(Fd) == 0 && Done;
    Done = Done && rename(Temporary.c_str(), Target.Name.c_str()) == 0;
    if (Done)
        return std::string();
    const std::string Why = SystemReason(errno);
    unlink(Temporary.c_str());
    return Why;
}

}  // namespace

std::string TemporaryNameFor(const std::string& FileName)
{
    const std::size_t Slash = FileName.rfind('/');
    const std::size_t Base = Slash == std::string::npos ? 0 : Slash + 1;
    const std::size_t Length = FileName.size() - Base;
    std::string Name = FileName;
    if (Length + TemporarySuffix.size() > NAME_MAX) {
        // Cut to make room for a dot and 16 hexadecimal digits of the whole
        // name's hash, which keep long names with the same beginning apart;
        // the cut never splits a UTF-8 character.
        char Hash[18];
        std::snprintf(Hash, sizeof Hash, ".%016llx",
                      static_cast<unsigned long long>(NameHash(std::string_view(FileName).substr(Base))));
        std::size_t Cut = Base + NAME_MAX - TemporarySuffix.size() - (sizeof Hash - 1);
        while (Cut > Base && (static_cast<unsigned char>(FileName[Cut]) & 0xC0) == 0x80)
            --Cut;
        Name.resize(Cut);
        Name += Hash;
    }
    return Name.append(TemporarySuffix);
}

std::string ReplaceFileContent(const std::string& FileName, std::string_view Text)
{
    const TTarget Target = FindTarget(FileName);
    if (!Target.Why.empty())
        return Target.Why;
    const TFolderLock Lock = LockFolder(FolderOf(Target.Name));
    if (Lock.Fd < 0)
        return Lock.Why;
    const std::string Why = WriteAndRename(TemporaryNameFor(Target.Name), Text, Target);
    // Makes the rename itself survive a power loss; a folder that cannot be
    // flushed still holds the complete new file or the old one.
    if (Why.empty())
        fsync(Lock.Fd);
    close(Lock.Fd);  // and with it the lock
    return Why;
}
