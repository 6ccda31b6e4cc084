// Rectangles, picture copies and the gauge strip.
#include "game/draw/Draw.h"

#include "device/VideoLock.h"

void MakeRect(SDL_Rect &R, int X1, int Y1, int X2, int Y2) {
    R.x = static_cast<Sint16>(X1);
    R.y = static_cast<Sint16>(Y1);
    R.w = static_cast<Uint16>(X2 - X1);
    // A Y2 of 0 asks for a one-pixel-high rectangle, which the text callers pass; PlaceText then
    // grows it to the text's height.
    R.h = static_cast<Uint16>(Y2 == 0 ? 1 : Y2 - Y1);
}

void BlitPart(SDL_Surface *Src, SDL_Surface *Dst, int SX, int SY, int DX, int DY, int W, int H) {
    if (!Src || !Dst)
        return;
    SDL_Rect from{static_cast<Sint16>(SX), static_cast<Sint16>(SY), static_cast<Uint16>(W),
                  static_cast<Uint16>(H)};
    // SDL_BlitSurface takes only the position from the destination rectangle; the copied size
    // comes from from.
    SDL_Rect to{static_cast<Sint16>(DX), static_cast<Sint16>(DY), 0, 0};
    TVideoLock lock;
    SDL_BlitSurface(Src, &from, Dst, &to);
}

void BlitPartUpdate(SDL_Surface *Src, SDL_Surface *Dst, int SX, int SY, int DX, int DY, int W,
                    int H) {
    TVideoLock lock;
    BlitPart(Src, Dst, SX, SY, DX, DY, W, H);
    UpdateRect(Dst, DX, DY, W, H);
}

void DrawStrip(SDL_Surface *Src, SDL_Surface *Dst, int X, int Y, int Count, int Pos) {
    if (!Src)
        return;
    // The strip holds four equal frames side by side: a 40-pixel-wide strip gives fw 10. Count 3
    // then puts the left end at X, the middles at X+10 and X+20, and the right end at X+30.
    const int fw = Src->w / 4;
    const int h = Src->h;
    TVideoLock lock;
    BlitPart(Src, Dst, fw, 0, X, Y, fw, h);
    for (int i = 1; i <= Count - 1; ++i)
        BlitPart(Src, Dst, 2 * fw, 0, X + i * fw, Y, fw, h);
    BlitPart(Src, Dst, 3 * fw, 0, X + Count * fw, Y, fw, h);
    // The marker goes last so it lies over the gauge, 4 pixels left of the start of frame Pos.
    BlitPart(Src, Dst, 0, 0, X + Pos * fw - 4, Y, fw, h);
}

void DrawStripUpdate(SDL_Surface *Src, SDL_Surface *Dst, int X, int Y, int Count, int Pos) {
    if (!Src)
        return;
    TVideoLock lock;
    DrawStrip(Src, Dst, X, Y, Count, Pos);
    UpdateRect(Dst, X, Y, (Count + 1) * (Src->w / 4), Src->h);
}
