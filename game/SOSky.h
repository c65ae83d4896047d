// The sky: never drawn; catches every click that hits nothing else, and brings the wind.
#pragma once

#include "scene/SceneObject.h"

class TSOSky : public TSceneObject {
public:
    void Click() override;
};
