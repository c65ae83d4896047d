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
    if (Game->Stage == 4 && !EmitterActive(StarsEmitter) && tap && tap->State == 2) {
        if (TSceneObject* piece = GameObject(kSlotBottomPiece)) piece->SetState(2);
        StartEmitterOver(StonesEmitter, 2000);
        PlaySound(SndStones);
    }
}
