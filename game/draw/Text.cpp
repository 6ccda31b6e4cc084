// Text: the font, 8-bit and code-page texts aligned in rectangles.
#include "game/draw/Draw.h"

#include "device/VideoLock.h"
#include "settings/WholeTextError.h"

#include <cstring>
#include <fstream>

bool OpenFont(const std::string &FileName, uint8_t Size) {
    TVideoLock lock;
    Font = TTF_OpenFont(FileName.c_str(), Size);
    return Font != nullptr;
}

void ToCodePoints(const std::string &Text, uint16_t *Dest, size_t DestUnits,
                  const std::string &TableFile) {
    // The table is opened and read before DestUnits is checked, so a missing file throws even when
    // nothing would be written.
    std::ifstream in(TableFile, std::ios::binary);
    if (!in)
        throw TWholeTextError("Cannot open " + TableFile);
    // The buffer is zero-filled, so entries beyond a short file's end map to 0; entry n is bytes
    // 2n and 2n+1.
    unsigned char bytes[512] = {};
    in.read(reinterpret_cast<char *>(bytes), sizeof bytes);
    if (DestUnits == 0)
        return;
    // One unit is kept for the closing 0: with 80 units, a 100-byte text keeps 79 mapped units and
    // Dest[79] is 0.
    const size_t count = Text.size() < DestUnits - 1 ? Text.size() : DestUnits - 1;
    for (size_t i = 0; i < count; ++i) {
        const unsigned n = static_cast<unsigned char>(Text[i]);
        std::memcpy(&Dest[i], &bytes[2 * n], 2); // the entry's bytes as they stand
    }
    Dest[count] = 0;
}

TTextPlace PlaceText(SDL_Rect Rect, int TextW, int TextH, TAlignment Align) {
    if (Rect.h < TextH)
        Rect.h = static_cast<Uint16>(TextH);
    if (Rect.w < TextW)
        Rect.w = static_cast<Uint16>(TextW);
    // The text's top stays at the rectangle's top, and only the horizontal place follows Align.
    // With x 240, width 76 and a 20-pixel text, right-justified lands at 296 and centred at 268.
    int x = Rect.x;
    if (Align == taRightJustify)
        x = Rect.x + Rect.w - TextW;
    else if (Align == taCenter)
        x = Rect.x + (Rect.w - TextW) / 2;
    return TTextPlace{Rect, x, Rect.y};
}

static SDL_Color ToSDLColor(uint32_t Color) {
    SDL_Color c;
    // The word's four bytes go, in memory order, to r, g, b and the unused byte.
    std::memcpy(&c, &Color, sizeof c);
    return c;
}

static void PasteRendering(SDL_Surface *Rendering, SDL_Surface *Surface, int X, int Y) {
    if (!Rendering)
        return;
    SDL_Rect to{static_cast<Sint16>(X), static_cast<Sint16>(Y), 0, 0};
    // The rendering is owned here and freed after the copy; a failed (null) rendering draws
    // nothing.
    SDL_BlitSurface(Rendering, nullptr, Surface, &to);
    SDL_FreeSurface(Rendering);
}

// Measures and renders Text by RenderType; caller holds the video lock.
static SDL_Surface *RenderAligned(const std::string &Text, uint32_t Color, int &W, int &H) {
    // Both are zeroed first, so a failed size call leaves an empty size.
    W = H = 0;
    if (RenderType == rtLatin1) {
        TTF_SizeText(Font, Text.c_str(), &W, &H);
        return TTF_RenderText_Blended(Font, Text.c_str(), ToSDLColor(Color));
    }
    uint16_t units[TextBufferUnits];
    ToCodePoints(Text + '\0', units, TextBufferUnits, CodePageFile);
    TTF_SizeUNICODE(Font, units, &W, &H);
    return TTF_RenderUNICODE_Blended(Font, units, ToSDLColor(Color));
}

static void DrawAligned(SDL_Surface *Surface, const std::string &Text, SDL_Rect Rect,
                        uint32_t Color, const uint32_t *BackColor, TAlignment Align) {
    if (!Surface || !Font)
        return;
    TVideoLock lock;
    int w, h;
    SDL_Surface *rendering = RenderAligned(Text, Color, w, h);
    // The place comes from the measured size even when rendering failed, so the fill still covers
    // the grown rectangle.
    TTextPlace place = PlaceText(Rect, w, h, Align);
    if (BackColor) {
        const uint32_t b = *BackColor;
        // The fill colour has bytes 0 and 2 exchanged and bytes 1 and 3 kept before SDL_FillRect
        // takes it as a pixel value.
        SDL_FillRect(Surface, &place.Grown, (b & 0xFF00FF00u) | ((b >> 16) & 0xFF) | ((b & 0xFF) << 16));
    }
    PasteRendering(rendering, Surface, place.X, place.Y);
}

void DrawText(SDL_Surface *Surface, const std::string &Text, int X, int Y, uint32_t Color) {
    if (!Surface || !Font)
        return;
    TVideoLock lock;
    PasteRendering(TTF_RenderText_Blended(Font, Text.c_str(), ToSDLColor(Color)), Surface, X, Y);
}

void DrawTextBox(SDL_Surface *Surface, const std::string &Text, SDL_Rect Rect, uint32_t Color,
                 uint32_t BackColor, TAlignment Align) {
    DrawAligned(Surface, Text, Rect, Color, &BackColor, Align);
}

void DrawTextIn(SDL_Surface *Surface, const std::string &Text, SDL_Rect Rect, uint32_t Color,
                TAlignment Align) {
    DrawAligned(Surface, Text, Rect, Color, nullptr, Align);
}
