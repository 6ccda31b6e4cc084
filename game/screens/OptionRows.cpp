// The option rows: gauges and folder boxes, and the edits behind them.
#include "game/screens/OptionRows.h"
#include "game/media/Sounds.h"

#include "device/Registers.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"
#include "game/media/Music.h"

#include <SDL/SDL_mixer.h>

#include <cstdio>

std::string MusicCardFolder = "/mnt/sd";

namespace {
constexpr int ValueX = 120, BoxRight = 210, BoxW = 90, BoxPushH = 20;
constexpr uint32_t BoxColor = 0xFFFFFF, BoxBackColor = 0xC00000;

struct TGauge {
    int Y;
    int Count;
    int Pos;
};

// The gauge a row shows for the current settings.
TGauge GaugeOf(int32_t Row) {
    switch (Row) {
    case orColors: return {52, 6, ConfigColors - 4};
    case orNextBlock: return {71, 3, NextBlock};
    case orSound: return {90, 2, Sound ? 2 : 1};
    case orMusic: return {109, 2, Music ? 2 : 1};
    case orVolume: return {147, 7, Volume / 20 + 1};
    default: return {0, 0, 0};
    }
}

void DrawGauge(int32_t Row, bool Push) {
    const TGauge g = GaugeOf(Row);
    if (Push)
        DrawStripUpdate(picGauge, Screen, ValueX, g.Y, g.Count, g.Pos);
    else
        DrawStrip(picGauge, Screen, ValueX, g.Y, g.Count, g.Pos);
}

int BoxY(int32_t Row) { return Row == orPath ? 126 : 165; }

void DrawBox(int32_t Row, const std::string &Text, bool Push) {
    SDL_Rect r;
    MakeRect(r, ValueX, BoxY(Row), BoxRight, 0);
    DrawTextBox(Screen, Text, r, BoxColor, BoxBackColor, taCenter);
    if (Push)
        UpdateRect(Screen, ValueX, BoxY(Row), BoxW, BoxPushH);
}

// Steps Index through Count places with wrap; from -1 LEFT gives the last.
int32_t Wrapped(int32_t Index, int32_t Count, int32_t Direction) {
    if (Direction < 0)
        return Index <= 0 ? Count - 1 : Index - 1;
    return (Index + 1) % Count;
}

// LEFT lowers a value above Low, RIGHT raises one below High, by one; the
// gauge is redrawn only on a change.
void Nudge(int32_t &Value, int32_t Low, int32_t High, int32_t Row, int32_t Direction) {
    if (Direction < 0 ? Value <= Low : Value >= High)
        return;
    Value += Direction;
    DrawGauge(Row, true);
}

// The hook frees a finished song and loads the next one with the audio
// device locked, so the halt and release run under the same lock.
void MusicOff() {
    Music = false;
    {
        TMusicLock lock;
        if (CurrentMusic) {
            Mix_HaltMusic();
            Mix_FreeMusic(CurrentMusic);
            CurrentMusic = nullptr;
        }
    }
    SetCPUClock(Frequency);
    DrawGauge(orMusic, true);
}

void MusicOn() {
    Music = true;
    bool idle;
    {
        TMusicLock lock;
        idle = CurrentMusic == nullptr;
    }
    if (idle) {
        BuildSongList();
        StartSongIfIdle();
    }
    SetCPUClock(FrequencyHi);
    DrawGauge(orMusic, true);
}

// The Path box's folder: the one chosen on this showing, else the setting's.
std::string PathBoxText(const TOptionsState &State) {
    return ShortenPath(State.ChosenPath.empty() ? PathMusic : State.ChosenPath);
}

void EditPath(TOptionsState &State, int32_t Direction) {
    if (State.DirList.empty()) {
        DrawBox(orPath, "Wait...", true);
        ScanMusicDirs(MusicCardFolder, State.DirList);
        std::printf("DirList.Count %d\n", static_cast<int>(State.DirList.size()));
        std::fflush(stdout);
        if (State.DirList.empty()) {
            // Nothing found: the search is over, the box shows its folder again.
            DrawBox(orPath, PathBoxText(State), true);
            return;
        }
    }
    const int32_t count = static_cast<int32_t>(State.DirList.size());
    State.PathIndex = Wrapped(State.PathIndex, count, Direction);
    State.ChosenPath = State.DirList[static_cast<size_t>(State.PathIndex)];
    DrawBox(orPath, ShortenPath(State.ChosenPath), true);
}

void EditVolume(int32_t Direction) {
    StepVolume(Direction);
    DrawGauge(orVolume, true);
}

void EditSkin(TOptionsState &State, int32_t Direction) {
    if (State.SkinList.empty())
        return;
    State.SkinChanged = true;
    State.SkinIndex = Wrapped(State.SkinIndex, static_cast<int32_t>(State.SkinList.size()), Direction);
    Skin = State.SkinList[static_cast<size_t>(State.SkinIndex)];
    DrawBox(orSkin, ShortenPath(Skin), true);
}
} // namespace

std::string ShortenPath(const std::string &S) {
    return S.size() > 9 ? "..." + S.substr(S.size() - 9) : S;
}

void StartSongIfIdle() {
    TMusicLock lock;
    if (Music && !CurrentMusic && !SongList.empty())
        PlayNextSong();
}

void DrawOptionValue(const TOptionsState &State, int32_t Row) {
    switch (Row) {
    case orPath: DrawBox(Row, PathBoxText(State), false); break;
    case orSkin: DrawBox(Row, ShortenPath(Skin), false); break;
    default: DrawGauge(Row, false); break;
    }
}

void EditOption(TOptionsState &State, int32_t Row, int32_t Direction) {
    switch (Row) {
    case orColors: Nudge(ConfigColors, 5, 10, Row, Direction); break;
    case orNextBlock: Nudge(NextBlock, 1, 3, Row, Direction); break;
    case orSound:
        Sound = Direction > 0;
        DrawGauge(Row, true);
        break;
    case orMusic: Direction < 0 ? MusicOff() : MusicOn(); break;
    case orPath: EditPath(State, Direction); break;
    case orVolume: EditVolume(Direction); break;
    case orSkin: EditSkin(State, Direction); break;
    default: break;
    }
}
