// The settings write of the options screen.
#include "game/screens/OptionSettings.h"

#include "game/board/GameState.h"
#include "settings/IniLines.h"
#include "settings/MyIniFiles.h"

#include <cstdio>
#include <iostream>

namespace {

// The value as the console line shows it: quoted, control characters as \xNN.
std::string Shown(const std::string &Value) {
    std::string shown = "\"";
    for (const char c : Value) {
        if (static_cast<unsigned char>(c) >= 0x20) {
            shown += c;
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
            shown += code;
        }
    }
    return shown + "\"";
}

// The store leaves out a value that its file could not read back as written
// (a blank at either end, a line break, a line past its limit): such a value
// is named, and nothing is written rather than a file without it.
bool Keepable(const char *Key, const std::string &Value) {
    if (IsStorableKeyLine(Key, Value))
        return true;
    std::cout << "Settings not saved: " << SettingsFile << " cannot keep " << Key << ' ' << Shown(Value)
              << std::endl;
    return false;
}

} // namespace

bool WriteOptionSettings(const std::string &MusicPath) {
    const bool pathKept = Keepable("PathMusic", MusicPath);
    const bool skinKept = Keepable("Skin", Skin);
    if (!pathKept || !skinKept)
        return false;
    try {
        TMyIniFile ini(SettingsFile);
        ini.WriteInteger("Main", "Colors", ConfigColors);
        ini.WriteInteger("Main", "NextBlock", NextBlock);
        ini.WriteBool("Main", "Sound", Sound != 0);
        ini.WriteBool("Main", "Music", Music);
        ini.WriteString("Main", "PathMusic", MusicPath);
        ini.WriteInteger("Main", "Volume", Volume);
        ini.WriteString("Main", "Skin", Skin);
    } catch (const TMyIniError &e) { // the destructor's save included
        const std::string why = SaveFailureReason(e);
        std::cout << "Settings not saved: " << e.what() << (why.empty() ? "" : ": " + why) << std::endl;
        return false;
    }
    return true;
}
