// Bringing the game up and handing the handheld back to its menu program.
#pragma once

#include "settings/WholeTextError.h"

// A start-up that cannot go on (no screen, no font, an incomplete skin). The
// skin's name comes from the settings and may hold NUL bytes.
struct EStartupError : TWholeTextError {
    using TWholeTextError::TWholeTextError;
};

void Init();
void Shutdown();

// Reads the nine keys of section "Main" of "zantro.cfg" and keeps the values
// within the ranges the game works with.
void ReadConfiguration();
