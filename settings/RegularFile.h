// The game reads and replaces only regular files: a pipe, a device, a socket
// or a folder in a file's place is never opened for its content, so it can
// neither block the game nor feed it endless bytes.
#pragma once

#include <string>
#include <sys/types.h>

// An entry opened for reading.
struct TReadableFile {
    int Fd = -1;          // a regular file open for reading, or -1
    bool Special = false; // the entry is something else and was not read
    std::string Why;      // with Fd -1: the reason, for the player's message
};

// Opens Name read-only, following symbolic links, without ever waiting on a
// pipe or a device. The caller closes Fd.
TReadableFile OpenRegularFile(const std::string &Name);

// The reason given for an entry of that mode that is not a regular file.
std::string NotRegularReason(mode_t Mode);
