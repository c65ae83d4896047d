#include "shell/LoopParts.h"

#include "audio/AudioLifecycle.h"
#include "audio/Sound.h"
#include "base/Random.h"
#include "game/Game.h"
#include "game/GameScene.h"
#include "particles/ParticlesEngine.h"
#include "platform/Platform.h"
#include "render/Font.h"
#include "shell/Events.h"
#include "shell/Intro.h"
#include "shell/Loading.h"
#include "shell/Loop.h"
#include "shell/MenuScene.h"
#include "shell/Options.h"
#include "shell/Screen.h"
#include "shell/Window.h"

uint32_t StepsDue(uint32_t now) {
    const uint32_t elapsed = now - StepMark; // modulo 2^32: the clock's wrap changes nothing
    // Whole steps beyond a second's worth are dropped; the part of a step left over is carried
    // to the next pass as always.
    const uint32_t steps = elapsed / kStepMsInt;
    StepMark = now - elapsed % kStepMsInt;
    return steps < kMaxStepsPerPass ? steps : kMaxStepsPerPass;
}

void LoopPass(bool languageMenu) {
    Platform& p = *CurrentPlatform;
    p.BeginPass();
    DrainEvents();
    const uint32_t steps = StepsDue(ClockMs());
    for (uint32_t n = 0; n < steps; ++n) {
        if (LoopStarted) {
            if (!languageMenu) GameStep(kStepMs);
            ++StepsRun;
        }
    }
    LoopStarted = true;
    if (languageMenu)
        LanguageMenuRender();
    else
        GameRender();
    ++PassesRun;
    p.EndPass();
}

namespace {

// counter × 1000 / freq rounded to the nearest integer, ties to even, modulo 2^64. Counter × 1000
// itself would overflow 64 bits once a nanosecond counter has run for 213 days (and the pass
// that crossed it would see billions of milliseconds go by), so the whole seconds and the rest
// are scaled apart, the rest by doubling and adding below freq, which cannot overflow for any
// counter or frequency.
constexpr uint64_t kMsPerSecond = 1000; // below 2^10: ten bits to double and add

uint64_t CounterMs(uint64_t counter, uint64_t freq) {
    const uint64_t rest = counter % freq;
    uint64_t fraction = 0, remainder = 0; // rest × 1000 = fraction × freq + remainder
    for (int bit = 9; bit >= 0; --bit) {
        fraction *= 2;
        if (remainder >= freq - remainder) {
            remainder -= freq - remainder;
            ++fraction;
        } else {
            remainder += remainder;
        }
        if ((kMsPerSecond >> bit) & 1) {
            if (remainder >= freq - rest) {
                remainder -= freq - rest;
                ++fraction;
            } else {
                remainder += rest;
            }
        }
    }
    uint64_t ms = counter / freq * kMsPerSecond + fraction;
    const uint64_t toNext = freq - remainder; // remainder against freq / 2, without overflow
    if (remainder > toNext || (remainder == toNext && (ms & 1))) ++ms;
    return ms;
}

} // namespace

uint32_t ClockMs() {
    Platform& p = *CurrentPlatform;
    const uint64_t freq = p.PerformanceFrequency();
    // Without a high-resolution counter the tick count is the best clock there is.
    if (freq == 0) return p.TickCount();
    return static_cast<uint32_t>(CounterMs(p.PerformanceCounter(), freq));
}

bool Startup() {
    Platform& p = *CurrentPlatform;
    if (!CreateMainWindow()) return false;
    if (!CreateGLContext()) return false;
    p.ShowMainWindow();
    p.HideSystemPointer();
    RandomSeed(p.RandomSeed());
    LoadOptions();
    ApplyScreen(Screen);
    return true;
}

void Shutdown() { DestroyGLContext(); }

void GameStart() {
    Font = new TFont;
    CreateGame();
    PlaySound(SndStart);
}

void GameStop() {
    FreeGame();
    FreeAudio();
}

void CreateGame() {
    if (GameExists) FreeGame();
    ParticlesEngine = new TParticlesEngine;
    Game = new TGame;
    BuildGameScene();
    CreateMenuScene();
    MenuActive = false;
    ResetFrameCounters();
    GameExists = true;
}

void FreeGame() {
    GameExists = false;
    delete Game;
    Game = nullptr;
    delete ParticlesEngine;
    ParticlesEngine = nullptr;
}

void ResetFrameCounters() {
    FramesThisSecond = 0;
    FpsWindowStart = CurrentPlatform->TickCount();
    GameTime = 0;
}

void GameStep(float dt) {
    UpdateAudio(dt);
    IntroUpdate(dt);
    if (IntroTime >= kIntroEndMs && Game) Game->Update(dt);
}

void GameRender() {
    FrameBegin();
    DrawFrame();
    FrameEnd();
}

void FrameBegin() {
    CountFrame();
    BeginFrame2D(Game ? Game->Sky : 1.0f);
}

void DrawFrame() {
    if (IntroTime < kIntroEndMs)
        IntroDraw();
    else if (GameExists)
        Game->Draw();
}

void CountFrame() {
    const uint32_t tick = CurrentPlatform->TickCount();
    ++FramesThisSecond;
    if (static_cast<int32_t>(tick - FpsWindowStart) >= 1000) {
        FpsWindowStart += 1000;
        Fps = FramesThisSecond;
        FramesThisSecond = 0;
    }
}
