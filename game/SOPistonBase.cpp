#include "game/SOPistonBase.h"

#include "game/Field.h"
#include "game/GameWorld.h"
#include "game/SOPiston.h"

namespace {
// The pistons count their states as the engine does, so they take its state as it is.
static_assert(TSOPiston::kStopped == TSOPistonBase::kStopped &&
              TSOPiston::kRunning == TSOPistonBase::kRunning);

void SetPistons(uint8_t state) {
    for (int slot : {kSlotPiston1, kSlotPiston2})
        if (TSceneObject* p = GameObject(slot)) p->SetState(state);
}
} // namespace

void TSOPistonBase::Click() {
    ToggleState(kStopped, kRunning);
    if (State == kRunning) RunTime = 8000;
    SetPistons(State);
}

void TSOPistonBase::Update(float dt) {
    TSceneObject::Update(dt);
    if (State != kRunning) return;
    RunTime -= dt;
    if (RunTime < 0) {
        SetState(kStopped);
        SetPistons(TSOPiston::kStopped);
        ShareMachineShake(); // the objects after it in this pass already see the engine at rest
    }
}
