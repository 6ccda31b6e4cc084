// The battery level from sample files and from a stand-in power-supply folder.
#include <gtest/gtest.h>

#include "tests/support/StandIns.h"
#include "tests/support/TempFolder.h"
#include "device/GP2Xjoy.h"

namespace {

// Each value becomes two bytes, low byte first: 680 (0x02A8) gives 0xA8 then 0x02.
std::string Samples(const std::vector<uint16_t> &Values) {
    std::string bytes;
    for (uint16_t v : Values) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>(v >> 8);
    }
    return bytes;
}

// Ten equal samples, enough for a full read.
std::vector<uint16_t> Ten(uint16_t Value) {
    return std::vector<uint16_t>(10, Value);
}

// The cases change the battery device and the power-supply folder, so both are put back after each
// test for the tests that follow.
class Battery : public ::testing::Test {
protected:
    TTempFolder Folder;
    void TearDown() override {
        UseStandInDevices();
        SetPowerSupplyFolder("/sys/class/power_supply");
    }
};

TEST_F(Battery, LevelFromTheAverageOfTenSamples) {
    struct TCase {
        const char *Name;
        std::string Bytes;
        uint16_t Level;
    };
    const TCase cases[] = {
        // Ten equal samples average to their value: the level thresholds.
        {"680", Samples(Ten(680)), 0},   {"681", Samples(Ten(681)), 1},
        {"690", Samples(Ten(690)), 1},   {"691", Samples(Ten(691)), 2},
        {"700", Samples(Ten(700)), 2},   {"701", Samples(Ten(701)), 3},
        {"740", Samples(Ten(740)), 3},   {"741", Samples(Ten(741)), 4},
        {"780", Samples(Ten(780)), 4},   {"781", Samples(Ten(781)), 5},
        {"850", Samples(Ten(850)), 5},   {"851", Samples(Ten(851)), 6},
        {"899", Samples(Ten(899)), 6},   {"900", Samples(Ten(900)), 7},
        // The smallest sample counted is never above 900: (10000-900-1000)/8.
        {"1000", Samples(Ten(1000)), 7},
        // The lowest and the highest are left out of the average.
        {"outliers", Samples({0, 2000, 741, 741, 741, 741, 741, 741, 741, 741}), 4},
        // Short reads add nothing: nine of 800 average to 700.
        {"nine", Samples(std::vector<uint16_t>(9, 800)), 2},
        {"nineAndAByte", Samples(std::vector<uint16_t>(9, 800)) + "x", 2},
        {"more than ten", Samples(Ten(1000)) + Samples(Ten(0)), 7},
        {"empty", "", 0},
    };
    // SCOPED_TRACE names the failing case, since every case runs in one test.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case rewrites the same file "batt" and points the battery device at it before
        // reading.
        SetBatteryDevice(Folder.Write("batt", c.Bytes));
        EXPECT_EQ(ReadBattery(), c.Level);
    }
}

// A device that does not exist reads as level 0, the same as the empty file above.
TEST_F(Battery, NoDeviceReadsEmpty) {
    SetBatteryDevice((Folder.Path / "missing").string());
    EXPECT_EQ(ReadBattery(), 0);
}

// Only a PC build takes its level from the power-supply folder.
TEST_F(Battery, APCBatteryStandsIn) {
    if (HandheldBuild) {
        GTEST_SKIP() << "the handheld reads its own battery device, never a PC's";
    }
    struct TSupply {
        const char *Name;
        const char *Type;
        const char *Capacity;
    };
    struct TCase {
        const char *Name;
        std::vector<TSupply> Supplies;
        uint16_t Level;
    };
    // No battery, a mains supply alone, or a capacity that is not a number all read as level 7,
    // the top of the first test's table.
    const TCase cases[] = {
        {"none", {}, 7},
        {"mainsOnly", {{"AC", "Mains", nullptr}}, 7},
        {"full", {{"BAT0", "Battery", "100"}}, 7},
        {"half", {{"AC", "Mains", nullptr}, {"BAT0", "Battery", "50"}}, 4},
        {"almostEmpty", {{"BAT1", "Battery", "5"}}, 0},
        {"unreadable", {{"BAT0", "Battery", "lots"}}, 7},
    };
    // The battery device is cleared so each level comes from the power-supply folder alone.
    SetBatteryDevice("");
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh folder per case, so no supply stays over into the next case.
        TTempFolder supplies;
        for (const TSupply &s : c.Supplies) {
            // Each supply is a subfolder with a type file and, where given, a capacity file, each
            // ending in a newline.
            supplies.Write(std::string(s.Name) + "/type", std::string(s.Type) + "\n");
            if (s.Capacity) {
                supplies.Write(std::string(s.Name) + "/capacity", std::string(s.Capacity) + "\n");
            }
        }
        SetPowerSupplyFolder(supplies.Path.string());
        EXPECT_EQ(ReadBattery(), c.Level);
    }
    // A power-supply folder that does not exist reads as 7, like one with no supplies.
    SetPowerSupplyFolder((Folder.Path / "no such folder").string());
    EXPECT_EQ(ReadBattery(), 7);
}

} // namespace
