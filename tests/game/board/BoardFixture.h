// A fresh board for every test, and board pictures to set and compare it.
//
// A picture is up to 10 rows (y = 1 first) of 10 two-character cells:
// ".." is an empty cell, otherwise a colour digit and a direction:
// 'o' resting (motion 0), '<' left (1), '^' up (2), '>' right (3), 'v' down (4).
#pragma once

#include "game/board/GameState.h"
#include "device/ScriptedButtons.h"
#include "game/board/Random.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using TPicture = std::vector<std::string>;

constexpr uint32_t FixedSeed = 20240611;
inline uint32_t FixedSeedSource() { return FixedSeed; }

inline const char *MotionMarks() { return "o<^>v"; }

inline void SetBoard(const TPicture &Rows) {
    for (int y = 1; y <= 10; ++y) {
        const std::string row = y <= static_cast<int>(Rows.size()) ? Rows[y - 1] : std::string();
        for (int x = 1; x <= 10; ++x) {
            const std::string cell = row.size() >= size_t(2 * x) ? row.substr(2 * (x - 1), 2) : "..";
            TInsideBlock &block = Inside->Cell(x, y);
            if (cell == "..") {
                block = {0, 0, 1, 0};
                continue;
            }
            const std::string marks = MotionMarks();
            block = {static_cast<uint8_t>(cell[0] - '0'), static_cast<uint8_t>(marks.find(cell[1])), 0, 0};
        }
    }
}

inline TPicture BoardPicture() {
    TPicture rows;
    for (int y = 1; y <= 10; ++y) {
        std::string row;
        for (int x = 1; x <= 10; ++x) {
            const TInsideBlock &block = Inside->Cell(x, y);
            if (block.Empty)
                row += "..";
            else
                row += {static_cast<char>('0' + block.Color), MotionMarks()[block.Motion]};
        }
        rows.push_back(row);
    }
    return rows;
}

// Rows left out of a picture are empty.
inline TPicture Full(TPicture Rows) {
    Rows.resize(10);
    for (auto &row : Rows)
        row.resize(20, '.');
    return Rows;
}

// Every slot of lane Lane on Side gets the colours A, B, C (slots 1, 2, 3).
inline void SetLane(int Side, int Lane, uint8_t A, uint8_t B, uint8_t C) {
    Outside->Slot(Side, Lane, 1).Color = A;
    Outside->Slot(Side, Lane, 2).Color = B;
    Outside->Slot(Side, Lane, 3).Color = C;
}

inline std::vector<uint8_t> LaneColors(int Side, int Lane) {
    return {Outside->Slot(Side, Lane, 1).Color, Outside->Slot(Side, Lane, 2).Color,
            Outside->Slot(Side, Lane, 3).Color};
}

// An independent replay of the game's draws: the generator with the fixed
// seed and the draw rule, so tests know which colours come next.
struct TReplay {
    std::mt19937 Generator{FixedSeed};
    uint32_t Draw(uint32_t N) { return static_cast<uint32_t>((uint64_t(Generator()) * N) >> 32); }
    // Skips what NewLevel draws for a level that places Placements blocks.
    void SkipNewLevel(int Placements) { Generator.discard(120 + 100 + 2 * Placements + 3); }
};

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        AllocateBoardBuffers();
        SetSeedSource(FixedSeedSource);
        Level = 1;
        Colors = 5;
        Rest = Step = 0;
        Sound = 0;
        MenuState = MenuClosed;
        UndoAvailable = Moving = OutsideDirty = InsideChanged = NextDirty = StatusDirty = 0;
        MessageTimer = GameOverTimer = 0;
        CursorSide = PrevCursorSide = 2;
        CursorLane = PrevCursorLane = 1;
        CursorDepth = 3;
        Joystick = nullptr;
        for (int i = 0; i < 4; ++i)
            NextColors[i] = NextColorsUndo[i] = 0;
        SetBoard({});
    }
    void TearDown() override {
        Joystick = nullptr; // a test's reader is its own to free
        UseLiveButtons();
        SetSeedSource(nullptr);
        FreeBoardBuffers();
    }
};
