// The menu column: labels, the highlight bar and its glide, and the wipe.
#include "game/screens/Menu.h"

#include "device/VideoLock.h"
#include "game/Pacing.h"
#include "game/board/GameState.h"
#include "game/draw/Draw.h"
#include "game/media/Images.h"
#include "game/media/Sounds.h"

const char *const MenuItems[MenuItemCount] = {"New", "Load", "Save...", "Options", "Rules"};

namespace {

constexpr uint32_t LabelColor = 0xFF8080;
constexpr int LabelLeft = 248, LabelRight = 316, LabelTop = 86;
constexpr int BarX = 248, BarTop = 87, BarW = 72, BarH = 20;
constexpr int RowPitch = 20;
constexpr int ColumnX = 246, ColumnW = 72;
constexpr int RestoreY = 87, RestoreH = 123; // what DrawMenu restores
constexpr int BandY = 74, BandH = 134;       // what each animation drawing restores and pushes

constexpr int WipeGrid = 6, WipeTile = 37, WipeLeft = 14, WipeTop = 8;
constexpr uint32_t WipeTileDelayMs = 10;

int32_t BarY(int32_t Row) { return BarTop + RowPitch * Row; }
int32_t LabelY(int32_t Row) { return LabelTop + RowPitch * Row; }

// Only the new row's label and those beyond it in the direction of travel
// spread: the new row's by the full |d| x u, the next by half, and so on.
int32_t LabelOffset(int32_t Item, int32_t New, int32_t D, int32_t U) {
    if (D > 0 && Item >= New)
        return D * U / (Item - New + 1);
    if (D < 0 && Item <= New)
        return D * U / (New - Item + 1);
    return 0;
}

TMenuDrawing Drawing(int32_t Bar, int32_t New, int32_t D, int32_t U) {
    TMenuDrawing drawing{Bar, {}};
    for (int i = 0; i < MenuItemCount; ++i)
        drawing.LabelY[i] = LabelY(i) + LabelOffset(i, New, D, U);
    return drawing;
}

// The bar and the labels, clipped to the column's band. The bar is wider than
// the restored rectangles and the wrap glide starts above the band; whatever
// lay outside would never be restored or pushed. Caller holds the video lock.
void DrawBarAndLabels(const int32_t *Bar, const int32_t (&Labels)[MenuItemCount]) {
    SDL_Rect band{ColumnX, BandY, ColumnW, BandH};
    SDL_SetClipRect(Screen, &band);
    if (Bar)
        BlitPart(picSpot, Screen, 0, 0, BarX, *Bar, BarW, BarH);
    for (int i = 0; i < MenuItemCount; ++i) {
        SDL_Rect r;
        MakeRect(r, LabelLeft, Labels[i], LabelRight, 0);
        DrawTextIn(Screen, MenuItems[i], r, LabelColor, taCenter);
    }
    SDL_SetClipRect(Screen, nullptr);
}

} // namespace

TMenuAnimation PlanMenuAnimation(int32_t Old, int32_t New) {
    // On a wrap the bar enters from one row beyond the end it wraps from.
    if (Old == MenuItemCount - 1 && New == 0)
        Old = -1;
    else if (Old == 0 && New == MenuItemCount - 1)
        Old = MenuItemCount;
    const int32_t d = 2 * (New - Old);
    TMenuAnimation plan{};
    int n = 0;
    for (int32_t s = 0; s <= 10; ++s) // glide to the new row
        plan[n++] = Drawing(BarY(Old) + s * d, New, d, s);
    for (int32_t s = 10; s >= -8; --s) // labels settle, overshooting by four steps
        plan[n++] = Drawing(BarY(New), New, d, s >= -4 ? s : -s - 8);
    return plan;
}

void DrawMenu() {
    if (!Screen)
        return;
    TVideoLock lock;
    BlitPart(picBack, Screen, ColumnX, RestoreY, ColumnX, RestoreY, ColumnW, RestoreH);
    int32_t labels[MenuItemCount];
    for (int i = 0; i < MenuItemCount; ++i)
        labels[i] = LabelY(i);
    const int32_t bar = BarY(MenuState);
    DrawBarAndLabels(MenuState != MenuClosed ? &bar : nullptr, labels);
}

void AnimateMenu(int32_t Old) {
    if (!Screen)
        return;
    const TMenuAnimation plan = PlanMenuAnimation(Old, MenuState);
    for (const TMenuDrawing &drawing : plan) {
        TVideoLock lock;
        BlitPart(picBack, Screen, ColumnX, BandY, ColumnX, BandY, ColumnW, BandH);
        DrawBarAndLabels(&drawing.BarY, drawing.LabelY);
        UpdateRect(Screen, ColumnX, BandY, ColumnW, BandH);
    }
}

void MenuUp() {
    PlaySoundEffect(sndMenu);
    const int32_t old = MenuState;
    MenuState = static_cast<uint8_t>((old + MenuItemCount - 1) % MenuItemCount);
    AnimateMenu(old);
}

void MenuDown() {
    PlaySoundEffect(sndMenu);
    const int32_t old = MenuState;
    MenuState = static_cast<uint8_t>((old + 1) % MenuItemCount);
    AnimateMenu(old);
}

std::array<TWipeTile, WipeTiles> WipeTileOrder() {
    std::array<TWipeTile, WipeTiles> order{};
    int n = 0;
    const int last = WipeGrid - 1;
    for (int diagonal = 0; diagonal <= 2 * last; ++diagonal) {
        // The upper diagonals run up and to the right from column 0, the
        // lower ones down and to the left from column 5.
        if (diagonal <= last)
            for (int col = 0; col <= diagonal; ++col)
                order[n++] = {col, diagonal - col};
        else
            for (int col = last; col >= diagonal - last; --col)
                order[n++] = {col, diagonal - col};
    }
    return order;
}

void MenuWipe() {
    if (!Screen)
        return;
    // A skin without the picture shows the screens over the board as it is.
    SDL_Surface *picture = LoadKeyedPicture(SkinPath("menu.bmp"));
    if (!picture)
        return;
    for (const TWipeTile &tile : WipeTileOrder()) {
        BlitPartUpdate(picture, Screen, WipeTile * tile.Col, WipeTile * tile.Row,
                       WipeLeft + WipeTile * tile.Col, WipeTop + WipeTile * tile.Row, WipeTile,
                       WipeTile);
        PaceDelay(WipeTileDelayMs);
    }
    SDL_FreeSurface(picture);
}
