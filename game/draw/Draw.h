// The drawing layer: the screen, the one font, text in rectangles, picture
// copies, the gauge strip and single pixels. Every call that touches the
// screen, the font or the display runs under the video lock.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern SDL_Surface *Screen; // 320 x 240 x 24, opened by start-up
extern TTF_Font *Font;      // the game's one font, opened by OpenFont

// Horizontal placement of a text in its rectangle.
enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
// Text path: rtLatin1 renders 8-bit text; anything else maps the text through
// the code-page table and renders 16-bit text.
enum TRenderType : uint8_t { rtLatin1 = 0, rtUTF8 = 1, rtUnicode = 2 };
extern TRenderType RenderType; // rtLatin1 in the game

constexpr const char *CodePageFile = "data/cp1251";
constexpr size_t TextBufferUnits = 80; // the 16-bit text of one call

// Colour words: red in byte 0, green in byte 1, blue in byte 2.
// Opens the font; false (Font null) when the file cannot be opened.
bool OpenFont(const std::string &FileName, uint8_t Size);
// Maps each byte of Text through the 256-entry little-endian table in
// TableFile and ends Dest with a 0 unit, never writing more than DestUnits
// units (a longer text is cut). Throws TWholeTextError naming the file when
// it cannot be opened; entries a short file lacks map to 0.
void ToCodePoints(const std::string &Text, uint16_t *Dest, size_t DestUnits,
                  const std::string &TableFile);

// Where a text of TextW x TextH lands in Rect: the rectangle grown to hold
// the text (never shrunk) and the text's top-left corner.
struct TTextPlace {
    SDL_Rect Grown;
    int X;
    int Y;
};
TTextPlace PlaceText(SDL_Rect Rect, int TextW, int TextH, TAlignment Align);

// 8-bit text with its top-left corner at (X, Y); nothing is pushed.
void DrawText(SDL_Surface *Surface, const std::string &Text, int X, int Y, uint32_t Color);
// Fills the grown rectangle with BackColor, then draws the aligned text.
void DrawTextBox(SDL_Surface *Surface, const std::string &Text, SDL_Rect Rect, uint32_t Color,
                 uint32_t BackColor, TAlignment Align);
// Draws the aligned text without a fill. Neither pushes anything.
void DrawTextIn(SDL_Surface *Surface, const std::string &Text, SDL_Rect Rect, uint32_t Color,
                TAlignment Align);

// R := (X1, Y1, X2 - X1, Y2 - Y1); the height is 1 when Y2 is 0.
void MakeRect(SDL_Rect &R, int X1, int Y1, int X2, int Y2);

// Copies the W x H part of Src at (SX, SY) to (DX, DY) of Dst, clipped, with
// Src's colour key. A missing (null) picture copies nothing.
void BlitPart(SDL_Surface *Src, SDL_Surface *Dst, int SX, int SY, int DX, int DY, int W, int H);
// BlitPart, then pushes (DX, DY, W, H) of Dst.
void BlitPartUpdate(SDL_Surface *Src, SDL_Surface *Dst, int SX, int SY, int DX, int DY, int W,
                    int H);

// A gauge Count + 1 frames wide with its marker at Pos, from a strip of four
// frames (marker, left end, middle, right end); nothing is pushed.
void DrawStrip(SDL_Surface *Src, SDL_Surface *Dst, int X, int Y, int Count, int Pos);
// DrawStrip, then pushes (X, Y, (Count + 1) * frame width, strip height).
void DrawStripUpdate(SDL_Surface *Src, SDL_Surface *Dst, int X, int Y, int Count, int Pos);

// Raw pixel access, no bounds test, no locking. A 3-byte pixel reads and
// writes byte 0 as the most significant byte.
uint32_t GetPixel(SDL_Surface *Surface, int X, int Y);
void PutPixel(SDL_Surface *Surface, int X, int Y, uint32_t Value);
// Bytes 0 and 2 exchanged, byte 3 cleared.
uint32_t SwapRedBlue(uint32_t C);

// Every push to the display goes through here (SDL_UpdateRect).
void UpdateRect(SDL_Surface *Surface, int X, int Y, int W, int H);
// While Log is set, every push is also appended to it; nullptr stops.
void RecordPushes(std::vector<SDL_Rect> *Log);
