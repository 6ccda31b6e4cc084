/*
 * Checks the menu column and the menu wipe. PlanMenuAnimation is tested as pure data: the bar
 * glides to the new row, then the labels settle past their rest and back. DrawMenu, MenuUp and
 * MenuDown run on a real screen with pushes recorded. MenuWipe is checked for its tile order, for
 * one push and one pause per tile, and for the board showing through the key colour.
 */
#include "game/screens/Menu.h"

#include "MenuFixture.h"
#include "game/Pacing.h"
#include "game/media/Sounds.h"
#include "tests/support/SilentSong.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <fstream>

using namespace menutest;

namespace {

// One menu move with its expected plan; label offsets are measured from each label's rest height
// of 86 + 20 * I.
struct TMove {
    const char *Name;
    int32_t Old, New;
    int32_t FirstBarY;              // the glide's first drawing
    int32_t Step;                   // the bar's pixels per glide drawing
    int32_t GlideEnd[MenuItemCount]; // label offsets at the glide's last drawing
    int32_t Overshoot[MenuItemCount]; // label offsets at u = -4
};

// Plain moves start the bar on the old row: 1 to 2 starts at 87 + 20 = 107 and gains 2 per
// drawing, reaching 127 after ten. Wraps start one row past the new row on the far side: 4 to 0
// starts at 67, above row 0. In a wrap every label moves, and it moves less the farther it sits
// from the new row.
const TMove Moves[] = {
    {"RulesWrapsToNew", 4, 0, 67, 2, {20, 10, 6, 5, 4}, {-8, -4, -2, -2, -1}},
    {"NewWrapsToRules", 0, 4, 187, -2, {-4, -5, -6, -10, -20}, {1, 2, 2, 4, 8}},
    {"LoadUpToNew", 1, 0, 107, -2, {-20, 0, 0, 0, 0}, {8, 0, 0, 0, 0}},
    {"OptionsDownToRules", 3, 4, 147, 2, {0, 0, 0, 0, 20}, {0, 0, 0, 0, -8}},
    {"LoadDownToSave", 1, 2, 107, 2, {0, 0, 20, 10, 6}, {0, 0, -8, -4, -2}},
};

int32_t Offset(const TMenuDrawing &D, int I) { return D.LabelY[I] - (86 + 20 * I); }

} // namespace

TEST(MenuAnimation, GlidesTenStepsThenSettlesWithOvershoot) {
    // Settle drawings begin at index 11 with s = 10 and count s down by one, so s = -4 falls at 11
    // + 14 = 25.
    constexpr int GlideEnd = 10, Overshoot = 11 + 14; // settle s = 10 .. -8, u = -4 at s = -4
    for (const TMove &m : Moves) {
        SCOPED_TRACE(m.Name);
        const TMenuAnimation plan = PlanMenuAnimation(m.Old, m.New);
        EXPECT_EQ(plan[0].BarY, m.FirstBarY);
        for (int s = 0; s <= GlideEnd; ++s)
            EXPECT_EQ(plan[s].BarY, m.FirstBarY + s * m.Step) << "glide " << s;
        for (int n = GlideEnd; n < MenuAnimationDrawings; ++n)
            EXPECT_EQ(plan[n].BarY, 87 + 20 * m.New) << "settle " << n;
        for (int i = 0; i < MenuItemCount; ++i) {
            EXPECT_EQ(Offset(plan[0], i), 0) << "label " << i;
            EXPECT_EQ(Offset(plan[GlideEnd], i), m.GlideEnd[i]) << "label " << i;
            EXPECT_EQ(Offset(plan[Overshoot], i), m.Overshoot[i]) << "label " << i;
            EXPECT_EQ(Offset(plan[MenuAnimationDrawings - 1], i), 0) << "label " << i;
        }
    }
}

TEST(MenuAnimation, SingleLabelMovesReachTheirExtremes) {
    struct Case { int32_t Old, New, Label, Lowest, Highest; } cases[] = {
        {1, 0, 0, 66, 94},   // "New" rises to 66 and overshoots down to 94
        {3, 4, 4, 158, 186}, // "Rules" drops to 186 and overshoots up to 158
    };
    for (const Case &c : cases) {
        const TMenuAnimation plan = PlanMenuAnimation(c.Old, c.New);
        int32_t lowest = 1000, highest = -1000;
        for (const TMenuDrawing &d : plan) {
            lowest = std::min(lowest, d.LabelY[c.Label]);
            highest = std::max(highest, d.LabelY[c.Label]);
            for (int i = 0; i < MenuItemCount; ++i) {
                if (i != c.Label) {
                    EXPECT_EQ(d.LabelY[i], 86 + 20 * i) << "only one label moves";
                }
            }
        }
        EXPECT_EQ(lowest, c.Lowest);
        EXPECT_EQ(highest, c.Highest);
    }
}

TEST(MenuWipe, TilesFollowTheAntiDiagonals) {
    // Each entry is a tile's 1-based place, indexed [Row][Col]. Diagonals up to the main
    // anti-diagonal run from the left column upward (2 at row 1 col 0, then 3 at row 0 col 1).
    // Later diagonals run from the right column downward (22 at row 1 col 5, then 23 at row 2 col
    // 4).
    const int sequence[6][6] = {
        {1, 3, 6, 10, 15, 21},   {2, 5, 9, 14, 20, 22},   {4, 8, 13, 19, 23, 27},
        {7, 12, 18, 24, 28, 31}, {11, 17, 25, 29, 32, 34}, {16, 26, 30, 33, 35, 36},
    };
    const auto order = WipeTileOrder();
    for (int n = 0; n < WipeTiles; ++n)
        EXPECT_EQ(sequence[order[n].Row][order[n].Col], n + 1)
            << "tile col " << order[n].Col << " row " << order[n].Row;
}

struct MenuColumn : ModalScreenFixture {};

TEST_F(MenuColumn, DrawMenuPutsTheBarUnderTheOpenItemOnly) {
    // 255 matches no row, so no bar may show at all.
    for (int state : {0, 1, 2, 3, 4, 255}) {
        SCOPED_TRACE(state);
        MenuState = static_cast<uint8_t>(state);
        DrawMenu();
        for (int row = 0; row < MenuItemCount; ++row) {
            const int y = 97 + 20 * row;
            EXPECT_EQ(ScreenRgb(249, y), row == state ? BarRgb : BackRgb(249, y)) << row;
            // The bar reaches x 319; what lies right of the column stays backdrop.
            EXPECT_EQ(ScreenRgb(318, y), BackRgb(318, y)) << row;
        }
        // The spot picture is 80 x 24 with cyan from x 72 on, so any cyan here means more than the
        // bar's part was copied.
        for (int x = 246; x < 320; ++x)
            for (int y = 74; y < 210; ++y)
                ASSERT_NE(ScreenRgb(x, y), 0x00FFFFu) << "only the bar's 72 x 20 part is used";
    }
    EXPECT_TRUE(Pushes.empty()) << "the caller pushes";
}

TEST_F(MenuColumn, EveryMoveEndsAsDrawMenuDrawsTheNewRow) {
    struct Case { int32_t From; bool Up; int32_t To; } cases[] = {
        {0, false, 1}, {3, false, 4}, {4, false, 0}, {0, true, 4}, {1, true, 0}, {2, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.From) + (c.Up ? " up" : " down"));
        BlitPart(picBack, Screen, 0, 0, 0, 0, 320, 240);
        MenuState = static_cast<uint8_t>(c.From);
        DrawMenu();
        Pushes.clear();
        c.Up ? MenuUp() : MenuDown();
        EXPECT_EQ(MenuState, c.To);
        // Every drawing of the animation pushes the same 72 x 134 band at (246, 74).
        ASSERT_EQ(Pushes.size(), size_t(MenuAnimationDrawings));
        for (const SDL_Rect &r : Pushes) {
            EXPECT_EQ(r.x, 246);
            EXPECT_EQ(r.y, 74);
            EXPECT_EQ(r.w, 72);
            EXPECT_EQ(r.h, 134);
        }
        // The last animated frame must equal, over the whole screen, the backdrop with a static
        // DrawMenu of the new state.
        const std::vector<uint32_t> animated = Snapshot();
        // Nothing drawn outside the band, the wrap's bar above it included.
        BlitPart(picBack, Screen, 0, 0, 0, 0, 320, 240);
        DrawMenu();
        EXPECT_TRUE(animated == Snapshot());
    }
    SaveScreenshot("menu-open-row1");
}

TEST_F(MenuColumn, MenuSoundOnlyWhileSoundIsOn) {
    setenv("SDL_AUDIODRIVER", "dummy", 0); // never a real sound card
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0) << Mix_GetError();
    const std::string wav = Folder + "/menu.wav";
    WriteSilentWav(wav, 100);
    sndMenu = Mix_LoadWAV(wav.c_str());
    ASSERT_NE(sndMenu, nullptr) << Mix_GetError();
    // Up then down from row 2 ends back on row 2; only the effect count depends on Sound.
    for (uint8_t sound : {0, 1}) {
        Sound = sound;
        ResetEffectCounts();
        Pushes.clear();
        MenuState = 2;
        MenuUp();
        MenuDown();
        EXPECT_EQ(EffectsStarted(sndMenu), sound ? 2u : 0u);
        EXPECT_EQ(Pushes.size(), size_t(2 * MenuAnimationDrawings)) << "animates either way";
        EXPECT_EQ(MenuState, 2);
    }
    // Channels are halted before the chunk is freed, and sndMenu is cleared so it does not keep
    // pointing at freed memory.
    Mix_HaltChannel(-1);
    Mix_FreeChunk(sndMenu);
    sndMenu = nullptr;
    Mix_CloseAudio();
}

namespace {
std::vector<uint32_t> Delays;
void CountDelay(uint32_t Ms) { Delays.push_back(Ms); }
} // namespace

TEST_F(MenuColumn, WipeShowsAllTilesInOrderWithAPauseAfterEach) {
    WriteSkin();
    Delays.clear();
    SetPaceDelay(CountDelay);
    MenuWipe();
    SetPaceDelay(nullptr);
    const auto order = WipeTileOrder();
    ASSERT_EQ(Pushes.size(), size_t(WipeTiles));
    for (int n = 0; n < WipeTiles; ++n) {
        // Tiles are 37 pixels square from the board origin (14, 8), so six of them span the
        // 222-pixel menu picture.
        EXPECT_EQ(Pushes[n].x, 14 + 37 * order[n].Col) << n;
        EXPECT_EQ(Pushes[n].y, 8 + 37 * order[n].Row) << n;
        EXPECT_EQ(Pushes[n].w, 37);
        EXPECT_EQ(Pushes[n].h, 37);
    }
    EXPECT_EQ(Pushes.back().x, 14 + 37 * 5);
    EXPECT_EQ(Pushes.back().y, 8 + 37 * 5);
    // One pause of 10 per tile, recorded through the pace hook rather than waited out.
    EXPECT_EQ(Delays, std::vector<uint32_t>(WipeTiles, 10));
    // The picture covers the board area; its key colour lets the board show.
    EXPECT_EQ(ScreenRgb(14 + 100, 8 + 100), WipeRgb);
    // The picture's point (221, 221) is a keyed corner and (50, 160) lies in its keyed window, so
    // the backdrop shows at both, while (10, 210) is body.
    EXPECT_EQ(ScreenRgb(14 + 221, 8 + 221), BackRgb(14 + 221, 8 + 221));
    EXPECT_EQ(ScreenRgb(14, 8), BackRgb(14, 8));
    EXPECT_EQ(ScreenRgb(14 + 50, 8 + 160), BackRgb(14 + 50, 8 + 160));
    EXPECT_EQ(ScreenRgb(14 + 10, 8 + 210), WipeRgb);
    EXPECT_EQ(ScreenRgb(237, 100), BackRgb(237, 100)) << "nothing right of the board area";
    SaveScreenshot("menu-wipe");
}

TEST_F(MenuColumn, WipeWithoutThePictureLeavesTheBoardAsItIs) {
    Delays.clear();
    SetPaceDelay(CountDelay);
    MenuWipe();
    SetPaceDelay(nullptr);
    // Without menu.bmp, which only WriteSkin writes, the wipe draws nothing, pushes nothing and
    // waits for nothing.
    EXPECT_TRUE(Pushes.empty());
    EXPECT_TRUE(Delays.empty());
    EXPECT_EQ(ScreenRgb(100, 100), BackRgb(100, 100));
}
