// The frame loop frame by frame: the real start-up in a working folder of its
// own with the game's generated data, scripted buttons, the dummy video and
// audio drivers and real (silent) songs.
#include "game/FrameLoop.h"

#include "device/GP2Xjoy.h"
#include "device/ScriptedButtons.h"
#include "game/Pacing.h"
#include "game/Startup.h"
#include "game/Threads.h"
#include "game/board/GameState.h"
#include "game/board/SavedGames.h"
#include "game/draw/Display.h"
#include "game/draw/Draw.h"
#include "game/draw/Painters.h"
#include "game/media/Music.h"
#include "game/media/Sounds.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/game/VolumeSteps.h"
#include "tests/support/RunningGame.h"
#include "tests/support/SilentSong.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string GameDir = ZANTRO_GAME_DIR;

uint32_t Down(std::initializer_list<int32_t> Buttons) {
    uint32_t mask = 0;
    for (int32_t b : Buttons)
        mask |= 1u << b;
    return mask;
}

// One button reading per mask, a frame (40 ms) apart.
std::vector<TButtonStep> Readings(std::initializer_list<uint32_t> Masks) {
    std::vector<TButtonStep> steps;
    int32_t ticks = 3000;
    for (uint32_t m : Masks) {
        steps.push_back({ticks, m});
        ticks += 40;
    }
    return steps;
}

void NoSleep(uint32_t) {}

// What every sleep of one frame saw: the menu state and whether the music
// was paused.
struct TSleep {
    uint32_t Ms;
    uint8_t Menu;
    bool Paused;
};
std::vector<TSleep> Sleeps;
void RecordSleep(uint32_t Ms) { Sleeps.push_back({Ms, MenuState.load(), Mix_PausedMusic() == 1}); }

// A minute of silence, encoded once per run and copied where a test wants it:
// no song ends by itself while a test runs.
const std::string &LongSong() {
    static TTempFolder folder;
    static std::string path;
    if (path.empty() && WriteSilentSong(folder / "long.ogg", 60000))
        path = folder / "long.ogg";
    return path;
}

bool SameRect(const SDL_Rect &R, int X, int Y, int W, int H) {
    return R.x == X && R.y == Y && R.w == W && R.h == H;
}

bool Pushed(const std::vector<SDL_Rect> &Pushes, int X, int Y, int W, int H) {
    return std::any_of(Pushes.begin(), Pushes.end(),
                       [&](const SDL_Rect &R) { return SameRect(R, X, Y, W, H); });
}

bool FileExists(const std::string &Path) {
    struct stat st;
    return stat(Path.c_str(), &st) == 0;
}

// The board area (14, 8, 222 x 222) of the screen, pixel by pixel.
std::vector<uint32_t> BoardArea() {
    std::vector<uint32_t> pixels;
    for (int y = 8; y < 230; ++y)
        for (int x = 14; x < 236; ++x)
            pixels.push_back(GetPixel(Screen, x, y));
    return pixels;
}

// Everything a button can change in play, for before-and-after comparisons
// (not the timers, which a frame counts down).
std::string TakePlay() {
    std::string image = BoardImage();
    for (int32_t v : {CursorSide, CursorLane, CursorDepth, PrevCursorSide, PrevCursorLane, Volume,
                      int32_t(MenuState)})
        AppendBytes(image, v);
    return image;
}

// An empty board but for one resting block at (1, 6); lane 1 of the top side
// holds the colours 1, 2, 3, the preview 0, 1, 2, and the cursor stands on
// that lane at depth 3: a shot there is taken, and a second one finds the lane
// full.
void ShapeBoard() {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            Inside->Cell(x, y) = {0, 0, 1, 0};
    Inside->Cell(1, 6) = {4, 0, 0, 0};
    for (int s = 1; s <= 4; ++s)
        for (int l = 1; l <= 10; ++l)
            for (int d = 1; d <= 3; ++d)
                Outside->Slot(s, l, d) = {static_cast<uint8_t>((s + l + d) % 5), 0};
    for (int d = 1; d <= 3; ++d)
        Outside->Slot(2, 1, d).Color = static_cast<uint8_t>(d);
    NextColors[1] = 0, NextColors[2] = 1, NextColors[3] = 2;
    Colors = 5;
    Rest = 1;
    Step = 0;
    UndoAvailable = 0;
    Moving = 0;
    CursorSide = PrevCursorSide = 2;
    CursorLane = PrevCursorLane = 1;
    CursorDepth = 3;
}

class FrameLoop : public testing::Test {
  protected:
    std::optional<TWorkFolder> Work;
    std::vector<SDL_Rect> Pushes;
    bool Running = false;

    void SetUp() override {
        Work.emplace();
        for (const char *d : {"pics", "sound", "data"})
            ASSERT_EQ(symlink((GameDir + "/" + d).c_str(), d), 0) << d;
        mkdir("save", 0755);
        SetPaceDelay(NoSleep);
    }
    void TearDown() override {
        Stop();
        UseLiveButtons();
        SetPaceDelay(nullptr);
        Work.reset();
    }

    // Two songs of a minute each in the folder "music", for "PathMusic=music".
    void AddSongs() {
        ASSERT_FALSE(LongSong().empty()) << "oggenc (vorbis-tools) made no song";
        std::filesystem::create_directory("music");
        for (const char *n : {"a.ogg", "b.ogg"})
            std::filesystem::copy_file(LongSong(), std::string("music/") + n);
    }

    // Start-up with the settings lines Settings and a button reader that
    // plays Steps.
    void Start(const std::vector<TButtonStep> &Steps, const std::string &Settings = "") {
        std::ofstream("zantro.cfg") << "[Main]\nSound=1\n" << Settings;
        UseScriptedButtons(Steps);
        SongIndex = 0;
        Init();
        Running = true;
        ResetEffectCounts();
    }
    // The exit's release and shutdown, once.
    void Stop() {
        if (!Running)
            return;
        RecordPushes(nullptr);
        ReleaseAll();
        Shutdown();
        Running = false;
    }
    // N frames; Pushes holds the pushes of the last one while recording.
    void Frames(int N) {
        for (int i = 0; i < N; ++i) {
            Pushes.clear();
            RunFrame();
        }
    }
};

} // namespace

TEST_F(FrameLoop, BAndTheStickClickInOneFrameTryTwoShots) {
    Start(Readings({Down({bnB, bnClick})}));
    ShapeBoard();
    Frames(1);
    EXPECT_EQ(Step, 2) << "each try counts";
    EXPECT_EQ(EffectsStarted(sndStep), 1u) << "B's shot is taken";
    EXPECT_EQ(EffectsStarted(sndNoStep), 1u) << "the click's finds the lane full";
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(Inside->Cell(1, y).Empty, 0) << y;
        EXPECT_EQ(Inside->Cell(1, y).Color, 4 - y) << y;
        EXPECT_EQ(Inside->Cell(1, y).Motion, 4) << y;
        EXPECT_EQ(InsideUndo->Cell(1, y).Empty, 1) << "the undo copy is from before the shot";
    }
    EXPECT_EQ(Outside->Slot(2, 1, 1).Color, 0) << "the lane took the preview once";
    EXPECT_EQ(Outside->Slot(2, 1, 3).Color, 2);
    EXPECT_EQ(UndoAvailable, 1);
}

TEST_F(FrameLoop, StartAndSelectInOneFramePowerSaveRunsThenTheGameEnds) {
    // A game that went on would end only at the last START, two steps later.
    UseScriptedButtons({{3000, Down({bnStart, bnSelect})}, {3040, 0}, {3080, 0},
                        {3120, Down({bnSelect})}, {3160, 0}, {3200, Down({bnStart})}});
    std::ofstream("zantro.cfg") << "[Main]\nSound=0\n";
    MainLoop();
    EXPECT_TRUE(Quit);
    EXPECT_EQ(ScriptedStepsTaken(), 4u)
        << "one frame: its reading and the power-save wait up to SELECT, and no frame after it";
}

TEST_F(FrameLoop, ALAndRDoNothingWhileTheMenuIsOpen) {
    struct Case {
        const char *Name;
        bool MenuOpen;
        uint32_t Buttons;
        bool Acts;
    } cases[] = {
        {"A, menu open", true, Down({bnA}), false},
        {"L, menu open", true, Down({bnL}), false},
        {"R, menu open", true, Down({bnR}), false},
        {"A, L and R, menu open", true, Down({bnA, bnL, bnR}), false},
        {"A, menu closed: undo", false, Down({bnA}), true},
        {"L, menu closed: next side", false, Down({bnL}), true},
        {"R, menu closed: previous side", false, Down({bnR}), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // A shot to undo, the menu opened or not, then the buttons; the level
        // message is up throughout, so no board step runs.
        Start(Readings({Down({bnB}), c.MenuOpen ? Down({bnX}) : 0u, c.Buttons}));
        ShapeBoard();
        Frames(2);
        ASSERT_EQ(UndoAvailable, 1);
        ASSERT_EQ(MenuState, c.MenuOpen ? 0 : MenuClosed);
        const std::string before = TakePlay();
        Frames(1);
        EXPECT_EQ(TakePlay() == before, !c.Acts);
        EXPECT_EQ(EffectsStarted(sndUndo), (c.Acts && (c.Buttons & Down({bnA}))) ? 1u : 0u);
        Stop();
    }
}

TEST_F(FrameLoop, YWithTheMenuOpenSavesToSlotEightAndShowsSavedForFifteenFrames) {
    Start(Readings({Down({bnX}), Down({bnY})}));
    Frames(2);
    EXPECT_EQ(MenuState, 0) << "the menu stays open";
    struct stat st;
    ASSERT_EQ(stat("save/8.sav", &st), 0);
    EXPECT_EQ(st.st_size, SaveFileSize);
    EXPECT_EQ(SaveInfo("8.sav"), "8. Level 1, Step 0");
    EXPECT_EQ(MessageTimer, 15);
    EXPECT_EQ(MessageText, "Saved");
    RecordPushes(&Pushes);
    for (int frame = 1; frame <= 15; ++frame) {
        SCOPED_TRACE(frame);
        Frames(1);
        EXPECT_EQ(MessageTimer, 15 - frame);
        EXPECT_EQ(MessageText, "Saved");
        EXPECT_EQ(Pushed(Pushes, 40, 35, 171, 170), frame == 15) << "the board comes back after the last";
    }
}

TEST_F(FrameLoop, VolumeStepsOfTwentyStayWithinZeroTo120) {
    for (const TVolumeStep &c : VolumeSteps) {
        SCOPED_TRACE(Describe(c));
        const uint32_t buttons = (c.Up ? Down({bnVolUp}) : 0u) | (c.Down ? Down({bnVolDown}) : 0u);
        Start(Readings({buttons}), "Volume=" + std::to_string(c.From) + "\n");
        ASSERT_EQ(Volume, c.From);
        // The mixer follows Volume whether it changed or not.
        Mix_VolumeMusic(7);
        Mix_Volume(1, 7);
        Frames(1);
        EXPECT_EQ(Volume, c.To);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.To);
        EXPECT_EQ(Mix_Volume(1, -1), c.To);
        Stop();
    }
}

TEST_F(FrameLoop, EveryNinetiethLevelBringsOneMoreColourAndTenWrapToFive) {
    struct Case {
        int32_t Level, Colors, NewLevel, NewColors;
    } cases[] = {
        {90, 10, 91, 5}, {90, 5, 91, 6}, {180, 9, 181, 10}, {91, 7, 92, 7}, {1, 5, 2, 5}, {89, 6, 90, 6},
    };
    Start(Readings({}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Level);
        Level = c.Level;
        Colors = c.Colors;
        Rest = 0;
        Frames(1);
        EXPECT_EQ(Level, c.NewLevel);
        EXPECT_EQ(Colors, c.NewColors);
        EXPECT_EQ(MessageText, "Level   " + std::to_string(c.NewLevel));
        EXPECT_GT(Rest, 0) << "the new level has blocks";
    }
}

TEST_F(FrameLoop, LoadOpenedWithBAndClosedWithTheClickLoadsThenShootsInTheSameFrame) {
    // X opens the menu, DOWN highlights "Load", B opens it; the load screen's
    // reading has the stick click.
    Start(Readings({Down({bnX}), Down({bnDown}), Down({bnB}), Down({bnClick})}));
    ShapeBoard();
    Level = 12;
    Step = 40;
    ASSERT_TRUE(SaveGame(1));
    // The game that runs until then: its lane is blocked at the edge, so a
    // shot taken before the load would be refused.
    Inside->Cell(1, 1) = {2, 0, 0, 0};
    Level = 3;
    Step = 5;
    Rest = 2;
    Frames(3);
    EXPECT_EQ(ScriptedStepsTaken(), 4u);
    EXPECT_EQ(MenuState, MenuClosed);
    EXPECT_EQ(Level, 12);
    EXPECT_EQ(MessageText, "Level   12");
    EXPECT_EQ(MessageTimer, 15);
    EXPECT_EQ(Step, 41) << "the click shot once more, on the loaded game";
    EXPECT_EQ(EffectsStarted(sndStep), 1u);
    EXPECT_EQ(EffectsStarted(sndNoStep), 0u);
    EXPECT_EQ(Inside->Cell(1, 1).Color, 3);
    EXPECT_EQ(Inside->Cell(1, 1).Empty, 0);
    EXPECT_EQ(UndoAvailable, 1);
    EXPECT_EQ(InsideUndo->Cell(1, 1).Empty, 1) << "the undo copy is the loaded board";
    EXPECT_EQ(InsideUndo->Cell(1, 6).Empty, 0);
}

TEST_F(FrameLoop, ButtonsAfterBWaitWhenTheNewGameOrRulesScreenCloses) {
    // The screen's last reading has X, Y and volume up besides its closing A.
    // The new-game and rules screens leave the scan on the last button; the
    // save screen leaves it alone, so the frame goes on from X.
    struct Case {
        const char *Name;
        uint8_t Item;
        bool ScanGoesOn;
    } cases[] = {
        {"new game", 0, false},
        {"rules", 4, false},
        {"save screen", 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Start(Readings({Down({bnB}), Down({bnA, bnX, bnY, bnVolUp})}), "Volume=60\n");
        ShapeBoard();
        MenuState = c.Item;
        const int32_t level = Level;
        Frames(1);
        EXPECT_EQ(ScriptedStepsTaken(), 2u);
        EXPECT_EQ(Level, level) << "A left the screen";
        EXPECT_EQ(MenuState, c.ScanGoesOn ? 0 : MenuClosed) << "X";
        EXPECT_EQ(FileExists("save/8.sav"), c.ScanGoesOn) << "Y";
        EXPECT_EQ(Volume, c.ScanGoesOn ? 80 : 60) << "volume up";
        EXPECT_FALSE(FileExists("save/1.sav")) << "the save screen was left with A";
        Stop();
        std::filesystem::remove("save/8.sav");
    }
}

TEST_F(FrameLoop, BWithTheMenuOpenRunsTheItemThenRepaintsAndClosesTheMenu) {
    AddSongs();
    const char *names[] = {"new game", "load", "save", "options", "rules"};
    for (uint8_t item = 0; item <= 4; ++item) {
        SCOPED_TRACE(names[item]);
        // X pauses the music and opens the menu; B opens the item; A leaves it.
        Start(Readings({Down({bnX}), Down({bnB}), Down({bnA})}), "Music=1\nPathMusic=music\n");
        ShapeBoard();
        ASSERT_TRUE(SaveGame(1)); // something for the load screen to list
        Frames(1);
        ASSERT_EQ(Mix_PausedMusic(), 1);
        ASSERT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
        StatusDirty = NextDirty = 0;
        MenuState = MenuClosed; // all that may change: the menu closes
        const std::string before = TakePlay();
        MenuState = item;
        RecordPushes(&Pushes);
        Sleeps.clear();
        SetPaceDelay(RecordSleep);
        Frames(1);
        SetPaceDelay(NoSleep);
        RecordPushes(nullptr);

        EXPECT_EQ(ScriptedStepsTaken(), 3u);
        // Sleep 0 is the frame's own, before its reading; the rest lie in the
        // wipe and the screen.
        ASSERT_GT(Sleeps.size(), size_t(36));
        EXPECT_GE(std::count_if(Sleeps.begin(), Sleeps.end(), [](const TSleep &s) { return s.Ms == 10; }), 36)
            << "the wipe";
        for (size_t i = 1; i < Sleeps.size(); ++i) {
            EXPECT_EQ(Sleeps[i].Menu, item) << "sleep " << i;
            EXPECT_FALSE(Sleeps[i].Paused) << "resumed before the wipe, sleep " << i;
        }
        EXPECT_EQ(MenuState, MenuClosed);
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_EQ(Mix_PausedMusic(), 0);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
        EXPECT_EQ(StatusDirty, 1);
        EXPECT_EQ(NextDirty, 1);
        EXPECT_TRUE(TakePlay() == before) << "leaving with A keeps the game, its steps too";
        ASSERT_GE(Pushes.size(), 2u);
        EXPECT_TRUE(SameRect(Pushes[Pushes.size() - 2], 14, 8, 222, 222)) << "the board area";
        EXPECT_TRUE(SameRect(Pushes.back(), 246, 77, 72, 123)) << "then the menu column";
        // The board area shows the board as its painters draw it, nothing of
        // the wipe or the screen. The dummy driver draws the pointer into the
        // screen; hiding it puts back what lies under it.
        ShowPointer(0);
        const std::vector<uint32_t> shown = BoardArea();
        RestoreBack(14, 8, 222, 222);
        DrawOutside();
        DrawGrid();
        DrawInside();
        EXPECT_TRUE(BoardArea() == shown);
        Stop();
        std::filesystem::remove("save/1.sav");
    }
}

TEST_F(FrameLoop, PowerSaveRestartsTheSongAndIgnoresTheHeldSelect) {
    AddSongs();
    struct Case {
        const char *Name;
        bool MenuOpen, Music;
    } cases[] = {
        {"playing", false, true},
        {"menu open: the music plays again, the menu stays open", true, true},
        {"music off", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // SELECT, six seconds of sleep, the SELECT that ends it held for a
        // frame; a last SELECT ends a second power save that should not be.
        Start({{3000, c.MenuOpen ? Down({bnX}) : 0u},
               {3040, Down({bnSelect})},
               {3080, 0},
               {9000, Down({bnSelect})},
               {9040, Down({bnSelect})},
               {9080, 0},
               {9120, Down({bnSelect})}},
              std::string("PathMusic=music\nMusic=") + (c.Music ? "1\n" : "0\n"));
        Mix_Music *const song = CurrentMusic;
        ASSERT_EQ(song != nullptr, c.Music);
        Frames(2);
        EXPECT_EQ(ScriptedStepsTaken(), 4u) << "the wait ends at the SELECT";
        EXPECT_EQ(MenuState, c.MenuOpen ? 0 : MenuClosed);
        EXPECT_EQ(CurrentFrequency, c.Music ? 200 : 150);
        EXPECT_NE(LogoThreadHandle, nullptr);
        EXPECT_NE(StatusThreadHandle, nullptr);
        EXPECT_EQ(BlinkThreadHandle, nullptr);
        EXPECT_EQ(CurrentMusic, song) << "the same song, from its start";
        EXPECT_EQ(SongIndex, c.Music ? 1 : 0);
        EXPECT_EQ(Mix_PlayingMusic(), c.Music ? 1 : 0);
        EXPECT_EQ(Mix_PausedMusic(), 0);

        Frames(1);
        EXPECT_EQ(ScriptedStepsTaken(), 5u) << "the held SELECT is no new request";
        EXPECT_EQ(CurrentMusic, song);
        Stop();
    }
}

TEST_F(FrameLoop, HaltingTheMusicNeverStartsTheNextSong) {
    AddSongs();
    struct Case {
        const char *Name;
        std::vector<TButtonStep> Steps;
        int32_t Item; // the menu item opened in a second frame, -1 none
        bool Exit;    // the exit's release follows
    } cases[] = {
        {"power save", Readings({Down({bnSelect}), 0, Down({bnSelect})}), -1, false},
        // Down to the Music row, LEFT switches the music off, A leaves.
        {"music off in the options",
         Readings({Down({bnX}), Down({bnB}), Down({bnDown}), 0, Down({bnDown}), 0, Down({bnDown}),
                   Down({bnLeft}), Down({bnA})}),
         3, false},
        {"exit", Readings({Down({bnStart})}), -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // The first song plays, the second is next; each would take a minute.
        Start(c.Steps, "Music=1\nPathMusic=music\n");
        Mix_Music *const song = CurrentMusic;
        ASSERT_NE(song, nullptr);
        ASSERT_EQ(SongIndex, 1);
        Frames(1);
        if (c.Item >= 0) {
            MenuState = static_cast<uint8_t>(c.Item);
            Frames(1);
        }
        EXPECT_TRUE(ScriptedButtonsDone());
        if (c.Exit) {
            ASSERT_TRUE(Quit);
            ReleaseAll();
        }
        EXPECT_EQ(SongIndex, 1) << "no next song was loaded";
        if (c.Item < 0 && !c.Exit) {
            EXPECT_EQ(CurrentMusic, song);
            EXPECT_EQ(Mix_PlayingMusic(), 1);
        } else {
            EXPECT_EQ(CurrentMusic, nullptr);
            EXPECT_EQ(Mix_PlayingMusic(), 0);
            EXPECT_EQ(Music, c.Exit) << "only the options switch it off";
        }
        if (c.Exit) {
            Shutdown();
            Running = false;
        }
        Stop();
    }
}
