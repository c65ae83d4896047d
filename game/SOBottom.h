// The ground the machine stands on: it breaks the machine, or loosens its bottom piece.
#pragma once

#include "scene/SceneObject.h"

class TSOBottom : public TSceneObject {
public:
    void Click() override;
};
