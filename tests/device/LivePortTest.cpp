// The live button port of each build, on SDL's dummy video driver with events
// pushed into SDL's own queue: a PC without a gamepad reads the keyboard, the
// handheld its joystick alone, and each one's power-save wait ends only on
// its own SELECT.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "device/GP2Xjoy.h"
#include "device/JoyPort.h"
#include "device/ScriptedButtons.h"

namespace {

#ifdef ZANTRO_HANDHELD
constexpr bool Handheld = true;
#else
constexpr bool Handheld = false;
#endif

SDL_Event Key(SDLKey Sym) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = Sym;
    return event;
}

SDL_Event JoyButton(Uint8 Type, Uint8 Button) {
    SDL_Event event{};
    event.type = Type;
    event.jbutton.type = Type;
    event.jbutton.which = 0;
    event.jbutton.button = Button;
    event.jbutton.state = Type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

class LivePort : public ::testing::Test {
protected:
    std::unique_ptr<TJoystick> Reader;

    void SetUp() override {
        UseLiveButtons();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        if (SDL_NumJoysticks() > 0) {
            GTEST_SKIP() << "a joystick is attached to this machine";
        }
        while (SDL_GetTicks() == 0) { // a press needs the clock past its delay of 0
            SDL_Delay(1);
        }
        Reader = std::make_unique<TJoystick>(0);
    }
    void TearDown() override {
        Reader.reset();
        SDL_Quit();
    }
};

TEST_F(LivePort, EachBuildReadsItsOwnButtons) {
    SDL_Event b = Key(SDLK_b);
    ASSERT_EQ(SDL_PushEvent(&b), 0);
    Reader->Update();
    if (Handheld) {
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
// one before; only the last is the build's SELECT, so the wait must still be
// waiting when it comes.
TEST_F(LivePort, PowerSaveWaitEndsOnlyOnItsOwnSelect) {
    const std::vector<SDL_Event> events =
        Handheld ? std::vector<SDL_Event>{Key(SDLK_TAB), JoyButton(SDL_JOYBUTTONDOWN, bnStart),
                                          JoyButton(SDL_JOYBUTTONUP, bnSelect),
                                          JoyButton(SDL_JOYBUTTONDOWN, bnSelect)}
                 : std::vector<SDL_Event>{JoyButton(SDL_JOYBUTTONDOWN, bnSelect), Key(SDLK_RETURN),
                                          Key(SDLK_TAB)};
    std::atomic<size_t> pushed{0};
    std::thread pusher([&] {
        for (SDL_Event event : events) {
            SDL_Delay(100);
            pushed = pushed + 1;
            SDL_PushEvent(&event);
        }
    });
    WaitForSelectPress();
    const size_t pushedAtWake = pushed;
    pusher.join();
    EXPECT_EQ(pushedAtWake, events.size()) << "the wait ended before its SELECT";
}

} // namespace
