// Two games saving one file at the same moment, as two windows started from
// one folder do: the saves take turns, each one reports truly, and a game
// killed in the middle of its save never leaves the file cut off or mixed.
#include <signal.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "settings/AtomicFile.h"
#include "tests/settings/IniTestFiles.h"

namespace {

constexpr long TmpfsMagic = 0x01021994;
constexpr std::size_t TextSize = 1 << 20;

// Who wrote a text: a writer and the number of its save.
struct TAuthor {
    int Writer;
    int Save;
    bool operator==(const TAuthor& Other) const { return Writer == Other.Writer && Save == Other.Save; }
};

// One MiB whose every byte tells its author, so that a text cut off or
// pieced together from two saves is seen.
std::string TextOf(TAuthor Author)
{
    std::string Text = "writer " + std::to_string(Author.Writer) + " save " + std::to_string(Author.Save) + "\n";
    Text.resize(TextSize, static_cast<char>('a' + (Author.Writer * 7 + Author.Save) % 26));
    return Text;
}

std::optional<TAuthor> AuthorOf(const std::string& Text)
{
    TAuthor Author{};
    if (std::sscanf(Text.c_str(), "writer %d save %d\n", &Author.Writer, &Author.Save) != 2)
        return std::nullopt;
    if (Text != TextOf(Author))
        return std::nullopt;
    return Author;
}

// Saves Saves times (or until killed, when Saves is negative) and ends with
// status 0 only when every save said it succeeded.
pid_t StartGame(const std::string& Name, int Writer, int Saves)
{
    const pid_t Pid = fork();
    if (Pid != 0)
        return Pid;
    int Failures = 0;
    for (int Save = 0; Saves < 0 || Save < Saves; ++Save)
        Failures += !ReplaceFileContent(Name, TextOf({Writer, Save})).empty();
    _exit(Failures == 0 ? 0 : 1);
}

int StatusOf(pid_t Pid)
{
    int Status = 0;
    while (waitpid(Pid, &Status, 0) < 0 && errno == EINTR) {
    }
    return Status;
}

std::vector<std::string> Sorted(std::vector<std::string> Names)
{
    std::sort(Names.begin(), Names.end());
    return Names;
}

// Both at once, as a power loss stops them: the one killed first must not
// leave the other time to finish what it was doing.
void Kill(std::initializer_list<pid_t> Games)
{
    for (const pid_t Pid : Games)
        kill(Pid, SIGKILL);
    for (const pid_t Pid : Games)
        StatusOf(Pid);
}

// The test's folder, on a memory file system where there is one: there the
// writes are fastest and the moments between them the narrowest.
class ReplaceTogether : public IniFolder {
protected:
    void SetUp() override
    {
        struct statfs Info{};
        if (statfs("/dev/shm", &Info) != 0 || static_cast<long>(Info.f_type) != TmpfsMagic) {
            IniFolder::SetUp();
            return;
        }
        char Pattern[] = "/dev/shm/zantro_ini.XXXXXX";
        ASSERT_NE(mkdtemp(Pattern), nullptr);
        Folder = Pattern;
    }
};

}  // namespace

TEST_F(ReplaceTogether, EverySaveOfTwoGamesLandsWholeAndSaysSo)
{
    const std::string Name = Path("8.sav");
    constexpr int Saves = 40;
    const pid_t First = StartGame(Name, 1, Saves);
    const pid_t Second = StartGame(Name, 2, Saves);
    const int FirstStatus = StatusOf(First);
    const int SecondStatus = StatusOf(Second);
    ASSERT_TRUE(WIFEXITED(FirstStatus) && WIFEXITED(SecondStatus));
    EXPECT_EQ(WEXITSTATUS(FirstStatus), 0) << "a save of the first game failed";
    EXPECT_EQ(WEXITSTATUS(SecondStatus), 0) << "a save of the second game failed";
    // The file holds the last save of whichever game saved last.
    const std::optional<TAuthor> Author = AuthorOf(ReadText(Name));
    ASSERT_TRUE(Author.has_value()) << "the file is cut off or mixed";
    EXPECT_EQ(Author->Save, Saves - 1);
    EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"8.sav"});
}

TEST_F(ReplaceTogether, GamesKilledWhileTheySaveLeaveTheFileWhole)
{
    const std::string Name = Path("8.sav");
    const std::string Before = TextOf({0, 0});
    ASSERT_EQ(ReplaceFileContent(Name, Before), "");
    for (int Round = 0; Round < 40; ++Round) {
        SCOPED_TRACE(Round);
        const pid_t First = StartGame(Name, 1, -1);
        const pid_t Second = StartGame(Name, 2, -1);
        usleep(static_cast<useconds_t>(40000 + Round * 17 % 71 * 1000));
        Kill({First, Second});
        EXPECT_TRUE(AuthorOf(ReadText(Name)).has_value()) << "the file is cut off or mixed";
        // The next save takes over what the killed ones left.
        const TAuthor Next{3, Round};
        ASSERT_EQ(ReplaceFileContent(Name, TextOf(Next)), "");
        EXPECT_EQ(AuthorOf(ReadText(Name)), Next);
        ASSERT_EQ(FolderEntries(Folder), std::vector<std::string>{"8.sav"});
    }
}

// The temporary file keeps one name from run to run, so what a game killed
// in its save leaves is found and replaced by the save of the next game.
TEST_F(ReplaceTogether, TheLeftoverOfAGameKilledInItsSaveIsTakenOverByTheNext)
{
    const std::string Name = Path("8.sav");
    const std::string Leftover = Path("8.sav.tmp");
    for (int Try = 0; Try < 20 && access(Leftover.c_str(), F_OK) != 0; ++Try) {
        const pid_t Game = StartGame(Name, 1, -1);
        // Killed the moment its temporary file is seen: mostly before the
        // rename, as the file stands there for most of each save.
        for (int Wait = 0; Wait < 100000 && access(Leftover.c_str(), F_OK) != 0; ++Wait)
            usleep(100);
        Kill({Game});
    }
    ASSERT_EQ(access(Leftover.c_str(), F_OK), 0) << "no game was ever killed in its save";
    ASSERT_EQ(ReplaceFileContent(Name, TextOf({2, 0})), "");
    EXPECT_EQ(AuthorOf(ReadText(Name)), (TAuthor{2, 0}));
    EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"8.sav"});
}

// Whatever stands at the temporary name is removed, never opened: a link
// or a second name of another file is not written through, a pipe does not
// block the save.
TEST_F(ReplaceTogether, AnEntryAtTheTemporaryNameIsRemovedUnopened)
{
    const struct {
        const char* What;
        int (*Make)(const char* Other, const char* Entry);
    } Cases[] = {
        {"a link to another file", [](const char* Other, const char* Entry) { return symlink(Other, Entry); }},
        {"a second name of another file", [](const char* Other, const char* Entry) { return link(Other, Entry); }},
        {"a pipe", [](const char*, const char* Entry) { return mkfifo(Entry, 0644); }},
    };
    const std::string Name = Path("zantro.cfg");
    const std::string Other = Path("other.cfg");
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        WriteText(Other, "[Other]\nkept=1\n");
        ASSERT_EQ(Case.Make(Other.c_str(), Path("zantro.cfg.tmp").c_str()), 0);
        EXPECT_EQ(ReplaceFileContent(Name, "[Main]\nColors=6\n"), "");
        EXPECT_EQ(ReadText(Name), "[Main]\nColors=6\n");
        EXPECT_EQ(ReadText(Other), "[Other]\nkept=1\n");
        EXPECT_EQ(Sorted(FolderEntries(Folder)), (std::vector<std::string>{"other.cfg", "zantro.cfg"}));
    }
}

// An entry at the temporary name that cannot be removed is named in the
// reason, and the old file stays.
TEST_F(ReplaceTogether, AnEntryThatCannotBeRemovedIsNamed)
{
    const std::string Name = Path("zantro.cfg");
    WriteText(Name, "[Main]\nColors=5\n");
    std::filesystem::create_directories(Path("zantro.cfg.tmp/inside"));
    EXPECT_EQ(ReplaceFileContent(Name, "[Main]\nColors=6\n"), Path("zantro.cfg.tmp") + ": Is a directory");
    EXPECT_EQ(ReadText(Name), "[Main]\nColors=5\n");
    EXPECT_TRUE(std::filesystem::is_directory(Path("zantro.cfg.tmp/inside")));
}
