// The keyboard as the handheld's 19-button pad, for a PC without a joystick:
// arrows the d-pad, Home/Page Up/End/Page Down the diagonals, Return START,
// Tab SELECT, the letters L R A B X Y, + and - the volume, Space the click.
// Closing the window holds START down from then on, so the game quits.
#pragma once

#include <cstdint>

// The button of an SDL key symbol, -1 for a key of no button.
int32_t KeyButton(int32_t Sym);

// Forgets key presses and a closed window; the port calls it when it opens.
void ResetKeyboardPad();

// Pumps SDL's events and takes every queued one, so a full queue can never
// drop the window's close; notes the close and the pad keys that went down.
// Gives the buttons whose key went down in this drain. Takes the video lock.
uint32_t DrainWindowEvents();
void NoteWindowClosed();
bool WindowClosed();

// One poll: a button is down when one of its keys is held, or went down
// since the last poll (a tap shorter than a frame still counts).
void PollKeyboardPad();
bool KeyboardPadDown(int32_t Button);

// Waits for Tab (or the window's close), dropping everything else.
void WaitForSelectKey();
