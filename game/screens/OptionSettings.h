// The options that the options screen's OK keeps in "zantro.cfg".
#pragma once

#include <string>

constexpr const char *SettingsFile = "zantro.cfg";

// Writes Colors, NextBlock, Sound, Music, PathMusic (MusicPath), Volume and
// Skin into section "Main", keeping every other line of the file. False,
// with the reason on standard output, when the file could not be read or
// written, or could not keep the music path or the skin as they are; the
// file is then left as it was.
bool WriteOptionSettings(const std::string &MusicPath);
