// The scripted button port.
#include "device/ScriptedButtons.h"

#include "device/GP2Xjoy.h"
#include "device/KeyboardPad.h"

namespace {

constexpr int32_t TicksPastEnd = 40; // one frame per update after the script

bool Chosen = false;
int32_t ScriptButtons = bnCount;
std::vector<TButtonStep> Script;
size_t Taken = 0;       // steps taken
int32_t Ticks = 0;      // clock of the step taken last
uint32_t DownMask = 0;  // buttons of the step taken last
constexpr size_t NoClose = static_cast<size_t>(-1);
size_t CloseStep = NoClose; // the step that closes the window

void TakeStep() {
    if (Taken < Script.size()) {
        if (Taken == CloseStep)
            NoteWindowClosed();
        Ticks = Script[Taken].Ticks;
        DownMask = Script[Taken].Down;
        ++Taken;
    } else {
        // The clock wraps like SDL's own does, without signed overflow.
        Ticks = static_cast<int32_t>(static_cast<uint32_t>(Ticks) + TicksPastEnd);
        DownMask = 0;
    }
}

} // namespace

void UseScriptedButtons(const std::vector<TButtonStep> &Steps, int32_t NumButtons) {
    Chosen = true;
    Script = Steps;
    ScriptButtons = NumButtons;
    CloseStep = NoClose;
    StartScriptedButtons();
}

void UseLiveButtons() {
    Chosen = false;
    Script.clear();
    CloseStep = NoClose;
}

void CloseWindowAtStep(size_t Step) {
    CloseStep = Step;
}

bool ScriptedButtonsChosen() {
    return Chosen;
}

size_t ScriptedStepsTaken() {
    return Taken;
}

bool ScriptedButtonsDone() {
    return Taken >= Script.size();
}

int32_t StartScriptedButtons() {
    Taken = 0;
    Ticks = 0;
    DownMask = 0;
    return ScriptButtons;
}

int32_t PollScriptedButtons() {
    TakeStep();
    return Ticks;
}

bool ScriptedButtonDown(int32_t Button) {
    return Button >= 0 && Button < 32 && (DownMask & (1u << Button)) != 0;
}

int32_t ScriptedTicks() {
    return Ticks;
}

// Like the joystick's button-down event, only a new press ends the wait: a
// SELECT still held from the press that began power save must go up first.
void WaitForScriptedSelect() {
    bool wasDown = ScriptedButtonDown(bnSelect);
    while (!ScriptedButtonsDone()) {
        TakeStep();
        const bool down = ScriptedButtonDown(bnSelect);
        if ((down && !wasDown) || WindowClosed()) {
            return; // a closed window ends the wait, as on the keyboard
        }
        wasDown = down;
    }
}
