// A new level and the questions asked of the board as it stands.
#include "game/board/GameState.h"
#include "game/board/Lanes.h"
#include "game/board/Random.h"
#include "game/board/Rules.h"
#include "game/draw/Painters.h"

static uint8_t RandomColor() { return static_cast<uint8_t>(Random(static_cast<uint32_t>(Colors))); }

static void FillQueues() {
    for (int lane = 1; lane <= 10; ++lane)
        for (int slot = 1; slot <= 3; ++slot)
            for (int side = 1; side <= 4; ++side)
                Outside->Slot(side, lane, slot) = {RandomColor(), 0};
}

static void FillBoard() {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            Inside->Cell(x, y) = {RandomColor(), 0, 1, 0};
    const int32_t draws = (Level - 1) % 90 + 4;
    for (int i = 0; i < draws; ++i) {
        const int x = static_cast<int>(Random(10)) + 1;
        const int y = static_cast<int>(Random(10)) + 1;
        Inside->Cell(x, y).Empty = 0;
    }
    // A cell may be drawn twice: Rest is what the board holds, not the draws.
    Rest = CountBlocks();
}

void NewLevel() {
    SeedRandom();
    FillQueues();
    FillBoard();
    Step = 0;
    for (int i = 1; i <= 3; ++i)
        NextColors[i] = RandomColor();
    DrawAll();
}

void StartNewGame() {
    GameOverTimer = 0;
    Level = 1;
    Colors = ConfigColors;
    NewLevel();
}

bool CanShoot(int32_t Side, int32_t Lane, int32_t Depth) {
    if (Side < 1 || Side > 4)
        return false;
    for (int k = 1; k <= 10; ++k) {
        const TCellPos cell = LaneCell(Side, Lane, k);
        if (!Inside->Cell(cell.X, cell.Y).Empty)
            return k > Depth;
    }
    return false;
}

int32_t CountBlocks() {
    int32_t count = 0;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            count += Inside->Cell(x, y).Empty ? 0 : 1;
    return count;
}

void StartLoadedGameOverCount() { GameOverTimer = BorderFull() ? GameOverFrames : 0; }

bool BorderFull() {
    for (int i = 1; i <= 10; ++i)
        if (Inside->Cell(i, 1).Empty || Inside->Cell(i, 10).Empty || Inside->Cell(1, i).Empty ||
            Inside->Cell(10, i).Empty)
            return false;
    return true;
}

void AnimateSelection() {
    for (int side = 1; side <= 4; ++side)
        for (int lane = 1; lane <= 10; ++lane)
            for (int slot = 1; slot <= 3; ++slot) {
                TOutsideBlock &block = Outside->Slot(side, lane, slot);
                if (side == CursorSide && lane == CursorLane && slot <= CursorDepth &&
                    CanShoot(side, lane, slot)) {
                    // Slot 1 is updated first, so the deeper slots follow its new frame.
                    const int first = Outside->Slot(side, lane, 1).Frame;
                    block.Frame = static_cast<uint8_t>((first + 4 * slot - 3) % 12);
                    AskForLaneRepaint();
                } else {
                    // A glow going dark: the cursor may have left this lane
                    // several moves ago, so it is marked for its own repaint.
                    if (block.Frame != 0)
                        MarkLaneChanged(side, lane);
                    block.Frame = 0;
                }
            }
}
