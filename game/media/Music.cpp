#include "game/media/Music.h"

#include "game/board/GameState.h"
#include "game/media/DirectorySearch.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <cstdio>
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
    // A song that cannot be loaded or started gives way to the next one, at
    // most once round the list: no finished-song call would ever follow it,
    // and the music would stay silent for the rest of the run.
    CurrentMusic = nullptr;
    for (int32_t tried = 0; tried < count && !CurrentMusic; ++tried) {
        Mix_Music *song = Mix_LoadMUS((PathMusic + "/" + SongList[SongIndex]).c_str());
        SongIndex = SongIndex + 1 == count ? 0 : SongIndex + 1;
        if (song && Mix_PlayMusic(song, 0) == 0)
            CurrentMusic = song;
        else if (song)
            Mix_FreeMusic(song);
    }
}

void MusicFinished() {
    // Called from the mixer with the audio device locked.
    Mix_HaltMusic();
    Mix_FreeMusic(CurrentMusic);
    CurrentMusic = nullptr;
    PlayNextSong();
}

// The folders on the way down to the one being searched, by device and inode.
// A link back to one of them would make the search run forever; a folder
// reached again by a way that is no loop (a link beside it) is searched and
// listed again under that path.
using TFolderId = std::pair<dev_t, ino_t>;
using TAncestors = std::vector<TFolderId>;

static void ScanMusicDirs(const std::string &Dir, std::vector<std::string> &List, TAncestors &Ancestors) {
    struct stat st;
    const bool known = stat(Dir.c_str(), &st) == 0;
    if (known) {
        const TFolderId id{st.st_dev, st.st_ino};
        if (std::find(Ancestors.begin(), Ancestors.end(), id) != Ancestors.end())
            return;
        Ancestors.push_back(id);
    }
    bool holdsMusic = false;
    for (const TSearchEntry &e : FindFiles(Dir + "/*", faAnyFile)) {
        if ((e.Attr & faDirectory) && e.Name[0] != '.')
            ScanMusicDirs(Dir + "/" + e.Name, List, Ancestors);
        else if (IsMusicFile(e.Name))
            holdsMusic = true;
    }
    if (known)
        Ancestors.pop_back();
    if (holdsMusic)
        List.push_back(Dir);
}

void ScanMusicDirs(const std::string &Dir, std::vector<std::string> &List) {
    TAncestors ancestors;
    ScanMusicDirs(Dir, List, ancestors);
}
