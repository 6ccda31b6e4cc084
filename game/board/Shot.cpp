#include "game/board/Shot.h"

#include "game/board/GameState.h"
#include "game/board/Lanes.h"
#include "game/board/Random.h"
#include "game/board/Rules.h"
#include "game/draw/Display.h"
#include "game/draw/Painters.h"
#include "game/media/MusicControl.h"
#include "game/media/Sounds.h"
#include "game/screens/Menu.h"
#include "game/screens/ModalScreen.h"
#include "game/screens/Screens.h"

#include <cstring>

static void RunMenuItem(uint8_t Item) {
    switch (Item) {
    case 0: NewGameScreen(); break;
    case 1: LoadScreen(); break;
    case 2: SaveScreen(); break;
    case 3: OptionsScreen(); break;
    case 4: RulesScreen(); break;
    default: break;
    }
}

static void OpenMenuItem() {
    if (MusicPaused())
        ResumeMusic();
    MenuWipe();
    RunMenuItem(MenuState);
    // The screen's buttons acted inside it; the rest of the frame's scan,
    // over the reading that opened it, is left out.
    EndFrameScan();
    RestoreBack(14, 8, 222, 222);
    DrawOutside();
    DrawGrid();
    DrawInside();
    // The outer queue slots reach past the restored patch: push them too.
    PushRect(QueueAreaX, QueueAreaY, QueueAreaW, QueueAreaH);
    MenuState = MenuClosed;
    DrawMenu();
    PushRect(246, 77, 72, 123);
    StatusDirty = 1;
    // The restored patch covers the preview: draw it now, as a message that
    // follows a load, a save or a new game holds the next game step back.
    DrawNext();
    ShowPointer(1);
}

static void TakeUndoCopy() {
    std::memcpy(InsideUndo, Inside, sizeof *Inside);
    std::memcpy(NextColorsUndo, NextColors, sizeof NextColors);
    std::memcpy(OutsideUndo, Outside, sizeof *Outside);
    UndoAvailable = 1;
}

// The lane's queue moves one slot toward the board and refills from the preview.
static void AdvanceQueue(int32_t Side, int32_t Lane) {
    Outside->Slot(Side, Lane, 1).Color = Outside->Slot(Side, Lane, 2).Color;
    Outside->Slot(Side, Lane, 2).Color = Outside->Slot(Side, Lane, 3).Color;
    Outside->Slot(Side, Lane, 3).Color = NextColors[1];
    NextColors[1] = NextColors[2];
    NextColors[2] = NextColors[3];
    NextColors[3] = static_cast<uint8_t>(Random(static_cast<uint32_t>(Colors)));
}

static void Shoot() {
    const int32_t side = CursorSide, lane = CursorLane, depth = CursorDepth;
    PlaySoundEffect(sndStep);
    TakeUndoCopy();
    // Slot 1 lands deepest, the last slot pushed in the edge cell.
    for (int k = 1; k <= depth; ++k) {
        const TCellPos pos = LaneCell(side, lane, depth - k + 1);
        TInsideBlock &cell = Inside->Cell(pos.X, pos.Y);
        cell.Color = Outside->Slot(side, lane, k).Color;
        cell.Motion = OppositeSide(side);
        cell.Empty = 0;
        cell.Changed = 1;
    }
    for (int k = 1; k <= depth; ++k)
        AdvanceQueue(side, lane);
    // The lane's new colours show at the next game step, whatever its glow
    // does then and wherever the cursor has gone by then; a full repaint
    // already asked for (an undo in the same frame) stays.
    MarkLaneChanged(side, lane);
    Moving = 1;
    InsideChanged = 1;
    NextDirty = 1;
}

void DropOrOk() {
    if (MenuState != MenuClosed) {
        OpenMenuItem();
        return;
    }
    if (CanShoot(CursorSide, CursorLane, CursorDepth))
        Shoot();
    else
        PlaySoundEffect(sndNoStep);
    // Every try counts, a refused one too, and the panel shows it at once.
    ++Step;
    StatusDirty = 1;
}

void Undo() {
    PlaySoundEffect(sndUndo);
    // Only cells whose look differs are repainted; motion codes do not show.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TInsideBlock &old = InsideUndo->Cell(x, y);
            const TInsideBlock &now = Inside->Cell(x, y);
            old.Changed = old.Empty != now.Empty || old.Color != now.Color ? 1 : 0;
        }
    std::memcpy(Inside, InsideUndo, sizeof *Inside);
    std::memcpy(NextColors, NextColorsUndo, sizeof NextColors);
    for (int s = 1; s <= 4; ++s)
        for (int l = 1; l <= 10; ++l)
            for (int d = 1; d <= 3; ++d)
                Outside->Slot(s, l, d).Color = OutsideUndo->Slot(s, l, d).Color;
    InsideChanged = 1;
    OutsideDirty = 2;
    StatusDirty = 1;
    NextDirty = 1;
    UndoAvailable = 0;
}
