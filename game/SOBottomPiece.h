// The machine's bottom piece: it falls when the machine breaks, and every object of the scene
// shakes harder the longer it has been falling.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOBottomPiece : public TSceneObject {
public:
    static constexpr uint8_t kFixed = 1;
    static constexpr uint8_t kLoose = 2; // trembles, then falls; its second frame

    float FallTime = 0; // ms until the loose piece breaks away (then on down to -10000); read by the shaking

    void Init() override;
    void Update(float dt) override;
};
