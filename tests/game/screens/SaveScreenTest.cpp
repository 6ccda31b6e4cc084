/*
 * Checks the save-slot list: which of eight slot files receives the running game's level for a
 * scripted series of button readings. It also checks how a save without its folder is reported,
 * and which rectangles the screen draws and pushes. Slot files are read back raw, and MessageText
 * and MessageTimer show whether a save was made.
 */
#include "ListFixture.h"

#include "game/board/SavedGames.h"
#include "game/screens/Screens.h"

#include <fstream>
#include <sstream>

using namespace listtest;

namespace {

// Reads the first four bytes as a little-endian int32, so bytes 2A 00 00 00 give 42; a missing or
// shorter file gives -1.
int32_t LevelInFile(int32_t Slot) {
    std::ifstream f(SaveFilePath(Slot), std::ios::binary);
    uint8_t b[4] = {};
    if (!f.read(reinterpret_cast<char *>(b), 4))
        return -1;
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

class SaveScreenTest : public ListFixture {};

} // namespace

TEST_F(SaveScreenTest, TheChosenSlotGetsTheRunningGame) {
    struct Case {
        const char *Name;
        std::vector<uint32_t> Presses;
        int32_t Slot; // 0: nothing saved
    } cases[] = {
        {"B on the first row", {B}, 1},
        {"stick click", {Idle, Click}, 1},
        {"up from row 1 wraps to 8", {Up, Idle, B}, 8},
        {"two ups", {Up, Idle, Up, Idle, B}, 7},
        {"down then up", {Down, Idle, Up, Idle, B}, 1},
        {"down and B in one reading: down first", {Down | B}, 2},
        {"down from 8 wraps to 1", {Up, Idle, Down, Idle, B}, 1},
        {"A and B together still save", {A | B}, 1},
        {"B and click together save once more", {Down | B | Click}, 2},
        {"A leaves without saving", {Down, Idle, A}, 0},
    };
    // Rows wrap: Up from row 1 lands on 8, and Down from 8 lands on 1. Down together with B in one
    // reading moves first and then saves slot 2.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts with no slot files, so every slot but the chosen one must read -1.
        for (int s = 1; s <= 8; ++s)
            std::remove(SaveFilePath(s).c_str());
        // 42 is the level each save must write. The message is preset so that a case which saves
        // nothing can be told apart.
        Level = 42;
        MessageTimer = 0;
        MessageText = "before";
        Buttons(c.Presses);
        SaveScreen();
        EXPECT_TRUE(ScriptedButtonsDone());
        for (int s = 1; s <= 8; ++s)
            EXPECT_EQ(LevelInFile(s), s == c.Slot ? 42 : -1) << "slot " << s;
        // A save sets the timer to 15 and the text to "Saved"; leaving with A touches neither.
        EXPECT_EQ(MessageTimer, c.Slot ? 15 : 0);
        EXPECT_EQ(MessageText, c.Slot ? "Saved" : "before");
    }
}

TEST_F(SaveScreenTest, WithoutTheSaveFolderTheSaveFailsAndSaysSo) {
    // With the save folder gone, the write to slot 2 fails and the failure message shows for 15.
    // The screen does not make the folder.
    std::system("rm -rf save");
    Buttons({Down, Idle, B});
    SaveScreen();
    EXPECT_EQ(MessageText, "Save failed");
    EXPECT_EQ(MessageTimer, 15);
    EXPECT_NE(access("save", F_OK), 0) << "the folder is not made";
}

TEST_F(SaveScreenTest, DrawsTitleRowsAndMarkerAndPushesThem) {
    std::vector<SDL_Rect> pushes;
    // Every push made while the screen runs is collected until recording is switched off with
    // nullptr.
    RecordPushes(&pushes);
    Buttons({A});
    SaveScreen();
    RecordPushes(nullptr);
    auto pushed = [&](int X, int Y, int W, int H) {
        for (const SDL_Rect &r : pushes)
            if (r.x == X && r.y == Y && r.w == W && r.h == H)
                return true;
        return false;
    };
    EXPECT_TRUE(pushed(14, 30, 222, 30));
    // Row n's rectangle starts at y = 35 + 18n: row 1 at 53, row 8 at 179.
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(pushed(80, 35 + 18 * n, 100, 30)) << n;
    // Row 1's marker covers (60, 56) to (71, 67).
    EXPECT_TRUE(pushed(60, 56, MarkerH, MarkerH));
    EXPECT_EQ(PixelRGB(Screen, 60, 56), BackRGB(60, 56)); // the key lets the back through
    EXPECT_EQ(PixelRGB(Screen, 66, 62), FrameRGB[1]);     // one pass: frame 1
}
