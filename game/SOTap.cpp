/*
 * Toggles the tap on a click, makes the water emitter and its sprite follow the new state, and
 * keeps that emitter at a fixed offset from the shaken tap.
 */
#include "game/SOTap.h"

#include "game/Field.h"
#include "particles/ParticlesEmitter.h"

void TSOTap::Click() {
    ToggleState(kClosed, kOpen);
    // State already holds the toggled value here.
    if (State == kClosed)
        StopEmitterOver(TStoryEmitter::Water, 0);
    else
        StartEmitterOver(TStoryEmitter::Water, 2000);
    // The sprite lends the falling water its hit box and tooltip.
    if (TSceneObject* water = GameObject(kSlotTapWater)) water->Visible = State == kOpen;
}

void TSOTap::Update(float dt) {
    TSceneObject::Update(dt);
    if (TParticlesEmitter* e = GameEmitter(TStoryEmitter::Water))
        e->Origin = MakeVec3(static_cast<float>(static_cast<long double>(Position.x) + Shake.x - 28),
                             static_cast<float>(static_cast<long double>(Position.y) + Shake.y - 25), 0);
}
