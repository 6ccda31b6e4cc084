// Back-end choice, the SDL joystick back end and the power-save wait.
#include "device/JoyPort.h"

#include <SDL.h>

#include "device/GP2Xjoy.h"
#include "device/KeyboardPad.h"
#include "device/ScriptedButtons.h"
#include "device/VideoLock.h"

namespace {

TPortKind PortKind = pkKeyboard;

#ifdef ZANTRO_HANDHELD
constexpr bool KeyboardStandsIn = false;
#else
constexpr bool KeyboardStandsIn = true;
#endif

// The handheld's wait, taken whole: joystick events on, every event taken
// until SELECT goes down, the events queued behind it dropped too.
void WaitForJoystickSelect() {
    int oldState;
    {
        TVideoLock lock;
        oldState = SDL_JoystickEventState(SDL_QUERY);
        SDL_JoystickEventState(SDL_ENABLE);
    }
    bool woken = false;
    while (!woken) {
        TVideoLock lock;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_JOYBUTTONDOWN && event.jbutton.button == bnSelect) {
                woken = true;
            } else if (event.type == SDL_QUIT) {
                NoteWindowClosed();
                woken = true;
            }
        }
    }
    TVideoLock lock;
    SDL_JoystickEventState(oldState);
}

} // namespace

TPortOpened OpenButtonPort(int32_t Index) {
    ResetKeyboardPad(); // a new reader starts with the window open
    if (ScriptedButtonsChosen()) {
        PortKind = pkScripted;
        return {nullptr, StartScriptedButtons()};
    }
    TVideoLock lock;
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_Joystick *handle = nullptr;
    if (Index >= 0 && Index < SDL_NumJoysticks()) {
        handle = SDL_JoystickOpen(Index);
    }
    const int32_t buttons = SDL_JoystickNumButtons(handle); // -1 without one
    if (buttons >= bnCount || !KeyboardStandsIn) {
        PortKind = pkJoystick;
        return {handle, buttons};
    }
    if (handle) {
        SDL_JoystickClose(handle);
    }
    PortKind = pkKeyboard;
    return {nullptr, bnCount};
}

TPortKind ButtonPortKind() {
    return PortKind;
}

int32_t PollButtonPort() {
    switch (PortKind) {
    case pkScripted:
        return PollScriptedButtons();
    case pkKeyboard:
        PollKeyboardPad();
        break;
    case pkJoystick: {
        TVideoLock lock;
        if (SDL_WasInit(SDL_INIT_JOYSTICK)) { // SDL 1.2 crashes here otherwise
            SDL_JoystickUpdate();
        }
        if (KeyboardStandsIn) {
            DrainWindowEvents(); // a PC window still closes as START
        }
        break;
    }
    }
    return static_cast<int32_t>(SDL_GetTicks());
}

bool PortButtonDown(SDL_Joystick *Handle, int32_t Button) {
    if (Button == bnStart && WindowClosed()) {
        return true; // whichever back end: a closed window ends the game
    }
    switch (PortKind) {
    case pkScripted:
        return ScriptedButtonDown(Button);
    case pkKeyboard:
        return KeyboardPadDown(Button);
    case pkJoystick:
        break;
    }
    return SDL_JoystickGetButton(Handle, Button) == 1;
}

int32_t PortTicks() {
    if (PortKind == pkScripted) {
        return ScriptedTicks();
    }
    return static_cast<int32_t>(SDL_GetTicks());
}

void WaitForSelectPress() {
    switch (PortKind) {
    case pkScripted:
        WaitForScriptedSelect();
        break;
    case pkKeyboard:
        WaitForSelectKey();
        break;
    case pkJoystick:
        WaitForJoystickSelect();
        break;
    }
}
