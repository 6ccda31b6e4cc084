// The seven rows of the options screen: what each shows and what LEFT and
// RIGHT do to it. Every edit but the Path and Skin rows changes a game
// setting at once; those two change only the screen's state below.
#pragma once

#include "game/screens/ListMarker.h"

#include <cstdint>
#include <string>
#include <vector>

enum TOptionRow : int32_t {
    orColors = 1, orNextBlock, orSound, orMusic, orPath, orVolume, orSkin,
    OptionRowCount = 7
};

// The options screen's state; it lives for one showing of the screen.
struct TOptionsState {
    std::vector<std::string> SkinList; // skin folders of "pics/"
    int32_t SkinIndex;                 // Skin's place in SkinList, -1 when absent
    std::vector<std::string> DirList;  // music folders found on the card
    int32_t PathIndex;                 // DirList's folder on the Path row
    std::string ChosenPath;            // the folder chosen there, empty if none
    int32_t CurrentRow;                // 1..7, the row under the marker
    TListMarker Marker;
    bool Done;
    bool SkinChanged;
    bool Written;                      // OK wrote the settings file
    bool WriteFailed;                  // ... and the write failed
};

// Where the Path row looks for music folders ("/mnt/sd").
extern std::string MusicCardFolder;

// "..." and the last 9 characters when S is longer than 9, else S.
std::string ShortenPath(const std::string &S);
// The row's value, drawn without a push (the screen pushes it all at once).
void DrawOptionValue(const TOptionsState &State, int32_t Row);
// LEFT (Direction -1) or RIGHT (+1) on Row; the row's display is brought up
// to date on the screen at once.
void EditOption(TOptionsState &State, int32_t Row, int32_t Direction);
// Starts the next song of SongList when music is on and no song is loaded.
void StartSongIfIdle();
