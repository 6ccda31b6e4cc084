// What every menu screen shares: a PC window closed while it is open, and
// the pause between the polls of the new-game and rules screens.
#include "OptionFixture.h"

#include "device/KeyboardPad.h"
#include "game/FrameLoop.h"
#include "game/Pacing.h"
#include "game/board/SavedGames.h"
#include "game/screens/Screens.h"
#include "tests/support/RunningGame.h"
#include "tests/support/StandIns.h"

#include <cstring>
#include <fstream>
#include <iterator>

using namespace listtest;

namespace {

constexpr bool PcBuild = !HandheldBuild;

std::string FileText(const std::string &Path) {
    std::ifstream f(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Every file of the working folder that a screen may write, with its bytes.
std::string WrittenFiles() {
    std::string all = "cfg:" + FileText("zantro.cfg");
    for (int32_t slot = 1; slot <= 8; ++slot)
        all += "|" + std::to_string(slot) + ":" + FileText(SaveFilePath(slot));
    return all;
}

std::vector<uint32_t> Delays;
void RecordDelay(uint32_t Ms) { Delays.push_back(Ms); }

class ModalScreens : public OptionFixture {
protected:
    // Level 37 of a game with undo, saved into slot 3 so the load screen has
    // a row (a load would bring back level 13 from it), and a settings file.
    void PlaceGame() {
        Level = 13;
        Step = 2;
        Rest = 9;
        Colors = 6;
        ASSERT_TRUE(SaveGame(3));
        PlaceGameInPlay();
        MessageText = "before";
        std::ofstream("zantro.cfg") << "[Main]\nColors=6\nSkin=test\n";
    }
    void TearDown() override {
        Quit = false;
        OptionFixture::TearDown();
    }
};

} // namespace

// On a PC the close comes with B, the stick click, X and Y down in the same
// reading: none of them acts, the screen leaves as its A does and the game is
// to end as for START. The handheld has no window: its screens stay open
// (there the reading holds only X and Y, which they ignore).
TEST_F(ModalScreens, AClosedWindowLeavesEveryScreenAsItsADoes) {
    struct Case {
        const char *Name;
        void (*Screen)();
        std::vector<uint32_t> Before; // readings before the one with the close
        int32_t ConfigColors;         // after it, on a PC
    } cases[] = {
        {"new game", NewGameScreen, {Idle}, 6},
        {"load", LoadScreen, {Down, Idle}, 6},
        {"save", SaveScreen, {Idle}, 6},
        {"options: the edit made before stays", OptionsScreen, {Right, Idle}, 7},
        {"rules", RulesScreen, {Idle}, 6},
    };
    const uint32_t withClose = (PcBuild ? B | Click : 0) | Bit(bnX) | Bit(bnY);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        PlaceGame();
        const std::string game = GameImage(), files = WrittenFiles();
        std::vector<uint32_t> readings = c.Before;
        const size_t closeAt = readings.size();
        readings.insert(readings.end(), {withClose, Idle, A, Idle, A});
        Buttons(readings);
        CloseWindowAtStep(closeAt);
        ButtonIndex = 13; // the B that opened the screen
        testing::internal::CaptureStdout();
        c.Screen();
        testing::internal::GetCapturedStdout();
        if (!PcBuild) {
            EXPECT_GT(ScriptedStepsTaken(), closeAt + 1) << "the close changes nothing";
            EXPECT_FALSE(Quit);
            continue;
        }
        EXPECT_EQ(ScriptedStepsTaken(), closeAt + 1) << "leaves in the reading that saw the close";
        EXPECT_TRUE(Quit) << "the game ends before its next frame";
        EXPECT_TRUE(GameImage() == game) << "nothing started, loaded or announced";
        EXPECT_EQ(WrittenFiles(), files) << "no game saved, no settings written";
        EXPECT_EQ(ConfigColors, c.ConfigColors);
        EXPECT_EQ(ButtonIndex, bnCount - 1) << "the frame's scan ends with the screen";
        for (int32_t b = 0; b < Joystick->NumButtons; ++b)
            EXPECT_EQ(Joystick->Pressed[b], 0) << "the frame goes on over no press, button " << b;
        Quit = false;
    }
}

TEST_F(ModalScreens, ANewReaderForgetsAClosedWindow) {
    Buttons({Idle});
    NoteWindowClosed();
    Buttons({Idle, A});
    RulesScreen();
    EXPECT_EQ(ScriptedStepsTaken(), 2u);
    EXPECT_FALSE(Quit);
}

// A PC rests 10 ms between two polls (not after the last); the handheld
// polls without a pause. The scripted readings stand for any clock.
TEST_F(ModalScreens, NewGameAndRulesRestBetweenPollsOnAPc) {
    for (void (*screen)() : {NewGameScreen, RulesScreen}) {
        PlaceGame();
        Buttons({Idle, Idle, Idle, A});
        Delays.clear();
        SetPaceDelay(RecordDelay);
        screen();
        SetPaceDelay(NoDelay);
        EXPECT_EQ(ScriptedStepsTaken(), 4u);
        const std::vector<uint32_t> pauses(PcBuild ? 3 : 0, 10);
        EXPECT_EQ(Delays, pauses);
    }
}
