/*
 * A click stirs the flower bed, if there is one, and calls BloomFlowers either way.
 */
#include "game/SOGround.h"

#include "game/Field.h"
#include "game/Story.h"
#include "particles/PEFlowers.h"
#include "particles/SOParticles.h"

void TSOGround::Click() {
    TSOParticles* bed = GameObjectAs<TSOParticles>(kSlotFlowerBed);
    // The cast is unchecked: the bed's emitter must be a TPEFlowers.
    if (bed)
        if (auto* flowers = static_cast<TPEFlowers*>(GameEmitter(bed->EmitterIndex)))
            flowers->SwayTarget = 3.5f; // the flowers shiver and calm down again
    BloomFlowers();
}

void TSOGround::Draw() { TSceneObject::Draw(); }
