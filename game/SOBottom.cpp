#include "game/SOBottom.h"

#include "audio/Sound.h"
#include "game/Game.h"

void TSOBottom::Click() {
    if (!Game) return;
    TSceneObject* engine = GameObject(kSlotPistonBase);
    if (Game->Stage == 1 && engine && engine->State == 2) {
        // Stamping on the running machine breaks it: the gearwheel falls out.
        if (TSceneObject* wheel = GameObject(kSlotGearwheel)) wheel->Show();
        Game->AdvanceStage(-1);
    }
    TSceneObject* tap = GameObject(kSlotTap);
    TSceneObject* piece = GameObject(kSlotBottomPiece);
    // Only the piece still in place comes loose, and the stones with it: the piece's fall stops
    // them, once, so stones started again after that would fall for the rest of the game.
    if (Game->Stage == 4 && !EmitterActive(TStoryEmitter::Stars) && tap && tap->State == 2 && piece &&
        piece->State == 1) {
        piece->SetState(2);
        StartEmitterOver(TStoryEmitter::Stones, 2000);
        PlaySound(SndStones);
    }
}
