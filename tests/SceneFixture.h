// Shared by the tests of scene objects and of the scene container: a new game with its two
// empty scenes per test, the clock at 0 and the generator seeded, plain objects to place, and
// single-colour textures with a pixel reader to see what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "game/Game.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "tests/TestSupport.h"

inline uint32_t SolidTexture(uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t px[16] = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
    return CreateTexture(2, 2, px);
}

// Red, green and blue of one pixel, scene units ≈ pixels in the 500-pixel test view.
struct Pixel {
    int r, g, b;
};
inline Pixel PixelAt(float x, float y) {
    const std::vector<uint8_t> p =
        ReadPixels(static_cast<int>(x * 500 / 499), static_cast<int>(y * 500 / 499), 1, 1);
    return {p[0], p[1], p[2]};
}

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestPlatform();
        if (!QuadList) BuildDisplayLists();
        RandomSeed(11);
        GameTime = 0;
        StormFlag = false;
        Game = new TGame;
        Scene = Game->GameScene;
    }
    void TearDown() override {
        delete Game;
        Game = nullptr;
        StormFlag = false;
        GameTime = 0;
    }
    // A plain object whose picture file does not exist (texture 0 until a test gives it one).
    TSceneObject* Object(float x, float y, float w, float h, uint8_t frames = 1) {
        return CreateObject<TSceneObject>("test_object", x, y, w, h, frames, true, true, 1);
    }
    TScene* Scene = nullptr;
};
