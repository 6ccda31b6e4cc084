/*
 * Checks the modal rules screen: which buttons close it, how a held button closes it, and what it
 * draws over the board area with and without its picture. Each case scripts timed button readings
 * and runs RulesScreen until it returns. It then inspects how many readings were taken, the game's
 * state and image, the screen pixels and the recorded pushed rectangles.
 */
#include "MenuFixture.h"
#include "game/FrameLoop.h"
#include "game/screens/Screens.h"

using namespace menutest;

struct Rules : ModalScreenFixture {};

TEST_F(Rules, ClosesOnAOrBOrTheStickClickAndChangesNothing) {
    // Every button except A, B and the stick click; holding all of them at once must not close the
    // screen.
    const uint32_t others = Down({bnStart, bnSelect, bnX, bnY, bnL, bnR, bnVolUp, bnVolDown,
                                  bnUp, bnLeft, bnDown, bnRight, bnUpRight, bnDownLeft});
    for (int32_t closer : {bnA, bnB, bnClick}) {
        SCOPED_TRACE(closer);
        PlaceRunningGame();
        const std::string before = GameImage();
        // Three readings: the other buttons held, all released, then the closer alone. All three
        // must be taken before the screen returns.
        ScriptButtons({{50100, others}, {50140, 0}, {50180, Down({closer})}});
        // Cleared here so that the counts below cover this pass only.
        Pushes.clear();
        ButtonIndex = 0;
        RulesScreen();
        EXPECT_EQ(ScriptedStepsTaken(), 3u) << "other buttons leave it open";
        EXPECT_EQ(ButtonIndex, Joystick->NumButtons - 1);
        EXPECT_FALSE(Quit);
        EXPECT_TRUE(GameImage() == before);
        // One push covering 222 by 222 from (14, 8), so its right edge is at x 236.
        ASSERT_EQ(Pushes.size(), 1u);
        EXPECT_EQ(Pushes[0].x, 14);
        EXPECT_EQ(Pushes[0].y, 8);
        EXPECT_EQ(Pushes[0].w, 222);
        EXPECT_EQ(Pushes[0].h, 222);
    }
}

TEST_F(Rules, HeldBClosesItAfterTheRepeatDelay) {
    std::vector<TButtonStep> steps;
    // B is held at every reading, 40 ticks apart: 31 readings from 5000 to 6200.
    for (int32_t t = 5000; t <= 6200; t += 40)
        steps.push_back({t, Down({bnB})});
    ScriptButtons(steps);
    Joystick->Update();
    RulesScreen();
    ASSERT_LE(ScriptedStepsTaken(), steps.size());
    // The screen returns at the reading at 6040, the 27th, 1040 ticks after the first; the later
    // readings are never taken.
    EXPECT_EQ(steps[ScriptedStepsTaken() - 1].Ticks, 6040);
}

TEST_F(Rules, DrawsTitleLabelsAndTheControlsPicture) {
    WriteSkin();
    PlaceRunningGame();
    // Taken before the screen draws; InkIn and the pixel checks compare against it.
    const std::vector<uint32_t> under = Snapshot();
    ScriptButtons({{50100, Down({bnA})}});
    RulesScreen();
    SaveScreenshot("rules");
    const TInk title = InkIn(under, 14, 32, 236, 47);
    // The title's ink must centre within 3 pixels of 35 + 93.5 = 128.5.
    EXPECT_NEAR((title.Left + title.Right) / 2.0, 35 + 187 / 2.0, 3) << "title centred";
    EXPECT_GT(InkIn(under, 14, 48, 236, 64).Count, 0) << "author line";
    // (146, 155) lies 100 right of and 50 below the picture's corner at (46, 105).
    EXPECT_EQ(ScreenRgb(146, 155), PadRgb) << "picture at (46, 105)";
    EXPECT_EQ(ScreenRgb(46, 105), under[105 * 320 + 46]) << "keyed corner shows through";
    EXPECT_EQ(InkIn(under, 236, 0, 320, 240).Count, 0) << "nothing right of the board area";
}

// Without WriteSkin there is no picture: the spot it would cover keeps its old pixel, yet the text
// is still drawn.
TEST_F(Rules, WorksWithoutItsPicture) {
    PlaceRunningGame();
    const std::vector<uint32_t> under = Snapshot();
    ScriptButtons({{50100, Down({bnB})}});
    RulesScreen();
    EXPECT_EQ(ScreenRgb(146, 155), under[155 * 320 + 146]);
    EXPECT_GT(InkIn(under, 14, 32, 236, 47).Count, 0);
    // Each label starts at its point.
    struct Label { int X, Y; } labels[] = {{45, 65}, {45, 82}, {130, 82}, {152, 97},
                                          {160, 125}, {160, 151}, {100, 173}, {40, 187}};
    for (const Label &l : labels) {
        // Looks from 4 pixels left of the label's point to 20 right, over rows Y+5 to Y+14; the
        // first ink must start between X and X+3.
        const TInk ink = InkIn(under, l.X - 4, l.Y + 5, l.X + 20, l.Y + 14);
        EXPECT_GE(ink.Left, l.X) << l.X << "," << l.Y;
        EXPECT_LE(ink.Left, l.X + 3) << l.X << "," << l.Y;
    }
}
