// The scripted build of the game, for end-to-end tests: the same game, its
// buttons and clock played from a script, its frames run without the 40 ms
// sleeps, and pictures and board states written at chosen updates.
//
//   zantro-scripted SCRIPT
//
// Script lines (update n is the n-th reading of the buttons, from 0):
//   seed S                 every new level is seeded with S
//   pace MS                each frame sleeps MS real milliseconds (default 0)
//   load SLOT              after start-up, load save/SLOT.sav and redraw
//   updates N              the script lasts N updates (START is pressed at the
//                          last; a few presses of A and START after it close
//                          any screen still open and end the game)
//   press N BUTTON...      the buttons are down at update N only (names below)
//   hold N M BUTTON...     the buttons are down from update N to M
//   close N                update N finds the window closed (the close button
//                          or SIGTERM on a PC)
//   screenshot N FILE      writes the screen as a BMP just before update N
//   state N FILE           writes the board state as text just before update N
//   fail N TEXT            raises an error with TEXT just before update N, as
//                          an error nothing catches would
//   final FILE             writes the game state as text once the game has
//                          ended, with the number of updates it took (not on
//                          the handheld build when its menu program starts)
//   registers FILE         the register window is the first 64 KB of FILE,
//                          not the build's own (/dev/mem on the handheld)
//   battery FILE           the battery's samples are read from FILE
//   menu FOLDER PROGRAM    the handheld build ends by starting PROGRAM in
//                          FOLDER, not /usr/gp2x/gp2xmenu in /usr/gp2x
#include "device/GP2Xjoy.h"
#include "device/MenuProgram.h"
#include "device/ScriptedButtons.h"
#include "device/VideoLock.h"
#include "game/FrameLoop.h"
#include "game/Pacing.h"
#include "game/board/GameState.h"
#include "game/board/Random.h"
#include "game/board/SavedGames.h"
#include "game/draw/Draw.h"
#include "game/draw/Painters.h"
#include "settings/WholeTextError.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char *const ButtonNames[19] = {"up", "upleft", "left", "downleft", "down", "downright", "right",
                                     "upright", "start", "select", "l", "r", "a", "b", "x", "y",
                                     "volup", "voldown", "click"};

uint32_t FixedSeed = 0;
uint32_t PaceMs = 0;
int LoadSlot = 0;
std::optional<size_t> CloseUpdate;
std::string FinalState;
std::multimap<size_t, std::string> Screenshots, States;
std::map<size_t, std::string> Failures;

uint32_t ScriptSeed() { return FixedSeed; }

uint32_t ButtonBit(const std::string &Name) {
    for (int i = 0; i < 19; ++i)
        if (Name == ButtonNames[i])
            return 1u << i;
    throw TWholeTextError("unknown button " + Name);
}

std::vector<TButtonStep> ReadScript(const char *Path) {
    std::ifstream in(Path);
    if (!in)
        throw TWholeTextError(std::string("cannot open script ") + Path);
    std::vector<uint32_t> down;
    auto ensure = [&](size_t n) {
        if (down.size() <= n)
            down.resize(n + 1, 0);
    };
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb, name;
        if (!(words >> verb) || verb[0] == '#')
            continue;
        size_t n = 0, m = 0;
        if (verb == "seed") {
            words >> FixedSeed;
            SetSeedSource(ScriptSeed);
        } else if (verb == "pace") {
            words >> PaceMs;
        } else if (verb == "load") {
            words >> LoadSlot;
        } else if (verb == "updates") {
            words >> n;
            ensure(n - 1);
        } else if (verb == "press" || verb == "hold") {
            words >> n;
            m = n;
            if (verb == "hold")
                words >> m;
            ensure(m);
            while (words >> name)
                for (size_t i = n; i <= m; ++i)
                    down[i] |= ButtonBit(name);
        } else if (verb == "close") {
            words >> n;
            ensure(n);
            CloseUpdate = n;
        } else if (verb == "screenshot" || verb == "state") {
            words >> n >> name;
            (verb == "state" ? States : Screenshots).emplace(n, name);
        } else if (verb == "fail") {
            words >> n >> std::ws;
            std::getline(words, name);
            Failures[n] = name;
        } else if (verb == "final") {
            words >> FinalState;
        } else if (verb == "registers") {
            words >> name;
            SetRegisterDevice(name, 0);
        } else if (verb == "battery") {
            words >> name;
            SetBatteryDevice(name);
        } else if (verb == "menu") {
            std::string program;
            words >> name >> program;
            SetMenuProgram(name, program);
        } else {
            throw TWholeTextError("unknown script line: " + line);
        }
    }
    if (down.empty())
        down.resize(1, 0);
    down.back() |= 1u << 8; // START at the end ends the run
    // A screen left open ignores START: A, released and pressed again, closes
    // every one of them, and START then ends the game.
    for (int i = 0; i < 8; ++i) {
        down.push_back(1u << 12);
        down.push_back(0);
        down.push_back(1u << 8);
        down.push_back(0);
    }
    std::vector<TButtonStep> steps;
    for (size_t i = 0; i < down.size(); ++i)
        steps.push_back({static_cast<int32_t>(3000 + 40 * i), down[i]});
    return steps;
}

void WriteState(const std::string &File) {
    std::ofstream out(File);
    out << "Updates " << ScriptedStepsTaken() << "\nLevel " << Level << "\nColors " << Colors
        << "\nRest " << Rest << "\nStep " << Step << "\nUndo " << int(UndoAvailable) << "\nMoving "
        << int(Moving) << "\nMessageTimer " << MessageTimer << "\nMessage " << MessageText
        << "\nGameOverTimer " << GameOverTimer
        << "\nCursor " << CursorSide << ' ' << CursorLane << ' ' << CursorDepth << "\nNext "
        << int(NextColors[1]) << ' ' << int(NextColors[2]) << ' ' << int(NextColors[3]) << '\n';
    if (!Inside || !Outside)
        return; // the game has ended and released its board
    // Board rows, y = 1 first: ".." for an empty cell, else the colour digit
    // and 'o' resting, '<' '^' '>' 'v' flying left, up, right, down.
    for (int y = 1; y <= 10; ++y) {
        out << "Row ";
        for (int x = 1; x <= 10; ++x) {
            const TInsideBlock &c = Inside->Cell(x, y);
            if (c.Empty)
                out << "..";
            else
                out << char('0' + c.Color) << "o<^>v"[c.Motion % 5];
        }
        out << '\n';
    }
    for (int s = 1; s <= 4; ++s) {
        out << "Side" << s;
        for (int l = 1; l <= 10; ++l)
            for (int d = 1; d <= 3; ++d)
                out << ' ' << int(Outside->Slot(s, l, d).Color);
        out << '\n';
    }
}

void Snapshot(size_t Update) {
    for (auto [it, end] = Screenshots.equal_range(Update); it != end; ++it) {
        TVideoLock lock;
        SDL_SaveBMP(Screen, it->second.c_str());
    }
    for (auto [it, end] = States.equal_range(Update); it != end; ++it)
        WriteState(it->second);
}

// Runs in place of each sleep: the frame's sleep comes right before its
// button reading, so this is the moment "just before update n".
void ScriptedDelay(uint32_t Ms) {
    if (Ms != 40)
        return; // the splash, the menu wipe and the screens' polling pass at once
    static bool loaded = false;
    if (!loaded && LoadSlot > 0) {
        loaded = true;
        if (LoadGame(LoadSlot))
            DrawAll();
    }
    Snapshot(ScriptedStepsTaken());
    const auto failure = Failures.find(ScriptedStepsTaken());
    if (failure != Failures.end())
        throw TWholeTextError(failure->second);
    // A script used up where START could not act (the power-save wait takes
    // every step until SELECT) still ends the run.
    if (ScriptedButtonsDone())
        Quit = true;
    if (PaceMs)
        SDL_Delay(PaceMs);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zantro-scripted SCRIPT\n");
        return 2;
    }
    try {
        UseScriptedButtons(ReadScript(argv[1]));
    } catch (const std::exception &e) {
        PrintError(e);
        return 2;
    }
    if (CloseUpdate)
        CloseWindowAtStep(*CloseUpdate);
    SetPaceDelay(ScriptedDelay);
    const int status = RunGame();
    if (!FinalState.empty())
        WriteState(FinalState);
    return status;
}
