// The handheld's controls and hardware: the button reader and, through the two
// headers below, the routines on the system-on-chip registers and the battery.
// Free of SDL headers, because the board rules include it.
#pragma once

#include <cstdint>
#include <vector>

#include "device/Battery.h"
#include "device/Registers.h"

struct _SDL_Joystick;
typedef struct _SDL_Joystick SDL_Joystick;

// Button numbers of the handheld's joystick 0.
enum TButton : int32_t {
    bnUp = 0, bnUpLeft = 1, bnLeft = 2, bnDownLeft = 3,
    bnDown = 4, bnDownRight = 5, bnRight = 6, bnUpRight = 7,
    bnStart = 8, bnSelect = 9, bnL = 10, bnR = 11,
    bnA = 12, bnB = 13, bnX = 14, bnY = 15,
    bnVolUp = 16, bnVolDown = 17, bnClick = 18,
    bnCount = 19
};

// Turns the raw up/down state of every button into one pressed flag per
// accepted press, repeating a held button after its own delay.
struct TJoystick {
    std::vector<int32_t> LastTime; // ticks of the last accepted press, 0 while up
    std::vector<int32_t> Delay;    // repeat delay in ms, 0 after creation
    int32_t NumButtons;            // below 1: no joystick, no buttons
    SDL_Joystick *Handle;          // null unless the SDL joystick is the port
    std::vector<uint8_t> Pressed;  // 1 for the update that accepted a press
    uint32_t Held;                 // buttons down at the last update, button 0 highest

    // Opens the button port for joystick Index (see device/JoyPort.h).
    explicit TJoystick(int32_t Index);
    // The joystick itself stays open until SDL shuts down.
    virtual ~TJoystick();
    TJoystick(const TJoystick &) = delete;
    TJoystick &operator=(const TJoystick &) = delete;

    void Update();
    // A held Button is accepted again only after its full delay from now.
    // A button the reader does not have is ignored.
    void RestartTimer(int32_t Button);
    // Button below 0: every button; a button the reader does not have is ignored.
    void SetDelay(int32_t Ms, int32_t Button);
};
