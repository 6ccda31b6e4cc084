/*
 * Drives LoadScreen against saved games written into the fixture's own save folder, and checks
 * what it lists, loads and draws. Each run first resets Level to 1, the message to "before" and
 * the screen to black. A load then shows as the saved level, a "Level" or "Load failed" message
 * with timer 15, and the backdrop repainted; leaving shows none of these. Rows follow FindFiles
 * order, not slot numbers, so tests look up which row holds which file before choosing presses.
 */
#include "ListFixture.h"

#include "game/board/SavedGames.h"
#include "game/media/DirectorySearch.h"
#include "game/screens/Screens.h"
#include "settings/AtomicFile.h"
#include "tests/support/OddEntries.h"

#include <cstdio>
#include <cstring>
#include <fstream>

using namespace listtest;

namespace {

class LoadScreenTest : public ListFixture {
protected:
    // A saved game that tells its slot by its level (10 + slot) and step.
    void WriteGame(int32_t Slot) {
        // Level 10 + Slot and Step 3 * Slot let a later load be traced back to its file: slot 5
        // gives level 15 and step 15.
        Level = 10 + Slot;
        Step = 3 * Slot;
        Rest = 4;
        Colors = 5;
        ASSERT_TRUE(SaveGame(Slot));
    }
    // The slots in the order the load screen lists them.
    std::vector<int32_t> ListedSlots() {
        std::vector<int32_t> slots;
        for (const TSearchEntry &e : FindFiles("save/*.sav", faAnyFile))
            slots.push_back(e.Name[0] - '0');
        return slots;
    }
    std::string RunLoad(const std::vector<uint32_t> &Presses) {
        Level = 1;
        MessageTimer = 0;
        MessageText = "before";
        Fill(Screen, 0, 0, 320, 240, 0);
        Buttons(Presses);
        // LoadScreen reports its row count on stdout, which is captured here so tests can look for
        // "SaveList.Count N".
        testing::internal::CaptureStdout();
        LoadScreen();
        return testing::internal::GetCapturedStdout();
    }
};

} // namespace

TEST_F(LoadScreenTest, TheChosenEntryIsLoadedAndAnnounced) {
    for (int32_t s : {2, 5, 7})
        WriteGame(s);
    const std::vector<int32_t> listed = ListedSlots();
    ASSERT_EQ(listed.size(), 3u);
    struct Case {
        const char *Name;
        std::vector<uint32_t> Presses;
        int Entry; // position in the listing; -1: nothing loaded
    } cases[] = {
        {"B on the first entry", {B}, 0},
        {"stick click", {Click}, 0},
        {"down", {Down, Idle, B}, 1},
        {"up from the first wraps to the last", {Up, Idle, B}, 2},
        {"down from the last wraps to the first", {Down, Idle, Down, Idle, Down, Idle, B}, 0},
        {"down and B in one reading: down first", {Down | B}, 1},
        {"A and B together still load", {A | B}, 0},
        {"B and click together", {Down | B | Click}, 1},
        {"A leaves", {Down, Idle, A}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string out = RunLoad(c.Presses);
        EXPECT_NE(out.find("SaveList.Count 3\n"), std::string::npos) << out;
        EXPECT_TRUE(ScriptedButtonsDone());
        if (c.Entry < 0) {
            EXPECT_EQ(Level, 1);
            EXPECT_EQ(MessageText, "before");
            EXPECT_EQ(MessageTimer, 0);
            EXPECT_EQ(PixelRGB(Screen, 2, 120), 0u) << "nothing repainted";
            continue;
        }
        // Entry is a row in FindFiles order, mapped back to its slot: with the listing {5, 2, 7},
        // Entry 2 means slot 7 and level 17.
        const int32_t slot = listed[static_cast<size_t>(c.Entry)];
        EXPECT_EQ(Level, 10 + slot);
        EXPECT_EQ(Step, 3 * slot);
        EXPECT_EQ(MessageText, "Level   " + std::to_string(10 + slot));
        EXPECT_EQ(MessageTimer, 15);
        EXPECT_EQ(PixelRGB(Screen, 2, 120), BackRGB(2, 120)); // the full repaint ran
    }
}

TEST_F(LoadScreenTest, NineFilesListTheFirstEightInListingOrder) {
    for (int32_t s = 1; s <= 8; ++s)
        WriteGame(s);
    // A ninth file of the right size, but all zeros, makes nine candidates while only eight rows
    // are offered.
    std::ofstream("save/9.sav", std::ios::binary) << std::string(SaveFileSize, '\0');
    std::vector<int32_t> listed = ListedSlots();
    ASSERT_EQ(listed.size(), 9u);
    // Up from the first entry selects the eighth listed, never the ninth.
    const std::string out = RunLoad({Up, Idle, B});
    EXPECT_NE(out.find("SaveList.Count 8\n"), std::string::npos) << out;
    const int32_t eighth = listed[7];
    // The eighth row may hold any of the nine files, depending on listing order, so both outcomes
    // are checked.
    if (eighth == 9) { // the zero-filled ninth file is refused
        EXPECT_EQ(MessageText, "Load failed");
    } else {
        EXPECT_EQ(Level, 10 + eighth);
    }
}

TEST_F(LoadScreenTest, WithOneEntryUpAndDownLeaveTheMarkerAlone) {
    WriteGame(4);
    std::vector<SDL_Rect> pushes;
    RecordPushes(&pushes);
    RunLoad({Up, Idle, Down, A});
    RecordPushes(nullptr);
    // Each pass pushes only its marker frame: no restore, no other square.
    size_t markerPushes = 0;
    for (const SDL_Rect &r : pushes)
        if (r.w == MarkerH && r.h == MarkerH) {
            EXPECT_EQ(r.x, 24);
            EXPECT_EQ(r.y, 58);
            ++markerPushes;
        }
    EXPECT_EQ(markerPushes, 1u + 4u); // the start and four passes
    // Four readings step the marker four times from frame 0, so its centre (30, 64) shows frame 4.
    EXPECT_EQ(PixelRGB(Screen, 30, 64), FrameRGB[4]);
}

TEST_F(LoadScreenTest, NoSavedGameReturnsAtOnceDrawingNothing) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "empty folder" : "no folder");
        // The second pass removes the save folder itself; the first pass finds it empty, as SetUp
        // creates it.
        if (!folder)
            rmdir("save");
        std::vector<SDL_Rect> pushes;
        RecordPushes(&pushes);
        const std::string out = RunLoad({B});
        RecordPushes(nullptr);
        EXPECT_EQ(out, "SaveList.Count 0\n");
        EXPECT_TRUE(pushes.empty());
        // No reading is taken and nothing is pushed, so the screen returns before its loop and
        // before any drawing.
        EXPECT_EQ(ScriptedStepsTaken(), 0u);
        EXPECT_EQ(PixelRGB(Screen, 24, 58), 0u);
    }
}

TEST_F(LoadScreenTest, AFileThatCannotBeLoadedIsRefusedWithAMessage) {
    WriteGame(1);
    struct Case {
        const char *Name;
        const char *File;
        std::string Content;
    } cases[] = {
        {"too short", "3.sav", std::string(20, '\1')},
        {"not a slot's own file", "12.sav", std::string(SaveFileSize, '\0')},
        {"a name without a digit", "x.sav", std::string(SaveFileSize, '\0')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case's file is removed first, so exactly one foreign file sits beside the
        // good one.
        std::remove("save/3.sav");
        std::remove("save/12.sav");
        std::remove("save/x.sav");
        std::ofstream(std::string("save/") + c.File, std::ios::binary) << c.Content;
        const std::vector<TSearchEntry> found = FindFiles("save/*.sav", faAnyFile);
        ASSERT_EQ(found.size(), 2u);
        // The good file and the foreign one may list in either order; the presses go to whichever
        // row the foreign file got.
        const bool second = found[1].Name == c.File; // the foreign file's row
        RunLoad(second ? std::vector<uint32_t>{Down, Idle, B} : std::vector<uint32_t>{B});
        EXPECT_EQ(Level, 1) << "the running game stays";
        EXPECT_EQ(MessageText, "Load failed");
        EXPECT_EQ(MessageTimer, 15);
    }
}

TEST_F(LoadScreenTest, AnEntryThatIsNotAFileIsListedButNeverLoaded) {
    WriteGame(1);
    // The callback runs for each entry ForEachSpecialEntry places at save/2.sav, beside the saved
    // game of slot 1.
    special::ForEachSpecialEntry("save/2.sav", [&](const special::TSpecialEntry &) {
        const std::vector<TSearchEntry> found = FindFiles("save/*.sav", faAnyFile);
        ASSERT_EQ(found.size(), 2u);
        const bool second = found[1].Name == "2.sav";
        const std::string out = RunLoad(second ? std::vector<uint32_t>{Down, Idle, B} : std::vector<uint32_t>{B});
        EXPECT_NE(out.find("SaveList.Count 2\n"), std::string::npos) << out;
        EXPECT_EQ(Level, 1) << "the running game stays";
        EXPECT_EQ(MessageText, "Load failed");
    });
}

TEST_F(LoadScreenTest, ALeftoverOfACutOffSaveIsNotListed) {
    WriteGame(3);
    for (const char *name : {"save/3.sav", "save/5.sav"})
        std::ofstream(TemporaryNameFor(name), std::ios::binary) << std::string(SaveFileSize, '\0');
    const std::string out = RunLoad({A});
    EXPECT_NE(out.find("SaveList.Count 1\n"), std::string::npos) << out;
}
