// The board painters on a real screen with pictures of known pixels: what
// lands where, and exactly which rectangles each painter pushes.
#include "tests/game/draw/TestScreen.h"

#include "game/board/Cursor.h"
#include "game/board/GameState.h"
#include "game/board/Rules.h"
#include "game/board/Shot.h"
#include "game/draw/Display.h"
#include "game/draw/Painters.h"
#include "game/media/Images.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {
// Sheet pixels tell which sheet and which cell they came from.
uint32_t QueueCode(int Side, int Color, int Frame) { return 0x100000u * Side + 0x100u * Color + Frame; }
// Centre sprites start at 0x800000, above every QueueCode for sides 1 to 4, so a queue pixel and a
// board pixel can never read alike; CenterCode(5, 1) is 0x800501.
uint32_t CenterCode(int Color, int Motion) { return 0x800000u + 0x100u * Color + Motion; }
// X wraps every 128 columns, but the low byte is always 0x40. Queue codes end in a frame of 0 to
// 11 and centre codes in a motion of 0 to 4, so a backdrop pixel never matches a sheet pixel or
// the black of an untouched screen.
uint32_t BackCode(int X, int Y) { return 0x010000u * (X & 0x7F) + 0x100u * (Y & 0xFF) + 0x40; }

// Sides 1 and 3 stand upright: cells are 10 wide and 16 high, with frames across and colours down
// on a 120 x 160 sheet. Sides 2 and 4 lie flat: cells are 16 x 10, with colours across and frames
// down. For example, side 1, colour 2, frame 3 fills the cell at (30, 32).
SDL_Surface *QueueSheet(int Side) {
    const bool vertical = Side == 1 || Side == 3;
    const int cw = vertical ? 10 : 16, ch = vertical ? 16 : 10;
    SDL_Surface *s = MakePicture(vertical ? 120 : 160, vertical ? 160 : 120);
    for (int color = 0; color < 10; ++color)
        for (int frame = 0; frame < 12; ++frame)
            FillPart(s, (vertical ? frame : color) * cw, (vertical ? color : frame) * ch, cw, ch,
                     QueueCode(Side, color, frame));
    return s;
}

// Each 16 x 16 cell gets a 14 x 14 code block one pixel in from its corner. The magenta fill stays
// as the rim, and the sheet's top-left pixel is magenta too.
SDL_Surface *CenterSheet() {
    SDL_Surface *s = MakePicture(80, 160, 0xFF00FF);
    for (int color = 0; color < 10; ++color)
        for (int motion = 0; motion < 5; ++motion)
            FillPart(s, motion * 16 + 1, color * 16 + 1, 14, 14, CenterCode(color, motion));
    KeyFromTopLeft(s); // each sprite has a keyed 1-pixel rim
    return s;
}

// The value is stored red/blue swapped, so PixelAt, which swaps back what GetPixel reads, returns
// BackCode(x, y) itself.
SDL_Surface *BackPicture() {
    SDL_Surface *s = MakePicture(320, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            PutPixel(s, x, y, SwapRedBlue(BackCode(x, y)));
    return s;
}

// The fixture opens the shared screen, loads the test sheets in place of the game's pictures,
// empties the board and starts logging every pushed rectangle into Pushes.
class Painters : public ::testing::Test {
  protected:
    // Filled by RecordPushes in the order of the pushes. The tests compare both the count and the
    // order.
    std::vector<SDL_Rect> Pushes;

    void SetUp() override {
        OpenTestScreen();
        picLeft = QueueSheet(1), picTop = QueueSheet(2), picRight = QueueSheet(3), picBottom = QueueSheet(4);
        picCenter = CenterSheet();
        picBack = BackPicture();
        picWindow = MakePicture(150, 50, 0x204060);
        // The board buffers must exist before Inside->Cell can be written below.
        AllocateBoardBuffers();
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                Inside->Cell(x, y).Empty = 1;
        // With a black screen, any pixel that still reads 0 shows that a painter left it alone.
        SDL_FillRect(Screen, nullptr, 0);
        // Logging starts last, so the setup above adds nothing to the log.
        RecordPushes(&Pushes);
    }
    void TearDown() override {
        // The log points into this fixture object, which dies after the test, so the logging must
        // stop before teardown ends.
        RecordPushes(nullptr);
        FreeImages();
        FreeBoardBuffers();
    }
    static void Put(int x, int y, int Color, int Motion) {
        TInsideBlock &c = Inside->Cell(x, y);
        c.Color = static_cast<uint8_t>(Color), c.Motion = static_cast<uint8_t>(Motion), c.Empty = 0;
    }
    // Gives the screen rectangle of queue slot Slot in lane Lane of a side. Slot 1 lies next to
    // the board and each further slot steps 11 pixels outward. A slot is 10 deep, which leaves a
    // 1-pixel gap between slots. Lanes step 17 and are 16 wide, which leaves a 1-pixel seam. For
    // example, side 1, lane 1, slot 1 is x 28..37, y 36..51, on the same row as board cell y 1.
    static void SlotRect(int Side, int Lane, int Slot, int &X, int &Y, int &W, int &H) {
        switch (Side) {
        case 1: X = 39 - 11 * Slot, Y = 19 + 17 * Lane, W = 10, H = 16; break;
        case 2: X = 24 + 17 * Lane, Y = 34 - 11 * Slot, W = 16, H = 10; break;
        case 3: X = 202 + 11 * Slot, Y = 19 + 17 * Lane, W = 10, H = 16; break;
        default: X = 24 + 17 * Lane, Y = 197 + 11 * Slot, W = 16, H = 10; break;
        }
    }
};
} // namespace

// Colours (s+l+d)%10 and frames (s*l+d)%12 give neighbouring slots different cells. Matching both
// corners of a slot shows that the whole sprite came from the right sheet, in the right
// orientation.
TEST_F(Painters, OutsideDrawsEverySlotFromItsSideSheetAndPushesNothing) {
    for (int s = 1; s <= 4; ++s)
        for (int l = 1; l <= 10; ++l)
            for (int d = 1; d <= 3; ++d)
                Outside->Slot(s, l, d) = TOutsideBlock{static_cast<uint8_t>((s + l + d) % 10),
                                                       static_cast<uint8_t>((s * l + d) % 12)};
    OutsideDirty = 2;
    DrawOutside();
    EXPECT_EQ(OutsideDirty, 0);
    EXPECT_TRUE(Pushes.empty());
    for (int s = 1; s <= 4; ++s)
        for (int l = 1; l <= 10; ++l)
            for (int d = 1; d <= 3; ++d) {
                int x, y, w, h;
                SlotRect(s, l, d, x, y, w, h);
                const TOutsideBlock &b = Outside->Slot(s, l, d);
                const uint32_t want = QueueCode(s, b.Color, b.Frame);
                ASSERT_EQ(PixelAt(Screen, x, y), want) << s << "/" << l << "/" << d;
                ASSERT_EQ(PixelAt(Screen, x + w - 1, y + h - 1), want) << s << "/" << l << "/" << d;
            }
    // (38, 52) lies past lane 1's slot 1 (x 28..37) and in the seam between lane 1 (y ..51) and
    // lane 2 (y 53..).
    EXPECT_EQ(PixelAt(Screen, 38, 52), 0u) << "the seam between lanes stays untouched";
}

TEST_F(Painters, CursorChangePushesTheThreeSlotsOfBothLanes) {
    // When a previous side is 0 or 5, it has no lane, so only the current lane's 3 slots are
    // pushed. The case {4, 7, 4, 7} keeps the same lane, yet it is still pushed twice.
    const struct { int PS, PL, S, L; size_t Pushed; } cases[] = {
        {2, 1, 2, 2, 6}, {4, 7, 4, 7, 6}, {1, 10, 3, 1, 6}, {0, 5, 2, 5, 3}, {5, 1, 1, 1, 3},
    };
    for (const auto &c : cases) {
        Pushes.clear();
        PrevCursorSide = c.PS, PrevCursorLane = c.PL, CursorSide = c.S, CursorLane = c.L;
        // Slot 2 of the cursor lane changes just before the call, so the pixel check at the end
        // shows that the slot was redrawn and not only pushed.
        Outside->Slot(c.S, c.L, 2) = TOutsideBlock{7, 5};
        OutsideDirty = 1;
        DrawCursorChange();
        EXPECT_EQ(OutsideDirty, 0);
        ASSERT_EQ(Pushes.size(), c.Pushed);
        std::vector<SDL_Rect> want; // per slot: previous lane, then current lane
        for (int d = 1; d <= 3; ++d)
            for (const int *lane : {&c.PS, &c.S}) {
                // The pointer tells which of the two (side, lane) pairs this pass builds.
                const int side = *lane, l = lane == &c.PS ? c.PL : c.L;
                if (side < 1 || side > 4)
                    continue;
                int x, y, w, h;
                SlotRect(side, l, d, x, y, w, h);
                want.push_back(SDL_Rect{Sint16(x), Sint16(y), Uint16(w), Uint16(h)});
            }
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_TRUE(SameRect(Pushes[i], want[i].x, want[i].y, want[i].w, want[i].h)) << "push " << i;
        int x, y, w, h;
        SlotRect(c.S, c.L, 2, x, y, w, h);
        EXPECT_EQ(PixelAt(Screen, x + 1, y + 1), QueueCode(c.S, 7, 5));
    }
}

// A one-block shot into the edge cell shuts its lane, so the next game step
// darkens the lane's glow. Whatever frame the glow was on, the lane then shows
// its new colours, the slot nearest the board lit no more.
TEST_F(Painters, AShotShowsItsLanesNewColoursInEveryFrameOfTheGlow) {
    // A closed menu and no sound let DropOrOk and GameStep run as a plain game step.
    Sound = 0;
    MenuState = MenuClosed;
    // Only slot 1 carries the glow frame under test. The other slots start on frame 0.
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(testing::Message() << "glow frame " << frame);
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                Inside->Cell(x, y) = {0, 0, 1, 0};
        // The single block at (2, 3) stops a shot from the left in lane 3 at the edge cell (1, 3).
        Put(2, 3, 4, 0);
        for (int d = 1; d <= 3; ++d)
            Outside->Slot(1, 3, d) = {static_cast<uint8_t>(d), static_cast<uint8_t>(d == 1 ? frame : 0)};
        NextColors[1] = 5, NextColors[2] = 6, NextColors[3] = 7;
        CursorSide = PrevCursorSide = 1;
        CursorLane = PrevCursorLane = 3;
        CursorDepth = 1;
        // With every flag cleared, whatever reaches the screen comes from GameStep alone.
        OutsideDirty = InsideChanged = NextDirty = StatusDirty = Moving = 0;
        DrawOutside(); // the lane as the player saw it before the shot

        DropOrOk();
        GameStep();
        // After the shot, the lane moves up one place: old slot 2 (colour 2) to slot 1, old slot 3
        // (colour 3) to slot 2, and NextColors[1] (5) into slot 3. All three show frame 0.
        const int colours[3] = {2, 3, 5};
        for (int d = 1; d <= 3; ++d) {
            int x, y, w, h;
            SlotRect(1, 3, d, x, y, w, h);
            EXPECT_EQ(PixelAt(Screen, x, y), QueueCode(1, colours[d - 1], 0)) << "slot " << d;
            EXPECT_EQ(PixelAt(Screen, x + w - 1, y + h - 1), QueueCode(1, colours[d - 1], 0)) << "slot " << d;
        }
    }
}

// The display as the player sees it: a copy of the screen that takes only
// what is pushed. Between a move and a shot, or a shot and an undo, any
// number of button actions may come before the next game step (one reading
// with several buttons, a message up, "Game over"); after that step every
// slot must show its own colour and glow, on the screen and on the display.
class QueueRepaint : public Painters {
  protected:
    // A second surface that receives only the pushed parts of the screen. It stands for what the
    // player would see.
    SDL_Surface *Display = nullptr;

    void SetUp() override {
        Painters::SetUp();
        ShowPointer(0); // the dummy driver would draw it into the screen
        Sound = 0;
        MenuState = MenuClosed;
        // A copy in the screen's own format lets PixelAt read the same codes on both surfaces.
        Display = SDL_ConvertSurface(Screen, Screen->format, SDL_SWSURFACE);
        ASSERT_NE(Display, nullptr);
        Reset();
    }
    // The board and queues every case starts from, shown on the display.
    void Reset() {
        // Undo is turned off, so an 'a' in a case does nothing until a shot makes it available.
        UndoAvailable = 0;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                Inside->Cell(x, y) = {0, 0, 1, 0};
        // A block on the diagonal and two more: lanes 4 to 7 of every side
        // take shots of up to three blocks, the others none.
        for (int k = 4; k <= 7; ++k)
            Put(k, k, k % 3, 0);
        // Together with the diagonal blocks of colours k%3, these give each side's lanes 4 to 7 a
        // stopping block.
        Put(4, 7, 9, 0);
        Put(7, 4, 8, 0);
        for (int s = 1; s <= 4; ++s)
            for (int l = 1; l <= 10; ++l)
                for (int d = 1; d <= 3; ++d)
                    Outside->Slot(s, l, d) = {static_cast<uint8_t>((s + 2 * l + d) % 10), 0};
        NextColors[1] = 1, NextColors[2] = 2, NextColors[3] = 3;
        CursorSide = PrevCursorSide = 1;
        CursorLane = PrevCursorLane = 4;
        CursorDepth = 1;
        OutsideDirty = InsideChanged = NextDirty = StatusDirty = Moving = 0;
        // The screen is drawn and copied whole onto Display, and the log is cleared, so the
        // display matches the screen before any action.
        DrawOutside();
        SDL_BlitSurface(Screen, nullptr, Display, nullptr);
        Pushes.clear();
    }
    void TearDown() override {
        SDL_FreeSurface(Display);
        Painters::TearDown();
    }
    // One button action by its letter, as the frame loop would take it.
    static void Act(char Action) {
        switch (Action) {
        case 'u': CursorUp(true); break;
        case 'd': CursorDown(true); break;
        case 'l': CursorLeft(true); break;
        case 'r': CursorRight(true); break;
        case 'L': NextSide(); break;
        case 'R': PrevSide(); break;
        case 'b': DropOrOk(); break;
        case 'a': if (UndoAvailable) Undo(); break;
        default: FAIL() << "no action " << Action;
        }
    }
    // One game step. Only the pushed rectangles then reach Display, and the queues are checked on
    // both surfaces.
    testing::AssertionResult StepAndCheck(const std::string &When) {
        GameStep();
        MirrorPushes(Pushes, Display);
        return QueuesShown(When);
    }
    // Fails at the first wrong slot, naming it. A nonzero frame is only allowed in the cursor's
    // lane. Both corners of every slot must show QueueCode for its colour and frame on the screen
    // and on the display.
    testing::AssertionResult QueuesShown(const std::string &When) {
        for (int s = 1; s <= 4; ++s)
            for (int l = 1; l <= 10; ++l)
                for (int d = 1; d <= 3; ++d) {
                    const TOutsideBlock &b = Outside->Slot(s, l, d);
                    const std::string slot = When + ": side " + std::to_string(s) + " lane " +
                                             std::to_string(l) + " slot " + std::to_string(d);
                    if (b.Frame != 0 && !(s == CursorSide && l == CursorLane))
                        return testing::AssertionFailure() << slot << " glows away from the cursor";
                    const uint32_t want = QueueCode(s, b.Color, b.Frame);
                    int x, y, w, h;
                    SlotRect(s, l, d, x, y, w, h);
                    for (SDL_Surface *where : {Screen, Display})
                        for (const auto &corner : {std::make_pair(x, y), std::make_pair(x + w - 1, y + h - 1)})
                            if (PixelAt(where, corner.first, corner.second) != want)
                                return testing::AssertionFailure()
                                       << slot << " shows another look on the "
                                       << (where == Screen ? "screen" : "display") << " at (" << corner.first
                                       << ", " << corner.second << ")";
                }
        return testing::AssertionSuccess();
    }
};

TEST_F(QueueRepaint, EveryLaneShowsItsOwnQueueAfterTheNextGameStep) {
    // Letters: u d l r the arrows, L R the side turns, b a shot, a an undo;
    // all of one case come between two game steps.
    const struct { const char *Name; const char *Before, *Actions; } cases[] = {
        {"a shot, then two moves", "", "bdd"},
        {"two moves in one reading", "", "dd"},
        {"L and an arrow in one reading", "", "Ld"},
        {"R and an arrow", "", "Rr"},
        {"a walk round the corner", "", "uuuuurrr"},
        {"two shots into two lanes", "", "bdbd"},
        {"a shot and an undo", "", "ba"},
        {"an undo, then two moves", "b", "add"},
        {"an undo and a shot elsewhere", "b", "adb"},
        {"an undo and a shot in one reading, away from the undone lane", "bdd", "ab"},
        {"a shot across the board, then moves", "", "rrrbdd"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        // Each setup action gets its own step and check, so a later failure belongs to the case's
        // own actions.
        for (const char *a = c.Before; *a; ++a) {
            Act(*a);
            ASSERT_TRUE(StepAndCheck(std::string("before: ") + *a));
        }
        // One empty step comes before the actions, and its result is checked too.
        ASSERT_TRUE(StepAndCheck("the glow lit"));
        // All of a case's actions run with no step between them, as several buttons read in one
        // frame.
        for (const char *a = c.Actions; *a; ++a)
            Act(*a);
        testing::AssertionResult shown = StepAndCheck("after the actions");
        EXPECT_TRUE(shown);
        // The loop stops at the first wrong step, so a fault is reported once and not on every
        // remaining step.
        for (int i = 0; i < 12 && shown; ++i) { // the blocks fly on; some leave the board
            shown = StepAndCheck("in flight " + std::to_string(i));
            EXPECT_TRUE(shown);
        }
    }
}

// A long game of every action, with up to three between two steps.
TEST_F(QueueRepaint, AMixedGameNeverShowsAStaleLane) {
    // A fixed seed repeats the same game on every run, so a failing step can be found again.
    std::mt19937 random(20261216);
    const std::string actions = "udlrLRba";
    for (int step = 0; step < 1500; ++step) {
        // Between 0 and 3 actions come before each step. Zero leaves a step with no input at all.
        const int count = static_cast<int>(random() % 4);
        std::string done;
        for (int i = 0; i < count; ++i) {
            // The letters are kept in done, so a failure message names the exact actions that came
            // before that step.
            done += actions[random() % actions.size()];
            Act(done.back());
        }
        ASSERT_TRUE(StepAndCheck("step " + std::to_string(step) + " after \"" + done + "\""));
    }
}

// The lines run at x 40 + 17i and y 35 + 17i for i from 0 to 10, so from 40 to 210 and from 35 to
// 205. Gray has equal channels, so reading it with GetPixel needs no swap.
TEST_F(Painters, GridLinesOverTheBackdropPatch) {
    DrawGrid();
    EXPECT_TRUE(Pushes.empty());
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(GetPixel(Screen, 40 + 17 * i, 120), 0x606060u);
        EXPECT_EQ(GetPixel(Screen, 125, 35 + 17 * i), 0x606060u);
    }
    EXPECT_EQ(GetPixel(Screen, 210, 205), 0x606060u);
    EXPECT_EQ(PixelAt(Screen, 41, 36), BackCode(41, 36));
    EXPECT_EQ(PixelAt(Screen, 209, 204), BackCode(209, 204));
    // Columns 39 and 211 lie just outside the grid and stay black.
    EXPECT_EQ(PixelAt(Screen, 39, 100), 0u);
    EXPECT_EQ(PixelAt(Screen, 211, 100), 0u);
}

TEST_F(Painters, InsideDrawsFilledCellsByMotionAndColour) {
    Put(1, 1, 3, 0), Put(10, 10, 9, 4), Put(4, 7, 0, 2);
    InsideChanged = 1;
    DrawInside();
    EXPECT_EQ(InsideChanged, 0);
    EXPECT_TRUE(Pushes.empty());
    const struct { int X, Y, Color, Motion; } cells[] = {{1, 1, 3, 0}, {10, 10, 9, 4}, {4, 7, 0, 2}};
    for (const auto &c : cells) {
        // A cell's screen corner. For example, cell (1, 1) is at (41, 36). The sprite's coded
        // interior covers +1 to +14 from there.
        const int sx = 24 + 17 * c.X, sy = 19 + 17 * c.Y;
        EXPECT_EQ(PixelAt(Screen, sx + 1, sy + 1), CenterCode(c.Color, c.Motion));
        EXPECT_EQ(PixelAt(Screen, sx + 14, sy + 14), CenterCode(c.Color, c.Motion));
        EXPECT_EQ(PixelAt(Screen, sx, sy), 0u) << "the keyed rim lets the board show";
    }
    EXPECT_EQ(PixelAt(Screen, 24 + 17 * 5 + 5, 19 + 17 * 5 + 5), 0u) << "empty cells untouched";
}

TEST_F(Painters, InsideChangedRepaintsAndPushesOnlyChangedCells) {
    // A fill that is neither backdrop nor sprite shows exactly which pixels DrawInsideChanged
    // wrote.
    SDL_FillRect(Screen, nullptr, 0x123456);
    Put(2, 3, 5, 1);
    Inside->Cell(2, 3).Changed = 1;
    Inside->Cell(1, 1).Changed = 1; // emptied: gets the backdrop patch
    Put(9, 9, 4, 0);                // not changed: untouched
    InsideChanged = 1;
    DrawInsideChanged();
    EXPECT_EQ(InsideChanged, 0);
    ASSERT_EQ(Pushes.size(), 2u);
    // Each push covers the cell's 16 x 16 box from its corner. Cell (2, 3) is at 24 + 34 = 58 and
    // 19 + 51 = 70.
    EXPECT_TRUE(SameRect(Pushes[0], 41, 36, 16, 16));  // x-major order: (1, 1) first
    EXPECT_TRUE(SameRect(Pushes[1], 58, 70, 16, 16));
    EXPECT_EQ(PixelAt(Screen, 41, 36), BackCode(41, 36));
    // (56, 51) is the far corner of cell (1, 1): the whole box got the backdrop back.
    EXPECT_EQ(PixelAt(Screen, 56, 51), BackCode(56, 51));
    EXPECT_EQ(PixelAt(Screen, 40, 36), 0x123456u) << "grid line column stays";
    EXPECT_EQ(PixelAt(Screen, 41, 52), 0x123456u) << "grid line row stays";
    EXPECT_EQ(PixelAt(Screen, 60, 72), CenterCode(5, 1));
    EXPECT_EQ(PixelAt(Screen, 58, 70), 0x123456u) << "drawn over the cell, key included";
    EXPECT_EQ(PixelAt(Screen, 24 + 17 * 9 + 5, 19 + 17 * 9 + 5), 0x123456u);

    Pushes.clear();
    // With no cell marked Changed, nothing is pushed, yet the flag is still cleared.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            Inside->Cell(x, y).Changed = 0;
    InsideChanged = 1;
    DrawInsideChanged();
    EXPECT_TRUE(Pushes.empty());
    EXPECT_EQ(InsideChanged, 0);
}

TEST_F(Painters, NextDrawsBackToFrontAndPushesEachSprite) {
    NextColors[1] = 2, NextColors[2] = 6, NextColors[3] = 8;
    // The count of sprites is NextBlock capped at 3, so 5 gives 3 and 0 gives none.
    const struct { int Count; size_t Pushes; } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {5, 3}};
    for (const auto &c : cases) {
        Pushes.clear();
        SDL_FillRect(Screen, nullptr, 0);
        NextBlock = c.Count;
        NextDirty = 1;
        DrawNext();
        EXPECT_EQ(NextDirty, 0);
        ASSERT_EQ(Pushes.size(), c.Pushes) << c.Count;
        for (size_t i = 0; i < Pushes.size(); ++i) {
            // Push i has k = Pushes - i, so the farthest sprite comes first. With two sprites: k 2
            // at (222, 7), then k 1 at (214, 11).
            const int k = static_cast<int>(c.Pushes - i);
            EXPECT_TRUE(SameRect(Pushes[i], 206 + 8 * k, 15 - 4 * k, 16, 16));
        }
        if (c.Count >= 1) {
            EXPECT_EQ(PixelAt(Screen, 215, 25), CenterCode(2, 0)) << "colour 1 in front at (214, 11)";
        }
        if (c.Count >= 2) {
            // (235, 10) lies inside only the k 2 box (222..237, 7..22), where colour 2 shows.
            EXPECT_EQ(PixelAt(Screen, 235, 10), CenterCode(6, 0));
        }
    }
    // NextBlock is shared state, so it is put back for the tests that follow.
    NextBlock = 1;
}

TEST_F(Painters, StatusRightAlignsEachNumberAndPushesItsOwnPatch) {
    Level = 7, Rest = 100, Step = 12345;
    StatusDirty = 1;
    DrawStatus();
    EXPECT_EQ(StatusDirty, 0);
    ASSERT_EQ(Pushes.size(), 3u);
    // Three patches of 38 x 18 at x 282, one on each of these rows.
    const int rows[3] = {2, 20, 38};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SameRect(Pushes[i], 282, rows[i], 38, 18));
    // the digits of Rest end at x 316 on row 20: ink near the edge, none past it
    int right = -1;
    // The scan looks for the rightmost pixel in Rest's row that differs from the backdrop.
    for (int y = 20; y < 38; ++y)
        for (int x = 282; x < 320; ++x)
            if (PixelAt(Screen, x, y) != BackCode(x, y) && x > right)
                right = x;
    EXPECT_GE(right, 312);
    EXPECT_LE(right, 316);
    EXPECT_EQ(PixelAt(Screen, 319, 30), BackCode(319, 30)) << "patch restored from the backdrop";
}

TEST_F(Painters, MessageWindowPushesOnlyItsRectangle) {
    ShowMessage("Level   3");
    ASSERT_EQ(Pushes.size(), 1u);
    EXPECT_TRUE(SameRect(Pushes[0], 40, 80, 150, 50));
    EXPECT_EQ(PixelAt(Screen, 40, 80), 0x204060u);
    EXPECT_EQ(PixelAt(Screen, 189, 129), 0x204060u);
    // A pixel of white ink in rows 100..117 shows that the text was drawn. Row 99 must still be
    // pure window colour.
    bool white = false; // the text hangs 20 pixels below the top
    for (int y = 100; y < 118; ++y)
        for (int x = 40; x < 190; ++x)
            white = white || PixelAt(Screen, x, y) == 0xFFFFFFu;
    EXPECT_TRUE(white);
    for (int x = 40; x < 190; ++x)
        ASSERT_EQ(PixelAt(Screen, x, 99), 0x204060u);

    Pushes.clear(); // a text wider than the window starts at its left edge
    ShowMessage("A message much too long for this small window indeed");
    ASSERT_EQ(Pushes.size(), 1u);
    EXPECT_TRUE(SameRect(Pushes[0], 40, 80, 150, 50));
    // The text starts inside the window, so column 39 gets no ink. The search at x 191 and beyond
    // then finds ink to the right of the window, even though only the window's rectangle is
    // pushed.
    bool inkAt40 = false;
    for (int y = 100; y < 118; ++y)
        inkAt40 = inkAt40 || PixelAt(Screen, 39, y) != 0;
    EXPECT_FALSE(inkAt40);
    bool beyond = false;
    for (int y = 100; y < 118; ++y)
        for (int x = 191; x < 320; ++x)
            beyond = beyond || PixelAt(Screen, x, y) != 0;
    EXPECT_TRUE(beyond) << "runs past the right edge";
}

TEST_F(Painters, DrawAllPushesPreviewThenScreenThenStatusAndStartsTheMessage) {
    // With NextBlock 2, the preview pushes two sprites before the full screen. Level 7 gives the
    // text "Level   7".
    Level = 7, NextBlock = 2, UndoAvailable = 1, OutsideDirty = 2, InsideChanged = 1;
    NextDirty = 1, StatusDirty = 1;
    Put(5, 5, 1, 3);
    DrawAll();
    EXPECT_EQ(UndoAvailable, 0);
    EXPECT_EQ(MessageTimer, 15);
    EXPECT_EQ(MessageText, "Level   7");
    EXPECT_EQ(OutsideDirty + InsideChanged + NextDirty + StatusDirty, 0);
    ASSERT_EQ(Pushes.size(), 6u);
    // The order is: preview sprites back to front, then the whole 320 x 240 screen, then the three
    // status patches.
    EXPECT_TRUE(SameRect(Pushes[0], 222, 7, 16, 16));
    EXPECT_TRUE(SameRect(Pushes[1], 214, 11, 16, 16));
    EXPECT_TRUE(SameRect(Pushes[2], 0, 0, 320, 240));
    EXPECT_TRUE(SameRect(Pushes[3], 282, 2, 38, 18));
    EXPECT_TRUE(SameRect(Pushes[4], 282, 20, 38, 18));
    EXPECT_TRUE(SameRect(Pushes[5], 282, 38, 38, 18));
    EXPECT_EQ(PixelAt(Screen, 0, 239), BackCode(0, 239));
    EXPECT_EQ(GetPixel(Screen, 40, 35), 0x606060u);
    // Cell (5, 5) is at (24 + 85, 19 + 85). The sprite's interior shows colour 1, motion 3.
    EXPECT_EQ(PixelAt(Screen, 24 + 85 + 3, 19 + 85 + 3), CenterCode(1, 3));
    NextBlock = 1;
}

TEST_F(Painters, DisplayCallsPushAndRestoreOnTheScreen) {
    PushRect(8, 1, 238, 238);
    ASSERT_EQ(Pushes.size(), 1u);
    EXPECT_TRUE(SameRect(Pushes[0], 8, 1, 238, 238));
    // The box 171 x 170 from (40, 35) ends at (210, 204), so (211, 204) stays black.
    RestoreBack(40, 35, 171, 170);
    EXPECT_EQ(PixelAt(Screen, 40, 35), BackCode(40, 35));
    EXPECT_EQ(PixelAt(Screen, 210, 204), BackCode(210, 204));
    EXPECT_EQ(PixelAt(Screen, 211, 204), 0u);
    // Moving or hiding the pointer adds nothing to the log.
    WarpPointer(41, 20);
    ShowPointer(0);
    EXPECT_EQ(Pushes.size(), 1u);
}

TEST(PaintersWithoutScreen, KeepOnlyTheirFlagBookkeeping) {
    SDL_Surface *saved = Screen;
    // The screen is taken away to run every painter without one, and is put back at the end.
    Screen = nullptr;
    std::vector<SDL_Rect> pushes;
    RecordPushes(&pushes);
    // DrawAll is checked by the StatusDirty flag it clears.
    const struct { const char *Name; std::function<void()> Paint; uint8_t *Flag; } cases[] = {
        {"DrawOutside", DrawOutside, &OutsideDirty},   {"DrawCursorChange", DrawCursorChange, &OutsideDirty},
        {"DrawInside", DrawInside, &InsideChanged},    {"DrawInsideChanged", DrawInsideChanged, &InsideChanged},
        {"DrawNext", DrawNext, &NextDirty},            {"DrawStatus", DrawStatus, &StatusDirty},
        {"DrawAll", DrawAll, &StatusDirty},
    };
    for (const auto &c : cases) {
        *c.Flag = 1;
        c.Paint();
        EXPECT_EQ(*c.Flag, 0) << c.Name;
    }
    // Even with no screen, ShowMessage still starts its timer at 15, as checked below.
    ShowMessage("Game over");
    DrawGrid();
    PushRect(0, 0, 320, 240);
    WarpPointer(1, 2);
    ShowPointer(1);
    RestoreBack(0, 0, 10, 10);
    EXPECT_TRUE(pushes.empty());
    EXPECT_EQ(MessageTimer, 15);
    // Only EXPECT checks run above, so the test always reaches the lines that stop the log and
    // give the screen back.
    RecordPushes(nullptr);
    Screen = saved;
}
