// The keyboard pad: key map, event drain and the window-close latch.
#include "device/KeyboardPad.h"

#include <SDL.h>

#include "device/GP2Xjoy.h"
#include "device/VideoLock.h"

namespace {

struct TKeyMapping {
    SDLKey Sym;
    int32_t Button;
};

const TKeyMapping KeyMap[] = {
    {SDLK_UP, bnUp},           {SDLK_HOME, bnUpLeft},      {SDLK_LEFT, bnLeft},
    {SDLK_END, bnDownLeft},    {SDLK_DOWN, bnDown},        {SDLK_PAGEDOWN, bnDownRight},
    {SDLK_RIGHT, bnRight},     {SDLK_PAGEUP, bnUpRight},   {SDLK_RETURN, bnStart},
    {SDLK_KP_ENTER, bnStart},  {SDLK_TAB, bnSelect},       {SDLK_l, bnL},
    {SDLK_r, bnR},             {SDLK_a, bnA},              {SDLK_b, bnB},
    {SDLK_x, bnX},             {SDLK_y, bnY},              {SDLK_PLUS, bnVolUp},
    {SDLK_EQUALS, bnVolUp},    {SDLK_KP_PLUS, bnVolUp},    {SDLK_MINUS, bnVolDown},
    {SDLK_KP_MINUS, bnVolDown}, {SDLK_SPACE, bnClick},
};

bool Closed = false;        // the window was closed: START stays down
uint32_t KeyPresses = 0;    // buttons whose key went down since the last poll
uint32_t DownMask = 0;      // buttons down at the last poll, bit n = button n

uint32_t ButtonBit(int32_t Button) {
    return 1u << Button;
}

uint32_t HeldKeys() {
    const Uint8 *keys = SDL_GetKeyState(nullptr);
    uint32_t mask = 0;
    for (const TKeyMapping &m : KeyMap) {
        if (keys[m.Sym]) {
            mask |= ButtonBit(m.Button);
        }
    }
    return mask;
}

} // namespace

int32_t KeyButton(int32_t Sym) {
    for (const TKeyMapping &m : KeyMap) {
        if (m.Sym == Sym) {
            return m.Button;
        }
    }
    return -1;
}

void ResetKeyboardPad() {
    Closed = false;
    KeyPresses = 0;
    DownMask = 0;
}

uint32_t DrainWindowEvents() {
    TVideoLock lock;
    SDL_PumpEvents();
    uint32_t pressed = 0;
    SDL_Event events[16];
    int got;
    do {
        got = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_ALLEVENTS);
        for (int i = 0; i < got; ++i) {
            if (events[i].type == SDL_QUIT) {
                Closed = true;
            } else if (events[i].type == SDL_KEYDOWN) {
                const int32_t button = KeyButton(events[i].key.keysym.sym);
                if (button >= 0) {
                    pressed |= ButtonBit(button);
                }
            }
        }
    } while (got == 16);
    KeyPresses |= pressed;
    return pressed;
}

void NoteWindowClosed() {
    Closed = true;
}

bool WindowClosed() {
    return Closed;
}

void PollKeyboardPad() {
    DrainWindowEvents();
    TVideoLock lock;
    DownMask = HeldKeys() | KeyPresses | (Closed ? ButtonBit(bnStart) : 0);
    KeyPresses = 0;
}

bool KeyboardPadDown(int32_t Button) {
    return Button >= 0 && Button < bnCount && (DownMask & ButtonBit(Button)) != 0;
}

void WaitForSelectKey() {
    // Polled with a short sleep: on a PC nothing needs the wait to spin.
    while ((DrainWindowEvents() & ButtonBit(bnSelect)) == 0 && !Closed) {
        SDL_Delay(10);
    }
    KeyPresses = 0; // keys pressed during power save are dropped
}
