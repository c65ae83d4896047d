#include "game/SOHouse2.h"

#include "game/Game.h"
#include "particles/ParticlesEmitter.h"

void TSOHouse2::Click() {
    ToggleState(1, 2);
    if (State == 1) StopEmitterOver(TStoryEmitter::Smoke2, 1000);
    if (State == 2) StartEmitterOver(TStoryEmitter::Smoke2, 1000);
}

void TSOHouse2::Update(float dt) {
    TSceneObject::Update(dt);
    if (TParticlesEmitter* e = GameEmitter(TStoryEmitter::Smoke2))
        e->Origin = MakeVec3(329 + Shake.x, 237 + Shake.y, 0);
}
