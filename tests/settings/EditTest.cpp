// Listings, EraseSection, DeleteKey and Clear.
#include "tests/settings/IniTestFiles.h"

namespace {

using TTable = std::vector<std::pair<std::string, int>>;

}  // namespace

TEST_F(IniFolder, ListingsLeaveOutEmptyValuesAndEmptyTheCallersList)
{
    // "Empty=" has no value and "; note" is a comment, so both are left out of the listings. The
    // blanks around 5 are trimmed at load, and "[]" makes a section with an empty name.
    WriteText(Path("a.cfg"), "[Main]\n Colors = 5 \n; note\nEmpty=\nSkin=blue\n[Bare]\n[]\n");
    TMyIniFile Ini(Path("a.cfg"));
    // Starts non-empty to show that each listing replaces the list's contents.
    TStringList List = {"stale"};
    Ini.ReadSection("Main", List);
    EXPECT_EQ(List, (TStringList{"Colors", "Skin"}));
    Ini.ReadSectionValues("Main", List);
    EXPECT_EQ(List, (TStringList{"Colors=5", "Skin=blue"}));
    Ini.ReadSectionValuesOnly("Main", List);
    EXPECT_EQ(List, (TStringList{"5", "blue"}));
    Ini.ReadSection("Missing", List);
    EXPECT_TRUE(List.empty());
    Ini.ReadSections(List);
    // Sections without lines are listed too, in file order.
    EXPECT_EQ(List, (TStringList{"Main", "Bare", ""}));
    // Reading the listings leaves Modified unset.
    EXPECT_FALSE(Ini.Modified);
}

TEST_F(IniFolder, EraseSectionRemovesTheFirstOfItsNameAndItsLines)
{
    // Two sections are named D; only the first, with its k=1 and comment, is erased.
    WriteText(Path("a.cfg"), "[D]\nk=1\n; c\n[Bare]\n[D]\nk=2\n[E]\ne=3\n");
    TMyIniFile Ini(Path("a.cfg"));
    Ini.EraseSection("Nope");
    EXPECT_FALSE(Ini.Modified);

    Ini.EraseSection("D");
    // Removing two lines shifts the later first lines down by two: Bare goes from 2 to 0, the
    // second D from 2 to 0, and E from 3 to 1.
    EXPECT_EQ(SectionTable(Ini), (TTable{{"Bare", 0}, {"D", 0}, {"E", 1}}));
    EXPECT_EQ(StoredLines(Ini), (TLines{{"k", "2"}, {"e", "3"}}));
    EXPECT_TRUE(Ini.Modified);
    EXPECT_EQ(Ini.LastLine, 0);
    EXPECT_EQ(NameText(Ini.LastSection), "");

    Ini.EraseSection("Bare");  // no lines: later first lines stay
    EXPECT_EQ(SectionTable(Ini), (TTable{{"D", 0}, {"E", 1}}));
    Ini.EraseSection("D");
    EXPECT_EQ(Ini.ReadString("D", "k", "-"), "-");
    Ini.WriteString("D", "k", "new");  // created anew at the end; E untouched
    EXPECT_EQ(SectionTable(Ini), (TTable{{"E", 0}, {"D", 1}}));
    EXPECT_EQ(StoredLines(Ini), (TLines{{"e", "3"}, {"k", "new"}}));
}

TEST_F(IniFolder, DeleteKeyRemovesTheLineTheSearchFinds)
{
    WriteText(Path("a.cfg"), "[S]\nK=a\n; note\nK=b\n[Only]\no=1\n[T]\nt=2\n");
    TMyIniFile Ini(Path("a.cfg"));
    Ini.DeleteKey("S", "missing");
    Ini.DeleteKey("Missing", "K");
    EXPECT_FALSE(Ini.Modified);

    Ini.DeleteKey("S", "K");
    // Only the first K, the one the search finds, is removed.
    EXPECT_EQ(StoredLines(Ini), (TLines{{"; note", ""}, {"K", "b"}, {"o", "1"}, {"t", "2"}}));
    EXPECT_TRUE(Ini.Modified);
    Ini.DeleteKey("S", "; note");  // a comment line is its own key
    EXPECT_EQ(Ini.ReadString("S", "K", ""), "b");

    Ini.DeleteKey("Only", "o");
    EXPECT_EQ(SectionTable(Ini), (TTable{{"S", 0}, {"Only", 1}, {"T", 1}}));
    EXPECT_TRUE(Ini.SectionExists("Only"));
    TStringList List;
    Ini.ReadSections(List);
    EXPECT_EQ(List, (TStringList{"S", "Only", "T"}));
    Ini.WriteString("Only", "o", "again");
    EXPECT_EQ(SectionTable(Ini), (TTable{{"S", 0}, {"Only", 1}, {"T", 2}}));
    EXPECT_EQ(StoredLines(Ini), (TLines{{"K", "b"}, {"o", "again"}, {"t", "2"}}));
}

TEST_F(IniFolder, ClearForgetsEverythingButTheModifiedFlag)
{
    WriteText(Path("a.cfg"), "[Main]\nColors=5\n");
    {
        TMyIniFile Ini(Path("a.cfg"));
        // Clear on an unchanged store leaves Modified unset, so nothing is written when the store
        // goes out of scope.
        Ini.Clear();
        EXPECT_FALSE(Ini.Modified);
        EXPECT_EQ(Ini.ReadInteger("Main", "Colors", 1), 1);
    }
    EXPECT_EQ(ReadText(Path("a.cfg")), "[Main]\nColors=5\n");  // untouched
    {
        TMyIniFile Ini(Path("a.cfg"));
        Ini.WriteInteger("Main", "Colors", 6);
        // After a write, Modified stays set through Clear, and the emptied store is written out as
        // an empty file.
        Ini.Clear();
        EXPECT_TRUE(Ini.Modified);
    }
    EXPECT_EQ(ReadText(Path("a.cfg")), "");
    {
        TMyIniFile Ini(Path("a.cfg"));
        Ini.Clear();
        Ini.WriteString("Main", "Colors", "7");
        EXPECT_EQ(SectionTable(Ini), (TTable{{"Main", 0}}));
    }
    // The saved section ends with a blank line.
    EXPECT_EQ(ReadText(Path("a.cfg")), "[Main]\nColors=7\n\n");
}
