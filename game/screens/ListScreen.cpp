// The frame of the load and save screens.
#include "game/screens/ListScreen.h"

#include "device/GP2Xjoy.h"
#include "game/Pacing.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/screens/ModalScreen.h"

void DrawListTitle(const std::string &Title, int PushW) {
    SDL_Rect r;
    // The text box is 236 wide from x 14. The push rectangle is PushW wide and 30 high.
    MakeRect(r, 14, 30, 236, 0);
    DrawTextIn(Screen, Title, r, ListTitleColor, taCenter);
    UpdateRect(Screen, 14, 30, PushW, 30);
}

void DrawListRow(const std::string &Text, int X, int Y, int PushW) {
    DrawText(Screen, Text, X, Y, ListRowColor);
    UpdateRect(Screen, X, Y, PushW, 30);
}

static int MarkerY(const TListScreen &List, int32_t Row) {
    // Example: MarkerTop 58 and row 2 give y = 58 + 36 = 94.
    return List.MarkerTop + ListRowPitch * Row;
}

void StartList(TListScreen &List, int32_t First, int32_t Last, int MarkerX, int MarkerTop) {
    List.First = First;
    List.Last = Last;
    List.MarkerX = MarkerX;
    List.MarkerTop = MarkerTop;
    List.Row = First;
    List.Done = false;
    StartMarker(List.Marker, MarkerX, MarkerY(List, First));
}

static void MoveBy(TListScreen &List, int32_t Delta) {
    // With one row, or Last below First, up and down do nothing.
    if (List.Last <= List.First)
        return;
    int32_t row = List.Row + Delta;
    // Wrap example: First 0, Last 3, Row 0 and Delta -1 give -1, which becomes 3.
    if (row < List.First)
        row = List.Last;
    else if (row > List.Last)
        row = List.First;
    List.Row = row;
    MoveMarker(List.Marker, List.MarkerX, MarkerY(List, row));
}

namespace {
// The list of the pass being scanned, and the confirms its scan has seen.
TListScreen *ScannedList = nullptr;
int32_t ScannedConfirms = 0;

bool ActOnList(int32_t Button) {
    switch (Button) {
    case bnUp: MoveBy(*ScannedList, -1); return false;
    case bnDown: MoveBy(*ScannedList, +1); return false;
    // A only ends the list, while B and the stick click also count a confirm.
    case bnA: return true;
    case bnB:
    case bnClick: ++ScannedConfirms; return true;
    default: return false;
    }
}
} // namespace

int32_t ListPass(TListScreen &List) {
    // With no reader there is no way to choose, so the list ends at once with no confirm.
    if (!Joystick || Joystick->NumButtons < 1) {
        List.Done = true;
        return 0;
    }
    PaceDelay(40);
    StepMarker(List.Marker);
    ScannedList = &List;
    ScannedConfirms = 0;
    // A closed window leaves as A does: no button acts.
    if (PollModalButtons(ActOnList))
        List.Done = true;
    // Cleared so the pointer to a list on the caller's stack does not outlive the pass.
    ScannedList = nullptr;
    return ScannedConfirms;
}
