#include "game/SOPiston.h"

#include <cmath>

#include "base/World.h"

void TSOPiston::Init() {
    RestX = Position.x;
    Phase = 0;
}

void TSOPiston::Update(float dt) {
    TSceneObject::Update(dt);
    // A stopped piston pulls back to 25 units left of rest; a running one swings 25 either side.
    float target = RestX - 25;
    if (State == kRunning)
        target =
            static_cast<float>(RestX + 25 * std::sin(static_cast<long double>(GameTime) * 0.015L + Phase));
    approach(Position.x,
             static_cast<float>(dt * std::fabs(static_cast<long double>(target) - Position.x) * 0.005L),
             target);
}
