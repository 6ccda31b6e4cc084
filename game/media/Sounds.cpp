// Sound effects: five chunks on mixer channel 1.
#include "game/media/Sounds.h"

#include "game/board/GameState.h"
#include "game/media/Music.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>

// Each is null until LoadSounds succeeds for its file, and again after FreeSounds.
Mix_Chunk *sndStep = nullptr;
Mix_Chunk *sndKill = nullptr;
Mix_Chunk *sndNoStep = nullptr;
Mix_Chunk *sndMenu = nullptr;
Mix_Chunk *sndUndo = nullptr;

namespace {
// Started counts the successful starts of this chunk on the effect channel since the last
// ResetEffectCounts.
struct TEffect {
    Mix_Chunk **Chunk;
    const char *File;
    uint32_t Started;
};

constexpr int EffectChannel = 1;
TEffect Effects[] = {
    {&sndStep, "sound/sndStep.wav", 0},   {&sndKill, "sound/sndKill.wav", 0},
    {&sndNoStep, "sound/sndNoStep.wav", 0}, {&sndMenu, "sound/sndMenu.wav", 0},
    {&sndUndo, "sound/sndUndo.wav", 0},
};
} // namespace

void LoadSounds() {
    for (TEffect &e : Effects)
        *e.Chunk = Mix_LoadWAV(e.File);
}

void FreeSounds() {
    for (TEffect &e : Effects) {
        if (*e.Chunk)
            Mix_FreeChunk(*e.Chunk);
        *e.Chunk = nullptr;
    }
    // Held so the audio thread's finished hook cannot run while the current song is halted and
    // freed.
    TMusicLock lock;
    Mix_HaltMusic();
    if (CurrentMusic)
        Mix_FreeMusic(CurrentMusic);
    CurrentMusic = nullptr;
}

void PlaySoundEffect(Mix_Chunk *Chunk) {
    int frequency, channels;
    Uint16 format;
    // Mix_QuerySpec returns 0 when the audio device is not open.
    if (!Sound || !Chunk || !Mix_QuerySpec(&frequency, &format, &channels))
        return;
    // Only a start that actually landed on channel 1 is counted.
    if (Mix_PlayChannel(EffectChannel, Chunk, 0) != EffectChannel)
        return;
    for (TEffect &e : Effects)
        if (*e.Chunk == Chunk)
            ++e.Started;
}

void ApplyVolume() {
    Mix_VolumeMusic(Volume);
    Mix_Volume(EffectChannel, Volume);
}

void StepVolume(int32_t Direction) {
    // Volume 110 with Direction +1 gives 130, clamped to 120. Volume 0 with -1 stays 0.
    Volume = std::clamp(Volume + 20 * Direction, 0, 120);
    ApplyVolume();
}

uint32_t EffectsStarted(const Mix_Chunk *Chunk) {
    for (const TEffect &e : Effects)
        if (Chunk && *e.Chunk == Chunk)
            return e.Started;
    return 0;
}

void ResetEffectCounts() {
    for (TEffect &e : Effects)
        e.Started = 0;
}
