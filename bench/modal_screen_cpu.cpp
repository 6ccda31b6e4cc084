// The share of one CPU core that the real game takes while the rules screen
// (and the new-game question) waits for a key, against the goal of under a
// fifth of a core. The whole game runs, start-up, frame loop, menu and
// screen, on SDL's dummy video and audio drivers with the keyboard standing
// in for the pad; its keys are put into SDL's event queue: X, DOWN to the
// item, B. After a second for the menu wipe, the process's CPU time
// (every thread) is taken over three seconds, then the window is closed.
//
// Run from the game's working folder (make bench does). Each screen runs in
// a child process of its own, as the game runs once per process.
#include "game/FrameLoop.h"
#include "game/Pacing.h"
#include "game/board/GameState.h"

#include <SDL/SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr double GoalShare = 0.20;
constexpr double MeasuredSeconds = 3.0;

struct TScenario {
    const char *Name;
    int Item; // menu item, 0 New ... 4 Rules
};
const TScenario Scenarios[] = {{"rules", 4}, {"new game", 0}};

struct TResult {
    double CpuSeconds, WallSeconds;
    bool ScreenHeld; // no frame ran and the menu stood on the item throughout
    int Status;
};

const TScenario *Current = nullptr;
std::atomic<int> Frames{0};
std::thread Meter;
TResult Result{};

double Seconds(clockid_t Clock) {
    timespec t{};
    clock_gettime(Clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void PushKey(SDLKey Sym) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = Sym;
    SDL_PushEvent(&event);
}

// Beside the game: waits for the screen, measures, then closes the window.
void Measure() {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int frames = Frames;
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID), wall = Seconds(CLOCK_MONOTONIC);
    std::this_thread::sleep_for(std::chrono::duration<double>(MeasuredSeconds));
    Result.CpuSeconds = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    Result.WallSeconds = Seconds(CLOCK_MONOTONIC) - wall;
    Result.ScreenHeld = Frames == frames && MenuState == Current->Item;
    PushKey(SDLK_a); // leaves the screen even where a close would not
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// The game's sleeps, real, with the keys played on the frame loop's own
// thread just before its button readings: one key every other frame.
void PlayingDelay(uint32_t Ms) {
    SDL_Delay(Ms);
    if (Ms != 40)
        return;
    const int frame = ++Frames;
    const int firstDown = 7, confirm = firstDown + 2 * Current->Item;
    if (frame == 5)
        PushKey(SDLK_x);
    else if (frame >= firstDown && frame < confirm && (frame - firstDown) % 2 == 0)
        PushKey(SDLK_DOWN);
    else if (frame == confirm) {
        PushKey(SDLK_b);
        Meter = std::thread(Measure);
    }
}

// In the child: the game with its progress lines out of the way.
TResult RunScenario(const TScenario &S) {
    Current = &S;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    SetPaceDelay(PlayingDelay);
    Result.Status = RunGame();
    if (Meter.joinable())
        Meter.join();
    else
        Result.Status = -1; // the screen was never asked for
    return Result;
}

} // namespace

int main() {
    std::printf("%-9s %8s %8s %8s %7s\n", "screen", "cpu s", "wall s", "share", "goal");
    std::fflush(stdout);
    bool allMet = true;
    for (const TScenario &s : Scenarios) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return 2;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            const TResult r = RunScenario(s);
            const bool sent = write(pipeEnds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
            _exit(sent ? 0 : 1);
        }
        close(pipeEnds[1]);
        TResult r{};
        const bool got = read(pipeEnds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        const double share = r.WallSeconds > 0 ? r.CpuSeconds / r.WallSeconds : 1.0;
        const bool valid = got && r.Status == 0 && r.ScreenHeld;
        const bool met = valid && share < GoalShare;
        allMet = allMet && met;
        std::printf("%-9s %8.3f %8.3f %7.1f%% %6.1f%% %s\n", s.Name, r.CpuSeconds, r.WallSeconds,
                    100 * share, 100 * GoalShare,
                    !valid ? "NOT MEASURED (the screen did not stay open, or the game failed)"
                    : met  ? "ok"
                           : "OVER");
        std::fflush(stdout);
    }
    std::printf("%s\n", allMet ? "every screen within its goal" : "some screen over its goal");
    return 0;
}
