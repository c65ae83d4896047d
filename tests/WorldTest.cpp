// World, what the game shares with render, scene and particles: the game's light, wind and
// pointer as its last step left them, and the machine's shake as each object of a pass sees it.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Input.h"
#include "base/World.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/GameScene.h"
#include "game/GameWorld.h"
#include "game/SOBottomPiece.h"
#include "game/SOPistonBase.h"
#include "tests/FreshGame.h"

namespace {

// The real playing field, the pointer at the origin and no storm.
class WorldTest : public FreshGame<7> {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        StormFlag = false;
        MenuActive = false;
        MousePos = Vec3{};
        BuildGameScene();
    }
    void TearDown() override {
        FreshGame::TearDown();
        StormFlag = false;
    }
    static TSceneObject& Object(int slot) { return *GameObject(slot); }
};

TEST_F(WorldTest, CarriesTheGamesLightWindPointerAndMachine) {
    Game->Wind = 0.5f;
    Game->WindTarget = 0.5f;
    MousePos = MakeVec3(120, 80, 0);
    Game->Update(25);
    EXPECT_EQ(World.Wind, Game->Wind);
    EXPECT_EQ(World.Cursor.x, 120);
    Game->Light = 0.4f; // set between steps: the next frame shows it
    Game->Draw();
    EXPECT_EQ(World.Light, 0.4f);

    constexpr uint8_t kStopped = TSOPistonBase::kStopped, kRunning = TSOPistonBase::kRunning;
    constexpr uint8_t kFixed = TSOBottomPiece::kFixed, kLoose = TSOBottomPiece::kLoose;
    struct Case {
        const char* What;
        uint8_t Engine, Piece;
        bool PieceInItsSlot; // else a plain object stands in slot 54
        bool Running, Loose;
        float FallTime;
    } cases[] = {
        {"at rest", kStopped, kFixed, true, false, false, 3000},
        {"engine running", kRunning, kFixed, true, true, false, 3000},
        {"piece loose", kStopped, kLoose, true, false, true, 3000},
        {"no piece to fall", kStopped, kLoose, false, false, true, -3000}, // loose, yet it shakes nothing
    };
    TSceneObject* piece = Game->GameScene->Objects[kSlotBottomPiece];
    for (const Case& c : cases) {
        TSceneObject* plain = CreateObject<TSceneObject>("plain", 0, 0, 1, 1, 1, true, true, 1);
        Game->GameScene->Objects[kSlotBottomPiece] = c.PieceInItsSlot ? piece : plain;
        Object(kSlotPistonBase).State = c.Engine;
        Object(kSlotBottomPiece).State = c.Piece;
        ShareMachineShake();
        EXPECT_EQ(World.Machine.EngineRunning, c.Running) << c.What;
        EXPECT_EQ(World.Machine.PieceLoose, c.Loose) << c.What;
        EXPECT_EQ(World.Machine.PieceFallTime, c.FallTime) << c.What;
        delete plain;
    }
    Game->GameScene->Objects[kSlotBottomPiece] = piece;
    delete Game;
    Game = nullptr;
    EXPECT_FALSE(World.Machine.PieceLoose); // no game: nothing shakes the layers below
    EXPECT_EQ(World.Light, 1.0f);
}

TEST_F(WorldTest, EngineStoppingInAPassShakesOnlyTheObjectsUpdatedBeforeIt) {
    auto* engine = GameObjectAs<TSOPistonBase>(kSlotPistonBase);
    engine->Click();
    engine->RunTime = 10; // runs out in the next step
    TSceneObject& above = Object(kSlotLeverBase);
    TSceneObject& below = Object(kSlotHill);
    above.Shake = below.Shake = MakeVec3(7, 7, 0);
    Game->Update(25);
    EXPECT_EQ(engine->State, TSOPistonBase::kStopped);
    EXPECT_EQ(above.Shake.y, 7); // trembled sideways (or kept still) while the engine ran
    const long double t = GameTime;
    EXPECT_EQ(below.Shake.y, static_cast<float>(2 * std::cos(0.0004L * t) * std::sin(0.0003L * t)));
}

} // namespace
