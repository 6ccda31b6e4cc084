// The generated skins load whole, with the geometry and colour keys the
// painters, screens and threads index; an incomplete skin changes nothing.
#include "tests/game/draw/TestScreen.h"

#include "game/board/GameState.h"
#include "game/media/Images.h"

#include <SDL/SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
// Addresses of the thirteen global picture slots. Tests read every slot before and after a load,
// to see whether it was kept, filled or cleared.
SDL_Surface **Slots[13] = {&picTop, &picBottom, &picLeft, &picRight, &picCenter, &picBack, &picLogo,
                           &picSpot, &picWindow, &picMarker, &picMarkerUnder, &picGauge, &picBattery};

// A surface counts as keyed when colour keying is on and the key equals its top-left pixel. The
// GetPixel value goes through SwapRedBlue before it is compared, as elsewhere in this file.
bool Keyed(SDL_Surface *S) {
    return (S->flags & SDL_SRCCOLORKEY) && S->format->colorkey == SwapRedBlue(GetPixel(S, 0, 0));
}

// Mean colour of a W x H cell, ignoring key pixels.
void MeanColour(SDL_Surface *S, int X, int Y, int W, int H, double Out[3]) {
    // Sums red, green and blue over the pixels that are not the key, then divides by their count.
    // A cell made only of key pixels gives n = 0 and reads as black.
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = Y; y < Y + H; ++y)
        for (int x = X; x < X + W; ++x) {
            const uint32_t v = SwapRedBlue(GetPixel(S, x, y));
            if ((S->flags & SDL_SRCCOLORKEY) && v == S->format->colorkey)
                continue;
            Uint8 r, g, b;
            SDL_GetRGB(v, S->format, &r, &g, &b);
            sum[0] += r, sum[1] += g, sum[2] += b, ++n;
        }
    for (int i = 0; i < 3; ++i)
        Out[i] = n ? sum[i] / n : 0;
}

class Skins : public ::testing::Test {
  protected:
    void SetUp() override { Skin = "default"; }
    // Frees the pictures and puts the skin name back, so no loaded surface or skin choice carries
    // into the next test.
    void TearDown() override {
        FreeImages();
        Skin = "default";
    }
};
} // namespace

TEST_F(Skins, EveryGeneratedSkinHasTheGeometryThePaintersIndex) {
    TInGameDir inGame;
    // Both shipped skins are loaded in turn into the same global slots, and each is checked in
    // full.
    for (const char *name : {"default", "ember"}) {
        SCOPED_TRACE(name);
        Skin = name;
        std::string error;
        ASSERT_TRUE(LoadImages(&error)) << error;
        for (SDL_Surface **slot : Slots)
            ASSERT_NE(*slot, nullptr);
        const struct { SDL_Surface *Pic; int W, H; } sizes[] = {
            {picTop, 160, 120},  {picBottom, 160, 120}, {picLeft, 120, 160}, {picRight, 120, 160},
            {picCenter, 80, 160}, {picBack, 320, 240},  {picLogo, 70, 580},  {picBattery, 128, 16},
            {picSpot, 72, 20},
        };
        for (const auto &s : sizes) {
            EXPECT_EQ(s.Pic->w, s.W);
            EXPECT_EQ(s.Pic->h, s.H);
        }
        // The marker is a row of eight square frames, so its width is eight times its height. A
        // height of 16 gives a width of 128.
        EXPECT_EQ(picMarker->w, 8 * picMarker->h) << "8 square frames";
        EXPECT_NE(picMarkerUnder, picMarker);
        EXPECT_EQ(picMarkerUnder->w, picMarker->w);
        EXPECT_EQ(picMarkerUnder->h, picMarker->h);
        EXPECT_LE(picMarker->h, 18) << "fits between the list rows";
        // The gauge holds four frames of equal width. Eight frame widths from x 120 must end by
        // 236. A frame 14 wide gives 120 + 112 = 232.
        EXPECT_EQ(picGauge->w % 4, 0);
        EXPECT_LE(120 + 8 * (picGauge->w / 4), 236) << "the widest gauge stays in the board area";
        EXPECT_LE(picGauge->h, 19);
        EXPECT_LE(40 + picWindow->w, 320);
        EXPECT_GE(picWindow->h, 20 + 17) << "the message line lies inside the window";
        // Each keyed picture has magenta, red 255, green 0, blue 255, in its top-left pixel, and
        // that colour is its key.
        for (SDL_Surface *keyed : {picCenter, picSpot, picWindow, picMarker, picGauge, picBattery}) {
            EXPECT_TRUE(Keyed(keyed));
            EXPECT_EQ(SwapRedBlue(GetPixel(keyed, 0, 0)), SDL_MapRGB(keyed->format, 255, 0, 255));
        }
        // These pictures are drawn whole. picMarkerUnder is a separate surface from the keyed
        // marker and carries no key.
        for (SDL_Surface *plain : {picTop, picBottom, picLeft, picRight, picBack, picLogo, picMarkerUnder})
            EXPECT_FALSE(plain->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(picBack->format->BytesPerPixel, 3);
        // every board sprite: keyed corner, opaque middle
        for (int color = 0; color < 10; ++color)
            for (int motion = 0; motion < 5; ++motion) {
                // picCenter is a grid of 16-pixel cells: five motion columns by ten colour rows.
                // Colour 2, motion 3 is the cell at (48, 32). Its corner must be the key and its
                // point (8, 2) must not.
                const int x = motion * 16, y = color * 16;
                EXPECT_EQ(SwapRedBlue(GetPixel(picCenter, x, y)), picCenter->format->colorkey);
                EXPECT_NE(SwapRedBlue(GetPixel(picCenter, x + 8, y + 2)), picCenter->format->colorkey);
            }
    }
}

TEST_F(Skins, BlockColoursAreFarApartAndTheHighlightPulses) {
    TInGameDir inGame;
    ASSERT_TRUE(LoadImages());
    double mean[10][3];
    // Takes the mean of the first motion column of each colour. Every pair must lie more than 40
    // apart in RGB distance.
    for (int c = 0; c < 10; ++c)
        MeanColour(picCenter, 0, c * 16, 16, 16, mean[c]);
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            EXPECT_GT(std::hypot(mean[a][0] - mean[b][0], mean[a][1] - mean[b][1], mean[a][2] - mean[b][2]), 40)
                << "colours " << a << " and " << b;
    // frame 0 unlit, brightest halfway through the cycle of 12, symmetric around it
    for (int c = 0; c < 10; ++c) {
        double f0[3], f3[3], f6[3], f9[3];
        // picTop stacks frames 10 pixels apart in a 16-pixel column per colour. Rows 0, 30, 60 and
        // 90 are frames 0, 3, 6 and 9. Frames 3 and 9 sit equally far from the brightest frame, 6,
        // so their brightness must agree within 3.
        MeanColour(picTop, c * 16, 0, 16, 10, f0);
        MeanColour(picTop, c * 16, 30, 16, 10, f3);
        MeanColour(picTop, c * 16, 60, 16, 10, f6);
        MeanColour(picTop, c * 16, 90, 16, 10, f9);
        auto lum = [](const double *m) { return m[0] + m[1] + m[2]; };
        EXPECT_LT(lum(f0) + 60, lum(f6)) << c;
        EXPECT_LT(lum(f3), lum(f6)) << c;
        EXPECT_NEAR(lum(f3), lum(f9), 3) << c;
    }
}

TEST_F(Skins, TheTwoSkinsLookDifferent) {
    TInGameDir inGame;
    Skin = "default";
    ASSERT_TRUE(LoadImages());
    // One backdrop pixel and one block pixel are sampled; both must change when the other skin is
    // loaded.
    const uint32_t a = GetPixel(picBack, 100, 120), b = GetPixel(picCenter, 8, 2);
    Skin = "ember";
    ASSERT_TRUE(LoadImages());
    EXPECT_NE(GetPixel(picBack, 100, 120), a);
    EXPECT_NE(GetPixel(picCenter, 8, 2), b);
}

TEST_F(Skins, ScreenPicturesLoadKeyedAndAMissingOneIsNull) {
    TInGameDir inGame;
    // A width of 0 means the picture is checked only for loading keyed, not for its size.
    const struct { const char *File; int W, H; } pictures[] = {
        {"menu.bmp", 222, 222}, {"buttons.bmp", 0, 0}, {"a.bmp", 0, 0}, {"b.bmp", 0, 0}};
    for (const auto &p : pictures) {
        SDL_Surface *s = LoadKeyedPicture(SkinPath(p.File));
        ASSERT_NE(s, nullptr) << p.File;
        EXPECT_TRUE(Keyed(s)) << p.File;
        if (p.W) {
            EXPECT_EQ(s->w, p.W);
            EXPECT_EQ(s->h, p.H);
        }
        SDL_FreeSurface(s);
    }
    SDL_Surface *buttons = LoadKeyedPicture(SkinPath("buttons.bmp"));
    // The buttons picture is placed from x 46 and y 105, and must end by x 160 and y 173.
    EXPECT_LE(46 + buttons->w, 160) << "left of the labels beside it";
    EXPECT_LE(105 + buttons->h, 173);
    SDL_FreeSurface(buttons);
    // A missing picture gives null rather than an error.
    EXPECT_EQ(LoadKeyedPicture(SkinPath("no-such.bmp")), nullptr);
    // The splash picture is read through IMG_Load from a path relative to the working folder, with
    // no skin in its path.
    SDL_Surface *splash = IMG_Load("pics/splash.bmp");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->w, 200);
    EXPECT_EQ(splash->h, 100);
    SDL_FreeSurface(splash);
}

namespace {
// A working folder with the default skin as "good" and a broken copy.
struct TSkinFolder {
    // Copies the default skin twice, as "good" and "broken", under a temporary root. It then
    // changes the working folder there, so relative "pics/<skin>" paths resolve to the copies. Any
    // leftover root from an earlier run is removed first. The destructor changes back to the saved
    // folder and deletes the root.
    fs::path Root = fs::path(::testing::TempDir()) / "zantro-skins";
    char Old[4096];
    TSkinFolder() {
        fs::remove_all(Root);
        fs::create_directories(Root / "pics");
        fs::copy(fs::path(ZANTRO_GAME_DIR) / "pics/default", Root / "pics/good");
        fs::copy(fs::path(ZANTRO_GAME_DIR) / "pics/default", Root / "pics/broken");
        EXPECT_NE(getcwd(Old, sizeof Old), nullptr);
        EXPECT_EQ(chdir(Root.c_str()), 0);
    }
    ~TSkinFolder() {
        EXPECT_EQ(chdir(Old), 0);
        fs::remove_all(Root);
    }
};
} // namespace

TEST_F(Skins, AnIncompleteSkinFillsNoSlotAndNamesTheFile) {
    // Two cases remove a file and two overwrite one with text, one of them the JPEG backdrop.
    const struct { const char *File; bool Garble; } cases[] = {
        {"top.bmp", false}, {"battery.bmp", false}, {"window.bmp", true}, {"back.jpg", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File);
        TSkinFolder folder;
        const fs::path target = folder.Root / "pics/broken" / c.File;
        if (c.Garble)
            std::ofstream(target, std::ios::trunc) << "not a picture";
        else
            fs::remove(target);
        Skin = "good";
        // The good skin is loaded first and its slot pointers saved. A failing load must then
        // change none of them.
        ASSERT_TRUE(LoadImages());
        SDL_Surface *before[13];
        for (int i = 0; i < 13; ++i)
            before[i] = *Slots[i];
        Skin = "broken";
        std::string error;
        EXPECT_FALSE(LoadImages(&error));
        // The error text must name the faulty file by its skin-relative path.
        EXPECT_NE(error.find(std::string("pics/broken/") + c.File), std::string::npos) << error;
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(*Slots[i], before[i]) << "slot " << i << " kept";
        // The kept backdrop is still its full 320 pixels wide, so the earlier pictures were not
        // freed.
        EXPECT_EQ(picBack->w, 320) << "the kept pictures are still whole";
        // Each case frees its pictures, because the folder holding them is deleted at the end of
        // the iteration.
        FreeImages();
    }
    // With every slot empty, a skin folder that does not exist fails, names
    // "pics/no-such-skin/top.bmp" and leaves all slots null.
    TSkinFolder folder;
    Skin = "no-such-skin";
    std::string error;
    EXPECT_FALSE(LoadImages(&error));
    EXPECT_NE(error.find("pics/no-such-skin/top.bmp"), std::string::npos) << error;
    for (SDL_Surface **slot : Slots)
        EXPECT_EQ(*slot, nullptr);
}

TEST_F(Skins, FreeImagesClearsEverySlot) {
    TInGameDir inGame;
    ASSERT_TRUE(LoadImages());
    FreeImages();
    for (SDL_Surface **slot : Slots)
        EXPECT_EQ(*slot, nullptr);
    FreeImages(); // twice is harmless
}
