#include "game/SOHouse1.h"

#include "game/Game.h"
#include "particles/ParticlesEmitter.h"

namespace {
// The chimney smokes while the house is lit.
void ChimneyRule(const TSceneObject& house) {
    if (house.State == 1) StopEmitterOver(TStoryEmitter::Smoke1, 1000);
    if (house.State == 2) StartEmitterOver(TStoryEmitter::Smoke1, 1000);
}
} // namespace

void TSOHouse1::Click() {
    if (!Game) return;
    if (Game->Stage != 4) {
        ToggleState(1, 2);
        ChimneyRule(*this);
    }
    // In stage 4 the house can only be lit, and only at night with the machine still whole.
    TSceneObject* piece = GameObject(kSlotBottomPiece);
    if (Game->Stage == 4 && Game->Sky < 0.45L && State == 1 && piece && piece->State == 1) {
        SetState(2);
        ChimneyRule(*this);
        StartEmitterOver(TStoryEmitter::Stars, 7000);
        Game->StartEvent(20);
    }
}

void TSOHouse1::Update(float dt) {
    TSceneObject::Update(dt);
    if (TParticlesEmitter* e = GameEmitter(TStoryEmitter::Smoke1))
        e->Origin = MakeVec3(286 + Shake.x, 244 + Shake.y, 0);
}
