// Key writing: new sections, in-place changes, insertion points, the append
// option, and the keys and values that are not stored.
#include "tests/settings/IniTestFiles.h"

namespace {

using TTable = std::vector<std::pair<std::string, int>>;

// Section A has a key and a trailing comment, Empty holds no lines, and C has one key. The section
// table therefore starts A at 0 and both Empty and C at 2.
const char* const ThreeSections =
    "[A]\n"
    "a1=1\n"
    "; trailing comment of A\n"
    "[Empty]\n"
    "[C]\n"
    "c1=3\n";

}  // namespace

TEST_F(IniFolder, WritingIntoAMissingSectionAddsItAtTheEnd)
{
    WriteText(Path("a.cfg"), ThreeSections);
    TMyIniFile Ini(Path("a.cfg"));
    Ini.WriteString("New", "n1", "x");
    Ini.WriteString("New", "n2", "y");
    // New starts at index 3, the count of lines before it, and the second key joins it instead of
    // adding another New.
    EXPECT_EQ(SectionTable(Ini), (TTable{{"A", 0}, {"Empty", 2}, {"C", 2}, {"New", 3}}));
    EXPECT_EQ(StoredLines(Ini), (TLines{{"a1", "1"}, {"; trailing comment of A", ""}, {"c1", "3"},
                                        {"n1", "x"}, {"n2", "y"}}));
    EXPECT_TRUE(Ini.Modified);
}

TEST_F(IniFolder, WritingAnExistingKeyChangesItInPlace)
{
    WriteText(Path("a.cfg"), "[Main]\n; before\nColors = 5\n; after\n");
    TMyIniFile Ini(Path("a.cfg"));
    // The spaces around the loaded "Colors = 5" do not stop the match, and the value is replaced
    // where it stands.
    Ini.WriteInteger("Main", "Colors", 7);
    Ini.WriteInteger("Main", "colors", 8);  // another key: letter case counts
    // The new key colors lands after "; after", at the end of the section.
    EXPECT_EQ(StoredLines(Ini),
              (TLines{{"; before", ""}, {"Colors", "7"}, {"; after", ""}, {"colors", "8"}}));
}

TEST_F(IniFolder, NewKeysGoAfterEverythingTheSectionHolds)
{
    // Each case gives the section written to, then the section table and the stored lines expected
    // afterwards.
    const struct {
        std::string Section;
        TTable Table;
        TLines Lines;
    } Cases[] = {
        // after the trailing comment; later sections move up
        {"A", {{"A", 0}, {"Empty", 3}, {"C", 3}},
         {{"a1", "1"}, {"; trailing comment of A", ""}, {"k", "v"}, {"c1", "3"}}},
        // a section without lines gets it at its first line
        {"Empty", {{"A", 0}, {"Empty", 2}, {"C", 3}},
         {{"a1", "1"}, {"; trailing comment of A", ""}, {"k", "v"}, {"c1", "3"}}},
        // the last section at the very end
        {"C", {{"A", 0}, {"Empty", 2}, {"C", 2}},
         {{"a1", "1"}, {"; trailing comment of A", ""}, {"c1", "3"}, {"k", "v"}}},
    };
    WriteText(Path("a.cfg"), ThreeSections);
    for (const auto& Case : Cases) {
        // Each case loads the unchanged ThreeSections, because Modified is cleared before the
        // previous object's destructor runs.
        TMyIniFile Ini(Path("a.cfg"));
        Ini.WriteString(Case.Section, "k", "v");
        EXPECT_EQ(SectionTable(Ini), Case.Table) << Case.Section;
        EXPECT_EQ(StoredLines(Ini), Case.Lines) << Case.Section;
        EXPECT_EQ(Ini.ReadString(Case.Section, "k", ""), "v");
        Ini.Modified = false;  // keep the file for the next case
    }
}

TEST_F(IniFolder, DuplicateKeysAndTheAppendOption)
{
    WriteText(Path("a.cfg"), "[S]\nK=a\nx=1\nK=b\n");
    TMyIniFile Ini(Path("a.cfg"));
    Ini.WriteString("S", "K", "new");  // the one the search meets first
    // Only the first K changes; K=b keeps its value.
    EXPECT_EQ(StoredLines(Ini), (TLines{{"K", "new"}, {"x", "1"}, {"K", "b"}}));

    // With AppendKeys a write adds a line even when the key exists. So x=1 stays, x=2 goes at the
    // end of S, and Fresh starts at index 4.
    Ini.AppendKeys = true;
    Ini.WriteString("S", "x", "2");
    Ini.WriteString("Fresh", "f", "1");
    EXPECT_EQ(StoredLines(Ini), (TLines{{"K", "new"}, {"x", "1"}, {"K", "b"}, {"x", "2"}, {"f", "1"}}));
    EXPECT_EQ(SectionTable(Ini), (TTable{{"S", 0}, {"Fresh", 4}}));
}

TEST_F(IniFolder, AnUnchangedValueStillRewritesTheFile)
{
    WriteText(Path("a.cfg"), "[Main]\n  Colors = 5\n");
    {
        TMyIniFile Ini(Path("a.cfg"));
        Ini.WriteInteger("Main", "Colors", 5);
        // Writing the value already held still sets Modified, and the save rewrites the spaced
        // line as Colors=5.
        EXPECT_TRUE(Ini.Modified);
    }
    EXPECT_EQ(ReadText(Path("a.cfg")), "[Main]\nColors=5\n\n");
}

TEST_F(IniFolder, EmptyAndLongSectionNames)
{
    // Long has 69 characters and is stored cut to its first 64. A lookup compares the full name,
    // so each write with it adds a section.
    const std::string Long = std::string(64, 's') + "-more";
    {
        TMyIniFile Ini(Path("a.cfg"));
        Ini.WriteString("", "k", "kept in memory only");
        Ini.WriteString(Long, "a", "1");
        Ini.WriteString(Long, "b", "2");  // the long name is never found
        EXPECT_EQ(Ini.ReadString("", "k", ""), "kept in memory only");
        EXPECT_EQ(SectionTable(Ini), (TTable{{"", 0}, {Long.substr(0, 64), 1}, {Long.substr(0, 64), 2}}));
    }
    // The section with the empty name is left out of the file, while both cut sections are
    // written.
    EXPECT_EQ(ReadText(Path("a.cfg")), "[" + Long.substr(0, 64) + "]\na=1\n\n[" + Long.substr(0, 64) + "]\nb=2\n\n");
}

// What the file could not carry back is not stored at all, so that a save
// always loads back to what was stored.
TEST_F(IniFolder, KeysAndValuesTheFileCannotCarryAreNotStored)
{
    // Refused cases include line breaks, and a key that holds '=' or starts with ';' or '['.
    // Others have spaces or tabs at either edge, a NUL, the text "; end of", or a 256-byte value.
    // Refused section names have edge spaces, a line break, the marker, or 65 characters.
    const struct {
        std::string Section, Key, Value;
    } Refused[] = {
        {"S", "a\nb", "v"},          {"S", "k", "line\nbreak"},   {"S", "k", "cr\rhere"},
        {"S", "a=b", "v"},           {"S", ";k", "v"},            {"S", "[k", "v"},
        {"S", " k", "v"},            {"S", "k\t", "v"},           {"S", "k", " v"},
        {"S", "k", "v "},            {"S", "k", std::string(1, '\0')},
        {"S", "k; end of", "v"},     {"S", "k", "x; end of y"},   {"S", "k", std::string(256, 'v')},
        {"New ", "k", "v"},          {" New", "k", "v"},          {"Ne\nw", "k", "v"},
        {"x; end of y", "k", "v"},   {std::string(63, 'n') + " z", "k", "v"},
    };
    WriteText(Path("a.cfg"), "[S]\nk=old\n");
    TMyIniFile Ini(Path("a.cfg"));
    for (const auto& Case : Refused) {
        Ini.WriteString(Case.Section, Case.Key, Case.Value);
        // Each refusal leaves the lines, the section count and Modified as loaded, and a refused
        // section name adds no section either.
        EXPECT_EQ(StoredLines(Ini), (TLines{{"k", "old"}})) << testing::PrintToString(Case.Key + "|" + Case.Value);
        EXPECT_EQ(Ini.SectionCount, 1);
        EXPECT_FALSE(Ini.Modified);
    }
    // A single space as value has a space at its edges, so it is refused like " v".
    Ini.WriteChar("S", "k", ' ');
    EXPECT_EQ(Ini.ReadString("S", "k", ""), "old");
}

TEST_F(IniFolder, EdgeKeysAndValuesThatTheFileCarriesRoundTrip)
{
    // Each value sits just inside a limit that the refused cases cross. Examples are a 255-byte
    // value, "end of" without "; ", '[' or ';' at the start of a value, tabs and '=' away from the
    // edges, and bytes above 127.
    const TLines Accepted = {
        {"", "empty key"}, {"empty value", ""}, {"a b", "x = y ; z"}, {"k2", std::string(255, 'v')},
        {"k3", "[not a header]"}, {"k4", "; not a comment"}, {"tab\tinside", "a\tb"}, {"k5", "\x7f\xff"},
        {"k6", "end of"},
    };
    {
        TMyIniFile Ini(Path("a.cfg"));
        for (const auto& [Key, Value] : Accepted)
            Ini.WriteString("S]x", Key, Value);
        EXPECT_EQ(StoredLines(Ini), Accepted);
    }
    TMyIniFile Back(Path("a.cfg"));
    // A ']' inside a section name comes back whole, and the empty key loads back as a key.
    EXPECT_EQ(SectionTable(Back), (TTable{{"S]x", 0}}));
    EXPECT_EQ(StoredLines(Back), Accepted);
}
