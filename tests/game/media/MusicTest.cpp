#include "game/media/Music.h"

#include "game/board/GameState.h"
#include "game/media/DirectorySearch.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/support/SilentSong.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void WriteSong(const std::string &Path, int Milliseconds) {
    ASSERT_TRUE(WriteSilentSong(Path, Milliseconds)) << "oggenc (vorbis-tools) made no song";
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
    TTempFolder dir;
    for (const char *n : {"b.ogg", "a.mp3", "c.OGG", "notes.txt"})
        dir.Write(n, "x");
    dir.MakeFolder("x.mp3");
    PathMusic = dir.Path.string();

    std::vector<std::string> expected;
    for (const auto &e : FindFiles(dir.Path.string() + "/*", faAnyFile))
        if (e.Name == "b.ogg" || e.Name == "a.mp3" || e.Name == "x.mp3")
            expected.push_back(e.Name);

    testing::internal::CaptureStdout();
    BuildSongList();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SongList.Count 3\n");
    EXPECT_EQ(SongList, expected);

    PathMusic = dir.Path.string() + "/missing";
    testing::internal::CaptureStdout();
    BuildSongList();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SongList.Count 0\n");
    EXPECT_TRUE(SongList.empty());
}

TEST(Music, ScanFindsMusicFoldersDeepestFirstAndSkipsDotFolders) {
    TTempFolder card;
    card.MakeFolder("a");
    card.MakeFolder("a/b");
    card.MakeFolder(".hide");
    card.MakeFolder("c");
    card.Write("a/b/s.ogg", "x");
    card.Write("a/t.mp3", "x");
    card.Write(".hide/u.ogg", "x");
    std::vector<std::string> list;
    ScanMusicDirs(card.Path.string(), list);
    EXPECT_EQ(list, (std::vector<std::string>{card.Path.string() + "/a/b", card.Path.string() + "/a"}));
}

TEST(Music, ScanSurvivesALinkBackToAnAncestor) {
    TTempFolder card;
    card.MakeFolder("a");
    card.Write("a/s.ogg", "x");
    symlink(card.Path.string().c_str(), (card.Path.string() + "/a/loop").c_str());
    std::vector<std::string> list;
    ScanMusicDirs(card.Path.string(), list);
    EXPECT_EQ(list, (std::vector<std::string>{card.Path.string() + "/a"}));
}

// Folders reached through links: a link back to a folder on the way down is
// not followed, every other way to a music folder lists it under that path.
// Siblings come in the file system's order, so the lists are compared sorted.
TEST(Music, ScanListsEveryPathThatIsNoLoop) {
    struct Link { const char *At, *To; };
    struct Case {
        const char *Name;
        std::vector<const char *> Songs;
        std::vector<Link> Links; // To is relative to the card
        std::vector<std::string> Listed;
    } cases[] = {
        {"links back to a parent and to the card",
         {"a/s.ogg", "a/b/t.mp3"}, {{"a/b/up", "a"}, {"a/b/top", ""}, {"a/self", "a"}},
         {"a", "a/b"}},
        {"a second way to a folder",
         {"a/s.ogg", "a/b/t.mp3"}, {{"fav", "a"}},
         {"a", "a/b", "fav", "fav/b"}},
        {"two folders linking to each other",
         {"x/s.ogg", "y/t.ogg"}, {{"x/l", "y"}, {"y/l", "x"}},
         {"x", "x/l", "y", "y/l"}},
        {"a link into a folder beside the way down",
         {"a/s.ogg"}, {{"b/a", "a"}, {"a/b", "b"}},
         {"a", "b/a"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TTempFolder card;
        const std::string root = card.Path.string();
        for (const char *song : c.Songs)
            card.Write(song, "x");
        for (const Link &l : c.Links) {
            card.MakeFolder(std::filesystem::path(l.At).parent_path().string());
            ASSERT_EQ(symlink((root + "/" + l.To).c_str(), (root + "/" + l.At).c_str()), 0) << l.At;
        }
        std::vector<std::string> list, expected;
        ScanMusicDirs(root, list);
        for (const std::string &f : c.Listed)
            expected.push_back(root + "/" + f);
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, expected);
    }
}

class MusicPlayback : public testing::Test {
  protected:
    TTempFolder Dir;
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0);
        Mix_HookMusicFinished(MusicFinished);
        PathMusic = Dir.Path.string();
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
        WriteSong(Dir.Path.string() + "/" + n, 60);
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
    WriteSong(Dir.Path.string() + "/only.ogg", 2000);
    testing::internal::CaptureStdout();
    BuildSongList();
    testing::internal::GetCapturedStdout();
    SongIndex = 4;
    PlayNextSong();
    EXPECT_NE(CurrentMusic, nullptr);
    EXPECT_EQ(SongIndex, 0);
}

// Songs that cannot be loaded: a broken file, a folder named like a song and
// a name whose file has gone; and songs that load but cannot start, with the
// audio device closed. Each is passed over for the next song (one that was
// loaded is freed), at most once round the list; the music is silent only
// when none of them plays.
TEST_F(MusicPlayback, SongsThatCannotBeLoadedArePassedOver) {
    WriteSong(Dir.Path.string() + "/good.ogg", 2000);
    Dir.Write("broken.ogg", "not a song at all");
    Dir.MakeFolder("folder.ogg");
    struct Case {
        const char *Name;
        std::vector<std::string> Songs;
        int32_t From, Next; // SongIndex before and after
        bool Plays;
        bool AudioClosed = false;
    } cases[] = {
        {"two bad ones before a good one", {"broken.ogg", "folder.ogg", "good.ogg"}, 0, 0, true},
        {"round the end of the list", {"good.ogg", "broken.ogg"}, 1, 1, true},
        {"a good one first", {"good.ogg", "broken.ogg"}, 0, 1, true},
        {"none that plays: once round", {"broken.ogg", "folder.ogg", "gone.ogg"}, 1, 1, false},
        {"a folder alone", {"folder.ogg"}, 0, 0, false},
        {"loaded, but none starts", {"good.ogg", "broken.ogg", "good.ogg"}, 1, 1, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        SongList = c.Songs;
        SongIndex = c.From;
        if (c.AudioClosed)
            Mix_CloseAudio();
        PlayNextSong();
        {
            TMusicLock lock;
            EXPECT_EQ(CurrentMusic != nullptr, c.Plays);
            EXPECT_EQ(Mix_PlayingMusic(), c.Plays ? 1 : 0);
            EXPECT_EQ(SongIndex, c.Next);
            Mix_HaltMusic();
            Mix_FreeMusic(CurrentMusic);
            CurrentMusic = nullptr;
        }
        if (c.AudioClosed) {
            ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0);
        }
    }
}

// The finished-song hook goes on past songs that cannot be loaded, on the
// audio thread: the music keeps playing. (The MP3 decoder takes a folder and
// ends it at once, so the hook passes over that one too.)
TEST_F(MusicPlayback, TheMusicGoesOnPastSongsThatCannotBeLoaded) {
    WriteSong(Dir.Path.string() + "/first.ogg", 100);
    WriteSong(Dir.Path.string() + "/last.ogg", 100);
    Dir.Write("broken.ogg", "not a song at all");
    Dir.MakeFolder("folder.mp3");
    SongList = {"first.ogg", "broken.ogg", "folder.mp3", "gone.ogg", "last.ogg"};
    PlayNextSong();
    ASSERT_NE(CurrentMusic, nullptr);
    ASSERT_EQ(SongIndex, 1);
    EXPECT_TRUE(WaitForIndex(0)) << "the last song plays after the first";
    EXPECT_TRUE(WaitForIndex(1)) << "and the first again after it";
    TMusicLock lock;
    EXPECT_NE(CurrentMusic, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}
