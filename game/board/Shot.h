// B in play shoots the cursor's blocks; in the menu it opens the item. A undoes.
#pragma once

// Menu open: runs the highlighted item's screen, then repaints the board area
// and closes the menu. In play: the shot (refused shots count as steps too).
void DropOrOk();
// Puts back the board, the queue colours and the preview from before the
// last accepted shot. The caller checks UndoAvailable.
void Undo();
