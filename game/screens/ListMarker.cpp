// The list marker over its save-under square.
#include "game/screens/ListMarker.h"

#include "game/draw/Draw.h"
#include "game/media/Images.h"

int MarkerSide() { return picMarkerUnder ? picMarkerUnder->h : 0; }

// The screen's pixels are converted into the marker file's format here and
// back on the restore, so the square returns exactly as it was.
static void SaveUnder(int X, int Y) {
    const int h = MarkerSide();
    if (h > 0)
        BlitPart(Screen, picMarkerUnder, X, Y, 0, 0, h, h);
}

static void Restore(int X, int Y) {
    const int h = MarkerSide();
    if (h > 0)
        BlitPartUpdate(picMarkerUnder, Screen, 0, 0, X, Y, h, h);
}

// Only the key-coloured pixels of a frame let the previous one through.
static void DrawFrame(const TListMarker &Marker) {
    const int h = MarkerSide();
    if (h > 0)
        BlitPartUpdate(picMarker, Screen, Marker.Frame * h, 0, Marker.X, Marker.Y, h, h);
}

void StartMarker(TListMarker &Marker, int X, int Y) {
    Marker = TListMarker{0, X, Y};
    SaveUnder(X, Y);
    DrawFrame(Marker);
}

void StepMarker(TListMarker &Marker) {
    Marker.Frame = (Marker.Frame + 1) % MarkerFrames;
    DrawFrame(Marker);
}

void MoveMarker(TListMarker &Marker, int X, int Y) {
    Restore(Marker.X, Marker.Y);
    Marker.X = X;
    Marker.Y = Y;
    SaveUnder(X, Y);
}
