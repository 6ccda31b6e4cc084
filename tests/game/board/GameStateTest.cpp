/*
 * Pins the in-memory byte layout of TInsideBlocks and TOutsideBlocks by writing single fields and
 * reading them back at fixed byte offsets.
 */
#include "game/board/GameState.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(BoardImage, ByteOffsetsMatchTheSavedGameLayout) {
    TInsideBlocks board;
    std::memset(&board, 0, sizeof board);
    board.Cell(3, 7).Empty = 1;
    board.Cell(10, 10).Empty = 2;
    const auto *bytes = reinterpret_cast<const uint8_t *>(&board);
    EXPECT_EQ(bytes[106], 1);
    EXPECT_EQ(bytes[398], 2);

    TOutsideBlocks queues;
    std::memset(&queues, 0, sizeof queues);
    queues.Slot(4, 10, 3).Frame = 9;
    EXPECT_EQ(reinterpret_cast<const uint8_t *>(&queues)[239], 9);
}
