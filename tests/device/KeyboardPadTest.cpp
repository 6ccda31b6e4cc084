// The keyboard standing in for the handheld's pad, on SDL's dummy video
// driver, with key and window events pushed into SDL's own queue.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "device/GP2Xjoy.h"
#include "device/JoyPort.h"
#include "device/KeyboardPad.h"
#include "device/ScriptedButtons.h"

namespace {

class KeyboardPad : public ::testing::Test {
protected:
    std::unique_ptr<TJoystick> Reader;

    void SetUp() override {
#ifdef ZANTRO_HANDHELD
        GTEST_SKIP() << "the handheld build reads its joystick only";
#endif
        UseLiveButtons();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        while (SDL_GetTicks() == 0) { // a press needs the clock past its delay of 0
            SDL_Delay(1);
        }
        Reader = std::make_unique<TJoystick>(0);
    }
    void TearDown() override {
        Reader.reset();
        SDL_Quit();
    }
    static void PushKey(Uint8 Type, SDLKey Sym) {
        SDL_Event event{};
        event.type = Type;
        event.key.type = Type;
        event.key.state = Type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = Sym;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    }
    static void PushQuit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    }
    uint32_t HeldBit(int32_t Button) const {
        return 1u << (Reader->NumButtons - 1 - Button);
    }
};

TEST_F(KeyboardPad, WithoutAJoystickTheKeyboardIsA19ButtonPad) {
    EXPECT_EQ(ButtonPortKind(), pkKeyboard);
    EXPECT_EQ(Reader->NumButtons, 19);
    EXPECT_EQ(Reader->Handle, nullptr);
    Reader->Update();
    EXPECT_EQ(Reader->Held, 0u);
}

TEST_F(KeyboardPad, EveryKeyOfTheMapPressesItsButtonOnce) {
    const std::pair<SDLKey, int32_t> keys[] = {
        {SDLK_UP, bnUp},          {SDLK_HOME, bnUpLeft},     {SDLK_LEFT, bnLeft},
        {SDLK_END, bnDownLeft},   {SDLK_DOWN, bnDown},       {SDLK_PAGEDOWN, bnDownRight},
        {SDLK_RIGHT, bnRight},    {SDLK_PAGEUP, bnUpRight},  {SDLK_RETURN, bnStart},
        {SDLK_TAB, bnSelect},     {SDLK_l, bnL},             {SDLK_r, bnR},
        {SDLK_a, bnA},            {SDLK_b, bnB},             {SDLK_x, bnX},
        {SDLK_y, bnY},            {SDLK_PLUS, bnVolUp},      {SDLK_EQUALS, bnVolUp},
        {SDLK_KP_PLUS, bnVolUp},  {SDLK_MINUS, bnVolDown},   {SDLK_KP_MINUS, bnVolDown},
        {SDLK_SPACE, bnClick},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(SDL_GetKeyName(k.first));
        EXPECT_EQ(KeyButton(k.first), k.second);
        // A tap between two updates: down and up again before the next one.
        PushKey(SDL_KEYDOWN, k.first);
        PushKey(SDL_KEYUP, k.first);
        Reader->Update();
        EXPECT_EQ(Reader->Held, HeldBit(k.second));
        EXPECT_EQ(Reader->Pressed[k.second], 1);
        Reader->Update();
        EXPECT_EQ(Reader->Held, 0u);
    }
    for (SDLKey other : {SDLK_q, SDLK_ESCAPE, SDLK_LSHIFT}) {
        EXPECT_EQ(KeyButton(other), -1);
        PushKey(SDL_KEYDOWN, other);
    }
    Reader->Update();
    EXPECT_EQ(Reader->Held, 0u);
}

TEST_F(KeyboardPad, AHeldKeyKeepsItsButtonDown) {
    Uint8 *keys = SDL_GetKeyState(nullptr);
    keys[SDLK_b] = 1;
    keys[SDLK_LEFT] = 1;
    for (int i = 0; i < 3; ++i) {
        Reader->Update();
        EXPECT_EQ(Reader->Held, HeldBit(bnB) | HeldBit(bnLeft));
        EXPECT_EQ(Reader->Pressed[bnB], i == 0 ? 1 : 0);
        Reader->SetDelay(60000, -1); // no repeat within the test
    }
    keys[SDLK_b] = 0;
    keys[SDLK_LEFT] = 0;
    Reader->Update();
    EXPECT_EQ(Reader->Held, 0u);
}

TEST_F(KeyboardPad, ClosingTheWindowHoldsStartDown) {
    PushQuit();
    for (int i = 0; i < 3; ++i) {
        Reader->Update();
        EXPECT_EQ(Reader->Held, HeldBit(bnStart));
    }
    EXPECT_NE(Reader->LastTime[bnStart], 0);
}

TEST_F(KeyboardPad, AFullQueueCannotSwallowTheClose) {
    // Events nobody reads would fill SDL's queue and drop the close.
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    int pushed = 0;
    while (SDL_PushEvent(&event) == 0 && pushed < 1000) {
        ++pushed;
    }
    ASSERT_LT(pushed, 1000) << "the queue never filled";
    Reader->Update();
    PushQuit();
    Reader->Update();
    EXPECT_EQ(Reader->Pressed[bnStart], 1);
}

TEST_F(KeyboardPad, PowerSaveWaitWakesOnTabAndDropsTheRest) {
    PushKey(SDL_KEYDOWN, SDLK_a);
    PushKey(SDL_KEYDOWN, SDLK_TAB);
    PushKey(SDL_KEYUP, SDLK_TAB);
    WaitForSelectPress();
    Reader->Update();
    EXPECT_EQ(Reader->Held, 0u) << "a key of the power save reached the reader";
}

TEST_F(KeyboardPad, PowerSaveWaitEndsWhenTheWindowCloses) {
    PushKey(SDL_KEYDOWN, SDLK_b);
    PushQuit();
    WaitForSelectPress();
    Reader->Update();
    EXPECT_EQ(Reader->Held, HeldBit(bnStart));
}

// The scripted port stands in for a PC's window: the step that closes it and
// every one after read START as down, and the next reader starts afresh.
TEST(ScriptedWindowClose, StartReadsDownFromTheClosingStepOn) {
    const std::vector<TButtonStep> steps = {{1000, 0}, {1040, 1u << bnA}, {1080, 0}, {1120, 0}};
    UseScriptedButtons(steps);
    CloseWindowAtStep(1);
    {
        TJoystick reader(0);
        reader.Update();
        EXPECT_FALSE(WindowClosed());
        EXPECT_EQ(reader.Pressed[bnStart], 0);
        reader.Update();
        EXPECT_TRUE(WindowClosed());
        EXPECT_EQ(reader.Pressed[bnStart], 1);
        EXPECT_EQ(reader.Pressed[bnA], 1) << "the step's own buttons still read";
        for (int i = 0; i < 4; ++i) { // on past the end of the script
            reader.Update();
            EXPECT_EQ(reader.Held, 1u << (bnCount - 1 - bnStart));
        }
    }
    UseScriptedButtons(steps);
    TJoystick next(0);
    EXPECT_FALSE(WindowClosed());
    next.Update();
    next.Update();
    EXPECT_EQ(next.Held, 1u << (bnCount - 1 - bnA)) << "a new script closes nothing";
    UseLiveButtons();
}

} // namespace
