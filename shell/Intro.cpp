/*
 * Plays the intro off one clock, IntroTime: IntroUpdate advances it and moves the two fades, and
 * IntroDraw turns all three into a frame. Setting the clock to its end is what skips the intro.
 */
#include "shell/Intro.h"

#include <string>

#include "base/Settings.h"
#include "base/Utils.h"
#include "game/Strings.h"
#include "render/Color.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"

float IntroTime = 0;
float LogoAlpha = -0.1f;
float TitleAlpha = -0.1f;

void IntroInit() {
    if (!ShowLogo) IntroTime = kIntroEndMs;
}

void IntroUpdate(float dt) {
    const float t = IntroTime;
    approach(LogoAlpha, dt * 0.001f, (t > 1000 && t < 3000) ? 1.0f : -0.1f);
    approach(TitleAlpha, dt * 0.001f, t > 4000 ? 1.0f : -0.1f);
    // The clock stops once it reaches the end: 25 ms steps from 0 land on 8000 after 320 steps.
    if (t < kIntroEndMs) IntroTime = t + dt;
}

void IntroDraw() {
    // Drawn in the frame BeginFrame2D has set up.
    SetColor(0, 0, 0, (IntroTime / 5000) * 0.5f);
    // The typed prefix reuses one buffer, so drawing it allocates nothing after the first frame.
    static std::string typed;
    typed.assign(IntroText, 0, static_cast<size_t>(IntroTypedCount()));
    if (Font) Font->Print(typed, 80, 30, 120);
    SetColor(1, 1, 1, LogoAlpha);
    DrawSprite(TextureTable.plim, 250, 250, 128, 64);
    SetColor(1, 1, 1, TitleAlpha);
    DrawSprite(TextureTable.logo, 250, 250, 128, 128);
    SetColor(0, 0, 0, TitleAlpha);
    if (Font) Font->Print(TitleText, 100, 282, 225);
}

int IntroTypedCount() {
    const int length = static_cast<int>(IntroText.size());
    const int n = RoundInt(static_cast<long double>(IntroTime) / 4000 * length);
    // With 200 characters, 1000 ms gives 50 and 4000 ms all 200; at 6000 ms the 300 is held to
    // 200.
    return n < 0 ? 0 : (n < length ? n : length);
}
