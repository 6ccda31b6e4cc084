// The picture set of one skin, drawn from a theme.
#pragma once

#include "tools/artkit/Canvas.h"

#include <string>

struct TTheme {
    std::string Name;
    bool Round;           // marbles instead of cut tiles
    TColor BackTop, BackBottom;
    TColor Tray, TrayGap; // the queue bands and the seams between slots
    TColor FrameDark, FrameLight;
    TColor Well, WellEdge; // the board's own floor
    TColor Panel, PanelEdge;
    TColor Glow;          // highlight of the queued blocks
    TColor Bar, BarEdge;  // the menu's highlight bar
    TColor Title1, Title2; // logo and splash lettering
};

constexpr int BlockColors = 10;
const TTheme &ThemeNamed(const std::string &Name);
TColor BlockColor(int Index);
TColor KeyColor(); // magenta, the top-left pixel of every keyed picture

// Block sprites: board sheet (5 motion columns x 10 colours of 16 x 16) and
// the queue sheets with their 12 highlight frames.
TCanvas BoardSheet(const TTheme &T);
TCanvas QueueSheet(const TTheme &T, bool Vertical); // Vertical: 10 x 16 cells (left, right)

TCanvas Backdrop(const TTheme &T);
TCanvas Logo(const TTheme &T, const std::string &FontFile);
TCanvas Spot(const TTheme &T);
TCanvas Window(const TTheme &T);
TCanvas Marker(const TTheme &T);
TCanvas Gauge(const TTheme &T);
TCanvas Battery(const TTheme &T);
TCanvas MenuPanel(const TTheme &T);
TCanvas Buttons(const TTheme &T, const std::string &FontFile);
TCanvas ButtonIcon(const TTheme &T, const std::string &FontFile, char Letter);
TCanvas Splash(const TTheme &T, const std::string &FontFile);

// Draws one block (the symbol of its colour, an optional flight mark 1..4
// and a glow 0..1) filling the rectangle; the pixels around keep Around.
void PaintBlock(TCanvas &C, const TTheme &T, float X0, float Y0, float X1, float Y1, int Color,
                int Motion, float Glow);
