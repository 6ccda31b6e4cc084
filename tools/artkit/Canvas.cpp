/*
 * Implements the picture tools' drawing kit. Colours are floats in 0..1, and each shape is a
 * closure returning a signed distance, built from the caller's coordinates. The painters turn a
 * shape into per-pixel coverage by 4 x 4 supersampling and blend it into the canvas. Outline and
 * Union wrap other closures, so a composed shape is evaluated through all its parts at every
 * sample. Text goes through SDL_ttf, which opens and closes the font on each call. A canvas leaves
 * as a file through SaveBMP, by way of an SDL surface, or through SaveJPEG, by way of libjpeg;
 * both clamp and round each channel to a byte.
 */
#include "tools/artkit/Canvas.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

// Nothing is clamped here, so input outside 0..255 gives floats outside 0..1; clamping happens
// only on output, in ToByte.
TColor Rgb(int R, int G, int B) { return TColor{R / 255.0f, G / 255.0f, B / 255.0f}; }

// T is not clamped either: a negative T moves the colour away from B, which is how Backdrop's
// signed texture term both lightens and darkens.
TColor Mix(TColor A, TColor B, float T) {
    return TColor{A.R + (B.R - A.R) * T, A.G + (B.G - A.G) * T, A.B + (B.B - A.B) * T};
}

TColor Scale(TColor C, float F) { return TColor{C.R * F, C.G * F, C.B * F}; }

// Pixels are stored row-major, W * H of them, all set to Fill; the count is computed in size_t.
TCanvas::TCanvas(int Width, int Height, TColor Fill)
    : W(Width), H(Height), Pixels(static_cast<size_t>(Width) * Height, Fill) {}

// The box distance is measured against an inner box shrunk by Radius, and Radius is then
// subtracted, which rounds the corners. For RoundRect(0, 0, 10, 10, 2) at (5, 5): hx = hy = 3 and
// qx = qy = -3, giving 0 + (-3) - 2 = -5, five pixels in from every edge.
TShape RoundRect(float X0, float Y0, float X1, float Y1, float Radius) {
    const float cx = (X0 + X1) / 2, cy = (Y0 + Y1) / 2;
    const float hx = (X1 - X0) / 2 - Radius, hy = (Y1 - Y0) / 2 - Radius;
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - Radius;
    };
}

TShape Circle(float CX, float CY, float Radius) {
    return [=](float x, float y) { return std::hypot(x - CX, y - CY) - Radius; };
}

// Takes the absolute distance to the circle of Radius, minus half of Width, so the value is
// negative only in a band Width wide centred on that circle.
TShape Ring(float CX, float CY, float Radius, float Width) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - CX, y - CY) - Radius) - Width / 2; };
}

// Shifting by Width / 2 before taking the absolute value puts the band wholly inside the original
// edge. With Width 1, a point is inside only where -1 < Shape < 0.
TShape Outline(TShape Shape, float Width) {
    return [=](float x, float y) { return std::fabs(Shape(x, y) + Width / 2) - Width / 2; };
}

// The minimum of the two distances is negative wherever either shape is.
TShape Union(TShape A, TShape B) {
    return [=](float x, float y) { return std::min(A(x, y), B(x, y)); };
}

TShape Polygon(std::vector<float> XY) {
    return [XY](float x, float y) {
        const size_t n = XY.size() / 2;
        float best = 1e9f;
        bool inside = false;
        // j trails i, so each pass takes the edge from vertex j to vertex i; the first pass takes
        // the closing edge from the last vertex to the first.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = XY[2 * i], yi = XY[2 * i + 1], xj = XY[2 * j], yj = XY[2 * j + 1];
            const float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            // t projects the point onto the edge and is clamped to the segment, so best ends as
            // the distance to the nearest point on any edge.
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // This is an even-odd test: a ray to the right of the point flips inside at each edge
            // it crosses, and an odd count negates the distance.
            if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi))
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

// Samples sit at the quarter-pixel centres 0.125, 0.375, 0.625 and 0.875 of the square [X, X+1) x
// [Y, Y+1), so coverage moves in steps of 1/16.
float Coverage(const TShape &Shape, int X, int Y) {
    // 4 x 4 supersampling keeps small shapes honest.
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            if (Shape(X + (sx + 0.5f) / 4, Y + (sy + 0.5f) / 4) < 0)
                ++hits;
    return hits / 16.0f;
}

// Off-canvas pixels and non-positive alpha change nothing. Alpha above 1 is capped so that Mix
// cannot overshoot Color.
void Blend(TCanvas &C, int X, int Y, TColor Color, float Alpha) {
    if (!C.Inside(X, Y) || Alpha <= 0)
        return;
    C.At(X, Y) = Mix(C.At(X, Y), Color, std::min(Alpha, 1.0f));
}

void FillShape(TCanvas &C, const TShape &Shape, const std::function<TColor(int, int)> &Paint,
               float Alpha) {
    for (int y = 0; y < C.H; ++y)
        for (int x = 0; x < C.W; ++x) {
            // A centre farther than 1.5 px outside is skipped. No sub-sample lies more than about
            // 0.53 px from the centre, so, where the shape's value is a true distance, none of
            // them could be inside. Paint is called only for pixels that are covered.
            if (Shape(x + 0.5f, y + 0.5f) > 1.5f)
                continue;
            const float c = Coverage(Shape, x, y);
            if (c > 0)
                Blend(C, x, y, Paint(x, y), c * Alpha);
        }
}

void FillShape(TCanvas &C, const TShape &Shape, TColor Color, float Alpha) {
    FillShape(C, Shape, [Color](int, int) { return Color; }, Alpha);
}

// Overwrites without blending, clipped to the canvas pixel by pixel.
void FillRect(TCanvas &C, int X, int Y, int W, int H, TColor Color) {
    for (int y = Y; y < Y + H; ++y)
        for (int x = X; x < X + W; ++x)
            if (C.Inside(x, y))
                C.At(x, y) = Color;
}

void Paste(TCanvas &Dst, const TCanvas &Src, int X, int Y) {
    for (int y = 0; y < Src.H; ++y)
        for (int x = 0; x < Src.W; ++x)
            if (Dst.Inside(X + x, Y + y))
                Dst.At(X + x, Y + y) = Src.At(x, y);
}

// A pixel counts as outside when fewer than 8 of its 16 samples fall in Keep. Such a pixel is
// replaced outright rather than blended.
void FillOutside(TCanvas &C, const TShape &Keep, const std::function<TColor(int, int)> &Paint,
                 int X0, int Y0, int W, int H) {
    for (int y = Y0; y < Y0 + H; ++y)
        for (int x = X0; x < X0 + W; ++x)
            if (C.Inside(x, y) && Coverage(Keep, x, y) < 0.5f)
                C.At(x, y) = Paint(x, y);
}

void KeyOutside(TCanvas &C, const TShape &Keep, TColor Key, int X0, int Y0, int W, int H) {
    FillOutside(C, Keep, [Key](int, int) { return Key; }, X0, Y0, W, H);
}

// Starts SDL_ttf if the caller has not, and throws if either that or opening the font fails.
static TTF_Font *OpenLabelFont(const std::string &FontFile, int Size) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error("TTF_Init failed");
    TTF_Font *font = TTF_OpenFont(FontFile.c_str(), Size);
    if (!font)
        throw std::runtime_error("Cannot open font " + FontFile);
    return font;
}

int LabelWidth(const std::string &FontFile, int Size, const std::string &Text) {
    TTF_Font *font = OpenLabelFont(FontFile, Size);
    int w = 0, h = 0;
    TTF_SizeText(font, Text.c_str(), &w, &h);
    TTF_CloseFont(font);
    return w;
}

int DrawLabel(TCanvas &C, const std::string &FontFile, int Size, const std::string &Text, int X,
              int Y, const std::function<TColor(int, int)> &Paint, float Alpha) {
    TTF_Font *font = OpenLabelFont(FontFile, Size);
    // The text is rendered white and only its alpha is read; the colour comes from Paint at each
    // pixel's canvas position.
    SDL_Surface *s = TTF_RenderText_Blended(font, Text.c_str(), SDL_Color{255, 255, 255, 0});
    TTF_CloseFont(font);
    if (!s)
        return 0;
    const int w = s->w;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Blended text surfaces are 32 bits per pixel, so pitch / 4 is the row stride in
            // pixels.
            const Uint32 p = static_cast<Uint32 *>(s->pixels)[y * (s->pitch / 4) + x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
            // Blend clips to the canvas, so a label running off the edge is cut there, while the
            // returned width stays the full rendered width.
            Blend(C, X + x, Y + y, Paint(X + x, Y + y), a / 255.0f * Alpha);
        }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return w;
}

static uint8_t ToByte(float V) {
    // Clamps first, then rounds half away from zero: 0.5 becomes 127.5, which gives 128.
    return static_cast<uint8_t>(std::lround(std::clamp(V, 0.0f, 1.0f) * 255.0f));
}

void SaveBMP(const TCanvas &C, const std::string &Path) {
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, C.W, C.H, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    if (!s)
        throw std::runtime_error("Cannot make a surface for " + Path);
    for (int y = 0; y < C.H; ++y)
        for (int x = 0; x < C.W; ++x) {
            uint8_t *p = static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * 3;
            const TColor c = C.At(x, y);
            // SDL_MapRGB packs the bytes by the surface's masks, and the three low bytes of the
            // packed value are then stored in order.
            const Uint32 v = SDL_MapRGB(s->format, ToByte(c.R), ToByte(c.G), ToByte(c.B));
            p[0] = static_cast<uint8_t>(v), p[1] = static_cast<uint8_t>(v >> 8),
            p[2] = static_cast<uint8_t>(v >> 16);
        }
    const int rc = SDL_SaveBMP(s, Path.c_str());
    SDL_FreeSurface(s);
    // The surface is freed before throwing, so a failed save leaks nothing.
    if (rc != 0)
        throw std::runtime_error("Cannot write " + Path);
}

void SaveJPEG(const TCanvas &C, const std::string &Path, int Quality) {
    FILE *f = std::fopen(Path.c_str(), "wb");
    if (!f)
        throw std::runtime_error("Cannot write " + Path);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // libjpeg's standard error manager handles any fatal compression error by ending the program
    // instead of returning to the caller.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(C.W);
    info.image_height = static_cast<JDIMENSION>(C.H);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    // Full-resolution colour: the backdrop's thin lines keep their colour.
    for (int i = 0; i < info.num_components; ++i)
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    // One row buffer is reused: each canvas row, top to bottom, becomes interleaved 8-bit RGB and
    // is written as one scanline.
    std::vector<uint8_t> row(static_cast<size_t>(C.W) * 3);
    for (int y = 0; y < C.H; ++y) {
        for (int x = 0; x < C.W; ++x) {
            const TColor c = C.At(x, y);
            row[3 * x] = ToByte(c.R), row[3 * x + 1] = ToByte(c.G), row[3 * x + 2] = ToByte(c.B);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(f);
}
