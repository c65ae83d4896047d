// The eight-second intro: the maker's logo, the title picture and the typed intro text.
#pragma once

constexpr float kIntroEndMs = 8000.0f; // the intro is over once IntroTime reaches this

// Intro clock and fades; written by IntroInit, IntroUpdate and the window procedure (a key).
extern float IntroTime;  // ms, 0..8000; the intro is over at 8000
extern float LogoAlpha;  // opacity of the maker's logo
extern float TitleAlpha; // opacity of the title picture and text

void IntroInit();
void IntroUpdate(float dt);
void IntroDraw();
// Characters of IntroText typed by now: IntroTime / 4000 of its length, ties to even.
int IntroTypedCount();
