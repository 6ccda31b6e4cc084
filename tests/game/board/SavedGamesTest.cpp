/*
 * Checks SaveGame, LoadGame and SaveInfo against the 659-byte save file. At offset 0 it holds four
 * little-endian 32-bit numbers (level, block count, step, colour count); at 16, the three preview
 * colours; from 19, colour and frame of each of the 120 outside slots; from 259, four bytes per
 * board cell (colour, motion, empty flag, changed flag), column by column. Loading refuses files
 * of the wrong length or with values out of range and then changes nothing. Saving goes through a
 * temporary file, so a failed save keeps the old file.
 */
#include "BoardFixture.h"

#include "game/board/Rules.h"
#include "game/board/SavedGames.h"
#include "settings/AtomicFile.h"
#include "tests/support/OddEntries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

// Every test runs in a fresh working folder of its own with a "save" folder.
class SavedGamesTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // mkdtemp fills in the X's, so each test gets its own folder. The chdir makes the relative
        // "save" paths land inside it.
        char pattern[] = "/tmp/zantro-saves-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        ASSERT_NE(getcwd(oldFolder, sizeof oldFolder), nullptr);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        ASSERT_EQ(mkdir("save", 0777), 0);
    }
    void TearDown() override {
        // The old working folder is restored first, so the test folder is removed from outside it.
        ASSERT_EQ(chdir(oldFolder), 0);
        ASSERT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
        BoardTest::TearDown();
    }

    // A game in play: a known level with some blocks in flight and a glow.
    void PlaySomeGame() {
        Level = 12;
        NewLevel();
        Rest = 7;
        Step = 3;
        // Row 2 holds a block flying right at (1, 2). Row 4 holds one flying down at (4, 4). Row
        // 10 holds one at rest at (1, 10) and one flying up at (7, 10).
        SetBoard({"", "1>..2o", "", "......3v", "", "", "", "", "", "4o..........0^"});
        Inside->Cell(1, 2).Changed = 1;
        // The glow lives in the outside frames: a save keeps it, but a load clears it.
        Outside->Slot(4, 10, 3).Frame = 11;
        NextColors[1] = 4;
        NextColors[2] = 0;
        NextColors[3] = 2;
    }

    std::string folder;
    char oldFolder[4096];
};

static std::vector<uint8_t> ReadBytes(const std::string &Path) {
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

static void WriteBytes(const std::string &Path, const std::vector<uint8_t> &Bytes) {
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// Everything a load may change, and what it must leave alone, as bytes.
struct TSnapshot {
    int32_t level, rest, step, colors, configColors, cursor[3];
    uint8_t next[4], undoAvailable, moving;
    TOutsideBlocks outside;
    TInsideBlocks inside;
};

static TSnapshot Snapshot() {
    TSnapshot s;
    // Zeroing first also clears any padding, so the memcmp in operator== compares only what is
    // copied in below.
    std::memset(&s, 0, sizeof s);
    s.level = Level;
    s.rest = Rest;
    s.step = Step;
    s.colors = Colors;
    s.configColors = ConfigColors;
    s.cursor[0] = CursorSide;
    s.cursor[1] = CursorLane;
    s.cursor[2] = CursorDepth;
    std::memcpy(s.next, NextColors, sizeof s.next);
    s.undoAvailable = UndoAvailable;
    s.moving = Moving;
    s.outside = *Outside;
    s.inside = *Inside;
    return s;
}

static bool operator==(const TSnapshot &A, const TSnapshot &B) { return std::memcmp(&A, &B, sizeof A) == 0; }

TEST_F(SavedGamesTest, TheFileHoldsTheNumbersAndImagesAtTheirOffsets) {
    PlaySomeGame();
    // The colour count is fixed at 5, so offset 12 has a known value.
    Colors = 5;
    ASSERT_TRUE(SaveGame(3));
    const std::vector<uint8_t> bytes = ReadBytes("save/3.sav");
    // 16 bytes of numbers + 3 preview colours + 120 slots x 2 + 100 cells x 4 = 659.
    ASSERT_EQ(bytes.size(), 659u);
    const std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 16);
    EXPECT_EQ(head, (std::vector<uint8_t>{12, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(bytes[16], 4);
    EXPECT_EQ(bytes[17], 0);
    EXPECT_EQ(bytes[18], 2);
    EXPECT_EQ(bytes[19], Outside->Slot(1, 1, 1).Color);
    EXPECT_EQ(bytes[258], 11) << "frame of side 4, lane 10, slot 3";
    EXPECT_EQ(bytes[261], 1) << "cell (1, 1) is empty";
    // Cell (1, 2): colour 1 flying right, changed.
    EXPECT_EQ(bytes[263], 1);
    EXPECT_EQ(bytes[264], 3);
    EXPECT_EQ(bytes[265], 0);
    EXPECT_EQ(bytes[266], 1);
    // Cell (7, 10): colour 0 flying up.
    EXPECT_EQ(bytes[259 + 6 * 40 + 9 * 4 + 1], 2);
}

TEST_F(SavedGamesTest, ANegativeNumberIsStoredLittleEndian) {
    PlaySomeGame();
    Step = -2; // cannot happen in play, but shows the byte order of the sign
    ASSERT_TRUE(SaveGame(1));
    const std::vector<uint8_t> bytes = ReadBytes("save/1.sav");
    // -2 is 0xFFFFFFFE, so its lowest byte comes first at offset 8.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 8, bytes.begin() + 12),
              (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST_F(SavedGamesTest, SavingReplacesAnOldFileWholeAndLeavesNothingBeside) {
    WriteBytes("save/8.sav", std::vector<uint8_t>(2000, 0xAB));
    PlaySomeGame();
    // The old file is longer than a save, so it must be cut to the new length, not merely
    // overwritten from the start.
    ASSERT_TRUE(SaveGame(8));
    EXPECT_EQ(ReadBytes("save/8.sav").size(), 659u);
    EXPECT_NE(access(TemporaryNameFor("save/8.sav").c_str(), F_OK), 0);
}

TEST_F(SavedGamesTest, LoadingGivesBackTheSavedGameWithTheGlowCleared) {
    PlaySomeGame();
    Colors = 6;
    ASSERT_TRUE(SaveGame(5));
    TSnapshot saved = Snapshot();
    // A load clears every frame, so the expected state has them zeroed.
    for (auto &side : saved.outside.Slots)
        for (auto &lane : side)
            for (auto &slot : lane)
                slot.Frame = 0;

    // Play on elsewhere, then load.
    Level = 40;
    Colors = 9;
    NewLevel();
    Outside->Slot(2, 2, 2).Frame = 3;
    ConfigColors = 8;
    CursorSide = 4;
    CursorLane = 2;
    CursorDepth = 1;
    UndoAvailable = 1;
    Moving = 1;
    const TSnapshot elsewhere = Snapshot();

    ASSERT_TRUE(LoadGame(5));
    TSnapshot loaded = Snapshot();
    // What a save does not hold stays as it was.
    EXPECT_EQ(loaded.configColors, elsewhere.configColors);
    EXPECT_EQ(std::vector<int32_t>(loaded.cursor, loaded.cursor + 3),
              std::vector<int32_t>(elsewhere.cursor, elsewhere.cursor + 3));
    EXPECT_EQ(loaded.undoAvailable, 1);
    EXPECT_EQ(loaded.moving, 1);
    // Once the fields a save does not hold are copied over, everything else must match the saved
    // state byte for byte.
    loaded.configColors = saved.configColors;
    std::memcpy(loaded.cursor, saved.cursor, sizeof loaded.cursor);
    loaded.undoAvailable = saved.undoAvailable;
    loaded.moving = saved.moving;
    EXPECT_TRUE(loaded == saved);

    // The blocks that were in flight fly on.
    InsideChanged = 0;
    // The block saved flying right at (1, 2) moves one cell, to (2, 2), and keeps motion 3.
    GameStep();
    EXPECT_EQ(Inside->Cell(2, 2).Empty, 0);
    EXPECT_EQ(Inside->Cell(2, 2).Motion, 3);
}

// A good save file of PlaySomeGame, changed by one byte or one length, or
// by a whole number at an offset.
struct TBadFile {
    const char *name;
    int offset; // -1: change the length instead
    int64_t value;
    size_t length;
    int width = 1; // 4: value is a 32-bit number written at offset
};

static void Apply(const TBadFile &Change, std::vector<uint8_t> &Bytes) {
    if (Change.offset < 0) {
        // Growing pads with zeros; shrinking cuts off the end.
        Bytes.resize(Change.length, 0);
        return;
    }
    // Width 4 writes the value lowest byte first, as the file stores its numbers; width 1
    // overwrites a single byte.
    for (int i = 0; i < Change.width; ++i)
        Bytes[static_cast<size_t>(Change.offset + i)] = static_cast<uint8_t>(Change.value >> (8 * i));
}

// The entries of the folder "save".
static std::vector<std::string> SaveFolder() {
    std::vector<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator("save"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SavedGamesTest, FilesTheGameCannotHaveWrittenAreRefusedAndChangeNothing) {
    const int cell33 = 259 + 2 * 40 + 2 * 4; // cell (3, 3), empty in the game saved
    const int cell32 = 259 + 2 * 40 + 1 * 4; // cell (3, 2), holds colour 2
    // Offsets 3, 7 and 11 are the high bytes of level, block count and step, so 0x80 or 0xFF there
    // makes the number negative. The rest sit one past an accepted edge: level and step up to
    // 1000000000, block count 0..100, colours 1..10, each stored colour below the colour count,
    // motion codes 0..4, flags 0 or 1. Offset 19 + 239 - 1 is the colour byte of the last outside
    // slot.
    const TBadFile cases[] = {
        {"one byte short", -1, 0, 658},
        {"one byte long", -1, 0, 660},
        {"empty", -1, 0, 0},
        {"level 0", 0, 0, 0},
        {"level negative", 3, 0x80, 0},
        {"block count negative", 7, 0xFF, 0},
        {"block count 101", 4, 101, 0},
        {"step count negative", 11, 0x80, 0},
        {"level at the largest number", 0, 2147483647, 0, 4},
        {"level one above a thousand million", 0, 1000000001, 0, 4},
        {"step at the largest number", 8, 2147483647, 0, 4},
        {"step one above a thousand million", 8, 1000000001, 0, 4},
        {"no colours", 12, 0, 0},
        {"eleven colours", 12, 11, 0},
        {"preview colour at the colour count", 17, 5, 0},
        {"queue colour at the colour count", 19 + 239 - 1, 5, 0},
        {"block colour at the colour count", cell32, 5, 0},
        {"motion code 5", cell33 + 1, 5, 0},
        {"empty flag 2", cell33 + 2, 2, 0},
        {"changed flag 2", cell32 + 3, 2, 0},
    };
    PlaySomeGame();
    Colors = 5;
    ASSERT_TRUE(SaveGame(2));
    // These asserts confirm that the bytes the cell cases change hold what the case names assume.
    const std::vector<uint8_t> good = ReadBytes("save/2.sav");
    ASSERT_EQ(good[cell32], 2);
    ASSERT_EQ(good[cell33 + 2], 1);

    // The running game is moved elsewhere and given a glow, so a refused load that touched
    // anything, frames included, would show in the snapshot.
    Level = 30;
    NewLevel();
    Outside->Slot(1, 1, 1).Frame = 4;
    const TSnapshot before = Snapshot();
    for (const TBadFile &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = good;
        Apply(c, bad);
        WriteBytes("save/2.sav", bad);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(LoadGame(2));
        const std::string said = testing::internal::GetCapturedStdout();
        // Each refusal is reported on standard output, naming the file.
        EXPECT_NE(said.find("save/2.sav"), std::string::npos) << said;
        EXPECT_TRUE(Snapshot() == before);
    }
}

TEST_F(SavedGamesTest, ValuesAtTheEdgesOfTheirRangesAreAccepted) {
    const int cell33 = 259 + 2 * 40 + 2 * 4;
    const TBadFile cases[] = {
        {"block count 0", 4, 0, 0},
        {"block count 100", 4, 100, 0},
        {"ten colours", 12, 10, 0},
        {"one colour", 12, 1, 0},
        {"stale colour 9 in an empty cell", cell33, 9, 0},
        {"motion code 4 in an empty cell", cell33 + 1, 4, 0},
        {"level a thousand million", 0, 1000000000, 0, 4},
        {"step a thousand million", 8, 1000000000, 0, 4},
    };
    PlaySomeGame();
    Colors = 5;
    // Only colour 0 in play, so that a colour count of 1 can hold it.
    for (auto &side : Outside->Slots)
        for (auto &lane : side)
            for (auto &slot : lane)
                slot.Color = 0;
    // Cell (3, 3) stays empty, which the stale-colour and motion-code cases rely on.
    SetBoard({"0o"});
    NextColors[1] = NextColors[2] = NextColors[3] = 0;
    ASSERT_TRUE(SaveGame(4));
    const std::vector<uint8_t> good = ReadBytes("save/4.sav");
    for (const TBadFile &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> edge = good;
        Apply(c, edge);
        WriteBytes("save/4.sav", edge);
        // Values at an edge, and a colour or motion code in an empty cell, must load even with
        // colour 9 above the count of 5.
        EXPECT_TRUE(LoadGame(4));
    }
}

TEST_F(SavedGamesTest, AMissingFileIsRefusedAndChangesNothing) {
    PlaySomeGame();
    const TSnapshot before = Snapshot();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(LoadGame(6));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unable to open file \"save/6.sav\""), std::string::npos);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SavedGamesTest, ASaveThatCannotBeWrittenFailsAndKeepsTheOldFile) {
    PlaySomeGame();
    ASSERT_TRUE(SaveGame(7));
    const std::vector<uint8_t> old = ReadBytes("save/7.sav");
    Level = 99;
    // The temporary file cannot be made where a folder stands in its way.
    ASSERT_EQ(mkdir(TemporaryNameFor("save/7.sav").c_str(), 0777), 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SaveGame(7));
    const std::string said = testing::internal::GetCapturedStdout();
    // The message names the save, then the temporary path and the system's reason.
    EXPECT_NE(said.find("Unable to create file \"save/7.sav\": save/7.sav.tmp: Is a directory"), std::string::npos)
        << said;
    EXPECT_EQ(ReadBytes("save/7.sav"), old);
    EXPECT_EQ(Level, 99) << "the running game goes on";
}

TEST_F(SavedGamesTest, WithoutASaveFolderTheSaveFails) {
    ASSERT_EQ(rmdir("save"), 0);
    PlaySomeGame();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SaveGame(8));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("save/8.sav"), std::string::npos);
    EXPECT_NE(access("save", F_OK), 0) << "the folder is never created";
}

TEST_F(SavedGamesTest, InfoShowsSlotLevelAndStepAsFarAsTheFileReaches) {
    // The file holds level 12 and step 7. The cases cut it short to show that the level needs 4
    // bytes and the step 12.
    std::vector<uint8_t> full(659, 0);
    full[0] = 12;
    full[8] = 7;
    const struct {
        const char *file;
        size_t length;
        const char *info;
    } cases[] = {
        {"3.sav", 659, "3. Level 12, Step 7"}, {"5.sav", 12, "5. Level 12, Step 7"},
        {"6.sav", 11, "6. Level 12, Step ?"},  {"7.sav", 4, "7. Level 12, Step ?"},
        {"1.sav", 3, "1. Level ?, Step ?"},    {"2.sav", 0, "2. Level ?, Step ?"},
    };
    for (const auto &c : cases) {
        WriteBytes(std::string("save/") + c.file, std::vector<uint8_t>(full.begin(), full.begin() + long(c.length)));
        EXPECT_EQ(SaveInfo(c.file), c.info);
    }
    testing::internal::CaptureStdout();
    // A missing file also gives question marks and reports its path.
    EXPECT_EQ(SaveInfo("4.sav"), "4. Level ?, Step ?");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("save/4.sav"), std::string::npos);
}

TEST_F(SavedGamesTest, InfoOfASavedGame) {
    Level = 3;
    NewLevel();
    ASSERT_TRUE(SaveGame(8));
    // NewLevel sets the step to 0, so a fresh level is listed at step 0.
    EXPECT_EQ(SaveInfo("8.sav"), "8. Level 3, Step 0");
}

// A pipe, a device, a socket or a folder in a save file's place: listed with
// "?", refused on load without waiting, never replaced by a save.
TEST_F(SavedGamesTest, AnEntryThatIsNotAFileIsNeverReadOrWritten) {
    PlaySomeGame();
    const TSnapshot before = Snapshot();
    // The kind and the folder listing are read first, so the checks afterwards show that nothing
    // was replaced or added.
    special::ForEachSpecialEntry("save/2.sav", [&](const special::TSpecialEntry &) {
        const mode_t kind = special::EntryKind("save/2.sav");
        const std::vector<std::string> listed = SaveFolder();
        testing::internal::CaptureStdout();
        EXPECT_EQ(SaveInfo("2.sav"), "2. Level ?, Step ?");
        EXPECT_FALSE(LoadGame(2));
        EXPECT_FALSE(SaveGame(2));
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_NE(said.find("Unable to open file \"save/2.sav\": "), std::string::npos) << said;
        EXPECT_NE(said.find("Unable to create file \"save/2.sav\": "), std::string::npos) << said;
        EXPECT_TRUE(Snapshot() == before);
        EXPECT_EQ(special::EntryKind("save/2.sav"), kind);
        EXPECT_EQ(SaveFolder(), listed);
    });
}

// A linked save file stays a link; the file it leads to keeps its mode, and a
// leftover of a cut-off save beside it is replaced and gone.
TEST_F(SavedGamesTest, ALinkedSaveIsRewrittenWhereItLeads) {
    ASSERT_EQ(mkdir("card", 0777), 0);
    WriteBytes("card/8.sav", std::vector<uint8_t>(100, 1));
    ASSERT_EQ(chmod("card/8.sav", 0600), 0);
    WriteBytes(TemporaryNameFor("card/8.sav"), std::vector<uint8_t>(10, 2));
    // save/8.sav becomes a link into card, where the real file has mode 0600 and a leftover
    // temporary file lies beside it.
    ASSERT_EQ(symlink("../card/8.sav", "save/8.sav"), 0);
    PlaySomeGame();
    ASSERT_TRUE(SaveGame(8));
    EXPECT_EQ(special::EntryKind("save/8.sav"), S_IFLNK);
    EXPECT_EQ(ReadBytes("card/8.sav").size(), 659u);
    struct stat info;
    ASSERT_EQ(stat("card/8.sav", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary file may remain in either folder: card ends with the one real file.
    EXPECT_EQ(SaveFolder(), std::vector<std::string>{"8.sav"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("card"), std::filesystem::directory_iterator()), 1);
    Level = 40;
    // The load follows the link and gets back level 12 from PlaySomeGame.
    ASSERT_TRUE(LoadGame(8));
    EXPECT_EQ(Level, 12);
}
