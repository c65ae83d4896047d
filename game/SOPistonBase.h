// The engine: a click starts it for eight seconds (or stops it); it drives both pistons.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOPistonBase : public TSceneObject {
public:
    static constexpr uint8_t kStopped = 1;
    static constexpr uint8_t kRunning = 2; // for eight seconds; everything trembles

    float RunTime = 0; // ms the engine still runs

    void Click() override;
    void Update(float dt) override;
};
