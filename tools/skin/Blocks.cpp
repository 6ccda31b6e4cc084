// Block sprites: a body, the colour's own symbol, the flight mark and glow.
#include "tools/skin/Skin.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265f;

// Ten points alternate between radius r and 0.45 r, starting straight up at -Pi / 2 and stepping
// 36 degrees, which gives five points.
TShape Star(float cx, float cy, float r) {
    std::vector<float> p;
    for (int i = 0; i < 10; ++i) {
        const float a = -Pi / 2 + i * Pi / 5, rr = i % 2 ? r * 0.45f : r;
        p.push_back(cx + rr * std::cos(a));
        p.push_back(cy + rr * std::sin(a));
    }
    return Polygon(p);
}

TShape Cross(float cx, float cy, float r, float w, bool diagonal) {
    const float k = diagonal ? 0.7071f : 1.0f;
    auto bar = [=](float ax, float ay) {
        // (px, py) is half of w along the perpendicular, so each bar is a rectangle w wide,
        // running from -r to +r along (ax, ay).
        const float px = -ay * w / 2, py = ax * w / 2;
        return Polygon({cx - ax * r + px, cy - ay * r + py, cx + ax * r + px, cy + ay * r + py,
                        cx + ax * r - px, cy + ay * r - py, cx - ax * r - px, cy - ay * r - py});
    };
    // The diagonal bars use 0.7071 for both components, so they keep their length of 2 r at 45
    // degrees.
    return diagonal ? Union(bar(k, k), bar(k, -k)) : Union(bar(1, 0), bar(0, 1));
}

// The symbol that tells colour Index apart without its colour.
TShape Symbol(int Index, float cx, float cy, float r) {
    // Indices 0 to 8 each have their own shape; any other index falls to the default pair of bars.
    switch (Index) {
    case 0: return Circle(cx, cy, r * 0.62f);
    case 1: return Polygon({cx, cy - r, cx + r * 0.95f, cy + r * 0.72f, cx - r * 0.95f, cy + r * 0.72f});
    case 2: return Polygon({cx, cy - r, cx + r * 0.8f, cy, cx, cy + r, cx - r * 0.8f, cy});
    case 3: return Cross(cx, cy, r * 0.95f, r * 0.62f, false);
    case 4: return Ring(cx, cy, r * 0.6f, r * 0.42f);
    case 5: return RoundRect(cx - r * 0.66f, cy - r * 0.66f, cx + r * 0.66f, cy + r * 0.66f, 0.4f);
    case 6: return Cross(cx, cy, r * 0.95f, r * 0.55f, true);
    case 7: return Star(cx, cy, r * 1.05f);
    case 8: return Outline(RoundRect(cx - r * 0.75f, cy - r * 0.75f, cx + r * 0.75f, cy + r * 0.75f, 0.3f), r * 0.38f);
    default:
        return Union(RoundRect(cx - r * 0.85f, cy - r * 0.7f, cx + r * 0.85f, cy - r * 0.18f, 0.2f),
                     RoundRect(cx - r * 0.85f, cy + r * 0.18f, cx + r * 0.85f, cy + r * 0.7f, 0.2f));
    }
}

// A small arrowhead at the leading edge, pointing toward the side the block
// flies to (1 left, 2 up, 3 right, 4 down).
TShape FlightMark(int Motion, float x0, float y0, float x1, float y1) {
    // a is the arrowhead's half-width at its base and d its depth; the tip sits 0.9 px inside the
    // leading edge.
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, a = 3.2f, d = 3.0f;
    switch (Motion) {
    case 1: return Polygon({x0 + 0.9f, cy, x0 + 0.9f + d, cy - a, x0 + 0.9f + d, cy + a});
    case 2: return Polygon({cx, y0 + 0.9f, cx + a, y0 + 0.9f + d, cx - a, y0 + 0.9f + d});
    case 3: return Polygon({x1 - 0.9f, cy, x1 - 0.9f - d, cy - a, x1 - 0.9f - d, cy + a});
    // Motion 4 and any other value take this downward mark; PaintBlock calls this only for 1 to 4.
    default: return Polygon({cx, y1 - 0.9f, cx + a, y1 - 0.9f - d, cx - a, y1 - 0.9f - d});
    }
}

TShape Body(const TTheme &T, float x0, float y0, float x1, float y1) {
    // In the round theme the radius is half the shorter side, which turns the body into a circle
    // or capsule; otherwise the corners are 2.6 px.
    const float r = T.Round ? std::min(x1 - x0, y1 - y0) / 2 : 2.6f;
    return RoundRect(x0, y0, x1, y1, r);
}
} // namespace

void PaintBlock(TCanvas &C, const TTheme &T, float X0, float Y0, float X1, float Y1, int Color,
                int Motion, float Glow) {
    // Glow from 0 to 1 whitens the base colour up to halfway.
    const TColor base = Mix(BlockColor(Color), Rgb(255, 255, 255), 0.5f * Glow);
    const TColor light = Mix(base, Rgb(255, 255, 255), 0.35f), dark = Scale(base, 0.55f);
    const float w = X1 - X0, h = Y1 - Y0, cx = (X0 + X1) / 2, cy = (Y0 + Y1) / 2;
    const TShape body = Body(T, X0, Y0, X1, Y1);
    FillShape(C, body, [&](int x, int y) {
        if (T.Round) { // lit from the upper left
            // The shade is the distance from a light spot at 35% across and 30% down the box, in
            // units of the box size, and reaches full dark at about 0.74 of the box away.
            const float d = std::hypot((x + 0.5f - (X0 + w * 0.35f)) / w, (y + 0.5f - (Y0 + h * 0.3f)) / h);
            return Mix(light, dark, std::clamp(d * 1.35f, 0.0f, 1.0f));
        }
        // The square theme shades vertically, from light at the top to 80% of the way toward dark
        // at the bottom.
        return Mix(light, dark, std::clamp((y + 0.5f - Y0) / h, 0.0f, 1.0f) * 0.8f);
    });
    FillShape(C, Outline(body, 1.0f), Scale(base, 0.35f), 0.9f);
    if (!T.Round) // bevel: a bright upper edge
        FillShape(C, RoundRect(X0 + 1.2f, Y0 + 1.0f, X1 - 1.2f, Y0 + 2.0f, 0.5f), Rgb(255, 255, 255), 0.35f);
    else
        FillShape(C, Circle(X0 + w * 0.32f, Y0 + h * 0.28f, std::min(w, h) * 0.14f), Rgb(255, 255, 255), 0.55f);
    if (Glow > 0) // a lit rim, strongest in the middle of the pulse
        FillShape(C, Outline(body, 1.6f), T.Glow, Glow);
    // A flying block gets a smaller symbol to leave room for the arrowhead: a 14-px block gets r =
    // 4.2 at rest and 3.64 in flight.
    const float r = std::min(w, h) * (Motion ? 0.26f : 0.3f);
    const TShape sym = Symbol(Color, cx, cy, r);
    // Sampling at y - 0.8 moves the white copy 0.8 px down. The dark symbol drawn over it next
    // leaves a light lip below it.
    FillShape(C, [&](float x, float y) { return sym(x, y - 0.8f); }, Rgb(255, 255, 255), 0.28f);
    FillShape(C, sym, Scale(BlockColor(Color), 0.22f), 0.88f);
    if (Motion >= 1 && Motion <= 4) {
        const TShape mark = FlightMark(Motion, X0, Y0, X1, Y1);
        FillShape(C, Outline(mark, 0.9f), Scale(BlockColor(Color), 0.2f), 0.8f);
        FillShape(C, mark, Rgb(255, 255, 255), 0.95f);
    }
}

TCanvas BoardSheet(const TTheme &T) {
    // The sheet has columns for motions 0 to 4 and rows for colours, in 16 x 16 cells, starting
    // filled with the key colour.
    TCanvas c(5 * 16, BlockColors * 16, KeyColor());
    for (int color = 0; color < BlockColors; ++color)
        for (int motion = 0; motion < 5; ++motion) {
            const int x = motion * 16, y = color * 16;
            // Paint over the outline shade so the kept edge pixels hold no key colour.
            FillRect(c, x, y, 16, 16, Scale(BlockColor(color), 0.3f));
            PaintBlock(c, T, x + 1.0f, y + 1.0f, x + 15.0f, y + 15.0f, color, motion, 0.0f);
            // Everything outside the block's body is then reset to the key colour with a hard
            // edge.
            KeyOutside(c, Body(T, x + 1.0f, y + 1.0f, x + 15.0f, y + 15.0f), KeyColor(), x, y, 16, 16);
        }
    return c;
}

TCanvas QueueSheet(const TTheme &T, bool Vertical) {
    const int cw = Vertical ? 10 : 16, ch = Vertical ? 16 : 10;
    // Vertical queues lay out 10 x 16 cells with the twelve frames across and the colours down;
    // horizontal queues are the transpose. There is no keying: the tray colour is the background.
    TCanvas c(Vertical ? 12 * cw : BlockColors * cw, Vertical ? BlockColors * ch : 12 * ch, T.Tray);
    for (int color = 0; color < BlockColors; ++color)
        for (int frame = 0; frame < 12; ++frame) {
            const int x = (Vertical ? frame : color) * cw, y = (Vertical ? color : frame) * ch;
            // One pulse over the twelve frames; frame 0 is the unlit block.
            const float glow = (1 - std::cos(2 * 3.14159265f * frame / 12)) / 2;
            // Each cell's background is tinted up to 90% toward the Glow colour, following the
            // pulse.
            FillRect(c, x, y, cw, ch, Mix(T.Tray, T.Glow, 0.9f * glow));
            PaintBlock(c, T, x + 1.0f, y + 1.0f, x + cw - 1.0f, y + ch - 1.0f, color, 0, glow);
        }
    return c;
}
