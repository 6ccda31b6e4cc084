// The load screen: the saved games found in "save", one row each; OK loads
// the chosen one and repaints the whole screen with it.
#include "game/screens/Screens.h"

#include "game/board/GameState.h"
#include "game/board/Rules.h"
#include "game/board/SavedGames.h"
#include "game/draw/Painters.h"
#include "game/media/DirectorySearch.h"
#include "game/screens/ListScreen.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr size_t MaxSaveEntries = 8;
constexpr int RowX = 45, RowTop = 55, RowPushW = 160;
constexpr int MarkerX = 24, MarkerTop = 58;

struct TSaveEntry {
    std::string FileName; // as found in "save"
    std::string Text;     // the row's text, from SaveInfo
};

// The first eight ".sav" entries of "save", in listing order.
std::vector<TSaveEntry> FindSaveEntries() {
    std::vector<TSaveEntry> entries;
    for (const TSearchEntry &e : FindFiles("save/*.sav", faAnyFile)) {
        if (entries.size() >= MaxSaveEntries)
            break;
        entries.push_back(TSaveEntry{e.Name, SaveInfo(e.Name)});
    }
    return entries;
}

// The slot a row names: its first character as a digit. Only a file that is
// that slot's own save file is loaded, so a file the game did not write never
// makes the load pick up some other slot.
bool LoadEntry(const TSaveEntry &Entry) {
    const int32_t slot = static_cast<unsigned char>(Entry.FileName[0]) - '0';
    if (SaveFilePath(slot) != "save/" + Entry.FileName)
        return false;
    return LoadGame(slot);
}

void ConfirmLoad(const TSaveEntry &Entry) {
    if (LoadEntry(Entry)) {
        StartLoadedGameOverCount();
        DrawAll();
        MessageTimer = 15;
        MessageText = "Level   " + std::to_string(Level);
    } else {
        MessageTimer = 15;
        MessageText = "Load failed";
    }
}
} // namespace

void LoadScreen() {
    const std::vector<TSaveEntry> entries = FindSaveEntries();
    std::printf("SaveList.Count %d\n", static_cast<int>(entries.size()));
    std::fflush(stdout);
    if (entries.empty())
        return;
    DrawListTitle("Load saved game", 224);
    for (size_t i = 0; i < entries.size(); ++i)
        DrawListRow(entries[i].Text, RowX, RowTop + ListRowPitch * static_cast<int>(i), RowPushW);
    TListScreen list;
    StartList(list, 0, static_cast<int32_t>(entries.size()) - 1, MarkerX, MarkerTop);
    while (!list.Done)
        for (int32_t n = ListPass(list); n > 0; --n)
            ConfirmLoad(entries[static_cast<size_t>(list.Row)]);
}
