/*
 * A click flips the state at once; Update then swings Angle after it.
 */
#include "game/SOLever.h"

#include "audio/Sound.h"

void TSOLever::Click() {
    ToggleState(kOff, kOn);
    PlaySound(SndLever);
}

void TSOLever::Update(float dt) {
    TSceneObject::Update(dt);
    approach(Angle, RateStep(dt, 0.07L), State == kOn ? -30.0f : 30.0f);
}
