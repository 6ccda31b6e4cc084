// The menu column on the right of the board.
#pragma once

#include <cstdint>

void DrawMenu();
void AnimateMenu(int32_t Old);
void MenuUp();
void MenuDown();
void MenuWipe();
