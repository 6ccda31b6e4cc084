// The handheld's fixed paths pointed at stand-ins, so that no test of the
// handheld build opens /dev/mem or /dev/batt or hands over to /usr/gp2x: a
// 64 KB register file and a battery file of full samples in a folder of the
// test program's own, and a menu program that does not exist, in the test's
// own working folder, so a game that ends in a test returns from its
// shutdown where it is. On a PC the register window and the battery are the
// build's own again.
#pragma once

#include "device/Battery.h"
#include "device/MenuProgram.h"
#include "device/Registers.h"
#include "tests/support/TempFolder.h"

#include <string>

// Whether the tests run in the handheld's build or a PC's.
#ifdef ZANTRO_HANDHELD
constexpr bool HandheldBuild = true;

inline const TTempFolder &StandInFolder() {
    static const TTempFolder folder;
    static const bool filled = [] {
        folder.Write("registers", std::string(0x10000, '\0'));
        std::string samples;
        for (int i = 0; i < 10; ++i)
            samples += std::string{'\xE8', '\x03'}; // 1000: full
        folder.Write("batt", samples);
        return true;
    }();
    (void)filled;
    return folder;
}
#else
constexpr bool HandheldBuild = false;
#endif

inline void UseStandInDevices() {
#ifdef ZANTRO_HANDHELD
    const TTempFolder &folder = StandInFolder();
    SetRegisterDevice(folder / "registers", 0);
    SetBatteryDevice(folder / "batt");
    SetMenuProgram(".", folder / "no-menu-program");
#else
    SetRegisterDevice("", 0);
    SetBatteryDevice("");
#endif
}
