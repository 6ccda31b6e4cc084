// Which sound effects the board's actions start, on the real mixer.
#include "BoardFixture.h"

#include "game/board/Rules.h"
#include "game/board/Shot.h"
#include "game/media/Sounds.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdlib>

// Adds a dummy-driver mixer and the game's loaded sounds to the board fixture, so EffectsStarted
// can count which sounds the board starts.
class EffectsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 0); // never a real sound card
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0) << Mix_GetError();
        char folder[4096];
        ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
        // LoadSounds reads from the game folder, so the directory is changed only around that call
        // and then restored.
        ASSERT_EQ(chdir(ZANTRO_GAME_DIR), 0);
        LoadSounds();
        ASSERT_EQ(chdir(folder), 0);
        ASSERT_NE(sndKill, nullptr);
        // Sound is on and the counts are reset, so each test sees only its own effects.
        Sound = 1;
        ResetEffectCounts();
    }
    void TearDown() override {
        FreeSounds();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        BoardTest::TearDown();
    }
};

// Two vanishing groups give two kill sounds, even when removed in one call. Two pairs of two
// blocks form no group and give none.
TEST_F(EffectsTest, EveryVanishingGroupHasItsOwnKillSound) {
    const struct {
        const char *name;
        TPicture board;
        uint32_t kills;
    } cases[] = {
        {"two groups", {"4o4o4o......1o", "..4o........1o", "............1o"}, 2},
        {"one L", {"", "..1o", "..1o1o"}, 1},
        {"two pairs", {"1o1o", "", "", "1o1o"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetEffectCounts();
        SetBoard(c.board);
        RemoveGroups();
        EXPECT_EQ(EffectsStarted(sndKill), c.kills);
    }
}

TEST_F(EffectsTest, AShotSoundsAsItIsTakenRefusedOrUndone) {
    // The block at x = 3 leaves room for two. The shot at depth 2 fits and fills the lane, so the
    // second drop is refused.
    NewLevel();
    SetBoard({"", "", "....0o"});
    CursorSide = 1;
    CursorLane = 3;
    CursorDepth = 2;
    DropOrOk();
    EXPECT_EQ(EffectsStarted(sndStep), 1u);
    DropOrOk(); // the lane is full now
    EXPECT_EQ(EffectsStarted(sndNoStep), 1u);
    Undo();
    EXPECT_EQ(EffectsStarted(sndUndo), 1u);
    // Undo plays its own sound and no step sound.
    EXPECT_EQ(EffectsStarted(sndStep), 1u);

    Sound = 0;
    ResetEffectCounts();
    DropOrOk();
    EXPECT_EQ(EffectsStarted(sndStep), 0u) << "effects only while sound is on";
}
