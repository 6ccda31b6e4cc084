/*
 * Checks the new-game question screen: which buttons in a reading confirm or cancel, how long a
 * held confirm waits before it acts, and what the question draws. Each case places a running game,
 * scripts timed button readings and runs NewGameScreen until it leaves. It then compares the
 * readings consumed, where the button scan stopped, the pushed rectangles and the game state. The
 * first push is the board area where the question is drawn, and each full-screen push stands for
 * one generated level, so two confirms in one reading give two.
 */
#include "MenuFixture.h"
#include "game/FrameLoop.h"
#include "game/screens/Screens.h"

#include <cstring>

using namespace menutest;

namespace {

// A push of the whole 320 x 240 screen; counting these gives the levels generated.
bool IsFullScreen(const SDL_Rect &R) { return R.x == 0 && R.y == 0 && R.w == 320 && R.h == 240; }

// The rows Y0 to Y1 of the board area on Surface.
std::vector<uint32_t> BoardRows(SDL_Surface *Surface, int Y0, int Y1) {
    // Takes columns 14 to 235, the 222-pixel board width, row by row, so two surfaces compare
    // equal only when those rows match pixel for pixel.
    std::vector<uint32_t> pixels;
    for (int y = Y0; y < Y1; ++y)
        for (int x = 14; x < 236; ++x)
            pixels.push_back(GetPixel(Surface, x, y));
    return pixels;
}

} // namespace

struct NewGame : ModalScreenFixture {};

TEST_F(NewGame, AnswerActsOnEveryQualifyingButtonOfThePoll) {
    struct Case {
        const char *Name;
        std::vector<TButtonStep> Steps;
        bool Starts;    // a new game at level 1
        size_t Levels;  // levels generated (full repaints)
    } cases[] = {
        {"A cancels", {{50100, Down({bnA})}}, false, 0},
        {"B confirms", {{50100, Down({bnB})}}, true, 1},
        {"stick click confirms", {{50100, Down({bnClick})}}, true, 1},
        {"A and B together: B still acts", {{50100, Down({bnA, bnB})}}, true, 1},
        {"B and click together: two levels", {{50100, Down({bnB, bnClick})}}, true, 2},
        {"other buttons do nothing",
         {{50100, Down({bnStart, bnSelect, bnX, bnY, bnL, bnR, bnVolUp, bnVolDown, bnUp, bnLeft,
                      bnDown, bnRight, bnUpLeft, bnDownRight})},
          {50140, 0},
          {50180, Down({bnA})}},
         false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        PlaceRunningGame();
        const std::string before = GameImage();
        ScriptButtons(c.Steps);
        Pushes.clear();
        // Set part-way through the scan; the screen must leave it at NumButtons - 1, which ends
        // the frame's button scan.
        ButtonIndex = 3;
        NewGameScreen();
        EXPECT_EQ(ScriptedStepsTaken(), c.Steps.size());
        EXPECT_EQ(ButtonIndex, Joystick->NumButtons - 1);
        EXPECT_FALSE(Quit);
        ASSERT_FALSE(Pushes.empty());
        EXPECT_EQ(Pushes[0].x, 14);
        EXPECT_EQ(Pushes[0].y, 8);
        EXPECT_EQ(Pushes[0].w, 222);
        EXPECT_EQ(Pushes[0].h, 222);
        EXPECT_EQ(size_t(std::count_if(Pushes.begin(), Pushes.end(), IsFullScreen)), c.Levels);
        if (c.Starts) {
            EXPECT_EQ(Level, 1);
            EXPECT_EQ(Colors, ConfigColors);
            EXPECT_EQ(Step, 0);
            EXPECT_EQ(UndoAvailable, 0);
            EXPECT_EQ(MessageTimer, 15);
            EXPECT_EQ(MessageText, "Level   1");
        } else {
            EXPECT_TRUE(GameImage() == before) << "cancel leaves the game exactly as it was";
            // On cancel, the question's board box is the only push.
            EXPECT_EQ(Pushes.size(), 1u);
        }
    }
}

TEST_F(NewGame, HeldConfirmRepeatsAfterTheRepeatDelay) {
    for (int32_t button : {bnB, bnClick}) {
        SCOPED_TRACE(button);
        PlaceRunningGame();
        // The press that chose "New" was accepted at 5000 ms; the button stays down.
        std::vector<TButtonStep> steps;
        // Readings every 40 ms from 5000 to 6200 with the button held. The update before the call
        // reads the first of them, so the button already counts as down, as it would after
        // choosing New.
        for (int32_t t = 5000; t <= 6200; t += 40)
            steps.push_back({t, Down({button})});
        ScriptButtons(steps);
        Joystick->Update();
        ASSERT_TRUE(Joystick->Pressed[button]);
        NewGameScreen();
        ASSERT_LE(ScriptedStepsTaken(), steps.size());
        // 6000 is exactly 1000 ms after 5000 and does not count; 6040 is the first reading past
        // it, so the screen must leave there.
        EXPECT_EQ(steps[ScriptedStepsTaken() - 1].Ticks, 6040) << "first update past 1000 ms";
        EXPECT_EQ(Level, 1);
    }
}

TEST_F(NewGame, DrawsTheQuestionWithBothButtonPictures) {
    WriteSkin();
    PlaceRunningGame();
    const std::vector<uint32_t> under = Snapshot();
    // A copy of the screen before the question; the expected lines are drawn on it for comparison
    // over rows 88 to 131.
    SDL_Surface *question = SDL_ConvertSurface(Screen, Screen->format, SDL_SWSURFACE);
    ASSERT_NE(question, nullptr);
    ScriptButtons({{50100, Down({bnA})}});
    NewGameScreen();
    SaveScreenshot("newgame");
    const TInk title = InkIn(under, 14, 30, 236, 50);
    // The board area spans x 14 to 236, so its middle is (14 + 236) / 2 = 125.
    EXPECT_NEAR((title.Left + title.Right) / 2.0, 125, 3) << "\"New game\" centred";
    // The question's two lines, in yellow, each centred over the board area.
    const struct { const char *Text; int Y; } lines[] = {
        {"Your game will be aborted", 90}, {"Do you want to continue?", 110}};
    for (const auto &line : lines) {
        SDL_Rect r;
        MakeRect(r, 14, line.Y, 236, 0);
        DrawTextIn(question, line.Text, r, 0xFFFF, taCenter);
    }
    EXPECT_TRUE(BoardRows(Screen, 88, 132) == BoardRows(question, 88, 132)) << "the question's words";
    SDL_FreeSurface(question);
    const TInk ok = InkIn(under, 40, 178, 78, 199);
    EXPECT_GE(ok.Left, 50);
    EXPECT_LE(ok.Left, 53);
    // Samples 8 right and 12 down into the picture placed at 180,181 for A and at 80,181 for B.
    EXPECT_EQ(ScreenRgb(180 + 8, 181 + 12), ARgb);
    EXPECT_EQ(ScreenRgb(80 + 8, 181 + 12), BRgb);
    // The picture's top-left pixel has its colour key, so the pixel beneath stays as it was.
    EXPECT_EQ(ScreenRgb(180, 181), under[181 * 320 + 180]) << "keyed corner shows through";
    EXPECT_EQ(InkIn(under, 0, 0, 14, 240).Count, 0) << "nothing left of the board area";
    EXPECT_EQ(InkIn(under, 236, 0, 320, 240).Count, 0) << "nothing right of it";
}

// No WriteSkin here, so the pictures are absent; the A picture's sample point keeps its earlier
// colour, read at row-major index (181 + 12) * 320 + 188.
TEST_F(NewGame, WorksWithoutTheButtonPictures) {
    PlaceRunningGame();
    const std::vector<uint32_t> under = Snapshot();
    ScriptButtons({{50100, Down({bnA})}});
    NewGameScreen();
    EXPECT_EQ(ScriptedStepsTaken(), 1u);
    EXPECT_EQ(ScreenRgb(180 + 8, 181 + 12), under[(181 + 12) * 320 + 188]);
    EXPECT_GT(InkIn(under, 14, 30, 236, 50).Count, 0) << "the texts are still drawn";
}
