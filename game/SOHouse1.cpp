#include "game/SOHouse1.h"

#include "game/Field.h"
#include "game/Game.h"
#include "game/Story.h"
#include "particles/ParticlesEmitter.h"

void TSOHouse1::FollowChimney() {
    if (State == kDark) StopEmitterOver(TStoryEmitter::Smoke1, 1000);
    if (State == kLit) StartEmitterOver(TStoryEmitter::Smoke1, 1000);
}

void TSOHouse1::Click() {
    if (!Game) return;
    // In stage 4 the house can only be lit, and only by the story's rule.
    if (Game->Stage != 4) {
        ToggleState(kDark, kLit);
        FollowChimney();
    }
    LightHouseAtNight(*this);
}

void TSOHouse1::Update(float dt) {
    TSceneObject::Update(dt);
    if (TParticlesEmitter* e = GameEmitter(TStoryEmitter::Smoke1))
        e->Origin = MakeVec3(286 + Shake.x, 244 + Shake.y, 0);
}
