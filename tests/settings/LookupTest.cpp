// Section and key lookup, the section cache, the key-search hint and the
// typed reads.
#include <cmath>

#include "tests/settings/IniTestFiles.h"

// Section and key names must match exactly: case counts, and a trailing blank in the asked key is
// not trimmed.
TEST_F(IniFolder, NamesAndKeysMatchExactly)
{
    WriteText(Path("a.cfg"), "[Main]\nColors=7\n");
    TMyIniFile Ini(Path("a.cfg"));
    EXPECT_EQ(Ini.ReadInteger("main", "Colors", 5), 5);
    EXPECT_EQ(Ini.ReadInteger("Main", "Colors ", 5), 5);
    EXPECT_EQ(Ini.ReadInteger("Main", "colors", 5), 5);
    EXPECT_EQ(Ini.ReadInteger("Main", "Colors", 5), 7);
}

// An empty value is still a value: it reads as "" or false, ReadChar falls back to its default,
// and the number reads throw TMyIniConvertError.
TEST_F(IniFolder, MissingKeysGiveTheDefaultsAndEmptyValuesDoNot)
{
    WriteText(Path("a.cfg"), "[Main]\nEmpty=\n");
    TMyIniFile Ini(Path("a.cfg"));
    EXPECT_EQ(Ini.ReadString("Main", "None", "dflt"), "dflt");
    EXPECT_EQ(Ini.ReadString("Gone", "None", "dflt"), "dflt");
    EXPECT_EQ(Ini.ReadInteger("Main", "None", -42), -42);
    EXPECT_TRUE(Ini.ReadBool("Main", "None", true));
    EXPECT_EQ(Ini.ReadChar("Main", "None", 'q'), 'q');
    // A missing float gives its default rounded to eight decimals, so 0.123456789 becomes
    // 0.12345679. NaN and -infinity come back as they are.
    EXPECT_DOUBLE_EQ(Ini.ReadFloat("Main", "None", 0.123456789), 0.12345679);
    EXPECT_TRUE(std::isnan(Ini.ReadFloat("Main", "None", NAN)));
    EXPECT_EQ(Ini.ReadFloat("Main", "None", -INFINITY), -INFINITY);

    EXPECT_EQ(Ini.ReadString("Main", "Empty", "dflt"), "");
    EXPECT_FALSE(Ini.ReadBool("Main", "Empty", true));
    EXPECT_EQ(Ini.ReadChar("Main", "Empty", 'q'), 'q');
    try {
        Ini.ReadInteger("Main", "Empty", 1);
        FAIL() << "no error";
    } catch (const TMyIniConvertError& Error) {
        EXPECT_STREQ(Error.what(), "\"\" is an invalid integer");
    }
    EXPECT_THROW(Ini.ReadFloat("Main", "Empty", 1), TMyIniConvertError);
}

TEST_F(IniFolder, ReadBoolIsTrueOnlyForOne)
{
    // g's blank was trimmed at load, so its value is "1" like a's. The values 01, -1, true and yes
    // all read false.
    WriteText(Path("a.cfg"), "[B]\na=1\nb=0\nc=01\nd=true\ne=yes\nf=-1\ng= 1\n");
    TMyIniFile Ini(Path("a.cfg"));
    const struct {
        const char* Key;
        bool Value;
    } Cases[] = {{"a", true}, {"b", false}, {"c", false}, {"d", false},
                 {"e", false}, {"f", false}, {"g", true}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Ini.ReadBool("B", Case.Key, !Case.Value), Case.Value) << Case.Key;
    // ReadChar gives the first character of the value, so "true" gives 't'.
    EXPECT_EQ(Ini.ReadChar("B", "d", 'x'), 't');
}

// The section's first line is line 0; K stands at lines 2 and 20, L at 25.
class HintFolder : public IniFolder {
protected:
    void SetUp() override
    {
        IniFolder::SetUp();
        std::string Text = "[S]\n";
        for (int Line = 0; Line < 26; ++Line) {
            const char* Key = Line == 2 || Line == 20 ? "K" : Line == 25 ? "L" : "x";
            Text += std::string(Key) + "=" + std::to_string(Line) + "\n";
        }
        WriteText(Path("hint.cfg"), Text + "[T]\nK=other\n");
    }
};

TEST_F(HintFolder, TheHintDecidesWhichOfTwoEqualKeysIsFound)
{
    TMyIniFile Ini(Path("hint.cfg"));
    // The first search starts at the section's first line, so it finds K at 2.
    EXPECT_EQ(Ini.ReadString("S", "K", ""), "2");
    // Finding L at 25 leaves the hint at 25.
    EXPECT_EQ(Ini.ReadString("S", "L", ""), "25");
    EXPECT_EQ(Ini.LastLine, 25);
    EXPECT_EQ(Ini.ReadString("S", "K", ""), "20");  // first pass starts at line 15
    EXPECT_EQ(Ini.FindKey("S", "K"), 20);
    // With the hint at 20 the search starts 10 lines back, at 10, where an x stands. From 25 it
    // started at 15 and found K at 20.
    EXPECT_EQ(Ini.FindKey("S", "x"), 10);  // from line 10 on
    EXPECT_EQ(Ini.FindKey("S", "missing"), -1);
    // The miss leaves the hint where the last hit put it.
    EXPECT_EQ(Ini.LastLine, 10);

    // A search in another section starts the next one from its first line.
    EXPECT_EQ(Ini.ReadString("T", "K", ""), "other");
    EXPECT_EQ(Ini.ReadString("S", "K", ""), "2");
}

TEST_F(HintFolder, TheCacheAnswersRepeatedSearchesAndKeepsTheHint)
{
    TMyIniFile Ini(Path("hint.cfg"));
    // FindSection puts the hint on T's first line, 26.
    EXPECT_EQ(Ini.FindSection("T"), 1);
    EXPECT_EQ(NameText(Ini.LastSection), "T");
    EXPECT_EQ(Ini.LastLine, 26);
    EXPECT_EQ(Ini.FindKey("S", "L"), 25);
    EXPECT_EQ(Ini.FindSection("S"), 0);  // from the cache: the hint stays
    EXPECT_EQ(Ini.LastLine, 25);
    EXPECT_EQ(Ini.FindSection("nope"), -1);  // a miss changes nothing
    EXPECT_EQ(Ini.LastSectionIndex, 0);
    EXPECT_EQ(Ini.LastLine, 25);
    EXPECT_EQ(Ini.SectionEnd(0), 25);
    EXPECT_EQ(Ini.SectionEnd(1), 26);
}

TEST_F(IniFolder, DuplicateAndLongSectionNames)
{
    const std::string Name70 = std::string(64, 'n') + "tail!!";
    WriteText(Path("a.cfg"), "[D]\nk=first\n[D]\nk=second\n[" + Name70 + "]\nk=long\n");
    TMyIniFile Ini(Path("a.cfg"));
    // Of the two sections named D, the first one answers.
    EXPECT_EQ(Ini.ReadString("D", "k", ""), "first");
    EXPECT_EQ(Ini.FindSection("D"), 0);
    // The 70-character name was cut to 64 at load, so only the cut name finds it.
    EXPECT_EQ(Ini.ReadString(Name70, "k", "-"), "-");
    EXPECT_EQ(Ini.ReadString(Name70.substr(0, 64), "k", "-"), "long");
}
