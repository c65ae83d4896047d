/*
 * Eases the marker toward the height for the current score, 250 plus 50 per point, by a step that
 * shrinks with the remaining distance.
 */
#include "game/SOState.h"

#include <cmath>

#include "game/Game.h"

void TSOState::Update(float dt) {
    TSceneObject::Update(dt);
    if (Game) {
        const float target = static_cast<float>(Game->Score * 50 + 250);
        approach(Position.y,
                 static_cast<float>(dt * std::fabs(static_cast<long double>(Position.y) - target) * 0.001L),
                 target);
    }
    // The marker never sways or shakes.
    Shake.x = 0;
    Shake.y = 0;
}
