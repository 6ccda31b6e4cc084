// The handheld's system-on-chip registers: CPU clock, clock dividers, power
// save and one general-purpose output bit. Every routine opens a 64 KB window
// onto the registers for one access and closes it again; a failure is written
// on standard output and the access skipped. Accesses from different threads
// never overlap: OpenRegs waits for the one in progress to close.
#pragma once

#include <cstdint>
#include <string>

// Opens and maps the window; true when both succeeded. On true the window is
// held until CloseRegs; on false nothing is held.
bool OpenRegs();
// Writes the two fixed display registers and closes the window.
void CloseRegs();

void SetCPUClock(uint16_t MHz);
void PowerSaveOn();
void PowerSaveOff(uint16_t MHz);
void SetOutputBit();
void ClearOutputBit();
void ToggleOutputBit();
void SetDisplayClockDiv(uint16_t D);
// These two need the window open already.
void SetClockDivHigh(uint16_t D);
void SetClockDivLow(uint16_t D);
void SetClock(uint16_t MHz);

// Where the window lies: a device (or file) and the byte offset to map.
// The handheld build maps "/dev/mem" at 0xC0000000. A PC build never touches
// /dev/mem (that address is some other hardware there): its window is a
// 64 KB memory block of the process's own. Tests point it at a file of
// theirs; an empty path restores the build's own window.
void SetRegisterDevice(const std::string &Path, uint32_t Offset);
std::string RegisterDevicePath();
uint32_t RegisterDeviceOffset();
