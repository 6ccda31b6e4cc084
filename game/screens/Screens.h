// The modal screens that the menu opens. Each returns when the player leaves it.
#pragma once

void NewGameScreen();
void LoadScreen();
void SaveScreen();
void OptionsScreen();
void RulesScreen();
