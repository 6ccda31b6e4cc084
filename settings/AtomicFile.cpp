#include "settings/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& FileName)
{
    const std::size_t Slash = FileName.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : FileName.substr(0, Slash);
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

// Makes the rename itself survive a power loss; a folder that cannot be
// flushed still holds the complete new file or the old one.
void FlushFolder(const std::string& Folder)
{
    const int Fd = open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0)
        return;
    fsync(Fd);
    close(Fd);
}

bool WriteFlushed(const std::string& Name, std::string_view Text)
{
    const int Fd = open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0)
        return false;
    const bool Written = WriteAll(Fd, Text) && fsync(Fd) == 0;
    const bool Closed = close(Fd) == 0;
    return Written && Closed;
}

}  // namespace

// One name per process, so a leftover of a save cut off by a power loss is
// reused rather than piling up.
std::string TemporaryNameFor(const std::string& FileName)
{
    return FileName + "." + std::to_string(getpid()) + ".tmp";
}

bool ReplaceFileContent(const std::string& FileName, std::string_view Text)
{
    // A file that may not be written stays as it is, as it would when
    // written in place.
    if (access(FileName.c_str(), F_OK) == 0 && access(FileName.c_str(), W_OK) != 0) {
        errno = EACCES;
        return false;
    }
    const std::string Temporary = TemporaryNameFor(FileName);
    unlink(Temporary.c_str());
    errno = 0;
    if (!WriteFlushed(Temporary, Text) || rename(Temporary.c_str(), FileName.c_str()) != 0) {
        const int Cause = errno ? errno : EIO;
        unlink(Temporary.c_str());
        errno = Cause;
        return false;
    }
    FlushFolder(FolderOf(FileName));
    return true;
}
