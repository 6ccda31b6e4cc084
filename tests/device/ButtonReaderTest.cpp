// The button reader over the scripted port: acceptance, repeat, release,
// timers and the held mask, with the script's own tick counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/GP2Xjoy.h"
#include "device/JoyPort.h"
#include "device/ScriptedButtons.h"

namespace {

uint32_t Bit(int32_t Button) {
    return 1u << Button;
}

// Steps 40 ms apart from Start; Pattern has 'X' where Button is down.
std::vector<TButtonStep> Pattern(int32_t Button, const std::string &Downs, uint32_t Start) {
    std::vector<TButtonStep> steps;
    for (size_t k = 0; k < Downs.size(); ++k) {
        const auto ticks = static_cast<int32_t>(Start + 40u * static_cast<uint32_t>(k));
        steps.push_back({ticks, Downs[k] == 'X' ? Bit(Button) : 0u});
    }
    return steps;
}

class ButtonReader : public ::testing::Test {
protected:
    std::unique_ptr<TJoystick> Reader;

    void Play(const std::vector<TButtonStep> &Steps, int32_t NumButtons = bnCount) {
        UseScriptedButtons(Steps, NumButtons);
        Reader = std::make_unique<TJoystick>(0);
    }
    // One update per character: 'P' where Button came out pressed.
    std::string Presses(int32_t Button, size_t Updates) {
        std::string out;
        for (size_t k = 0; k < Updates; ++k) {
            Reader->Update();
            out += Reader->Pressed[Button] ? 'P' : '.';
        }
        return out;
    }
    void TearDown() override {
        Reader.reset();
        UseLiveButtons();
    }
};

struct TRepeatCase {
    const char *Name;
    int32_t Delay;
    uint32_t Start;
    const char *Downs;
    const char *Pressed;
};

const TRepeatCase RepeatCases[] = {
    // Held: pressed at once, then at the first update more than 1000 ms later.
    {"held1000", 1000, 3000,
     "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
     "P.........................P.........................P.."},
    {"held150", 150, 3000, "XXXXXXXXXXXX", "P...P...P..."},
    // Strictly more than the delay: 40 ms apart with a 40 ms delay.
    {"heldEqualToDelay", 40, 3000, "XXXXX", "P.P.P"},
    {"heldNoDelay", 0, 3000, "XXXX", "PPPP"},
    // A release resets the button whatever its delay.
    {"tapTap1000", 1000, 3000, "X.X", "P.P"},
    {"tapTap150", 150, 3000, "X.X.X", "P.P.P"},
    {"upStaysUp", 0, 3000, "..X..", "..P.."},
    // Too early after the clock's start for the first press to count.
    {"beforeDelayFromStart", 1000, 900, "XXXXX", "...P."},
    // The tick count passes the largest signed value while the button is held.
    {"clockWraps", 1000, 0x7FFFFF00u,
     "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
     "P.........................P..."},
};

TEST_F(ButtonReader, RepeatAndRelease) {
    for (const TRepeatCase &c : RepeatCases) {
        SCOPED_TRACE(c.Name);
        Play(Pattern(bnB, c.Downs, c.Start));
        Reader->SetDelay(c.Delay, -1);
        EXPECT_EQ(Presses(bnB, std::string(c.Downs).size()), c.Pressed);
    }
}

TEST_F(ButtonReader, RestartTimerHoldsOffARepeat) {
    // SELECT held from 3000; the timer restarts at 3400.
    Play({{3000, Bit(bnSelect)}, {3400, Bit(bnSelect)}, {4040, Bit(bnSelect)},
          {4440, Bit(bnSelect)}, {4480, 0}, {4520, Bit(bnSelect)}});
    Reader->SetDelay(1000, -1);
    EXPECT_EQ(Presses(bnSelect, 2), "P.");
    Reader->RestartTimer(bnSelect);
    EXPECT_EQ(Reader->LastTime[bnSelect], 3400);
    // 4040 would repeat without the restart; 4440 is 1040 ms after it.
    // Released and pressed again, it is accepted at once.
    EXPECT_EQ(Presses(bnSelect, 4), ".P.P");
}

TEST_F(ButtonReader, PowerSaveWaitThenRestartTimer) {
    // SELECT enters power save, goes up, and its next press ends the wait;
    // the steps between are the wait's, not the reader's.
    Play({{3000, Bit(bnSelect)}, {3040, 0}, {3080, Bit(bnA)}, {9000, Bit(bnSelect)},
          {9040, Bit(bnSelect)}, {9960, Bit(bnSelect)}, {10040, Bit(bnSelect)}});
    Reader->SetDelay(1000, -1);
    EXPECT_EQ(Presses(bnSelect, 1), "P");
    WaitForSelectPress();
    EXPECT_EQ(ScriptedStepsTaken(), 4u);
    Reader->RestartTimer(bnSelect);
    EXPECT_EQ(Presses(bnSelect, 3), "..P");
    EXPECT_TRUE(ScriptedButtonsDone());
}

// The wait ends on a new press of SELECT only, as the joystick's button-down
// event does: the press that began power save, still held, does not end it.
TEST_F(ButtonReader, PowerSaveWaitNeedsANewPress) {
    struct TCase {
        const char *Name;
        const char *Downs; // SELECT per step; step 0 is the reader's update
        size_t Taken;      // steps taken when the wait ends
    } cases[] = {
        {"heldThenPressedAgain", "XXXX.X.", 6},
        {"releasedAtOnce", "X.X", 3},
        {"upWhenTheWaitBegins", "..X", 3},
        {"heldToTheEnd", "XXXX", 4},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Play(Pattern(bnSelect, c.Downs, 3000));
        Reader->Update();
        WaitForSelectPress();
        EXPECT_EQ(ScriptedStepsTaken(), c.Taken);
    }
    // A window closed during the wait ends it, as the keyboard's wait does.
    Play(Pattern(bnSelect, "X.....X", 3000));
    CloseWindowAtStep(3);
    Reader->Update();
    WaitForSelectPress();
    EXPECT_EQ(ScriptedStepsTaken(), 4u);
    EXPECT_TRUE(PortButtonDown(nullptr, bnStart));
}

TEST_F(ButtonReader, WaitEndsWithTheScript) {
    Play({{3000, Bit(bnSelect)}, {3040, 0}});
    Reader->Update();
    WaitForSelectPress();
    EXPECT_TRUE(ScriptedButtonsDone());
}

TEST_F(ButtonReader, SetDelay) {
    struct TCase {
        const char *Name;
        std::vector<std::pair<int32_t, int32_t>> Calls; // Ms, Button
        std::vector<int32_t> Expected;                   // buttons 0..6
    };
    const TCase cases[] = {
        {"one", {{150, 2}}, {0, 0, 150, 0, 0, 0, 0}},
        {"all", {{1000, -1}}, {1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {"startUp", {{1000, -1}, {150, 2}, {150, 6}, {150, 0}, {150, 4}},
         {150, 1000, 150, 1000, 150, 1000, 150}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Play({});
        for (const auto &call : c.Calls) {
            Reader->SetDelay(call.first, call.second);
        }
        ASSERT_EQ(Reader->Delay.size(), 19u);
        EXPECT_EQ(std::vector<int32_t>(Reader->Delay.begin(), Reader->Delay.begin() + 7), c.Expected);
        EXPECT_EQ(Reader->Delay[18], c.Calls[0].second < 0 ? c.Calls[0].first : 0);
    }
}

TEST_F(ButtonReader, HeldMaskPutsButtonZeroHighest) {
    struct TCase {
        int32_t NumButtons;
        uint32_t Down;
        uint32_t Held;
    };
    const TCase cases[] = {
        {19, Bit(0), 0x40000},          {19, Bit(18), 0x1},
        {19, Bit(0) | Bit(18), 0x40001}, {19, Bit(bnStart), 0x400},
        {19, 0, 0},                      {4, Bit(0) | Bit(9), 0x8},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.NumButtons << " buttons, down " << c.Down);
        Play({{3000, c.Down}}, c.NumButtons);
        Reader->Update();
        EXPECT_EQ(Reader->Held, c.Held);
    }
}

TEST_F(ButtonReader, TwoButtonsInOneUpdate) {
    Play({{3000, Bit(bnLeft) | Bit(bnB)}, {3040, Bit(bnLeft) | Bit(bnB)}});
    Reader->SetDelay(1000, -1);
    Reader->Update();
    std::vector<int32_t> pressed;
    for (int32_t i = 0; i < Reader->NumButtons; ++i) {
        if (Reader->Pressed[i]) {
            pressed.push_back(i);
        }
    }
    EXPECT_EQ(pressed, (std::vector<int32_t>{bnLeft, bnB}));
    // The next update leaves the flags of neither set.
    Reader->Update();
    EXPECT_EQ(Reader->Pressed[bnLeft] + Reader->Pressed[bnB], 0);
}

TEST_F(ButtonReader, NoJoystickMeansNoButtons) {
    for (int32_t reported : {-1, 0}) {
        SCOPED_TRACE(reported);
        Play({{3000, 0xFFFFFFFFu}}, reported);
        EXPECT_EQ(Reader->NumButtons, reported);
        EXPECT_TRUE(Reader->Pressed.empty());
        EXPECT_TRUE(Reader->LastTime.empty());
        Reader->SetDelay(1000, -1);
        Reader->Update();
        EXPECT_EQ(Reader->Held, 0u);
    }
}

// A pad with no buttons or only a few goes through every call the game makes
// with fixed button numbers (start-up's delays, the cursor's and power save's
// timer restarts) without touching a button it lacks.
TEST_F(ButtonReader, FewButtonsTakeTheGamesFixedButtonCalls) {
    for (int32_t reported : {-1, 0, 6}) {
        SCOPED_TRACE(reported);
        Play({{3000, 0xFFFFFFFFu}, {3040, 0xFFFFFFFFu}}, reported);
        Reader->SetDelay(1000, -1);
        for (int32_t button : {2, 6, 0, 4})
            Reader->SetDelay(150, button);
        for (int32_t button : {0, 2, 4, 6, int32_t{bnSelect}, int32_t{bnClick}, int32_t{bnCount}, -1})
            Reader->RestartTimer(button);
        Reader->Update();
        const size_t count = reported > 0 ? static_cast<size_t>(reported) : 0;
        ASSERT_EQ(Reader->Delay.size(), count);
        ASSERT_EQ(Reader->LastTime.size(), count);
        if (count == 6) {
            EXPECT_EQ(Reader->Delay, (std::vector<int32_t>{150, 1000, 150, 1000, 150, 1000}));
            EXPECT_EQ(Reader->Held, 0x3Fu);
        }
    }
}

TEST_F(ButtonReader, PastTheScriptEverythingIsUp) {
    Play({{3000, Bit(bnUp)}});
    EXPECT_EQ(ButtonPortKind(), pkScripted);
    EXPECT_EQ(Reader->Handle, nullptr);
    EXPECT_EQ(Presses(bnUp, 3), "P..");
    EXPECT_EQ(PortTicks(), 3080);
    EXPECT_EQ(Reader->Held, 0u);
}

} // namespace
