// A real 320 x 240 x 24 screen on SDL's dummy video driver, the game's font
// and small helpers for making pictures of known pixels.
#pragma once

#include "game/draw/Draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

inline void OpenTestScreen() {
    setenv("SDL_VIDEODRIVER", "dummy", 0); // never a real window
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    if (!TTF_WasInit()) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    if (!Screen)
        Screen = SDL_SetVideoMode(320, 240, 24, 0);
    ASSERT_NE(Screen, nullptr) << SDL_GetError();
    ASSERT_EQ(Screen->format->BytesPerPixel, 3);
    if (!Font) {
        ASSERT_TRUE(OpenFont(ZANTRO_GAME_DIR "/data/elegance.ttf", 16));
    }
}

// A 24-bit picture with the screen's channel layout.
inline SDL_Surface *MakePicture(int W, int H, uint32_t Fill = 0) {
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, W, H, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    SDL_FillRect(s, nullptr, Fill);
    return s;
}

inline void FillPart(SDL_Surface *S, int X, int Y, int W, int H, uint32_t Value) {
    SDL_Rect r{static_cast<Sint16>(X), static_cast<Sint16>(Y), static_cast<Uint16>(W), static_cast<Uint16>(H)};
    SDL_FillRect(S, &r, Value);
}

// The surface's own value of a pixel (0xRRGGBB on the 24-bit surfaces here).
inline uint32_t PixelAt(SDL_Surface *S, int X, int Y) { return SwapRedBlue(GetPixel(S, X, Y)); }

inline bool SameRect(const SDL_Rect &A, int X, int Y, int W, int H) {
    return A.x == X && A.y == Y && A.w == W && A.h == H;
}

// The display as the player sees it: Display takes the rectangles of the
// screen that were pushed (logged with RecordPushes), and the log is emptied.
inline void MirrorPushes(std::vector<SDL_Rect> &Pushes, SDL_Surface *Display) {
    for (SDL_Rect r : Pushes) {
        SDL_Rect to = r;
        SDL_BlitSurface(Screen, &r, Display, &to);
    }
    Pushes.clear();
}

// Runs a test body in the game's working folder and comes back.
struct TInGameDir {
    char Old[4096];
    TInGameDir() {
        EXPECT_NE(getcwd(Old, sizeof Old), nullptr);
        EXPECT_EQ(chdir(ZANTRO_GAME_DIR), 0);
    }
    ~TInGameDir() { EXPECT_EQ(chdir(Old), 0); }
};
