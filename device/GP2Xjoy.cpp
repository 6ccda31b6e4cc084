// The button reader: pressed flags with a repeat delay per button.
#include "device/GP2Xjoy.h"

#include "device/JoyPort.h"

namespace {

// now - then in 32-bit two's complement, read as a signed number, so a tick
// count that wraps still measures the right interval.
int32_t TicksSince(int32_t Now, int32_t Then) {
    return static_cast<int32_t>(static_cast<uint32_t>(Now) - static_cast<uint32_t>(Then));
}

// Start-up and the cursor name buttons by number; a pad with fewer buttons
// (or none, when no joystick opened) simply lacks them.
bool HasButton(const TJoystick &Reader, int32_t Button) {
    return Button >= 0 && Button < Reader.NumButtons;
}

} // namespace

TJoystick::TJoystick(int32_t Index) : NumButtons(0), Handle(nullptr), Held(0) {
    const TPortOpened port = OpenButtonPort(Index);
    NumButtons = port.NumButtons;
    Handle = port.Handle;
    const size_t count = NumButtons > 0 ? static_cast<size_t>(NumButtons) : 0;
    LastTime.assign(count, 0);
    Delay.assign(count, 0);
    Pressed.assign(count, 0);
}

TJoystick::~TJoystick() = default;

void TJoystick::Update() {
    const int32_t now = PollButtonPort();
    Held = 0;
    for (int32_t i = 0; i < NumButtons; ++i) {
        Held <<= 1;
        Pressed[i] = 0;
        if (PortButtonDown(Handle, i)) {
            Held |= 1;
            if (TicksSince(now, LastTime[i]) > Delay[i]) {
                Pressed[i] = 1;
                LastTime[i] = now;
            }
        } else {
            LastTime[i] = 0;
        }
    }
}

void TJoystick::RestartTimer(int32_t Button) {
    if (!HasButton(*this, Button))
        return;
    LastTime[Button] = PortTicks();
}

void TJoystick::SetDelay(int32_t Ms, int32_t Button) {
    if (Button < 0) {
        Delay.assign(Delay.size(), Ms);
    } else if (HasButton(*this, Button)) {
        Delay[Button] = Ms;
    }
}
