// Renders the full redraw of a sample board, as the player sees it, to JPEG
// files for looking at the skin:
//   zantro_look SKIN OUTPUT-PREFIX     (run in the game's working folder)
// Besides DrawAll it draws what the menu column and the two corner threads
// add on the screen, the way they draw it, so the picture is complete.
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/draw/Painters.h"
#include "game/media/Images.h"
#include "tools/artkit/Canvas.h"

#include <cstdio>
#include <string>

namespace {
void SampleBoard() {
    AllocateBoardBuffers();
    Level = 7, Rest = 23, Step = 41, NextBlock = 3;
    NextColors[1] = 4, NextColors[2] = 7, NextColors[3] = 1;
    for (int s = 1; s <= 4; ++s)
        for (int l = 1; l <= 10; ++l)
            for (int d = 1; d <= 3; ++d)
                Outside->Slot(s, l, d).Color = static_cast<uint8_t>((s * 7 + l * 3 + d * 5) % 10);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            Inside->Cell(x, y).Empty = 1;
    auto put = [](int x, int y, int color, int motion) {
        TInsideBlock &c = Inside->Cell(x, y);
        c.Color = static_cast<uint8_t>(color), c.Motion = static_cast<uint8_t>(motion), c.Empty = 0;
    };
    for (int i = 0; i < 10; ++i) // every colour, resting
        put(i + 1, 5 + (i % 2), i, 0);
    put(3, 2, 2, 4), put(8, 3, 5, 2), put(1, 8, 6, 3), put(10, 9, 9, 1); // in flight
    put(4, 8, 0, 0), put(5, 8, 0, 0), put(6, 9, 3, 0), put(7, 9, 3, 3), put(2, 3, 8, 0);
    // the highlighted lane: top side, lane 6, all three slots glowing
    CursorSide = 2, CursorLane = 6, CursorDepth = 3;
    PrevCursorSide = 2, PrevCursorLane = 6;
    Outside->Slot(2, 6, 1).Frame = 5, Outside->Slot(2, 6, 2).Frame = 10, Outside->Slot(2, 6, 3).Frame = 2;
}

void CornersAndMenu() {
    BlitPart(picLogo, Screen, 0, 0, 246, 208, 70, 29);
    SDL_Rect r;
    MakeRect(r, 6, 8, 40, 0);
    DrawTextIn(Screen, "200", r, 0x8080FF, taCenter);
    BlitPart(picBattery, Screen, 16 * 6, 0, 16, 214, 16, 16);
    const char *items[5] = {"New", "Load", "Save...", "Options", "Rules"};
    BlitPart(picSpot, Screen, 0, 0, 248, 87 + 20 * 1, 72, 20);
    for (int i = 0; i < 5; ++i) {
        MakeRect(r, 248, 86 + 20 * i, 316, 0);
        DrawTextIn(Screen, items[i], r, 0xFF8080, taCenter);
    }
}

void Save(const std::string &Path) {
    TCanvas c(Screen->w, Screen->h, Rgb(0, 0, 0));
    for (int y = 0; y < Screen->h; ++y)
        for (int x = 0; x < Screen->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(SwapRedBlue(GetPixel(Screen, x, y)), Screen->format, &r, &g, &b);
            c.At(x, y) = Rgb(r, g, b);
        }
    SaveJPEG(c, Path + ".jpg", 100);
    TCanvas big(c.W * 3, c.H * 3, Rgb(0, 0, 0)); // three times, pixel for pixel, for a close look
    for (int y = 0; y < big.H; ++y)
        for (int x = 0; x < big.W; ++x)
            big.At(x, y) = c.At(x / 3, y / 3);
    SaveJPEG(big, Path + "-x3.jpg", 100);
    std::printf("%s.jpg\n", Path.c_str());
}
} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SKIN OUTPUT-PREFIX\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
        return 1;
    Screen = SDL_SetVideoMode(320, 240, 24, 0);
    Skin = argv[1];
    std::string error;
    if (!Screen || !OpenFont("data/elegance.ttf", 16) || !LoadImages(&error)) {
        std::fprintf(stderr, "cannot start: %s\n", error.c_str());
        return 1;
    }
    SampleBoard();
    DrawAll();
    CornersAndMenu();
    Save(std::string(argv[2]) + "-board");
    ShowMessage(MessageText);
    Save(std::string(argv[2]) + "-message");
    FreeImages();
    FreeBoardBuffers();
    TTF_CloseFont(Font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
