#include "settings/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

std::string NotRegularReason(mode_t Mode)
{
    return S_ISDIR(Mode) ? std::generic_category().message(EISDIR) : "Not a regular file";
}

TReadableFile OpenRegularFile(const std::string &Name)
{
    TReadableFile Result;
    // Looked at before opening, since opening a pipe waits for a writer and
    // opening a device may act on it.
    struct stat Info;
    if (stat(Name.c_str(), &Info) == 0 && !S_ISREG(Info.st_mode)) {
        Result.Special = true;
        Result.Why = NotRegularReason(Info.st_mode);
        return Result;
    }
    // Without blocking, in case the entry was swapped since.
    const int Fd = open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) {
        Result.Why = std::generic_category().message(errno);
        return Result;
    }
    if (fstat(Fd, &Info) != 0) {
        Result.Why = std::generic_category().message(errno);
        close(Fd);
        return Result;
    }
    if (!S_ISREG(Info.st_mode)) {
        Result.Special = true;
        Result.Why = NotRegularReason(Info.st_mode);
        close(Fd);
        return Result;
    }
    fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) & ~O_NONBLOCK);
    Result.Fd = Fd;
    return Result;
}
