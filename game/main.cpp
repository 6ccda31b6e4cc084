// The game's entry point. It reads no command line and no environment of its
// own; an error that nothing else catches ends the game with status 1.
#include "game/FrameLoop.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <exception>

int main(int, char **) {
    try {
        MainLoop();
    } catch (const std::exception &e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        SDL_Quit();
        return 1;
    }
    return 0;
}
