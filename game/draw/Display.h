// Pushes to the display and the mouse pointer that marks the cursor, for
// callers that stay free of SDL. Each does nothing while there is no screen.
#pragma once

void PushRect(int X, int Y, int W, int H); // SDL_UpdateRect of Screen
void WarpPointer(int X, int Y);            // SDL_WarpMouse, 16-bit coordinates
void ShowPointer(int Toggle);              // SDL_ShowCursor
// Copies the (X, Y, W, H) patch of the backdrop picture to the same place of
// the screen; nothing is pushed.
void RestoreBack(int X, int Y, int W, int H);
