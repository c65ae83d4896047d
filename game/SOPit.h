// The pit's hatch: its gate slides aside and the searchlight and its strut rise out of it.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOPit : public TSceneObject {
public:
    static constexpr uint8_t kClosed = 1;
    static constexpr uint8_t kOpen = 2; // the gate slides aside, the lamp rises

    void Click() override;
    void Update(float dt) override;
};
