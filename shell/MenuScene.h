// The in-game menu Esc opens: the veil over the playing field and the logo that closes it.
#pragma once

#include "scene/SceneObject.h"

// The logo of the in-game menu: a click closes the menu; it never sways.
class TSOLogo : public TSceneObject {
public:
    void Click() override;
    void Update(float dt) override;
};

// Fills Game->MenuScene, then reads the language's main texts (game/Strings.h).
void CreateMenuScene();
