// A game in the middle of play, for the tests of what buttons and screens may
// change, and byte images of the game state to tell whether they changed it.
#pragma once

#include "game/board/GameState.h"

#include <cstring>
#include <string>

// Level 37 with 8 colours (6 configured), a shot taken and undo available;
// board, undo buffers and queues hold patterns of their own.
inline void PlaceGameInPlay() {
    Level = 37;
    Colors = 8;
    ConfigColors = 6;
    Rest = 17;
    Step = 23;
    MessageTimer = 0;
    UndoAvailable = 1;
    Quit = false;
    auto *bytes = reinterpret_cast<uint8_t *>(Inside);
    for (size_t i = 0; i < sizeof *Inside; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 % 5);
    std::memset(InsideUndo, 1, sizeof *InsideUndo);
    std::memset(Outside, 2, sizeof *Outside);
    std::memset(OutsideUndo, 3, sizeof *OutsideUndo);
    NextColors[1] = 4, NextColors[2] = 5, NextColors[3] = 6;
}

template <typename T> void AppendBytes(std::string &Image, const T &Value) {
    Image.append(reinterpret_cast<const char *>(&Value), sizeof Value);
}

// The board, its undo copy, the queues, the preview and the counters.
inline std::string BoardImage() {
    std::string image;
    AppendBytes(image, *Inside);
    AppendBytes(image, *InsideUndo);
    AppendBytes(image, *Outside);
    AppendBytes(image, *OutsideUndo);
    AppendBytes(image, NextColors);
    AppendBytes(image, NextColorsUndo);
    for (int32_t v : {Level, Colors, Rest, Step, int32_t(UndoAvailable)})
        AppendBytes(image, v);
    return image;
}

// What a menu screen could change of the game: the board and the message.
inline std::string GameImage() {
    std::string image = BoardImage();
    AppendBytes(image, MessageTimer);
    return image + MessageText;
}
