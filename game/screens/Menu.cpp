// The menu column: its item bookkeeping. The animated bar, the labels and the
// wipe picture come with the menu screens.
#include "game/screens/Menu.h"

#include "game/board/GameState.h"

static constexpr int MenuItemCount = 5;

void DrawMenu() {}

void AnimateMenu(int32_t) {}

void MenuUp() {
    const int32_t old = MenuState;
    MenuState = static_cast<uint8_t>(old == 0 ? MenuItemCount - 1 : old - 1);
    AnimateMenu(old);
}

void MenuDown() {
    const int32_t old = MenuState;
    MenuState = static_cast<uint8_t>(old == MenuItemCount - 1 ? 0 : old + 1);
    AnimateMenu(old);
}

void MenuWipe() {}
