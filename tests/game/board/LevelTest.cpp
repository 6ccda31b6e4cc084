/*
 * Checks what NewLevel makes of a level number (board, counters and message), the exact order in
 * which it takes random numbers, and the clock seed and bounded draws beneath it. TReplay yields
 * the same sequence of draws as the game, so a test can predict every colour and placement
 * NewLevel produced.
 */
#include "BoardFixture.h"

#include "game/board/Rules.h"

#include <ctime>

using LevelTest = BoardTest;

TEST_F(LevelTest, PlacementsFollowTheLevelNumberAndWrapAfterNinety) {
    const struct {
        int32_t level;
        int32_t placements;
    } cases[] = {{1, 4}, {2, 5}, {61, 64}, {90, 93}, {91, 4}, {181, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        Level = c.level;
        Moving = 1;
        UndoAvailable = 1;
        Step = 9;
        NewLevel();
        int occupied = 0;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                const TInsideBlock &cell = Inside->Cell(x, y);
                occupied += cell.Empty ? 0 : 1;
                EXPECT_EQ(cell.Motion, 0);
                EXPECT_EQ(cell.Changed, 0);
                EXPECT_LT(cell.Color, Colors);
            }
        // A cell drawn twice holds one block; Rest counts the blocks.
        EXPECT_GE(occupied, 1);
        EXPECT_LE(occupied, c.placements);
        EXPECT_EQ(Rest, occupied);
        EXPECT_EQ(Step, 0);
        EXPECT_EQ(Level, c.level);
        EXPECT_EQ(Colors, 5);
        EXPECT_EQ(Moving, 1) << "a new level leaves the flight flag alone";
        EXPECT_EQ(UndoAvailable, 0);
        EXPECT_EQ(MessageTimer, 15);
        EXPECT_EQ(MessageText, "Level   " + std::to_string(c.level));
    }
}

TEST_F(LevelTest, DrawsQueuesBoardPlacementsAndPreviewInThatOrder) {
    Level = 3;
    Colors = 7;
    // This frame shows that NewLevel clears every glow before drawing.
    Outside->Slot(2, 4, 1).Frame = 6;
    NewLevel();

    TReplay replay;
    // Draw order: each outside slot's colour with side fastest, then slot, then lane; then each
    // cell's colour column by column, even for cells left empty; then x and y of each placement;
    // then the three preview colours.
    for (int lane = 1; lane <= 10; ++lane)
        for (int slot = 1; slot <= 3; ++slot)
            for (int side = 1; side <= 4; ++side) {
                const TOutsideBlock &block = Outside->Slot(side, lane, slot);
                ASSERT_EQ(block.Color, replay.Draw(7)) << side << "/" << lane << "/" << slot;
                ASSERT_EQ(block.Frame, 0);
            }
    bool expectEmpty[11][11];
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            ASSERT_EQ(Inside->Cell(x, y).Color, replay.Draw(7)) << x << "," << y;
            expectEmpty[x][y] = true;
        }
    // Level 3 gives 3 + 3 = 6 placements, and two of them may hit the same cell.
    for (int i = 0; i < 6; ++i) {
        const uint32_t x = replay.Draw(10) + 1;
        const uint32_t y = replay.Draw(10) + 1;
        expectEmpty[x][y] = false;
    }
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            EXPECT_EQ(Inside->Cell(x, y).Empty, expectEmpty[x][y] ? 1 : 0) << x << "," << y;
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(NextColors[i], replay.Draw(7));
}

TEST_F(LevelTest, TheSameSecondGivesTheSameLevel) {
    NewLevel();
    const TPicture first = BoardPicture();
    const std::vector<uint8_t> lane = LaneColors(3, 7);
    // The board and a lane are spoiled between the calls, so equal results show that the second
    // call rebuilt them from the same seed.
    SetBoard({});
    SetLane(3, 7, 9, 9, 9);
    NewLevel();
    EXPECT_EQ(BoardPicture(), first);
    EXPECT_EQ(LaneColors(3, 7), lane);
}

TEST_F(LevelTest, WithoutASeedSourceTheClockSeedsInWholeSeconds) {
    SetSeedSource(nullptr);
    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    const uint32_t seed = ClockSeed();
    const uint32_t after = static_cast<uint32_t>(std::time(nullptr));
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after);
}

TEST_F(LevelTest, DrawsStayBelowTheirBound) {
    SeedRandom();
    // A bound of 1 may only ever give 0.
    for (uint32_t n : {1u, 2u, 10u, 11u})
        for (int i = 0; i < 200; ++i)
            ASSERT_LT(Random(n), n);
}
