// The whole game, run as a program in a working folder of its own: the
// scripted build for a played game, the real one for start-up failures.
#include "game/board/GameState.h"
#include "game/board/SavedGames.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include "tests/support/StandIns.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string GameDir = ZANTRO_GAME_DIR;
const std::string ScriptedGame = GameDir + "/../zantro-scripted";
const std::string RealGame = GameDir + "/zantro";

std::string ReadFile(const std::string &Path) {
    std::ifstream in(Path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string &Text) {
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A working folder with the game's data linked in and a save folder of its
// own, and stand-ins for the handheld's devices and menu program: a register
// file, a battery file and a copy of a menu program that writes where it was
// started, with how many arguments and under what name (argument 0) into
// "ran.txt" of its working directory.
class GameRun : public testing::Test {
  protected:
    TTempFolder Work;
    std::string Dir = Work.Path.string(), Out, Err;
    std::string MenuDir = Dir + "/menu", MenuRecord = MenuDir + "/ran.txt";
    int Status = -1;

    void SetUp() override {
        for (const char *d : {"pics", "sound", "data"})
            ASSERT_EQ(symlink((GameDir + "/" + d).c_str(), (Dir + "/" + d).c_str()), 0);
        mkdir((Dir + "/save").c_str(), 0755);
        Work.Write("registers", std::string(0x10000, '\0'));
        Work.Write("batt", std::string(20, '\x03'));
        std::filesystem::create_directory(MenuDir);
        std::filesystem::copy_file(ZANTRO_MENU_STANDIN, MenuDir + "/gp2xmenu");
        ASSERT_EQ(chmod((MenuDir + "/gp2xmenu").c_str(), 0755), 0);
    }

    void Run(const std::string &Program, const std::string &Args = "") {
        const std::string cmd = "cd '" + Dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + Program +
                                "' " + Args + " > out.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        Status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        Out = ReadFile(Dir + "/out.txt");
        Err = ReadFile(Dir + "/err.txt");
    }
    // The script's own lines come after the stand-ins' and may change them.
    void RunScript(const std::string &Script) {
        std::ofstream(Dir + "/script.txt") << "registers " << Dir << "/registers\nbattery " << Dir
                                           << "/batt\nmenu " << MenuDir << ' ' << MenuDir << "/gp2xmenu\n"
                                           << Script;
        Run(ScriptedGame, "script.txt");
    }
    std::map<std::string, std::string> State(const std::string &File) {
        std::map<std::string, std::string> values;
        int row = 0;
        for (const std::string &line : Lines(ReadFile(Dir + "/" + File))) {
            const size_t space = line.find(' ');
            std::string key = line.substr(0, space);
            if (key == "Row")
                key += std::to_string(++row);
            values[key] = space == std::string::npos ? "" : line.substr(space + 1);
        }
        return values;
    }
};

// How many pixels of the 16 x 16 board cell (x, y) differ between the
// screenshot and the backdrop.
int CellPixelsOffBackdrop(SDL_Surface *Shot, SDL_Surface *Back, int X, int Y) {
    int differing = 0;
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 16; ++dx) {
            const int px = 24 + 17 * X + dx, py = 19 + 17 * Y + dy;
            Uint8 r1, g1, b1, r2, g2, b2;
            const Uint8 *p1 = static_cast<Uint8 *>(Shot->pixels) + py * Shot->pitch + px * Shot->format->BytesPerPixel;
            const Uint8 *p2 = static_cast<Uint8 *>(Back->pixels) + py * Back->pitch + px * Back->format->BytesPerPixel;
            Uint32 v1 = 0, v2 = 0;
            memcpy(&v1, p1, Shot->format->BytesPerPixel);
            memcpy(&v2, p2, Back->format->BytesPerPixel);
            SDL_GetRGB(v1, Shot->format, &r1, &g1, &b1);
            SDL_GetRGB(v2, Back->format, &r2, &g2, &b2);
            differing += (r1 != r2 || g1 != g2 || b1 != b2);
        }
    return differing;
}

// A game of Level with Colors colours, every queue slot and the preview
// holding QueueColor and the board empty, for a test to shape further.
void StartGameImage(int32_t GameLevel, int32_t GameColors, uint8_t QueueColor) {
    AllocateBoardBuffers();
    Level = GameLevel;
    Colors = GameColors;
    Step = 0;
    NextColors[1] = NextColors[2] = NextColors[3] = QueueColor;
    for (int s = 1; s <= 4; ++s)
        for (int l = 1; l <= 10; ++l)
            for (int d = 1; d <= 3; ++d)
                Outside->Slot(s, l, d) = {QueueColor, 0};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            Inside->Cell(x, y) = {0, 0, 1, 0};
}

// Saves the game into Slot of the working folder Dir, then drops the buffers.
void SaveGameImage(const std::string &Dir, int32_t Slot) {
    int32_t blocks = 0;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            blocks += !Inside->Cell(x, y).Empty;
    Rest = blocks;
    const auto home = std::filesystem::current_path();
    std::filesystem::current_path(Dir);
    const bool saved = SaveGame(Slot);
    std::filesystem::current_path(home);
    FreeBoardBuffers();
    ASSERT_TRUE(saved);
}

// Level 1 with two resting blocks of colour 1 at (5, 3) and (6, 3), and a
// block of colour 1 waiting in slot 1 of the left side's lane 3.
void WriteStartingGame(const std::string &Dir) {
    StartGameImage(1, 5, 4);
    Outside->Slot(1, 3, 1).Color = 1;
    Inside->Cell(5, 3) = {1, 0, 0, 0};
    Inside->Cell(6, 3) = {1, 0, 0, 0};
    SaveGameImage(Dir, 1);
}

// Level 4 with seven colours: the outer ring full but for (1, 5), in a
// checkerboard of two colours (so no group can form), one block at (2, 5),
// and a block of the missing cell's colour waiting on the left side, lane 5.
void WriteNearlyLostGame(const std::string &Dir) {
    StartGameImage(4, 7, 3);
    Step = 9;
    Outside->Slot(1, 5, 1).Color = 0;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const bool ring = x == 1 || x == 10 || y == 1 || y == 10;
            const bool filled = (ring && !(x == 1 && y == 5)) || (x == 2 && y == 5);
            Inside->Cell(x, y) = {static_cast<uint8_t>((x + y) % 2), 0, static_cast<uint8_t>(!filled), 0};
        }
    SaveGameImage(Dir, 2);
}

} // namespace

TEST_F(GameRun, AFullRingEndsTheGameAndLevelOneBeginsAgain) {
    WriteNearlyLostGame(Dir);
    RunScript("seed 11\nload 2\nupdates 80\n"
              "press 20 left\npress 22 down\npress 24 down\npress 26 down\npress 28 down\n"
              "press 30 right\npress 32 right\npress 36 b\n"
              "state 37 shot.txt\nstate 38 over.txt\nstate 52 stillover.txt\nstate 53 restarted.txt\n");
    ASSERT_EQ(Status, 0) << Err;
    auto shot = State("shot.txt");
    EXPECT_EQ(shot["Cursor"], "1 5 1");
    EXPECT_EQ(shot["Row5"].substr(0, 4), "0>1o");
    EXPECT_EQ(shot["GameOverTimer"], "0");

    auto over = State("over.txt");
    EXPECT_EQ(over["GameOverTimer"], "15") << "the ring is tested once everything rests";
    EXPECT_EQ(over["Rest"], "37");
    EXPECT_EQ(State("stillover.txt")["GameOverTimer"], "1");
    EXPECT_EQ(State("stillover.txt")["Level"], "4");

    auto restarted = State("restarted.txt");
    EXPECT_EQ(restarted["GameOverTimer"], "0");
    EXPECT_EQ(restarted["Level"], "1");
    EXPECT_EQ(restarted["Colors"], "5") << "a new game has the configured colours";
    EXPECT_EQ(restarted["Step"], "0");
    EXPECT_EQ(restarted["Message"], "Level   1");
}

TEST_F(GameRun, NormalStartWritesItsProgressLinesInOrder) {
    RunScript("updates 3\n");
    EXPECT_EQ(Status, 0) << Err;
    const std::vector<std::string> expected = {
        "Application start", "SDL Init",          "Screen has been initialised.",
        "Read configuration", "SongList.Count 0", "Subsystems init",
        "Images loaded",      "Memory allocation", "Blocks generated",
        "Main circle"};
    EXPECT_EQ(Lines(Out), expected);
    struct stat st;
    EXPECT_NE(stat((Dir + "/zantro.cfg").c_str(), &st), 0) << "start-up must not write the settings";
}

// At its end the handheld's game makes the menu folder its working directory
// and becomes the menu program, with no argument past its name; a PC's game
// simply ends.
TEST_F(GameRun, TheHandheldsGameEndsInItsMenuProgram) {
    const bool handheld = HandheldBuild;
    const struct Case {
        const char *Name;
        std::string Menu; // the script's menu line
        int Status;       // the handheld build's
        bool Started;
        std::string Error;
    } cases[] = {
        {"the menu program", "", 0, true, ""},
        {"no menu folder", "menu " + Dir + "/nowhere " + Dir + "/nowhere/gp2xmenu\n", 1, false,
         "Cannot change to " + Dir + "/nowhere: No such file or directory\n"},
        {"no menu program", "menu " + MenuDir + ' ' + MenuDir + "/missing\n", 0, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(MenuRecord);
        RunScript(c.Menu + "updates 3\n");
        EXPECT_EQ(Status, handheld ? c.Status : 0) << Err;
        EXPECT_EQ(Err, handheld ? c.Error : "");
        EXPECT_NE(Out.find("Main circle"), std::string::npos);
        ASSERT_EQ(std::filesystem::exists(MenuRecord), handheld && c.Started);
        if (handheld && c.Started) {
            const std::vector<std::string> ran = Lines(ReadFile(MenuRecord));
            ASSERT_EQ(ran.size(), 3u);
            EXPECT_EQ(std::filesystem::canonical(ran[0]), std::filesystem::canonical(MenuDir));
            EXPECT_EQ(ran[1], "0") << "no argument past the program's own name";
            EXPECT_EQ(ran[2], MenuDir + "/gp2xmenu") << "argument 0 is the program's path";
        }
    }
}

TEST_F(GameRun, AScriptedGameRefusesShootsUndoesAndClearsTheLevel) {
    WriteStartingGame(Dir);
    RunScript("seed 7\nload 1\nupdates 50\n"
              "press 20 b\n"                                     // top lane 1 holds no block: refused
              "press 22 left\npress 24 down\npress 26 down\n"    // to the left side, lane 3
              "press 28 right\npress 30 right\n"                 // depth 1
              "press 32 b\n"                                     // accepted
              "state 33 shot.txt\nscreenshot 33 shot.bmp\n"
              "press 34 a\n"                                     // undo while the block flies
              "state 35 undone.txt\nscreenshot 35 undone.bmp\n"
              "press 36 b\n"                                     // the same shot again
              "state 41 cleared.txt\n"
              "state 42 level2.txt\nscreenshot 42 level2.bmp\n");
    ASSERT_EQ(Status, 0) << Err;

    auto shot = State("shot.txt");
    EXPECT_EQ(shot["Step"], "2");
    EXPECT_EQ(shot["Undo"], "1");
    EXPECT_EQ(shot["Cursor"], "1 3 1");
    EXPECT_EQ(shot["Row3"], "1>......1o1o........");

    auto undone = State("undone.txt");
    EXPECT_EQ(undone["Step"], "2") << "an undone shot still counts";
    EXPECT_EQ(undone["Undo"], "0");
    EXPECT_EQ(undone["Row3"], "........1o1o........");
    EXPECT_EQ(undone["Side1"].substr(0, 12), "4 4 4 4 4 4 ") << "lanes 1 and 2 untouched";
    EXPECT_EQ(undone["Side1"].substr(12, 6), "1 4 4 ") << "the block is back in its slot";

    auto cleared = State("cleared.txt");
    EXPECT_EQ(cleared["Rest"], "0");
    EXPECT_EQ(cleared["Row3"], "....................");

    auto level2 = State("level2.txt");
    EXPECT_EQ(level2["Level"], "2");
    EXPECT_EQ(level2["Message"], "Level   2");
    EXPECT_EQ(level2["MessageTimer"], "14");
    EXPECT_EQ(level2["Step"], "0");

    SDL_Surface *back = IMG_Load((GameDir + "/pics/default/back.jpg").c_str());
    SDL_Surface *shotPic = SDL_LoadBMP((Dir + "/shot.bmp").c_str());
    SDL_Surface *undonePic = SDL_LoadBMP((Dir + "/undone.bmp").c_str());
    ASSERT_TRUE(back && shotPic && undonePic);
    EXPECT_GT(CellPixelsOffBackdrop(shotPic, back, 1, 3), 128) << "the shot block is drawn";
    EXPECT_EQ(CellPixelsOffBackdrop(undonePic, back, 1, 3), 0) << "undo repaints the cell empty";
    EXPECT_EQ(CellPixelsOffBackdrop(undonePic, back, 2, 3), 0);
    EXPECT_GT(CellPixelsOffBackdrop(undonePic, back, 5, 3), 128);
    EXPECT_EQ(CellPixelsOffBackdrop(undonePic, back, 7, 3), 0);
    SDL_Surface *level2Pic = SDL_LoadBMP((Dir + "/level2.bmp").c_str());
    ASSERT_NE(level2Pic, nullptr);
    EXPECT_GT(CellPixelsOffBackdrop(level2Pic, back, 5, 4), 128) << "the level message window is up";
    SDL_FreeSurface(level2Pic);
    SDL_FreeSurface(back);
    SDL_FreeSurface(shotPic);
    SDL_FreeSurface(undonePic);
}

TEST_F(GameRun, YSavesToSlotEightAndAFailedSaveLetsTheGameGoOn) {
    RunScript("seed 5\nupdates 60\npress 20 y\nstate 21 saved.txt\n");
    ASSERT_EQ(Status, 0) << Err;
    EXPECT_EQ(State("saved.txt")["Message"], "Saved");
    EXPECT_EQ(State("saved.txt")["MessageTimer"], "14");
    struct stat st;
    ASSERT_EQ(stat((Dir + "/save/8.sav").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, SaveFileSize);

    // Without a save folder the save fails, and says so, but play goes on.
    std::filesystem::remove_all(Dir + "/save");
    RunScript("seed 5\nupdates 60\npress 20 y\nstate 21 failed.txt\nstate 50 later.txt\n");
    ASSERT_EQ(Status, 0) << Err;
    EXPECT_EQ(State("failed.txt")["Message"], "Save failed");
    EXPECT_NE(Out.find("save/8.sav"), std::string::npos) << "the reason goes to standard output";
    EXPECT_EQ(State("later.txt")["Level"], "1");
}

TEST_F(GameRun, AMissingFontStopsStartUpNamingIt) {
    // A data folder of its own that lacks the font.
    ASSERT_EQ(unlink((Dir + "/data").c_str()), 0);
    mkdir((Dir + "/data").c_str(), 0755);
    Run(RealGame);
    EXPECT_EQ(Status, 1);
    EXPECT_NE(Err.find("data/elegance.ttf"), std::string::npos) << Err;
    EXPECT_EQ(Out.find("Subsystems init"), std::string::npos);
}

// Settings that start-up cannot work with end it with status 1, the error
// printed whole (a NUL byte and what follows it too), before the stage named.
TEST_F(GameRun, SettingsThatEndStartUpWithStatusOne) {
    struct Case {
        std::string Settings, Error;
        const char *StageNotReached;
    } cases[] = {
        {"Colors=abc\n", "\"abc\" is an invalid integer", "Read configuration"},
        {std::string("Colors=1\0" "2\n", 11), std::string("\"1\0" "2\" is an invalid integer", 25),
         "Read configuration"},
        {"Skin=nosuchskin\n", "pics/nosuchskin/top.bmp", "Images loaded"},
        {std::string("Skin=de\0" "fault\n", 14), std::string("pics/de\0" "fault/top.bmp", 21), "Images loaded"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Error);
        std::ofstream(Dir + "/zantro.cfg") << "[Main]\n" << c.Settings;
        Run(RealGame);
        EXPECT_EQ(Status, 1);
        EXPECT_NE(Err.find(c.Error), std::string::npos) << Err;
        EXPECT_EQ(Out.find(c.StageNotReached), std::string::npos);
    }
}

// The logo and status threads draw until they are stopped: an error in the
// middle of play stops them before SDL is shut down.
TEST_F(GameRun, AnErrorInPlayEndsWithStatusOneAfterTheThreadsStop) {
    RunScript("pace 5\nseed 2\nupdates 200\npress 20 b\nfail 120 broken in play\n");
    EXPECT_EQ(Status, 1) << Err;
    EXPECT_NE(Out.find("Main circle"), std::string::npos);
    EXPECT_NE(Err.find("broken in play\n"), std::string::npos) << Err;
    EXPECT_EQ(Err.find("Sanitizer"), std::string::npos) << Err;
}

// Long runs of random presses over every button but START: menu, screens,
// saves, options, power save and play in any order must never crash.
TEST_F(GameRun, RandomPlaySurvivesEveryScreen) {
    const char *const names[] = {"up", "upleft", "left", "downleft", "down", "downright", "right", "upright",
                                 "select", "l", "r", "a", "b", "x", "y", "volup", "voldown", "click",
                                 "b", "b", "a", "left", "right", "up", "down"};
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        std::ostringstream script;
        script << "seed " << seed << "\nupdates 3000\n";
        for (int update = 10; update < 2990; update += 3)
            if (random() % 5 < 3)
                script << "press " << update << ' ' << names[random() % std::size(names)] << '\n';
        RunScript(script.str());
        EXPECT_EQ(Status, 0) << "seed " << seed << "\n" << Err;
        EXPECT_NE(Out.find("Main circle"), std::string::npos);
    }
}

// A PC window closed while a menu screen is open: the screen leaves as its A
// does, with B pressed in the same update left unheard (a B heard by the menu
// instead would open the screen and take one update more), and the game ends
// in that frame with status 0, its board neither replaced nor saved.
TEST_F(GameRun, ClosingTheWindowFromAMenuScreenEndsTheGameKeepingEverything) {
    if (HandheldBuild)
        GTEST_SKIP() << "the handheld has no window";
    WriteStartingGame(Dir);  // slot 1: level 1, step 0
    WriteNearlyLostGame(Dir); // slot 2: level 4, step 9
    const std::string slot1 = ReadFile(Dir + "/save/1.sav"), slot2 = ReadFile(Dir + "/save/2.sav");
    const char *const items[] = {"new game", "load", "save", "options", "rules"};
    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE(items[item]);
        // The shot at 15 makes the running game step 10, unlike either file.
        std::ostringstream script;
        script << "seed 3\nload 2\nupdates 60\npress 15 b\npress 20 x\n";
        int update = 22;
        for (int down = 0; down < item; ++down, update += 2)
            script << "press " << update << " down\n";
        const int close = update + 4;
        script << "press " << update << " b\npress " << close << " b\nclose " << close
               << "\nfinal final.txt\n";
        RunScript(script.str());
        ASSERT_EQ(Status, 0) << Err;
        auto final = State("final.txt");
        EXPECT_EQ(final["Updates"], std::to_string(close + 1)) << "ends in the frame of the close";
        EXPECT_EQ(final["Level"], "4");
        EXPECT_EQ(final["Step"], "10") << "no new game, nothing loaded";
        EXPECT_EQ(ReadFile(Dir + "/save/1.sav"), slot1);
        EXPECT_EQ(ReadFile(Dir + "/save/2.sav"), slot2);
        EXPECT_FALSE(std::filesystem::exists(Dir + "/save/8.sav"));
        EXPECT_FALSE(std::filesystem::exists(Dir + "/zantro.cfg")) << "no settings written";
        EXPECT_EQ(Out.find("SaveList.Count") != std::string::npos, item == 1) << Out;
        EXPECT_EQ(Out.find("SkinList.Count") != std::string::npos, item == 3) << Out;
    }
}
