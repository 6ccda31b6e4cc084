// The live button port on SDL's dummy video driver, with key, joystick and
// window events pushed into SDL's own queue: a PC without a gamepad reads the
// keyboard as the handheld's pad, the handheld its joystick alone, and each
// one's power-save wait ends only on its own SELECT.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "device/GP2Xjoy.h"
#include "device/JoyPort.h"
#include "device/KeyboardPad.h"
#include "device/ScriptedButtons.h"
#include "tests/support/StandIns.h"

namespace {

SDL_Event KeyEvent(Uint8 Type, SDLKey Sym) {
    SDL_Event event{};
    event.type = Type;
    event.key.type = Type;
    event.key.state = Type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = Sym;
    return event;
}

SDL_Event JoyButtonEvent(Uint8 Type, Uint8 Button) {
    SDL_Event event{};
    event.type = Type;
    event.jbutton.type = Type;
    event.jbutton.which = 0;
    event.jbutton.button = Button;
    event.jbutton.state = Type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

// SDL's video and joystick on this machine, with no joystick attached, and a
// live reader over them.
class LivePort : public ::testing::Test {
protected:
    std::unique_ptr<TJoystick> Reader;

    void SetUp() override { Open(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK); }
    void TearDown() override {
        Reader.reset();
        SDL_Quit();
    }
    void Open(Uint32 Subsystems) {
        UseLiveButtons();
        ASSERT_EQ(SDL_Init(Subsystems), 0) << SDL_GetError();
        if (SDL_NumJoysticks() > 0) {
            GTEST_SKIP() << "a joystick is attached to this machine";
        }
        while (SDL_GetTicks() == 0) { // a press needs the clock past its delay of 0
            SDL_Delay(1);
        }
        Reader = std::make_unique<TJoystick>(0);
    }
    static void PushKey(Uint8 Type, SDLKey Sym) {
        SDL_Event event = KeyEvent(Type, Sym);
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

TEST_F(LivePort, EachBuildReadsItsOwnButtons) {
    PushKey(SDL_KEYDOWN, SDLK_b);
    Reader->Update();
    if (HandheldBuild) {
        EXPECT_EQ(ButtonPortKind(), pkJoystick);
        EXPECT_LT(Reader->NumButtons, 1) << "no joystick, no buttons: the keyboard never stands in";
        EXPECT_EQ(Reader->Held, 0u);
    } else {
        EXPECT_EQ(ButtonPortKind(), pkKeyboard);
        EXPECT_EQ(Reader->NumButtons, 19);
        EXPECT_EQ(Reader->Pressed[bnB], 1);
    }
}

// The events come one by one, each after the wait has had time to end on the
// one before; only the last is the build's SELECT, or a close of the window,
// so the wait must still be waiting when it comes. The handheld's wait reads
// joystick events, which SDL queues only while they are switched on: on from
// the wait's start to its end, and off again after it, as the reader keeps
// them (events pushed here pass whatever the switch says, so the switch
// itself is looked at). A close ends the wait too, and START then reads down.
TEST_F(LivePort, PowerSaveWaitEndsOnlyOnItsOwnSelectOrAClose) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const std::vector<SDL_Event> others =
        HandheldBuild ? std::vector<SDL_Event>{KeyEvent(SDL_KEYDOWN, SDLK_TAB),
                                               JoyButtonEvent(SDL_JOYBUTTONDOWN, bnStart),
                                               JoyButtonEvent(SDL_JOYBUTTONUP, bnSelect)}
                      : std::vector<SDL_Event>{JoyButtonEvent(SDL_JOYBUTTONDOWN, bnSelect),
                                               KeyEvent(SDL_KEYDOWN, SDLK_RETURN)};
    const SDL_Event select =
        HandheldBuild ? JoyButtonEvent(SDL_JOYBUTTONDOWN, bnSelect) : KeyEvent(SDL_KEYDOWN, SDLK_TAB);
    const struct Case {
        const char *Name;
        SDL_Event Last;
        bool Closes;
    } cases[] = {{"its own SELECT", select, false}, {"a close of the window", quit, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<SDL_Event> events = others;
        events.push_back(c.Last);
        ASSERT_EQ(SDL_JoystickEventState(SDL_QUERY), SDL_IGNORE) << "the reader keeps them off";
        std::atomic<size_t> pushed{0};
        std::atomic<bool> woken{false};
        std::vector<int> switchSeen; // the joystick events' switch before each event
        std::thread pusher([&] {
            for (SDL_Event event : events) {
                SDL_Delay(100);
                switchSeen.push_back(SDL_JoystickEventState(SDL_QUERY));
                pushed = pushed + 1;
                SDL_PushEvent(&event);
            }
            // A wait that passed over its last event would never end: its
            // SELECT, two seconds on, ends it for the test to fail.
            for (int i = 0; i < 200 && !woken; ++i)
                SDL_Delay(10);
            if (!woken) {
                SDL_Event rescue = select;
                pushed = pushed + 1;
                SDL_PushEvent(&rescue);
            }
        });
        WaitForSelectPress();
        const size_t pushedAtWake = pushed;
        woken = true;
        pusher.join();
        EXPECT_EQ(pushedAtWake, events.size()) << "the wait ends on its last event, not before, not after";
        const int during = HandheldBuild ? SDL_ENABLE : SDL_IGNORE;
        EXPECT_EQ(switchSeen, std::vector<int>(events.size(), during)) << "joystick events during the wait";
        EXPECT_EQ(SDL_JoystickEventState(SDL_QUERY), SDL_IGNORE) << "switched off again after it";
        EXPECT_EQ(WindowClosed(), c.Closes);
        EXPECT_EQ(PortButtonDown(Reader->Handle, bnStart), c.Closes) << "the game ends after a close";
    }
}

// The keyboard as the pad: only a PC has it. SDL's joystick is left out, so
// a gamepad on this machine does not take the keyboard's place.
class KeyboardPad : public LivePort {
protected:
    void SetUp() override {
        if (HandheldBuild) {
            GTEST_SKIP() << "the handheld build reads its joystick only";
        }
        Open(SDL_INIT_VIDEO);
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
