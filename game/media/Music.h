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

// Refills SongList from PathMusic and writes "SongList.Count N".
void BuildSongList();
// Loads and starts the song at SongIndex, once, and moves SongIndex on. A
// song that cannot be loaded or started is passed over for the next one, at
// most once round the list; CurrentMusic is null only when none would play.
void PlayNextSong();
// The mixer's music-finished hook: frees the ended song, starts the next.
void MusicFinished();
// Appends every folder at or below Dir that directly holds a music file,
// deepest first.
void ScanMusicDirs(const std::string &Dir, std::vector<std::string> &List);

// True when Name ends in exactly ".ogg" or ".mp3".
bool IsMusicFile(const std::string &Name);

// The hook runs on the audio thread with the audio device locked; the main
// thread holds this around its own changes of the song, the list and the
// position so the two never interleave.
struct TMusicLock {
    TMusicLock();
    ~TMusicLock();
    TMusicLock(const TMusicLock &) = delete;
    TMusicLock &operator=(const TMusicLock &) = delete;
};
