/*
 * Checks the animated list marker on the real 24-bit screen. StartMarker draws frame 0 over what
 * lies under it, StepMarker moves the frame on modulo 8, and MoveMarker puts back the bytes of the
 * square it leaves while keeping the frame count. The tests compare raw screen bytes before and
 * after, and they drive SaveScreen through scripted readings in which each reading steps the
 * marker once.
 */
#include "ListFixture.h"

#include "game/screens/ListMarker.h"
#include "game/screens/Screens.h"

#include <cstring>

using namespace listtest;

namespace {
class ListMarkerTest : public ListFixture {};

// The screen's bytes of the Side x Side square at (X, Y).
std::vector<uint8_t> Square(int X, int Y, int Side) {
    std::vector<uint8_t> bytes;
    for (int y = Y; y < Y + Side; ++y) {
        const uint8_t *row = static_cast<const uint8_t *>(Screen->pixels) + y * Screen->pitch + X * 3;
        bytes.insert(bytes.end(), row, row + Side * 3);
    }
    return bytes;
}
} // namespace

TEST_F(ListMarkerTest, FramesRunZeroToSevenAndStartOver) {
    ASSERT_EQ(MarkerSide(), MarkerH);
    TListMarker m;
    StartMarker(m, 100, 100);
    EXPECT_EQ(PixelRGB(Screen, 106, 106), FrameRGB[0]);
    EXPECT_EQ(PixelRGB(Screen, 100, 100), BackRGB(100, 100)); // the key's rim
    // Seventeen steps pass frame 7 twice, at passes 8 and 16, so both wraps back to frame 0 are
    // checked.
    for (int pass = 1; pass <= 17; ++pass) {
        StepMarker(m);
        EXPECT_EQ(m.Frame, pass % 8);
        EXPECT_EQ(PixelRGB(Screen, 106, 106), FrameRGB[pass % 8]) << pass;
    }
}

TEST_F(ListMarkerTest, MovingAwayLeavesTheSquareAsItWas) {
    ASSERT_EQ(picMarkerUnder->format->BytesPerPixel, 3);
    const std::vector<uint8_t> before = Square(24, 58, MarkerH);
    TListMarker m;
    StartMarker(m, 24, 58);
    StepMarker(m);
    EXPECT_NE(Square(24, 58, MarkerH), before);
    MoveMarker(m, 24, 76);
    EXPECT_EQ(Square(24, 58, MarkerH), before);
    EXPECT_EQ(m.Frame, 1) << "the frame count goes on";
    StepMarker(m);
    EXPECT_EQ(PixelRGB(Screen, 30, 82), FrameRGB[2]);
}

TEST_F(ListMarkerTest, SaveScreenMovesRestoreEveryRowItLeaves) {
    std::vector<std::vector<uint8_t>> before;
    for (int n = 1; n <= 8; ++n)
        before.push_back(Square(60, 38 + 18 * n, MarkerH));
    Buttons({Down, Down, Down, Up, Up, Up, Up, A}); // ends on row 8
    SaveScreen();
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Square(60, 38 + 18 * n, MarkerH), before[static_cast<size_t>(n - 1)]) << n;
    // Eight readings step the marker eight times, so the last row shows frame 8 % 8 = 0 at its
    // centre (66, 188).
    EXPECT_EQ(PixelRGB(Screen, 66, 38 + 18 * 8 + 6), FrameRGB[8 % 8]);
}

TEST_F(ListMarkerTest, WithoutMarkerPicturesTheScreensStillWork) {
    FreeImages();
    EXPECT_EQ(MarkerSide(), 0);
    Buttons({Down, B});
    SaveScreen();
    EXPECT_EQ(MessageText, "Saved");
}
