// The game: the story's stage and score, the picture's light, sky and wind with their targets,
// one timed event, the stage arrow and the closing texts, and the two scenes.
#pragma once

#include <cstdint>

#include "base/Utils.h"
#include "base/World.h"
#include "scene/Scene.h"

class TGame {
public:
    TScene* GameScene = nullptr;                    // the playing field
    TScene* MenuScene = nullptr;                    // the in-game menu shown over it
    Vec3 Cursor;                                    // pointer in scene units, copied from MousePos every step
    float Light = 1.0f;                             // ambient light; multiplies every object and particle
    float LightTarget = 1.0f;                       // what Light glides toward
    float Sky = 1.0f;                               // grey level of the background (the clear colour)
    float SkyTarget = 1.0f;                         // what Sky glides toward
    float Wind = 0;                                 // wind strength read by clouds and particles
    float WindTarget = 0;                           // what Wind glides toward
    int32_t Score = 0;                              // sum of the advances' deltas, -4..4
    int32_t Stage = 1;                              // story stage 1..5
    float ArrowAlpha = -1;                          // opacity of the stage arrow
    bool ArrowUp = false;                           // the last advance had delta +1
    float EventTime = 0;                            // seconds left of the timed event
    bool EventActive = false;                       // the timed event is counting down
    float EndingAlpha[6] = {0, -1, -3, -5, -7, -9}; // closing texts 1..5 (index 0 unused)
    bool EndingFadeOut = false;                     // the closing texts have peaked and fade out

    TGame(); // Create: thunder timer, both scenes
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    void AdvanceStage(int delta); // the next stage and what it brings (Story.cpp)
    void StartEvent(int seconds);
    void StopEvent();
    void EventExpired(); // the timed event's end, decided by the stage (Story.cpp)
    void Update(float dt);
    void Click();
    void Draw();             // the game frame
    void DrawEndings();      // the closing texts of the last stage, over the tooltips
    void DrawArrow();        // the stage arrow beside the score marker
    void DrawPointer();      // the pointer sprite in place of the system pointer
    void ShareWorld() const; // copies what the layers below read into World (base/World.h)
};

// The one game; created by CreateGame, freed by FreeGame (shell/LoopParts.h).
extern TGame* Game;
// GameTime and StormFlag are in base/World.h: the layers below read them too.
