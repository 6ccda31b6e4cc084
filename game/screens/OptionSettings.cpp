// The settings write of the options screen.
#include "game/screens/OptionSettings.h"

#include "game/board/GameState.h"
#include "settings/MyIniFiles.h"

#include <iostream>

bool WriteOptionSettings(const std::string &MusicPath) {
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
