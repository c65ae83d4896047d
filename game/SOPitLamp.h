// The searchlight: aims at the pointer, follows the lever while raised, and calms the storm.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOPitLamp : public TSceneObject {
public:
    static constexpr uint8_t kDark = 1;
    static constexpr uint8_t kLit = 2; // the same numbers as the lever's off and on

    float Flicker = 0; // chance of a random beam change per step; flickers while above 0
    float Beam = 0;    // strength of the light cone; not drawn while below 0

    void Init() override;
    void SetState(uint8_t state) override;
    void Draw() override;
    void Update(float dt) override;
};
