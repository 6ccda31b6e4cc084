#include "tools/skin/Skin.h"

#include <stdexcept>

namespace {
// Night: cool blue-violet; Ember: warm wine and copper, with marbles.
const TTheme Themes[] = {
    {"default", false, Rgb(20, 24, 46), Rgb(8, 10, 22), Rgb(24, 28, 52), Rgb(13, 15, 30),
     Rgb(10, 12, 26), Rgb(92, 104, 170), Rgb(14, 17, 34), Rgb(54, 62, 110), Rgb(16, 19, 38),
     Rgb(70, 82, 140), Rgb(255, 236, 150), Rgb(105, 85, 35), Rgb(255, 215, 120),
     Rgb(130, 200, 255), Rgb(200, 140, 255)},
    {"ember", true, Rgb(44, 20, 18), Rgb(16, 7, 8), Rgb(46, 24, 20), Rgb(24, 11, 10),
     Rgb(20, 9, 8), Rgb(196, 128, 72), Rgb(30, 15, 14), Rgb(110, 64, 40), Rgb(34, 16, 14),
     Rgb(150, 92, 52), Rgb(255, 240, 170), Rgb(30, 90, 100), Rgb(130, 230, 235),
     Rgb(255, 200, 90), Rgb(255, 110, 70)},
};

// Ten block colours far apart in hue and lightness.
const int Palette[BlockColors][3] = {
    {222, 36, 64},   // red
    {250, 122, 20},  // orange
    {248, 228, 48},  // yellow
    {70, 195, 60},   // green
    {40, 205, 215},  // cyan
    {45, 95, 235},   // blue
    {150, 75, 225},  // violet
    {245, 110, 190}, // pink
    {215, 215, 222}, // silver
    {150, 95, 50},   // brown
};
} // namespace

const TTheme &ThemeNamed(const std::string &Name) {
    for (const TTheme &t : Themes)
        if (t.Name == Name)
            return t;
    throw std::runtime_error("No theme named " + Name);
}

TColor BlockColor(int Index) {
    return Rgb(Palette[Index][0], Palette[Index][1], Palette[Index][2]);
}

TColor KeyColor() { return Rgb(255, 0, 255); }
