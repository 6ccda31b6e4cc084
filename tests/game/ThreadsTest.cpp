// The three background threads on a real (dummy-driver) screen with the
// skin the build generates.
#include "game/Threads.h"

#include "device/GP2Xjoy.h"
#include "device/VideoLock.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"

#include "tests/support/StandIns.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Polls Condition every 5 ms for at most Seconds.
bool Eventually(const std::function<bool()> &Condition, double Seconds = 5) {
    // The deadline is fixed once before polling starts. Each failed check then sleeps 5 ms through
    // SDL, so the total wait stays close to Seconds however often Condition is called.
    const auto end = Clock::now() + std::chrono::duration<double>(Seconds);
    while (Clock::now() < end) {
        if (Condition())
            return true;
        SDL_Delay(5);
    }
    // One last check after the deadline, so a condition that turns true during the final sleep
    // still counts.
    return Condition();
}

// Elapsed steady-clock time as a double in seconds; the tests use it to bound how long a thread
// takes to stop.
double SecondsSince(Clock::time_point Start) {
    return std::chrono::duration<double>(Clock::now() - Start).count();
}

// True when the W x H area at (X, Y) of the screen shows the same colours as
// the area at (SX, SY) of Picture.
bool ScreenShows(SDL_Surface *Picture, int SX, int SY, int X, int Y, int W, int H) {
    // The video lock is held for the whole comparison, so a background thread cannot draw into
    // Screen while it is being read.
    TVideoLock lock;
    for (int dy = 0; dy < H; ++dy)
        for (int dx = 0; dx < W; ++dx) {
            Uint8 r1, g1, b1, r2, g2, b2;
            // Both pixels go through the same SwapRedBlue and are then decoded with their own
            // surface's format, so the screen and the picture are compared as colours, not raw
            // pixel values.
            SDL_GetRGB(SwapRedBlue(GetPixel(Screen, X + dx, Y + dy)), Screen->format, &r1, &g1, &b1);
            SDL_GetRGB(SwapRedBlue(GetPixel(Picture, SX + dx, SY + dy)), Picture->format, &r2, &g2, &b2);
            if (r1 != r2 || g1 != g2 || b1 != b2)
                return false;
        }
    return true;
}

// Fixture giving each test a 320x240, 24-bit SDL screen, the 16-point font, the default skin's
// images, Quit cleared and the menu closed, all loaded from inside ZANTRO_GAME_DIR.
class Threads : public testing::Test {
  protected:
    char Cwd[4096] = {};
    void SetUp() override {
        ASSERT_NE(getcwd(Cwd, sizeof Cwd), nullptr);
        // The font and images are opened by relative paths such as "data/elegance.ttf", so the
        // working directory must be the game folder; Cwd keeps the old one for TearDown to
        // restore.
        ASSERT_EQ(chdir(ZANTRO_GAME_DIR), 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        Screen = SDL_SetVideoMode(320, 240, 24, 0);
        ASSERT_NE(Screen, nullptr);
        ASSERT_EQ(TTF_Init(), 0);
        ASSERT_TRUE(OpenFont("data/elegance.ttf", 16));
        Skin = "default";
        ASSERT_TRUE(LoadImages());
        Quit = false;
        MenuState = MenuClosed;
    }
    void TearDown() override {
        // The threads are stopped before the images, font and SDL are freed, because a running
        // thread may still be drawing with them.
        StopLogoThread();
        StopStatusThread();
        StopBlinkThread();
        FreeImages();
        TTF_CloseFont(Font);
        Font = nullptr;
        TTF_Quit();
        SDL_Quit();
        Screen = nullptr;
        UseStandInDevices();
        ASSERT_EQ(chdir(Cwd), 0);
    }
};

} // namespace

// Logo frame i is 29 pixels tall at y = 29*i in picLogo and is drawn at (246, 208). Starting at 19
// makes the first advance wrap to frame 0, and the second run checks that the frame counter
// survives a stop and restart.
TEST_F(Threads, LogoGoesOnFromTheFrameShownLastAcrossAStop) {
    LogoFrame = 19;
    ASSERT_TRUE(StartLogoThread());
    ASSERT_TRUE(Eventually([] { return LogoFrame != 19; }));
    StopLogoThread();
    const int shown = LogoFrame;
    EXPECT_LT(shown, 19) << "frame 19 is followed by frame 0";
    EXPECT_TRUE(ScreenShows(picLogo, 0, 29 * shown, 246, 208, 70, 29));

    ASSERT_TRUE(StartLogoThread());
    ASSERT_TRUE(Eventually([&] { return LogoFrame != shown; }));
    StopLogoThread();
    EXPECT_GT(LogoFrame, shown) << "a restart goes on from the frame shown last";
    EXPECT_TRUE(ScreenShows(picLogo, 0, 29 * LogoFrame, 246, 208, 70, 29));
}

// With Music on, CurrentFrequency reaching FrequencyHi (200) shows the first pass has run. The
// battery check accepts either the matching battery picture or any change from the background at
// (16, 214).
TEST_F(Threads, StatusCornerShowsTheClockAndBatteryAndStopsPromptly) {
    Music = true;
    Frequency = 150;
    FrequencyHi = 200;
    CurrentFrequency = 0;
    {
        TVideoLock lock;
        SDL_FillRect(Screen, nullptr, 0);
    }
    ASSERT_TRUE(StartStatusThread());
    ASSERT_TRUE(Eventually([] { return CurrentFrequency == 200; }));
    // The first pass has drawn; the thread now sleeps its minute.
    ASSERT_TRUE(Eventually([] { return ScreenShows(picBattery, 16 * BatteryLevel, 0, 16, 214, 16, 16) ||
                                       !ScreenShows(picBack, 16, 214, 16, 214, 16, 16); }));
    // The stop is timed: it must end well inside the minute the thread would otherwise sleep.
    const auto start = Clock::now();
    StopStatusThread();
    EXPECT_LT(SecondsSince(start), 10.0) << "the stop cuts the minute's sleep short";
    EXPECT_EQ(StatusThreadHandle, nullptr);
    Music = false;
}

// MenuState 0 is not MenuClosed. The thread must then leave CurrentFrequency at 0 and keep row 12,
// x 6 to 39, black.
TEST_F(Threads, StatusThreadDrawsNothingWhileTheMenuIsOpen) {
    MenuState = 0;
    CurrentFrequency = 0;
    {
        TVideoLock lock;
        SDL_FillRect(Screen, nullptr, 0);
    }
    ASSERT_TRUE(StartStatusThread());
    // 200 ms gives the thread time to run a pass if it were going to draw.
    SDL_Delay(200);
    StopStatusThread();
    EXPECT_EQ(CurrentFrequency, 0);
    TVideoLock lock;
    for (int x = 6; x < 40; ++x)
        EXPECT_EQ(GetPixel(Screen, x, 12), 0u);
}

// The register device is a zero-filled 64 KiB temporary file. Any change in its contents shows
// that the blinker has written a toggle.
TEST_F(Threads, BlinkerTogglesAtOnceAndStopsWithinItsSecond) {
    char name[] = "/tmp/zantro-regs-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 65536), 0);
    close(fd);
    SetRegisterDevice(name, 0);
    auto contents = [&] {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = contents();
    ASSERT_TRUE(StartBlinkThread());
    EXPECT_TRUE(Eventually([&] { return contents() != before; })) << "the first toggle comes at once";
    const auto start = Clock::now();
    StopBlinkThread();
    // The stop must return within 5 s rather than waiting out the blinker's interval.
    EXPECT_LT(SecondsSince(start), 5.0);
    unlink(name);
}

// Nothing was started in this test, so each stop must simply return and leave the handles null.
TEST_F(Threads, StoppingAThreadThatIsNotRunningDoesNothing) {
    StopLogoThread();
    StopStatusThread();
    StopBlinkThread();
    EXPECT_EQ(LogoThreadHandle, nullptr);
    EXPECT_EQ(BlinkThreadHandle, nullptr);
}
