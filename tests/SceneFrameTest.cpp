// A small playing field drawn with the real pictures and font: objects in their slots, a cloud
// layer, running emitters and a tooltip, checked in the pixels. Set VELMO_FRAME_DIR to keep the
// frame as scene-frame.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "base/Random.h"
#include "game/Game.h"
#include "game/SOClouds.h"
#include "particles/ParticlesEngine.h"
#include "particles/SOParticles.h"
#include "platform/ScriptedPlatform.h"
#include "render/Font.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "scene/Scene.h"
#include "shell/Options.h"
#include "tests/RenderTestSupport.h"
#include "tests/TestSupport.h"

namespace {

// The brightest green value in a square of the frame.
int BrightestIn(int x, int y, int size) {
    // ReadPixels hands back four bytes per pixel, so stepping by 4 from index 1 visits the green
    // values only.
    const std::vector<uint8_t> px = ReadPixels(x, y, size, size);
    int best = 0;
    for (size_t i = 0; i < px.size(); i += 4)
        best = std::max<int>(best, px[i + 1]);
    return best;
}

TEST(SceneFrameTest, FieldWithCloudsEmittersAndATooltip) {
    TestPlatform();
    ScopedCurrentDir runtime(VELMO_RUNTIME_DIR);
    // A failed ASSERT leaves the test at once. It stands before any global is replaced, so an
    // early exit skips no restoring.
    ASSERT_TRUE(runtime.Changed);
    if (!QuadList) BuildDisplayLists();
    // The texture table, language and font are globals shared with other tests, so their old
    // values are kept here and put back at the end.
    const TTextureTable savedTextures = TextureTable;
    LoadTextures();
    const std::string savedLanguage = Language;
    Language = "en";
    TFont* savedFont = Font;
    Font = new TFont;
    // Seeding before the engine, game and emitters exist makes their random draws repeat from run
    // to run.
    RandomSeed(21);
    GameTime = 0;
    ParticlesEngine = new TParticlesEngine;
    Game = new TGame;
    World.Light = 0.95f;
    TScene& scene = *Game->GameScene;

    auto* clouds = new TSOClouds(7);
    clouds->Show();
    scene.Objects[1] = clouds;
    scene.Objects[11] = CreateObject<TSceneObject>("ground", 250, 180, 512, 128, 1, true, true, 0.97f);
    scene.Objects[34] = CreateObject<TSceneObject>("hill", 177, 198, 128, 64, 1, true, true, 1);
    scene.Objects[63] = CreateObject<TSceneObject>("tree", 366, 292, 128, 256, 1, true, true, 0.97f);
    scene.Objects[66] = CreateObject<TSceneObject>("house1", 300, 231, 64, 64, 1, true, true, 0.97f);
    // These two corners replace the sprite-sized box with x 350 to 378 and y 208 to 330. The
    // cursor set later, at (364, 270), lies inside it, while the house in the higher slot 66 ends
    // at x 332 and cannot take the hover.
    scene.Objects[63]->SetHitRect(350, 330, 378, 208);
    scene.Objects[63]->SetHintAnchor(262, 360);
    scene.Objects[63]->Hints = {"AN OLD TREE"};
    auto* bed = new TSOParticles(kPEFlowers, MakeVec3(250, 183, 0), 30, 1.5f);
    scene.Objects[64] = bed;
    bed->StartEmitter(500);
    const Color4 white = MakeColor4(1, 1, 1, 1);
    // The rain emitter works with the same cloud object that sits in scene slot 1, so the two
    // pointers must stay in step if the clouds are replaced.
    ParticlesEngine->RainClouds[0] = clouds;
    ParticlesEngine->Emitter(ParticlesEngine->AddEmitter(kPERain, Vec3{}, 200, white))->Start(500);
    ParticlesEngine->Emitter(ParticlesEngine->AddEmitter(kPESmoke, MakeVec3(329, 237, 0), 28, white))
        ->Start(500);
    ParticlesEngine->Emitter(ParticlesEngine->AddEmitter(kPEFire, MakeVec3(450, 420, 0), 40, white))
        ->Start(500);
    ParticlesEngine->Emitter(ParticlesEngine->AddEmitter(kPEStars, MakeVec3(286, 244, 0), 100, white))
        ->Start(2000);

    World.Cursor = MakeVec3(364, 270, 0); // over the tree
    // 160 steps of 25 ms. The clock moves first, because scene objects read GameTime during
    // Update.
    for (int t = 0; t < 4000; t += 25) {
        GameTime += 25;
        scene.Update(25);
        ParticlesEngine->Update(25);
    }
    EXPECT_EQ(scene.HoverIndex, 63);
    // Each flag leaves out one drawing pass. No Update runs between the two frames below, so a
    // difference between them comes from the passes left out.
    auto drawFrame = [&](bool tooltips, bool front) {
        BeginTestFrame(0.85f);
        ParticlesEngine->DrawBack();
        scene.Draw();
        if (front) ParticlesEngine->DrawFront();
        if (tooltips) scene.DrawHints();
    };

    drawFrame(true, true);
    const char* keep = std::getenv("VELMO_FRAME_DIR");
    if (keep) TestPlatform().SaveFramePng(std::string(keep) + "/scene-frame.png");
    EXPECT_GT(ParticlesDrawn, 100);
    // The square spans x 440 to 469 and y 400 to 429, around the fire emitter at (450, 420). Both
    // readings must be taken before the second drawFrame replaces the picture.
    const int withFire = BrightestIn(440, 400, 30);
    // The strip covers x 240 to 359 and y 352 to 367, around the tree's hint anchor at (262, 360).
    const std::vector<uint8_t> withTip = ReadPixels(240, 352, 120, 16);

    drawFrame(false, false);
    EXPECT_GT(withFire, BrightestIn(440, 400, 30) + 20); // the flame lights up the sky
    EXPECT_NE(withTip, ReadPixels(240, 352, 120, 16));   // the tooltip box and its text

    // The globals are cleared after each delete so that no later test finds a pointer to a
    // destroyed object.
    delete Game;
    Game = nullptr;
    delete ParticlesEngine;
    ParticlesEngine = nullptr;
    delete Font;
    Font = savedFont;
    Language = savedLanguage;
    TextureTable = savedTextures;
}

} // namespace
