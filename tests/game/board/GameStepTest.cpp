/*
 * Tests GameStep, one tick of play. A step first paints pending changes, then moves blocks,
 * removes groups once nothing moves, and recounts Rest. It sets GameOverTimer to 15 when a full
 * ring stands after a flight. Moving carries between steps whether the last step had a flight.
 */
#include "BoardFixture.h"

#include "game/board/Rules.h"

using GameStepTest = BoardTest;

// A full outer ring of resting blocks in colours that form no group, with
// Extra rows laid over the inside.
static TPicture Ring() {
    // Colours 0 and 1 alternate round the ring, so no two neighbours match and no group forms.
    return {"0o1o0o1o0o1o0o1o0o1o", "1o................0o", "0o................1o", "1o................0o",
            "0o................1o", "1o................0o", "0o................1o", "1o................0o",
            "0o................1o", "1o0o1o0o1o0o1o0o1o0o"};
}

// The flyer at (6, 5) moves left through x = 5, 4, 3 and 2 in four steps. On step 5 nothing moves
// and the game ends. With Moving 0 the full ring never ends the game.
TEST_F(GameStepTest, GameIsOverOnlyWhenNothingMovesAndTheGroupsHaveGone) {
    TPicture ringWithHole = Ring();
    ringWithHole[9].replace(8, 2, "..");
    TPicture ringAndFlyer = Ring();
    ringAndFlyer[4].replace(10, 2, "3<"); // still flies toward the ring
    TPicture ringOfAGroup = Ring();
    ringOfAGroup[0].replace(0, 6, "2o2o2o"); // vanishes before the test

    const struct {
        const char *name;
        TPicture board;
        uint8_t moving;
        int stepsBeforeOver; // 0: never over
    } cases[] = {
        {"full ring at rest after flight", Ring(), 1, 1},
        {"one empty ring cell", ringWithHole, 1, 0},
        {"full ring but no flight since the last removal", Ring(), 0, 0},
        {"a block still flying toward the ring", ringAndFlyer, 1, 5},
        {"a full ring that a group opens", ringOfAGroup, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.board);
        Moving = c.moving;
        InsideChanged = 0;
        GameOverTimer = 0;
        int over = 0;
        for (int step = 1; step <= 8 && over == 0; ++step) {
            GameStep();
            if (GameOverTimer == 15)
                over = step;
        }
        EXPECT_EQ(over, c.stepsBeforeOver);
    }
}

// When changes are still waiting to be painted, the first step only paints them; the block moves
// on the second step.
TEST_F(GameStepTest, FlightWaitsUntilTheLastChangesArePainted) {
    SetBoard({"", "", "....1>"});
    Inside->Cell(3, 3).Changed = 1;
    InsideChanged = 1; // as a shot leaves it
    Moving = 1;
    GameStep();
    EXPECT_EQ(BoardPicture(), Full({"", "", "....1>"}));
    EXPECT_EQ(InsideChanged, 0) << "the painter has run";
    GameStep();
    EXPECT_EQ(BoardPicture(), Full({"", "", "......1>"}));
}

// Nothing can move, so the step removes the column of 2s and clears Moving. The next step lets 1<
// fly on and sets Moving again.
TEST_F(GameStepTest, ABlockStoppedByAGroupFliesOnOnceTheGroupHasGone) {
    SetBoard({"", "", "", "......2o", "......2o1<", "......2o"});
    Moving = 1;
    GameStep(); // nothing moves: the group goes
    EXPECT_EQ(BoardPicture(), Full({"", "", "", "", "........1<"}));
    EXPECT_EQ(Moving, 0);
    GameStep();
    EXPECT_EQ(BoardPicture(), Full({"", "", "", "", "......1<"}));
    EXPECT_EQ(Moving, 1) << "the flight starts again";
}

// Rest is set from the blocks actually on the board, here 3 and then 1, whatever it held before.
TEST_F(GameStepTest, RestIsRecountedEveryStep) {
    SetBoard({"0o", "..1o", "....2o"});
    Rest = 9; // a level that drew a cell twice
    GameStep();
    EXPECT_EQ(Rest, 3);
    SetBoard({"0o"});
    GameStep();
    EXPECT_EQ(Rest, 1);
}

// The block at (10, 1) leaves into side 3, lane 1, and the queues are painted in the same step, so
// OutsideDirty is back to 0.
TEST_F(GameStepTest, TheQueuesAreRepaintedWhenABlockLeavesTheBoard) {
    SetBoard({"..................1>"});
    GameStep();
    EXPECT_EQ(Outside->Slot(3, 1, 1).Color, 1);
    EXPECT_EQ(OutsideDirty, 0) << "all queues were painted";
}

// The row of three 3s is removed only when Moving is 1. With Moving 0 it stays.
TEST_F(GameStepTest, AGroupInANewLayoutGoesOnlyWhenTheLastLevelEndedInFlight) {
    for (uint8_t moving : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(moving));
        Moving = moving;
        SetBoard({"", "", "..3o3o3o"}); // as a random layout may hold
        GameStep();
        const bool gone = Inside->Cell(2, 3).Empty == 1;
        EXPECT_EQ(gone, moving == 1);
    }
}
