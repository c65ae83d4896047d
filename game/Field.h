// The playing field as the objects, the story and the weather see it: its slots, the objects in
// them, and the story's emitters with the helpers that start and stop them. BuildGameScene
// (game/GameScene.h) fills it.
#pragma once

#include <cstdint>

class TParticlesEmitter;
class TSceneObject;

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
TParticlesEmitter* GameEmitter(int32_t index);
TParticlesEmitter* GameEmitter(TStoryEmitter e);
bool EmitterActive(TStoryEmitter e);
void StartEmitterOver(int32_t index, float ms);
void StartEmitterOver(TStoryEmitter e, float ms);
void StopEmitterOver(int32_t index, float ms);
void StopEmitterOver(TStoryEmitter e, float ms);
