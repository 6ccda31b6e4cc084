// The scripted back end of the button port, for tests and the scripted build
// of the game: a list of steps, one per reader update, each giving the tick
// count of that update and the buttons down in it. Chosen at run time, so
// every build links the same library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TButtonStep {
    int32_t Ticks; // what the port's clock reads during this step
    uint32_t Down; // bit n set: button n is down
};

// From the next TJoystick on, the port plays Steps, one per update, and
// reports NumButtons buttons (below 1: no joystick). Past the last step every
// button is up and the clock goes on by 40 ms per update.
void UseScriptedButtons(const std::vector<TButtonStep> &Steps, int32_t NumButtons = 19);
// From the next TJoystick on, the port is the joystick or the keyboard again.
void UseLiveButtons();
// The update that takes step Step (counted from 0, within the script) finds
// the window closed, as a PC's close button or SIGTERM leaves it. Good for
// the script given last; UseScriptedButtons forgets it.
void CloseWindowAtStep(size_t Step);
bool ScriptedButtonsChosen();
// Steps taken so far by updates and power-save waits.
size_t ScriptedStepsTaken();
bool ScriptedButtonsDone();

// The port's side.
int32_t StartScriptedButtons(); // rewinds; gives the number of buttons
int32_t PollScriptedButtons();  // takes the next step; gives its ticks
bool ScriptedButtonDown(int32_t Button);
int32_t ScriptedTicks();
// Takes steps until SELECT goes down anew: a SELECT still down from the last
// step must be released first (or the window closes, or the script ends).
void WaitForScriptedSelect();
