// The logo animation, the status corner and the power-save blinker, each on
// a thread of its own. A stop is cooperative: the thread ends at the top of a
// pass, where it holds no lock and draws nothing, and its sleep is cut short.
#pragma once

#include <atomic>
#include <cstdint>

struct SDL_Thread;

extern SDL_Thread *LogoThreadHandle;
extern SDL_Thread *StatusThreadHandle;
extern SDL_Thread *BlinkThreadHandle;
extern std::atomic<int32_t> LogoFrame;     // last logo frame shown, 0..19
extern std::atomic<uint16_t> BatteryLevel; // last battery level read, 0..7

bool StartLogoThread();
bool StartStatusThread();
bool StartBlinkThread();

// Each returns when its thread has ended; a thread not running is no-op.
void StopLogoThread();
void StopStatusThread();
void StopBlinkThread();

int LogoThread(void *Data);
int StatusThread(void *Data);
int BlinkThread(void *Data);
