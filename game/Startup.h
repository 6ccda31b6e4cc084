// Bringing the game up and handing the handheld back to its menu program.
#pragma once

#include <stdexcept>
#include <string>

// A start-up that cannot go on (no screen, no font, an incomplete skin).
struct EStartupError : std::runtime_error {
    explicit EStartupError(const std::string &Message) : std::runtime_error(Message) {}
};

void Init();
void Shutdown();

// Reads the nine keys of section "Main" of "zantro.cfg" and keeps the values
// within the ranges the game works with.
void ReadConfiguration();
