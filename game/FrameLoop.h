// The program body: start-up, one frame after another until START, the exit.
#pragma once

#include <cstdint>
#include <exception>

// Scan position over the pressed buttons, shared with every menu screen: when
// one of them closes it stands on the last button, so the frame's scan that
// opened it ends there and the screen's last reading acts only inside it.
extern int32_t ButtonIndex;

void MainLoop();
// Writes the whole text of Error (NUL bytes and what follows them included)
// and a newline on standard error, after what standard output holds.
void PrintError(const std::exception &Error);
// MainLoop with the errors nothing else catches turned into a clean end:
// the message on standard error and status 1. Gives the exit status.
int RunGame();
// One pass of the loop: a board step or a timed message, the 40 ms sleep,
// the button reading and every pressed button's action.
void RunFrame();
// Acts on one pressed button.
void ActOnButton(int32_t Button);
// The power-save wait: returns when SELECT has been pressed.
void WaitForSelect();
// Releases what start-up acquired, in the exit's order, and ends the game.
void ReleaseAll();
