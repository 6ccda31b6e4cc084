// Groups of three or more blocks of one colour vanish.
#include "game/board/GameState.h"
#include "game/board/Rules.h"
#include "game/media/Sounds.h"

#include <cstring>

void FloodCount(int32_t X, int32_t Y, uint8_t Color, int32_t &N) {
    const TInsideBlock &cell = Inside->Cell(X, Y);
    if (cell.Empty || Match->Mark(X, Y) || cell.Color != Color)
        return;
    ++N;
    Match->Mark(X, Y) = 1;
    if (X > 1)
        FloodCount(X - 1, Y, Color, N);
    if (X < 10)
        FloodCount(X + 1, Y, Color, N);
    if (Y > 1)
        FloodCount(X, Y - 1, Color, N);
    if (Y < 10)
        FloodCount(X, Y + 1, Color, N);
}

// Needs no marks: the cells it empties stop the search.
void FloodRemove(int32_t X, int32_t Y, uint8_t Color) {
    TInsideBlock &cell = Inside->Cell(X, Y);
    if (cell.Empty || cell.Color != Color)
        return;
    cell.Empty = 1;
    cell.Changed = 1;
    if (X > 1)
        FloodRemove(X - 1, Y, Color);
    if (X < 10)
        FloodRemove(X + 1, Y, Color);
    if (Y > 1)
        FloodRemove(X, Y - 1, Color);
    if (Y < 10)
        FloodRemove(X, Y + 1, Color);
}

void RemoveGroups() {
    std::memset(Match, 0, sizeof *Match);
    // The first cell of a group in this order counts and marks all of it, so
    // each group is counted once and vanishes with its own sound.
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            const uint8_t color = Inside->Cell(x, y).Color;
            int32_t n = 0;
            FloodCount(x, y, color, n);
            if (n > 2) {
                PlaySoundEffect(sndKill);
                FloodRemove(x, y, color);
                InsideChanged = 1;
            }
        }
    Moving = 0;
}
