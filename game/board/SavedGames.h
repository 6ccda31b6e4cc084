// Saved games: one 659-byte file per slot, "save/<slot>.sav" under the
// working directory. Little-endian numbers, then the queue and board images:
//   0 Level, 4 Rest, 8 Step, 12 Colors (32-bit signed each),
//   16 NextColors[1..3], 19 the 240-byte queues, 259 the 400-byte board.
#pragma once

#include <cstdint>
#include <string>

constexpr int SaveFileSize = 659;

// "save/<Slot>.sav".
std::string SaveFilePath(int32_t Slot);
// Writes the running game into the slot's file. A save replaces the old file
// only once the new one is safely written. On failure the old file stays as
// it was, the reason goes to standard output and the result is false.
bool SaveGame(int32_t Slot);
// Reads the slot's file into the running game and clears every highlight
// frame. A file that is missing, unreadable, not a regular file, not exactly
// 659 bytes long or holds values the game cannot produce (a Level or Step
// above 1,000,000,000 among them) is refused: the running game is left
// untouched, the reason goes to standard output and the result is false.
bool LoadGame(int32_t Slot);
// The load list's line for FileName (a name in "save", such as "3.sav"):
// "3. Level 12, Step 7". A number that the file is too short to hold, or
// that cannot be read at all (a pipe or a folder, say), shows as "?".
std::string SaveInfo(const std::string &FileName);
