// Replacing a file so that a cut-off write never leaves it half written.
#pragma once

#include <string>
#include <string_view>

// Writes Text to a temporary file beside FileName (permission bits 0666 less
// the file-creation mask), flushes it to the medium, then renames it over
// FileName. Returns false on any failure, with errno telling why; FileName
// then keeps its old content and the temporary file is removed.
bool ReplaceFileContent(const std::string& FileName, std::string_view Text);

// The temporary file that ReplaceFileContent writes beside FileName.
std::string TemporaryNameFor(const std::string& FileName);
