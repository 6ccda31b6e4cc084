// Display pushes and the mouse pointer for callers that stay free of SDL.
#include "game/draw/Display.h"

#include "device/VideoLock.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"

void PushRect(int X, int Y, int W, int H) {
    if (Screen)
        UpdateRect(Screen, X, Y, W, H);
}

void WarpPointer(int X, int Y) {
    if (!Screen)
        return;
    TVideoLock lock;
    SDL_WarpMouse(static_cast<Uint16>(X), static_cast<Uint16>(Y));
}

void ShowPointer(int Toggle) {
    if (!Screen)
        return;
    TVideoLock lock;
    SDL_ShowCursor(Toggle);
}

void RestoreBack(int X, int Y, int W, int H) {
    if (Screen)
        BlitPart(picBack, Screen, X, Y, X, Y, W, H);
}
