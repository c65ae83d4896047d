// The game: the story's stage and score, the picture's light, sky and wind with their targets,
// one timed event, the stage arrow and the closing texts, and the two scenes.
#pragma once

#include <cstdint>

#include "scene/Scene.h"
#include "shell/Utils.h"

class TGame {
public:
    TScene* GameScene = nullptr;          // the playing field
    TScene* MenuScene = nullptr;          // the in-game menu shown over it
    Vec3 Cursor;                          // pointer in scene units, copied from MousePos every step
    float Light = 1.0f;                   // ambient light; multiplies every object and particle
    float LightTarget = 1.0f;             // what Light glides toward
    float Sky = 1.0f;                     // grey level of the background (the clear colour)
    float SkyTarget = 1.0f;               // what Sky glides toward
    float Wind = 0;                       // wind strength read by clouds and particles
    float WindTarget = 0;                 // what Wind glides toward
    int32_t Score = 0;                    // sum of the advances' deltas, -4..4
    int32_t Stage = 1;                    // story stage 1..5
    float ArrowAlpha = -1;                // opacity of the stage arrow
    bool ArrowUp = false;                 // the last advance had delta +1
    float EventTime = 0;                  // seconds left of the timed event
    bool EventActive = false;             // the timed event is counting down
    float EndingAlpha[6] = {0, -1, -3, -5, -7, -9}; // closing texts 1..5 (index 0 unused)
    bool EndingFadeOut = false;           // the closing texts have peaked and fade out

    TGame(); // Create: thunder timer, both scenes
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    void AdvanceStage(int delta);
    void StartEvent(int seconds);
    void StopEvent();
    void EventExpired();
    void Update(float dt);
    void Click();
    void Draw(); // the game frame
};

// The one game; created by CreateGame, freed by FreeGame (shell/Main).
extern TGame* Game;
// Storm shaking and thunder; written by the stage logic and the endings.
extern bool StormFlag;
// Game clock, ms; reset by ResetFrameCounters, advanced by TGame::Update with the slowed step.
extern double GameTime;

// Engine indices of the story's emitters; written by BuildGameScene.
extern int32_t RainEmitter;
extern int32_t StormEmitter;
extern int32_t SmokeEmitter1;
extern int32_t SmokeEmitter2;
extern int32_t StarsEmitter;
extern int32_t WaterEmitter;
extern int32_t LeavesEmitter;
extern int32_t StonesEmitter;
extern int32_t GleamsEmitter;
extern int32_t LanternEmitters[4]; // 1..3 (index 0 unused)

// Fills Game->GameScene with the playing field, its hints, emitters and sound links.
void BuildGameScene();
