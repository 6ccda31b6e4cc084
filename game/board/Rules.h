// The rules of the board: levels, the shot test, the queue highlight, flight,
// groups and game over, tied together once per frame by GameStep.
#pragma once

#include <cstdint>

// Fills the queues, the board, Rest, Step and NextColors for Level and
// Colors, then repaints everything.
void NewLevel();
// Starts the game again at level 1 with the configured colours: after
// "Game over", and on the new-game screen's OK, which also ends a "Game
// over" count of the game it replaces.
void StartNewGame();
// Whether Depth blocks shot from Side into Lane fit before the lane's first
// block. A lane without blocks, or a side outside 1..4, refuses.
bool CanShoot(int32_t Side, int32_t Lane, int32_t Depth);
// Whether all 36 cells of the outer ring are occupied.
bool BorderFull();
// The cells that hold a block.
int32_t CountBlocks();
// Frames that "Game over" is shown before the game starts again at level 1.
constexpr int32_t GameOverFrames = 15;
// A loaded game goes on in place of the one before: a "Game over" count of
// that one ends, and a loaded board whose ring is full starts its own, as
// play would have (no shot fits it, and its flight flag was not saved).
void StartLoadedGameOverCount();
// Advances the glow of the slots a shot would push; clears all others. Asks
// for the lanes it changed to be repainted; a full repaint asked for stays.
void AnimateSelection();
// One cell of flight for every moving block. True when something moved.
bool MoveStep();
// Counts into N (and marks) the unmarked cells of Color's group through (X, Y).
void FloodCount(int32_t X, int32_t Y, uint8_t Color, int32_t &N);
// Empties the group of Color through (X, Y).
void FloodRemove(int32_t X, int32_t Y, uint8_t Color);
// Removes every group of three or more blocks of one colour.
void RemoveGroups();
// One frame's work on the board, then the repaints it asks for.
void GameStep();
