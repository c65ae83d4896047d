// The near house: its chimney smokes while lit; lit at night it brings out the stars.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOHouse1 : public TSceneObject {
public:
    static constexpr uint8_t kDark = 1;
    static constexpr uint8_t kLit = 2; // its chimney smokes

    void FollowChimney(); // the chimney smokes while the house is lit
    void Click() override;
    void Update(float dt) override;
};
