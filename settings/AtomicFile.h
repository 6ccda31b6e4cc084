// Replacing a file so that a cut-off write never leaves it half written.
#pragma once

#include <string>
#include <string_view>

// Writes Text to the temporary file beside FileName, flushes it to the
// medium, then renames it over FileName. Saves into one folder take turns,
// also between two games: each holds a lock on the folder from the moment it
// clears the temporary name to the rename, so a save never removes or renames
// another one's half-written file, and succeeds only when its own whole text
// is in place. A leftover of a cut-off save at the temporary name is removed
// unopened, whatever it is. A FileName that is a symbolic link keeps the
// link: the regular file it leads to is replaced, with the temporary file
// beside that one. An existing file keeps its permission bits; a new one gets
// 0666 less the file-creation mask. A link that leads nowhere, or a folder,
// pipe, device or socket in the file's place, is never written through.
// Returns the empty text on success; otherwise the reason (the system's,
// where it gave one, after the entry's name when an entry at the temporary
// name could not be removed), FileName keeps its old content and the
// temporary file is removed.
std::string ReplaceFileContent(const std::string& FileName, std::string_view Text);

// The one temporary file that ReplaceFileContent writes beside the file
// FileName names: the same name in every run, so a leftover of a save cut off
// by a power loss is replaced by the next save. It ends in ".tmp", so no
// listing of "*.sav" shows it, and a name too long to take that suffix is cut
// and told apart by its hash, so every name the file system takes can save.
std::string TemporaryNameFor(const std::string& FileName);
