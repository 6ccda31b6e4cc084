#include "game/media/Music.h"

#include "game/board/GameState.h"
#include "game/media/DirectorySearch.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct TempFolder {
    std::string Path;
    TempFolder() {
        char name[] = "/tmp/zantro-music-XXXXXX";
        Path = mkdtemp(name);
    }
    ~TempFolder() { std::system(("rm -rf '" + Path + "'").c_str()); }
    void File(const std::string &Name) const { std::ofstream(Path + "/" + Name) << "x"; }
    void Folder(const std::string &Name) const { mkdir((Path + "/" + Name).c_str(), 0755); }
};

// A short silent song: a 16-bit stereo WAV encoded to Ogg Vorbis by oggenc.
void WriteWav(const std::string &Path, int Milliseconds) {
    const uint32_t rate = 22050, frames = rate * Milliseconds / 1000, bytes = frames * 4;
    std::ofstream f(Path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    f.write("RIFF", 4); u32(36 + bytes); f.write("WAVEfmt ", 8); u32(16);
    u16(1); u16(2); u32(rate); u32(rate * 4); u16(4); u16(16);
    f.write("data", 4); u32(bytes);
    std::vector<char> silence(bytes, 0);
    f.write(silence.data(), bytes);
}

void WriteSong(const std::string &Path, int Milliseconds) {
    const std::string wav = Path + ".wav";
    WriteWav(wav, Milliseconds);
    ASSERT_EQ(std::system(("oggenc -Q -o '" + Path + "' '" + wav + "'").c_str()), 0);
    std::remove(wav.c_str());
}

} // namespace

TEST(Music, ExtensionMustBeExactlyOggOrMp3) {
    struct Case { const char *Name; bool Music; } cases[] = {
        {"a.ogg", true}, {"b.mp3", true}, {"c.OGG", false}, {"d.Mp3", false},
        {"e.ogg.txt", false}, {"ogg", false}, {".ogg", true}, {"f.wav", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsMusicFile(c.Name), c.Music) << c.Name;
}

TEST(Music, SongListTakesMusicEntriesInListingOrder) {
    TempFolder dir;
    for (const char *n : {"b.ogg", "a.mp3", "c.OGG", "notes.txt"})
        dir.File(n);
    dir.Folder("x.mp3");
    PathMusic = dir.Path;

    std::vector<std::string> expected;
    for (const auto &e : FindFiles(dir.Path + "/*", faAnyFile))
        if (e.Name == "b.ogg" || e.Name == "a.mp3" || e.Name == "x.mp3")
            expected.push_back(e.Name);

    testing::internal::CaptureStdout();
    BuildSongList();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SongList.Count 3\n");
    EXPECT_EQ(SongList, expected);

    PathMusic = dir.Path + "/missing";
    testing::internal::CaptureStdout();
    BuildSongList();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SongList.Count 0\n");
    EXPECT_TRUE(SongList.empty());
}

TEST(Music, ScanFindsMusicFoldersDeepestFirstAndSkipsDotFolders) {
    TempFolder card;
    card.Folder("a");
    card.Folder("a/b");
    card.Folder(".hide");
    card.Folder("c");
    card.File("a/b/s.ogg");
    card.File("a/t.mp3");
    card.File(".hide/u.ogg");
    std::vector<std::string> list;
    ScanMusicDirs(card.Path, list);
    EXPECT_EQ(list, (std::vector<std::string>{card.Path + "/a/b", card.Path + "/a"}));
}

TEST(Music, ScanSurvivesALinkBackToAnAncestor) {
    TempFolder card;
    card.Folder("a");
    card.File("a/s.ogg");
    symlink(card.Path.c_str(), (card.Path + "/a/loop").c_str());
    std::vector<std::string> list;
    ScanMusicDirs(card.Path, list);
    EXPECT_EQ(list, (std::vector<std::string>{card.Path + "/a"}));
}

class MusicPlayback : public testing::Test {
  protected:
    TempFolder Dir;
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0);
        Mix_HookMusicFinished(MusicFinished);
        PathMusic = Dir.Path;
        SongIndex = 0;
    }
    void TearDown() override {
        {
            TMusicLock lock;
            Mix_HookMusicFinished(nullptr);
            Mix_HaltMusic();
            Mix_FreeMusic(CurrentMusic);
            CurrentMusic = nullptr;
        }
        Mix_CloseAudio();
        SDL_Quit();
    }
    // Waits (bounded) until SongIndex has the wanted value.
    bool WaitForIndex(int32_t Wanted) {
        for (int i = 0; i < 500; ++i) {
            {
                TMusicLock lock;
                if (SongIndex == Wanted)
                    return true;
            }
            SDL_Delay(10);
        }
        return false;
    }
};

TEST_F(MusicPlayback, SongsFollowOneAnotherAndWrapAround) {
    for (const char *n : {"1.ogg", "2.ogg", "3.ogg"})
        WriteSong(Dir.Path + "/" + n, 60);
    testing::internal::CaptureStdout();
    BuildSongList();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(SongList.size(), 3u);

    PlayNextSong();
    EXPECT_NE(CurrentMusic, nullptr);
    EXPECT_EQ(SongIndex, 1);
    EXPECT_TRUE(WaitForIndex(2));
    EXPECT_TRUE(WaitForIndex(0)); // the third song is playing
    EXPECT_TRUE(WaitForIndex(1)); // and the first one again after it
}

TEST_F(MusicPlayback, RebuiltShorterListPlaysFromItsStart) {
    WriteSong(Dir.Path + "/only.ogg", 2000);
    testing::internal::CaptureStdout();
    BuildSongList();
    testing::internal::GetCapturedStdout();
    SongIndex = 4;
    PlayNextSong();
    EXPECT_NE(CurrentMusic, nullptr);
    EXPECT_EQ(SongIndex, 0);
}

TEST_F(MusicPlayback, UnloadableSongStaysSilent) {
    Dir.Folder("folder.ogg");
    testing::internal::CaptureStdout();
    BuildSongList();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(SongList.size(), 1u);
    PlayNextSong();
    EXPECT_EQ(CurrentMusic, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(SongIndex, 0);
}
