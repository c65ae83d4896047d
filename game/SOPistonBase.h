// The engine: a click starts it for eight seconds (or stops it); it drives both pistons.
#pragma once

#include "scene/SceneObject.h"

class TSOPistonBase : public TSceneObject {
public:
    float RunTime = 0; // ms the engine still runs

    void Click() override;
    void Update(float dt) override;
};
