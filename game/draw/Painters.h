// The board painters and the message window. Each clears its own dirty flag.
// No SDL types here: the board rules call these.
#pragma once

#include <string>

// The rectangle that holds every queue slot of the four sides: the left
// side's outer slots begin at x 6, the right side's end at x 244, the top
// side's begin at y 1 and the bottom side's end at y 239. A full queue
// repaint pushes it.
constexpr int QueueAreaX = 6, QueueAreaY = 1, QueueAreaW = 239, QueueAreaH = 239;

void ShowMessage(const std::string &Text);
void DrawGrid();
// Every queue slot, nothing pushed; the lane marks are cleared.
void DrawOutside();
// The previous and the current cursor lane, then every other lane marked in
// ChangedLanes; each slot is pushed. The marks are cleared.
void DrawCursorChange();
void DrawInside();
void DrawInsideChanged();
void DrawNext();
void DrawStatus();
void DrawAll();
