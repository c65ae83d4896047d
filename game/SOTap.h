// The tap: opens and closes the stream of water.
#pragma once

#include "scene/SceneObject.h"

class TSOTap : public TSceneObject {
public:
    void Click() override;
    void Update(float dt) override;
};
