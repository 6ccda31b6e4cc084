// The generated effects on the real mixer (dummy audio driver) and the rule
// that plays them on channel 1 only while sound is on.
#include "game/board/GameState.h"
#include "game/media/Music.h"
#include "game/media/Sounds.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Starts SDL audio and the mixer, and moves into the game folder so the relative "sound/" paths
// resolve. It then loads the effects, zeroes their counts and turns sound on. TearDown undoes
// these steps in reverse and returns to the saved folder.
class SoundEffects : public ::testing::Test {
  protected:
    char Old[4096];
    void SetUp() override {
        // The last argument 0 keeps any driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0); // never a real sound card
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0) << Mix_GetError();
        ASSERT_NE(getcwd(Old, sizeof Old), nullptr);
        ASSERT_EQ(chdir(ZANTRO_GAME_DIR), 0);
        LoadSounds();
        ResetEffectCounts();
        Sound = 1;
    }
    void TearDown() override {
        FreeSounds();
        Mix_CloseAudio();
        SDL_Quit();
        EXPECT_EQ(chdir(Old), 0);
    }
};

// Addresses of the five effect globals, so each one can be checked after loading and after
// freeing.
Mix_Chunk **Chunks[5] = {&sndStep, &sndKill, &sndNoStep, &sndMenu, &sndUndo};
} // namespace

TEST_F(SoundEffects, FiveShortEffectsLoadAndEachSoundsDifferent) {
    for (Mix_Chunk **c : Chunks) {
        ASSERT_NE(*c, nullptr);
        // alen is in bytes: 22050 samples a second, times two channels of two bytes, is 88200
        // bytes a second. An alen of 8820 is 0.1 seconds.
        const double seconds = (*c)->alen / (22050.0 * 4);
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 0.6);
    }
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) {
            const Mix_Chunk *x = *Chunks[a], *y = *Chunks[b];
            // Two effects differ when their lengths differ or their sample bytes do. Equal length
            // with identical bytes fails the check.
            EXPECT_FALSE(x->alen == y->alen && std::equal(x->abuf, x->abuf + x->alen, y->abuf)) << a << "," << b;
        }
}

TEST_F(SoundEffects, PlayOnChannelOneOnlyWhileSoundIsOn) {
    PlaySoundEffect(sndKill);
    PlaySoundEffect(sndKill); // the second start cuts off the first
    PlaySoundEffect(sndMenu);
    // The count is per chunk and counts starts, so it reaches 2 even though the second start cut
    // off the first.
    EXPECT_EQ(EffectsStarted(sndKill), 2u);
    EXPECT_EQ(EffectsStarted(sndMenu), 1u);
    EXPECT_EQ(EffectsStarted(sndStep), 0u);
    // Only channel 1 is in use; channel 0 stays idle.
    EXPECT_EQ(Mix_Playing(1), 1);
    EXPECT_EQ(Mix_Playing(0), 0);
    Mix_HaltChannel(-1);

    // With Sound at 0 nothing starts and the count stays at 1.
    Sound = 0;
    PlaySoundEffect(sndMenu);
    EXPECT_EQ(EffectsStarted(sndMenu), 1u);
    EXPECT_EQ(Mix_Playing(-1), 0);

    Sound = 1;
    // A null chunk is not counted and plays nothing.
    PlaySoundEffect(nullptr);
    EXPECT_EQ(EffectsStarted(nullptr), 0u);
    EXPECT_EQ(Mix_Playing(-1), 0);
    ResetEffectCounts();
    EXPECT_EQ(EffectsStarted(sndKill), 0u);
}

TEST_F(SoundEffects, AMissingFileSilencesOnlyItsEffect) {
    FreeSounds();
    const fs::path root = fs::path(::testing::TempDir()) / "zantro-sounds";
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(ZANTRO_GAME_DIR) / "sound", root / "sound");
    // With one file removed, only its chunk is null. Playing it starts nothing, while another
    // effect still plays and is counted.
    fs::remove(root / "sound/sndUndo.wav");
    ASSERT_EQ(chdir(root.c_str()), 0);
    LoadSounds();
    EXPECT_EQ(sndUndo, nullptr);
    for (Mix_Chunk *c : {sndStep, sndKill, sndNoStep, sndMenu})
        EXPECT_NE(c, nullptr);
    PlaySoundEffect(sndUndo);
    EXPECT_EQ(Mix_Playing(-1), 0);
    PlaySoundEffect(sndStep);
    EXPECT_EQ(EffectsStarted(sndStep), 1u);
    // Returns to the game folder before the temporary copy is deleted.
    ASSERT_EQ(chdir(ZANTRO_GAME_DIR), 0);
    fs::remove_all(root);
}

TEST_F(SoundEffects, FreeSoundsClearsTheChunksAndStopsTheSong) {
    // A sound file is loaded as music so that CurrentMusic holds a playing song. FreeSounds must
    // stop it and set it to null, as well as clearing every chunk.
    CurrentMusic = Mix_LoadMUS("sound/sndKill.wav");
    ASSERT_NE(CurrentMusic, nullptr) << Mix_GetError();
    ASSERT_EQ(Mix_PlayMusic(CurrentMusic, -1), 0);
    FreeSounds();
    for (Mix_Chunk **c : Chunks)
        EXPECT_EQ(*c, nullptr);
    EXPECT_EQ(CurrentMusic, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    FreeSounds(); // nothing left: frees nothing
}

TEST(SoundEffectsClosedMixer, PlayNothingWithoutAudio) {
    // No mixer is open in this test, so even a non-null chunk with sound on is not counted as
    // started.
    Mix_Chunk chunk{};
    Sound = 1;
    PlaySoundEffect(&chunk);
    EXPECT_EQ(EffectsStarted(&chunk), 0u);
}
