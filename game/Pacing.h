// The game's sleeps. The scripted build replaces the delay so its frames run
// faster than real time; everything else calls SDL_Delay through here.
#pragma once

#include <cstdint>

using TDelayFunction = void (*)(uint32_t Ms);

void PaceDelay(uint32_t Ms);
void SetPaceDelay(TDelayFunction Delay); // nullptr restores SDL_Delay
