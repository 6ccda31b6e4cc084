// A real 320 x 240 x 24 screen on the dummy video driver, the font, a skin of
// pictures drawn here and written as files into a temporary working folder,
// and a scripted button reader: what the menu and its screens draw on.
#pragma once

#include "device/GP2Xjoy.h"
#include "device/ScriptedButtons.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"
#include "tests/support/RunningGame.h"
#include "tests/support/TempFolder.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace menutest {

// Colours of the test skin, as 24-bit RGB.
constexpr uint32_t KeyRgb = 0xFF00FF;    // the transparent colour of keyed pictures
constexpr uint32_t BarRgb = 0xE0A020;    // the highlight bar
constexpr uint32_t WipeRgb = 0x302060;   // the menu picture's body
constexpr uint32_t ARgb = 0x3050E0;      // the A button picture
constexpr uint32_t BRgb = 0x30C050;      // the B button picture
constexpr uint32_t PadRgb = 0x808890;    // the controls picture

inline std::string FontPath() {
    const std::string game = std::string(ZANTRO_GAME_DIR) + "/data/elegance.ttf";
    if (access(game.c_str(), R_OK) == 0)
        return game;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

inline SDL_Surface *NewPicture(int W, int H) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, W, H, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
}

inline void Fill(SDL_Surface *S, int X, int Y, int W, int H, uint32_t Rgb) {
    SDL_Rect r{static_cast<Sint16>(X), static_cast<Sint16>(Y), static_cast<Uint16>(W),
               static_cast<Uint16>(H)};
    SDL_FillRect(S, &r, SDL_MapRGB(S->format, (Rgb >> 16) & 0xFF, (Rgb >> 8) & 0xFF, Rgb & 0xFF));
}

// A filled disc of radius R centred at (CX, CY).
inline void Disc(SDL_Surface *S, int CX, int CY, int R, uint32_t Rgb) {
    for (int dy = -R; dy <= R; ++dy) {
        int half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= R * R)
            ++half;
        Fill(S, CX - half, CY + dy, 2 * half + 1, 1, Rgb);
    }
}

// The screen pixel at (X, Y) as 24-bit RGB.
inline uint32_t ScreenRgb(int X, int Y) {
    Uint8 r, g, b;
    SDL_GetRGB(SwapRedBlue(GetPixel(Screen, X, Y)), Screen->format, &r, &g, &b);
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

// The backdrop: a panel colour that differs from pixel to pixel, so every
// misplaced copy of it shows.
inline uint32_t BackRgb(int X, int Y) { return 0x101010 + ((X * 3) % 64 << 8) + (Y % 64); }

inline SDL_Surface *MakeBack() {
    SDL_Surface *s = NewPicture(320, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            Fill(s, x, y, 1, 1, BackRgb(x, y));
    return s;
}

inline SDL_Surface *MakeSpot() {
    SDL_Surface *s = NewPicture(80, 24); // larger than the 72 x 20 part in use
    Fill(s, 0, 0, 80, 24, KeyRgb);
    Fill(s, 2, 1, 68, 18, BarRgb);
    Fill(s, 1, 2, 70, 16, BarRgb);
    Fill(s, 72, 0, 8, 24, 0x00FFFF); // outside the bar's part: must never show
    KeyFromTopLeft(s);
    return s;
}

inline void SavePicture(SDL_Surface *S, const std::string &Path) {
    ASSERT_EQ(SDL_SaveBMP(S, Path.c_str()), 0) << Path;
    SDL_FreeSurface(S);
}

// menu.bmp: a frame with transparent corners and a transparent window in its
// middle tile row, so the board shows through there.
inline void WriteMenuPicture(const std::string &Path) {
    SDL_Surface *s = NewPicture(222, 222);
    Fill(s, 0, 0, 222, 222, KeyRgb);
    Fill(s, 6, 0, 210, 222, WipeRgb);
    Fill(s, 0, 6, 222, 210, WipeRgb);
    Fill(s, 4, 4, 214, 2, 0x8070C0);
    Fill(s, 4, 216, 214, 2, 0x8070C0);
    Fill(s, 4, 4, 2, 214, 0x8070C0);
    Fill(s, 216, 4, 2, 214, 0x8070C0);
    Fill(s, 40, 150, 30, 20, KeyRgb);
    SavePicture(s, Path);
}

inline void WriteButtonPicture(const std::string &Path, uint32_t Rgb) {
    SDL_Surface *s = NewPicture(17, 17);
    Fill(s, 0, 0, 17, 17, KeyRgb);
    Disc(s, 8, 8, 8, Rgb);
    Disc(s, 6, 6, 2, 0xF0F0F0);
    SavePicture(s, Path);
}

// buttons.bmp: the handheld, its d-pad on the left, the four face buttons
// on the right, START and SELECT below and the volume keys on top.
inline void WriteControlsPicture(const std::string &Path) {
    SDL_Surface *s = NewPicture(160, 80);
    Fill(s, 0, 0, 160, 80, KeyRgb);
    Fill(s, 4, 6, 152, 70, PadRgb);
    Fill(s, 50, 10, 60, 40, 0x203040); // its screen
    Fill(s, 10, 10, 30, 2, 0x404040);  // volume keys
    Fill(s, 20, 22, 6, 18, 0x303030);  // d-pad
    Fill(s, 14, 28, 18, 6, 0x303030);
    Disc(s, 136, 20, 4, 0x4040FF);
    Disc(s, 146, 30, 4, 0x40FF40);
    Disc(s, 126, 30, 4, 0xFFA040);
    Disc(s, 136, 40, 4, 0x40FFFF);
    Fill(s, 60, 60, 14, 4, 0x303030);
    Fill(s, 86, 60, 14, 4, 0x303030);
    SavePicture(s, Path);
}

// Saves the screen as <name>.bmp into $ZANTRO_SCREENSHOT_DIR when it is set.
inline void SaveScreenshot(const std::string &Name) {
    const char *dir = std::getenv("ZANTRO_SCREENSHOT_DIR");
    if (dir)
        SDL_SaveBMP(Screen, (std::string(dir) + "/" + Name + ".bmp").c_str());
}

struct MenuFixture : ::testing::Test {
    std::optional<TWorkFolder> Work;
    std::string Folder;

    void SetUp() override {
        Work.emplace();
        Folder = Work->Path();
        mkdir("pics", 0755);
        mkdir("pics/test", 0755);
        Skin = "test";

        setenv("SDL_VIDEODRIVER", "dummy", 0); // never a real window
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Screen = SDL_SetVideoMode(320, 240, 24, 0);
        ASSERT_NE(Screen, nullptr) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        ASSERT_TRUE(OpenFont(FontPath(), 16)) << FontPath();
        picBack = MakeBack();
        picSpot = MakeSpot();
        BlitPart(picBack, Screen, 0, 0, 0, 0, 320, 240);
        MenuState = MenuClosed;
        Sound = 0;
    }

    void WriteSkin() {
        WriteMenuPicture("pics/test/menu.bmp");
        WriteButtonPicture("pics/test/a.bmp", ARgb);
        WriteButtonPicture("pics/test/b.bmp", BRgb);
        WriteControlsPicture("pics/test/buttons.bmp");
    }

    // A button reader that plays Steps, with the game's repeat delays. A last
    // step with A down closes a screen that missed its key, so a fault shows
    // as one step too many instead of a screen that never returns.
    void ScriptButtons(std::vector<TButtonStep> Steps) {
        delete Joystick;
        Steps.push_back({(Steps.empty() ? 0 : Steps.back().Ticks) + 2000, 1u << bnA});
        UseScriptedButtons(Steps);
        Joystick = new TJoystick(0);
        Joystick->SetDelay(1000, -1);
        for (int32_t b : {bnUp, bnLeft, bnDown, bnRight})
            Joystick->SetDelay(150, b);
    }

    void TearDown() override {
        delete Joystick;
        Joystick = nullptr;
        UseLiveButtons();
        SDL_FreeSurface(picBack);
        SDL_FreeSurface(picSpot);
        picBack = picSpot = nullptr;
        if (Font)
            TTF_CloseFont(Font);
        Font = nullptr;
        TTF_Quit();
        Screen = nullptr;
        SDL_Quit();
        MenuState = MenuClosed;
        Work.reset();
    }
};

// The board area's modal screens: a running game to throw away or keep, the
// pushes recorded, and the screen compared with what lay under a screen.
// The changed pixels inside (X0, Y0)-(X1, Y1), exclusive of X1 and Y1.
struct TInk {
    int Count = 0, Left = 1000, Right = -1;
};

struct ModalScreenFixture : MenuFixture {
    std::vector<SDL_Rect> Pushes;

    void SetUp() override {
        MenuFixture::SetUp();
        AllocateBoardBuffers();
        RecordPushes(&Pushes);
    }
    void TearDown() override {
        RecordPushes(nullptr);
        FreeBoardBuffers();
        MenuFixture::TearDown();
    }

    // A game in play, drawn over the backdrop.
    void PlaceRunningGame() {
        PlaceGameInPlay();
        BlitPart(picBack, Screen, 0, 0, 0, 0, 320, 240);
    }

    std::vector<uint32_t> Snapshot() const {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                pixels.push_back(ScreenRgb(x, y));
        return pixels;
    }

    TInk InkIn(const std::vector<uint32_t> &Under, int X0, int Y0, int X1, int Y1) const {
        TInk ink;
        for (int y = Y0; y < Y1; ++y)
            for (int x = X0; x < X1; ++x)
                if (ScreenRgb(x, y) != Under[y * 320 + x]) {
                    ++ink.Count;
                    ink.Left = std::min(ink.Left, x);
                    ink.Right = std::max(ink.Right, x);
                }
        return ink;
    }
};

// Bit mask of the given buttons held down.
inline uint32_t Down(std::initializer_list<int32_t> Buttons) {
    uint32_t mask = 0;
    for (int32_t b : Buttons)
        mask |= 1u << b;
    return mask;
}

} // namespace menutest
