#include "game/Weather.h"

#include "audio/Sound.h"
#include "base/Random.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/SOLantern.h"
#include "game/Timer.h"

uint8_t RainSoundState = kLinkRest;
uint8_t StormSoundState = kLinkRest;
uint8_t LanternSoundState = kLinkRest;

void UpdateWeather(float /*dt*/) {
    if (!Game) return;
    RainSoundState = kLinkRest;
    StormSoundState = kLinkRest;
    LanternSoundState = kLinkRest;
    if (EmitterActive(TStoryEmitter::Rain)) RainSoundState = kLinkOn;
    if (EmitterActive(TStoryEmitter::Storm)) {
        // The storm's loop replaces the light rain's.
        RainSoundState = kLinkRest;
        StormSoundState = kLinkOn;
    }

    TSOLantern* lanterns[4] = {nullptr};
    for (int k = 1; k <= 3; ++k)
        lanterns[k] = GameObjectAs<TSOLantern>(kLanternSlots[k]);
    bool burning = false;
    for (int k = 1; k <= 3; ++k)
        if (lanterns[k] && lanterns[k]->State == TSOLantern::kBurning) burning = true;
    // Lantern 1 comes in from the left edge: its x tells whether the lanterns are on screen.
    if (burning && lanterns[1] && lanterns[1]->Position.x > 0) LanternSoundState = kLinkOn;

    // The flash itself lifts Sky to 0.9 or more, so no lightning starts while one is lit.
    if (StormFlag && Game->Sky < 0.9L && Random() > 0.97L && ThunderTimer)
        ThunderTimer->Start(static_cast<float>(200 + 200.0L * Random()));

    if (Game->Stage == 1) {
        const Vec3 c = Game->Cursor;
        if (lanterns[1]) {
            lanterns[1]->Target.x = -100;
            if (c.x < 86 && 207 < c.y && c.y < 280) lanterns[1]->Target.x = 67;
        }
        if (lanterns[2]) {
            lanterns[2]->Target.x = 600;
            if (c.x > 430 && 129 < c.y && c.y < 210) lanterns[2]->Target.x = 429;
        }
        if (lanterns[3]) {
            lanterns[3]->Target.y = -100;
            if (100 < c.x && c.x < 160 && c.y < 130) lanterns[3]->Target.y = 124;
        }
    }
}
