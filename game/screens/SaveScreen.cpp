// The save screen: the eight slots; OK saves the running game into the
// chosen one, whether or not it holds a game already.
#include "game/screens/Screens.h"

#include "game/board/GameState.h"
#include "game/board/SavedGames.h"
#include "game/screens/ListScreen.h"

#include <string>

namespace {
constexpr int32_t SlotCount = 8;
constexpr int RowX = 80, RowTop = 35, RowPushW = 100;
constexpr int MarkerX = 60, MarkerTop = 38;

void ConfirmSave(int32_t Slot) {
    MessageTimer = 15;
    MessageText = SaveGame(Slot) ? "Saved" : "Save failed";
}
} // namespace

void SaveScreen() {
    DrawListTitle("Choose save file", 222);
    for (int32_t n = 1; n <= SlotCount; ++n)
        DrawListRow("Save file " + std::to_string(n), RowX, RowTop + ListRowPitch * n, RowPushW);
    TListScreen list;
    StartList(list, 1, SlotCount, MarkerX, MarkerTop);
    while (!list.Done)
        for (int32_t n = ListPass(list); n > 0; --n)
            ConfirmSave(list.Row);
}
