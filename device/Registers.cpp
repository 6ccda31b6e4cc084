// The register window and the routines on it.
#include "device/Registers.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace {

using pLongArray = volatile int32_t *;
using pWordArray = volatile uint16_t *;

// The length of every mapping; the memory block and the short-file check both use it.
constexpr size_t WindowSize = 0x10000;

// Registers by byte offset from the start of the window.
constexpr uint32_t RegCPUClock = 0x0910;
constexpr uint32_t RegClockDiv = 0x091C;
constexpr uint32_t RegDisplayClockDiv = 0x0924;
constexpr uint32_t RegPowerSave = 0x1062;
constexpr uint32_t RegOutputs = 0x106E;
constexpr uint32_t RegPowerSaveEnable = 0x2800;
constexpr uint32_t RegDisplayA = 0x28DA;
constexpr uint32_t RegDisplayB = 0x290C;

constexpr uint16_t OutputBit = 0x0010;

// Live only between OpenRegs and CloseRegs, which the lock brackets.
std::mutex AccessLock;
// Both pointers alias one mapping: registers are read and written through the 16-bit view, and the
// 32-bit one is what munmap gets back.
pLongArray Regs32 = nullptr;
pWordArray Regs16 = nullptr;
int32_t MemFd = -1;

std::mutex DeviceLock; // guards the two below
std::string DevicePath;
uint32_t DeviceOffset = 0;

void Say(const char *Line) {
    std::printf("%s\n", Line);
    std::fflush(stdout);
}

#ifdef ZANTRO_HANDHELD
std::string OwnWindowPath() {
    return "/dev/mem";
}
constexpr uint32_t OwnWindowOffset = 0xC0000000u;
#else
// A memory block for the life of the process, reached by a path like a device.
std::string OwnWindowPath() {
    // Built once, on the first call; the descriptor stays open for the process, so each reopen of
    // the /proc path reaches the same block and register values survive from one access to the
    // next.
    static const std::string path = [] {
        const int fd = memfd_create("zantro-registers", 0);
        // On failure a fixed path under a folder named nonexistent is returned instead, and
        // OpenRegs treats it like any other path.
        if (fd < 0 || ftruncate(fd, WindowSize) != 0) {
            return std::string("/nonexistent/zantro-registers");
        }
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}
constexpr uint32_t OwnWindowOffset = 0;
#endif

struct TWindowPlace {
    std::string Path;
    uint32_t Offset;
};

// Read under DeviceLock, so a concurrent SetRegisterDevice yields the old pair or the new one,
// never a mix.
TWindowPlace WindowPlace() {
    std::lock_guard<std::mutex> lock(DeviceLock);
    if (DevicePath.empty()) {
        return {OwnWindowPath(), OwnWindowOffset};
    }
    return {DevicePath, DeviceOffset};
}

// A plain file shorter than the window would fault on the first access.
bool TooShortFile(int Fd, uint32_t Offset) {
    // A failing fstat or anything that is not a regular file passes, leaving the verdict to mmap;
    // the sum is done in 64 bits because offset 0xFFFF0000 plus 0x10000 would wrap to 0 in 32.
    struct stat st;
    return fstat(Fd, &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<uint64_t>(st.st_size) < Offset + static_cast<uint64_t>(WindowSize);
}

// Offsets count bytes, so halving gives the index into the 16-bit view: 0x0910 is element 0x0488.
uint16_t Reg(uint32_t Offset) {
    return Regs16[Offset >> 1];
}

void SetReg(uint32_t Offset, uint16_t Value) {
    Regs16[Offset >> 1] = Value;
}

void AndReg(uint32_t Offset, uint16_t Mask) {
    SetReg(Offset, static_cast<uint16_t>(Reg(Offset) & Mask));
}

void OrReg(uint32_t Offset, uint16_t Bits) {
    SetReg(Offset, static_cast<uint16_t>(Reg(Offset) | Bits));
}

void XorReg(uint32_t Offset, uint16_t Bits) {
    SetReg(Offset, static_cast<uint16_t>(Reg(Offset) ^ Bits));
}

// One access of its own around Change, skipped when the window fails.
template <typename F> void InWindow(F Change) {
    if (OpenRegs()) {
        Change();
        CloseRegs();
    }
}

} // namespace

bool OpenRegs() {
    const TWindowPlace place = WindowPlace();
    // The place is read before this lock is taken, so DeviceLock is never held while waiting here;
    // on success the lock stays held until CloseRegs, and every failure path unlocks before
    // returning.
    AccessLock.lock();
    MemFd = open(place.Path.c_str(), O_RDWR);
    if (MemFd < 0) {
        Say("dev/mem not open");
        AccessLock.unlock();
        return false;
    }
    void *map = MAP_FAILED;
    if (!TooShortFile(MemFd, place.Offset)) {
        map = mmap(nullptr, WindowSize, PROT_READ | PROT_WRITE, MAP_SHARED, MemFd,
                   static_cast<off_t>(place.Offset));
    }
    // MAP_FAILED also covers a file that is too short, where mmap was never called.
    if (map == MAP_FAILED) {
        Say("memory not maped");
        close(MemFd);
        MemFd = -1;
        AccessLock.unlock();
        return false;
    }
    Regs32 = static_cast<pLongArray>(map);
    Regs16 = static_cast<pWordArray>(map);
    return true;
}

void CloseRegs() {
    // Every close writes these two fixed values first, whatever the access was, while the mapping
    // still exists.
    SetReg(RegDisplayA, 0x04AB);
    SetReg(RegDisplayB, 0x0280);
    munmap(const_cast<int32_t *>(Regs32), WindowSize);
    Regs32 = nullptr;
    Regs16 = nullptr;
    if (close(MemFd) != 0) {
        Say("dev/map not close");
    }
    MemFd = -1;
    AccessLock.unlock();
}

void SetCPUClock(uint16_t MHz) {
    // Reference clock 7372800 Hz, pre-divider 3 (stored as 3 - 2 in bits 2..7).
    // Worked in 64 bits: the multiplier field keeps 8 bits of m - 8 anyway.
    const int64_t m = static_cast<int64_t>(MHz) * 1000000 * 3 / 7372800;
    // Example: 200 MHz gives m = 600000000 / 7372800 = 81, and m - 8 = 73 = 0x49, so the register
    // gets 0x4904.
    const uint16_t value = static_cast<uint16_t>((((m - 8) & 0xFF) << 8) | 0x0004);
    InWindow([&] { SetReg(RegCPUClock, value); });
}

void PowerSaveOn() {
    SetCPUClock(25);
    // The clock drops before the bits change; PowerSaveOff raises the clock first and then undoes
    // the same three changes in reverse order.
    InWindow([] {
        AndReg(RegOutputs, 0xFFFB);
        AndReg(RegPowerSaveEnable, 0xFFFE);
        OrReg(RegPowerSave, 0x0004);
    });
}

void PowerSaveOff(uint16_t MHz) {
    SetCPUClock(MHz);
    InWindow([] {
        AndReg(RegPowerSave, 0xFFFB);
        OrReg(RegPowerSaveEnable, 0x0001);
        OrReg(RegOutputs, 0x0004);
    });
}

void SetOutputBit() {
    InWindow([] { OrReg(RegOutputs, OutputBit); });
}

void ClearOutputBit() {
    InWindow([] { AndReg(RegOutputs, static_cast<uint16_t>(~OutputBit)); });
}

void ToggleOutputBit() {
    InWindow([] { XorReg(RegOutputs, OutputBit); });
}

void SetDisplayClockDiv(uint16_t D) {
    InWindow([&] {
        SetReg(RegDisplayClockDiv,
               static_cast<uint16_t>(((D & 0xFF) << 8) | (Reg(RegDisplayClockDiv) & 0x00FF)));
    });
}

void SetClockDivHigh(uint16_t D) {
    // Mask 0xFE3F clears bits 6 to 8, and the low three bits of D go there.
    SetReg(RegClockDiv, static_cast<uint16_t>((Reg(RegClockDiv) & 0xFE3F) | ((D & 7) << 6)));
}

void SetClockDivLow(uint16_t D) {
    // A two-bit field: a larger argument must not spill into bit 2 and up.
    SetReg(RegClockDiv, static_cast<uint16_t>((Reg(RegClockDiv) & 0xFFFC) | (D & 3)));
}

void SetClock(uint16_t MHz) {
    // Example: 200 MHz gives 14 and 300 MHz gives 21; the cap at 63 keeps the value within six
    // bits, so the 0x40 bit OR-ed in below stays separate.
    uint16_t v = static_cast<uint16_t>(MHz * 14 / 200);
    if (v > 63) {
        v = 63;
    }
    SetDisplayClockDiv(v | 0x40);
    SetCPUClock(MHz);
    // Both divider writes share one window, since neither routine opens one of its own.
    InWindow([] {
        SetClockDivHigh(0);
        SetClockDivLow(0);
    });
}

void SetRegisterDevice(const std::string &Path, uint32_t Offset) {
    std::lock_guard<std::mutex> lock(DeviceLock);
    DevicePath = Path;
    DeviceOffset = Offset;
}

std::string RegisterDevicePath() {
    // Each getter reads the place separately, and with no device set it reports the build's own
    // window.
    return WindowPlace().Path;
}

uint32_t RegisterDeviceOffset() {
    return WindowPlace().Offset;
}
