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
#include "game/board/Rules.h"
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
#include "tests/game/draw/TestScreen.h"
#include "tests/support/RunningGame.h"
#include "tests/support/SilentSong.h"
#include "tests/support/StandIns.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <csignal>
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

// Every sleep asked for; the first one of start-up (the splash's) also sends
// the game SIGTERM, which SDL turns into the window's close.
std::vector<uint32_t> SleepsAsked;
void TermInTheSplash(uint32_t Ms) {
    if (SleepsAsked.empty())
        raise(SIGTERM);
    SleepsAsked.push_back(Ms);
}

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

// On a PC, SIGTERM in the splash ends its wait at the next poll, within a
// frame, and the game ends without a frame or a button reading, writing
// nothing. The handheld waits its 2 s and plays on to the script's START.
TEST_F(FrameLoop, SigtermInTheSplashEndsThePcsGameAtOnce) {
    UseScriptedButtons(Readings({0, 0, Down({bnStart})}));
    std::ofstream("zantro.cfg") << "[Main]\nSound=0\n";
    SleepsAsked.clear();
    SetPaceDelay(TermInTheSplash);
    MainLoop();
    EXPECT_TRUE(Quit);
    ASSERT_FALSE(SleepsAsked.empty());
    if (HandheldBuild) {
        EXPECT_EQ(SleepsAsked, (std::vector<uint32_t>{2000, 40, 40, 40}));
        EXPECT_EQ(ScriptedStepsTaken(), 3u);
    } else {
        uint32_t splash = 0;
        for (uint32_t ms : SleepsAsked)
            splash += ms;
        EXPECT_LT(splash, 2000u) << "the splash's wait ended early";
        EXPECT_LE(splash, 40u) << "the close ends the wait within a frame";
        EXPECT_EQ(std::count(SleepsAsked.begin(), SleepsAsked.end(), 40u), 0) << "a frame ran";
        EXPECT_EQ(ScriptedStepsTaken(), 0u);
    }
    std::ifstream settings("zantro.cfg");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(settings), {}), "[Main]\nSound=0\n");
    EXPECT_TRUE(std::filesystem::is_empty("save"));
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

// Cursor moves and shots while a message holds the game step back, or several
// in one reading: once a game step has run, every queue slot on the screen,
// and on the display (a copy that takes only what is pushed), shows what a
// full repaint of the queues would show.
TEST_F(FrameLoop, QueuesShowTheirLanesOnceAGameStepFollowsMovesAndShots) {
    // The readings after the level message, once the cursor's lane glows.
    const auto afterTheMessage = [](std::initializer_list<uint32_t> Masks) {
        std::vector<uint32_t> readings(17, 0u);
        readings.insert(readings.end(), Masks);
        return readings;
    };
    const struct Case {
        const char *Name;
        // Readings from the first frame on; a press is taken again only after a release.
        std::vector<uint32_t> Actions;
    } cases[] = {
        {"a shot and two moves under the level message", {Down({bnB}), Down({bnRight}), 0, Down({bnRight})}},
        {"a quick save, a shot and two moves under \"Saved\"",
         afterTheMessage({Down({bnY}), Down({bnB}), Down({bnRight}), 0, Down({bnRight})})},
        {"two arrows in one reading: round the corner, then one slot in",
         afterTheMessage({Down({bnLeft, bnRight})})},
        {"L and an arrow in one reading", afterTheMessage({Down({bnLeft, bnL})})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TButtonStep> steps;
        for (size_t i = 0; i < c.Actions.size() + 18; ++i)
            steps.push_back({static_cast<int32_t>(3000 + 40 * i), i < c.Actions.size() ? c.Actions[i] : 0u});
        Start(steps);
        ShapeBoard();
        ShowPointer(0); // the dummy driver would draw it into the screen
        DrawOutside();
        SDL_Surface *display = SDL_ConvertSurface(Screen, Screen->format, SDL_SWSURFACE);
        ASSERT_NE(display, nullptr);
        RecordPushes(&Pushes);
        for (size_t i = 0; i < steps.size(); ++i) {
            Pushes.clear();
            RunFrame();
            MirrorPushes(Pushes, display);
        }
        RecordPushes(nullptr);
        ASSERT_EQ(MessageTimer, 0);
        SDL_Surface *shown = SDL_ConvertSurface(Screen, Screen->format, SDL_SWSURFACE);
        DrawOutside();
        int wrongOnScreen = 0, wrongOnDisplay = 0;
        for (int y = 1; y < 240; ++y)
            for (int x = 6; x < 245; ++x) {
                const uint32_t want = GetPixel(Screen, x, y);
                wrongOnScreen += GetPixel(shown, x, y) != want;
                wrongOnDisplay += GetPixel(display, x, y) != want;
            }
        EXPECT_EQ(wrongOnScreen, 0);
        EXPECT_EQ(wrongOnDisplay, 0);
        SDL_FreeSurface(shown);
        SDL_FreeSurface(display);
        Stop();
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

// The stick click confirms the load and save screens as B does, and that is
// all it does: the frame's scan ends with the screen, so no shot follows on
// the game just loaded or saved.
TEST_F(FrameLoop, TheClickThatConfirmsTheLoadOrSaveScreenActsOnlyThere) {
    struct Case {
        const char *Name;
        int Downs;                     // from "New" to the item
        bool SavedGame;                // slot 1 holds level 12, step 40
        uint32_t Confirm;              // the screen's reading, or B's own frame
        int32_t Level, Step;
        const char *Message;
    } cases[] = {
        {"load, the click", 1, true, Down({bnClick}), 12, 40, "Level   12"},
        {"load, B and the click together", 1, true, Down({bnB, bnClick}), 12, 40, "Level   12"},
        {"save, the click", 2, false, Down({bnClick}), 3, 5, "Saved"},
        {"save, B and the click together", 2, false, Down({bnB, bnClick}), 3, 5, "Saved"},
        // No saved game: the screen closes at once, in the frame of the B
        // that opened it, and the click beside that B waits as well.
        {"load with no saved game", 1, false, 0, 3, 5, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // DOWN again only after a reading without it: a held key waits for
        // its repeat.
        std::vector<uint32_t> frames = {Down({bnX})};
        for (int i = 0; i < c.Downs; ++i) {
            if (i > 0)
                frames.push_back(0);
            frames.push_back(Down({bnDown}));
        }
        frames.push_back(c.Confirm ? Down({bnB}) : Down({bnB, bnClick}));
        std::vector<TButtonStep> steps;
        for (uint32_t m : frames)
            steps.push_back({3000 + 40 * static_cast<int32_t>(steps.size()), m});
        if (c.Confirm)
            steps.push_back({steps.back().Ticks + 40, c.Confirm});
        Start(steps);
        ShapeBoard();
        if (c.SavedGame) {
            Level = 12;
            Step = 40;
            ASSERT_TRUE(SaveGame(1));
        }
        // The game that runs until then has its lane blocked at the edge: a
        // shot on it would be refused. The loaded one would take it.
        Inside->Cell(1, 1) = {2, 0, 0, 0};
        Level = 3;
        Step = 5;
        Rest = 2;
        MessageText = "";
        Frames(static_cast<int>(frames.size()));
        EXPECT_EQ(ScriptedStepsTaken(), steps.size());
        EXPECT_EQ(MenuState, MenuClosed);
        EXPECT_EQ(Level, c.Level);
        EXPECT_EQ(Step, c.Step) << "no shot was tried";
        EXPECT_EQ(MessageText, c.Message);
        EXPECT_EQ(EffectsStarted(sndStep), 0u);
        EXPECT_EQ(EffectsStarted(sndNoStep), 0u);
        EXPECT_EQ(UndoAvailable, 0);
        if (c.Downs == 2) {
            EXPECT_EQ(SaveInfo("1.sav"), "1. Level 3, Step 5") << "saved before anything else";
        }
        Stop();
        std::filesystem::remove("save/1.sav");
    }
}

TEST_F(FrameLoop, ButtonsAfterBWaitWhenAMenuScreenCloses) {
    // The screen's last reading has X, Y and volume up besides its closing A:
    // every menu screen leaves the scan on the last button, so none of them
    // acts in that frame.
    const char *names[] = {"new game", "load", "save", "options", "rules"};
    for (uint8_t item = 0; item <= 4; ++item) {
        SCOPED_TRACE(names[item]);
        Start(Readings({Down({bnB}), Down({bnA, bnX, bnY, bnVolUp})}), "Volume=60\n");
        ShapeBoard();
        ASSERT_TRUE(SaveGame(2)); // a row for the load screen
        MenuState = item;
        const int32_t level = Level;
        Frames(1);
        EXPECT_EQ(ScriptedStepsTaken(), 2u);
        EXPECT_EQ(Level, level) << "A left the screen";
        EXPECT_EQ(MenuState, MenuClosed) << "X";
        EXPECT_FALSE(FileExists("save/8.sav")) << "Y";
        EXPECT_EQ(Volume, 60) << "volume up";
        EXPECT_FALSE(FileExists("save/1.sav")) << "the save screen was left with A";
        Stop();
        std::filesystem::remove("save/2.sav");
    }
}

// All 36 cells of the outer ring hold a block, no two neighbours alike, so
// nothing vanishes; the inside is empty.
void FillRing() {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const bool ring = x == 1 || x == 10 || y == 1 || y == 10;
            Inside->Cell(x, y) = {static_cast<uint8_t>((x + y) % 5), 0, static_cast<uint8_t>(ring ? 0 : 1), 0};
        }
    Rest = 36;
}

// A load or a new game confirmed while "Game over" counts down is the game
// that goes on; a refused load and a screen left with A leave the count
// running. A loaded board whose ring is full ends as play would have ended it.
TEST_F(FrameLoop, WhatAGameOverCountDoesWithTheGamesOfTheMenu) {
    enum TSlot { None, Game, Ring, Short };
    const uint32_t X = Down({bnX}), D = Down({bnDown}), B = Down({bnB}), A = Down({bnA});
    struct Case {
        const char *Name;
        bool Counting;              // the count runs when the buttons come
        TSlot Slot1;                // what save/1.sav holds
        std::vector<uint32_t> Masks;  // a frame each, the last one's B opens a screen
        std::vector<uint32_t> Inside; // the screen's own readings
        int32_t Timer;                // the count right after them
        int32_t Level;                // once everything has run out
    } cases[] = {
        {"a load ends it", true, Game, {X, D, B}, {0, B}, 0, 12},
        {"a new game ends it", true, None, {X, B}, {0, B}, 0, 1},
        {"a refused load leaves it", true, Short, {X, D, B}, {0, B}, 12, 1},
        {"the load screen left with A leaves it", true, Game, {X, D, B}, {A}, 12, 1},
        {"the new-game screen left with A leaves it", true, None, {X, B}, {A}, 13, 1},
        {"a game saved with Y during it, loaded, starts it again", true, None,
         {Down({bnY}), X, D, B}, {0, B}, 15, 1},
        {"a game saved with its ring full, loaded in play, starts it", false, Ring, {X, D, B}, {0, B}, 15, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TButtonStep> steps;
        int32_t ticks = 3000;
        if (c.Counting)
            steps.push_back({ticks, 0}), ticks += 40;
        for (const std::vector<uint32_t> *part : {&c.Masks, &c.Inside})
            for (uint32_t m : *part)
                steps.push_back({ticks, m}), ticks += 40;
        Start(steps);
        ShapeBoard();
        if (c.Slot1 == Game) {
            Level = 12;
            Step = 40;
            ASSERT_TRUE(SaveGame(1));
        } else if (c.Slot1 == Ring) {
            FillRing();
            Level = 7;
            ASSERT_TRUE(SaveGame(1));
            ShapeBoard();
        } else if (c.Slot1 == Short) {
            std::ofstream("save/1.sav", std::ios::binary) << "too short";
        }
        Level = 3;
        MessageTimer = 0;
        InsideChanged = 0;
        if (c.Counting) {
            FillRing();
            Moving = 1; // the last shot's blocks have just come to rest
            Frames(1);
            ASSERT_EQ(GameOverTimer, 15);
        }
        Frames(static_cast<int>(c.Masks.size()));
        EXPECT_TRUE(ScriptedButtonsDone());
        EXPECT_EQ(MenuState, MenuClosed);
        EXPECT_EQ(GameOverTimer, c.Timer);
        Frames(40);
        EXPECT_EQ(Level, c.Level);
        EXPECT_EQ(GameOverTimer, 0);
        EXPECT_EQ(MessageTimer, 0) << "every message has run out";
        EXPECT_FALSE(BorderFull());
        Stop();
        for (const char *f : {"save/1.sav", "save/8.sav"})
            std::filesystem::remove(f);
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
        EXPECT_EQ(NextDirty, 0) << "the preview is drawn at once";
        EXPECT_TRUE(TakePlay() == before) << "leaving with A keeps the game, its steps too";
        ASSERT_GE(Pushes.size(), 3u);
        const size_t last = Pushes.size() - 1;
        EXPECT_TRUE(SameRect(Pushes[last - 2], 6, 1, 239, 239)) << "the board area and every queue slot";
        EXPECT_TRUE(SameRect(Pushes[last - 1], 246, 77, 72, 123)) << "then the menu column";
        EXPECT_TRUE(SameRect(Pushes[last], 214, 11, 16, 16)) << "then the preview";
        // The board area shows the board as its painters draw it, nothing of
        // the wipe or the screen. The dummy driver draws the pointer into the
        // screen; hiding it puts back what lies under it.
        ShowPointer(0);
        const std::vector<uint32_t> shown = BoardArea();
        RestoreBack(14, 8, 222, 222);
        DrawOutside();
        DrawGrid();
        DrawInside();
        DrawNext();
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
