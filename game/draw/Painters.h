// The board painters and the message window. Each clears its own dirty flag.
// No SDL types here: the board rules call these.
#pragma once

#include <string>

void ShowMessage(const std::string &Text);
void DrawGrid();
void DrawOutside();
void DrawCursorChange();
void DrawInside();
void DrawInsideChanged();
void DrawNext();
void DrawStatus();
void DrawAll();
