// The tests' main: SDL's dummy video and audio drivers unless the caller
// chose others, so every test runs headless on the real SDL, and the
// handheld's devices and menu program stood in for by files of the tests'.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "tests/support/StandIns.h"

int main(int argc, char **argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UseStandInDevices();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
