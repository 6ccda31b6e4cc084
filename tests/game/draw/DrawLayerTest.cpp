// The drawing layer on real surfaces: rectangles, text placement and growth,
// the swapped fill, pixel access, colour keys, the gauge strip, code pages.
#include "tests/game/draw/TestScreen.h"

#include "game/media/Images.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {
class DrawLayer : public ::testing::Test {
  protected:
    void SetUp() override { OpenTestScreen(); }
};

int TextWidth(const std::string &Text) {
    int w = 0, h = 0;
    TTF_SizeText(Font, Text.c_str(), &w, &h);
    return w;
}

// Sizes come from SDL_ttf measuring the text in Font; an empty string gives the height of one
// line.
int LineHeight() {
    int w = 0, h = 0;
    TTF_SizeText(Font, "", &w, &h);
    return h;
}

// Pixels are compared over A's size, so B must be at least as large.
bool SamePixels(SDL_Surface *A, SDL_Surface *B) {
    for (int y = 0; y < A->h; ++y)
        for (int x = 0; x < A->w; ++x)
            if (GetPixel(A, x, y) != GetPixel(B, x, y))
                return false;
    return true;
}

bool AllPixels(SDL_Surface *S, uint32_t Value) {
    for (int y = 0; y < S->h; ++y)
        for (int x = 0; x < S->w; ++x)
            if (PixelAt(S, x, y) != Value)
                return false;
    return true;
}
} // namespace

// MakeRect takes two corners: width is X2 - X1 and height Y2 - Y1, but a bottom of 0 gives height
// 1. So 240,2 to 316,0 is 76 x 1 at (240, 2).
TEST(MakeRect, BuildsFromCornersWithHeightOneForBottomZero) {
    const struct { int X1, Y1, X2, Y2, X, Y, W, H; } cases[] = {
        {240, 2, 316, 0, 240, 2, 76, 1},
        {14, 30, 236, 0, 14, 30, 222, 1},
        {10, 20, 30, 50, 10, 20, 20, 30},
        {-3, -4, 5, 6, -3, -4, 8, 10},
    };
    for (const auto &c : cases) {
        SDL_Rect r;
        MakeRect(r, c.X1, c.Y1, c.X2, c.Y2);
        EXPECT_TRUE(SameRect(r, c.X, c.Y, c.W, c.H)) << c.X1 << "," << c.Y1 << "," << c.X2 << "," << c.Y2;
    }
}

TEST(PlaceText, GrowsNeverShrinksAndAlignsFromTheTop) {
    // PlaceText returns the text's corner and the rect grown to hold the text; Y is always the
    // rect's top. With a rect 77 wide and text 20 wide, 57 spare pixels leave 28 on the left, so X
    // = 38. Right-justified text 30 wide in 240 + 76 gives 286. Text wider than the rect starts at
    // rect.x for every alignment.
    const struct { SDL_Rect R; int TW, TH; TAlignment A; int X, GW, GH; } cases[] = {
        {{240, 2, 76, 1}, 100, 17, taLeftJustify, 240, 100, 17},  // too wide: starts at rect.x
        {{240, 2, 76, 1}, 100, 17, taRightJustify, 240, 100, 17},
        {{240, 2, 76, 1}, 100, 17, taCenter, 240, 100, 17},
        {{10, 5, 77, 1}, 20, 17, taCenter, 10 + 28, 77, 17},      // odd spare pixel to the right
        {{240, 2, 76, 1}, 30, 17, taRightJustify, 286, 76, 17},
        {{248, 2, 68, 40}, 30, 17, taLeftJustify, 248, 68, 40},   // tall enough: height kept
    };
    for (const auto &c : cases) {
        const TTextPlace p = PlaceText(c.R, c.TW, c.TH, c.A);
        EXPECT_EQ(p.X, c.X);
        EXPECT_EQ(p.Y, c.R.y);
        EXPECT_TRUE(SameRect(p.Grown, c.R.x, c.R.y, c.GW, c.GH)) << p.Grown.w << "x" << p.Grown.h;
    }
}

TEST_F(DrawLayer, TextInRectLandsWhereDrawTextPutsItsCorner) {
    const struct { std::string Text; SDL_Rect R; TAlignment A; } cases[] = {
        {"Level", {248, 2, 68, 1}, taLeftJustify},
        {"100", {240, 20, 76, 1}, taRightJustify},
        {"Options", {248, 146, 68, 1}, taCenter},
        {"A text far wider than its box", {40, 100, 60, 1}, taCenter},
        {"A text far wider than its box", {40, 100, 60, 1}, taRightJustify},
    };
    // The same text is drawn both ways on matching surfaces. The check for changed pixels makes
    // sure that equal surfaces do not just mean nothing was drawn.
    for (const auto &c : cases) {
        SDL_Surface *a = MakePicture(320, 240, 0x102030), *b = MakePicture(320, 240, 0x102030);
        const TTextPlace p = PlaceText(c.R, TextWidth(c.Text), LineHeight(), c.A);
        DrawTextIn(a, c.Text, c.R, 0xFFFFFF, c.A);
        DrawText(b, c.Text, p.X, p.Y, 0xFFFFFF);
        EXPECT_TRUE(SamePixels(a, b)) << c.Text;
        EXPECT_FALSE(AllPixels(a, 0x102030)) << "nothing drawn for " << c.Text;
        if (TextWidth(c.Text) > c.R.w) {
            EXPECT_EQ(p.X, c.R.x) << "a wide text never runs over the left edge";
        }
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

TEST_F(DrawLayer, TextBoxFillsTheGrownRectWithRedAndBlueSwapped) {
    const std::string text = "Skin folder name";
    const int w = TextWidth(text), h = LineHeight();
    ASSERT_GT(w, 90);
    SDL_Surface *s = MakePicture(320, 240, 0x000000);
    // The fill is given as 0xC00000 but shows as 0x0000C0, red and blue swapped. The text is wider
    // than 90, so the fill spans the text's width and one line's height from (120, 126).
    DrawTextBox(s, text, SDL_Rect{120, 126, 90, 1}, 0xFFFFFF, 0xC00000, taCenter);
    EXPECT_EQ(PixelAt(s, 120, 126), 0x0000C0u);            // top-left corner of the fill
    EXPECT_EQ(PixelAt(s, 120 + w - 1, 126 + h - 1), 0x0000C0u);
    EXPECT_EQ(PixelAt(s, 120 + w, 126), 0u);                // grown to the text, no further
    EXPECT_EQ(PixelAt(s, 119, 126), 0u);
    EXPECT_EQ(PixelAt(s, 120, 126 + h), 0u);
    EXPECT_EQ(PixelAt(s, 120, 125), 0u);
    SDL_FreeSurface(s);
}

TEST_F(DrawLayer, EmptyTextDrawsNothingButTheBoxStillFills) {
    SDL_Surface *s = MakePicture(100, 60, 0x203040);
    DrawTextIn(s, "", SDL_Rect{10, 10, 50, 1}, 0xFFFFFF, taCenter);
    DrawText(s, "", 10, 10, 0xFFFFFF);
    EXPECT_TRUE(AllPixels(s, 0x203040));
    // An empty text still grows the 50 x 1 rect to one line's height and fills it: x 59 lies
    // inside, x 60 outside.
    DrawTextBox(s, "", SDL_Rect{10, 10, 50, 1}, 0xFFFFFF, 0x00FF00, taCenter);
    EXPECT_EQ(PixelAt(s, 10, 10), 0x00FF00u);
    EXPECT_EQ(PixelAt(s, 59, 10 + LineHeight() - 1), 0x00FF00u);
    EXPECT_EQ(PixelAt(s, 60, 10), 0x203040u);
    EXPECT_EQ(PixelAt(s, 10, 10 + LineHeight()), 0x203040u);
    SDL_FreeSurface(s);
}

TEST_F(DrawLayer, CodePagePathRendersLikeTheLatinPathForAscii) {
    TInGameDir inGame;
    SDL_Surface *a = MakePicture(200, 40), *b = MakePicture(200, 40);
    // Surface a is drawn with the default render type and b with rtUnicode. Only rows 0 to 24 are
    // compared, so the long line at y 30 merely has to be drawn.
    DrawTextIn(a, "Level 12", SDL_Rect{5, 5, 150, 1}, 0xFFFF, taCenter);
    RenderType = rtUnicode;
    DrawTextIn(b, "Level 12", SDL_Rect{5, 5, 150, 1}, 0xFFFF, taCenter);
    // a text longer than the 80-unit buffer is cut, never overruns it
    DrawTextIn(b, std::string(200, 'x'), SDL_Rect{5, 30, 150, 1}, 0xFFFF, taLeftJustify);
    // RenderType is put back so that later tests use the Latin-1 path.
    RenderType = rtLatin1;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(GetPixel(a, x, y), GetPixel(b, x, y)) << x << "," << y;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

TEST(SwapRedBlue, ExchangesBytesZeroAndTwoAndClearsByteThree) {
    // For 0xFF123456, bytes 0 and 2 (0x56 and 0x12) change places and byte 3 (0xFF) is dropped,
    // giving 0x563412.
    const struct { uint32_t In, Out; } cases[] = {
        {0x606060, 0x606060}, {0xC00000, 0x0000C0}, {0xFF123456, 0x563412},
        {0x00FF00, 0x00FF00}, {0xFF00FF, 0xFF00FF}, {0x000001, 0x010000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SwapRedBlue(c.In), c.Out) << std::hex << c.In;
}

TEST(PixelAccess, ThreeBytePixelsReadAndWriteByteZeroAsTheHighByte) {
    SDL_Surface *s = MakePicture(4, 4);
    // Pixel (2, 1) of a three-byte surface starts at row 1's pitch plus 2 x 3 bytes.
    uint8_t *p = static_cast<uint8_t *>(s->pixels) + 1 * s->pitch + 2 * 3;
    p[0] = 0x11, p[1] = 0x22, p[2] = 0x33;
    EXPECT_EQ(GetPixel(s, 2, 1), 0x112233u);
    EXPECT_EQ(SwapRedBlue(GetPixel(s, 2, 1)), 0x332211u); // the little-endian value
    // The swapped value equals SDL_MapRGB for red 0x33, green 0x22 and blue 0x11, so SwapRedBlue
    // turns a read value into the surface's own colour value.
    EXPECT_EQ(SwapRedBlue(GetPixel(s, 2, 1)), SDL_MapRGB(s->format, 0x33, 0x22, 0x11));
    PutPixel(s, 3, 3, 0x606060);
    const uint8_t *q = static_cast<uint8_t *>(s->pixels) + 3 * s->pitch + 3 * 3;
    EXPECT_EQ(q[0], 0x60);
    EXPECT_EQ(q[1], 0x60);
    EXPECT_EQ(q[2], 0x60);
    // Writing 0xAABBCC at (0, 0) puts its high byte first; byte 3 already belongs to pixel (1, 0).
    PutPixel(s, 0, 0, 0xAABBCC);
    const uint8_t *r = static_cast<uint8_t *>(s->pixels);
    EXPECT_EQ(r[0], 0xAA);
    EXPECT_EQ(r[2], 0xCC);
    EXPECT_EQ(r[3], 0x00) << "the next pixel is untouched";
    SDL_FreeSurface(s);
}

TEST(PixelAccess, OtherDepthsRoundTripTheirValue) {
    // Narrower depths keep the value's low bits: 0xF7 for 8 bits, 0xBEEF for 16.
    const struct { int Bits; uint32_t Value, Expect; } cases[] = {
        {8, 0x1A2B3CF7, 0xF7}, {16, 0x1A2BBEEF, 0xBEEF}, {32, 0x89ABCDEF, 0x89ABCDEF},
    };
    for (const auto &c : cases) {
        SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, c.Bits, 0, 0, 0, 0);
        ASSERT_NE(s, nullptr);
        PutPixel(s, 4, 2, c.Value);
        EXPECT_EQ(GetPixel(s, 4, 2), c.Expect) << c.Bits;
        // The neighbour at (3, 2) must stay 0, so the write did not spill over.
        EXPECT_EQ(GetPixel(s, 3, 2), 0u) << c.Bits;
        SDL_FreeSurface(s);
    }
}

TEST_F(DrawLayer, TopLeftColourKeyLeavesThatColourOut) {
    SDL_Surface *pic = MakePicture(8, 8, 0xFF00FF);
    FillPart(pic, 2, 2, 4, 4, 0x30C060);
    // The colour at (0, 0) becomes the colour key.
    KeyFromTopLeft(pic);
    ASSERT_TRUE(pic->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(pic->format->colorkey, 0xFF00FFu);
    SDL_Surface *dst = MakePicture(20, 20, 0x101010);
    // The 8 x 8 picture lands at (5, 5)..(12, 12), and its 4 x 4 fill at (2, 2) lands at (7,
    // 7)..(10, 10).
    BlitPart(pic, dst, 0, 0, 5, 5, 8, 8);
    EXPECT_EQ(PixelAt(dst, 5, 5), 0x101010u);   // key: the surface beneath shows
    EXPECT_EQ(PixelAt(dst, 12, 12), 0x101010u);
    EXPECT_EQ(PixelAt(dst, 7, 7), 0x30C060u);
    EXPECT_EQ(PixelAt(dst, 10, 10), 0x30C060u);
    SDL_FreeSurface(pic);
    SDL_FreeSurface(dst);
}

TEST_F(DrawLayer, BlitPartClipsAndSkipsAMissingPicture) {
    SDL_Surface *src = MakePicture(32, 16, 0x0000FF);
    FillPart(src, 16, 0, 16, 16, 0x00FF00);
    SDL_Surface *dst = MakePicture(20, 20, 0x000000);
    // Source columns 16..31 are green. Placed at (10, 10), only 10 x 10 of the 16 x 16 fit into
    // the 20 x 20 surface.
    BlitPart(src, dst, 16, 0, 10, 10, 16, 16); // runs off the destination
    EXPECT_EQ(PixelAt(dst, 19, 19), 0x00FF00u);
    EXPECT_EQ(PixelAt(dst, 9, 9), 0u);
    BlitPart(src, dst, 24, 0, 0, 0, 16, 16);   // only 8 columns of the source exist
    EXPECT_EQ(PixelAt(dst, 7, 0), 0x00FF00u);
    EXPECT_EQ(PixelAt(dst, 8, 0), 0u);
    // Both blit calls skip a null picture and leave the green at (0, 0).
    BlitPart(nullptr, dst, 0, 0, 0, 0, 16, 16);
    BlitPartUpdate(nullptr, dst, 0, 0, 0, 0, 16, 16);
    EXPECT_EQ(PixelAt(dst, 0, 0), 0x00FF00u);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

namespace {
// A 40 x 12 strip (fw 10) whose frames are marker, left end, middle, right
// end in four plain colours; the marker is 8 wide with a keyed rest.
constexpr uint32_t MarkerC = 0xFFFFFF, LeftC = 0x0000C0, MidC = 0x00C000, RightC = 0xC00000;
SDL_Surface *MakeStrip() {
    SDL_Surface *s = MakePicture(40, 12, 0xFF00FF);
    FillPart(s, 0, 1, 8, 11, MarkerC);
    FillPart(s, 10, 0, 10, 12, LeftC);
    FillPart(s, 20, 0, 10, 12, MidC);
    FillPart(s, 30, 0, 10, 12, RightC);
    KeyFromTopLeft(s);
    return s;
}
} // namespace

TEST_F(DrawLayer, StripDrawsEndsMiddlesAndTheMarkerOverThem) {
    // Count + 1 frames are drawn: frame 0 is a left end, frame Count a right end, and the rest are
    // middles. The 8-pixel marker starts 4 pixels left of frame Pos, centred on the joint of
    // frames Pos - 1 and Pos.
    const struct { int Count, Pos; } cases[] = {{6, 1}, {6, 6}, {1, 1}, {2, 2}, {7, 4}};
    for (const auto &c : cases) {
        SDL_Surface *strip = MakeStrip();
        SDL_Surface *dst = MakePicture(120, 20, 0x000000);
        const int X = 20, Y = 4;
        std::vector<SDL_Rect> pushes;
        RecordPushes(&pushes);
        DrawStripUpdate(strip, dst, X, Y, c.Count, c.Pos);
        RecordPushes(nullptr);
        // For Count 6 and Pos 1, mx = 20 + 10 - 4 = 26, so the marker covers 26..33 and frame 0's
        // right column at 29 is skipped.
        const int mx = X + c.Pos * 10 - 4;
        for (int i = 0; i <= c.Count; ++i) {
            const uint32_t want = i == 0 ? LeftC : i == c.Count ? RightC : MidC;
            const int x = X + i * 10 + 9; // each frame's right column, clear of the marker
            if (x >= mx && x < mx + 8)
                continue;
            EXPECT_EQ(PixelAt(dst, x, Y + 5), want) << "frame " << i << " of " << c.Count;
        }
        EXPECT_EQ(PixelAt(dst, mx, Y + 5), MarkerC);
        EXPECT_EQ(PixelAt(dst, mx + 7, Y + 5), MarkerC);
        EXPECT_NE(PixelAt(dst, mx, Y), MarkerC) << "the marker's keyed top row lets the gauge through";
        EXPECT_EQ(PixelAt(dst, X - 1, Y + 5), 0u);
        EXPECT_EQ(PixelAt(dst, X + (c.Count + 1) * 10, Y + 5), 0u);
        // A single update rectangle covers the whole strip: (Count + 1) x 10 wide and 12 rows
        // high.
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_TRUE(SameRect(pushes[0], X, Y, (c.Count + 1) * 10, 12));
        SDL_FreeSurface(strip);
        SDL_FreeSurface(dst);
    }
}

namespace {
std::string TempFile(const std::string &Name) {
    return std::string(::testing::TempDir()) + "/" + Name;
}

// Each entry is a 16-bit little-endian code point for one byte value. The table maps each byte to
// itself, except entry 0x41, which gives 0x0410.
void WriteTable(const std::string &Path, size_t Entries) {
    std::ofstream out(Path, std::ios::binary);
    for (size_t n = 0; n < Entries; ++n) {
        const unsigned v = static_cast<unsigned>(n == 0x41 ? 0x0410 : n);
        out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
    }
}
} // namespace

TEST(ToCodePoints, MapsEachByteAndEndsWithZero) {
    const std::string table = TempFile("identity.cp");
    WriteTable(table, 256);
    uint16_t out[8];
    std::fill(std::begin(out), std::end(out), 0xEEEE);
    // Three input bytes, the last of them zero, give three units and a closing 0 at out[3]; out[4]
    // stays untouched.
    ToCodePoints(std::string("ab") + '\0', out, 8, table);
    EXPECT_EQ(out[0], 0x61);
    EXPECT_EQ(out[1], 0x62);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[4], 0xEEEE);
    ToCodePoints("A\xFF", out, 8, table);
    EXPECT_EQ(out[0], 0x0410);
    EXPECT_EQ(out[1], 0xFF);
    EXPECT_EQ(out[2], 0);
}

TEST(ToCodePoints, NeverWritesPastTheBufferAndShortTablesGiveZero) {
    const std::string table = TempFile("short.cp");
    WriteTable(table, 0x62); // entries 0x00..0x61 only
    uint16_t out[TextBufferUnits + 4];
    std::fill(std::begin(out), std::end(out), 0xEEEE);
    // With 100 input bytes and a buffer of TextBufferUnits, every unit but the last gets text and
    // the last holds the closing 0.
    ToCodePoints(std::string(100, 'a'), out, TextBufferUnits, table);
    for (size_t i = 0; i + 1 < TextBufferUnits; ++i)
        ASSERT_EQ(out[i], 0x61) << i;
    EXPECT_EQ(out[TextBufferUnits - 1], 0);
    EXPECT_EQ(out[TextBufferUnits], 0xEEEE);
    ToCodePoints("b", out, TextBufferUnits, table);
    EXPECT_EQ(out[0], 0) << "an entry the file lacks";
}

TEST(ToCodePoints, MissingTableRaisesAnErrorNamingIt) {
    uint16_t out[4];
    try {
        // The error message must name the table file that could not be read.
        ToCodePoints("a", out, 4, TempFile("no-such-table"));
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("no-such-table"), std::string::npos);
    }
}
