// The tree: its leaves shiver when clicked, and come loose in the rain.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOTree : public TSceneObject {
public:
    static constexpr uint8_t kLeafy = 1;
    static constexpr uint8_t kStripped = 2; // its leaves blown away

    void Click() override;
    void Update(float dt) override;
};
