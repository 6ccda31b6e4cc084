// One frame's work on the board.
#include "game/board/GameState.h"
#include "game/board/Rules.h"
#include "game/draw/Display.h"
#include "game/draw/Painters.h"

static void RepaintChanges() {
    if (OutsideDirty == 1) {
        DrawCursorChange();
    } else if (OutsideDirty == 2) {
        DrawOutside();
        PushRect(QueueAreaX, QueueAreaY, QueueAreaW, QueueAreaH);
    }
    if (InsideChanged)
        DrawInsideChanged();
    if (NextDirty)
        DrawNext();
    if (StatusDirty)
        DrawStatus();
}

void GameStep() {
    // The glow moves on in every step, so a lane the cursor left before an
    // undo goes dark in the undo's own full repaint.
    AnimateSelection();
    // Flight waits until the last step's changes have been painted; groups
    // go once everything has come to rest.
    if (!InsideChanged) {
        const bool moved = MoveStep();
        if (!moved && Moving) {
            RemoveGroups();
            if (BorderFull())
                GameOverTimer = GameOverFrames;
        }
    }
    const int32_t count = CountBlocks();
    if (count != Rest)
        StatusDirty = 1;
    Rest = count;
    RepaintChanges();
}
