// The cursor around the board's edge, marked on screen by the mouse pointer.
#pragma once

// PointerX, PointerY from the cursor's side, lane and depth.
void CursorToScreen();
// In the menu they move the highlight; in play they move the cursor and warp
// the pointer. Remember keeps the old side and lane for the repaint.
void CursorLeft(bool Remember);
void CursorRight(bool Remember);
void CursorUp(bool Remember);
void CursorDown(bool Remember);
// L and R: the cursor turns to the next or previous side, lane 5, depth 2.
void NextSide();
void PrevSide();
