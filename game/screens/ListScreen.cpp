// The frame of the load and save screens.
#include "game/screens/ListScreen.h"

#include "device/GP2Xjoy.h"
#include "game/Pacing.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/screens/ModalScreen.h"

void DrawListTitle(const std::string &Title, int PushW) {
    SDL_Rect r;
    MakeRect(r, 14, 30, 236, 0);
    DrawTextIn(Screen, Title, r, ListTitleColor, taCenter);
    UpdateRect(Screen, 14, 30, PushW, 30);
}

void DrawListRow(const std::string &Text, int X, int Y, int PushW) {
    DrawText(Screen, Text, X, Y, ListRowColor);
    UpdateRect(Screen, X, Y, PushW, 30);
}

static int MarkerY(const TListScreen &List, int32_t Row) {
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
    if (List.Last <= List.First)
        return;
    int32_t row = List.Row + Delta;
    if (row < List.First)
        row = List.Last;
    else if (row > List.Last)
        row = List.First;
    List.Row = row;
    MoveMarker(List.Marker, List.MarkerX, MarkerY(List, row));
}

int32_t ListPass(TListScreen &List) {
    if (!Joystick || Joystick->NumButtons < 1) {
        List.Done = true;
        return 0;
    }
    PaceDelay(40);
    StepMarker(List.Marker);
    Joystick->Update();
    if (WindowCloseLeavesScreen()) {
        List.Done = true;
        return 0;
    }
    int32_t confirms = 0;
    for (int32_t i = 0; i < Joystick->NumButtons; ++i) {
        if (!Joystick->Pressed[i])
            continue;
        switch (i) {
        case bnUp: MoveBy(List, -1); break;
        case bnDown: MoveBy(List, +1); break;
        case bnA: List.Done = true; break;
        case bnB:
        case bnClick:
            ++confirms;
            List.Done = true;
            break;
        default: break;
        }
    }
    return confirms;
}
