#include "game/SOBottomPiece.h"

#include "base/Random.h"
#include "game/Field.h"
#include "game/GameWorld.h"
#include "game/Story.h"

void TSOBottomPiece::Init() { FallTime = 3000; }

void TSOBottomPiece::Update(float dt) {
    TSceneObject::Update(dt);
    // The piece moves with the bottom it belongs to.
    if (TSceneObject* bottom = GameObject(kSlotBottom)) Shake = bottom->Shake;
    if (State == kFixed) return;

    const float old = FallTime;
    if (FallTime > -10000) FallTime -= dt;
    if (FallTime < 0 && old >= 0) BottomPieceBreaksAway();
    if (FallTime > -1000) {
        // Trembles harder the closer it comes to breaking away.
        const float u = Random();
        if (u > 1 - (FallTime + 1000.0L) / 3000) {
            const long double a = (3000.0L - FallTime) / 1000;
            const float s1 = RandomSym();
            const float s2 = RandomSym();
            Shake.x = static_cast<float>(a * s1);
            Shake.y = static_cast<float>(a * s2);
        }
    }
    if (FallTime <= 0) {
        Position.x = static_cast<float>(Position.x + dt * 0.02L);
        Position.y = static_cast<float>(Position.y - dt * 0.06L);
        Angle = static_cast<float>(Angle - dt * 0.02L);
    }
    ShareMachineShake(); // the objects after it in this pass shake by its new fall time
}
