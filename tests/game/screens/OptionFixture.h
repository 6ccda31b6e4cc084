// The list screens' world plus the real mixer on the dummy audio driver,
// the settings the options screen edits, and songs made with oggenc.
#pragma once

#include "ListFixture.h"

#include "game/Threads.h"
#include "game/media/Music.h"
#include "game/screens/OptionRows.h"
#include "tests/support/SilentSong.h"

#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <fstream>

namespace listtest {

class OptionFixture : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0) << Mix_GetError();
        ConfigColors = 5;
        NextBlock = 1;
        Sound = 1;
        Music = false;
        Volume = 60;
        PathMusic = "data";
        Frequency = 150;
        FrequencyHi = 200;
        SongList.clear();
        SongIndex = 0;
        MusicCardFolder = Work + "/card";
        mkdir("card", 0755);
    }
    void TearDown() override {
        StopLogoThread();
        StopStatusThread();
        StopMusic();
        Mix_CloseAudio();
        MusicCardFolder = "/mnt/sd";
        ListFixture::TearDown();
    }
    static void StopMusic() {
        TMusicLock lock;
        Mix_HaltMusic();
        Mix_FreeMusic(CurrentMusic);
        CurrentMusic = nullptr;
    }
    // A real two-second silent song.
    static void WriteSong(const std::string &Path) {
        ASSERT_TRUE(WriteSilentSong(Path, 2000)) << "oggenc (vorbis-tools) made no song";
    }
    static std::string Folder(const std::string &Path) {
        mkdir(Path.c_str(), 0755);
        return Path;
    }
};

} // namespace listtest
