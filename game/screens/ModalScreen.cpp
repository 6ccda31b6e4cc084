// Drawing and the button scan shared by the menu screens, and the window
// close that every one of them heeds on a PC.
#include "game/screens/ModalScreen.h"

#include "device/GP2Xjoy.h"
#include "device/KeyboardPad.h"
#include "game/FrameLoop.h"
#include "game/Pacing.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"

#include <algorithm>

void DrawCentredLine(const std::string &Text, int Y, uint32_t Color, int Left, int Width) {
    SDL_Rect r;
    MakeRect(r, Left, Y, Left + Width, 0);
    DrawTextIn(Screen, Text, r, Color, taCenter);
}

void DrawSkinPicture(const std::string &File, int X, int Y) {
    SDL_Surface *picture = LoadKeyedPicture(SkinPath(File));
    if (!picture)
        return;
    BlitPart(picture, Screen, 0, 0, X, Y, picture->w, picture->h);
    SDL_FreeSurface(picture);
}

void PushBoardArea() { UpdateRect(Screen, BoardAreaX, BoardAreaY, BoardAreaSize, BoardAreaSize); }

bool PollModalButtons(bool (*Act)(int32_t Button)) {
    Joystick->Update();
    // With no buttons, last is -1. The scan below is then skipped and the poll answers false,
    // unless the window was closed.
    const int32_t last = Joystick->NumButtons - 1;
    // This is checked before the scan, and the call clears the reading's presses, so no Act runs
    // on a closed window's poll.
    if (WindowCloseLeavesScreen()) {
        ButtonIndex = last;
        return true;
    }
    bool done = false;
    if (last < 0)
        return done;
    // The bound is tested after Act so that ButtonIndex stops on last, not one past it. With 3
    // buttons the loop ends with ButtonIndex 2, which is what ends the frame loop's scan.
    for (ButtonIndex = 0;; ++ButtonIndex) {
        // There is no early return, so every pressed button gets its Act in the same poll, even
        // after one has answered true.
        if (Joystick->Pressed[ButtonIndex] && Act(ButtonIndex))
            done = true;
        if (ButtonIndex >= last)
            break;
    }
    return done;
}

void EndFrameScan() {
    // Without a button reader, ButtonIndex keeps whatever value it had.
    if (Joystick)
        ButtonIndex = Joystick->NumButtons - 1;
}

void WaitForModalAnswer(bool (*Act)(int32_t Button)) {
    while (!PollModalButtons(Act)) {
#ifndef ZANTRO_HANDHELD
        PaceDelay(10);
#endif
    }
}

bool WindowCloseLeavesScreen() {
#ifdef ZANTRO_HANDHELD
    return false;
#else
    if (!WindowClosed())
        return false;
    std::fill(Joystick->Pressed.begin(), Joystick->Pressed.end(), 0);
    Quit = true;
    return true;
#endif
}
