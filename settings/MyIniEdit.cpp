// Listing and editing of sections and keys.
#include "settings/MyIniFiles.h"

// Empties Strings, then walks the section's lines from its FirstLine to SectionEnd and adds
// Entry(j) for each line whose value is not empty, so comment lines never appear; a missing
// section leaves the list empty.
template <typename F>
void TMyIniFile::ListSection(const std::string& Section, TStringList& Strings, F&& Entry)
{
    Strings.clear();
    const int32_t Found = FindSection(Section);
    if (Found < 0)
        return;
    const int32_t Last = SectionEnd(Found);
    for (int32_t j = Sections[Found].FirstLine; j <= Last; ++j) {
        if (!Values[j].empty())
            Strings.push_back(Entry(j));
    }
}

void TMyIniFile::ReadSection(const std::string& Section, TStringList& Strings)
{
    ListSection(Section, Strings, [this](int32_t j) { return Names[j]; });
}

void TMyIniFile::ReadSections(TStringList& Strings) const
{
    Strings.clear();
    for (int32_t i = 0; i < SectionCount; ++i)
        Strings.emplace_back(NameText(Sections[i].Name));
}

void TMyIniFile::ReadSectionValues(const std::string& Section, TStringList& Strings)
{
    ListSection(Section, Strings, [this](int32_t j) { return Names[j] + "=" + Values[j]; });
}

void TMyIniFile::ReadSectionValuesOnly(const std::string& Section, TStringList& Strings)
{
    ListSection(Section, Strings, [this](int32_t j) { return Values[j]; });
}

void TMyIniFile::EraseSection(const std::string& Section)
{
    const int32_t Found = FindSection(Section);
    if (Found < 0)
        return;
    const int32_t First = Sections[Found].FirstLine;
    const int32_t Count = SectionEnd(Found) - First + 1;
    Names.erase(Names.begin() + First, Names.begin() + First + Count);
    Values.erase(Values.begin() + First, Values.begin() + First + Count);
    // Later table entries move down one slot so that the table stays packed, and their FirstLine
    // drops by Count so that each still points at its own lines.
    for (int32_t i = Found + 1; i < SectionCount; ++i) {
        Sections[i - 1] = Sections[i];
        Sections[i - 1].FirstLine -= Count;
    }
    --SectionCount;
    Modified = true;
    // The cached section index and key hint may point at moved entries, so they are reset.
    ForgetLookups();
}

void TMyIniFile::Clear()
{
    SectionCount = 0;
    Names.clear();
    Values.clear();
    ForgetLookups();
}

void TMyIniFile::DeleteKey(const std::string& Section, const std::string& Key)
{
    const int32_t Found = FindSection(Section);
    if (Found < 0)
        return;
    const int32_t Line = FindKey(Section, Key);
    if (Line < 0)
        return;
    Names.erase(Names.begin() + Line);
    Values.erase(Values.begin() + Line);
    // Only sections after the one found shift by a line; the found section's own FirstLine stays
    // where it is.
    for (int32_t i = Found + 1; i < SectionCount; ++i)
        --Sections[i].FirstLine;
    Modified = true;
}
