// Placeholder display pushes until the drawing layer lands.
#include "game/draw/Display.h"

void PushRect(int, int, int, int) {}
void WarpPointer(int, int) {}
void ShowPointer(int) {}
void RestoreBack(int, int, int, int) {}
