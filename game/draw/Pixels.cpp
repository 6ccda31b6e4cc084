// Single pixels, for colour keys and the board grid.
#include "game/draw/Draw.h"

#include <cstring>

static uint8_t *PixelAddress(SDL_Surface *Surface, int X, int Y) {
    // Rows are pitch bytes apart, so any padding at a row's end is skipped; X counts whole pixels.
    return static_cast<uint8_t *>(Surface->pixels) + Y * Surface->pitch +
           X * Surface->format->BytesPerPixel;
}

uint32_t GetPixel(SDL_Surface *Surface, int X, int Y) {
    const uint8_t *p = PixelAddress(Surface, X, Y);
    switch (Surface->format->BytesPerPixel) {
    case 1: return p[0];
    case 2: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    // A 3-byte pixel is read most significant byte first, whatever the surface's byte order; 2-
    // and 4-byte pixels keep the host's order.
    case 3: return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    case 4: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    // Any other depth reads as 0, and PutPixel leaves it unchanged.
    default: return 0;
    }
}

void PutPixel(SDL_Surface *Surface, int X, int Y, uint32_t Value) {
    uint8_t *p = PixelAddress(Surface, X, Y);
    switch (Surface->format->BytesPerPixel) {
    case 1: p[0] = static_cast<uint8_t>(Value); break;
    case 2: {
        const uint16_t v = static_cast<uint16_t>(Value);
        std::memcpy(p, &v, 2);
        break;
    }
    case 3:
        p[0] = static_cast<uint8_t>(Value >> 16);
        p[1] = static_cast<uint8_t>(Value >> 8);
        p[2] = static_cast<uint8_t>(Value);
        break;
    case 4: std::memcpy(p, &Value, 4); break;
    default: break;
    }
}

uint32_t SwapRedBlue(uint32_t C) {
    // 0x00112233 becomes 0x00332211, and byte 3 is dropped.
    return ((C >> 16) & 0xFF) | ((C & 0xFF) << 16) | (C & 0xFF00);
}
