// The lever that switches the searchlight.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOLever : public TSceneObject {
public:
    static constexpr uint8_t kOff = 1;
    static constexpr uint8_t kOn = 2; // the raised lamp follows it

    void Click() override;
    void Update(float dt) override;
};
