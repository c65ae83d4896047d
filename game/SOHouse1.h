// The near house: its chimney smokes while lit; lit at night it brings out the stars.
#pragma once

#include "scene/SceneObject.h"

class TSOHouse1 : public TSceneObject {
public:
    void Click() override;
    void Update(float dt) override;
};
