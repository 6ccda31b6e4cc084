// The game's own settings file: start-up's read and the options screen's
// write, when "zantro.cfg" is something other than a file or cannot be
// replaced. The "not saved" line gives the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "game/Startup.h"
#include "game/board/GameState.h"
#include "game/screens/OptionSettings.h"
#include "settings/AtomicFile.h"
#include "tests/support/OddEntries.h"
#include "tests/support/TempFolder.h"

namespace {

std::string WriteSettings()
{
    testing::internal::CaptureStdout();
    const bool Saved = WriteOptionSettings("data");
    const std::string Said = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(Saved);
    return Said;
}

}  // namespace

TEST(GameSettingsFile, AnEntryThatIsNotAFileGivesTheDefaultsAndIsNotSaved)
{
    special::TEntryMaker Maker;
    for (const special::TSpecialEntry& Entry : special::SpecialEntries) {
        SCOPED_TRACE(Entry.What);
        TWorkFolder Work;
        if (!Maker.Make(Entry, "zantro.cfg"))
            continue;
        ConfigColors = 9;
        Volume = 3;
        Skin = "other";
        ReadConfiguration();
        EXPECT_EQ(ConfigColors, 5);
        EXPECT_EQ(Volume, 120);
        EXPECT_EQ(Skin, "default");
        const std::string Why = Entry.Make == special::MakeFolder ? "Is a directory" : "Not a regular file";
        EXPECT_EQ(WriteSettings(), "Settings not saved: Unable to create file \"zantro.cfg\": " + Why + "\n");
    }
    Maker.SkipIfAnyLeftOut();
}

TEST(GameSettingsFile, TheNotSavedLineGivesTheSystemsReason)
{
    TWorkFolder Work;
    // A folder where the temporary file goes keeps it from being made; the
    // line names it.
    ASSERT_EQ(mkdir(TemporaryNameFor("zantro.cfg").c_str(), 0755), 0);
    EXPECT_EQ(WriteSettings(),
              "Settings not saved: Unable to create file \"zantro.cfg\": zantro.cfg.tmp: Is a directory\n");
}
