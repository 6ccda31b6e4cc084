// Writes the pictures of one skin into a folder:
//   zantro_make_skin THEME FONT FOLDER
#include "tools/skin/Skin.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char **argv) {
    // Exactly three arguments must follow the program name; any other count prints the usage and
    // exits with 2, kept apart from 1, which means a failure while drawing or saving.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s THEME FONT FOLDER\n", argv[0]);
        return 2;
    }
    try {
        // ThemeNamed throws for an unknown name, and the catch below turns that into exit code 1.
        const TTheme &t = ThemeNamed(argv[1]);
        const std::string font = argv[2], dir = std::string(argv[3]) + "/";
        // Top and bottom share the horizontal queue sheet, and left and right share the vertical
        // one.
        SaveBMP(QueueSheet(t, false), dir + "top.bmp");
        SaveBMP(QueueSheet(t, false), dir + "bottom.bmp");
        SaveBMP(QueueSheet(t, true), dir + "left.bmp");
        SaveBMP(QueueSheet(t, true), dir + "right.bmp");
        SaveBMP(BoardSheet(t), dir + "center.bmp");
        SaveJPEG(Backdrop(t), dir + "back.jpg", 95);
        SaveBMP(Logo(t, font), dir + "logo.bmp");
        SaveBMP(Spot(t), dir + "spot.bmp");
        SaveBMP(Window(t), dir + "window.bmp");
        SaveBMP(Marker(t), dir + "marker.bmp");
        SaveBMP(Gauge(t), dir + "gauge.bmp");
        SaveBMP(Battery(t), dir + "battery.bmp");
        SaveBMP(MenuPanel(t), dir + "menu.bmp");
        SaveBMP(Buttons(t, font), dir + "buttons.bmp");
        // Only the A and B icons get files of their own; X and Y appear only inside buttons.bmp.
        SaveBMP(ButtonIcon(t, font, 'A'), dir + "a.bmp");
        SaveBMP(ButtonIcon(t, font, 'B'), dir + "b.bmp");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
