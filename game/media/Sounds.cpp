// Placeholder sound effects until the media layer lands.
#include "game/media/Sounds.h"

Mix_Chunk *sndStep = nullptr;
Mix_Chunk *sndKill = nullptr;
Mix_Chunk *sndNoStep = nullptr;
Mix_Chunk *sndMenu = nullptr;
Mix_Chunk *sndUndo = nullptr;

void LoadSounds() {}
void FreeSounds() {}
void PlaySoundEffect(Mix_Chunk *) {}
