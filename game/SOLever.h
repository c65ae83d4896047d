// The lever that switches the searchlight.
#pragma once

#include "scene/SceneObject.h"

class TSOLever : public TSceneObject {
public:
    void Click() override;
    void Update(float dt) override;
};
