// The animated marker in front of the selected row of the load, save and
// options screens. It draws frame after frame of the skin's marker over the
// screen; the square it covers is kept in picMarkerUnder and put back when
// the marker moves on.
#pragma once

#include <cstdint>

constexpr int32_t MarkerFrames = 8;

struct TListMarker {
    int32_t Frame; // 0..7, the frame drawn last
    int X, Y;      // top-left corner of the square at the selected row
};

// Side of the marker's square: the height of picMarkerUnder (0 without one).
int MarkerSide();
// Keeps the screen square at (X, Y), then draws frame 0 there.
void StartMarker(TListMarker &Marker, int X, int Y);
// The next frame (7 is followed by 0), drawn and pushed.
void StepMarker(TListMarker &Marker);
// Puts the kept square back and keeps the one at the new place; the marker
// shows there from the next step on, the frame count going on.
void MoveMarker(TListMarker &Marker, int X, int Y);
