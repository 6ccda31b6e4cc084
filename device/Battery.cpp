// The battery level from the handheld's sample device or the PC's battery.
#include "device/Battery.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

#ifdef ZANTRO_HANDHELD
const char *const OwnDevicePath = "/dev/batt";
#else
const char *const OwnDevicePath = ""; // none: the PC's own battery
#endif

std::mutex PathLock; // guards the two paths below
// An empty path means no sample device, so ReadBattery falls back to the power-supply folder.
std::string DevicePath = OwnDevicePath;
std::string SupplyFolder = "/sys/class/power_supply";

// Copies the string while the lock is held, so a caller never reads a path that a setter is
// assigning at the same moment.
std::string Locked(const std::string &Path) {
    std::lock_guard<std::mutex> lock(PathLock);
    return Path;
}

// Example: 760 is not above 850 or 780 but is above 740, so it gives 4. 900 or more gives 7, and
// 680 or less gives 0.
uint16_t LevelOfAverage(int32_t Avg) {
    struct TStep {
        int32_t Above;
        uint16_t Level;
    };
    static const TStep Steps[] = {{850, 6}, {780, 5}, {740, 4}, {700, 3}, {690, 2}, {680, 1}};
    if (Avg >= 900) {
        return 7;
    }
    for (const TStep &s : Steps) {
        if (Avg > s.Above) {
            return s.Level;
        }
    }
    return 0;
}

std::string FirstWord(const std::filesystem::path &File) {
    std::ifstream in(File);
    std::string word;
    in >> word;
    return word;
}

// The PC's own battery, its percentage spread over the eight levels.
uint16_t PowerSupplyLevel(const std::string &Folder) {
    std::error_code error;
    // The error_code overloads let a missing or unreadable folder end the loop instead of
    // throwing, so the result is then 7.
    for (std::filesystem::directory_iterator it(Folder, error), end; !error && it != end;
         it.increment(error)) {
        if (FirstWord(it->path() / "type") != "Battery") {
            continue;
        }
        const std::string capacity = FirstWord(it->path() / "capacity");
        // Only up to three digits are accepted, so stoi can neither throw nor overflow.
        if (capacity.empty() || capacity.find_first_not_of("0123456789") != std::string::npos ||
            capacity.size() > 3) {
            continue;
        }
        const int percent = std::stoi(capacity);
        // Example: 55 percent gives 55*8/100 = 4, 99 gives 7, and 100 or more is capped at 7.
        return static_cast<uint16_t>(percent >= 100 ? 7 : percent * 8 / 100);
    }
    return 7;
}

} // namespace

uint16_t ReadBatterySamples(const std::string &Path) {
    const int fd = open(Path.c_str(), O_RDONLY);
    if (fd < 0) {
        return 0;
    }
    int32_t sum = 0;
    uint16_t low = 900;
    uint16_t high = 0;
    for (int i = 0; i < 10; ++i) {
        unsigned char bytes[2];
        if (read(fd, bytes, 2) != 2) {
            continue; // a short read adds nothing but counts as a sample
        }
        // Samples are little-endian: low byte first.
        const uint16_t sample = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
        sum += sample;
        if (sample > high) {
            high = sample;
        }
        if (sample < low) {
            low = sample;
        }
    }
    close(fd);
    // The lowest and highest of the ten samples are dropped and the other eight are averaged. If
    // every read fails, this gives (0-900-0)/8 = -112, which is level 0.
    return LevelOfAverage((sum - low - high) / 8);
}

uint16_t ReadBattery() {
    const std::string device = Locked(DevicePath);
    if (!device.empty()) {
        return ReadBatterySamples(device);
    }
    return PowerSupplyLevel(Locked(SupplyFolder));
}

void SetBatteryDevice(const std::string &Path) {
    std::lock_guard<std::mutex> lock(PathLock);
    DevicePath = Path.empty() ? OwnDevicePath : Path;
}

std::string BatteryDevicePath() {
    return Locked(DevicePath);
}

void SetPowerSupplyFolder(const std::string &Path) {
    std::lock_guard<std::mutex> lock(PathLock);
    SupplyFolder = Path;
}
