// A lantern: hides off screen at first, glides in, bobs, and burns with a flame and a halo.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOLantern : public TSceneObject {
public:
    static constexpr uint8_t kOut = 1;
    static constexpr uint8_t kBurning = 2; // flame and halo

    int32_t FlameEmitter = -1; // engine index of its flame; set by the scene construction
    float Phase = 0;           // 0..1, offsets its bobbing from the others
    float Glow = 0;            // opacity of its halo; not drawn while below 0
    Vec3 Target;               // where it glides to, scene units

    void Init() override;
    void Click() override;
    void Draw() override;
    void Update(float dt) override;
};
