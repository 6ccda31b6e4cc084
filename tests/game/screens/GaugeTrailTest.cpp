// A gauge of the options screen drawn again shows nothing of its earlier
// marker: after LEFT and RIGHT edits from any value to any other, the screen
// is the same, pixel for pixel, as one on which the gauge was drawn once at
// the new value. The strip is drawn over the old one with no restore, so its
// frames must cover every place the marker can stand; checked for the skins
// the game ships.
#include "OptionFixture.h"

#include "game/screens/Menu.h"
#include "tests/game/draw/TestScreen.h"

#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

using namespace listtest;

namespace {

struct TGaugeRow {
    int32_t Row;
    int Steps; // the values the row's edits move between, lowest first
};
constexpr TGaugeRow GaugeRows[] = {
    {orColors, 6}, {orNextBlock, 3}, {orSound, 2}, {orMusic, 2}, {orVolume, 7},
};

void SetStep(int32_t Row, int Step) {
    switch (Row) {
    case orColors: ConfigColors = 5 + Step; break;
    case orNextBlock: NextBlock = 1 + Step; break;
    case orSound: Sound = static_cast<uint8_t>(Step); break;
    case orMusic: Music = Step != 0; break;
    case orVolume: Volume = 20 * Step; break;
    default: break;
    }
}

using TShot = std::vector<uint8_t>;

TShot Shot() {
    const uint8_t *p = static_cast<const uint8_t *>(Screen->pixels);
    return TShot(p, p + static_cast<size_t>(Screen->h) * Screen->pitch);
}

// Empty when the screen shows Expected, else where it first differs.
std::string Difference(const TShot &Expected) {
    const TShot now = Shot();
    if (std::memcmp(now.data(), Expected.data(), now.size()) == 0)
        return "";
    const int bpp = Screen->format->BytesPerPixel;
    int count = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < Screen->h; ++y)
        for (int x = 0; x < Screen->w; ++x) {
            const size_t at = static_cast<size_t>(y) * Screen->pitch + static_cast<size_t>(x) * bpp;
            if (std::memcmp(&now[at], &Expected[at], bpp) != 0 && count++ == 0)
                firstX = x, firstY = y;
        }
    std::ostringstream out;
    out << count << " pixels differ, the first at (" << firstX << ", " << firstY << "), now 0x"
        << std::hex << PixelAt(Screen, firstX, firstY);
    return out.str();
}

class GaugeTrail : public OptionFixture {
protected:
    TOptionsState State{};

    void SetUp() override {
        OptionFixture::SetUp();
        for (const char *skin : {"default", "ember"})
            std::filesystem::create_directory_symlink(std::string(ZANTRO_GAME_DIR) + "/pics/" + skin,
                                                      std::string("pics/") + skin);
    }
    // What the options screen stands on: the backdrop and the menu picture.
    static void Ground() {
        BlitPart(picBack, Screen, 0, 0, 0, 0, 320, 240);
        MenuWipe();
    }
    void DrawFresh(int32_t Row, int Step) {
        Ground();
        SetStep(Row, Step);
        DrawOptionValue(State, Row);
    }
    void Walk(int32_t Row, int From, int To) {
        const int32_t direction = To > From ? +1 : -1;
        testing::internal::CaptureStdout(); // the Music row's song-list line
        for (int s = From; s != To; s += direction)
            EditOption(State, Row, direction);
        testing::internal::GetCapturedStdout();
    }
};

} // namespace

TEST_F(GaugeTrail, AMovedMarkerLeavesTheScreenAsAFreshDrawingAtItsNewPlace) {
    for (const char *skin : {"default", "ember"}) {
        Skin = skin;
        ASSERT_TRUE(LoadImages()) << skin;
        for (const TGaugeRow &g : GaugeRows) {
            std::vector<TShot> fresh;
            for (int s = 0; s < g.Steps; ++s) {
                DrawFresh(g.Row, s);
                fresh.push_back(Shot());
            }
            for (int from = 0; from < g.Steps; ++from)
                for (int to = 0; to < g.Steps; ++to) {
                    if (from == to)
                        continue;
                    SCOPED_TRACE(testing::Message() << skin << ", row " << g.Row << ", step " << from
                                                    << " to " << to);
                    DrawFresh(g.Row, from);
                    Walk(g.Row, from, to);
                    EXPECT_EQ(Difference(fresh[to]), "");
                }
        }
    }
}

// The strip's ground around the groove is the panel itself: its top and
// bottom rows, away from the marker, show what the menu picture shows there.
TEST_F(GaugeTrail, TheStripBlendsIntoThePanelOnEveryRow) {
    for (const char *skin : {"default", "ember"}) {
        Skin = skin;
        ASSERT_TRUE(LoadImages()) << skin;
        Ground();
        const TShot ground = Shot();
        for (const TGaugeRow &g : GaugeRows) {
            DrawFresh(g.Row, 0); // the marker at position 1, around x 130
            // The strip: at x 120, 12 rows high, 10 pixels per position and one more.
            const int stripY = 52 + 19 * (g.Row - orColors), stripW = 10 * (g.Steps + 1);
            const int bpp = Screen->format->BytesPerPixel;
            const TShot now = Shot();
            int differing = 0;
            for (int y : {stripY, stripY + 11})
                for (int x = 120; x < 120 + stripW; ++x) {
                    if (x >= 121 && x <= 139)
                        continue;
                    const size_t at = static_cast<size_t>(y) * Screen->pitch + static_cast<size_t>(x) * bpp;
                    differing += std::memcmp(&now[at], &ground[at], bpp) != 0;
                }
            EXPECT_EQ(differing, 0) << skin << ", row " << g.Row;
        }
    }
}
