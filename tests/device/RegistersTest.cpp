// The register routines on a window of the test's own: a 64 KB file whose
// bytes are the registers, read back after each routine.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <thread>
#include <vector>

#include "tests/support/OddEntries.h"
#include "tests/support/StandIns.h"
#include "tests/support/TempFolder.h"
#include "device/GP2Xjoy.h"

namespace {

class RegisterWindow : public ::testing::Test {
protected:
    TTempFolder Folder;
    std::string File;
    uint32_t Offset = 0;

    void SetUp() override { UseWindow(0); }
    void TearDown() override { UseStandInDevices(); }

    // A zeroed file with the window Offset bytes into it.
    void UseWindow(uint32_t At) {
        Offset = At;
        // The file is At bytes longer than the 64 KB window, so the window fits whole after its
        // offset and the bytes before it can be checked.
        File = Folder.Write("regs", std::string(At + 0x10000, '\0'));
        SetRegisterDevice(File, At);
    }
    uint16_t Reg(uint32_t Register) const {
        unsigned char b[2] = {0, 0};
        const int fd = open(File.c_str(), O_RDONLY);
        EXPECT_EQ(pread(fd, b, 2, Offset + Register), 2);
        close(fd);
        // Low byte first: bytes 0x04, 0x35 read as 0x3504.
        return static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    void SetReg(uint32_t Register, uint16_t Value) const {
        const unsigned char b[2] = {static_cast<unsigned char>(Value), static_cast<unsigned char>(Value >> 8)};
        const int fd = open(File.c_str(), O_WRONLY);
        EXPECT_EQ(pwrite(fd, b, 2, Offset + Register), 2);
        close(fd);
    }
};

TEST_F(RegisterWindow, CPUClockWritesTheWholeRegister) {
    const std::pair<uint16_t, uint16_t> cases[] = {
        {25, 0x0204}, {150, 0x3504}, {200, 0x4904}, {300, 0x7204},
        {1000, 0x8E04}, // the 8-bit field keeps the low bits of m - 8 = 398
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        // Filling the register with ones first shows that the routine writes every bit rather than
        // OR-ing into the old value. The low byte 0x04 stays the same in each case.
        SetReg(0x0910, 0xFFFF);
        SetCPUClock(c.first);
        EXPECT_EQ(Reg(0x0910), c.second);
    }
}

TEST_F(RegisterWindow, TheWindowStartsAtItsOffset) {
    // The window now begins 64 KB into the file, so register 0x0910 lies at file offset 0x10910.
    UseWindow(0x10000);
    SetCPUClock(150);
    EXPECT_EQ(Reg(0x0910), 0x3504);
    // With Offset at 0 the reads fall before the window, where nothing may have been written.
    Offset = 0;
    EXPECT_EQ(Reg(0x0910), 0) << "the bytes before the window were written";
}

// Every routine, the bare open and close included, must leave 0x28DA at 0x04AB and 0x290C at
// 0x0280. Both are set to other values first, so a routine that skips them fails.
TEST_F(RegisterWindow, EveryAccessEndsWithTheFixedRegisters) {
    const std::pair<const char *, std::function<void()>> routines[] = {
        {"SetCPUClock", [] { SetCPUClock(200); }},
        {"PowerSaveOn", [] { PowerSaveOn(); }},
        {"PowerSaveOff", [] { PowerSaveOff(150); }},
        {"SetOutputBit", [] { SetOutputBit(); }},
        {"ClearOutputBit", [] { ClearOutputBit(); }},
        {"ToggleOutputBit", [] { ToggleOutputBit(); }},
        {"SetDisplayClockDiv", [] { SetDisplayClockDiv(3); }},
        {"SetClock", [] { SetClock(150); }},
        {"OpenAndClose", [] { if (OpenRegs()) CloseRegs(); }},
    };
    for (const auto &r : routines) {
        SCOPED_TRACE(r.first);
        SetReg(0x28DA, 0);
        SetReg(0x290C, 0xFFFF);
        r.second();
        EXPECT_EQ(Reg(0x28DA), 0x04AB);
        EXPECT_EQ(Reg(0x290C), 0x0280);
    }
}

TEST_F(RegisterWindow, PowerSaveOnAndOffRestoreTheBits) {
    // All-zero and all-one patterns show each bit both set and cleared. For example, 0x5A5A gives
    // 0x5A5E in 0x1062 after PowerSaveOn and 0x5A5A again after PowerSaveOff.
    for (uint16_t before : {0x0000, 0xFFFF, 0x5A5A, 0xA5A5}) {
        SCOPED_TRACE(before);
        for (uint32_t r : {0x1062u, 0x2800u, 0x106Eu}) {
            SetReg(r, before);
        }
        PowerSaveOn();
        EXPECT_EQ(Reg(0x0910), 0x0204);
        EXPECT_EQ(Reg(0x1062), before | 0x0004);
        EXPECT_EQ(Reg(0x2800), before & 0xFFFE);
        EXPECT_EQ(Reg(0x106E), before & 0xFFFB);
        PowerSaveOff(150);
        EXPECT_EQ(Reg(0x0910), 0x3504);
        EXPECT_EQ(Reg(0x1062), before & 0xFFFB);
        EXPECT_EQ(Reg(0x2800), before | 0x0001);
        EXPECT_EQ(Reg(0x106E), before | 0x0004);
    }
}

// Only mask 0x0010 of 0x106E may change: 0x1234 toggles to 0x1224 and back.
TEST_F(RegisterWindow, OutputBitChangesOnlyBitFour) {
    struct TCase {
        const char *Name;
        void (*Routine)();
        uint16_t Before;
        uint16_t After;
    };
    const TCase cases[] = {
        {"set", SetOutputBit, 0x8001, 0x8011},   {"setAgain", SetOutputBit, 0xFFFF, 0xFFFF},
        {"clear", ClearOutputBit, 0xFFFF, 0xFFEF}, {"clearAgain", ClearOutputBit, 0x0000, 0x0000},
        {"toggleOn", ToggleOutputBit, 0x1234, 0x1224}, {"toggleOff", ToggleOutputBit, 0x1224, 0x1234},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        SetReg(0x106E, c.Before);
        c.Routine();
        EXPECT_EQ(Reg(0x106E), c.After);
    }
    // Two toggles on an arbitrary pattern must give it back unchanged.
    SetReg(0x106E, 0xBEEF);
    ToggleOutputBit();
    ToggleOutputBit();
    EXPECT_EQ(Reg(0x106E), 0xBEEF);
}

TEST_F(RegisterWindow, ClockDividers) {
    struct TCase {
        uint16_t MHz;
        uint16_t Before0924, After0924;
        uint16_t Before091C, After091C;
    };
    // SetClock puts (MHz * 14 / 200, capped at 63) | 0x40 into the high byte of 0x0924 and keeps
    // its low byte. In 0x091C it clears bits 0, 1 and 6..8: 0xFFFF & ~0x01C3 = 0xFE3C.
    const TCase cases[] = {
        {150, 0x1234, 0x4A34, 0xFFFF, 0xFE3C}, // 150 * 14 / 200 = 10, with 0x40
        {1000, 0x00AB, 0x7FAB, 0x01C3, 0x0000}, // 70 is capped at 63
        {0, 0xFFFF, 0x40FF, 0x0000, 0x0000},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.MHz);
        SetReg(0x0924, c.Before0924);
        SetReg(0x091C, c.Before091C);
        SetClock(c.MHz);
        EXPECT_EQ(Reg(0x0924), c.After0924);
        EXPECT_EQ(Reg(0x091C), c.After091C);
    }
    SetReg(0x091C, 0x0000);
    // These two setters are called inside an explicit OpenRegs and CloseRegs pair.
    ASSERT_TRUE(OpenRegs());
    SetClockDivHigh(0xF5); // only its low three bits, into bits 6..8
    SetClockDivLow(7);     // only a two-bit field
    CloseRegs();
    // 0xF5 keeps 5, shifted to 0x140; 7 keeps 3; together 0x143.
    EXPECT_EQ(Reg(0x091C), 0x0143);
}

TEST_F(RegisterWindow, AFailedWindowSkipsTheAccess) {
    const std::string shortFile = Folder.Write("short", std::string(100, '\0'));
    // The cases are a path that cannot be opened and a file too short to map.
    std::vector<std::pair<std::string, const char *>> cases = {
        {(Folder.Path / "missing").string(), "dev/mem not open\n"},
        {shortFile, "memory not maped\n"},
    };
    special::TEntryMaker maker;
    // Making a device node can fail on this machine; the case is then left out and reported by
    // SkipIfAnyLeftOut at the end.
    if (maker.Make("a device node", special::MakeDeviceNode, Folder / "null"))
        cases.push_back({Folder / "null", "memory not maped\n"}); // a device that maps nothing
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        SetRegisterDevice(c.first, 0);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(OpenRegs());
        ToggleOutputBit();
        // The message appears twice: once from OpenRegs, once from ToggleOutputBit's own failed
        // open.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(c.second) + c.second);
    }
    // Nothing was left held: the next access on a good window goes through.
    SetRegisterDevice(File, 0);
    PowerSaveOff(200);
    // 200 MHz gives 0x4904, as in the clock table.
    EXPECT_EQ(Reg(0x0910), 0x4904);
    maker.SkipIfAnyLeftOut();
}

// PowerSaveOn and PowerSaveOff also rewrite 0x106E. A toggle overlapping them would lose a flip of
// bit 4 or restore a stale bit 2.
TEST_F(RegisterWindow, AccessesFromTwoThreadsDoNotOverlap) {
    SetReg(0x106E, 0x0000);
    std::thread blinker([] {
        for (int i = 0; i < 400; ++i) {
            ToggleOutputBit();
        }
    });
    for (int i = 0; i < 100; ++i) {
        PowerSaveOn();
        PowerSaveOff(150);
    }
    blinker.join();
    // An even number of toggles, none lost to the other thread's writes.
    EXPECT_EQ(Reg(0x106E), 0x0004);
    EXPECT_EQ(Reg(0x0910), 0x3504);
}

// The build's own window, and the stand-in again afterwards.
struct RegisterStandIn : ::testing::Test {
    void TearDown() override { UseStandInDevices(); }
};

TEST_F(RegisterStandIn, APCNeverOpensDevMem) {
    // An empty path selects the build's own register device and offset.
    SetRegisterDevice("", 0);
    const std::string path = RegisterDevicePath();
#ifdef ZANTRO_HANDHELD
    EXPECT_EQ(path, "/dev/mem");
    EXPECT_EQ(RegisterDeviceOffset(), 0xC0000000u);
#else
    EXPECT_NE(path, "/dev/mem");
    // On a PC the routines write a plain file, so the 200 MHz value 0x4904 can be read back from
    // the build's own window.
    SetCPUClock(200);
    unsigned char b[2] = {0, 0};
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(pread(fd, b, 2, RegisterDeviceOffset() + 0x0910), 2);
    close(fd);
    EXPECT_EQ(b[0] | (b[1] << 8), 0x4904);
#endif
}

} // namespace
