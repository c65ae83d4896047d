#include "game/SOGround.h"

#include "game/Game.h"
#include "particles/PEFlowers.h"
#include "particles/SOParticles.h"

void TSOGround::Click() {
    TSOParticles* bed = GameObjectAs<TSOParticles>(kSlotFlowerBed);
    if (bed)
        if (auto* flowers = static_cast<TPEFlowers*>(GameEmitter(bed->EmitterIndex)))
            flowers->SwayTarget = 3.5f; // the flowers shiver and calm down again
    if (Game && Game->Stage == 2 && EmitterActive(TStoryEmitter::Rain)) {
        if (bed) bed->StartEmitter(2000);
        Game->AdvanceStage(+1);
    }
}

void TSOGround::Draw() { TSceneObject::Draw(); }
