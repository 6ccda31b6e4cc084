// The one random generator of the game: MT19937, reseeded at every new level.
#pragma once

#include <cstdint>

// Where a reseed takes its seed from. The game uses the clock in whole
// seconds; tests install a fixed source to get known levels.
using TSeedSource = uint32_t (*)();

// Installs Source for every later reseed; nullptr goes back to the clock.
void SetSeedSource(TSeedSource Source);
// The clock source: seconds since 1970, truncated to 32 bits.
uint32_t ClockSeed();
// Restarts the generator from the current seed source.
void SeedRandom();
// A number from 0 to N - 1: the upper half of the 64-bit product of the next
// 32-bit output and N.
uint32_t Random(uint32_t N);
