// The hand-over to the handheld's menu program when the game ends: its folder
// becomes the working directory and the program takes the game's process.
#pragma once

#include <string>

// Where the menu program lies: "/usr/gp2x" and "/usr/gp2x/gp2xmenu" unless
// tests point them at stand-ins of their own; empty paths restore these.
void SetMenuProgram(const std::string &Folder, const std::string &Program);
std::string MenuFolder();
std::string MenuProgram();

enum TMenuHandOver { mhNoFolder, mhNotStarted };

// Changes into the menu folder and replaces the process with the menu
// program, its only argument its own path, the environment passed on. It
// returns only when that failed: mhNoFolder (errno says why) when the folder
// could not be entered, mhNotStarted when the program could not be run.
TMenuHandOver HandOverToMenu();
