// The font and the code-page table the build lays out: every game text fits
// its place at 16 points, and the table is Windows-1251 as iconv knows it.
#include "game/draw/Draw.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(GameData, EveryGameTextFitsItsPlaceAtSixteenPoints) {
    // TTF_WasInit is checked first, so SDL_ttf is started only when nothing has started it yet.
    ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
    // The font is opened at 16 points, the size every room below is measured for.
    TTF_Font *font = TTF_OpenFont(ZANTRO_GAME_DIR "/data/elegance.ttf", 16);
    ASSERT_NE(font, nullptr);
    // the room each text has before whatever is drawn next to it
    const struct { const char *Text; int Room; } texts[] = {
        {"Level", 282 - 248}, {"Rest", 282 - 248}, {"Step", 282 - 248}, {"99999", 38},
        {"New", 68}, {"Load", 68}, {"Save...", 68}, {"Options", 68}, {"Rules", 68},
        {"Level   999", 171}, {"Saved", 171}, {"Game over", 171}, {"200", 34},
        {"Colors", 120 - 45}, {"Next block", 120 - 45}, {"Sound", 120 - 45}, {"Music", 120 - 45},
        {"Path", 120 - 45}, {"Volume", 120 - 45}, {"Skin select", 120 - 45},
        {"OK", 80 - 50}, {"Cancel", 180 - 130}, {"Apply", 180 - 126},
        {"New game", 222}, {"Your game will be aborted", 222}, {"Do you want to continue?", 222},
        {"Zantro, ver. 1.1", 187}, {"Cursor moving", 236 - 45}, {"Undo/Cancel", 130 - 45},
        {"Menu", 236 - 130}, {"Drop/Ok", 236 - 152}, {"Save 8", 236 - 160}, {"Exit", 236 - 160},
        {"Power save", 236 - 100}, {"Sound volume", 236 - 40}, {"...usic/Rock", 90},
    };
    for (const auto &t : texts) {
        int w = 0, h = 0;
        // Only the rendered width is compared with the room. For "Cancel" it must be at most 180 -
        // 130 = 50 pixels.
        TTF_SizeText(font, t.Text, &w, &h);
        EXPECT_LE(w, t.Room) << t.Text;
        EXPECT_LE(h, 18) << "status rows are 18 pixels apart";
    }
    TTF_CloseFont(font);
}

TEST(GameData, CodePageTableIsWindows1251) {
    std::ifstream in(ZANTRO_GAME_DIR "/data/cp1251", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The table is 256 entries of two bytes each, one entry per byte value, so 512 bytes in all.
    ASSERT_EQ(bytes.size(), 512u);
    // Each entry is a little-endian 16-bit value. Entry 0x41 reads bytes 130 and 131, with byte
    // 130 as the low half.
    auto entry = [&](int n) { return bytes[2 * n] | (bytes[2 * n + 1] << 8); };
    const struct { int Byte, CodePoint; } cases[] = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7A, 0x007A}, {0x88, 0x20AC}, {0xA8, 0x0401},
        {0xC0, 0x0410}, {0xFF, 0x044F}, {0xB9, 0x2116},
    };
    // Only the sampled byte values are checked; the rest of the table is not inspected.
    for (const auto &c : cases)
        EXPECT_EQ(entry(c.Byte), c.CodePoint) << std::hex << c.Byte;
}

TEST(GameData, SaveFolderExists) {
    // This checks only that the folder exists, not whether it can be written.
    EXPECT_TRUE(std::filesystem::is_directory(ZANTRO_GAME_DIR "/save"));
}
