// The options screen: seven rows edited with LEFT and RIGHT, OK (B or the
// stick click) keeps them in "zantro.cfg", A leaves with them in effect.
#include "game/screens/Screens.h"

#include "device/GP2Xjoy.h"
#include "game/Pacing.h"
#include "game/Threads.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/draw/Painters.h"
#include "game/media/Images.h"
#include "game/media/Music.h"
#include "game/screens/ModalScreen.h"
#include "game/screens/OptionRows.h"
#include "game/screens/OptionSettings.h"
#include "game/screens/OptionSkins.h"

#include <iostream>

namespace {
constexpr uint32_t White = 0xFFFFFF;

struct TOptionLabel {
    const char *Text;
    uint32_t Color;
};
const TOptionLabel Labels[OptionRowCount] = {
    {"Colors", 0xFFA0FF}, {"Next block", 0xFFA0FF}, {"Sound", 0xFFFF}, {"Music", 0xFFFF},
    {"Path", 0xFFFF},     {"Volume", 0xFFFF},       {"Skin select", 0xC0FF},
};

TOptionsState State;

int MarkerY(int32_t Row) { return 32 + 19 * Row; }

void DrawOptions() {
    SDL_Rect r;
    MakeRect(r, 14, 30, 236, 0);
    DrawTextIn(Screen, "Options", r, White, taCenter);
    DrawText(Screen, "OK", 50, 188, White);
    DrawText(Screen, "Apply", 126, 188, White);
    DrawSkinPicture("a.bmp", 180, 189);
    DrawSkinPicture("b.bmp", 80, 189);
    for (int32_t row = 1; row <= OptionRowCount; ++row)
        DrawText(Screen, Labels[row - 1].Text, 45, 31 + 19 * row, Labels[row - 1].Color);
    for (int32_t row = 1; row <= OptionRowCount; ++row)
        DrawOptionValue(State, row);
    UpdateRect(Screen, 45, 30, 180, 180);
}

std::string MusicPathToKeep() { return State.ChosenPath.empty() ? PathMusic : State.ChosenPath; }

void MoveRow(int32_t Delta) {
    int32_t row = State.CurrentRow + Delta;
    if (row < 1)
        row = OptionRowCount;
    else if (row > OptionRowCount)
        row = 1;
    State.CurrentRow = row;
    MoveMarker(State.Marker, 24, MarkerY(row));
}

void WriteSettings() {
    State.Written = true;
    State.WriteFailed = !WriteOptionSettings(MusicPathToKeep());
}

bool ActOnOption(int32_t Button) {
    switch (Button) {
    case bnUp: MoveRow(-1); break;
    case bnDown: MoveRow(+1); break;
    case bnLeft: EditOption(State, State.CurrentRow, -1); break;
    case bnRight: EditOption(State, State.CurrentRow, +1); break;
    case bnA: State.Done = true; break;
    case bnB:
    case bnClick:
        State.Done = true;
        WriteSettings();
        break;
    default: break;
    }
    return State.Done;
}

// The new skin's pictures, with the threads that draw from them stopped.
// A skin that cannot be loaded leaves the old one in place, in the settings
// file too, so the next start finds pictures it can load.
void ReloadSkin(const std::string &OldSkin) {
    StopLogoThread();
    StopStatusThread();
    std::string error;
    if (!LoadImages(&error)) {
        std::cout << error << std::endl;
        Skin = OldSkin;
        if (State.Written && !State.WriteFailed)
            WriteSettings();
    }
    DrawAll();
    StartLogoThread();
    StartStatusThread();
}

// A new music folder: the playlist follows it from its first song on.
void TakeMusicFolder() {
    {
        TMusicLock lock; // the hook reads it for the next song
        PathMusic = State.ChosenPath;
    }
    BuildSongList();
    {
        TMusicLock lock;
        SongIndex = 0;
    }
    StartSongIfIdle();
}

void Leave(const std::string &OldSkin) {
    BlitPartUpdate(picBack, Screen, 222, 3, 222, 3, 24, 20);
    if (State.SkinChanged)
        ReloadSkin(OldSkin);
    if (!State.ChosenPath.empty())
        TakeMusicFolder();
    if (State.WriteFailed) {
        MessageTimer = 15;
        MessageText = "Not saved";
    }
}
} // namespace

void OptionsScreen() {
    const std::string oldSkin = Skin;
    State = TOptionsState{};
    State.SkinList = FindSkinFolders();
    State.SkinIndex = SkinPosition(State.SkinList, Skin);
    State.CurrentRow = 1;
    DrawOptions();
    StartMarker(State.Marker, 24, MarkerY(State.CurrentRow));
    const bool haveButtons = Joystick && Joystick->NumButtons > 0;
    while (haveButtons && !State.Done) {
        PaceDelay(40);
        StepMarker(State.Marker);
        if (PollModalButtons(ActOnOption)) // a closed window leaves as A does
            State.Done = true;
    }
    Leave(oldSkin);
    State = TOptionsState{};
}
