// The far house: a click toggles its chimney's smoke.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOHouse2 : public TSceneObject {
public:
    static constexpr uint8_t kDark = 1;
    static constexpr uint8_t kLit = 2; // its chimney smokes

    void Click() override;
    void Update(float dt) override;
};
