// The game's entry point. It reads no command line and no environment of its
// own; an error that nothing else catches ends the game with status 1.
#include "game/FrameLoop.h"

int main(int, char **) { return RunGame(); }
