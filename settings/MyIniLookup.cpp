// Section and key lookup with the section cache and the key-search hint,
// and the typed reads built on it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "settings/IniNumbers.h"
#include "settings/MyIniFiles.h"

namespace {

// A key search starts this many lines in front of the last key found.
constexpr int32_t HintLead = 10;

// Names of one file tend to share their start ("Section1", "Section2"), so
// the last byte is compared before the rest.
bool SameName(const TShortName& Name, const std::string& Text)
{
    const std::size_t Length = Name.Length;
    return Length == Text.size() &&
           (Length == 0 || (Name.Text[Length - 1] == Text[Length - 1] &&
                            std::memcmp(Name.Text, Text.data(), Length - 1) == 0));
}

}  // namespace

int32_t TMyIniFile::FindSection(const std::string& Section)
{
    if (!Section.empty() && SectionCount > 0 && SameName(LastSection, Section))
        return LastSectionIndex;
    for (int32_t i = 0; i < SectionCount; ++i) {
        if (SameName(Sections[i].Name, Section)) {
            SetName(LastSection, Section);
            LastSectionIndex = i;
            LastLine = Sections[i].FirstLine;
            return i;
        }
    }
    return -1;
}

bool TMyIniFile::SectionExists(const std::string& Section)
{
    return FindSection(Section) != -1;
}

int32_t TMyIniFile::SectionEnd(int32_t Index) const
{
    if (Index < SectionCount - 1)
        return Sections[Index + 1].FirstLine - 1;
    return static_cast<int32_t>(Names.size()) - 1;
}

int32_t TMyIniFile::FindKey(const std::string& Section, const std::string& Key)
{
    const int32_t Found = FindSection(Section);
    if (Found < 0)
        return -1;
    const int32_t First = Sections[Found].FirstLine;
    const int32_t Last = SectionEnd(Found);
    const int32_t Start = std::max(First, LastLine - HintLead);
    for (int32_t j = Start; j <= Last; ++j) {
        if (Names[j] == Key)
            return LastLine = j;
    }
    for (int32_t j = First; j < Start && j <= Last; ++j) {
        if (Names[j] == Key)
            return LastLine = j;
    }
    return -1;
}

std::string TMyIniFile::ReadString(const std::string& Section, const std::string& Key,
                                   const std::string& Default)
{
    const int32_t Line = FindKey(Section, Key);
    return Line < 0 ? Default : Values[Line];
}

char TMyIniFile::ReadChar(const std::string& Section, const std::string& Key, char Default)
{
    const int32_t Line = FindKey(Section, Key);
    return Line < 0 || Values[Line].empty() ? Default : Values[Line][0];
}

// A missing key gives the default itself: its text converts back unchanged.
int32_t TMyIniFile::ReadInteger(const std::string& Section, const std::string& Key, int32_t Default)
{
    const int32_t Line = FindKey(Section, Key);
    return Line < 0 ? Default : IniTextToInteger(Values[Line]);
}

bool TMyIniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default)
{
    const int32_t Line = FindKey(Section, Key);
    return Line < 0 ? Default : Values[Line] == "1";
}

// A missing key gives the default as its written text reads back (rounded
// to eight decimals); "Nan" and the infinities would not read back, so
// those defaults are given as they are.
double TMyIniFile::ReadFloat(const std::string& Section, const std::string& Key, double Default)
{
    const int32_t Line = FindKey(Section, Key);
    if (Line >= 0)
        return IniTextToFloat(Values[Line]);
    return std::isfinite(Default) ? IniTextToFloat(IniFloatToText(Default)) : Default;
}
