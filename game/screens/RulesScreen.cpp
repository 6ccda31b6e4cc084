// Placeholder until the screen is drawn: choosing it returns to the board.
#include "game/screens/Screens.h"

void RulesScreen() {}
