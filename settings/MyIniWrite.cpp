// Key writing and the typed writes.
#include "settings/IniLines.h"
#include "settings/IniNumbers.h"
#include "settings/MyIniFiles.h"

void TMyIniFile::WriteString(const std::string& Section, const std::string& Key,
                             const std::string& Value)
{
    // What the file could not carry back is not stored, so that a saved file
    // always loads back to what was stored.
    if (!IsStorableKeyLine(Key, Value))
        return;
    int32_t Found = FindSection(Section);
    if (Found < 0) {
        const std::string_view Name = std::string_view(Section).substr(0, IniSectionNameMax);
        // An empty name is kept in memory only; the save leaves it out.
        if (!Name.empty() && !IsStorableSectionName(Name))
            return;
        if (!AddSection(Name))
            return;
        StoreLine(Key, Value);
        Modified = true;
        return;
    }
    const int32_t Line = AppendKeys ? -1 : FindKey(Section, Key);
    if (Line >= 0) {
        Values[Line] = Value;
    } else {
        Found = FindSection(Section);
        const int32_t At = SectionEnd(Found) + 1;
        Names.insert(Names.begin() + At, Key);
        Values.insert(Values.begin() + At, Value);
        for (int32_t i = Found + 1; i < SectionCount; ++i)
            ++Sections[i].FirstLine;
    }
    Modified = true;
}

void TMyIniFile::WriteChar(const std::string& Section, const std::string& Key, char Value)
{
    WriteString(Section, Key, std::string(1, Value));
}

void TMyIniFile::WriteInteger(const std::string& Section, const std::string& Key, int32_t Value)
{
    WriteString(Section, Key, IniIntegerToText(Value));
}

void TMyIniFile::WriteBool(const std::string& Section, const std::string& Key, bool Value)
{
    WriteString(Section, Key, Value ? "1" : "0");
}

void TMyIniFile::WriteFloat(const std::string& Section, const std::string& Key, double Value)
{
    WriteString(Section, Key, IniFloatToText(Value));
}
