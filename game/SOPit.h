// The pit's hatch: its gate slides aside and the searchlight and its strut rise out of it.
#pragma once

#include "scene/SceneObject.h"

class TSOPit : public TSceneObject {
public:
    void Click() override;
    void Update(float dt) override;
};
