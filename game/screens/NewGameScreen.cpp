// The new-game question: throw the running game away and start at level 1?
#include "game/screens/Screens.h"

#include "device/GP2Xjoy.h"
#include "game/board/Rules.h"
#include "game/draw/Draw.h"
#include "game/screens/ModalScreen.h"

namespace {

constexpr uint32_t White = 0xFFFFFF, Yellow = 0xFFFF;

void DrawQuestion() {
    DrawCentredLine("New game", 30, White);
    DrawCentredLine("Your game will be aborted", 90, Yellow);
    DrawCentredLine("Do you want to continue?", 110, Yellow);
    DrawText(Screen, "OK", 50, 180, White);
    DrawText(Screen, "Cancel", 130, 180, White);
    DrawSkinPicture("a.bmp", 180, 181);
    DrawSkinPicture("b.bmp", 80, 181);
}

// Every qualifying button of a poll acts: B and the stick click together
// start level 1 twice.
bool Answer(int32_t Button) {
    switch (Button) {
    case bnA:
        return true;
    case bnB:
    case bnClick:
        StartNewGame();
        return true;
    default:
        return false;
    }
}

} // namespace

void NewGameScreen() {
    DrawQuestion();
    PushBoardArea();
    WaitForModalAnswer(Answer);
}
