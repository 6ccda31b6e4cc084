/*
 * Passes each call to SDL_mixer's music functions, turning the int results into bools.
 */
#include "game/media/MusicControl.h"

#include <SDL/SDL_mixer.h>

bool MusicPaused() { return Mix_PausedMusic() == 1; }
bool MusicPlaying() { return Mix_PlayingMusic() == 1; }
void ResumeMusic() { Mix_ResumeMusic(); }
void PauseMusic() { Mix_PauseMusic(); }
