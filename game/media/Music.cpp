#include "game/media/Music.h"

#include <cstdio>

std::vector<std::string> SongList;
int32_t SongIndex = 0;
Mix_Music *CurrentMusic = nullptr;

void BuildSongList() {
    SongList.clear();
    std::printf("SongList.Count %d\n", static_cast<int>(SongList.size()));
    std::fflush(stdout);
}

void PlayNextSong() {}

void MusicFinished() {}
