// Saving: layout, round trips of real files, the untouched file after reads,
// permission bits, and saves that fail or are cut off.
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/settings/IniTestFiles.h"

namespace {

// A name that cannot be stat'ed gives inode 0, since Info starts zeroed.
ino_t InodeOf(const std::string& Name)
{
    struct stat Info{};
    stat(Name.c_str(), &Info);
    return Info.st_ino;
}

// Masking with 0777 keeps only the permission bits, so the file type and the setuid, setgid and
// sticky bits cannot spoil a comparison with a mode such as 0640.
mode_t ModeOf(const std::string& Name)
{
    struct stat Info{};
    stat(Name.c_str(), &Info);
    return Info.st_mode & 0777;
}

// Limits the size of files this process writes, the way a full card cuts a
// save off after Bytes bytes.
class FileSizeLimit {
public:
    // Only the soft limit changes; the hard limit is copied from Old. SIGXFSZ is ignored because a
    // write past RLIMIT_FSIZE would otherwise end the whole test process. With the signal ignored,
    // the write fails with EFBIG, and the save has to report that failure.
    explicit FileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Old);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Limit = Old;
        Limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Limit);
    }
    // The limit is lifted before the old handler comes back, so no write between the two steps can
    // meet the limit with the default action of ending the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }

private:
    rlimit Old{};
    void (*OldHandler)(int) = nullptr;
};

// The sample has junk before the first section, spaces around a key and value, a CRLF line and a
// bare CR ending [Empty]. It also has a value followed by "; end of", which the expected save
// shows is not kept as a line.
const char* const SampleFile =
    "junk before\n"
    "[Main]\n"
    "  Colors = 7 \r\n"
    "; a comment\n"
    "junk\n"
    "\n"
    "[Empty]\r"
    "[Other]\n"
    "Skin=blue\n"
    "Sound=1 ; end of story\n";

}  // namespace

TEST_F(IniFolder, ASaveWritesTheLayoutAndLoadsBackTheSameLines)
{
    WriteText(Path("zantro.cfg"), SampleFile);
    TLines Before;
    {
        TMyIniFile Ini(Path("zantro.cfg"));
        Ini.WriteInteger("Main", "Colors", 6);
        Ini.WriteString("Added", "Path", "/mnt/sd/music");
        Before = StoredLines(Ini);
        Before.erase(Before.begin());  // the line before the first section
    }
    // Colors changes in place and the comment stays. The stray line junk comes back as a comment,
    // while [Empty], which has no lines, and the Sound line are not written. Every section ends
    // with a blank line.
    EXPECT_EQ(ReadText(Path("zantro.cfg")),
              "[Main]\nColors=6\n; a comment\n; junk\n\n"
              "[Other]\nSkin=blue\n\n"
              "[Added]\nPath=/mnt/sd/music\n\n");
    TMyIniFile Back(Path("zantro.cfg"));
    // The lines loaded back equal those held before the save, so the layout changes nothing that a
    // load sees.
    EXPECT_EQ(StoredLines(Back), Before);
    EXPECT_EQ(Back.ReadString("Added", "Path", ""), "/mnt/sd/music");
}

TEST_F(IniFolder, OnlyReadingLeavesTheFileUntouched)
{
    WriteText(Path("zantro.cfg"), SampleFile);
    const ino_t Inode = InodeOf(Path("zantro.cfg"));
    {
        TMyIniFile Ini(Path("zantro.cfg"));
        EXPECT_EQ(Ini.ReadInteger("Main", "Colors", 5), 7);
        EXPECT_EQ(Ini.ReadString("Other", "Skin", ""), "blue");
        TStringList List;
        Ini.ReadSections(List);
        // No value was written, so this explicit save has nothing to do.
        Ini.UpdateFile();
    }
    EXPECT_EQ(ReadText(Path("zantro.cfg")), SampleFile);
    // The same inode shows that the file was not replaced by a new one. The folder check shows
    // that no temporary file was left beside it.
    EXPECT_EQ(InodeOf(Path("zantro.cfg")), Inode);
    EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"zantro.cfg"});
}

TEST_F(IniFolder, EndMarkersAreWrittenAndDroppedAgainOnLoad)
{
    WriteText(Path("a.cfg"), "[D]\nk=1\n[D]\nk=2\n");
    {
        TMyIniFile Ini(Path("a.cfg"));
        Ini.WriteEndMarkers = true;
        // Setting Modified by hand forces a save with no change. The two [D] sections stay
        // separate, and each one gets its own end marker.
        Ini.Modified = true;
    }
    EXPECT_EQ(ReadText(Path("a.cfg")), "[D]\nk=1\n; end of D\n\n[D]\nk=2\n; end of D\n\n");
    TMyIniFile Back(Path("a.cfg"));
    // On load the markers are dropped instead of becoming comment lines, and the repeated header
    // still counts as a second section.
    EXPECT_EQ(StoredLines(Back), (TLines{{"k", "1"}, {"k", "2"}}));
    EXPECT_EQ(Back.SectionCount, 2);
}

TEST_F(IniFolder, AStoreWithNothingToSaveWritesAnEmptyFile)
{
    WriteText(Path("a.cfg"), "[Bare]\n[]\nk=1\n");
    {
        TMyIniFile Ini(Path("a.cfg"));
        // The section named by the empty string is held only in memory, and [Bare] has no lines.
        // The save therefore writes a file of zero bytes instead of keeping the old text.
        Ini.WriteString("", "k", "2");
    }
    EXPECT_EQ(ReadText(Path("a.cfg")), "");
}

TEST_F(IniFolder, ANewFileGetsTheCreationMaskBitsAndAnOldOneKeepsItsOwn)
{
    // With mask 022 a new file gets 0644, with 0 it gets 0666, and with 077 it gets 0600.
    for (const mode_t Mask : {mode_t(022), mode_t(0), mode_t(077)}) {
        const mode_t Old = umask(Mask);
        unlink(Path("new.cfg").c_str());
        {
            TMyIniFile Ini(Path("new.cfg"));
            Ini.WriteInteger("S", "k", 1);
        }
        for (const mode_t Kept : {mode_t(0600), mode_t(0640), mode_t(0666), mode_t(0604)}) {
            WriteText(Path("a.cfg"), "[S]\nk=1\n");
            // A umask of 077 would strip 0604, so finding it again shows that the save copies the
            // old bits instead of applying the mask.
            chmod(Path("a.cfg").c_str(), Kept);
            {
                TMyIniFile Ini(Path("a.cfg"));
                Ini.WriteInteger("S", "k", 2);
            }
            EXPECT_EQ(ModeOf(Path("a.cfg")), Kept) << Mask << " " << Kept;
            EXPECT_EQ(ReadText(Path("a.cfg")), "[S]\nk=2\n\n");
        }
        umask(Old);
        EXPECT_EQ(ModeOf(Path("new.cfg")), 0666 & ~Mask) << Mask;
    }
}

TEST_F(IniFolder, AFileThatCannotBeCreatedRaisesTheErrorOnce)
{
    const std::string Name = Path("no-such-folder/zantro.cfg");
    try {
        TMyIniFile Ini(Name);
        Ini.WriteInteger("Main", "Colors", 5);
        try {
            // The failure is thrown once and Modified is cleared, so the destructor at the end of
            // the scope does not try again. The outer catch only fires if it did.
            Ini.UpdateFile();
            ADD_FAILURE() << "no error";
        } catch (const TMyIniCreateError& Error) {
            EXPECT_EQ(Error.what(), "Unable to create file \"" + Name + "\"");
            EXPECT_EQ(SaveFailureReason(Error), "No such file or directory");
        }
        EXPECT_FALSE(Ini.Modified);
    } catch (const TMyIniError&) {
        ADD_FAILURE() << "the destructor saved again";
    }
    // Released without an explicit save, the destructor raises it.
    EXPECT_THROW(
        {
            TMyIniFile Ini(Name);
            Ini.WriteInteger("Main", "Colors", 5);
        },
        TMyIniCreateError);
}

// A save cut off after any number of bytes leaves the old text whole, and
// leaves no temporary file behind.
TEST_F(IniFolder, ASaveCutOffAnywhereLeavesTheOldFileWhole)
{
    const std::string Old = "[Main]\nColors=5\nSkin=default\n";
    WriteText(Path("zantro.cfg"), Old);
    const std::string New = "[Main]\nColors=9\nSkin=a much longer skin name than before\n\n";
    // Bytes takes the values 0, 7, … 56, all below the 58 bytes of New, so each pass cuts the save
    // short at a different point.
    for (rlim_t Bytes = 0; Bytes < New.size(); Bytes += 7) {
        // The file is loaded before the limit is set. The failed UpdateFile leaves Modified clear,
        // so the destructor does not save again once the limit is gone.
        TMyIniFile Ini(Path("zantro.cfg"));
        Ini.WriteInteger("Main", "Colors", 9);
        Ini.WriteString("Main", "Skin", "a much longer skin name than before");
        {
            FileSizeLimit Limit(Bytes);
            EXPECT_THROW(Ini.UpdateFile(), TMyIniCreateError) << Bytes;
        }
        // The inner scope lifts the limit before the file is read back.
        EXPECT_EQ(ReadText(Path("zantro.cfg")), Old) << Bytes;
        EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"zantro.cfg"}) << Bytes;
    }
    {
        TMyIniFile Ini(Path("zantro.cfg"));
        Ini.WriteInteger("Main", "Colors", 9);
        Ini.WriteString("Main", "Skin", "a much longer skin name than before");
        // A limit of exactly New.size() lets the save through, which shows the loop above failed
        // only because of the cut.
        FileSizeLimit Limit(New.size());
        Ini.UpdateFile();
    }
    EXPECT_EQ(ReadText(Path("zantro.cfg")), New);
}
