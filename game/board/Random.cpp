/*
 * Holds the game's one MT19937 and its replaceable seed source; Random scales each output into a
 * range.
 */
#include "game/board/Random.h"

#include <ctime>
#include <random>

static std::mt19937 Generator;
static TSeedSource SeedSource = ClockSeed;

void SetSeedSource(TSeedSource Source) { SeedSource = Source ? Source : ClockSeed; }

uint32_t ClockSeed() { return static_cast<uint32_t>(std::time(nullptr)); }

void SeedRandom() { Generator.seed(SeedSource()); }

uint32_t Random(uint32_t N) {
    // For example, output 0x80000000 with N 10 gives 5 × 2^32, so the result is 5.
    const uint64_t product = static_cast<uint64_t>(Generator()) * N;
    return static_cast<uint32_t>(product >> 32);
}
