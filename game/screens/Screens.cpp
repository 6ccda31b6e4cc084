// The modal screens of the menu. Until they are drawn, choosing one returns
// straight to the board.
#include "game/screens/Screens.h"

void NewGameScreen() {}
void LoadScreen() {}
void SaveScreen() {}
void OptionsScreen() {}
void RulesScreen() {}
