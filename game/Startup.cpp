// Start-up in its fixed order, with a progress line at each stage, and the
// hand-over to the handheld's menu program at exit.
#include "game/Startup.h"

#include "device/GP2Xjoy.h"
#include "device/KeyboardPad.h"
#include "device/MenuProgram.h"
#include "device/VideoLock.h"
#include "game/Pacing.h"
#include "game/board/Cursor.h"
#include "game/board/GameState.h"
#include "game/board/Rules.h"
#include "game/draw/Draw.h"
#include "game/draw/Display.h"
#include "game/media/Music.h"
#include "game/media/Images.h"
#include "game/media/Sounds.h"
#include "settings/MyIniFiles.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

static void Progress(const char *Line) {
    std::printf("%s\n", Line);
    std::fflush(stdout);
}

static void ShowSplash() {
    picLogo = IMG_Load("pics//splash.bmp");
    if (!picLogo)
        return;
    BlitPartUpdate(picLogo, Screen, 0, 0, 60, 70, 200, 100);
    SDL_FreeSurface(picLogo);
    picLogo = nullptr;
}

// The splash stays for 2 s. On a PC a close of the window, or SIGTERM (which
// SDL turns into the same event), ends the wait and the game with it: no
// frame runs. The handheld has no window and just waits.
static void WaitOnSplash() {
    constexpr uint32_t SplashMs = 2000;
#ifdef ZANTRO_HANDHELD
    PaceDelay(SplashMs);
#else
    constexpr uint32_t PollMs = 10;
    for (uint32_t waited = 0; waited < SplashMs; waited += PollMs) {
        DrainWindowEvents();
        if (WindowClosed()) {
            Quit = true;
            return;
        }
        PaceDelay(PollMs);
    }
#endif
}

static void CreateJoystick() {
    Joystick = new TJoystick(0);
    Joystick->SetDelay(1000, -1);
    for (int button : {2, 6, 0, 4})
        Joystick->SetDelay(150, button);
}

void ReadConfiguration() {
    TMyIniFile ini("zantro.cfg");
    ConfigColors = std::clamp(ini.ReadInteger("Main", "Colors", 5), 5, 10);
    Colors = ConfigColors;
    NextBlock = std::clamp(ini.ReadInteger("Main", "NextBlock", 1), 1, 3);
    Sound = ini.ReadBool("Main", "Sound", true);
    Music = ini.ReadBool("Main", "Music", false);
    PathMusic = ini.ReadString("Main", "PathMusic", "data");
    Volume = std::clamp(ini.ReadInteger("Main", "Volume", 120), 0, 120);
    Skin = ini.ReadString("Main", "Skin", "default");
    // Only the low 16 bits are a clock value; keep it to what the chip runs at.
    auto clock = [&](const char *key, int def) {
        const uint16_t mhz = static_cast<uint16_t>(ini.ReadInteger("Main", key, def));
        return static_cast<uint16_t>(std::clamp<int>(mhz, 50, 300));
    };
    Frequency = clock("Frequency", 150);
    FrequencyHi = clock("FrequencyHi", 200);
}

static void OpenAudio() {
    Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256);
    ApplyVolume();
}

static void PlaceCursor() {
    CursorSide = 2;
    CursorLane = 1;
    CursorDepth = 3;
    PrevCursorSide = 2;
    PrevCursorLane = 1;
    CursorToScreen();
    WarpPointer(PointerX, PointerY);
    ShowPointer(1);
}

void Init() {
    Progress("Application start");
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK);
    Progress("SDL Init");

    {
        TVideoLock lock;
        Screen = SDL_SetVideoMode(320, 240, 24, 0);
#ifndef ZANTRO_HANDHELD
        SDL_WM_SetCaption("Zantro", "Zantro"); // a desktop names the window
#endif
    }
    Progress(Screen ? "Screen has been initialised." : "Screen not initialised.");
    if (!Screen)
        throw EStartupError(std::string("No 320x240 screen: ") + SDL_GetError());
    ShowPointer(0);
    ShowSplash();

    CreateJoystick();
    Level = 1;
    Quit = false;
    MenuState = MenuClosed;
    NextBlock = 1;

    ReadConfiguration();
    Progress("Read configuration");

    SongList.clear();
    BuildSongList();

    TTF_Init();
    OpenFont("data/elegance.ttf", 16);
    if (!Font)
        throw EStartupError("Cannot open the font \"data/elegance.ttf\"");

    OpenAudio();
    LoadSounds();
    Mix_HookMusicFinished(MusicFinished);
    if (Music && !SongList.empty())
        PlayNextSong();
    Progress("Subsystems init");

    std::string failure; // names the picture that could not be loaded
    if (!LoadImages(&failure))
        throw EStartupError(failure);
    Progress("Images loaded");

    AllocateBoardBuffers();
    Progress("Memory allocation");

    CurrentFrequency = Music ? FrequencyHi.load() : Frequency.load();
    SetCPUClock(CurrentFrequency);

    WaitOnSplash();
    PlaceCursor();
    NewLevel();
    Progress("Blocks generated");
}

void Shutdown() {
    {
        TVideoLock lock;
        SDL_FreeSurface(Screen);
    }
    Mix_CloseAudio();
    TTF_CloseFont(Font);
    Font = nullptr;
    TTF_Quit();
    SDL_Quit();
    Screen = nullptr;
#if ZANTRO_HANDHELD
    // A menu program that cannot be started lets the game end normally.
    if (HandOverToMenu() == mhNoFolder) {
        const int why = errno;
        throw EStartupError("Cannot change to " + MenuFolder() + ": " + std::strerror(why));
    }
#endif
    // On a PC there is no menu program to return to: the game simply ends.
}
