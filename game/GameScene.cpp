// The playing field: every object in its slot, the hints, the story's emitters and the loops
// linked to the states that switch them.
#include "audio/Sound.h"
#include "game/Game.h"
#include "game/SOBottom.h"
#include "game/SOBottomPiece.h"
#include "game/SOClouds.h"
#include "game/SOGearwheel.h"
#include "game/SOGround.h"
#include "game/SOHouse1.h"
#include "game/SOHouse2.h"
#include "game/SOLantern.h"
#include "game/SOLever.h"
#include "game/SOPiston.h"
#include "game/SOPistonBase.h"
#include "game/SOPit.h"
#include "game/SOPitLamp.h"
#include "game/SOSky.h"
#include "game/SOState.h"
#include "game/SOTap.h"
#include "game/SOTree.h"
#include "game/Weather.h"
#include "particles/PERain.h"
#include "particles/ParticlesEngine.h"
#include "particles/SOParticles.h"

namespace {
struct Rect {
    float X1, Y1, X2, Y2;
};

// Puts an object into its slot of the playing field, freeing whatever stood there.
void Put(int slot, TSceneObject* o) {
    TSceneObject*& cell = Game->GameScene->Objects[slot];
    delete cell;
    cell = o;
}

// Makes an object with the base set-up and puts it into its slot.
template <class T>
T* Place(int slot, const char* name, float x, float y, float w, float h, uint8_t frames, bool clickable,
         bool visible, float light) {
    T* o = CreateObject<T>(name, x, y, w, h, frames, clickable, visible, light);
    Put(slot, o);
    return o;
}

void HitBox(TSceneObject* o, const Rect& r) { o->SetHitRect(r.X1, r.Y1, r.X2, r.Y2); }

// Decorations are drawn but take no part in hover and tooltips.
void Decoration(TSceneObject* o) { o->Pickable = false; }

constexpr Rect kBottomBox{45, 160, 436, 52};
constexpr Color4 kWhite{1, 1, 1, 1};

// One story emitter: its name on the state lines, its kind and where and how big it is made.
struct TEmitterPlace {
    TStoryEmitter Id;
    const char* Name;
    TEmitterKind Kind;
    float X, Y;    // origin, scene units; the owners of smoke, water, leaves and flames move it
    int32_t Count; // particles
    Color4 Colour;
};

// In the order they are made: each one's spawns draw from the random sequence.
constexpr TEmitterPlace kEmitters[kStoryEmitters] = {
    {TStoryEmitter::Stars, "stars", kPEStars, 286, 244, 100, kWhite},
    {TStoryEmitter::Rain, "rain", kPERain, 0, 0, 200, kWhite},
    {TStoryEmitter::Storm, "storm", kPERain, 0, 0, 400, kWhite},
    {TStoryEmitter::Smoke1, "smoke1", kPESmoke, 286, 244, 34, kWhite},
    {TStoryEmitter::Smoke2, "smoke2", kPESmoke, 329, 237, 28, kWhite},
    {TStoryEmitter::Water, "water", kPEWater, 42, 77, 100, kWhite},
    {TStoryEmitter::Leaves, "leaves", kPELeaves, 366, 292, 37, kWhite},
    {TStoryEmitter::Statics, "statics", kPEStatics, 0, 0, 10, kWhite},
    {TStoryEmitter::Flame1, "flame1", kPEFire, -100, -100, 40, kWhite},
    {TStoryEmitter::Flame2, "flame2", kPEFire, -100, -100, 40, kWhite},
    {TStoryEmitter::Flame3, "flame3", kPEFire, -100, -100, 40, kWhite},
    {TStoryEmitter::Stones, "stones", kPEStones, 340, 55, 5, Color4{0.91f, 0.91f, 0.91f, 1}},
    {TStoryEmitter::Gleams, "gleams", kPEGleams, 250, 500, 30, kWhite},
};

// What an emitter needs beyond its row, done as soon as it is made.
void Finish(TStoryEmitter id, TParticlesEmitter* e, TSOLantern* const lanterns[4]) {
    switch (id) {
    case TStoryEmitter::Storm:
        static_cast<TPERain*>(e)->SpeedFactor = 2.0f; // heavy rain falls twice as fast
        LinkSound(SndRain, &RainSoundState);
        LinkSound(SndStorm, &StormSoundState);
        break;
    case TStoryEmitter::Leaves: e->Start(100); break;
    default:
        for (int k = 1; k <= 3; ++k)
            if (id == LanternFlame(k)) lanterns[k]->FlameEmitter = StoryEmitterIndex(id);
        break;
    }
}
} // namespace

void BuildGameScene() {
    if (!Game || !ParticlesEngine) return;

    TSceneObject* o = Place<TSOSky>(kSlotSky, "sky", -1, -1, -1, -1, 1, true, true, 1.0f);
    HitBox(o, {-100, -100, 600, 600});
    o->SetHintAnchor(23, 470);
    LinkSound(SndWind, &o->State);

    o = Place<TSOBottom>(kSlotBottom, "bottom", 250, 52, 512, 256, 1, true, true, 0.94f);
    HitBox(o, kBottomBox);
    o->SetHintAnchor(204, 75);

    o = Place<TSOBottomPiece>(kSlotBottomPiece, "bottom_piece", 345, -5, 128, 256, 2, true, true, 0.94f);
    Decoration(o);

    o = Place<TSOBottom>(kSlotBottomBack1, "bottom_back1", 150, 15, 128, 128, 1, true, true, 0.91f);
    o->SetHintAnchor(204, 75);

    o = Place<TSOBottom>(kSlotBottomBack2, "bottom_back2", 348, 31, 128, 256, 1, true, true, 0.91f);
    HitBox(o, kBottomBox);
    o->SetHintAnchor(204, 75);

    TSceneObject* engine =
        Place<TSOPistonBase>(kSlotPistonBase, "piston_base", 360, 110, 128, 64, 1, true, true, 0.94f);
    HitBox(engine, {395, 134, 415, 90});
    engine->SetHintAnchor(268, 154);

    o = Place<TSOPiston>(kSlotPiston1, "piston1", 410, 120, 64, 16, 1, true, true, 0.91f);
    Decoration(o);

    TSOPiston* piston2 = Place<TSOPiston>(kSlotPiston2, "piston2", 410, 103, 64, 16, 1, true, true, 0.91f);
    piston2->Phase = 1.0f; // a radian ahead of the first
    Decoration(piston2);
    LinkSound(SndEngine, &engine->State);

    TSOLantern* lanterns[4] = {nullptr};
    lanterns[1] = Place<TSOLantern>(kSlotLantern1, "lantern1", -100, 247, 64, 64, 1, true, true, 0.97f);
    lanterns[1]->SetHintAnchor(39, 290);
    lanterns[2] = Place<TSOLantern>(kSlotLantern2, "lantern2", 600, 174, 64, 64, 1, true, true, 0.97f);
    lanterns[2]->SetHintAnchor(435, 218);
    lanterns[3] = Place<TSOLantern>(kSlotLantern3, "lantern3", 128, -100, 64, 64, 1, true, true, 0.97f);
    lanterns[3]->SetHintAnchor(102, 164);
    LinkSound(SndLantern, &LanternSoundState);

    o = Place<TSOGround>(kSlotGround, "ground", 250, 180, 512, 128, 1, true, true, 0.97f);
    HitBox(o, {32, 232, 436, 149});
    o->SetHintAnchor(119, 166);

    o = Place<TSceneObject>(kSlotHill, "hill", 177, 198, 128, 64, 1, true, true, 1.0f);
    HitBox(o, {122, 209, 229, 190});
    o->SetHintAnchor(95, 227);

    o = Place<TSOTap>(kSlotTap, "tap", 75, 106, 128, 64, 1, true, true, 0.94f);
    HitBox(o, {39, 124, 104, 90});
    o->SetHintAnchor(15, 150);
    LinkSound(SndWater, &o->State);

    // Off screen and never seen: it lends the falling water its hit box and tooltip.
    o = Place<TSceneObject>(kSlotTapWater, "tap_water", -100, -100, 32, 32, 1, true, false, 1.0f);
    HitBox(o, {38, 83, 57, 0});
    o->SetHintAnchor(73, 52);

    o = Place<TSOTree>(kSlotTree, "tree", 366, 292, 128, 256, 1, true, true, 0.97f);
    HitBox(o, {350, 330, 378, 208});
    o->SetHintAnchor(362, 360);

    o = Place<TSOHouse2>(kSlotHouse2, "house2", 320, 227, 64, 64, 1, true, true, 0.97f);
    HitBox(o, {312, 238, 332, 210});
    o->SetHintAnchor(250, 260);

    o = Place<TSOHouse1>(kSlotHouse1, "house1", 300, 231, 64, 64, 1, true, true, 0.97f);
    HitBox(o, {282, 248, 313, 209});
    o->SetHintAnchor(250, 276);

    Decoration(Place<TSceneObject>(kSlotPitBack, "pit_back", 101, 195, 64, 64, 1, false, true, 1.0f));
    Decoration(Place<TSceneObject>(kSlotPitGate, "pit_gate", 101, 195, 64, 64, 1, false, true, 0.97f));

    o = Place<TSOPit>(kSlotPit, "pit", 101, 195, 64, 64, 1, true, true, 0.97f);
    HitBox(o, {87, 219, 117, 202});
    o->SetHintAnchor(32, 242);

    o = Place<TSOPitLamp>(kSlotLamp, "lamp", 101, 195, 32, 32, 1, false, true, 1.0f);
    Decoration(o);
    LinkSound(SndLight, &o->State);

    Decoration(Place<TSceneObject>(kSlotPitStrut, "pit_strut", 101, 195, 16, 32, 1, false, true, 1.0f));

    o = Place<TSOLever>(kSlotLever, "lever", 201, 190, 32, 128, 1, true, true, 0.97f);
    HitBox(o, {184, 220, 216, 183});
    o->SetHintAnchor(175, 169);

    Decoration(Place<TSceneObject>(kSlotLeverBase, "lever_base", 201, 192, 32, 32, 1, true, true, 0.97f));

    for (int slot : {kSlotClouds1, kSlotClouds2}) {
        TSOClouds* clouds = new TSOClouds(slot == kSlotClouds1 ? 7 : 10);
        clouds->SetHintAnchor(272, 450);
        Put(slot, clouds);
    }

    o = Place<TSOGearwheel>(kSlotGearwheel, "gearwheel", 239, 71, 128, 128, 1, true, false, 0.91f);
    o->SetHintAnchor(89, 70);
    LinkSound(SndGearwheel, &o->State);

    // The score marker stays at full brightness whatever the light.
    o = Place<TSOState>(kSlotState, "state", 3, 250, 16, 32, 1, true, true, 1000.0f);
    o->SetHintAnchor(23, 470);

    // The flower bed is drawn in its slot, between the tree and the houses.
    auto* bed = new TSOParticles(kPEFlowers, MakeVec3(250, 183, 0), 30, 1.5f);
    Put(kSlotFlowerBed, bed);
    if (TParticlesEmitter* flowers = GameEmitter(bed->EmitterIndex)) flowers->Name = "flowers";

    Game->GameScene->LoadHints("game");

    ParticlesEngine->RainClouds[0] = GameObjectAs<TSOClouds>(kSlotClouds1);
    ParticlesEngine->RainClouds[1] = GameObjectAs<TSOClouds>(kSlotClouds2);
    for (const TEmitterPlace& row : kEmitters) {
        int32_t& index = StoryEmitterIndex(row.Id);
        index = ParticlesEngine->AddEmitter(row.Kind, MakeVec3(row.X, row.Y, 0), row.Count, row.Colour);
        TParticlesEmitter* e = ParticlesEngine->Emitter(index);
        if (!e) continue;
        e->Name = row.Name;
        Finish(row.Id, e, lanterns);
    }
}
