/*
 * Finds the playing field's objects by slot and the story's emitters by name or engine index. A
 * name is turned into its index through one table at each call, and the index goes to the particle
 * engine, so the start and stop helpers all pass through the same null check.
 */
#include "game/Field.h"

#include <array>

#include "game/Game.h"
#include "particles/ParticlesEngine.h"

namespace {
// Every index -1 (no emitter) until the playing field is built.
std::array<int32_t, kStoryEmitters> StoryEmitters = [] {
    std::array<int32_t, kStoryEmitters> none{};
    none.fill(-1);
    return none;
}();
} // namespace

// Returns a reference because the scene builder stores each new emitter's index through it.
int32_t& StoryEmitterIndex(TStoryEmitter e) { return StoryEmitters[static_cast<int>(e)]; }

TSceneObject* GameObject(int slot) {
    // The scene can be null while a game exists: the game's destructor clears it before freeing
    // the menu.
    if (!Game || !Game->GameScene || slot < 0 || slot >= kSceneSlots) return nullptr;
    return Game->GameScene->Objects[slot];
}

TParticlesEmitter* GameEmitter(int32_t index) {
    return ParticlesEngine ? ParticlesEngine->Emitter(index) : nullptr;
}

TParticlesEmitter* GameEmitter(TStoryEmitter e) { return GameEmitter(StoryEmitterIndex(e)); }

bool EmitterActive(TStoryEmitter e) {
    const TParticlesEmitter* emitter = GameEmitter(e);
    return emitter && emitter->Active;
}

void StartEmitterOver(int32_t index, float ms) {
    if (TParticlesEmitter* e = GameEmitter(index)) e->Start(ms);
}

void StartEmitterOver(TStoryEmitter e, float ms) { StartEmitterOver(StoryEmitterIndex(e), ms); }

void StopEmitterOver(int32_t index, float ms) {
    if (TParticlesEmitter* e = GameEmitter(index)) e->Stop(ms);
}

void StopEmitterOver(TStoryEmitter e, float ms) { StopEmitterOver(StoryEmitterIndex(e), ms); }
