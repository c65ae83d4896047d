/*
 * Passes a click on to the leaves, the sound and the story, and keeps the leaf emitter on the
 * shaken tree.
 */
#include "game/SOTree.h"

#include "audio/Sound.h"
#include "game/Field.h"
#include "game/Story.h"
#include "particles/PELeaves.h"

void TSOTree::Click() {
    auto* leaves = static_cast<TPELeaves*>(GameEmitter(TStoryEmitter::Leaves));
    if (leaves) leaves->SwayTarget = 3.5f;
    PlaySound(SndTree);
    // Outside stage 2, or without rain, this changes nothing.
    StripTree(*this);
}

void TSOTree::Update(float dt) {
    TSceneObject::Update(dt);
    if (TParticlesEmitter* e = GameEmitter(TStoryEmitter::Leaves))
        e->Origin = MakeVec3(Position.x + Shake.x,
                             static_cast<float>(static_cast<long double>(Position.y) + Shake.y + 10), 0);
}
