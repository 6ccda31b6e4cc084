// One step of flight: every moving block advances one cell or leaves the board.
#include "game/board/GameState.h"
#include "game/board/Rules.h"

// The block at (X, Y) has flown past the edge toward side Motion: it enters
// slot 1 of that side's queue in Lane, pushing the lane's colours outward.
static void LeaveBoard(TInsideBlock &Block, int Lane) {
    TOutsideBlock &slot1 = Outside->Slot(Block.Motion, Lane, 1);
    TOutsideBlock &slot2 = Outside->Slot(Block.Motion, Lane, 2);
    TOutsideBlock &slot3 = Outside->Slot(Block.Motion, Lane, 3);
    slot3.Color = slot2.Color;
    slot2.Color = slot1.Color;
    slot1.Color = Block.Color;
    Block.Changed = 1;
    Block.Empty = 1;
    OutsideDirty = 2;
}

// Tests the cell (X, Y) for a block of Motion whose next cell is (NextX,
// NextY); AtEdge says the cell is the last before the side it flies toward.
static bool Fly(int X, int Y, uint8_t Motion, bool AtEdge, int NextX, int NextY, int Lane) {
    TInsideBlock &block = Inside->Cell(X, Y);
    if (block.Empty || block.Motion != Motion)
        return false;
    if (AtEdge) {
        LeaveBoard(block, Lane);
        return true;
    }
    TInsideBlock &next = Inside->Cell(NextX, NextY);
    if (!next.Empty)
        return false;
    block.Changed = 1;
    next = block;
    block.Empty = 1;
    return true;
}

static void ClearChanged() {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            Inside->Cell(x, y).Changed = 0;
}

bool MoveStep() {
    ClearChanged();
    bool moved = false;
    // Each line is scanned from the side its blocks fly toward, so a train
    // behind a free cell advances as a whole; the order of the four tests
    // decides which block takes a contested cell.
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            const bool edge = j == 1;
            moved |= Fly(11 - j, i, 3, edge, 12 - j, i, i);
            moved |= Fly(i, 11 - j, 4, edge, i, 12 - j, i);
            moved |= Fly(j, i, 1, edge, j - 1, i, i);
            moved |= Fly(i, j, 2, edge, i, j - 1, i);
        }
    if (moved) {
        Moving = 1;
        InsideChanged = 1;
    }
    return moved;
}
