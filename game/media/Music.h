// The music playlist: the songs of the music folder, played one after another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

extern std::vector<std::string> SongList;
extern int32_t SongIndex;
extern Mix_Music *CurrentMusic;

void BuildSongList();
void PlayNextSong();
void MusicFinished();
