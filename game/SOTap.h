// The tap: opens and closes the stream of water.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOTap : public TSceneObject {
public:
    static constexpr uint8_t kClosed = 1;
    static constexpr uint8_t kOpen = 2; // water falls

    void Click() override;
    void Update(float dt) override;
};
