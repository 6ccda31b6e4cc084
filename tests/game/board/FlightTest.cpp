/*
 * Tests MoveStep, one step of flight. Each moving block advances one cell in its direction, and
 * contests for a cell are settled in scan order. A block that moves off the edge enters slot 1 of
 * the queue on that side, pushing the queue's colours along. Moving, InsideChanged, the cells'
 * Changed marks and OutsideDirty report what the step did.
 */
#include "BoardFixture.h"

#include "game/board/Rules.h"

using FlightTest = BoardTest;

// In "left beats right", 2> at x = 4 and 3< at x = 6 both want x = 5 of row 5, and so does 1v
// above it. 3< takes the cell, while 2> and 1v stay put. A step that moves nothing returns false
// and leaves Moving and InsideChanged at 0.
TEST_F(FlightTest, OneStepMovesEveryBlockOneCellAndSettlesContestsInScanOrder) {
    const struct {
        const char *name;
        TPicture before, after;
        bool moved;
    } cases[] = {
        {"a train behind a free cell advances as a whole",
         {"", "", "", "", "....1>1>1>"},
         {"", "", "", "", "......1>1>1>"}, true},
        {"every direction moves, each one cell",
         {"", "..2v", "", "", "........3<......4^", "", "", "", "", "1>"},
         {"", "", "..2v", "................4^", "......3<", "", "", "", "", "..1>"}, true},
        {"a block held by another keeps its motion code",
         {"", "", "0o1<1<", "", "", "", "", "", "2v", "1^"},
         {"", "", "0o1<1<", "", "", "", "", "", "2v", "1^"}, false},
        {"resting blocks never move",
         {"0o....0o", "", "", "", "", "", "", "", "", "..........4o"},
         {"0o....0o", "", "", "", "", "", "", "", "", "..........4o"}, false},
        {"left beats right and down for a cell of its own row",
         {"", "", "", "........1v", "......2>..3<"},
         {"", "", "", "........1v", "......2>3<"}, true},
        {"right beats down at the same scan position",
         {"", "", "", "........1v", "......2>"},
         {"", "", "", "........1v", "........2>"}, true},
        {"up beats down and right when its cell comes first",
         {"", "", "", "........1v", "......2>", "........3^"},
         {"", "", "", "........1v", "......2>3^"}, true},
        {"an earlier row wins over a later column",
         {"", "........1v", "......2>"},
         {"", "........1v", "........2>"}, true},
        {"two blocks meeting head-on both stop",
         {"", "", "", "", "....1>3<"},
         {"", "", "", "", "....1>3<"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.before);
        Moving = 0;
        InsideChanged = 0;
        EXPECT_EQ(MoveStep(), c.moved);
        EXPECT_EQ(BoardPicture(), Full(c.after));
        EXPECT_EQ(Moving, c.moved ? 1 : 0);
        EXPECT_EQ(InsideChanged, c.moved ? 1 : 0);
    }
}

// The train 1>1> at x = 3 and 4 moves to 4 and 5, so x = 3 empties and x = 5 fills. Only those
// three cells end up marked, and the stale mark on (1, 6) is cleared.
TEST_F(FlightTest, OnlyTheCellsAMoveTouchedAreMarkedChanged) {
    SetBoard({"", "", "", "", "....1>1>..", "0o"});
    Inside->Cell(1, 6).Changed = 1; // left from an earlier step
    MoveStep();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const bool touched = y == 5 && x >= 3 && x <= 5;
            EXPECT_EQ(Inside->Cell(x, y).Changed, touched ? 1 : 0) << x << "," << y;
        }
}

// Right-moving blocks leave into side 3, left into side 1, up into side 2 and down into side 4, in
// the lane of their row or column. Colour 4 goes into slot 1, colours 1 and 2 shift to slots 2 and
// 3, and colour 3 falls off.
TEST_F(FlightTest, ABlockPastTheEdgeEntersSlotOneOfTheOppositeQueue) {
    const struct {
        int x, y;
        uint8_t motion;
        int side, lane;
    } cases[] = {
        {10, 6, 3, 3, 6}, {1, 2, 1, 1, 2}, {7, 1, 2, 2, 7}, {4, 10, 4, 4, 4}, {10, 10, 3, 3, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y);
        SetBoard({});
        Inside->Cell(c.x, c.y) = {4, c.motion, 0, 0};
        SetLane(c.side, c.lane, 1, 2, 3);
        for (int d = 1; d <= 3; ++d)
            Outside->Slot(c.side, c.lane, d).Frame = static_cast<uint8_t>(d + 6);
        OutsideDirty = 0;

        EXPECT_TRUE(MoveStep());
        EXPECT_EQ(Inside->Cell(c.x, c.y).Empty, 1);
        EXPECT_EQ(Inside->Cell(c.x, c.y).Changed, 1);
        EXPECT_EQ(LaneColors(c.side, c.lane), (std::vector<uint8_t>{4, 1, 2}));
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(Outside->Slot(c.side, c.lane, d).Frame, d + 6) << "frames stay with their slots";
        EXPECT_EQ(OutsideDirty, 2);
    }
}

// Step 1: 3> leaves into slot 1 of side 3, lane 6, and 2> moves to x = 10. Step 2: 2> leaves,
// pushing 3 to slot 2. Step 3 finds nothing to move and returns false.
TEST_F(FlightTest, ATrainLeavesTheBoardOneBlockPerStep) {
    SetBoard({"", "", "", "", "", "................2>3>"});
    SetLane(3, 6, 0, 0, 0);
    MoveStep();
    EXPECT_EQ(BoardPicture(), Full({"", "", "", "", "", "..................2>"}));
    EXPECT_EQ(LaneColors(3, 6), (std::vector<uint8_t>{3, 0, 0}));
    MoveStep();
    EXPECT_EQ(BoardPicture(), Full({}));
    EXPECT_EQ(LaneColors(3, 6), (std::vector<uint8_t>{2, 3, 0}));
    EXPECT_FALSE(MoveStep());
}
