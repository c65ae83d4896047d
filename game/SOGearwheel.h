// The gearwheel: shown when the engine breaks, turns while on, parks aside at the good end.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOGearwheel : public TSceneObject {
public:
    static constexpr uint8_t kStill = 1;
    static constexpr uint8_t kTurning = 2;
    static constexpr uint8_t kParked = 3; // glided aside, still

    float Spin = 0; // degrees per second

    void Init() override;
    void Click() override;
    void Update(float dt) override;
};
