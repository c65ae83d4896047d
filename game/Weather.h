// The weather's own step: the rain, storm and lantern sounds follow what runs, a storm throws
// random lightning, and in the first stage the hidden lanterns peek in where the pointer goes.
#pragma once

#include <cstdint>

// Sound states (kLinkRest silent, kLinkOn playing) the rain, storm and lantern loops are linked to; written
// every step by UpdateWeather, read by the audio update of the next step.
extern uint8_t RainSoundState;
extern uint8_t StormSoundState;
extern uint8_t LanternSoundState;

// The last step of TGame::Update; dt (the possibly slowed step) is not used.
void UpdateWeather(float dt);
