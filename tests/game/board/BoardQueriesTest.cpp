/*
 * Tests the board queries and the selection glow. CanShoot decides whether a shot fits a lane,
 * given the cells before the lane's first block. LaneCell maps a side, lane and distance to board
 * coordinates. BorderFull checks only the outer ring. AnimateSelection steps the glow frames of
 * the cursor's lane, as far as CanShoot allows, and clears any other glow. Each case rebuilds the
 * board with SetBoard and sets cells directly through Inside.
 */
#include "BoardFixture.h"

#include "game/board/Lanes.h"
#include "game/board/Rules.h"

using BoardQueriesTest = BoardTest;

// Depth d fits only when the first block lies further than d from the side. For example, a first
// block at distance 3 leaves cells 1 and 2 free, so depths 1 and 2 fit and 3 does not. An empty
// lane (0) has nothing to stop the shot, so no depth fits.
TEST_F(BoardQueriesTest, ShotFitsOnlyWhenTheFreeCellsBeforeTheFirstBlockReachTheDepth) {
    const struct {
        int32_t side, lane;
        int32_t firstBlock; // distance from the side, 0: lane without blocks
        bool fits[3];       // depths 1, 2, 3
    } cases[] = {
        {1, 3, 0, {false, false, false}},  {1, 3, 1, {false, false, false}},
        {1, 3, 2, {true, false, false}},   {1, 3, 3, {true, true, false}},
        {1, 3, 4, {true, true, true}},     {2, 6, 4, {true, true, true}},
        {3, 4, 3, {true, true, false}},    {4, 10, 2, {true, false, false}},
        {4, 1, 10, {true, true, true}},    {3, 9, 1, {false, false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " lane " << c.lane << " block " << c.firstBlock);
        SetBoard({});
        if (c.firstBlock > 0) {
            const TCellPos pos = LaneCell(c.side, c.lane, c.firstBlock);
            Inside->Cell(pos.X, pos.Y).Empty = 0;
            // A block further down the lane changes nothing.
            const TCellPos far = LaneCell(c.side, c.lane, 10);
            Inside->Cell(far.X, far.Y).Empty = 0;
        }
        for (int depth = 1; depth <= 3; ++depth)
            EXPECT_EQ(CanShoot(c.side, c.lane, depth), c.fits[depth - 1]) << "depth " << depth;
    }
}

// Side 3 counts distance from the right along row Lane; side 4 counts from the bottom up column
// Lane.
TEST_F(BoardQueriesTest, LanesOfOppositeSidesShareTheirCells) {
    EXPECT_EQ(LaneCell(3, 4, 2).X, 9);
    EXPECT_EQ(LaneCell(3, 4, 2).Y, 4);
    EXPECT_EQ(LaneCell(4, 4, 2).X, 4);
    EXPECT_EQ(LaneCell(4, 4, 2).Y, 9);
    // A block at (9, 4) stands second from the right, ninth from the left.
    Inside->Cell(9, 4).Empty = 0;
    // Seen from the left, the block at (9, 4) is at distance 9, so depth 3 fits. Seen from the
    // right it is at distance 2, so only depth 1 fits.
    EXPECT_TRUE(CanShoot(1, 4, 3));
    EXPECT_TRUE(CanShoot(3, 4, 1));
    EXPECT_FALSE(CanShoot(3, 4, 2));
}

// Lane 1 holds a block at (6, 1), yet sides 0, 5 and -1 are still refused.
TEST_F(BoardQueriesTest, ASideOutsideOneToFourRefuses) {
    SetBoard({"..........0o"});
    for (int32_t side : {0, 5, -1})
        EXPECT_FALSE(CanShoot(side, 1, 1)) << side;
}

// The ring is the 36 cells of rows 1 and 10 and columns 1 and 10. Blocks with motion marks in row
// 10 still count as occupied. The holes cover all four corners and a cell on each edge.
TEST_F(BoardQueriesTest, BorderIsFullOnlyWithAllThirtySixRingCellsOccupied) {
    const TPicture ring = {
        "0o1o2o3o4o0o1o2o3o4o", "1o................1o", "2o................2o", "3o................3o",
        "4o................4o", "0o................0o", "1o................1o", "2o................2o",
        "3o................3o", "0o1>2<3^4v0o1o2o3o4o",
    };
    SetBoard(ring);
    EXPECT_TRUE(BorderFull());
    const struct {
        int x, y;
    } holes[] = {{1, 1}, {10, 1}, {1, 10}, {10, 10}, {5, 1}, {1, 6}, {10, 4}, {7, 10}};
    for (const auto &hole : holes) {
        SetBoard(ring);
        Inside->Cell(hole.x, hole.y).Empty = 1;
        EXPECT_FALSE(BorderFull()) << hole.x << "," << hole.y;
    }
    // The inside plays no part.
    SetBoard({"", "..0o0o0o0o0o0o0o0o"});
    EXPECT_FALSE(BorderFull());
}

// The block at x = 3 of row 3 leaves room for two from the left. Slot 1 goes from 0 to frame 1 and
// slot 2 to frame 6, five ahead. Slot 3 and the stray glow at side 4, lane 9 drop to 0.
TEST_F(BoardQueriesTest, SelectionGlowsOnlyAsFarAsTheLaneHasRoom) {
    CursorSide = 1;
    CursorLane = 3;
    CursorDepth = 3;
    SetBoard({"", "", "....0o"}); // room for two blocks
    Outside->Slot(4, 9, 2).Frame = 7;
    Outside->Slot(1, 3, 3).Frame = 4;

    AnimateSelection();
    EXPECT_EQ(Outside->Slot(1, 3, 1).Frame, 1);
    EXPECT_EQ(Outside->Slot(1, 3, 2).Frame, 6);
    EXPECT_EQ(Outside->Slot(1, 3, 3).Frame, 0);
    EXPECT_EQ(Outside->Slot(4, 9, 2).Frame, 0);
    EXPECT_EQ(OutsideDirty, 1);

    // Slot 1 runs through a cycle of 12, the second slot five frames ahead.
    for (int call = 2; call <= 13; ++call) {
        AnimateSelection();
        EXPECT_EQ(Outside->Slot(1, 3, 1).Frame, call % 12);
        EXPECT_EQ(Outside->Slot(1, 3, 2).Frame, (call + 5) % 12);
    }

    // With room for three, slot 3 runs nine frames ahead of slot 1.
    SetBoard({"", "", "........0o"}); // room for three
    AnimateSelection();
    EXPECT_EQ(Outside->Slot(1, 3, 3).Frame, (Outside->Slot(1, 3, 1).Frame + 9) % 12);
}

// On an empty board no lane has room, so the first call changes no frame and leaves OutsideDirty
// at 0. Only clearing the stale glow sets it.
TEST_F(BoardQueriesTest, SelectionAsksForARepaintOnlyWhenAFrameChanges) {
    CursorSide = 2;
    CursorLane = 4;
    SetBoard({}); // nothing to shoot at: no glow anywhere
    AnimateSelection();
    EXPECT_EQ(OutsideDirty, 0);

    Outside->Slot(2, 4, 1).Frame = 3; // a glow left from a lane that lost its room
    AnimateSelection();
    EXPECT_EQ(OutsideDirty, 1);
    EXPECT_EQ(Outside->Slot(2, 4, 1).Frame, 0);
}
