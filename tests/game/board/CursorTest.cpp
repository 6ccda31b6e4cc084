/*
 * Tests the cursor, a side, lane and depth around the board. CursorToScreen turns it into
 * PointerX/PointerY. The four direction keys deepen, walk, turn corners or jump across. NextSide
 * and PrevSide turn the cursor round the board's four sides. With the menu open, the keys move
 * only the menu highlight. A press with Remember copies the old side and lane into
 * PrevCursorSide/PrevCursorLane. Some moves restart a button's repeat timer on the joystick
 * reader, which the tests read back through LastTime.
 */
#include "BoardFixture.h"

#include "device/GP2Xjoy.h"
#include "device/ScriptedButtons.h"
#include "game/board/Cursor.h"

#include <memory>

using CursorTest = BoardTest;

// Worked: side 1, lane 1 at depths 1, 2, 3 gives x = 34, 23, 12, each deeper slot 11 pixels
// further out at the same y. Side 0 is no side, so the pointer is left untouched.
TEST_F(CursorTest, ScreenPositionFollowsSideLaneAndDepth) {
    const struct {
        int32_t side, lane, depth, x, y;
    } cases[] = {
        {1, 1, 1, 34, 46},  {1, 1, 2, 23, 46},  {1, 1, 3, 12, 46}, {2, 10, 3, 206, 7},
        {2, 1, 1, 53, 29},  {3, 4, 2, 229, 97}, {3, 10, 1, 218, 199}, {4, 7, 1, 155, 213},
        {4, 1, 3, 53, 235},
    };
    for (const auto &c : cases) {
        CursorSide = c.side;
        CursorLane = c.lane;
        CursorDepth = c.depth;
        CursorToScreen();
        EXPECT_EQ(PointerX, c.x) << c.side << "/" << c.lane << "/" << c.depth;
        EXPECT_EQ(PointerY, c.y) << c.side << "/" << c.lane << "/" << c.depth;
    }
    PointerX = PointerY = -7;
    CursorSide = 0;
    CursorToScreen();
    EXPECT_EQ(PointerX, -7);
    EXPECT_EQ(PointerY, -7);
}

enum TKey { kLeft, kRight, kUp, kDown };

static void Press(TKey Key, bool Remember) {
    switch (Key) {
    case kLeft: CursorLeft(Remember); break;
    case kRight: CursorRight(Remember); break;
    case kUp: CursorUp(Remember); break;
    case kDown: CursorDown(Remember); break;
    }
}

// Left on side 1 deepens, up to depth 3. On side 2 it walks down the lanes, and lane 1 turns the
// corner to side 1. On side 3 it shallows, and at depth 1 it jumps across to side 1 and restarts
// button 2. The restarted column names the button whose LastTime must become the script's time
// 5000.
TEST_F(CursorTest, MovesDeepenWalkTurnCornersAndJumpAcross) {
    const struct {
        TKey key;
        int32_t side, lane, depth;
        int32_t toSide, toLane, toDepth;
        int32_t restarted; // button whose repeat timer restarts, -1 none
    } cases[] = {
        {kLeft, 1, 4, 2, 1, 4, 3, -1},  {kLeft, 1, 4, 3, 1, 4, 3, -1},  {kLeft, 2, 5, 2, 2, 4, 2, -1},
        {kLeft, 2, 1, 2, 1, 1, 2, -1},  {kLeft, 3, 6, 3, 3, 6, 2, -1},  {kLeft, 3, 6, 1, 1, 6, 1, 2},
        {kLeft, 4, 3, 1, 4, 2, 1, -1},  {kLeft, 4, 1, 3, 1, 10, 3, -1},
        {kRight, 1, 6, 2, 1, 6, 1, -1}, {kRight, 1, 6, 1, 3, 6, 1, 6}, {kRight, 2, 9, 1, 2, 10, 1, -1},
        {kRight, 2, 10, 2, 3, 1, 2, -1}, {kRight, 3, 2, 1, 3, 2, 2, -1}, {kRight, 3, 2, 3, 3, 2, 3, -1},
        {kRight, 4, 10, 3, 3, 10, 3, -1}, {kRight, 4, 4, 1, 4, 5, 1, -1},
        {kUp, 1, 1, 3, 2, 1, 3, -1},    {kUp, 1, 5, 1, 1, 4, 1, -1},    {kUp, 2, 3, 2, 2, 3, 3, -1},
        {kUp, 2, 3, 3, 2, 3, 3, -1},    {kUp, 3, 1, 1, 2, 10, 1, -1},   {kUp, 3, 8, 2, 3, 7, 2, -1},
        {kUp, 4, 7, 1, 2, 7, 1, 0},     {kUp, 4, 7, 3, 4, 7, 2, -1},
        {kDown, 1, 10, 2, 4, 1, 2, -1}, {kDown, 1, 3, 2, 1, 4, 2, -1},  {kDown, 2, 4, 1, 4, 4, 1, 4},
        {kDown, 2, 4, 3, 2, 4, 2, -1},  {kDown, 3, 10, 1, 4, 10, 1, -1}, {kDown, 3, 9, 3, 3, 10, 3, -1},
        {kDown, 4, 2, 2, 4, 2, 3, -1},  {kDown, 4, 2, 3, 4, 2, 3, -1},
    };
    // The scripted time 5000 is what a restarted repeat timer reads back.
    UseScriptedButtons({{5000, 0}});
    Joystick = new TJoystick(0);
    // Joystick is a global raw pointer. The unique_ptr frees it when the test ends, and TearDown
    // only clears the pointer.
    std::unique_ptr<TJoystick> owner(Joystick);
    Joystick->Update();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << c.side << "/" << c.lane << "/" << c.depth);
        CursorSide = c.side;
        CursorLane = c.lane;
        CursorDepth = c.depth;
        // Prev values of 0 and a pointer of -1 cannot result from a press, so the checks prove
        // that each press writes them.
        PrevCursorSide = PrevCursorLane = 0;
        PointerX = PointerY = -1;
        // Timers are zeroed before each case, so only the current press's restart shows.
        Joystick->LastTime.assign(Joystick->LastTime.size(), 0);

        Press(c.key, true);
        EXPECT_EQ(CursorSide, c.toSide);
        EXPECT_EQ(CursorLane, c.toLane);
        EXPECT_EQ(CursorDepth, c.toDepth);
        EXPECT_EQ(PrevCursorSide, c.side);
        EXPECT_EQ(PrevCursorLane, c.lane);
        const int32_t x = PointerX, y = PointerY;
        CursorToScreen();
        EXPECT_EQ(x, PointerX) << "the pointer is placed again, even when nothing changed";
        EXPECT_EQ(y, PointerY);
        // Only buttons 0, 2, 4 and 6 are checked. The one named in restarted must read 5000 and
        // the others 0.
        for (int32_t b : {0, 2, 4, 6})
            EXPECT_EQ(Joystick->LastTime[b], b == c.restarted ? 5000 : 0) << "button " << b;
    }
}

// The fixture leaves Joystick null, so this jump must not need a button reader.
TEST_F(CursorTest, WithoutRememberThePreviousPlaceStays) {
    CursorSide = 3;
    CursorLane = 3;
    CursorDepth = 1;
    PrevCursorSide = 4;
    PrevCursorLane = 8;
    CursorLeft(false); // jumps across; no button reader to restart
    EXPECT_EQ(CursorSide, 1);
    EXPECT_EQ(PrevCursorSide, 4);
    EXPECT_EQ(PrevCursorLane, 8);
}

// The menu highlight wraps: up from 0 goes to 4 and down from 4 to 0. Left and right step by one.
TEST_F(CursorTest, WithTheMenuOpenTheKeysMoveTheHighlightOnly) {
    const struct {
        TKey key;
        uint8_t from, to;
    } cases[] = {{kLeft, 2, 1}, {kUp, 0, 4}, {kRight, 2, 3}, {kDown, 4, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        MenuState = c.from;
        CursorSide = PrevCursorSide = 3;
        CursorLane = PrevCursorLane = 6;
        CursorDepth = 1;
        PointerX = -1;
        Press(c.key, true);
        EXPECT_EQ(MenuState, c.to);
        EXPECT_EQ(CursorSide, 3);
        EXPECT_EQ(CursorLane, 6);
        EXPECT_EQ(CursorDepth, 1);
        EXPECT_EQ(PrevCursorSide, 3);
        EXPECT_EQ(PointerX, -1);
    }
}

// NextSide runs 1→2→3→4→1 and PrevSide the reverse. Both reset the cursor to lane 5, depth 2,
// remember the old place and place the pointer.
TEST_F(CursorTest, SideTurnsGoRoundToLaneFiveDepthTwo) {
    const struct {
        bool next;
        int32_t side, toSide;
    } cases[] = {{true, 1, 2}, {true, 3, 4}, {true, 4, 1}, {false, 1, 4}, {false, 2, 1}, {false, 4, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.next ? "L" : "R") << " from " << c.side);
        CursorSide = c.side;
        CursorLane = 9;
        CursorDepth = 3;
        if (c.next)
            NextSide();
        else
            PrevSide();
        EXPECT_EQ(CursorSide, c.toSide);
        EXPECT_EQ(CursorLane, 5);
        EXPECT_EQ(CursorDepth, 2);
        EXPECT_EQ(PrevCursorSide, c.side);
        EXPECT_EQ(PrevCursorLane, 9);
        const int32_t x = PointerX, y = PointerY;
        CursorToScreen();
        EXPECT_EQ(x, PointerX);
        EXPECT_EQ(y, PointerY);
    }
}
