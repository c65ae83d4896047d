// A scene object that owns an emitter, so that the emitter (the flower bed) is drawn in the
// scene objects' order instead of in one of the engine's passes.
#pragma once

#include <cstdint>

#include "particles/ParticlesEngine.h"
#include "scene/SceneObject.h"

class TSOParticles : public TSceneObject {
public:
    int32_t EmitterIndex = -1; // its emitter's slot in ParticlesEngine

    // Name "none", every other scene-object field left at zero; then the emitter is added with
    // colour (grey, grey, grey, 1).
    TSOParticles(TEmitterKind kind, const Vec3& origin, int32_t count, float grey);

    bool HitTest(const Vec3& point) override; // never hovered
    void Draw() override;                     // draws its emitter, active or not
    void StartEmitter(float ms);              // Start if not active
    void StopEmitter(float ms);               // Stop if active
};
