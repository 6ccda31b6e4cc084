// The rules screen: title, author, the picture of the controls and a label
// for each control's action.
#include "game/screens/Screens.h"

#include "device/GP2Xjoy.h"
#include "game/draw/Draw.h"
#include "game/screens/ModalScreen.h"

namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr int TitleLeft = 35, TitleWidth = 187;

struct TControlLabel {
    const char *Text;
    int X, Y;
    uint32_t Color;
};

// The d-pad, A, X, B, Y, START, SELECT and the volume keys, in that order;
// each label lies beside its control on the picture.
const TControlLabel ControlLabels[] = {
    {"Cursor moving", 45, 65, 0xFF00FF}, {"Undo/Cancel", 45, 82, 0x4040FF},
    {"Menu", 130, 82, 0xFFA040},         {"Drop/Ok", 152, 97, 0x40FF40},
    {"Save 8", 160, 125, 0x40FFFF},      {"Exit", 160, 151, 0x40FFFF},
    {"Power save", 100, 173, 0x40FFFF},  {"Sound volume", 40, 187, 0x40FFFF},
};

void DrawRules() {
    DrawSkinPicture("buttons.bmp", 46, 105);
    DrawCentredLine("Zantro, ver. 1.1", 32, White, TitleLeft, TitleWidth);
    DrawCentredLine("by the Zantro team", 48, White, TitleLeft, TitleWidth);
    for (const TControlLabel &label : ControlLabels)
        DrawText(Screen, label.Text, label.X, label.Y, label.Color);
}

bool ClosesRules(int32_t Button) { return Button == bnA || Button == bnB || Button == bnClick; }

} // namespace

void RulesScreen() {
    DrawRules();
    PushBoardArea();
    WaitForModalAnswer(ClosesRules);
}
