// The 320 x 240 backdrop: queue bands, the board's well, the corner plates
// and the right-hand panel, each where the game draws over it.
#include "tools/skin/Skin.h"

#include <algorithm>
#include <cmath>

namespace {
// Fills a rounded rectangle of radius 3, then draws a 1-px edge band just inside its boundary at
// 80% opacity.
void Plate(TCanvas &C, const TTheme &T, float X0, float Y0, float X1, float Y1, TColor Fill) {
    FillShape(C, RoundRect(X0, Y0, X1, Y1, 3), Fill);
    FillShape(C, Outline(RoundRect(X0, Y0, X1, Y1, 3), 1), T.PanelEdge, 0.8f);
}

// A slot's seam: the 1-pixel ring around each queue sprite.
void Socket(TCanvas &C, const TTheme &T, int X, int Y, int W, int H) {
    // The gap colour fills a rectangle one pixel larger on every side, and the tray then covers
    // its inside, leaving only the 1-px ring.
    FillRect(C, X - 1, Y - 1, W + 2, H + 2, T.TrayGap);
    FillRect(C, X, Y, W, H, T.Tray);
}

void QueueBands(TCanvas &C, const TTheme &T) {
    // The top and bottom at -4 and 244 lie off the canvas, so only the left and right edges show
    // rounding and an outline.
    FillShape(C, RoundRect(3, -4, 248, 244, 4), T.Tray);
    FillShape(C, Outline(RoundRect(3, -4, 248, 244, 4), 1), T.FrameLight, 0.7f);
    for (int l = 1; l <= 10; ++l)
        for (int d = 1; d <= 3; ++d) {
            // These are four queues, one per side: d counts slots outward from the well and l runs
            // along the side. For l = 1 the left queue's slots sit at x = 28, 17 and 6 for d = 1,
            // 2 and 3, all at y = 36.
            Socket(C, T, 39 - 11 * d, 19 + 17 * l, 10, 16);
            Socket(C, T, 202 + 11 * d, 19 + 17 * l, 10, 16);
            Socket(C, T, 24 + 17 * l, 34 - 11 * d, 16, 10);
            Socket(C, T, 24 + 17 * l, 197 + 11 * d, 16, 10);
        }
}

void Well(TCanvas &C, const TTheme &T) {
    FillRect(C, 38, 33, 175, 175, T.FrameDark);
    FillShape(C, Outline(RoundRect(38, 33, 213, 208, 1.5f), 1), T.WellEdge, 0.9f);
    for (int y = 35; y <= 205; ++y)
        for (int x = 40; x <= 210; ++x) {
            // d is the distance from (125, 120), with 85 px counting as 1. The centre is Well
            // mixed 18% toward WellEdge, fading to plain Well at 85 px; farther pixels clamp to
            // plain Well.
            const float d = std::hypot((x - 125) / 85.0f, (y - 120) / 85.0f);
            C.At(x, y) = Mix(Mix(T.Well, T.WellEdge, 0.18f), T.Well, std::clamp(d, 0.0f, 1.0f));
        }
}

void Emblem(TCanvas &C, const TTheme &T, float X, float Y) {
    const int colors[4] = {0, 3, 5, 2};
    for (int i = 0; i < 4; ++i) {
        // Places four 8-px tiles in a 2 x 2 grid spaced 9 px apart.
        const float x = X + (i % 2) * 9, y = Y + (i / 2) * 9;
        FillShape(C, RoundRect(x, y, x + 8, y + 8, T.Round ? 4.0f : 1.5f), Scale(BlockColor(colors[i]), 0.55f));
        FillShape(C, Outline(RoundRect(x, y, x + 8, y + 8, T.Round ? 4.0f : 1.5f), 1), Scale(BlockColor(colors[i]), 0.8f));
    }
}

void RightPanel(TCanvas &C, const TTheme &T) {
    Plate(C, T, 249, 1, 319, 58, T.Panel);          // Level, Rest, Step
    Plate(C, T, 247, 76, 320, 209.5f, T.Panel);     // the menu column
    FillShape(C, Outline(RoundRect(244.5f, 206.5f, 317.5f, 238.5f, 3), 1), T.PanelEdge, 0.8f); // logo frame
    FillRect(C, 246, 208, 70, 29, T.Panel);
    // For i = 1 and 2 this draws rules at y 18.5..19.5 and 36.5..37.5, splitting the plate into
    // rows 18 px apart.
    for (int i = 1; i < 3; ++i) // faint rules between the three rows
        FillShape(C, RoundRect(253, 18.5f + 18 * (i - 1) + 0.0f, 315, 19.5f + 18 * (i - 1), 0.3f), T.PanelEdge, 0.35f);
}
} // namespace

TCanvas Backdrop(const TTheme &T) {
    TCanvas c(320, 240, T.BackTop);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // n, the product of two sines, lies in -1..1. The term 0.08 * n nudges the vertical
            // gradient slightly toward or away from BackTop, giving a faint diagonal texture.
            const float n = std::sin(x * 0.11f + y * 0.07f) * std::sin(y * 0.13f - x * 0.05f);
            c.At(x, y) = Mix(Mix(T.BackTop, T.BackBottom, y / 239.0f), T.BackTop, 0.08f * n);
        }
    // Order matters: each later part paints over the earlier ones, so the plates and panel sit on
    // top of the bands and the gradient.
    QueueBands(c, T);
    Well(c, T);
    Plate(c, T, 5, 6, 41, 27, T.Panel);       // CPU clock
    Plate(c, T, 11, 209, 37, 235, T.Panel);   // battery
    Plate(c, T, 211, 0.5f, 248, 31, T.Panel); // next colours
    Emblem(c, T, 221, 214);
    RightPanel(c, T);
    return c;
}
