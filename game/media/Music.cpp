#include "game/media/Music.h"

#include "game/board/GameState.h"
#include "game/media/DirectorySearch.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <set>
#include <sys/stat.h>
#include <utility>

std::vector<std::string> SongList;
int32_t SongIndex = 0;
Mix_Music *CurrentMusic = nullptr;

TMusicLock::TMusicLock() { SDL_LockAudio(); }
TMusicLock::~TMusicLock() { SDL_UnlockAudio(); }

static std::string Extension(const std::string &Name) {
    const size_t dot = Name.rfind('.');
    if (dot == std::string::npos || Name.find_first_of("/\\:", dot) != std::string::npos)
        return "";
    return Name.substr(dot);
}

bool IsMusicFile(const std::string &Name) {
    const std::string ext = Extension(Name);
    return ext == ".ogg" || ext == ".mp3";
}

void BuildSongList() {
    std::vector<std::string> songs;
    for (const TSearchEntry &e : FindFiles(PathMusic + "/*", faAnyFile))
        if (IsMusicFile(e.Name))
            songs.push_back(e.Name);
    {
        TMusicLock lock;
        SongList.swap(songs);
    }
    std::printf("SongList.Count %d\n", static_cast<int>(SongList.size()));
    std::fflush(stdout);
}

void PlayNextSong() {
    TMusicLock lock;
    const int32_t count = static_cast<int32_t>(SongList.size());
    if (count == 0)
        return;
    if (SongIndex >= count || SongIndex < 0)
        SongIndex = 0;
    CurrentMusic = Mix_LoadMUS((PathMusic + "/" + SongList[SongIndex]).c_str());
    Mix_PlayMusic(CurrentMusic, 0);
    SongIndex = SongIndex + 1 == count ? 0 : SongIndex + 1;
}

void MusicFinished() {
    // Called from the mixer with the audio device locked.
    Mix_HaltMusic();
    Mix_FreeMusic(CurrentMusic);
    CurrentMusic = nullptr;
    PlayNextSong();
}

// Folders already entered, by device and inode: a link back to an ancestor
// would otherwise make the search run forever.
using TVisited = std::set<std::pair<dev_t, ino_t>>;

static void ScanMusicDirs(const std::string &Dir, std::vector<std::string> &List, TVisited &Visited) {
    struct stat st;
    if (stat(Dir.c_str(), &st) == 0 && !Visited.insert({st.st_dev, st.st_ino}).second)
        return;
    bool holdsMusic = false;
    for (const TSearchEntry &e : FindFiles(Dir + "/*", faAnyFile)) {
        if ((e.Attr & faDirectory) && e.Name[0] != '.')
            ScanMusicDirs(Dir + "/" + e.Name, List, Visited);
        else if (IsMusicFile(e.Name))
            holdsMusic = true;
    }
    if (holdsMusic)
        List.push_back(Dir);
}

void ScanMusicDirs(const std::string &Dir, std::vector<std::string> &List) {
    TVisited visited;
    ScanMusicDirs(Dir, List, visited);
}
