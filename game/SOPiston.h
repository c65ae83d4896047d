// One of the engine's two pistons: swings about its rest x while the engine runs.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOPiston : public TSceneObject {
public:
    static constexpr uint8_t kStopped = 1;
    static constexpr uint8_t kRunning = 2; // set with the engine's own state

    float RestX = 0; // x it swings about, scene units
    float Phase = 0; // radians ahead of the engine's beat

    void Init() override;
    void Update(float dt) override;
};
