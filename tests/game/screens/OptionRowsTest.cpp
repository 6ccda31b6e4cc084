/*
 * Checks single-row edits of the options screen: EditOption changes one row's setting, kept in a
 * TOptionsState or a global, and redraws that row's value; DrawOptionValue draws a value on its
 * own. Edit wraps one call, records every rectangle pushed during it and returns what it printed,
 * where the music and path rows report the counts their searches found. The cases cover the
 * gauges' limits and marker places, the sound and music switches, the path row's search of the
 * card folder, and the skin row's wrap over its list. State carries the path search and the skin
 * list from one press to the next, so cases that need a fresh search reset it.
 */
#include "OptionFixture.h"

#include "game/media/DirectorySearch.h"
#include "tests/game/VolumeSteps.h"

using namespace listtest;

namespace {

class OptionRowsTest : public OptionFixture {
protected:
    TOptionsState State{};
    std::vector<SDL_Rect> Pushes;

    // Recording is switched off before returning, so only the pushes made by this one edit are
    // counted.
    std::string Edit(int32_t Row, int32_t Direction) {
        Pushes.clear();
        RecordPushes(&Pushes);
        testing::internal::CaptureStdout();
        EditOption(State, Row, Direction);
        RecordPushes(nullptr);
        return testing::internal::GetCapturedStdout();
    }
    // The Path box's pixels, its pushed rectangle (120, 126, 90 x 20).
    static std::vector<uint32_t> PathBox() {
        // Reads the 90 x 20 box row by row from 120,126, the same area and order as PathBoxOf, so
        // the two vectors compare directly.
        std::vector<uint32_t> pixels;
        for (int y = 126; y < 146; ++y)
            for (int x = 120; x < 210; ++x)
                pixels.push_back(PixelRGB(Screen, x, y));
        return pixels;
    }
    // The gauge's marker (white, 6 wide, 4 left of its frame) stands at Pos.
    static bool GaugeMarkerAt(int Y, int Pos) {
        // Samples x = 120 + Pos * 10 - 4 + 2 + 3, six rows below Y; for Pos 2 that is x 141.
        return PixelRGB(Screen, 120 + Pos * 10 - 4 + 2 + 3, Y + 6) == 0xFFFFFF;
    }
};

} // namespace

// Up to nine characters pass unchanged; longer paths become "..." and their last nine characters,
// so the ten-character "0123456789" gives "...123456789".
TEST(OptionRows, ShortenPathKeepsTheLastNineCharacters) {
    struct Case { const char *In, *Out; } cases[] = {
        {"/mnt/sd/Music/Rock", "...usic/Rock"}, {"data", "data"}, {"", ""},
        {"123456789", "123456789"}, {"0123456789", "...123456789"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShortenPath(c.In), c.Out) << c.In;
}

TEST_F(OptionRowsTest, GaugeRowsMoveWithinTheirRangeAndRedrawOnlyWhenTheyShould) {
    // Colors runs from 5 to 10 and NextBlock from 1 to 3; a press past either end changes nothing
    // and draws nothing. The Colors marker sits at value - 4 (7 down to 6 gives 2), NextBlock's at
    // the value itself. Volume moves in steps of 20 between 0 and 120 and redraws even at a limit,
    // with its marker at value / 20 + 1 (60 gives 4, while both 0 and 10 give 1).
    struct Case {
        int32_t Row;
        int32_t *Value;
        int32_t Start, Direction, Expected;
        bool Drawn;
        int Y, Width, Pos;
    } cases[] = {
        {orColors, &ConfigColors, 5, -1, 5, false, 52, 70, 0},
        {orColors, &ConfigColors, 10, +1, 10, false, 52, 70, 0},
        {orColors, &ConfigColors, 7, -1, 6, true, 52, 70, 2},
        {orColors, &ConfigColors, 9, +1, 10, true, 52, 70, 6},
        {orNextBlock, &NextBlock, 1, -1, 1, false, 71, 40, 0},
        {orNextBlock, &NextBlock, 3, +1, 3, false, 71, 40, 0},
        {orNextBlock, &NextBlock, 2, +1, 3, true, 71, 40, 3},
        {orVolume, &Volume, 120, +1, 120, true, 147, 80, 7},
        {orVolume, &Volume, 0, -1, 0, true, 147, 80, 1},
        {orVolume, &Volume, 40, +1, 60, true, 147, 80, 4},
        {orVolume, &Volume, 30, -1, 10, true, 147, 80, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.Row << " from " << c.Start << " by " << c.Direction);
        *c.Value = c.Start;
        Edit(c.Row, c.Direction);
        EXPECT_EQ(*c.Value, c.Expected);
        if (!c.Drawn) {
            EXPECT_TRUE(Pushes.empty());
            continue;
        }
        // A drawn edit pushes exactly one 12-high box at x 120, on the row's Y and as wide as its
        // gauge.
        ASSERT_EQ(Pushes.size(), 1u);
        EXPECT_EQ(Pushes[0].x, 120);
        EXPECT_EQ(Pushes[0].y, c.Y);
        EXPECT_EQ(Pushes[0].w, c.Width);
        EXPECT_EQ(Pushes[0].h, 12);
        EXPECT_TRUE(GaugeMarkerAt(c.Y, c.Pos));
        // The volume row also sets the mixer's music volume and channel 1's volume; passing -1
        // only reads them back.
        if (c.Row == orVolume) {
            EXPECT_EQ(Mix_VolumeMusic(-1), c.Expected);
            EXPECT_EQ(Mix_Volume(1, -1), c.Expected);
        }
    }
}

// The options row steps the volume as play's volume keys do.
TEST_F(OptionRowsTest, TheVolumeRowStepsAsTheKeysDo) {
    for (const TVolumeStep &c : VolumeSteps) {
        SCOPED_TRACE(Describe(c));
        Volume = c.From;
        // Both mixer volumes are first set to 1, so a match with To afterwards shows the edit set
        // them.
        Mix_VolumeMusic(1);
        Mix_Volume(1, 1);
        if (c.Up)
            Edit(orVolume, +1);
        if (c.Down)
            Edit(orVolume, -1);
        EXPECT_EQ(Volume, c.To);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.To);
        EXPECT_EQ(Mix_Volume(1, -1), c.To);
    }
}

TEST_F(OptionRowsTest, SoundIsSetNotToggled) {
    // Right always turns sound on and Left always off, whatever the start; the row redraws on
    // every press, with its marker at 2 for on and 1 for off.
    struct Case { uint8_t Start; int32_t Direction; uint8_t Expected; } cases[] = {
        {0, -1, 0}, {0, +1, 1}, {1, +1, 1}, {1, -1, 0},
    };
    for (const Case &c : cases) {
        Sound = c.Start;
        Edit(orSound, c.Direction);
        EXPECT_EQ(Sound, c.Expected);
        ASSERT_EQ(Pushes.size(), 1u) << "drawn on every press";
        EXPECT_TRUE(GaugeMarkerAt(90, c.Expected ? 2 : 1));
    }
}

TEST_F(OptionRowsTest, MusicOnStartsTheFolderOnlyWhenNothingIsLoaded) {
    PathMusic = Folder(Work + "/songs");
    WriteSong(PathMusic + "/one.ogg");
    WriteSong(PathMusic + "/two.ogg");

    // The first switch-on with nothing loaded lists the folder's two songs, prints the count and
    // starts playing, which leaves SongIndex at 1.
    std::string out = Edit(orMusic, +1);
    EXPECT_TRUE(Music);
    EXPECT_EQ(out, "SongList.Count 2\n");
    ASSERT_NE(CurrentMusic, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(SongIndex, 1);
    EXPECT_TRUE(GaugeMarkerAt(109, 2));

    Mix_Music *playing = CurrentMusic;
    // A second switch-on while a song is loaded neither searches nor replaces that song.
    out = Edit(orMusic, +1);
    EXPECT_EQ(out, "") << "no rebuild while a song plays";
    EXPECT_EQ(CurrentMusic, playing);
    EXPECT_EQ(SongIndex, 1);

    // Switching off halts and frees the song; switching off again with nothing loaded keeps
    // CurrentMusic null.
    Edit(orMusic, -1);
    EXPECT_FALSE(Music);
    EXPECT_EQ(CurrentMusic, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(GaugeMarkerAt(109, 1));
    Edit(orMusic, -1);
    EXPECT_EQ(CurrentMusic, nullptr);
}

TEST_F(OptionRowsTest, MusicOnWithoutSongsStaysSilentAndSearchesAgain) {
    PathMusic = Folder(Work + "/quiet");
    // With an empty folder nothing gets loaded, so each switch-on searches again and prints 0,
    // while Music still ends up true.
    for (int press = 0; press < 2; ++press) {
        EXPECT_EQ(Edit(orMusic, +1), "SongList.Count 0\n");
        EXPECT_TRUE(Music);
        EXPECT_EQ(CurrentMusic, nullptr);
    }
}

TEST_F(OptionRowsTest, PathRowSearchesTheCardOnceAndWrapsOverItsFolders) {
    // Three one-letter folders, each holding a file, plus one folder holding nothing.
    for (const char *d : {"a", "b", "c"}) {
        Folder(MusicCardFolder + "/" + d);
        std::ofstream(MusicCardFolder + "/" + d + "/s.mp3") << "x";
    }
    Folder(MusicCardFolder + "/empty");
    std::vector<std::string> found;
    // The expected order comes from FindFiles itself; the filter keeps only one-letter names, so
    // the empty folder and the dot entries drop out.
    for (const TSearchEntry &e : FindFiles(MusicCardFolder + "/*", faAnyFile))
        if (e.Name.size() == 1 && e.Name[0] != '.')
            found.push_back(MusicCardFolder + "/" + e.Name);
    ASSERT_EQ(found.size(), 3u);

    // Presses move from index 0 and wrap over the three folders: -1 shows the last, +1 the second,
    // and three steps either way return to the first.
    struct Case { std::vector<int32_t> Presses; size_t Shown; } cases[] = {
        {{-1}, 2}, {{+1}, 1}, {{+1, +1, +1}, 0}, {{-1, -1, -1}, 0}, {{+1, -1}, 0},
    };
    for (const Case &c : cases) {
        // A fresh state forces a fresh search, which the output must show exactly once however
        // many presses follow.
        State = TOptionsState{};
        std::string out;
        for (int32_t d : c.Presses)
            out += Edit(orPath, d);
        EXPECT_EQ(out, "DirList.Count 3\n") << "one search per showing";
        EXPECT_EQ(State.ChosenPath, found[c.Shown]);
        EXPECT_EQ(PathMusic, "data") << "the folder is taken only on leaving";
        ASSERT_FALSE(Pushes.empty());
        EXPECT_EQ(Pushes.back().x, 120);
        EXPECT_EQ(Pushes.back().y, 126);
        EXPECT_EQ(Pushes.back().w, 90);
        EXPECT_EQ(Pushes.back().h, 20);
    }
}

// The box as the drawing layer draws Text in it: white on dark blue, centred.
static std::vector<uint32_t> PathBoxOf(const std::string &Text) {
    // Draws Text directly on Screen, so it overwrites the box; the test reads PathBox before
    // calling this.
    SDL_Rect r;
    MakeRect(r, 120, 126, 210, 0);
    DrawTextBox(Screen, Text, r, 0xFFFFFF, 0xC00000, taCenter);
    std::vector<uint32_t> pixels;
    for (int y = 126; y < 146; ++y)
        for (int x = 120; x < 210; ++x)
            pixels.push_back(PixelRGB(Screen, x, y));
    return pixels;
}

TEST_F(OptionRowsTest, PathRowWithNothingOnTheCardShowsItsFolderAgain) {
    // With an empty card folder, every press searches again, finds nothing, leaves ChosenPath
    // empty, and pushes the Wait... box followed by the folder's own name, shortened as
    // ShortenPath does.
    const struct { const char *Folder, *Shown; } cases[] = {
        {"data", "data"}, {"/mnt/sd/Music/Rock", "...usic/Rock"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Folder);
        PathMusic = c.Folder;
        State = TOptionsState{};
        // Draws the row once without an edit, giving the box that each press is compared against.
        DrawOptionValue(State, orPath);
        const std::vector<uint32_t> before = PathBox();
        for (int32_t direction : {+1, -1}) {
            EXPECT_EQ(Edit(orPath, direction), "DirList.Count 0\n") << "every press searches again";
            EXPECT_EQ(State.ChosenPath, "");
            ASSERT_EQ(Pushes.size(), 2u) << "the Wait... box, then the folder's again";
            const std::vector<uint32_t> shown = PathBox();
            EXPECT_TRUE(shown == before) << "the box shows what it showed before the press";
            EXPECT_TRUE(shown == PathBoxOf(c.Shown)) << "the box shows the music folder";
            EXPECT_EQ(PixelRGB(Screen, 121, 127), 0x0000C0u) << "the box's dark blue";
        }
    }
}

TEST_F(OptionRowsTest, SkinRowWrapsOverTheListAndMarksTheChange) {
    struct Case {
        std::vector<std::string> Skins;
        int32_t Index, Direction, Expected;
    } cases[] = {
        {{"x", "y", "z"}, 0, -1, 2}, {{"x", "y", "z"}, 2, +1, 0}, {{"x", "y", "z"}, 1, +1, 2},
        {{"x", "y", "z"}, -1, -1, 2}, {{"x", "y", "z"}, -1, +1, 0}, {{"x"}, 0, +1, 0},
        {{"x"}, 0, -1, 0},
    };
    for (const Case &c : cases) {
        // An index of -1 means the current skin is not in the list: +1 goes to the first entry and
        // -1 to the last. A one-skin list stays at 0 but still marks a change and redraws the row
        // at y 165.
        State = TOptionsState{};
        State.SkinList = c.Skins;
        State.SkinIndex = c.Index;
        Edit(orSkin, c.Direction);
        EXPECT_EQ(State.SkinIndex, c.Expected);
        EXPECT_EQ(Skin, c.Skins[static_cast<size_t>(c.Expected)]);
        EXPECT_TRUE(State.SkinChanged);
        ASSERT_EQ(Pushes.size(), 1u);
        EXPECT_EQ(Pushes[0].y, 165);
    }
    // A default state has an empty SkinList; with index -1 the row leaves Skin and the change flag
    // alone.
    State = TOptionsState{};
    State.SkinIndex = -1;
    Skin = "test";
    Edit(orSkin, +1);
    EXPECT_FALSE(State.SkinChanged) << "no skin folder: the row does nothing";
    EXPECT_EQ(Skin, "test");
    EXPECT_TRUE(Pushes.empty());
}
