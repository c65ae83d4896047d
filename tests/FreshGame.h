// A fixture for tests of scene objects and emitters: each test gets a new particle engine and a
// new game (with its two empty scenes), the shared display lists, the game clock at 0 and the
// random generator seeded with Seed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "base/Random.h"
#include "game/Game.h"
#include "particles/ParticlesEngine.h"
#include "render/Models.h"
#include "tests/TestSupport.h"

template <uint32_t Seed> class FreshGame : public ::testing::Test {
protected:
    void SetUp() override {
        TestPlatform();
        if (!QuadList) BuildDisplayLists();
        RandomSeed(Seed);
        GameTime = 0;
        ParticlesEngine = new TParticlesEngine;
        Game = new TGame;
    }
    void TearDown() override {
        delete Game;
        Game = nullptr;
        delete ParticlesEngine;
        ParticlesEngine = nullptr;
    }
    // A white emitter of the kind, made by the engine, seen as its class T.
    template <class T> T* Make(TEmitterKind kind, Vec3 origin, int count) {
        return static_cast<T*>(ParticlesEngine->Emitter(
            ParticlesEngine->AddEmitter(kind, origin, count, MakeColor4(1, 1, 1, 1))));
    }
};
