#include "game/SOGearwheel.h"

#include <cmath>

void TSOGearwheel::Init() { Spin = 0; }

void TSOGearwheel::Click() { ToggleState(1, 2); }

void TSOGearwheel::Update(float dt) {
    TSceneObject::Update(dt);
    if (Visible && State != 3) {
        // It slides into the machine.
        approach(Position.x, dt * 0.03f, 191);
        approach(Position.y, dt * 0.015f, 47);
    }
    if (State == 3) {
        // Parked aside, seen or not.
        approach(Position.x, dt * 0.03f, 263);
        approach(Position.y, dt * 0.015f, 83);
    }
    const float target = State == 2 ? 30.0f : 0.0f;
    approach(Spin, (std::fabs(Spin) + 10) * dt * 0.001f, target);
    Angle += dt * Spin * 0.001f;
}
