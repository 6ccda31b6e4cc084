// The safe replace behind every save: linked files, entries that are not
// files, the one temporary name and long file names.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "settings/AtomicFile.h"
#include "tests/settings/IniTestFiles.h"
#include "tests/support/OddEntries.h"

namespace {

std::string LinkText(const std::string& Name)
{
    char Text[4096];
    const ssize_t Length = readlink(Name.c_str(), Text, sizeof Text);
    return Length < 0 ? std::string() : std::string(Text, static_cast<std::size_t>(Length));
}

mode_t ModeOf(const std::string& Name)
{
    struct stat Info{};
    stat(Name.c_str(), &Info);
    return Info.st_mode & 0777;
}

std::vector<std::string> Sorted(std::vector<std::string> Names)
{
    std::sort(Names.begin(), Names.end());
    return Names;
}

std::string BaseName(const std::string& Name)
{
    return Name.substr(Name.rfind('/') + 1);
}

}  // namespace

// The file the link leads to is rewritten where it lies, keeps its mode, and
// the link still leads there; nothing is left beside either of them.
TEST_F(IniFolder, ALinkedFileStaysALinkAndItsTargetIsRewritten)
{
    const struct {
        const char* What;
        std::string LinkTo;  // from the link's folder
        const char* Between; // a second link on the way, or nullptr
    } Cases[] = {
        {"a relative link", "real/zantro.cfg", nullptr},
        {"an absolute link", Path("real/zantro.cfg"), nullptr},
        {"a link to a link", "between.cfg", "real/zantro.cfg"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Path("real"));
        WriteText(Path("real/zantro.cfg"), "[Main]\nColors=5\n; kept\n");
        chmod(Path("real/zantro.cfg").c_str(), 0600);
        if (Case.Between) {
            ASSERT_EQ(symlink(Case.Between, Path("between.cfg").c_str()), 0);
        }
        ASSERT_EQ(symlink(Case.LinkTo.c_str(), Path("zantro.cfg").c_str()), 0);
        const std::vector<std::string> Before = Sorted(FolderEntries(Folder));
        {
            TMyIniFile Ini(Path("zantro.cfg"));
            EXPECT_EQ(Ini.ReadInteger("Main", "Colors", 0), 5);
            Ini.WriteInteger("Main", "Colors", 8);
        }
        EXPECT_EQ(special::EntryKind(Path("zantro.cfg")), S_IFLNK);
        EXPECT_EQ(LinkText(Path("zantro.cfg")), Case.LinkTo);
        EXPECT_EQ(ReadText(Path("real/zantro.cfg")), "[Main]\nColors=8\n; kept\n\n");
        EXPECT_EQ(ModeOf(Path("real/zantro.cfg")), 0600);
        EXPECT_EQ(Sorted(FolderEntries(Folder)), Before);
        EXPECT_EQ(FolderEntries(Path("real")), std::vector<std::string>{"zantro.cfg"});
    }
}

// Neither a link to something other than a file nor such an entry itself is
// written through or replaced; the save fails with its reason.
TEST_F(IniFolder, NothingButARegularFileIsEverWrittenThrough)
{
    struct TCase {
        std::string What;
        bool (*Make)(const std::string& Path);
        const char* LinkTo;  // the entry is a link to this, made first
        const char* Why;
    };
    std::vector<TCase> Cases = {
        {"a link to a pipe", special::MakePipe, "pipe", "Not a regular file"},
        {"a link to a folder", special::MakeFolder, "folder", "Is a directory"},
        {"a link to the device node \"null\"", special::MakeDeviceNode, "null", "Not a regular file"},
        {"a link that leads nowhere", nullptr, "nowhere.cfg", "No such file or directory"},
        {"a link in a loop", nullptr, "zantro.cfg", "Too many levels of symbolic links"},
    };
    for (const special::TSpecialEntry& Entry : special::SpecialEntries)
        Cases.push_back({Entry.What, Entry.Make, nullptr,
                         Entry.Make == special::MakeFolder ? "Is a directory" : "Not a regular file"});
    special::TEntryMaker Maker;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        if (Case.LinkTo) {
            if (Case.Make && !Maker.Make(Case.What, Case.Make, Path(Case.LinkTo)))
                continue;
            ASSERT_EQ(symlink(Case.LinkTo, Path("zantro.cfg").c_str()), 0);
        } else if (!Maker.Make(Case.What, Case.Make, Path("zantro.cfg"))) {
            continue;
        }
        const mode_t Kind = special::EntryKind(Path("zantro.cfg"));
        const std::vector<std::string> Before = Sorted(FolderEntries(Folder));
        EXPECT_EQ(ReplaceFileContent(Path("zantro.cfg"), "[Main]\nColors=6\n"), Case.Why);
        EXPECT_EQ(special::EntryKind(Path("zantro.cfg")), Kind);
        if (Case.LinkTo) {
            EXPECT_EQ(LinkText(Path("zantro.cfg")), Case.LinkTo);
            if (Case.Make) {
                EXPECT_NE(special::EntryKind(Path(Case.LinkTo)), S_IFREG);
            }
        }
        EXPECT_EQ(Sorted(FolderEntries(Folder)), Before);
        if (Case.Make == special::MakeFolder) {
            EXPECT_TRUE(FolderEntries(Path(Case.LinkTo ? Case.LinkTo : "zantro.cfg")).empty());
        }
    }
    Maker.SkipIfAnyLeftOut();
}

// A save cut off by a power loss leaves its temporary file; the next save
// takes the same name, replaces it and leaves nothing behind, run after run.
TEST_F(IniFolder, ALeftoverTemporaryFileIsTakenOverByTheNextSave)
{
    const std::string Name = Path("zantro.cfg");
    WriteText(Name, "[Main]\nColors=5\n");
    for (int Run = 6; Run <= 9; ++Run) {
        WriteText(TemporaryNameFor(Name), "[Main]\nColors=cut off");
        {
            TMyIniFile Ini(Name);
            Ini.WriteInteger("Main", "Colors", Run);
        }
        EXPECT_EQ(ReadText(Name), "[Main]\nColors=" + std::to_string(Run) + "\n\n");
        EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"zantro.cfg"}) << Run;
    }
}

// Any name the file system takes saves, also one too long for the suffix.
TEST_F(IniFolder, TheLongestFileNamesStillSave)
{
    for (const std::size_t Length : {250, 251, 252, 255}) {
        SCOPED_TRACE(Length);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        const std::string Long = std::string(Length - 4, 'n') + ".sav";
        const std::string Temporary = TemporaryNameFor(Path(Long));
        EXPECT_LE(BaseName(Temporary).size(), 255u);
        EXPECT_EQ(Temporary.substr(Temporary.size() - 4), ".tmp");
        EXPECT_EQ(Temporary.substr(0, Folder.size() + 1), Folder + "/");
        // The leftover is replaced like any other.
        WriteText(Temporary, "stale");
        EXPECT_EQ(ReplaceFileContent(Path(Long), "[S]\nk=1\n"), "");
        EXPECT_EQ(ReadText(Path(Long)), "[S]\nk=1\n");
        EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{Long});
    }
    // Two long names that differ only at their ends have temporary files of
    // their own.
    const std::string Start(250, 'n');
    EXPECT_NE(TemporaryNameFor(Path(Start + "1.sav")), TemporaryNameFor(Path(Start + "2.sav")));
    EXPECT_EQ(TemporaryNameFor(Path(Start + "1.sav")), TemporaryNameFor(Path(Start + "1.sav")));
}
