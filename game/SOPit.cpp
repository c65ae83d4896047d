#include "game/SOPit.h"

#include "audio/Sound.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/SOLever.h"
#include "game/SOPitLamp.h"

namespace {
// The raised lamp takes the lever's state as it is.
static_assert(TSOPitLamp::kDark == TSOLever::kOff && TSOPitLamp::kLit == TSOLever::kOn);

// The pit cannot be opened once the story has ended badly.
bool Sealed() { return Game && Game->Stage == 5 && Game->Score <= 0; }
} // namespace

void TSOPit::Click() {
    ToggleState(kClosed, kOpen);
    if (Sealed()) SetState(kClosed);
    if (State == kClosed)
        if (TSceneObject* lamp = GameObject(kSlotLamp)) lamp->SetState(TSOPitLamp::kDark);
    if (!Sealed()) PlaySound(SndPit);
}

void TSOPit::Update(float dt) {
    TSceneObject::Update(dt);
    TSceneObject* gate = GameObject(kSlotPitGate);
    TSceneObject* strut = GameObject(kSlotPitStrut);
    TSceneObject* lamp = GameObject(kSlotLamp);
    TSceneObject* lever = GameObject(kSlotLever);
    if (!gate || !strut || !lamp) return;
    const Vec3 p = Position;

    // The strut and the lamp rise only once the gate has slid far enough aside.
    const bool open = State == kOpen && p.x + 15.0L < gate->Position.x;
    approach(strut->Position.y, RateStep(dt, 0.02L), p.y + (open ? 17 : 5));
    approach(lamp->Position.y, RateStep(dt, 0.03L), p.y + (open ? 28 : -5));
    if (p.y + 27.0L > lamp->Position.y) {
        // Not fully up: the lamp stays dark.
        if (lamp->State == TSOPitLamp::kLit) lamp->SetState(TSOPitLamp::kDark);
    } else if (lever && lever->State != lamp->State) {
        lamp->SetState(lever->State);
    }
    // The gate closes only once the lamp has sunk below the hatch.
    const bool keepOpen = State == kOpen || lamp->Position.y > p.y;
    approach(gate->Position.x, RateStep(dt, 0.02L), p.x + (keepOpen ? 18 : 0));
}
