/*
 * Checks how RemoveGroups clears orthogonally joined groups of three or more blocks of one colour,
 * and how FloodCount counts and marks one group in Match. Each board comes from SetBoard with a
 * picture: one string per row from the top, two characters per cell (a colour digit and a motion
 * sign), and ".." for an empty cell.
 */
#include "BoardFixture.h"

#include "game/board/Rules.h"

#include <cstring>

using GroupsTest = BoardTest;

TEST_F(GroupsTest, GroupsOfThreeOrMoreVanishAndSmallerOnesStay) {
    const struct {
        const char *name;
        TPicture before, after;
    } cases[] = {
        {"an L of three",
         {"", "..1o", "..1o1o"},
         {}},
        {"two separate pairs of one colour",
         {"1o1o", "", "", "", "........1o", "........1o"},
         {"1o1o", "", "", "", "........1o", "........1o"}},
        {"a pair beside a triple of another colour",
         {"2o2o3o", "....3o3o"},
         {"2o2o"}},
        {"diagonal neighbours do not join",
         {"2o", "..2o", "....2o"},
         {"2o", "..2o", "....2o"}},
        {"resting and flying blocks group alike",
         {"", "", "", "......0o0>0v"},
         {}},
        {"two groups in one pass, a T and a line",
         {"4o4o4o......1o", "..4o........1o", "............1o..2o"},
         {"", "", "................2o"}},
        {"no joining across the end of a column",
         {"..7o", "", "", "", "", "", "", "", "7o", "7o"},
         {"..7o", "", "", "", "", "", "", "", "7o", "7o"}},
    };
    // The last case pairs (1, 10) with (2, 1), cells that sit next to each other when the board is
    // walked column by column as one run of 100; those blocks must still count as two separate
    // groups.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.before);
        // Moving is raised first so that RemoveGroups is seen clearing it. InsideChanged starts at
        // 0 and must become 1 only when some group went.
        Moving = 1;
        InsideChanged = 0;
        RemoveGroups();
        EXPECT_EQ(BoardPicture(), Full(c.after));
        EXPECT_EQ(Moving, 0);
        EXPECT_EQ(InsideChanged, Full(c.before) != Full(c.after) ? 1 : 0);
    }
}

TEST_F(GroupsTest, RemovedCellsAreMarkedForRepaintAndKeepTheirOldRecord) {
    SetBoard({"", "..3>3<3o"});
    RemoveGroups();
    for (int x = 2; x <= 4; ++x) {
        const TInsideBlock &cell = Inside->Cell(x, 2);
        EXPECT_EQ(cell.Empty, 1);
        EXPECT_EQ(cell.Changed, 1);
        EXPECT_EQ(cell.Color, 3);
    }
    // Motion survives as well: cell (3, 2) was drawn as "3<", motion code 1.
    EXPECT_EQ(Inside->Cell(3, 2).Motion, 1);
}

TEST_F(GroupsTest, ABoardOfOneColourVanishesWhole) {
    TPicture rows(10, std::string());
    for (auto &row : rows)
        for (int x = 0; x < 10; ++x)
            row += "5o";
    SetBoard(rows);
    RemoveGroups();
    EXPECT_EQ(BoardPicture(), Full({}));
}

TEST_F(GroupsTest, CountingMarksTheWholeGroupOnce) {
    SetBoard({"1o1o", "..1o2o", "....2o"});
    // Match is zeroed by hand because FloodCount only adds marks. The start (2, 2) joins (2, 1)
    // and (1, 1) in colour 1, while (3, 2) and (3, 3) hold colour 2.
    std::memset(Match, 0, sizeof *Match);
    int32_t n = 0;
    FloodCount(2, 2, 1, n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Match->Mark(1, 1), 1);
    EXPECT_EQ(Match->Mark(3, 2), 0);
    int32_t again = 0;
    FloodCount(1, 1, 1, again);
    EXPECT_EQ(again, 0) << "a marked group is not counted twice";
    int32_t other = 0;
    FloodCount(3, 2, 1, other);
    EXPECT_EQ(other, 0) << "another colour is not counted";
}
