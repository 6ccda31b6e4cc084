// The board painters and the message window. Without a screen each keeps
// only its flag bookkeeping, so the board rules run and test without one.
#include "game/draw/Painters.h"

#include "device/VideoLock.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"
#include "game/screens/Menu.h"

#include <cstdio>

namespace {
// GridColor goes straight to PutPixel as a raw pixel value; the other three are colour words for
// the text calls.
constexpr uint32_t GridColor = 0x606060;
constexpr uint32_t LabelColor = 0xFF80C0;
constexpr uint32_t NumberColor = 0xFFFFFF;
constexpr uint32_t ShadowColor = 0x808080;
constexpr int WindowX = 40, WindowY = 80;
constexpr int StatusRowY[3] = {2, 20, 38};
constexpr const char *StatusLabels[3] = {"Level", "Rest", "Step"};

// Cell 1 starts at 41 across and 36 down, one pixel inside the first grid line, and each cell is
// 17 further on: cell 10 starts at 194, and its 16 pixels end just before the line at 210.
int CellX(int x) { return 24 + 17 * x; }
int CellY(int y) { return 19 + 17 * y; }

// One queue slot from its side's sheet; pushed when Push is set.
void DrawSlot(int Side, int Lane, int Slot, bool Push) {
    // The slot is taken only for the four sides: there is no side 0.
    if (Side < 1 || Side > 4)
        return;
    const TOutsideBlock &b = Outside->Slot(Side, Lane, Slot);
    SDL_Surface *sheet = nullptr;
    int sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0;
    // The left and right sheets hold frames across and colours down, each piece 10 x 16; the top
    // and bottom sheets are the transpose. Slot 1 sits next to the board and slot 3 is outermost:
    // on the left, slot 1 is at x 28 and slot 3 at x 6.
    switch (Side) {
    case 1:
    case 3:
        sheet = Side == 1 ? picLeft : picRight;
        sx = b.Frame * 10, sy = b.Color * 16, w = 10, h = 16;
        dx = Side == 1 ? 39 - 11 * Slot : 202 + 11 * Slot, dy = 19 + 17 * Lane;
        break;
    case 2:
    case 4:
        sheet = Side == 2 ? picTop : picBottom;
        sx = b.Color * 16, sy = b.Frame * 10, w = 16, h = 10;
        dx = 24 + 17 * Lane, dy = Side == 2 ? 34 - 11 * Slot : 197 + 11 * Slot;
        break;
    }
    if (Push)
        BlitPartUpdate(sheet, Screen, sx, sy, dx, dy, w, h);
    else
        BlitPart(sheet, Screen, sx, sy, dx, dy, w, h);
}

void DrawCell(int x, int y, bool Push) {
    const TInsideBlock &c = Inside->Cell(x, y);
    // An empty cell is painted only when pushed, by restoring its backdrop patch; the unpushed
    // full repaint runs over a backdrop that DrawGrid has already restored.
    if (c.Empty) {
        if (Push)
            BlitPartUpdate(picBack, Screen, CellX(x), CellY(y), CellX(x), CellY(y), 16, 16);
        return;
    }
    if (Push)
        BlitPartUpdate(picCenter, Screen, c.Motion * 16, c.Color * 16, CellX(x), CellY(y), 16, 16);
    else
        BlitPart(picCenter, Screen, c.Motion * 16, c.Color * 16, CellX(x), CellY(y), 16, 16);
}

void ClearLaneMarks() {
    for (uint16_t &marks : ChangedLanes)
        marks = 0;
}

// The marked lanes besides the two cursor lanes, which are painted anyway.
void DrawMarkedLanes() {
    for (int s = 1; s <= 4; ++s) {
        uint16_t marks = ChangedLanes[s];
        // DrawCursorChange has just pushed both cursor lanes, so their marks are dropped here to
        // avoid drawing them twice.
        if (s == PrevCursorSide)
            marks &= static_cast<uint16_t>(~LaneBit(PrevCursorLane));
        if (s == CursorSide)
            marks &= static_cast<uint16_t>(~LaneBit(CursorLane));
        // Bit 0 is read as lane 1, and the loop ends as soon as no marked bit is left.
        for (int l = 1; marks != 0; ++l, marks >>= 1)
            if (marks & 1)
                for (int d = 1; d <= 3; ++d)
                    DrawSlot(s, l, d, true);
    }
}

void DrawGridLines() {
    // Eleven lines each way, 17 pixels apart, spanning 40 to 210 across and 35 to 205 down.
    for (int i = 0; i <= 10; ++i) {
        const int line = 17 * i;
        for (int x = 40; x <= 210; ++x)
            PutPixel(Screen, x, 35 + line, GridColor);
        for (int y = 35; y <= 205; ++y)
            PutPixel(Screen, 40 + line, y, GridColor);
    }
}
} // namespace

void ShowMessage(const std::string &Text) {
    if (!Screen || !picWindow)
        return;
    const int w = picWindow->w, h = picWindow->h;
    BlitPart(picWindow, Screen, 0, 0, WindowX, WindowY, w, h);
    SDL_Rect r;
    // The shadow copy sits one pixel right of and below the text, and PlaceText grows the
    // one-pixel-high rectangle to the text's height.
    MakeRect(r, WindowX + 1, WindowY + 21, WindowX + 1 + w, 0);
    DrawTextIn(Screen, Text, r, ShadowColor, taCenter);
    MakeRect(r, WindowX, WindowY + 20, WindowX + w, 0);
    DrawTextIn(Screen, Text, r, NumberColor, taCenter);
    UpdateRect(Screen, WindowX, WindowY, w, h);
}

void DrawGrid() {
    if (!Screen)
        return;
    TVideoLock lock;
    // The backdrop under the grid is restored first, so old cells vanish before the lines go on;
    // if the lock fails, this patch stays without lines.
    BlitPart(picBack, Screen, 40, 35, 40, 35, 171, 170);
    const bool mustLock = SDL_MUSTLOCK(Screen);
    // PutPixel writes raw pixels, so the screen is locked whenever SDL requires it.
    if (mustLock && SDL_LockSurface(Screen) != 0) {
        std::printf("Can't lock screen : %s\n", SDL_GetError());
        std::fflush(stdout);
        return;
    }
    DrawGridLines();
    if (mustLock)
        SDL_UnlockSurface(Screen);
}

void DrawOutside() {
    if (Screen) {
        for (int l = 1; l <= 10; ++l)
            for (int d = 1; d <= 3; ++d)
                for (int s = 1; s <= 4; ++s)
                    DrawSlot(s, l, d, false);
    }
    ClearLaneMarks();
    OutsideDirty = 0;
}

void DrawCursorChange() {
    if (Screen) {
        for (int d = 1; d <= 3; ++d) {
            DrawSlot(PrevCursorSide, PrevCursorLane, d, true);
            DrawSlot(CursorSide, CursorLane, d, true);
        }
        DrawMarkedLanes();
    }
    ClearLaneMarks();
    OutsideDirty = 0;
}

void DrawInside() {
    if (Screen) {
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                DrawCell(x, y, false);
    }
    InsideChanged = 0;
}

void DrawInsideChanged() {
    if (Screen) {
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                if (Inside->Cell(x, y).Changed)
                    DrawCell(x, y, true);
    }
    InsideChanged = 0;
}

void DrawNext() {
    if (Screen) {
        // The highest preview is drawn first, so preview 1 ends on top. Each step moves 8 right
        // and 4 up: k 1 lands at (214, 11) and k 3 at (230, 3).
        for (int k = NextBlock; k >= 1; --k) {
            if (k > 3)
                continue; // only three preview colours exist
            BlitPartUpdate(picCenter, Screen, 0, NextColors[k] * 16, 206 + 8 * k, 15 - 4 * k, 16, 16);
        }
    }
    NextDirty = 0;
}

void DrawStatus() {
    if (Screen) {
        const int32_t values[3] = {Level, Rest, Step};
        for (int i = 0; i < 3; ++i) {
            const int y = StatusRowY[i];
            // Only x 282 to 320 is restored and pushed, so the labels that DrawAll draws from x
            // 248 stay. The number is right-justified to end at x 316.
            BlitPart(picBack, Screen, 282, y, 282, y, 38, 18);
            SDL_Rect r;
            MakeRect(r, 240, y, 316, 0);
            DrawTextIn(Screen, std::to_string(values[i]), r, NumberColor, taRightJustify);
            UpdateRect(Screen, 282, y, 38, 18);
        }
    }
    StatusDirty = 0;
}

void DrawAll() {
    // The undo copy is dropped, and the level message is armed for 15 counts of MessageTimer.
    UndoAvailable = 0;
    MessageTimer = 15;
    MessageText = "Level   " + std::to_string(Level);
    // Without a screen the painters still run, for their flag bookkeeping.
    if (!Screen) {
        DrawOutside();
        DrawInside();
        DrawNext();
        DrawStatus();
        return;
    }
    BlitPart(picBack, Screen, 0, 0, 0, 0, 320, 240);
    DrawOutside();
    DrawGrid();
    DrawInside();
    for (int i = 0; i < 3; ++i) {
        SDL_Rect r;
        MakeRect(r, 248, StatusRowY[i], 316, 0);
        DrawTextIn(Screen, StatusLabels[i], r, LabelColor, taLeftJustify);
    }
    DrawMenu();
    DrawNext();
    // One push covers the whole screen; DrawStatus then pushes its three number patches again.
    UpdateRect(Screen, 0, 0, 320, 240);
    DrawStatus();
}
