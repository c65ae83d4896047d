// The score marker at the left edge: climbs for each good choice, sinks for each bad one.
#pragma once

#include "scene/SceneObject.h"

class TSOState : public TSceneObject {
public:
    void Update(float dt) override;
};
