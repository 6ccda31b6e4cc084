// A floating-point RGB canvas with anti-aliased shapes, for the picture tools.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TColor {
    float R, G, B;
};

TColor Rgb(int R, int G, int B);
TColor Mix(TColor A, TColor B, float T); // A at T = 0, B at T = 1
TColor Scale(TColor C, float F);

struct TCanvas {
    int W = 0, H = 0;
    std::vector<TColor> Pixels;
    TCanvas(int Width, int Height, TColor Fill);
    TColor &At(int X, int Y) { return Pixels[static_cast<size_t>(Y) * W + X]; }
    TColor At(int X, int Y) const { return Pixels[static_cast<size_t>(Y) * W + X]; }
    bool Inside(int X, int Y) const { return X >= 0 && Y >= 0 && X < W && Y < H; }
};

// A signed distance in pixels (negative inside) at a point.
using TShape = std::function<float(float X, float Y)>;

TShape RoundRect(float X0, float Y0, float X1, float Y1, float Radius);
TShape Circle(float CX, float CY, float Radius);
TShape Polygon(std::vector<float> XY); // x0, y0, x1, y1, ...
TShape Ring(float CX, float CY, float Radius, float Width);
TShape Outline(TShape Shape, float Width); // a band of Width along the edge
TShape Union(TShape A, TShape B);

// Coverage 0..1 of the pixel (X, Y) by Shape.
float Coverage(const TShape &Shape, int X, int Y);
// Blends Paint(x, y) over the canvas where Shape covers it, times Alpha.
void FillShape(TCanvas &C, const TShape &Shape, const std::function<TColor(int, int)> &Paint,
               float Alpha = 1.0f);
void FillShape(TCanvas &C, const TShape &Shape, TColor Color, float Alpha = 1.0f);
void FillRect(TCanvas &C, int X, int Y, int W, int H, TColor Color);
void Blend(TCanvas &C, int X, int Y, TColor Color, float Alpha);
// Copies Src onto Dst at (X, Y).
void Paste(TCanvas &Dst, const TCanvas &Src, int X, int Y);

// Pixels whose coverage by Keep is below one half take Paint(x, y); the rest
// keep what is drawn, with the same hard edge as a keyed picture.
void FillOutside(TCanvas &C, const TShape &Keep, const std::function<TColor(int, int)> &Paint,
                 int X0, int Y0, int W, int H);
// FillOutside with the key colour exactly: keyed pictures have no fringes of
// the key colour.
void KeyOutside(TCanvas &C, const TShape &Keep, TColor Key, int X0, int Y0, int W, int H);

// Text in the given TrueType font, blended at (X, Y); returns its width.
int DrawLabel(TCanvas &C, const std::string &FontFile, int Size, const std::string &Text, int X,
              int Y, const std::function<TColor(int, int)> &Paint, float Alpha = 1.0f);
int LabelWidth(const std::string &FontFile, int Size, const std::string &Text);

void SaveBMP(const TCanvas &C, const std::string &Path);  // 24-bit, through SDL
void SaveJPEG(const TCanvas &C, const std::string &Path, int Quality);
