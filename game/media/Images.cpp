// Skin pictures: the thirteen slots, filled all at once or not at all.
#include "game/media/Images.h"

#include "game/board/GameState.h"
#include "game/draw/Draw.h"

#include <SDL/SDL_image.h>

// The skin slots, null until the first successful LoadImages and again after FreeImages.
SDL_Surface *picTop = nullptr;
SDL_Surface *picBottom = nullptr;
SDL_Surface *picLeft = nullptr;
SDL_Surface *picRight = nullptr;
SDL_Surface *picCenter = nullptr;
SDL_Surface *picBack = nullptr;
SDL_Surface *picLogo = nullptr;
SDL_Surface *picSpot = nullptr;
SDL_Surface *picWindow = nullptr;
SDL_Surface *picMarker = nullptr;
SDL_Surface *picMarkerUnder = nullptr;
SDL_Surface *picGauge = nullptr;
SDL_Surface *picBattery = nullptr;

namespace {
// Ties a global slot to its file under the skin folder. Keyed asks for the top-left pixel's colour
// as the transparent key.
struct TSkinFile {
    SDL_Surface **Slot;
    const char *File;
    bool Keyed;
};

// SkinFiles must list exactly this many entries. Both load loops and FreeImages walk them all.
constexpr int SlotCount = 13;
// In load order; marker.bmp twice, the second copy unkeyed.
const TSkinFile SkinFiles[SlotCount] = {
    {&picTop, "top.bmp", false},       {&picBottom, "bottom.bmp", false},
    {&picLeft, "left.bmp", false},     {&picRight, "right.bmp", false},
    {&picCenter, "center.bmp", true},  {&picBack, "back.jpg", false},
    {&picLogo, "logo.bmp", false},     {&picSpot, "spot.bmp", true},
    {&picWindow, "window.bmp", true},  {&picMarker, "marker.bmp", true},
    {&picMarkerUnder, "marker.bmp", false}, {&picGauge, "gauge.bmp", true},
    {&picBattery, "battery.bmp", true},
};
} // namespace

// With Skin "blue", "top.bmp" becomes "pics/blue/top.bmp".
std::string SkinPath(const std::string &File) { return "pics/" + Skin + "/" + File; }

void KeyFromTopLeft(SDL_Surface *Picture) {
    if (!Picture)
        return;
    // A surface that needs locking is locked only for the single pixel read. A failed lock leaves
    // the picture without a key.
    const bool mustLock = SDL_MUSTLOCK(Picture);
    if (mustLock && SDL_LockSurface(Picture) != 0)
        return;
    const uint32_t key = SwapRedBlue(GetPixel(Picture, 0, 0));
    if (mustLock)
        SDL_UnlockSurface(Picture);
    SDL_SetColorKey(Picture, SDL_SRCCOLORKEY, key);
}

SDL_Surface *LoadKeyedPicture(const std::string &Path) {
    SDL_Surface *picture = IMG_Load(Path.c_str());
    KeyFromTopLeft(picture);
    return picture;
}

bool LoadImages(std::string *Error) {
    // Pictures go into this local array first, so a failure partway leaves the thirteen slots
    // untouched.
    SDL_Surface *loaded[SlotCount] = {};
    for (int i = 0; i < SlotCount; ++i) {
        const std::string path = SkinPath(SkinFiles[i].File);
        loaded[i] = SkinFiles[i].Keyed ? LoadKeyedPicture(path) : IMG_Load(path.c_str());
        if (!loaded[i]) {
            if (Error)
                *Error = "Cannot load picture " + path + ": " + IMG_GetError();
            // Only the pictures already loaded in this call, indexes 0 to i-1, are freed.
            for (int j = 0; j < i; ++j)
                SDL_FreeSurface(loaded[j]);
            return false;
        }
    }
    // The old pictures are freed only once all the new ones have loaded.
    FreeImages();
    for (int i = 0; i < SlotCount; ++i)
        *SkinFiles[i].Slot = loaded[i];
    return true;
}

void FreeImages() {
    for (const TSkinFile &f : SkinFiles) {
        // SDL_FreeSurface ignores null, so empty slots and a second call free nothing.
        SDL_FreeSurface(*f.Slot);
        *f.Slot = nullptr;
    }
}
