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
        PushRect(8, 1, 238, 238);
    }
    if (InsideChanged)
        DrawInsideChanged();
    if (NextDirty)
        DrawNext();
    if (StatusDirty)
        DrawStatus();
}

void GameStep() {
    if (OutsideDirty != 2)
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
