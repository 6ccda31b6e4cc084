// The cost of one play frame, in instructions counted by callgrind (which
// repeats exactly on a noisy machine), against the handheld's budget of about
// 8 million cycles in a 40 ms frame at 200 MHz; and the pixels each frame
// pushes to the display against the pixels it changed.
//
// Run from the game's working folder (make bench does): it runs itself under
// valgrind once per scenario and prints one table.
#include "device/GP2Xjoy.h"
#include "device/ScriptedButtons.h"
#include "game/FrameLoop.h"
#include "game/Pacing.h"
#include "game/board/GameState.h"
#include "game/board/Random.h"
#include "game/board/Rules.h"
#include "game/draw/Draw.h"
#include "game/draw/Painters.h"
#include "game/media/Images.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr double BudgetCycles = 8'000'000.0;

struct TScenario {
    const char *Name;
    const char *What;
    double GoalShare; // of the budget
    void (*Prepare)();
    void (*Measure)();
};

uint32_t Seed() { return 12345; }
void NoDelay(uint32_t) {}

void SetUpGame() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    Screen = SDL_SetVideoMode(320, 240, 24, 0);
    TTF_Init();
    OpenFont("data/elegance.ttf", 16);
    Skin = "default";
    if (!Screen || !Font || !LoadImages()) {
        std::fprintf(stderr, "frame_cost: run it from the game's working folder\n");
        std::exit(2);
    }
    // A running game has long since rendered every digit: start with the
    // font's glyph cache as warm as that.
    DrawText(Screen, "0123456789", 0, 0, 0xFFFFFF);
    AllocateBoardBuffers();
    UseScriptedButtons({});
    Joystick = new TJoystick(0);
    SetPaceDelay(NoDelay);
    SetSeedSource(Seed);
    Colors = ConfigColors = 5;
    NextBlock = 3;
    Sound = 0;
    MenuState = MenuClosed;
    CursorSide = PrevCursorSide = 2;
    CursorLane = PrevCursorLane = 1;
    CursorDepth = 3;
    Level = 30; // a fuller board than level 1
    NewLevel();
    while (MessageTimer)
        RunFrame();
    RunFrame(); // settles Moving and the first highlight
}

void EmptyRow(int Y) {
    for (int x = 1; x <= 10; ++x)
        Inside->Cell(x, Y).Empty = 1;
}

void PrepareIdle() {}

void PrepareFlight() {
    // A row of blocks flying right across an empty lane.
    EmptyRow(5);
    for (int x = 1; x <= 3; ++x)
        Inside->Cell(x, 5) = {static_cast<uint8_t>(x % Colors), 3, 0, 0};
    Moving = 1;
    RunFrame(); // the first step moves
}

void PrepareRemoval() {
    // Everything at rest and an L of one colour waiting to vanish.
    EmptyRow(5);
    EmptyRow(6);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            Inside->Cell(x, y).Motion = 0;
    Inside->Cell(4, 5) = {2, 0, 0, 0};
    Inside->Cell(5, 5) = {2, 0, 0, 0};
    Inside->Cell(5, 6) = {2, 0, 0, 0};
    Moving = 1;
}

void MeasureFrame() { RunFrame(); }
void MeasureDrawAll() { DrawAll(); }

const TScenario Scenarios[] = {
    {"idle", "a frame with the board at rest", 0.015, PrepareIdle, MeasureFrame},
    {"flight", "a frame of flight", 0.015, PrepareFlight, MeasureFrame},
    {"removal", "a frame that removes a group", 0.015, PrepareRemoval, MeasureFrame},
    {"drawall", "the full redraw DrawAll", 0.25, PrepareIdle, MeasureDrawAll},
};

const TScenario *Find(const std::string &Name) {
    for (const TScenario &s : Scenarios)
        if (Name == s.Name)
            return &s;
    return nullptr;
}

// Pixels of the screen that differ from Before.
long ChangedPixels(const std::vector<uint8_t> &Before) {
    long changed = 0;
    const uint8_t *now = static_cast<const uint8_t *>(Screen->pixels);
    for (int y = 0; y < Screen->h; ++y)
        for (int x = 0; x < Screen->w; ++x) {
            const size_t at = size_t(y) * Screen->pitch + size_t(x) * 3;
            changed += std::memcmp(now + at, Before.data() + at, 3) != 0;
        }
    return changed;
}

// Inside valgrind: prepare, then count only the measured call.
int RunMeasured(const TScenario &S) {
    SetUpGame();
    S.Prepare();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    S.Measure();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT("measured");
    return 0;
}

// Outside valgrind: the pushed and changed pixels of the same call.
void PixelCounts(const TScenario &S, long &Pushed, long &Changed) {
    S.Prepare();
    std::vector<uint8_t> before(static_cast<uint8_t *>(Screen->pixels),
                                static_cast<uint8_t *>(Screen->pixels) + Screen->pitch * Screen->h);
    std::vector<SDL_Rect> pushes;
    RecordPushes(&pushes);
    S.Measure();
    RecordPushes(nullptr);
    Pushed = 0;
    for (const SDL_Rect &r : pushes)
        Pushed += long(r.w) * r.h;
    Changed = ChangedPixels(before);
}

long Instructions(const std::string &Self, const TScenario &S) {
    char dir[] = "/tmp/zantro-bench-XXXXXX";
    if (!mkdtemp(dir))
        return -1;
    const std::string out = std::string(dir) + "/cg.out";
    const std::string cmd = "valgrind --tool=callgrind --collect-atstart=no --instr-atstart=no "
                            "--callgrind-out-file=" + out + " '" + Self + "' --measure " + S.Name +
                            " > /dev/null 2>&1";
    long total = -1;
    if (std::system(cmd.c_str()) == 0) {
        // The dump taken after the measured call ("measured") holds its count.
        for (int part = 1; part < 4 && total < 0; ++part) {
            std::ifstream in(out + "." + std::to_string(part));
            for (std::string line; std::getline(in, line);)
                if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
                    total = std::atol(line.c_str() + line.find(':') + 1);
            if (total == 0)
                total = -1;
        }
    }
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
    return total;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::string(argv[1]) == "--measure") {
        const TScenario *s = Find(argv[2]);
        return s ? RunMeasured(*s) : 2;
    }
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 2;
    self[n] = 0;

    std::printf("%-8s %-34s %12s %9s %7s %10s %10s %6s\n", "frame", "what", "instructions", "budget",
                "goal", "pushed px", "changed px", "ratio");
    bool allMet = true;
    for (const TScenario &s : Scenarios) {
        const long count = Instructions(self, s);
        SetUpGame();
        long pushed = 0, changed = 0;
        PixelCounts(s, pushed, changed);
        const double share = count / BudgetCycles;
        const bool met = count >= 0 && share <= s.GoalShare;
        allMet = allMet && met;
        std::printf("%-8s %-34s %12ld %8.2f%% %6.1f%% %10ld %10ld %6.2f %s\n", s.Name, s.What, count,
                    100 * share, 100 * s.GoalShare, pushed, changed,
                    changed ? double(pushed) / changed : 0.0, met ? "ok" : "OVER");
        FreeImages();
        FreeBoardBuffers();
        delete Joystick;
        Joystick = nullptr;
        TTF_CloseFont(Font);
        Font = nullptr;
        TTF_Quit();
        SDL_Quit();
    }
    std::printf("%s\n", allMet ? "every frame within its goal" : "some frames over their goal");
    return 0;
}
