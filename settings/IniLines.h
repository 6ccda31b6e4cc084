// How one line of a settings file reads: the loader's rules, shared with the
// writer, which uses them to check that what it stores will read back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Longest section name kept; longer names are cut.
constexpr std::size_t IniSectionNameMax = 64;
// Longest value the loader keeps after the "=".
constexpr std::size_t IniValueMax = 255;

enum class TLineKind { lkSkip, lkHeader, lkComment, lkJunk, lkKey };

// A classified line. Views point into the text handed to ClassifyIniLine.
// lkHeader: Key is the section name. lkComment: Key is the whole line.
// lkJunk: Key is the line that becomes the comment "; " + Key.
// lkKey: Key and Value of the key line.
struct TIniLine {
    TLineKind Kind;
    std::string_view Key;
    std::string_view Value;
};

// Removes every character of code 0 to 32 from both ends.
std::string_view TrimIni(std::string_view Text);

// Applies the loader's rules to a line that is already trimmed.
TIniLine ClassifyIniLine(std::string_view Trimmed);

// Calls OnLine(index, line) for every line of Content; a line ends at LF, CR
// or CR LF. Text after the last line end is the last line.
template <typename F>
void SplitIniLines(std::string_view Content, F&& OnLine)
{
    int Index = 0;
    std::size_t Start = 0;
    const std::size_t Size = Content.size();
    for (std::size_t i = 0; i < Size; ++i) {
        const char c = Content[i];
        if (c != '\n' && c != '\r')
            continue;
        if (!OnLine(Index++, Content.substr(Start, i - Start)))
            return;
        if (c == '\r' && i + 1 < Size && Content[i + 1] == '\n')
            ++i;
        Start = i + 1;
    }
    if (Start < Size)
        OnLine(Index, Content.substr(Start));
}

// True when the saved line Key "=" Value loads back as exactly this key and
// value (no line break, no trimming, no cut, not a header or comment).
bool IsStorableKeyLine(std::string_view Key, std::string_view Value);

// True when a section of this name (already cut to its 64 characters) is
// saved and loads back under the same name. Empty names are never saved.
bool IsStorableSectionName(std::string_view Name);
