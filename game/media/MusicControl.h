// Music calls that SDL-free callers make on the mixer.
#pragma once

bool MusicPaused();   // Mix_PausedMusic() == 1
bool MusicPlaying();  // Mix_PlayingMusic() == 1
void ResumeMusic();   // Mix_ResumeMusic
void PauseMusic();    // Mix_PauseMusic
