// What the load and save screens share: a title, a column of rows, the list
// marker in front of the selected row and a button scan over up, down, A, B
// and the stick click, over the frame loop's ButtonIndex as every menu
// screen's scan is.
#pragma once

#include "game/screens/ListMarker.h"

#include <cstdint>
#include <string>

constexpr int ListRowPitch = 18;
constexpr uint32_t ListTitleColor = 0xFFFFFF;
constexpr uint32_t ListRowColor = 0xFFFF;

struct TListScreen {
    int32_t First, Last;  // rows that can be selected
    int MarkerX;          // marker of row r at (MarkerX, MarkerTop + 18 r)
    int MarkerTop;
    int32_t Row;          // the selected row
    TListMarker Marker;
    bool Done;            // A, B or the stick click was pressed
};

// Title centred between x 14 and 236 at y 30, pushed PushW wide.
void DrawListTitle(const std::string &Title, int PushW);
// One row's text at (X, Y), pushed PushW wide.
void DrawListRow(const std::string &Text, int X, int Y, int PushW);

// Selects First and starts the marker there; the rows must be drawn.
void StartList(TListScreen &List, int32_t First, int32_t Last, int MarkerX, int MarkerTop);
// One 40 ms pass: the marker's next frame, a button reading and the scan.
// Up and down move with wrap (not at all with a single row); A, B and the
// stick click set Done. Every flagged button of the reading acts, so the
// result counts the confirms (B, stick click) of the pass, all for Row as it
// stands afterwards. Without a button reader the list is done at once; a
// closed window makes it done with no confirm, as A does.
int32_t ListPass(TListScreen &List);
