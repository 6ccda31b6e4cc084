// The screen, the font and the one road to the display.
#include "game/draw/Draw.h"

#include "device/VideoLock.h"

SDL_Surface *Screen = nullptr;
TTF_Font *Font = nullptr;
TRenderType RenderType = rtLatin1;

// Set by RecordPushes; while it is not null, each UpdateRect appends its rectangle before pushing.
static std::vector<SDL_Rect> *PushLog = nullptr;

void RecordPushes(std::vector<SDL_Rect> *Log) {
    TVideoLock lock;
    // The pointer is changed under the video lock, so it cannot switch in the middle of a push.
    PushLog = Log;
}

void UpdateRect(SDL_Surface *Surface, int X, int Y, int W, int H) {
    if (!Surface)
        return;
    TVideoLock lock;
    // The log and the push both use the same 16-bit casts, so they agree even for values out of
    // range.
    if (PushLog)
        PushLog->push_back(SDL_Rect{static_cast<Sint16>(X), static_cast<Sint16>(Y),
                                    static_cast<Uint16>(W), static_cast<Uint16>(H)});
    SDL_UpdateRect(Surface, static_cast<Sint32>(static_cast<Sint16>(X)),
                   static_cast<Sint32>(static_cast<Sint16>(Y)), static_cast<Uint16>(W),
                   static_cast<Uint16>(H));
}
