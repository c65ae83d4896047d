// The eight-second intro and the in-game menu scene.
#pragma once

#include "scene/SceneObject.h"

// Intro clock and fades; written by IntroInit, IntroUpdate and the window procedure (a key).
extern float IntroTime;  // ms, 0..8000; the intro is over at 8000
extern float LogoAlpha;  // opacity of the maker's logo
extern float TitleAlpha; // opacity of the title picture and text

// The logo of the in-game menu: a click closes the menu; it never sways.
class TSOLogo : public TSceneObject {
public:
    void Click() override;
    void Update(float dt) override;
};

void IntroInit();
void IntroUpdate(float dt);
void IntroDraw();
// Characters of IntroText typed by now: IntroTime / 4000 of its length, ties to even.
int IntroTypedCount();
void CreateMenuScene();
