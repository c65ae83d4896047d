// The gearwheel: shown when the engine breaks, turns while on, parks aside at the good end.
#pragma once

#include "scene/SceneObject.h"

class TSOGearwheel : public TSceneObject {
public:
    float Spin = 0; // degrees per second

    void Init() override;
    void Click() override;
    void Update(float dt) override;
};
