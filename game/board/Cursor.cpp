#include "game/board/Cursor.h"

#include "device/GP2Xjoy.h"
#include "game/board/GameState.h"
#include "game/board/Lanes.h"
#include "game/draw/Display.h"
#include "game/screens/Menu.h"

void CursorToScreen() {
    const int32_t l = CursorLane, d = CursorDepth;
    switch (CursorSide) {
    case 1: PointerX = 45 - 11 * d; PointerY = 17 * l + 29; break;
    case 2: PointerX = 17 * l + 36; PointerY = 40 - 11 * d; break;
    case 3: PointerX = 11 * d + 207; PointerY = 17 * l + 29; break;
    case 4: PointerX = 17 * l + 36; PointerY = 11 * d + 202; break;
    default: break;
    }
}

static void WarpToCursor() {
    CursorToScreen();
    WarpPointer(PointerX, PointerY);
}

// The d-pad button that points toward each side: left 2, up 0, right 6, down 4.
static int32_t ButtonToward(int32_t Side) {
    static const int32_t buttons[5] = {0, 2, 0, 6, 4};
    return buttons[Side];
}

// A d-pad move pointing toward side Toward. On that side it deepens the
// cursor; on the opposite side it makes it shallower and at depth 1 jumps
// across the board; on the other two it walks the lanes and turns corners.
static void MoveToward(int32_t Toward, bool Remember) {
    if (MenuState != MenuClosed) {
        if (Toward == 1 || Toward == 2)
            MenuUp();
        else
            MenuDown();
        return;
    }
    if (Remember) {
        PrevCursorSide = CursorSide;
        PrevCursorLane = CursorLane;
    }
    const bool backward = Toward == 1 || Toward == 2; // lanes count down
    if (CursorSide == Toward) {
        if (CursorDepth < 3)
            ++CursorDepth;
    } else if (CursorSide == OppositeSide(Toward)) {
        if (CursorDepth > 1) {
            --CursorDepth;
        } else {
            CursorSide = Toward;
            // The held key would repeat at once and send the cursor back.
            if (Joystick)
                Joystick->RestartTimer(ButtonToward(Toward));
        }
    } else if (CursorSide >= 1 && CursorSide <= 4) {
        if (backward && CursorLane > 1) {
            --CursorLane;
        } else if (!backward && CursorLane < 10) {
            ++CursorLane;
        } else {
            CursorLane = (CursorSide == 1 || CursorSide == 2) ? 1 : 10;
            CursorSide = Toward;
        }
    }
    WarpToCursor();
}

void CursorLeft(bool Remember) { MoveToward(1, Remember); }
void CursorRight(bool Remember) { MoveToward(3, Remember); }
void CursorUp(bool Remember) { MoveToward(2, Remember); }
void CursorDown(bool Remember) { MoveToward(4, Remember); }

static void TurnTo(int32_t Side) {
    PrevCursorSide = CursorSide;
    PrevCursorLane = CursorLane;
    CursorSide = Side;
    CursorLane = 5;
    CursorDepth = 2;
    WarpToCursor();
}

void NextSide() { TurnTo(CursorSide == 4 ? 1 : CursorSide + 1); }
void PrevSide() { TurnTo(CursorSide == 1 ? 4 : CursorSide - 1); }
