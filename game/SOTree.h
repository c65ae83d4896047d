// The tree: its leaves shiver when clicked, and come loose in the rain.
#pragma once

#include "scene/SceneObject.h"

class TSOTree : public TSceneObject {
public:
    void Click() override;
    void Update(float dt) override;
};
