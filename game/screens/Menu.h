// The menu column on the right of the board: five labels, the highlight bar
// under the chosen one while the menu is open, and the picture wipe that
// covers the board before a chosen item's screen opens.
#pragma once

#include <array>
#include <cstdint>

constexpr int MenuItemCount = 5;
// Indexed by MenuState while the item is highlighted.
extern const char *const MenuItems[MenuItemCount];

// Draws the column for the current MenuState; the caller pushes
// (246, 77, 72, 123).
void DrawMenu();
// Animates the bar from row Old to row MenuState (already set) and pushes
// every drawing itself.
void AnimateMenu(int32_t Old);
// One item up or down, wrapping between "New" and "Rules", with the menu
// sound and the animation. Only while the menu is open.
void MenuUp();
void MenuDown();
// Reveals the skin's menu picture over the board area tile by tile.
void MenuWipe();

// One drawing of the animation: the bar's top and each label's text top.
struct TMenuDrawing {
    int32_t BarY;
    int32_t LabelY[MenuItemCount];
};
constexpr int MenuAnimationDrawings = 30; // 11 glide, 19 settle
using TMenuAnimation = std::array<TMenuDrawing, MenuAnimationDrawings>;
// The drawings of a move from row Old to row New, in order.
TMenuAnimation PlanMenuAnimation(int32_t Old, int32_t New);

// One tile of the wipe: column and row in the 6 x 6 grid.
struct TWipeTile {
    int32_t Col;
    int32_t Row;
};
constexpr int WipeTiles = 36;
// The tiles in the order the wipe shows them: along the anti-diagonals.
std::array<TWipeTile, WipeTiles> WipeTileOrder();
