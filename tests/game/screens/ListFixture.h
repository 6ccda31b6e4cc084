// A working folder of its own with a generated skin, a real 320 x 240 x 24
// screen on the dummy driver, the font, the board buffers and a scripted
// button reader: what the list screens need to run as in the game.
#pragma once

#include "device/GP2Xjoy.h"
#include "device/ScriptedButtons.h"
#include "game/Pacing.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"
#include "tests/support/TempFolder.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace listtest {

constexpr uint32_t KeyRGB = 0xFF00FF;
// The colour inside each of the eight marker frames.
constexpr uint32_t FrameRGB[8] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                  0x00FFFF, 0xFF8000, 0x8000FF, 0xFFFFFF};
constexpr int MarkerH = 12;

inline uint32_t BackRGB(int X, int Y) {
    return (static_cast<uint32_t>(X & 0xFF) << 16) | (static_cast<uint32_t>(Y & 0xFF) << 8) |
           static_cast<uint32_t>((X ^ Y) & 0xFF);
}

inline SDL_Surface *NewPicture(int W, int H, uint32_t RGB) {
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, W, H, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, RGB >> 16, (RGB >> 8) & 0xFF, RGB & 0xFF));
    return s;
}

inline void Fill(SDL_Surface *S, int X, int Y, int W, int H, uint32_t RGB) {
    SDL_Rect r{static_cast<Sint16>(X), static_cast<Sint16>(Y), static_cast<Uint16>(W),
               static_cast<Uint16>(H)};
    SDL_FillRect(S, &r, SDL_MapRGB(S->format, RGB >> 16, (RGB >> 8) & 0xFF, RGB & 0xFF));
}

inline void Save(SDL_Surface *S, const std::string &Path) {
    ASSERT_EQ(SDL_SaveBMP(S, Path.c_str()), 0) << Path;
    SDL_FreeSurface(S);
}

inline uint32_t PixelRGB(SDL_Surface *S, int X, int Y) {
    const uint8_t *p = static_cast<const uint8_t *>(S->pixels) + Y * S->pitch +
                       X * S->format->BytesPerPixel;
    uint32_t raw = 0;
    for (int i = 0; i < S->format->BytesPerPixel; ++i)
        raw |= static_cast<uint32_t>(p[i]) << (8 * i);
    Uint8 r, g, b;
    SDL_GetRGB(raw, S->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

// Every picture of a skin, plus the screens' own ones. Marker frames are
// squares with a key-coloured rim; the gauge's four frames are a marker
// (white), a left end, a middle piece and a right end.
inline void WriteSkin(const std::string &Dir) {
    mkdir(Dir.c_str(), 0755);
    Save(NewPicture(176, 120, 0x404040), Dir + "/top.bmp");
    Save(NewPicture(176, 120, 0x404040), Dir + "/bottom.bmp");
    Save(NewPicture(120, 176, 0x404040), Dir + "/left.bmp");
    Save(NewPicture(120, 176, 0x404040), Dir + "/right.bmp");
    Save(NewPicture(80, 176, 0x808080), Dir + "/center.bmp");
    SDL_Surface *back = NewPicture(320, 240, 0);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            Fill(back, x, y, 1, 1, BackRGB(x, y));
    Save(back, Dir + "/back.jpg"); // the loader goes by the content
    Save(NewPicture(70, 580, 0x203040), Dir + "/logo.bmp");
    Save(NewPicture(72, 20, 0x6060A0), Dir + "/spot.bmp");
    Save(NewPicture(170, 60, 0x302050), Dir + "/window.bmp");
    SDL_Surface *marker = NewPicture(8 * MarkerH, MarkerH, KeyRGB);
    for (int f = 0; f < 8; ++f)
        Fill(marker, f * MarkerH + 2, 2, MarkerH - 4, MarkerH - 4, FrameRGB[f]);
    Save(marker, Dir + "/marker.bmp");
    SDL_Surface *gauge = NewPicture(40, 12, KeyRGB);
    Fill(gauge, 2, 0, 6, 12, 0xFFFFFF);
    Fill(gauge, 10, 3, 10, 6, 0x40A040);
    Fill(gauge, 20, 3, 10, 6, 0x40A040);
    Fill(gauge, 30, 3, 8, 6, 0x40A040);
    Save(gauge, Dir + "/gauge.bmp");
    Save(NewPicture(128, 16, 0x00A000), Dir + "/battery.bmp");
    SDL_Surface *menu = NewPicture(222, 222, 0x101830);
    Fill(menu, 0, 0, 1, 1, KeyRGB);
    Save(menu, Dir + "/menu.bmp");
    SDL_Surface *a = NewPicture(16, 16, KeyRGB);
    Fill(a, 2, 2, 12, 12, 0xC03030);
    Save(a, Dir + "/a.bmp");
    SDL_Surface *b = NewPicture(16, 16, KeyRGB);
    Fill(b, 2, 2, 12, 12, 0x30C030);
    Save(b, Dir + "/b.bmp");
}

inline void NoDelay(uint32_t) {}

class ListFixture : public ::testing::Test {
protected:
    std::optional<TWorkFolder> WorkDir;
    std::string Work;

    void SetUp() override {
        WorkDir.emplace();
        Work = WorkDir->Path();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Screen = SDL_SetVideoMode(320, 240, 24, 0);
        ASSERT_NE(Screen, nullptr);
        ASSERT_EQ(TTF_Init(), 0);
        OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16);
        mkdir("pics", 0755);
        mkdir("save", 0755);
        WriteSkin("pics/test");
        Skin = "test";
        ASSERT_TRUE(LoadImages());
        AllocateBoardBuffers();
        SetPaceDelay(NoDelay);
        BlitPart(picBack, Screen, 0, 0, 0, 0, 320, 240);
        MessageTimer = 0;
        MessageText.clear();
    }

    void TearDown() override {
        delete Joystick;
        Joystick = nullptr;
        UseLiveButtons();
        SetPaceDelay(nullptr);
        FreeBoardBuffers();
        FreeImages();
        if (Font)
            TTF_CloseFont(Font);
        Font = nullptr;
        TTF_Quit();
        SDL_Quit();
        Screen = nullptr;
        WorkDir.reset();
    }

    // One button reading per entry, each a mask of the buttons down then;
    // a button down in two readings in a row counts twice (no repeat delay).
    void Buttons(const std::vector<uint32_t> &Masks) {
        std::vector<TButtonStep> steps;
        for (size_t i = 0; i < Masks.size(); ++i)
            steps.push_back(TButtonStep{static_cast<int32_t>(40 * (i + 1)), Masks[i]});
        UseScriptedButtons(steps);
        delete Joystick;
        Joystick = new TJoystick(0);
    }
};

constexpr uint32_t Bit(int Button) { return 1u << Button; }
constexpr uint32_t Idle = 0;
constexpr uint32_t Up = Bit(bnUp), Down = Bit(bnDown), A = Bit(bnA), B = Bit(bnB),
                   Click = Bit(bnClick), Left = Bit(bnLeft), Right = Bit(bnRight);

} // namespace listtest
