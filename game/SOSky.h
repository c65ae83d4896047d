// The sky: never drawn; catches every click that hits nothing else, and brings the wind.
#pragma once

#include <cstdint>

#include "scene/SceneObject.h"

class TSOSky : public TSceneObject {
public:
    static constexpr uint8_t kCalm = 1;
    static constexpr uint8_t kWindy = 2; // the wind sound plays

    void Click() override;
};
