// The far house: a click toggles its chimney's smoke.
#pragma once

#include "scene/SceneObject.h"

class TSOHouse2 : public TSceneObject {
public:
    void Click() override;
    void Update(float dt) override;
};
