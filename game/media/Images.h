// The skin: the thirteen long-lived pictures and the loading of keyed pictures.
#pragma once

#include <SDL/SDL.h>

#include <string>

extern SDL_Surface *picTop;         // queue sprites of the top side, 16 x 10 cells
extern SDL_Surface *picBottom;      // the same for the bottom side
extern SDL_Surface *picLeft;        // queue sprites of the left side, 10 x 16 cells
extern SDL_Surface *picRight;       // the same for the right side
extern SDL_Surface *picCenter;      // board sprites, 16 x 16, keyed
extern SDL_Surface *picBack;        // the 320 x 240 backdrop
extern SDL_Surface *picLogo;        // 20 logo frames of 70 x 29, stacked
extern SDL_Surface *picSpot;        // the menu's highlight bar, keyed
extern SDL_Surface *picWindow;      // the message window, keyed
extern SDL_Surface *picMarker;      // list marker frames, h x h, keyed
extern SDL_Surface *picMarkerUnder; // same file again: the save-under square
extern SDL_Surface *picGauge;       // gauge strip of four frames, keyed
extern SDL_Surface *picBattery;     // battery icons of 16 x 16, keyed

// "pics/" + Skin + "/" + File.
std::string SkinPath(const std::string &File);
// Makes the colour of the top-left pixel transparent.
void KeyFromTopLeft(SDL_Surface *Picture);
// IMG_Load plus the top-left colour key; null when the file is missing or
// cannot be decoded (the screens then leave that picture out).
SDL_Surface *LoadKeyedPicture(const std::string &Path);

// Loads the skin that Skin names. All thirteen pictures load or none: on a
// failure the slots keep the pictures they held, *Error (when given) says
// which file failed, and the result is false. On success the previous
// pictures are freed. Stop the drawing threads first.
bool LoadImages(std::string *Error = nullptr);
// Frees the thirteen pictures and clears the slots.
void FreeImages();
