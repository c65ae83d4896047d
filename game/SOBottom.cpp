/*
 * Hands a click to the story: BreakMachine first, then LoosenBottomPiece.
 */
#include "game/SOBottom.h"

#include "game/Story.h"

void TSOBottom::Click() {
    BreakMachine();
    LoosenBottomPiece();
}
