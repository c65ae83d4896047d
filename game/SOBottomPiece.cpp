#include "game/SOBottomPiece.h"

#include "game/Game.h"
#include "game/Timer.h"
#include "shell/Random.h"

void TSOBottomPiece::Init() { FallTime = 3000; }

void TSOBottomPiece::Update(float dt) {
    TSceneObject::Update(dt);
    // The piece moves with the bottom it belongs to.
    if (TSceneObject* bottom = GameObject(kSlotBottom)) Shake = bottom->Shake;
    if (State == 1) return;

    const float old = FallTime;
    if (FallTime > -10000) FallTime -= dt;
    if (FallTime < 0 && old >= 0) {
        // It breaks away: a flash of lightning, and the story moves on three seconds later.
        StopEmitterOver(StonesEmitter, 2000);
        if (ThunderTimer) ThunderTimer->Start(200 + Random() * 200);
        if (Game) Game->StartEvent(3);
    }
    if (FallTime > -1000) {
        // Trembles harder the closer it comes to breaking away.
        const float u = Random();
        if (u > 1 - (FallTime + 1000) / 3000) {
            const float a = (3000 - FallTime) / 1000;
            const float s1 = RandomSym();
            const float s2 = RandomSym();
            Shake.x = a * s1;
            Shake.y = a * s2;
        }
    }
    if (FallTime <= 0) {
        Position.x += dt * 0.02f;
        Position.y -= dt * 0.06f;
        Angle -= dt * 0.02f;
    }
}
