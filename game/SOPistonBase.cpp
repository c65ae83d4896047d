#include "game/SOPistonBase.h"

#include "game/Game.h"

namespace {
void SetPistons(uint8_t state) {
    for (int slot : {kSlotPiston1, kSlotPiston2})
        if (TSceneObject* p = GameObject(slot)) p->SetState(state);
}
} // namespace

void TSOPistonBase::Click() {
    ToggleState(1, 2);
    if (State == 2) RunTime = 8000;
    SetPistons(State);
}

void TSOPistonBase::Update(float dt) {
    TSceneObject::Update(dt);
    if (State != 2) return;
    RunTime -= dt;
    if (RunTime < 0) {
        SetState(1);
        SetPistons(1);
    }
}
