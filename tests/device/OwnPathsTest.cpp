// The paths each build uses for the battery device and the menu program when
// no test points them elsewhere (the register window's are tested with the
// register routines). Nothing here opens them.
#include <gtest/gtest.h>

#include "device/Battery.h"
#include "device/MenuProgram.h"
#include "tests/support/StandIns.h"

#include <string>

namespace {

struct OwnPaths : ::testing::Test {
    void TearDown() override { UseStandInDevices(); }
};

TEST_F(OwnPaths, EachBuildKeepsItsFixedPaths) {
    SetBatteryDevice("");
    SetMenuProgram("", "");
    const struct {
        const char *What;
        std::string Path, Handheld, Pc;
    } cases[] = {
        {"battery", BatteryDevicePath(), "/dev/batt", ""},
        {"menu folder", MenuFolder(), "/usr/gp2x", "/usr/gp2x"},
        {"menu program", MenuProgram(), "/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.Path, HandheldBuild ? c.Handheld : c.Pc) << c.What;
}

} // namespace
