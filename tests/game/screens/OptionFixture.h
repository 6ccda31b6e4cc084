// The list screens' world plus the real mixer on the dummy audio driver,
// the settings the options screen edits, and songs made with oggenc.
#pragma once

#include "ListFixture.h"

#include "game/Threads.h"
#include "game/media/Music.h"
#include "game/screens/OptionRows.h"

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
    // A real two-second silent song (oggenc of a WAV written here).
    static void WriteSong(const std::string &Path) {
        const std::string wav = Path + ".wav";
        {
            const uint32_t rate = 22050, bytes = rate * 2 * 4;
            std::ofstream f(wav, std::ios::binary);
            auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char *>(&v), 4); };
            auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char *>(&v), 2); };
            f.write("RIFF", 4); u32(36 + bytes); f.write("WAVEfmt ", 8); u32(16);
            u16(1); u16(2); u32(rate); u32(rate * 4); u16(4); u16(16);
            f.write("data", 4); u32(bytes);
            f.write(std::string(bytes, '\0').data(), bytes);
        }
        ASSERT_EQ(std::system(("oggenc -Q -o '" + Path + "' '" + wav + "'").c_str()), 0);
        std::remove(wav.c_str());
    }
    static std::string Folder(const std::string &Path) {
        mkdir(Path.c_str(), 0755);
        return Path;
    }
};

} // namespace listtest
