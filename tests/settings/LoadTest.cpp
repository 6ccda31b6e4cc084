// Loading: line ends, trimming, line kinds, headers, cuts, the section limit
// and the read error.
#include <unistd.h>

#include "settings/IniLines.h"
#include "tests/settings/IniTestFiles.h"
#include "tests/support/OddEntries.h"

namespace {

// Collects the split lines and checks that the indexes arrive in order from 0; the callback
// returns true for each line.
std::vector<std::string> SplitAll(const std::string& Content)
{
    std::vector<std::string> Lines;
    SplitIniLines(Content, [&](int Index, std::string_view Line) {
        EXPECT_EQ(Index, static_cast<int>(Lines.size()));
        Lines.emplace_back(Line);
        return true;
    });
    return Lines;
}

}  // namespace

// CR, LF and CR LF each end one line. A final line end adds no empty line, while "\n\n" holds two
// empty lines.
TEST(IniLineSplit, EveryKindOfLineEnd)
{
    const struct {
        std::string Content;
        std::vector<std::string> Lines;
    } Cases[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"x", {"x"}},                // last line without a line end
        {"a\nx", {"a", "x"}},
        {"\n\n", {"", ""}},
        {"\r\n", {""}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(SplitAll(Case.Content), Case.Lines) << testing::PrintToString(Case.Content);
}

TEST_F(IniFolder, LineEndsOfEveryKindLoadTheSameLines)
{
    // End appears twice after A=1, so each run has a blank line, and that line is not stored.
    for (const std::string End : {"\n", "\r\n", "\r"}) {
        WriteText(Path("a.cfg"), "[S]" + End + "A=1" + End + End + "B = 2");
        TMyIniFile Ini(Path("a.cfg"));
        EXPECT_EQ(StoredLines(Ini), (TLines{{"A", "1"}, {"B", "2"}})) << testing::PrintToString(End);
        EXPECT_EQ(Ini.ReadString("S", "B", "-"), "2");
    }
}

TEST_F(IniFolder, EachLineKindIsStoredAsTheLoaderRulesSay)
{
    // Traces of the cuts: "k=  " followed by 300 a's keeps two blanks and 253 a's, which trim to
    // 253 a's. 254 b's followed by " c" keeps the 254 b's and one blank, which trim to 254 b's.
    const std::string Long300(300, 'a');
    const struct {
        std::string Line;
        TLines Stored;
    } Cases[] = {
        {"  Colors = 7 ", {{"Colors", "7"}}},
        {"  Key  =  some value  ", {{"Key", "some value"}}},
        {"\tTab\t=\tv\t", {{"Tab", "v"}}},
        {"\x01\x1f" "K=v\x7f\xff", {{"K", "v\x7f\xff"}}},  // only codes 0 to 32 are trimmed
        {"Key=a=b", {{"Key", "a=b"}}},
        {"=x", {{"", "x"}}},
        {"key=", {{"key", ""}}},
        {"; a comment", {{"; a comment", ""}}},
        {"; note=1", {{"; note=1", ""}}},
        {"hello", {{"; hello", ""}}},
        {"  hello there ", {{"; hello there", ""}}},
        {"Sound=1 ; end of story", {}},
        {"end of list", {}},  // would come back as an end marker
        {"", {}},
        {" \t ", {}},
        // the value keeps its first 255 characters after "=", then is trimmed
        {"k=  " + Long300, {{"k", std::string(253, 'a')}}},
        {"k=" + std::string(254, 'b') + " c", {{"k", std::string(254, 'b')}}},
    };
    // Each line is loaded as the only line under [S].
    for (const auto& Case : Cases) {
        WriteText(Path("a.cfg"), "[S]\n" + Case.Line + "\n");
        TMyIniFile Ini(Path("a.cfg"));
        EXPECT_EQ(StoredLines(Ini), Case.Stored) << testing::PrintToString(Case.Line);
    }
}

// A header without "]" loses its last character: "[Main" gives "Mai" and "[Main] ; note" gives
// "Main] ; not". Names are cut to 64 characters, so 70 n's give 64.
TEST_F(IniFolder, HeadersOfEveryShape)
{
    const std::string Name70(70, 'n');
    // Its 64th character is the blank, so the cut name ends in a blank before the second trim.
    const std::string CutInBlank = std::string(63, 'c') + " tail";
    const struct {
        std::string Header;
        std::string Name;
    } Cases[] = {
        {"[Main]", "Main"},
        {"  [ Main ]  ", "Main"},
        {"[Main", "Mai"},
        {"[Main] ; note", "Main] ; not"},
        {"[]", ""},
        {"[x", ""},
        {"[", ""},
        {"[a=b]", "a=b"},
        {"[" + Name70 + "]", std::string(64, 'n')},
        {"[" + CutInBlank + "]", std::string(63, 'c')},  // trimmed again after the cut
    };
    for (const auto& Case : Cases) {
        WriteText(Path("a.cfg"), Case.Header + "\nk=v\n");
        TMyIniFile Ini(Path("a.cfg"));
        EXPECT_EQ(SectionTable(Ini), (std::vector<std::pair<std::string, int>>{{Case.Name, 0}}))
            << Case.Header;
        EXPECT_EQ(StoredLines(Ini), (TLines{{"k", "v"}}));
    }
}

TEST_F(IniFolder, LinesBeforeTheFirstSectionAreInvisibleAndNotSaved)
{
    // A byte-order mark keeps the header from being one: it becomes a comment.
    WriteText(Path("a.cfg"), "Early=1\n\xEF\xBB\xBF[Main]\nColors=5\n[Other]\nX=2\n");
    {
        TMyIniFile Ini(Path("a.cfg"));
        EXPECT_EQ(SectionTable(Ini), (std::vector<std::pair<std::string, int>>{{"Other", 3}}));
        EXPECT_EQ(Ini.Names[1], "; \xEF\xBB\xBF[Main]");
        EXPECT_FALSE(Ini.SectionExists("Main"));
        EXPECT_EQ(Ini.ReadInteger("Main", "Colors", 9), 9);
        EXPECT_EQ(Ini.ReadInteger("", "Early", 9), 9);
        Ini.WriteInteger("Other", "X", 3);
    }
    // The save keeps only the section, drops the three lines before it, and ends with a blank
    // line.
    EXPECT_EQ(ReadText(Path("a.cfg")), "[Other]\nX=3\n\n");
}

TEST_F(IniFolder, MissingAndEmptyFilesGiveAnEmptyStoreAndWriteNothing)
{
    WriteText(Path("empty.cfg"), "");
    // An empty name gives an empty store as well.
    for (const std::string Name : {"missing.cfg", "empty.cfg", ""}) {
        {
            TMyIniFile Ini(Name.empty() ? Name : Path(Name));
            EXPECT_EQ(Ini.SectionCount, 0);
            EXPECT_TRUE(Ini.Names.empty());
            EXPECT_EQ(Ini.ReadString("Main", "Skin", "default"), "default");
        }
    }
    // None of the stores wrote a file: the folder holds only empty.cfg, made above, and it is
    // still empty.
    EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"empty.cfg"});
    EXPECT_EQ(ReadText(Path("empty.cfg")), "");
}

TEST_F(IniFolder, AnEntryThatCannotBeOpenedRaisesTheReadError)
{
    // A link to an entry that does not exist cannot be opened. Loading throws TMyIniReadError,
    // which is a TMyIniError, and leaves the link alone.
    ASSERT_EQ(symlink(Path("nowhere").c_str(), Path("link.cfg").c_str()), 0);
    try {
        TMyIniFile Ini(Path("link.cfg"));
        FAIL() << "no error";
    } catch (const TMyIniReadError& Error) {
        EXPECT_STREQ(Error.what(), "Read error MyINI in line0:");
        EXPECT_NE(dynamic_cast<const TMyIniError*>(&Error), nullptr);
    }
    EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"link.cfg"});
}

// A pipe, a device, a socket or a folder in the file's place reads as a file
// whose read fails at once: no error, no wait, every read gives its default,
// and a save of the store fails and leaves the entry as it was.
TEST_F(IniFolder, AnEntryThatIsNotAFileLoadsAsAnEmptyStoreThatCannotBeSaved)
{
    const std::string Name = Path("zantro.cfg");
    // Kind and Listed are taken before the store opens, so the entry and the folder can be
    // compared with them after the failed save.
    special::ForEachSpecialEntry(Name, [&](const special::TSpecialEntry&) {
        const mode_t Kind = special::EntryKind(Name);
        const std::vector<std::string> Listed = FolderEntries(Folder);
        TMyIniFile Ini(Name);
        EXPECT_EQ(Ini.SectionCount, 0);
        EXPECT_TRUE(Ini.Names.empty());
        EXPECT_EQ(Ini.ReadInteger("Main", "Colors", 5), 5);
        Ini.WriteInteger("Main", "Colors", 6);
        try {
            Ini.UpdateFile();
            ADD_FAILURE() << "saved";
        } catch (const TMyIniCreateError& Error) {
            // The failed save throws TMyIniCreateError naming the file, with a non-empty reason.
            EXPECT_EQ(Error.what(), "Unable to create file \"" + Name + "\"");
            EXPECT_FALSE(SaveFailureReason(Error).empty());
        }
        EXPECT_EQ(special::EntryKind(Name), Kind);
        EXPECT_EQ(FolderEntries(Folder), Listed);
    });
}

// Past the 1000th header nothing more is loaded, and a write that would need
// one more section is not stored.
TEST_F(IniFolder, TheSectionTableStopsAtItsLastEntry)
{
    std::string Text;
    // Two more sections than the table holds, each with one key line.
    for (int i = 0; i < MaxIniSections + 2; ++i)
        Text += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    WriteText(Path("many.cfg"), Text);
    TMyIniFile Ini(Path("many.cfg"));
    EXPECT_EQ(Ini.SectionCount, MaxIniSections);
    // Only the lines of the loaded sections are kept, one per section.
    EXPECT_EQ(Ini.Names.size(), static_cast<std::size_t>(MaxIniSections));
    EXPECT_EQ(Ini.ReadString("S999", "k", "-"), "999");
    EXPECT_EQ(Ini.ReadString("S1000", "k", "-"), "-");

    // A new section no longer fits, so this write stores nothing and leaves Modified unset. A new
    // key in a loaded section still goes in.
    Ini.WriteString("New", "k", "v");
    EXPECT_FALSE(Ini.SectionExists("New"));
    EXPECT_FALSE(Ini.Modified);
    Ini.WriteString("S999", "k2", "v");
    EXPECT_EQ(Ini.ReadString("S999", "k2", "-"), "v");
    EXPECT_TRUE(Ini.Modified);
}
