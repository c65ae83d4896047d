// The meadow: the flowers shiver when it is clicked, and bloom in the rain.
#pragma once

#include "scene/SceneObject.h"

class TSOGround : public TSceneObject {
public:
    void Click() override;
    void Draw() override;
};
