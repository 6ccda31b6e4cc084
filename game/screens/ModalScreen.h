// What the menu screens share: drawing over the board area, the skin's
// single-screen pictures, the button scan over the shared ButtonIndex, and
// what every menu screen does when a PC's window closes.
#pragma once

#include <cstdint>
#include <string>

constexpr int BoardAreaX = 14, BoardAreaY = 8, BoardAreaSize = 222;

// Text whose top edge is at Y, centred between Left and Left + Width.
void DrawCentredLine(const std::string &Text, int Y, uint32_t Color, int Left = BoardAreaX,
                     int Width = BoardAreaSize);
// The skin picture File, keyed by its top-left colour, copied whole with its
// corner at (X, Y) and freed again. A missing picture is left out.
void DrawSkinPicture(const std::string &File, int X, int Y);
// Pushes the board area (14, 8, 222 x 222) to the display.
void PushBoardArea();

// One poll: updates the button reader, then scans every button with
// ButtonIndex, calling Act for each pressed one, in button order, to the
// last button. True when some Act answered true, or when the window was
// closed (then no button acts). ButtonIndex is left on the last button,
// which ends the frame loop's scan that opened the screen.
bool PollModalButtons(bool (*Act)(int32_t Button));
// Leaves ButtonIndex on the last button, as a poll does: called when a menu
// screen has closed, also one that closed without a poll (a load screen with
// no saved game), so the frame's scan ends with every screen.
void EndFrameScan();
// Polls until the screen's answer; on a PC it rests 10 ms between polls so
// the wait leaves the CPU alone, the handheld polls without a pause.
void WaitForModalAnswer(bool (*Act)(int32_t Button));

// Asked by every menu screen right after its button reading. On a PC, true
// once the window has been closed (or SIGTERM came, which SDL turns into the
// same quit event): the screen then leaves as its A does, the reading's
// presses are dropped so nothing acts on them, and the game ends as for
// START. The handheld has no window: always false there.
bool WindowCloseLeavesScreen();
