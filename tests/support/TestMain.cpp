// The tests' main: SDL's dummy video and audio drivers unless the caller
// chose others, so every test runs headless on the real SDL.
#include <gtest/gtest.h>

#include <stdlib.h>

int main(int argc, char **argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
