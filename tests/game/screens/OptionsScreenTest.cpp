/*
 * Checks the whole options screen driven by scripted readings. Up and Down move over seven rows
 * with wrap, Left and Right edit the current row, A leaves with the edits kept in memory, and B or
 * the stick click also writes the seven Main keys to zantro.cfg. Writing keeps the file's other
 * keys, sections and comment lines. Further cases check the skin folder search and its case-blind
 * lookup, a skin reload on leaving, a chosen music folder taking effect, and what happens when a
 * value or the file itself cannot be saved.
 */
#include "OptionFixture.h"

#include "game/FrameLoop.h"
#include "game/screens/OptionSkins.h"
#include "game/screens/Screens.h"
#include "settings/MyIniFiles.h"

#include <algorithm>
#include <iterator>

using namespace listtest;

namespace {

std::string FileText(const std::string &Path) {
    std::ifstream f(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class OptionsScreenTest : public OptionFixture {
protected:
    // Fails the test if the screen leaves before reading every scripted step, so each script must
    // end exactly on the press that closes the screen.
    std::string Run(const std::vector<uint32_t> &Presses) {
        Buttons(Presses);
        testing::internal::CaptureStdout();
        OptionsScreen();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ScriptedButtonsDone());
        return out;
    }
};

// Holds a comment line, two keys the screen never writes and a second section, all of which must
// survive OK.
const char *const StartingCfg = "[Main]\n; zantro settings\nColors=5\nFrequency=133\nFrequencyHi=166\n"
                                "Skin=test\n[Other]\nKey=value\n";

} // namespace

TEST_F(OptionsScreenTest, OkWritesTheSevenKeysAndKeepsTheRest) {
    std::ofstream("zantro.cfg") << StartingCfg;
    // Colors up, Next block up twice, Sound off, Volume down, then OK.
    Run({Right, Down, Right, Idle, Right, Down, Left, Down, Down, Down, Left, B});
    TMyIniFile ini("zantro.cfg");
    // Traced from the fixture's values: Colors goes from 5 to 6, NextBlock from 1 to 3, Sound from
    // 1 to 0 on row 3, and Volume from 60 to 40 on row 6 after three Downs; Music, PathMusic and
    // Skin keep their start values.
    EXPECT_EQ(ini.ReadString("Main", "Colors", ""), "6");
    EXPECT_EQ(ini.ReadString("Main", "NextBlock", ""), "3");
    EXPECT_EQ(ini.ReadString("Main", "Sound", ""), "0");
    EXPECT_EQ(ini.ReadString("Main", "Music", ""), "0");
    EXPECT_EQ(ini.ReadString("Main", "PathMusic", ""), "data");
    EXPECT_EQ(ini.ReadString("Main", "Volume", ""), "40");
    EXPECT_EQ(ini.ReadString("Main", "Skin", ""), "test");
    // Frequency keeps the file's 133 rather than the fixture's 150, since it is not among the keys
    // written.
    EXPECT_EQ(ini.ReadString("Main", "Frequency", ""), "133");
    EXPECT_EQ(ini.ReadString("Main", "FrequencyHi", ""), "166");
    EXPECT_EQ(ini.ReadString("Other", "Key", ""), "value");
    EXPECT_NE(FileText("zantro.cfg").find("; zantro settings"), std::string::npos);
    EXPECT_EQ(ButtonIndex, bnCount - 1);
}

TEST_F(OptionsScreenTest, OkMakesTheFileWhenThereIsNone) {
    // B, Click and both together each close as OK and create the file with the seven keys in this
    // order.
    for (uint32_t ok : {B, Click, B | Click}) {
        std::remove("zantro.cfg");
        Run({ok});
        TMyIniFile ini("zantro.cfg");
        TStringList keys;
        ini.ReadSection("Main", keys);
        EXPECT_EQ(keys, (TStringList{"Colors", "NextBlock", "Sound", "Music", "PathMusic", "Volume", "Skin"}));
        EXPECT_EQ(ini.ReadString("Main", "Sound", ""), "1");
    }
}

TEST_F(OptionsScreenTest, ApplyKeepsTheEditsWithoutWriting) {
    std::ofstream("zantro.cfg") << StartingCfg;
    // Right on Colors, Down, Right on NextBlock, then A: the edits stay in effect but the file is
    // unchanged byte for byte.
    Run({Right, Down, Right, A});
    EXPECT_EQ(FileText("zantro.cfg"), StartingCfg);
    EXPECT_EQ(ConfigColors, 6);
    EXPECT_EQ(NextBlock, 2);
}

TEST_F(OptionsScreenTest, EveryButtonOfTheLastReadingActs) {
    // Row 1 is Colors and row 7 is Skin. With Left | A, the Left edit happens before A closes, so
    // Colors goes 5, 6, 7, 6. Moving onto pics/zz names it in the output, but since it has no
    // pictures Skin falls back to test.
    struct Case {
        const char *Name;
        std::vector<uint32_t> Presses;
        int32_t Colors;
        std::string Skin;
    } cases[] = {
        {"left and A together: the edit, then the close", {Right, Idle, Right, Left | A}, 6, "test"},
        {"up from row 1 is row 7", {Up, Idle, Right, A}, 5, "zz"},
        {"down from row 7 is row 1", {Up, Idle, Down, Idle, Right, A}, 6, "test"},
    };
    Folder("pics/zz"); // a second skin without pictures
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ConfigColors = 5;
        Skin = "test";
        const std::string out = Run(c.Presses);
        EXPECT_EQ(ConfigColors, c.Colors);
        EXPECT_EQ(Skin, "test") << "a skin that cannot load gives way to the old one";
        EXPECT_EQ(out.find("pics/zz") != std::string::npos, c.Skin == "zz") << out;
    }
}

TEST_F(OptionsScreenTest, SkinListHoldsOnlyVisibleFolders) {
    // Only the two visible folders count: the dot folder and the plain file are left out. Their
    // order is not fixed, so the list is sorted before comparing.
    Folder("pics/.hidden");
    Folder("pics/other");
    std::ofstream("pics/file.bmp") << "x";
    testing::internal::CaptureStdout();
    std::vector<std::string> skins = FindSkinFolders();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SkinList.Count 2\n");
    std::sort(skins.begin(), skins.end());
    EXPECT_EQ(skins, (std::vector<std::string>{"other", "test"}));
    // With pics removed the search finds nothing and prints 0.
    std::system("rm -rf pics");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(FindSkinFolders().empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SkinList.Count 0\n");
}

TEST(OptionSkins, TheSkinIsFoundWhateverItsLetterCase) {
    // The lookup ignores letter case and returns the first match, so both "default" and "DEFAULT"
    // give 1, the position of "Default"; no match, an empty name or an empty list give -1.
    const std::vector<std::string> skins = {"blue", "Default", "default"};
    struct Case { const char *Name; int32_t Position; } cases[] = {
        {"default", 1}, {"DEFAULT", 1}, {"Blue", 0}, {"green", -1}, {"", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SkinPosition(skins, c.Name), c.Position) << c.Name;
    EXPECT_EQ(SkinPosition({}, "default"), -1);
}

TEST_F(OptionsScreenTest, ASkinEditReloadsThePicturesEvenWhenBroughtBack) {
    WriteSkin("pics/second");
    std::ofstream("zantro.cfg") << StartingCfg;
    // A alone reloads nothing. Two Rights over the two skins come back to test but still reload,
    // and one Right picks second. A reload replaces picBack, starts the corner threads, repaints
    // the whole screen from the backdrop and resets the message to the current level.
    struct Case {
        std::vector<uint32_t> Presses;
        std::string Skin;
        bool Reloaded;
    } cases[] = {
        {{A}, "test", false},
        {{Up, Idle, Right, Idle, Right, B}, "test", true},
        {{Up, Idle, Right, B}, "", true}, // the skin that is not "test"
    };
    for (const Case &c : cases) {
        Skin = "test";
        ASSERT_TRUE(LoadImages());
        // The old picture pointer, compared afterwards to see whether the pictures were loaded
        // again.
        SDL_Surface *back = picBack;
        // A black screen, so the pixel at 2,120 stays 0 unless a full repaint happened.
        Fill(Screen, 0, 0, 320, 240, 0);
        Run(c.Presses);
        // A reload starts the corner threads again; stop them before the next
        // case frees and reloads the pictures they draw from.
        EXPECT_EQ(LogoThreadHandle != nullptr && StatusThreadHandle != nullptr, c.Reloaded);
        StopLogoThread();
        StopStatusThread();
        EXPECT_EQ(picBack != back, c.Reloaded);
        EXPECT_EQ(Skin, c.Skin.empty() ? "second" : c.Skin);
        // The preview's corner is always copied back from the backdrop.
        EXPECT_EQ(PixelRGB(Screen, 230, 10), BackRGB(230, 10));
        EXPECT_EQ(PixelRGB(Screen, 2, 120), c.Reloaded ? BackRGB(2, 120) : 0u) << "full repaint";
        if (c.Reloaded) {
            EXPECT_EQ(MessageText, "Level   " + std::to_string(Level));
        }
        // Only OK writes the file, and the Skin it writes is the one now in use.
        if (c.Presses.back() == B) {
            TMyIniFile ini("zantro.cfg");
            EXPECT_EQ(ini.ReadString("Main", "Skin", ""), Skin);
        }
    }
}

TEST_F(OptionsScreenTest, AChosenFolderBecomesTheMusicFolderAndThePlaylistFollows) {
    // tunes is the only folder on the card, so one Right on the path row chooses it. On leaving by
    // A or B, the folder becomes PathMusic and the song list is rebuilt from it. Since music is on
    // and StopMusic left nothing loaded, its song starts. Only B writes PathMusic; after A the key
    // is absent, so ReadString returns its empty default.
    Folder(MusicCardFolder + "/tunes");
    WriteSong(MusicCardFolder + "/tunes/t.ogg");
    SongList = {"old.ogg"};
    SongIndex = 0;
    Music = true;
    std::ofstream("zantro.cfg") << StartingCfg;
    for (uint32_t leave : {A, B}) {
        PathMusic = "data";
        StopMusic();
        // Row 5 is four rows down.
        const std::string out = Run({Down, Down, Down, Down, Right, leave});
        EXPECT_NE(out.find("DirList.Count 1\n"), std::string::npos) << out;
        EXPECT_EQ(PathMusic, MusicCardFolder + "/tunes");
        EXPECT_EQ(SongList, (std::vector<std::string>{"t.ogg"}));
        EXPECT_NE(CurrentMusic, nullptr) << "music is on and nothing played: the new folder starts";
        TMyIniFile ini("zantro.cfg");
        EXPECT_EQ(ini.ReadString("Main", "PathMusic", ""), leave == B ? PathMusic : "");
    }
}

// A skin or a music folder whose name has a blank at an end: the file could
// not read it back, so OK writes nothing, says "Not saved" and names the
// value, and the choice holds for this run only.
TEST_F(OptionsScreenTest, OkSaysNotSavedForAValueTheFileCannotKeep) {
    // A skin named with a leading blank and a music folder with a trailing blank, each with
    // something in it to choose.
    WriteSkin("pics/ retro");
    Folder(MusicCardFolder + "/tunes ");
    WriteSong(MusicCardFolder + "/tunes /t.ogg");
    struct Case {
        const char *Name;
        std::vector<uint32_t> Presses;
        std::string Line;
        const std::string *Setting; // holds the choice for this run
        std::string Chosen;
    } cases[] = {
        {"a skin", {Up, Right, B}, "cannot keep Skin \" retro\"\n", &Skin, " retro"},
        {"a music folder", {Down, Down, Down, Down, Right, B},
         "cannot keep PathMusic \"" + MusicCardFolder + "/tunes \"\n", &PathMusic, MusicCardFolder + "/tunes "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        std::ofstream("zantro.cfg") << StartingCfg;
        Skin = "test";
        PathMusic = "data";
        // Cleared so that a 15 afterwards shows it was OK that set the message.
        MessageTimer = 0;
        const std::string out = Run(c.Presses);
        StopLogoThread(); // a skin reload started the corner threads
        StopStatusThread();
        EXPECT_NE(out.find("Settings not saved: zantro.cfg " + c.Line), std::string::npos) << out;
        EXPECT_EQ(MessageText, "Not saved");
        EXPECT_EQ(MessageTimer, 15);
        EXPECT_EQ(FileText("zantro.cfg"), StartingCfg) << "nothing written";
        EXPECT_EQ(*c.Setting, c.Chosen) << "the choice holds for now";
    }
}

TEST_F(OptionsScreenTest, ASettingsFileThatCannotBeWrittenDoesNotEndTheGame) {
    mkdir("zantro.cfg", 0755); // a folder cannot be read or replaced as a file
    // Right raises Colors to 6 before B tries to write.
    const std::string out = Run({Right, B});
    EXPECT_NE(out.find("Settings not saved"), std::string::npos) << out;
    EXPECT_EQ(MessageText, "Not saved");
    EXPECT_EQ(MessageTimer, 15);
    EXPECT_EQ(ConfigColors, 6) << "the edit stays in effect";
}
