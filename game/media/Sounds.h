// The five sound effects and the rule by which they play.
#pragma once

struct Mix_Chunk;

extern Mix_Chunk *sndStep;
extern Mix_Chunk *sndKill;
extern Mix_Chunk *sndNoStep;
extern Mix_Chunk *sndMenu;
extern Mix_Chunk *sndUndo;

void LoadSounds();
void FreeSounds();
// Plays Chunk once on mixer channel 1 while Sound is on, cutting off the
// effect still sounding there.
void PlaySoundEffect(Mix_Chunk *Chunk);
