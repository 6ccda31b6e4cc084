/*
 * Checks DropOrOk shooting blocks from an outside lane into the board, its refusal when the lane
 * lacks room, and Undo after a shot. Sides 1 to 4 shoot from the left, top, right and bottom. The
 * lane is a row for sides 1 and 3 and a column for sides 2 and 4, and depth is how many of the
 * lane's three slots are pushed in. After a shot the slots close up, preview colours fill the gap,
 * and new preview colours are drawn.
 */
#include "BoardFixture.h"

#include "game/board/Lanes.h"
#include "game/board/Rules.h"
#include "game/board/Shot.h"

#include "device/GP2Xjoy.h"
#include "device/ScriptedButtons.h"

#include <cstring>
#include <memory>

// A known level with the fixed seed, then the board that a case lays out.
class ShotTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        FreshLevel();
    }
    // Restarts the generator and the replay at the known level 1.
    void FreshLevel() {
        NewLevel();
        replay = TReplay();
        // SkipNewLevel is given 4, the number of placements at level 1, so the replay's next draws
        // match the game's.
        replay.SkipNewLevel(4);
        // Preview colours 7, 8 and 9 lie outside the five in play, so where they land is plain to
        // see.
        NextColors[1] = 7;
        NextColors[2] = 8;
        NextColors[3] = 9;
    }
    void Aim(int32_t Side, int32_t Lane, int32_t Depth) {
        CursorSide = Side;
        CursorLane = Lane;
        CursorDepth = Depth;
    }
    TReplay replay;
};

TEST_F(ShotTest, PushedBlocksTakeTheLanesFirstCellsSlotOneDeepest) {
    const TPicture row3 = {"", "", "........0o"};
    const struct {
        int32_t side, lane, depth;
        TPicture before, after;
        std::vector<uint8_t> slots, preview; // 0xFF: a colour newly drawn
    } cases[] = {
        {1, 3, 3, row3, {"", "", "3>2>1>..0o"}, {7, 8, 9}, {0xFF, 0xFF, 0xFF}},
        {1, 3, 2, row3, {"", "", "2>1>....0o"}, {3, 7, 8}, {9, 0xFF, 0xFF}},
        {1, 3, 1, row3, {"", "", "1>......0o"}, {2, 3, 7}, {8, 9, 0xFF}},
        {3, 3, 2, row3, {"", "", "........0o......1<2<"}, {3, 7, 8}, {9, 0xFF, 0xFF}},
        {2, 5, 3, {"", "", "", "", "", "", "", "", "", "........0o"},
         {"........3v", "........2v", "........1v", "", "", "", "", "", "", "........0o"},
         {7, 8, 9}, {0xFF, 0xFF, 0xFF}},
        {4, 5, 1, {"........0o"}, {"........0o", "", "", "", "", "", "", "", "", "........1^"}, {2, 3, 7}, {8, 9, 0xFF}},
    };
    // Depth 2 from the left in row 3: slot 1 (colour 1) flies to x = 2 and slot 2 (colour 2) to x
    // = 1. Slot 3's colour moves to slot 1, preview 7 and 8 fill slots 2 and 3, and preview 9
    // becomes preview 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " depth " << c.depth);
        FreshLevel();
        SetBoard(c.before);
        SetLane(c.side, c.lane, 1, 2, 3);
        Outside->Slot(c.side, c.lane, 2).Frame = 5;
        Aim(c.side, c.lane, c.depth);
        Step = 4;
        Moving = InsideChanged = NextDirty = UndoAvailable = 0;

        DropOrOk();
        EXPECT_EQ(BoardPicture(), Full(c.after));
        EXPECT_EQ(LaneColors(c.side, c.lane), c.slots);
        for (int i = 1; i <= 3; ++i) {
            // New preview colours are drawn from five colours, in preview order.
            const uint32_t expected = c.preview[i - 1] == 0xFF ? replay.Draw(5) : c.preview[i - 1];
            EXPECT_EQ(NextColors[i], expected) << "preview " << i;
        }
        EXPECT_EQ(Outside->Slot(c.side, c.lane, 2).Frame, 5) << "frames stay with their slots";
        EXPECT_EQ(Step, 5);
        EXPECT_EQ(Moving, 1);
        EXPECT_EQ(InsideChanged, 1);
        EXPECT_EQ(NextDirty, 1);
        EXPECT_EQ(UndoAvailable, 1);
        // The lane's entry cell is the one that received a block and must be marked for repaint.
        const TCellPos edge = LaneCell(c.side, c.lane, 1);
        EXPECT_EQ(Inside->Cell(edge.X, edge.Y).Changed, 1);
    }
}

TEST_F(ShotTest, ARefusedShotOnlyCountsAStepAndShowsIt) {
    const TPicture boards[] = {
        {},                              // empty lane
        {"", "", "0o"},                  // first block in the edge cell
        {"", "", "..0o"},                // room for one of two
    };
    // A shot is refused when its lane holds no block, or has fewer empty cells before its first
    // block than the depth asks for: here none, 0 and 1 against depth 2.
    for (const auto &board : boards) {
        SetBoard(board);
        Aim(1, 3, 2);
        // The undo stores are filled with marker bytes, so any write by a refused shot would show.
        std::memset(InsideUndo, 0x11, sizeof *InsideUndo);
        std::memset(OutsideUndo, 0x22, sizeof *OutsideUndo);
        TInsideBlocks inside = *Inside;
        TOutsideBlocks outside = *Outside;
        TInsideBlocks insideUndo = *InsideUndo;
        const int32_t step = Step;
        Moving = InsideChanged = NextDirty = UndoAvailable = StatusDirty = 0;

        DropOrOk();
        EXPECT_EQ(std::memcmp(&inside, Inside, sizeof inside), 0);
        EXPECT_EQ(std::memcmp(&outside, Outside, sizeof outside), 0);
        EXPECT_EQ(std::memcmp(&insideUndo, InsideUndo, sizeof insideUndo), 0);
        EXPECT_EQ(OutsideUndo->Slot(1, 1, 1).Color, 0x22);
        EXPECT_EQ(NextColors[1], 7);
        EXPECT_EQ(NextColors[3], 9);
        EXPECT_EQ(Step, step + 1);
        EXPECT_EQ(StatusDirty, 1) << "the panel shows the new step at the next game step";
        EXPECT_EQ(Moving + InsideChanged + NextDirty + UndoAvailable, 0);
    }
}

TEST_F(ShotTest, AShotIsNotHeldBackByBlocksInFlight) {
    // A block flies up at (6, 6) while the shot goes into row 3.
    SetBoard({"", "", "........0o", "", "", "..........1^"});
    Aim(1, 3, 1);
    DropOrOk();
    EXPECT_EQ(Inside->Cell(1, 3).Empty, 0);
}

TEST_F(ShotTest, UndoWhileTheShotsBlocksFlyPutsTheOldBoardBack) {
    // A block of an earlier shot is still flying down column 7.
    SetBoard({"............2v", "", "", "", "", "............0o..0o"});
    SetLane(1, 6, 1, 2, 3);
    Aim(1, 6, 2);
    // Moving is already set, as it is while the earlier block flies.
    Moving = 1;
    const TPicture before = BoardPicture();
    const std::vector<uint8_t> slotsBefore = LaneColors(1, 6);

    DropOrOk();
    for (int frame = 0; frame < 3; ++frame)
        GameStep();
    ASSERT_NE(BoardPicture(), before);
    Outside->Slot(1, 6, 1).Frame = 9; // the glow as it stands now
    const int32_t step = Step;

    Undo();
    EXPECT_EQ(BoardPicture(), before);
    EXPECT_EQ(LaneColors(1, 6), slotsBefore);
    EXPECT_EQ(Outside->Slot(1, 6, 1).Frame, 9);
    EXPECT_EQ(NextColors[1], 7);
    EXPECT_EQ(NextColors[2], 8);
    EXPECT_EQ(NextColors[3], 9);
    // Undo keeps the step count at its value after the shot.
    EXPECT_EQ(Step, step);
    EXPECT_EQ(UndoAvailable, 0);
    EXPECT_EQ(OutsideDirty, 2);
    EXPECT_EQ(InsideChanged, 1);
    EXPECT_EQ(StatusDirty, 1);
    EXPECT_EQ(NextDirty, 1);
    EXPECT_EQ(Moving, 1) << "the restored flying block flies on";

    // The restored block flies on from where it was before the shot.
    GameStep(); // repaints
    GameStep();
    // The block started at (7, 1) and moves one cell down on the second step.
    EXPECT_EQ(Inside->Cell(7, 2).Empty, 0);
    EXPECT_EQ(Inside->Cell(7, 2).Motion, 4);
}

TEST_F(ShotTest, UndoMarksOnlyCellsWhoseLookDiffers) {
    SetBoard({"1o2o3o4o"});
    *InsideUndo = *Inside;
    // Now: one block gone, one of another colour, one with another motion.
    SetBoard({"..4o3<4o"});
    // Cell (4, 1) is marked beforehand. Undo sets each cell's flag afresh, so this one ends at 0
    // because its look has not changed.
    Inside->Cell(4, 1).Changed = 1;
    Undo();
    EXPECT_EQ(BoardPicture(), Full({"1o2o3o4o"}));
    EXPECT_EQ(Inside->Cell(1, 1).Changed, 1);
    EXPECT_EQ(Inside->Cell(2, 1).Changed, 1);
    EXPECT_EQ(Inside->Cell(3, 1).Changed, 0) << "same colour, other motion";
    EXPECT_EQ(Inside->Cell(4, 1).Changed, 0);
    EXPECT_EQ(Inside->Cell(5, 1).Changed, 0);
}

TEST_F(ShotTest, TheMenuButtonClosesTheMenuWithoutAShot) {
    // The save screen opens and is left with A at once.
    UseScriptedButtons({{1000, 1u << bnA}, {1040, 0}, {1080, 1u << bnA}});
    // DropOrOk reads the scripted buttons through this joystick while the menu is open.
    std::unique_ptr<TJoystick> reader(new TJoystick(0));
    Joystick = reader.get();
    SetBoard({"", "", "........0o"});
    Aim(1, 3, 1);
    MenuState = 2;
    const int32_t step = Step;
    const TPicture before = BoardPicture();
    DropOrOk();
    EXPECT_EQ(MenuState, MenuClosed);
    EXPECT_EQ(Step, step);
    EXPECT_EQ(BoardPicture(), before);
    EXPECT_EQ(StatusDirty, 1);
    EXPECT_EQ(NextDirty, 0) << "the preview is drawn at once";
}
