// Writes the start-up picture: zantro_make_splash FONT FILE
#include "tools/skin/Skin.h"

#include <cstdio>
#include <exception>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT FILE\n", argv[0]);
        return 2;
    }
    try {
        // The splash always uses the default theme; argv[1] is the font file and argv[2] the
        // output path.
        SaveBMP(Splash(ThemeNamed("default"), argv[1]), argv[2]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
