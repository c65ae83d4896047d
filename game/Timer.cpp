/*
 * Counts down in update steps and fires once the time has run out; the thunder variant flickers
 * sky and light meanwhile and puts the saved values back on firing.
 */
#include "game/Timer.h"

#include "audio/Sound.h"
#include "base/Random.h"
#include "game/Game.h"

TTimerThunder* ThunderTimer = nullptr;

void TTimer::Start(float ms) {
    Running = true;
    Remaining = ms;
}

void TTimer::Stop() { Running = false; }

void TTimer::Update(float dt) {
    if (!Running) return;
    Remaining -= dt;
    if (Remaining < 0) {
        Fire();
        if (!Repeat) Running = false;
    }
}

void TTimerThunder::Start(float ms) {
    // A second start would save the flash's own brightness as the values to restore.
    if (Running) return;
    TTimer::Start(ms);
    if (Game) {
        SavedLight = Game->Light;
        SavedSky = Game->Sky;
    }
    PlaySound(Random() < 0.5f ? SndThunder1 : SndThunder2);
}

void TTimerThunder::Stop() {
    TTimer::Stop();
    Fire();
}

void TTimerThunder::Fire() {
    if (!Game) return;
    Game->Light = SavedLight;
    Game->Sky = SavedSky;
}

void TTimerThunder::Update(float dt) {
    // The countdown goes first: when a non-repeating flash ends here, Running is already false and
    // the restored values are not overwritten.
    TTimer::Update(dt);
    if (Running && Random() > 0.2L && Game) {
        Game->Sky = static_cast<float>(Random() * 0.1L + 0.9L);
        Game->Light = static_cast<float>(Game->Sky + 0.05L);
    }
}
