/*
 * Eases the wheel towards the place and speed its state asks for; Spin carries the speed from step
 * to step and turns Angle.
 */
#include "game/SOGearwheel.h"

#include <cmath>

void TSOGearwheel::Init() { Spin = 0; }

void TSOGearwheel::Click() { ToggleState(kStill, kTurning); } // parked, it is still again

void TSOGearwheel::Update(float dt) {
    TSceneObject::Update(dt);
    if (Visible && State != kParked) {
        // It slides into the machine.
        approach(Position.x, RateStep(dt, 0.03L), 191);
        approach(Position.y, RateStep(dt, 0.015L), 47);
    }
    if (State == kParked) {
        // Parked aside, seen or not.
        approach(Position.x, RateStep(dt, 0.03L), 263);
        approach(Position.y, RateStep(dt, 0.015L), 83);
    }
    const float target = State == kTurning ? 30.0f : 0.0f;
    // The 10 gets a still wheel moving: a 16 ms step adds 0.16 at Spin 0 and 0.48 at Spin 20.
    approach(Spin, static_cast<float>((std::fabs(Spin) + 10.0L) * dt * 0.001L), target);
    Angle = static_cast<float>(Angle + static_cast<long double>(dt) * Spin * 0.001L);
}
