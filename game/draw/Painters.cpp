// Placeholder painters: only their flag bookkeeping until the drawing lands.
#include "game/draw/Painters.h"

#include "game/board/GameState.h"

void ShowMessage(const std::string &) {}
void DrawGrid() {}
void DrawOutside() { OutsideDirty = 0; }
void DrawCursorChange() { OutsideDirty = 0; }
void DrawInside() { InsideChanged = 0; }
void DrawInsideChanged() { InsideChanged = 0; }
void DrawNext() { NextDirty = 0; }
void DrawStatus() { StatusDirty = 0; }
void DrawAll() {
    UndoAvailable = 0;
    MessageTimer = 15;
    MessageText = "Level   " + std::to_string(Level);
    DrawOutside();
    DrawGrid();
    DrawInside();
    DrawNext();
    DrawStatus();
}
