/*
 * Fills the first two slots of the menu scene, whose logo closes the menu when clicked.
 */
#include "shell/MenuScene.h"

#include "base/Input.h"
#include "game/Game.h"
#include "game/Strings.h"

void TSOLogo::Click() { MenuActive = false; }

void TSOLogo::Update(float dt) {
    TSceneObject::Update(dt);
    // Must follow the base update, which sets Shake; cleared afterwards, the logo stays still.
    Shake.x = 0;
    Shake.y = 0;
}

void CreateMenuScene() {
    TScene& menu = *Game->MenuScene;
    menu.Objects[0] = CreateObject<TSceneObject>("none", -1, -1, -1, -1, 1, true, true, 1.0f);
    menu.Objects[1] = CreateObject<TSOLogo>("logo", 250, 250, 128, 128, 1, true, true, 1.0f);
    LoadMainTexts();
}
