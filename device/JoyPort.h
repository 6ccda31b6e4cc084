// The port under the button reader. One of three back ends serves it:
//  - the SDL joystick (the handheld's joystick 0), when it has at least
//    19 buttons (on the handheld build: always);
//  - on a PC without such a joystick, the keyboard as a 19-button pad
//    (device/KeyboardPad.h);
//  - a script of button states and ticks (device/ScriptedButtons.h), chosen
//    at run time with UseScriptedButtons before the reader is created.
// Whichever serves, once the window has been closed START reads as down.
// The back end is chosen when the reader opens the port, which forgets an
// earlier close; main thread only.
#pragma once

#include <cstdint>

struct _SDL_Joystick;
typedef struct _SDL_Joystick SDL_Joystick;

enum TPortKind { pkJoystick, pkKeyboard, pkScripted };

struct TPortOpened {
    SDL_Joystick *Handle; // null for the keyboard and the script
    int32_t NumButtons;   // below 1 when the joystick is missing
};

// Chooses the back end, switches SDL's joystick events off and opens it.
TPortOpened OpenButtonPort(int32_t Index);
TPortKind ButtonPortKind();

// One poll of the device; gives the tick count the poll belongs to.
int32_t PollButtonPort();
// The state of Button as the last poll left it.
bool PortButtonDown(SDL_Joystick *Handle, int32_t Button);
// The port's millisecond clock (SDL_GetTicks, or the script's ticks).
int32_t PortTicks();

// The power-save wait: returns once SELECT has gone down (the joystick's
// button 9 event, the Tab key, or the script's next step with SELECT down).
// A window closed meanwhile also ends it, and START then reads as down.
// Everything else that happens during the wait is dropped.
void WaitForSelectPress();
