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
// How many times each of the five effects was started since the last reset.
uint32_t EffectsStarted(const Mix_Chunk *Chunk);
void ResetEffectCounts();
