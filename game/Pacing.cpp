/*
 * Sends every game sleep through a swappable function pointer that starts as SDL_Delay.
 */
#include "game/Pacing.h"

#include <SDL/SDL.h>

static void RealDelay(uint32_t Ms) { SDL_Delay(Ms); }

static TDelayFunction CurrentDelay = RealDelay;

void PaceDelay(uint32_t Ms) { CurrentDelay(Ms); }

void SetPaceDelay(TDelayFunction Delay) { CurrentDelay = Delay ? Delay : RealDelay; }
