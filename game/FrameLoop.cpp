/*
 * Runs the game: MainLoop initialises, starts the logo and status threads, calls RunFrame until
 * Quit is set, then tears down through ReleaseAll and Shutdown. Each frame moves to the next level
 * when Rest is zero, shows a pending game-over or message or else takes a board step, sleeps 40 ms
 * through the pacing hook, updates the joystick and hands every pressed button to ActOnButton.
 * RunGame turns an escaping exception into a stop of the corner threads, a message and SDL_Quit.
 */
#include "game/FrameLoop.h"

#include "device/GP2Xjoy.h"
#include "device/JoyPort.h"
#include "device/VideoLock.h"
#include "game/Pacing.h"
#include "game/Startup.h"
#include "game/Threads.h"
#include "game/board/Cursor.h"
#include "game/board/GameState.h"
#include "game/board/Rules.h"
#include "game/board/Shot.h"
#include "game/board/SavedGames.h"
#include "game/draw/Display.h"
#include "game/draw/Painters.h"
#include "game/media/Music.h"
#include "game/media/MusicControl.h"
#include "game/media/Images.h"
#include "game/media/Sounds.h"
#include "game/screens/Menu.h"
#include "settings/WholeTextError.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <exception>
#include <string>

int32_t ButtonIndex = 0;

static void StartNextLevelIfCleared() {
    if (Rest != 0)
        return;
    ++Level;
    // Colors advances only at levels 91, 181 and so on, since the increment is skipped unless the
    // first test holds; reaching 11 wraps it back to 5.
    if (Level % 90 == 1 && ++Colors == 11)
        Colors = 5;
    NewLevel();
}

static void ShowTimersOrStep() {
    if (GameOverTimer != 0) {
        ShowMessage("Game over");
        // The countdown is in frames; its last frame starts a new game.
        if (--GameOverTimer == 0)
            StartNewGame();
    } else if (MessageTimer != 0) {
        ShowMessage(MessageText);
        // When the message expires, the board area it covered is redrawn and pushed to the screen.
        if (--MessageTimer == 0) {
            DrawGrid();
            DrawInside();
            PushRect(40, 35, 171, 170);
        }
    } else {
        GameStep();
    }
}

static void ToggleMenu() {
    if (MenuState == MenuClosed) {
        ShowPointer(0);
        if (MusicPlaying())
            PauseMusic();
        PlaySoundEffect(sndMenu);
        // Zero marks the menu as open, and any value other than MenuClosed counts as open.
        MenuState = 0;
    } else {
        MenuState = MenuClosed;
        if (MusicPaused())
            ResumeMusic();
        ShowPointer(1);
        StatusDirty = 1;
    }
    DrawMenu();
    PushRect(246, 77, 72, 123);
}

static void SaveToQuickSlot() {
    MessageTimer = 15;
    MessageText = SaveGame(8) ? "Saved" : "Save failed";
}

static void PowerSave() {
    {
        // Under the hook's lock, so a song that ends here is not followed by the next.
        TMusicLock lock;
        if (MusicPlaying())
            Mix_HaltMusic();
    }
    // The corner threads stop and the blink thread starts before the clock drops, and they are
    // swapped back only after the clock is restored.
    StopLogoThread();
    StopStatusThread();
    StartBlinkThread();
    PowerSaveOn();
    WaitForSelect();
    Joystick->RestartTimer(9);
    StopBlinkThread();
    SetOutputBit();
    // The same choice Init makes: the higher clock while music is on.
    CurrentFrequency = Music ? FrequencyHi.load() : Frequency.load();
    PowerSaveOff(CurrentFrequency);
    StartLogoThread();
    StartStatusThread();
    if (Music) {
        TMusicLock lock;
        Mix_PlayMusic(CurrentMusic, 0);
    }
}

void ActOnButton(int32_t Button) {
    const bool menuClosed = MenuState == MenuClosed;
    switch (Button) {
    case 0: CursorUp(true); break;
    case 2: CursorLeft(true); break;
    case 4: CursorDown(true); break;
    case 6: CursorRight(true); break;
    case 8: Quit = true; break;
    case 9: PowerSave(); break;
    case 10: if (menuClosed) NextSide(); break;
    case 11: if (menuClosed) PrevSide(); break;
    case 12: if (menuClosed && UndoAvailable) Undo(); break;
    case 13: DropOrOk(); break;
    case 14: ToggleMenu(); break;
    case 15: SaveToQuickSlot(); break;
    case 16: StepVolume(+1); break;
    case 17: StepVolume(-1); break;
    case 18: DropOrOk(); break;
    default: break; // the diagonals do nothing
    }
}

void RunFrame() {
    StartNextLevelIfCleared();
    ShowTimersOrStep();
    PaceDelay(40);
    Joystick->Update();
    // Fewer than one button means no joystick, so the frame ends without a scan.
    const int32_t last = Joystick->NumButtons - 1;
    if (last < 0)
        return;
    // The loop counter is the shared ButtonIndex, so a menu screen opened by ActOnButton can move
    // it to the last button and end this scan.
    for (ButtonIndex = 0; ButtonIndex <= last; ++ButtonIndex)
        if (Joystick->Pressed[ButtonIndex])
            ActOnButton(ButtonIndex);
}

void WaitForSelect() { WaitForSelectPress(); }

static void StopCornerThreads() {
    StopLogoThread();
    StopStatusThread();
}

void ReleaseAll() {
    // The corner threads draw from the pictures and the screen: stop them first.
    StopCornerThreads();
    // Pictures and sounds are freed only after the threads that draw with them have stopped.
    FreeImages();
    FreeSounds();
    SongList.clear();
    delete Joystick;
    Joystick = nullptr;
    FreeBoardBuffers();
}

void MainLoop() {
    Init();
    StartLogoThread();
    StartStatusThread();
    std::printf("Main circle\n");
    std::fflush(stdout);
    while (!Quit)
        RunFrame();
    ReleaseAll();
    Shutdown();
}

void PrintError(const std::exception &Error) {
    std::fflush(stdout);
    const std::string text = WholeText(Error) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int RunGame() {
    try {
        MainLoop();
    } catch (const std::exception &e) {
        // The corner threads may still draw: stop them before SDL goes.
        StopCornerThreads();
        PrintError(e);
        SDL_Quit();
        return 1;
    }
    return 0;
}
