/*
 * Builds the heaviest scene on the global Game and ParticlesEngine and reports how many emitters
 * run; null slots in the emitter list are skipped throughout.
 */
#include "tools/bench/BusiestScene.h"

#include "game/Game.h"
#include "particles/ParticlesEngine.h"
#include "platform/ScriptedPlatform.h"
#include "shell/Screen.h"

void PointAt(ScriptedPlatform& platform, float x, float y) {
    const float s = Screen.Scale;
    PlatformEvent move;
    move.X = static_cast<int>(x * s);
    // Scene y counts up from the bottom edge: at scale 3, y = 280 lands 840 pixels above it.
    move.Y = static_cast<int>(Screen.Height - y * s);
    platform.Post(move);
}

size_t EmitterCount() {
    size_t n = 0;
    for (TParticlesEmitter* e : ParticlesEngine->Emitters)
        n += e ? 1 : 0;
    return n;
}

int ActiveEmitters() {
    int n = 0;
    for (TParticlesEmitter* e : ParticlesEngine->Emitters)
        n += e && e->Active ? 1 : 0;
    return n;
}

// An emitter still active but no longer emitting is started again too.
void StartEveryEmitter() {
    for (TParticlesEmitter* e : ParticlesEngine->Emitters)
        if (e && !(e->Active && e->Emitting)) e->Start(1000);
}

void ForceBusiestScene() {
    for (int k = 0; k < 4; ++k)
        Game->AdvanceStage(-1);
    Game->EventExpired();
    StormFlag = true;
    StartEveryEmitter();
}
