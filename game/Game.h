// The game: the story's stage and score, the picture's light, sky and wind with their targets,
// one timed event, the stage arrow and the closing texts, and the two scenes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The one game; created by CreateGame, freed by FreeGame (shell/Main).
extern TGame* Game;
// GameTime and StormFlag are in base/World.h: the layers below read them too.

// The story's emitters, in the order the playing field makes them (the flower bed's emitter,
// made with its scene object, comes before all of them).
enum class TStoryEmitter : uint8_t {
    Stars,   // rise from house 1 once it is lit at night
    Rain,    // light rain, switched by the first cloud layer
    Storm,   // heavy rain of the storm
    Smoke1,  // house 1's chimney
    Smoke2,  // house 2's chimney
    Water,   // the tap's stream
    Leaves,  // the tree's crown
    Statics, // thin streaks over the picture; starts itself
    Flame1,  // lantern 1's flame, and so on
    Flame2,
    Flame3,
    Stones, // fall from the loosened bottom piece
    Gleams, // the searchlight's gleams
};
constexpr int kStoryEmitters = static_cast<int>(TStoryEmitter::Gleams) + 1;
// Lantern k's flame, k 1..3.
constexpr TStoryEmitter LanternFlame(int k) {
    return static_cast<TStoryEmitter>(static_cast<int>(TStoryEmitter::Flame1) + k - 1);
}

// Engine index of a story emitter; -1 until BuildGameScene has made it.
int32_t& StoryEmitterIndex(TStoryEmitter e);

// Renews World.Machine from the piston base (slot 53) and the loose piece (slot 54); called by
// ShareWorld and by those two objects as soon as they change in their Update.
void ShareMachineShake();

// Fills Game->GameScene with the playing field, its hints, emitters and sound links.
void BuildGameScene();
// The pictures BuildGameScene loads, in its order, appended (a file loaded twice is listed twice).
void AppendScenePictures(std::vector<std::string>* files);

// Slots of the playing field. The slot is also the depth order (higher slots drawn in front).
constexpr int kSlotSky = 0;
constexpr int kSlotClouds1 = 1;
constexpr int kSlotClouds2 = 2;
constexpr int kSlotBottomBack1 = 3;
constexpr int kSlotBottomBack2 = 4;
constexpr int kSlotGearwheel = 5;
constexpr int kSlotBottom = 6;
constexpr int kSlotTap = 8;
constexpr int kSlotTapWater = 9;
constexpr int kSlotLantern1 = 10;
constexpr int kSlotGround = 11;
constexpr int kSlotPitBack = 29;
constexpr int kSlotPitStrut = 30;
constexpr int kSlotLamp = 31;
constexpr int kSlotPitGate = 32;
constexpr int kSlotPit = 33;
constexpr int kSlotHill = 34;
constexpr int kSlotPiston1 = 51;
constexpr int kSlotPiston2 = 52;
constexpr int kSlotPistonBase = 53;
constexpr int kSlotBottomPiece = 54;
constexpr int kSlotTree = 63;
constexpr int kSlotFlowerBed = 64;
constexpr int kSlotHouse2 = 65;
constexpr int kSlotHouse1 = 66;
constexpr int kSlotLever = 75;
constexpr int kSlotLeverBase = 76;
constexpr int kSlotLantern2 = 81;
constexpr int kSlotLantern3 = 82;
constexpr int kSlotState = 90;
constexpr int kLanternSlots[4] = {0, kSlotLantern1, kSlotLantern2, kSlotLantern3}; // 1..3

// The object in a slot of the playing field, or null (no game, empty slot, or another class).
TSceneObject* GameObject(int slot);
template <class T> T* GameObjectAs(int slot) { return dynamic_cast<T*>(GameObject(slot)); }

// Emitters by engine index or by their name in the story; all of them do nothing for an
// emitter that does not exist.
class TParticlesEmitter;
TParticlesEmitter* GameEmitter(int32_t index);
TParticlesEmitter* GameEmitter(TStoryEmitter e);
bool EmitterActive(TStoryEmitter e);
void StartEmitterOver(int32_t index, float ms);
void StartEmitterOver(TStoryEmitter e, float ms);
void StopEmitterOver(int32_t index, float ms);
void StopEmitterOver(TStoryEmitter e, float ms);
