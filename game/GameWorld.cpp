#include "game/GameWorld.h"

#include "game/Field.h"
#include "game/Game.h"
#include "game/SOBottomPiece.h"
#include "game/SOPistonBase.h"

void TGame::ShareWorld() const {
    World.Light = Light;
    World.Wind = Wind;
    World.Cursor = Cursor;
    World.Stage = Stage;
    ShareMachineShake();
}

void ShareMachineShake() {
    TMachineShake& m = World.Machine;
    const TSceneObject* engine = GameObject(kSlotPistonBase);
    m.EngineRunning = engine && engine->State == TSOPistonBase::kRunning;
    const TSceneObject* piece = GameObject(kSlotBottomPiece);
    m.PieceLoose = piece && piece->State == TSOBottomPiece::kLoose;
    // Only the bottom piece has a fall time; another object in its slot shakes nothing.
    const auto* bottom = dynamic_cast<const TSOBottomPiece*>(piece);
    m.PieceFallTime = bottom ? bottom->FallTime : -3000;
}
