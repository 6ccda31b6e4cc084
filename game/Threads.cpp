/*
 * Runs three background loops (the logo animation, the battery and frequency corner, and the
 * output-bit blinker), each on its own SDL thread. Start clears the loop's stop flag and creates
 * the thread. Stop sets the flag under its mutex, wakes the sleep and joins the thread. Each loop
 * checks Running at the top of a pass, does one pass of work, then sleeps through
 * SleepUnlessStopped. The loops also read the shared atomics Quit and MenuState, and the status
 * pass draws while a TVideoLock is held.
 */
#include "game/Threads.h"

#include "device/GP2Xjoy.h"
#include "device/VideoLock.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"

#include <SDL/SDL.h>
#include <SDL/SDL_thread.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

// Null while the thread is not running; Stop resets it after the join, which is why a second Stop
// returns at once.
SDL_Thread *LogoThreadHandle = nullptr;
SDL_Thread *StatusThreadHandle = nullptr;
SDL_Thread *BlinkThreadHandle = nullptr;
// Advanced before each draw, so a run starting from 0 shows frame 1 first, and frame 19 is
// followed by 0.
std::atomic<int32_t> LogoFrame{0};
std::atomic<uint16_t> BatteryLevel{0};

namespace {

// The stop request of one thread and the wait that it cuts short.
struct TStopSignal {
    std::mutex Mutex;
    std::condition_variable Wake;
    // Guarded by Mutex: written by Start and Stop, read by the thread between passes.
    bool Requested = false;
};

// Never destroyed: a thread still sleeping at exit must not meet a condition
// variable that is being torn down under it.
TStopSignal &LogoStop = *new TStopSignal;
TStopSignal &StatusStop = *new TStopSignal;
TStopSignal &BlinkStop = *new TStopSignal;

// Sleeps Ms milliseconds; true when the thread should go on (no stop asked
// for and the game not quitting).
bool SleepUnlessStopped(TStopSignal &Signal, uint32_t Ms) {
    std::unique_lock<std::mutex> lock(Signal.Mutex);
    // The predicate ignores spurious wake-ups and ends the wait early only on a stop request. Quit
    // does not wake it, so a quit is noticed only when the full sleep ends.
    Signal.Wake.wait_for(lock, std::chrono::milliseconds(Ms), [&] { return Signal.Requested; });
    return !Signal.Requested && !Quit;
}

bool Running(TStopSignal &Signal) {
    std::lock_guard<std::mutex> lock(Signal.Mutex);
    return !Signal.Requested && !Quit;
}

bool Start(SDL_Thread *&Handle, TStopSignal &Signal, int (*Body)(void *)) {
    {
        std::lock_guard<std::mutex> lock(Signal.Mutex);
        // Cleared before the thread exists, so a thread started again after a Stop does not see
        // the old request and end at once.
        Signal.Requested = false;
    }
    Handle = SDL_CreateThread(Body, nullptr);
    return Handle != nullptr;
}

void Stop(SDL_Thread *&Handle, TStopSignal &Signal) {
    if (!Handle)
        return;
    {
        std::lock_guard<std::mutex> lock(Signal.Mutex);
        // Set under the same mutex the waiter checks its predicate with, so a notify cannot fall
        // between that check and the wait.
        Signal.Requested = true;
    }
    Signal.Wake.notify_all();
    // Blocks until the body returns: at most the rest of one pass, because the sleep is cut short.
    SDL_WaitThread(Handle, nullptr);
    Handle = nullptr;
}

void DrawStatusCorner() {
    TVideoLock lock;
    BlitPart(picBack, Screen, 6, 8, 6, 8, 34, 16);
    // While music plays the corner shows FrequencyHi; otherwise it shows Frequency.
    CurrentFrequency = Music ? FrequencyHi.load() : Frequency.load();
    SDL_Rect r;
    MakeRect(r, 6, 8, 40, 0);
    DrawTextIn(Screen, std::to_string(CurrentFrequency.load()), r, 0x8080FF, taCenter);
    SDL_UpdateRect(Screen, 6, 8, 34, 16);
    BlitPart(picBack, Screen, 16, 214, 16, 214, 16, 16);
    // Each battery level is one 16-pixel column of the sprite; level 3, for example, is taken from
    // x 48.
    BlitPart(picBattery, Screen, 16 * BatteryLevel, 0, 16, 214, 16, 16);
    SDL_UpdateRect(Screen, 16, 214, 16, 16);
}

} // namespace

int LogoThread(void *) {
    while (Running(LogoStop)) {
        LogoFrame = (LogoFrame + 1) % 20;
        // The 20 logo frames are stacked 29 pixels apart, so frame 5 is taken from y 145.
        BlitPartUpdate(picLogo, Screen, 0, 29 * LogoFrame, 246, 208, 70, 29);
        if (!SleepUnlessStopped(LogoStop, 40))
            break;
    }
    return 0;
}

int StatusThread(void *) {
    while (Running(StatusStop)) {
        // While the menu is open the battery is not read and the corner is not drawn, but the
        // minute's sleep still follows.
        if (MenuState == MenuClosed) {
            BatteryLevel = ReadBattery();
            DrawStatusCorner();
        }
        if (!SleepUnlessStopped(StatusStop, 60000))
            break;
    }
    return 0;
}

int BlinkThread(void *) {
    while (Running(BlinkStop)) {
        // One toggle per second, for as long as the thread runs.
        ToggleOutputBit();
        if (!SleepUnlessStopped(BlinkStop, 1000))
            break;
    }
    return 0;
}

bool StartLogoThread() { return Start(LogoThreadHandle, LogoStop, LogoThread); }
bool StartStatusThread() { return Start(StatusThreadHandle, StatusStop, StatusThread); }
bool StartBlinkThread() { return Start(BlinkThreadHandle, BlinkStop, BlinkThread); }

void StopLogoThread() { Stop(LogoThreadHandle, LogoStop); }
void StopStatusThread() { Stop(StatusThreadHandle, StatusStop); }
void StopBlinkThread() { Stop(BlinkThreadHandle, BlinkStop); }
