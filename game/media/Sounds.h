// The five sound effects and the rule by which they play.
#pragma once

#include <cstdint>

struct Mix_Chunk;

extern Mix_Chunk *sndStep;
extern Mix_Chunk *sndKill;
extern Mix_Chunk *sndNoStep;
extern Mix_Chunk *sndMenu;
extern Mix_Chunk *sndUndo;

// Loads the five effects from sound/; a file that cannot be loaded leaves
// its chunk null and that effect silent.
void LoadSounds();
// Frees the five chunks, then stops and frees the current song.
void FreeSounds();
// Plays Chunk once on mixer channel 1 while Sound is on, cutting off the
// effect still sounding there. A null chunk or a closed mixer plays nothing.
void PlaySoundEffect(Mix_Chunk *Chunk);
// The music and the effect channel both play at Volume.
void ApplyVolume();
// The volume keys and the options row: Volume moves by 20 in Direction (+1
// or -1), kept within 0 to 120, and the mixer follows.
void StepVolume(int32_t Direction);
// How many times each of the five effects was started since the last reset.
uint32_t EffectsStarted(const Mix_Chunk *Chunk);
void ResetEffectCounts();
