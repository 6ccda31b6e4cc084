/*
 * Defines the shared game state declared in GameState.h together with its start values, and
 * allocates and frees the five board buffers. The buffers are zero-filled with calloc, which suits
 * their plain byte-layout types.
 */
#include "game/board/GameState.h"

#include <cstdlib>

TOutsideBlocks *Outside = nullptr;
TOutsideBlocks *OutsideUndo = nullptr;
TInsideBlocks *Inside = nullptr;
TInsideBlocks *InsideUndo = nullptr;
TMatchBlocks *Match = nullptr;

int32_t Level = 1;
int32_t Colors = 0;
// Used until the settings are read; StartNewGame copies it into Colors.
int32_t ConfigColors = 5;
int32_t Rest = 0;
int32_t Step = 0;
uint8_t NextColors[4] = {0, 0, 0, 0};
uint8_t NextColorsUndo[4] = {0, 0, 0, 0};
int32_t CursorSide = 0;
int32_t CursorLane = 0;
int32_t CursorDepth = 0;
int32_t PrevCursorSide = 0;
int32_t PrevCursorLane = 0;
int32_t PointerX = 0;
int32_t PointerY = 0;
uint8_t UndoAvailable = 0;
uint8_t Moving = 0;
uint8_t OutsideDirty = 0;
uint16_t ChangedLanes[5] = {0, 0, 0, 0, 0};
uint8_t InsideChanged = 0;
uint8_t NextDirty = 0;
uint8_t StatusDirty = 0;
int32_t MessageTimer = 0;
std::string MessageText;
int32_t GameOverTimer = 0;

// Starts as MenuClosed (255), so the game begins in play rather than in the menu.
std::atomic<uint8_t> MenuState{255};
std::atomic<bool> Quit{false};
std::atomic<uint16_t> CurrentFrequency{0};

int32_t NextBlock = 0;
uint8_t Sound = 0;
std::atomic<bool> Music{false};
std::string PathMusic;
int32_t Volume = 0;
std::string Skin;
std::atomic<uint16_t> Frequency{0};
std::atomic<uint16_t> FrequencyHi{0};

TJoystick *Joystick = nullptr;

// calloc gives every byte zero, which suits the plain byte-layout types built without
// constructors.
template <typename T> static T *AllocateZeroed() { return static_cast<T *>(std::calloc(1, sizeof(T))); }

void AllocateBoardBuffers() {
    Outside = AllocateZeroed<TOutsideBlocks>();
    OutsideUndo = AllocateZeroed<TOutsideBlocks>();
    Inside = AllocateZeroed<TInsideBlocks>();
    InsideUndo = AllocateZeroed<TInsideBlocks>();
    Match = AllocateZeroed<TMatchBlocks>();
}

void FreeBoardBuffers() {
    std::free(Outside);
    std::free(OutsideUndo);
    std::free(Inside);
    std::free(InsideUndo);
    std::free(Match);
    // Nulled after freeing, so a repeated call passes nullptr to free, which does nothing.
    Outside = OutsideUndo = nullptr;
    Inside = InsideUndo = nullptr;
    Match = nullptr;
}
