// Geometry of the lanes: which cell lies at a given distance from a side.
#pragma once

#include <cstdint>

struct TCellPos {
    int32_t X;
    int32_t Y;
};

// The cell at distance K (1 = the edge cell) from Side (1..4) in Lane.
inline TCellPos LaneCell(int32_t Side, int32_t Lane, int32_t K) {
    switch (Side) {
    case 1: return {K, Lane};
    case 2: return {Lane, K};
    case 3: return {11 - K, Lane};
    default: return {Lane, 11 - K};
    }
}

// A block shot in from Side flies toward the opposite side: 1<->3, 2<->4.
inline uint8_t OppositeSide(int32_t Side) { return static_cast<uint8_t>((Side + 1) % 4 + 1); }
