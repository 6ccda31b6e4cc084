// The board, the queues, their undo copies and the module-level game state
// that every part of the game reads and writes. Plain data, no SDL.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

struct TJoystick;

// One board cell. Laid out byte for byte as saved games store it.
struct TInsideBlock {
    uint8_t Color;   // colour index, row of the block sprite sheet
    uint8_t Motion;  // 0 placed by the level, 1..4 the side it flies toward
    uint8_t Empty;   // 1: no block here (Color/Motion are stale)
    uint8_t Changed; // 1: the cell must be repainted
};

// One queue slot: a colour and its highlight frame (0..11, 0 = none).
struct TOutsideBlock {
    uint8_t Color;
    uint8_t Frame;
};

// The board, column-major: cell (x, y), both 1..10, at byte (x-1)*40 + (y-1)*4.
struct TInsideBlocks {
    TInsideBlock Cells[10][10];
    TInsideBlock &Cell(int x, int y) { return Cells[x - 1][y - 1]; }
    const TInsideBlock &Cell(int x, int y) const { return Cells[x - 1][y - 1]; }
};

// The queues: side 1 left, 2 top, 3 right, 4 bottom; lane 1..10; slot 1..3
// (slot 1 next to the board). Slot (s, l, d) at byte (s-1)*60 + (l-1)*6 + (d-1)*2.
struct TOutsideBlocks {
    TOutsideBlock Slots[4][10][3];
    TOutsideBlock &Slot(int s, int l, int d) { return Slots[s - 1][l - 1][d - 1]; }
    const TOutsideBlock &Slot(int s, int l, int d) const { return Slots[s - 1][l - 1][d - 1]; }
};

// Visited marks of the group search, cell (x, y) at byte (x-1)*10 + (y-1).
struct TMatchBlocks {
    uint8_t Marks[10][10];
    uint8_t &Mark(int x, int y) { return Marks[x - 1][y - 1]; }
};

static_assert(sizeof(TInsideBlock) == 4, "board cell is 4 bytes");
static_assert(offsetof(TInsideBlock, Motion) == 1 && offsetof(TInsideBlock, Empty) == 2 &&
                  offsetof(TInsideBlock, Changed) == 3,
              "board cell fields follow one another");
static_assert(sizeof(TOutsideBlock) == 2 && offsetof(TOutsideBlock, Frame) == 1, "queue slot is 2 bytes");
static_assert(sizeof(TInsideBlocks) == 400, "board image is 400 bytes");
static_assert(sizeof(TOutsideBlocks) == 240, "queue image is 240 bytes");
static_assert(sizeof(TMatchBlocks) == 100, "mark image is 100 bytes");

// The five board buffers, allocated zero-filled by start-up and kept for the run.
extern TOutsideBlocks *Outside;
extern TOutsideBlocks *OutsideUndo;
extern TInsideBlocks *Inside;
extern TInsideBlocks *InsideUndo;
extern TMatchBlocks *Match;

// Allocates the five buffers zero-filled, in the order above.
void AllocateBoardBuffers();
// Frees them in the order Outside, OutsideUndo, Inside, InsideUndo, Match.
void FreeBoardBuffers();

// Game state.
extern int32_t Level;
extern int32_t Colors;
extern int32_t ConfigColors;
extern int32_t Rest;
extern int32_t Step;
extern uint8_t NextColors[4];     // used 1..3
extern uint8_t NextColorsUndo[4]; // used 1..3
extern int32_t CursorSide;
extern int32_t CursorLane;
extern int32_t CursorDepth;
extern int32_t PrevCursorSide;
extern int32_t PrevCursorLane;
extern int32_t PointerX;
extern int32_t PointerY;
extern uint8_t UndoAvailable;
extern uint8_t Moving;
extern uint8_t OutsideDirty; // 0 none, 1 cursor lanes, 2 all queues
// Lanes whose queue colours or glow changed since they were last painted:
// bit Lane - 1 of ChangedLanes[Side], sides 1..4. The cursor-lane repaint
// paints these too, so a lane the cursor has left, or a shot has changed,
// does not keep its old look however many moves came between two repaints.
extern uint16_t ChangedLanes[5]; // used 1..4
extern uint8_t InsideChanged;
extern uint8_t NextDirty;
extern uint8_t StatusDirty;
extern int32_t MessageTimer;
extern std::string MessageText;
extern int32_t GameOverTimer;

// Shared with the background threads, hence atomic (each is one plain value).
extern std::atomic<uint8_t> MenuState; // 255 playing; 0..4 menu open on that item
extern std::atomic<bool> Quit;
extern std::atomic<uint16_t> CurrentFrequency;

// Values read from the settings file.
extern int32_t NextBlock;
extern uint8_t Sound;
extern std::atomic<bool> Music;
extern std::string PathMusic;
extern int32_t Volume;
extern std::string Skin;
extern std::atomic<uint16_t> Frequency;
extern std::atomic<uint16_t> FrequencyHi;

// Asks for the cursor-lane repaint, unless every queue is repainted anyway.
inline void AskForLaneRepaint() {
    if (OutsideDirty == 0)
        OutsideDirty = 1;
}
// Lane's bit in ChangedLanes; none for a lane outside 1..10.
inline uint16_t LaneBit(int32_t Lane) {
    return Lane >= 1 && Lane <= 10 ? static_cast<uint16_t>(1u << (Lane - 1)) : 0;
}
// Marks Side's Lane (side 1..4) for that repaint and asks for it.
inline void MarkLaneChanged(int32_t Side, int32_t Lane) {
    ChangedLanes[Side] = static_cast<uint16_t>(ChangedLanes[Side] | LaneBit(Lane));
    AskForLaneRepaint();
}

// The one button reader, created by start-up.
extern TJoystick *Joystick;

constexpr uint8_t MenuClosed = 255;
