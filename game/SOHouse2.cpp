/*
 * A click flips the house between dark and lit and fades its smoke to match.
 */
#include "game/SOHouse2.h"

#include "game/Field.h"
#include "particles/ParticlesEmitter.h"

void TSOHouse2::Click() {
    ToggleState(kDark, kLit);
    if (State == kDark) StopEmitterOver(TStoryEmitter::Smoke2, 1000);
    if (State == kLit) StartEmitterOver(TStoryEmitter::Smoke2, 1000);
}

void TSOHouse2::Update(float dt) {
    TSceneObject::Update(dt);
    // The origin follows Shake but not Position, so moving the house means changing these numbers.
    if (TParticlesEmitter* e = GameEmitter(TStoryEmitter::Smoke2))
        e->Origin = MakeVec3(329 + Shake.x, 237 + Shake.y, 0);
}
