// The machine's bottom piece: it falls when the machine breaks, and every object of the scene
// shakes harder the longer it has been falling.
#pragma once

#include "scene/SceneObject.h"

class TSOBottomPiece : public TSceneObject {
public:
    float FallTime = 0; // ms since the piece started falling; read by every object's shaking

    void Init() override;
    void Update(float dt) override;
};
