// The smaller pictures: logo, menu bar, window, marker, gauge, battery,
// menu panel, the rules picture and the button icons, and the splash.
#include "tools/skin/Skin.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265f;

std::function<TColor(int, int)> VerticalGradient(TColor Top, TColor Bottom, float Y0, float H) {
    return [=](int, int y) { return Mix(Top, Bottom, std::clamp((y + 0.5f - Y0) / H, 0.0f, 1.0f)); };
}

// A keyed panel: rounded body with a light rim, key colour outside.
TCanvas KeyedPanel(const TTheme &T, int W, int H, float Radius, const std::function<TColor(int, int)> &Shade) {
    TCanvas c(W, H, T.PanelEdge);
    const TShape body = RoundRect(0, 0, W, H, Radius);
    FillShape(c, body, Shade);
    FillShape(c, Outline(body, 1.5f), T.PanelEdge);
    FillShape(c, Outline(RoundRect(1.5f, 1.5f, W - 1.5f, H - 1.5f, Radius - 1), 1), Mix(T.PanelEdge, Rgb(255, 255, 255), 0.3f), 0.4f);
    KeyOutside(c, body, KeyColor(), 0, 0, W, H);
    return c;
}

// The menu panel's body, on which the screens of the menu stand: shaded from
// its top row down to the options' gauges, flat behind them (panel rows 44
// to 163, screen rows 52 to 171), shaded again below. The gauge picture is
// one strip for every row, so only a flat band lets it match the panel.
constexpr int MenuPanelSize = 222, GaugeBandTop = 44, GaugeBandBottom = 164;
TColor MenuPanelTop(const TTheme &T) { return Mix(T.Panel, T.PanelEdge, 0.25f); }
TColor MenuPanelBottom(const TTheme &T) { return Scale(T.Panel, 0.7f); }
TColor MenuPanelBand(const TTheme &T) { return Mix(MenuPanelTop(T), MenuPanelBottom(T), 0.5f); }
std::function<TColor(int, int)> MenuPanelShade(const TTheme &T) {
    const auto above = VerticalGradient(MenuPanelTop(T), MenuPanelBand(T), 0, GaugeBandTop);
    const auto below = VerticalGradient(MenuPanelBand(T), MenuPanelBottom(T), GaugeBandBottom,
                                        MenuPanelSize - GaugeBandBottom);
    return [=](int x, int y) { return y < GaugeBandTop ? above(x, y) : below(x, y); };
}
} // namespace

TCanvas Logo(const TTheme &T, const std::string &FontFile) {
    TCanvas c(70, 29 * 20, T.Panel);
    int size = 24;
    while (size > 8 && LabelWidth(FontFile, size, "ZANTRO") > 62)
        --size;
    const int w = LabelWidth(FontFile, size, "ZANTRO");
    for (int f = 0; f < 20; ++f) {
        const int y0 = 29 * f;
        const float sweep = -20 + f * (110.0f / 19); // a shine crossing the letters
        auto paint = [&](int x, int y) {
            const float t = (y - y0) / 29.0f;
            TColor base = Mix(T.Title1, T.Title2, std::clamp(t * 1.3f - 0.1f, 0.0f, 1.0f));
            const float shine = std::exp(-std::pow((x - sweep - (y - y0) * 0.5f) / 5.0f, 2));
            return Mix(base, Rgb(255, 255, 255), 0.8f * shine);
        };
        const int x = (70 - w) / 2;
        DrawLabel(c, FontFile, size, "ZANTRO", x + 1, y0 + 4, [](int, int) { return Rgb(0, 0, 0); }, 0.6f);
        DrawLabel(c, FontFile, size, "ZANTRO", x, y0 + 3, paint);
    }
    return c;
}

TCanvas Spot(const TTheme &T) {
    TCanvas c(72, 20, T.BarEdge);
    const TShape bar = RoundRect(0.5f, 0.5f, 69.5f, 19.5f, 6);
    FillShape(c, bar, VerticalGradient(Mix(T.Bar, Rgb(255, 255, 255), 0.25f), Scale(T.Bar, 0.6f), 0, 20));
    FillShape(c, Outline(bar, 1.2f), T.BarEdge);
    KeyOutside(c, bar, KeyColor(), 0, 0, 72, 20);
    return c;
}

TCanvas Window(const TTheme &T) {
    TCanvas c = KeyedPanel(T, 171, 56, 8, VerticalGradient(Mix(T.Panel, T.PanelEdge, 0.35f), Scale(T.Panel, 0.8f), 0, 56));
    return c;
}

TCanvas Marker(const TTheme &T) {
    const int h = 12;
    TCanvas c(8 * h, h, KeyColor());
    for (int f = 0; f < 8; ++f) {
        const float x0 = f * h, pulse = (1 - std::cos(2 * Pi * f / 8)) / 2;
        const float tip = 10.5f - pulse * 1.5f;
        const TShape arrow = Polygon({x0 + 2, 1.5f, x0 + tip, 6, x0 + 2, 10.5f, x0 + 4, 6});
        FillRect(c, static_cast<int>(x0), 0, h, h, Scale(T.Glow, 0.45f));
        FillShape(c, arrow, Mix(T.Glow, Rgb(255, 255, 255), 0.5f * pulse));
        KeyOutside(c, arrow, KeyColor(), static_cast<int>(x0), 0, h, h);
    }
    c.At(0, 0) = KeyColor();
    return c;
}

TCanvas Gauge(const TTheme &T) {
    const int fw = 12, h = 12;
    TCanvas c(4 * fw, h, Scale(T.PanelEdge, 0.5f));
    // Frames 1 to 3 hold one groove with a tick on each position, the left
    // edges of frames 2 and 3; frame 0 is the knob alone.
    const TShape groove = RoundRect(fw + 3, 4, 4 * fw - 3, 8, 2);
    const TShape ticks = Union(RoundRect(2 * fw - 0.5f, 2, 2 * fw + 0.5f, 10, 0.2f),
                               RoundRect(3 * fw - 0.5f, 2, 3 * fw + 0.5f, 10, 0.2f));
    const TShape knob = Circle(4, 6, 4.2f);
    FillShape(c, groove, VerticalGradient(Scale(T.PanelEdge, 0.45f), T.PanelEdge, 4, 4));
    FillShape(c, Outline(groove, 1), Mix(T.PanelEdge, Rgb(255, 255, 255), 0.25f), 0.7f);
    FillShape(c, ticks, Mix(T.PanelEdge, Rgb(255, 255, 255), 0.45f));
    FillShape(c, knob, VerticalGradient(Rgb(255, 255, 255), T.Glow, 2, 8));
    FillShape(c, Outline(knob, 1), Scale(T.Glow, 0.5f));
    KeyOutside(c, knob, KeyColor(), 0, 0, fw, h);
    // Frames 1 to 3 are opaque: a gauge drawn again covers the knob it showed
    // before. Around the groove they show the menu panel's flat band, which
    // lies behind every gauge of the options screen.
    const TColor band = MenuPanelBand(T);
    FillOutside(c, Union(groove, ticks), [band](int, int) { return band; }, fw, 0, 3 * fw, h);
    return c;
}

TCanvas Battery(const TTheme &T) {
    TCanvas c(8 * 16, 16, Rgb(60, 60, 60));
    for (int n = 0; n < 8; ++n) {
        const float x0 = n * 16;
        const TShape body = RoundRect(x0 + 0.5f, 4, x0 + 14, 12, 1.5f);
        const TShape nub = RoundRect(x0 + 14, 6, x0 + 15.5f, 10, 0.5f);
        FillRect(c, static_cast<int>(x0), 0, 16, 16, Rgb(20, 20, 20));
        FillShape(c, body, Rgb(20, 20, 20));
        const TColor level = n <= 1 ? Rgb(235, 60, 50) : n <= 3 ? Rgb(240, 200, 50) : Rgb(80, 215, 80);
        for (int i = 0; i < n; ++i) // seven cells, one per level
            FillShape(c, RoundRect(x0 + 2 + i * 1.6f, 5.6f, x0 + 3.2f + i * 1.6f, 10.4f, 0.2f), level);
        FillShape(c, Outline(body, 1.1f), n == 0 ? Rgb(235, 60, 50) : Rgb(220, 225, 235));
        FillShape(c, nub, Rgb(220, 225, 235));
        KeyOutside(c, Union(body, nub), KeyColor(), static_cast<int>(x0), 0, 16, 16);
    }
    (void)T;
    return c;
}

TCanvas MenuPanel(const TTheme &T) {
    TCanvas c = KeyedPanel(T, MenuPanelSize, MenuPanelSize, 10, MenuPanelShade(T));
    // a faint band behind the title row
    FillShape(c, RoundRect(10, 20, 212, 44, 5), T.PanelEdge, 0.22f);
    return c;
}

TCanvas ButtonIcon(const TTheme &T, const std::string &FontFile, char Letter) {
    TCanvas c(16, 16, Rgb(30, 30, 30));
    const TColor face = Letter == 'A' ? Rgb(220, 70, 70) : Letter == 'B' ? Rgb(70, 190, 90)
                      : Letter == 'X' ? Rgb(70, 120, 230) : Rgb(230, 190, 60);
    const TShape body = Circle(8, 8, 7.3f);
    FillShape(c, body, VerticalGradient(Mix(face, Rgb(255, 255, 255), 0.3f), Scale(face, 0.6f), 1, 14));
    FillShape(c, Outline(body, 1), Scale(face, 0.4f));
    const std::string text(1, Letter);
    const int w = LabelWidth(FontFile, 11, text);
    DrawLabel(c, FontFile, 11, text, 8 - w / 2, 1, [](int, int) { return Rgb(255, 255, 255); });
    KeyOutside(c, body, KeyColor(), 0, 0, 16, 16);
    (void)T;
    return c;
}

TCanvas Buttons(const TTheme &T, const std::string &FontFile) {
    TCanvas c(108, 66, Scale(T.Panel, 0.6f));
    const TColor pad = Mix(T.PanelEdge, Rgb(255, 255, 255), 0.2f);
    // the d-pad
    const TShape dpad = Union(RoundRect(11, 2, 23, 34, 2.5f), RoundRect(1, 12, 33, 24, 2.5f));
    FillShape(c, dpad, VerticalGradient(pad, Scale(pad, 0.6f), 2, 32));
    FillShape(c, Outline(dpad, 1), Scale(pad, 0.4f));
    FillShape(c, Circle(17, 18, 3), Scale(pad, 0.5f));
    // the face buttons: X top, A left, B right, Y bottom
    const struct { char L; int X, Y; } face[4] = {{'X', 78, 2}, {'A', 62, 14}, {'B', 94, 14}, {'Y', 78, 26}};
    for (const auto &f : face) {
        const TCanvas icon = ButtonIcon(T, FontFile, f.L);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (!(icon.At(x, y).R == 1 && icon.At(x, y).G == 0 && icon.At(x, y).B == 1))
                    c.At(f.X + x, f.Y + y) = icon.At(x, y);
    }
    // START and SELECT, and the volume keys
    FillShape(c, RoundRect(84, 48, 104, 54, 3), pad);
    FillShape(c, RoundRect(52, 56, 72, 62, 3), pad);
    FillShape(c, RoundRect(2, 44, 12, 62, 3), pad);
    FillShape(c, RoundRect(6.5f, 47, 7.5f, 51, 0.2f), Scale(pad, 0.3f));
    FillShape(c, RoundRect(5, 48.5f, 9, 49.5f, 0.2f), Scale(pad, 0.3f));
    FillShape(c, RoundRect(5, 56.5f, 9, 57.5f, 0.2f), Scale(pad, 0.3f));
    TShape keep = Union(dpad, Union(RoundRect(84, 48, 104, 54, 3), Union(RoundRect(52, 56, 72, 62, 3), RoundRect(2, 44, 12, 62, 3))));
    for (const auto &f : face)
        keep = Union(keep, Circle(f.X + 8.0f, f.Y + 8.0f, 7.3f));
    KeyOutside(c, keep, KeyColor(), 0, 0, 108, 66);
    return c;
}

TCanvas Splash(const TTheme &T, const std::string &FontFile) {
    TCanvas c(200, 100, T.BackBottom);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            c.At(x, y) = Mix(T.BackTop, T.BackBottom, std::hypot(x - 100.0f, y - 50.0f) / 110.0f);
    FillShape(c, Outline(RoundRect(1, 1, 199, 99, 8), 1.5f), T.PanelEdge);
    const int size = 40, w = LabelWidth(FontFile, size, "ZANTRO");
    auto paint = VerticalGradient(T.Title1, T.Title2, 12, 40);
    DrawLabel(c, FontFile, size, "ZANTRO", (200 - w) / 2 + 2, 10, [](int, int) { return Rgb(0, 0, 0); }, 0.6f);
    DrawLabel(c, FontFile, size, "ZANTRO", (200 - w) / 2, 8, paint);
    for (int i = 0; i < BlockColors; ++i) { // a row of the ten blocks
        const float x = 18 + i * 17;
        FillRect(c, static_cast<int>(x), 66, 16, 16, c.At(static_cast<int>(x), 66));
        PaintBlock(c, T, x + 1, 67, x + 15, 81, i, 0, 0);
    }
    return c;
}
