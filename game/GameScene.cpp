// The playing field: every object in its slot, the hints, the story's emitters and the loops
// linked to the states that switch them. Both tables are read top to bottom, in the order the
// things are made, because making them draws from the random sequence.
#include "game/GameScene.h"

#include <iterator>

#include "audio/Sound.h"
#include "game/Field.h"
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

// The class an object of the playing field is made of.
enum TObjectKind : uint8_t {
    kPlain, // a TSceneObject with no behaviour of its own
    kSky,
    kBottom,
    kBottomPiece,
    kPistonBase,
    kPiston,
    kLantern,
    kGround,
    kTap,
    kTree,
    kHouse1,
    kHouse2,
    kPit,
    kPitLamp,
    kLever,
    kGearwheel,
    kState,
    kClouds, // made by its own constructor: name "clouds", no sprite, not clickable, hidden
};

// Flags of a placed object.
constexpr uint8_t kClickable = 1; // clicks reach it
constexpr uint8_t kVisible = 2;   // drawn, hovered and hinted from the start
constexpr uint8_t kDecor = 4;     // drawn, but takes no part in hover and tooltips

// A hit box as two opposite corners, scene units; or the sprite's own rectangle.
struct TBox {
    bool Given;
    float X1, Y1, X2, Y2;
};
constexpr TBox Box(float x1, float y1, float x2, float y2) { return {true, x1, y1, x2, y2}; }
constexpr TBox kSprite{false, 0, 0, 0, 0};
constexpr TBox kBottomBox = Box(45, 160, 436, 52); // the bottom and its back part take clicks alike

// A tooltip anchor, scene units; or the object's centre (its position).
struct TAnchor {
    bool Given;
    float X, Y;
};
constexpr TAnchor At(float x, float y) { return {true, x, y}; }
constexpr TAnchor kCentre{false, 0, 0};

constexpr int kNoSound = -1;

// One object of the playing field.
struct TObjectPlace {
    int Slot; // also the depth order: higher slots are drawn in front
    TObjectKind Kind;
    const char* Name;       // stem of its pictures and section of its hints
    float X, Y, W, H;       // centre and drawn size, scene units
    uint8_t Frames;         // pictures, "name1.png" … when more than one
    uint8_t Flags;          // kClickable, kVisible, kDecor
    float Light;            // light response: grey = ambient light × this
    TBox HitBox;            // where it is hovered and clicked
    TAnchor Hint;           // where its tooltip stands
    int Sound = kNoSound;   // looping sound linked to its State (it plays in state 2)
    int32_t CloudCount = 0; // clouds of a cloud layer
};

constexpr uint8_t kShown = kClickable | kVisible;

constexpr TObjectPlace kObjects[] = {
    // The sky is never drawn: it catches every click that hits nothing else.
    {kSlotSky, kSky, "sky", -1, -1, -1, -1, 1, kShown, 1, Box(-100, -100, 600, 600), At(23, 470), SndWind},
    {kSlotBottom, kBottom, "bottom", 250, 52, 512, 256, 1, kShown, 0.94f, kBottomBox, At(204, 75)},
    {kSlotBottomPiece, kBottomPiece, "bottom_piece", 345, -5, 128, 256, 2, kShown | kDecor, 0.94f, kSprite,
     kCentre},
    {kSlotBottomBack1, kBottom, "bottom_back1", 150, 15, 128, 128, 1, kShown, 0.91f, kSprite, At(204, 75)},
    {kSlotBottomBack2, kBottom, "bottom_back2", 348, 31, 128, 256, 1, kShown, 0.91f, kBottomBox, At(204, 75)},
    {kSlotPistonBase, kPistonBase, "piston_base", 360, 110, 128, 64, 1, kShown, 0.94f, Box(395, 134, 415, 90),
     At(268, 154), SndEngine},
    {kSlotPiston1, kPiston, "piston1", 410, 120, 64, 16, 1, kShown | kDecor, 0.91f, kSprite, kCentre},
    {kSlotPiston2, kPiston, "piston2", 410, 103, 64, 16, 1, kShown | kDecor, 0.91f, kSprite, kCentre},
    {kSlotLantern1, kLantern, "lantern1", -100, 247, 64, 64, 1, kShown, 0.97f, kSprite, At(39, 290)},
    {kSlotLantern2, kLantern, "lantern2", 600, 174, 64, 64, 1, kShown, 0.97f, kSprite, At(435, 218)},
    {kSlotLantern3, kLantern, "lantern3", 128, -100, 64, 64, 1, kShown, 0.97f, kSprite, At(102, 164)},
    {kSlotGround, kGround, "ground", 250, 180, 512, 128, 1, kShown, 0.97f, Box(32, 232, 436, 149),
     At(119, 166)},
    {kSlotHill, kPlain, "hill", 177, 198, 128, 64, 1, kShown, 1, Box(122, 209, 229, 190), At(95, 227)},
    {kSlotTap, kTap, "tap", 75, 106, 128, 64, 1, kShown, 0.94f, Box(39, 124, 104, 90), At(15, 150), SndWater},
    // Off screen and never seen: shown by the tap, it lends the falling water its hit box and tooltip.
    {kSlotTapWater, kPlain, "tap_water", -100, -100, 32, 32, 1, kClickable, 1, Box(38, 83, 57, 0),
     At(73, 52)},
    {kSlotTree, kTree, "tree", 366, 292, 128, 256, 1, kShown, 0.97f, Box(350, 330, 378, 208), At(362, 360)},
    {kSlotHouse2, kHouse2, "house2", 320, 227, 64, 64, 1, kShown, 0.97f, Box(312, 238, 332, 210),
     At(250, 260)},
    {kSlotHouse1, kHouse1, "house1", 300, 231, 64, 64, 1, kShown, 0.97f, Box(282, 248, 313, 209),
     At(250, 276)},
    // The pit's parts all start at the pit's place; the pit moves them from there.
    {kSlotPitBack, kPlain, "pit_back", 101, 195, 64, 64, 1, kVisible | kDecor, 1, kSprite, kCentre},
    {kSlotPitGate, kPlain, "pit_gate", 101, 195, 64, 64, 1, kVisible | kDecor, 0.97f, kSprite, kCentre},
    {kSlotPit, kPit, "pit", 101, 195, 64, 64, 1, kShown, 0.97f, Box(87, 219, 117, 202), At(32, 242)},
    {kSlotLamp, kPitLamp, "lamp", 101, 195, 32, 32, 1, kVisible | kDecor, 1, kSprite, kCentre, SndLight},
    {kSlotPitStrut, kPlain, "pit_strut", 101, 195, 16, 32, 1, kVisible | kDecor, 1, kSprite, kCentre},
    {kSlotLever, kLever, "lever", 201, 190, 32, 128, 1, kShown, 0.97f, Box(184, 220, 216, 183), At(175, 169)},
    {kSlotLeverBase, kPlain, "lever_base", 201, 192, 32, 32, 1, kShown | kDecor, 0.97f, kSprite, kCentre},
    // The first layer is made clickable by the sky; the second only ever shows.
    {kSlotClouds1, kClouds, "clouds", -1, -1, -1, -1, 1, 0, 1, kSprite, At(272, 450), kNoSound, 7},
    {kSlotClouds2, kClouds, "clouds", -1, -1, -1, -1, 1, 0, 1, kSprite, At(272, 450), kNoSound, 10},
    // Hidden until the machine breaks, or the story ends badly.
    {kSlotGearwheel, kGearwheel, "gearwheel", 239, 71, 128, 128, 1, kClickable, 0.91f, kSprite, At(89, 70),
     SndGearwheel},
    // The score marker stays at full brightness whatever the light.
    {kSlotState, kState, "state", 3, 250, 16, 32, 1, kShown, 1000.0f, kSprite, At(23, 470)},
};

TSceneObject* NewObject(const TObjectPlace& row) {
    switch (row.Kind) {
    case kPlain: return new TSceneObject;
    case kSky: return new TSOSky;
    case kBottom: return new TSOBottom;
    case kBottomPiece: return new TSOBottomPiece;
    case kPistonBase: return new TSOPistonBase;
    case kPiston: return new TSOPiston;
    case kLantern: return new TSOLantern;
    case kGround: return new TSOGround;
    case kTap: return new TSOTap;
    case kTree: return new TSOTree;
    case kHouse1: return new TSOHouse1;
    case kHouse2: return new TSOHouse2;
    case kPit: return new TSOPit;
    case kPitLamp: return new TSOPitLamp;
    case kLever: return new TSOLever;
    case kGearwheel: return new TSOGearwheel;
    case kState: return new TSOState;
    case kClouds: return new TSOClouds(row.CloudCount);
    }
    return new TSceneObject;
}

// Puts an object into its slot of the playing field, freeing whatever stood there.
void Put(int slot, TSceneObject* o) {
    TSceneObject*& cell = Game->GameScene->Objects[slot];
    delete cell;
    cell = o;
}

// Makes the object of a row with its set-up and puts it into its slot.
TSceneObject* Place(const TObjectPlace& row) {
    TSceneObject* o = NewObject(row);
    if (row.Kind != kClouds)
        o->Create(row.Name, row.X, row.Y, row.W, row.H, row.Frames, (row.Flags & kClickable) != 0,
                  (row.Flags & kVisible) != 0, row.Light);
    if (row.HitBox.Given) o->SetHitRect(row.HitBox.X1, row.HitBox.Y1, row.HitBox.X2, row.HitBox.Y2);
    if (row.Hint.Given) o->SetHintAnchor(row.Hint.X, row.Hint.Y);
    if (row.Flags & kDecor) o->Pickable = false;
    Put(row.Slot, o);
    return o;
}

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

constexpr TEmitterPlace kEmitters[] = {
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

// Every story emitter once, in the order of their names.
constexpr bool ListsEveryEmitterOnce() {
    if (std::size(kEmitters) != kStoryEmitters) return false;
    for (int i = 0; i < kStoryEmitters; ++i)
        if (static_cast<int>(kEmitters[i].Id) != i) return false;
    return true;
}
static_assert(ListsEveryEmitterOnce());

// What an emitter needs beyond its row, done as soon as it is made.
void Finish(TStoryEmitter id, TParticlesEmitter& e) {
    if (id == TStoryEmitter::Storm) static_cast<TPERain&>(e).SpeedFactor = 2.0f; // twice as fast
    if (id == TStoryEmitter::Leaves) e.Start(100);
    for (int k = 1; k <= 3; ++k)
        if (id == LanternFlame(k))
            if (auto* lantern = GameObjectAs<TSOLantern>(kLanternSlots[k]))
                lantern->FlameEmitter = StoryEmitterIndex(id);
}

} // namespace

void AppendScenePictures(std::vector<std::string>* files) {
    for (const TObjectPlace& row : kObjects) {
        // Every object loads its frames, a cloud layer (one frame) its kinds' pictures after them.
        for (int i = 1; i <= row.Frames; ++i)
            files->push_back(FramePicture(row.Name, row.Frames, i));
        if (row.Kind == kClouds)
            for (int k = 0; k < kCloudKinds; ++k)
                files->push_back(kCloudPicture);
    }
}

void BuildGameScene() {
    if (!Game || !ParticlesEngine) return;

    for (const TObjectPlace& row : kObjects) {
        TSceneObject* o = Place(row);
        if (row.Sound != kNoSound) LinkSound(row.Sound, &o->State);
    }
    if (auto* piston2 = GameObjectAs<TSOPiston>(kSlotPiston2)) piston2->Phase = 1.0f; // a radian ahead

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
        if (TParticlesEmitter* e = ParticlesEngine->Emitter(index)) {
            e->Name = row.Name;
            Finish(row.Id, *e);
        }
    }

    // The weather's loops follow the bytes UpdateWeather sets every step.
    LinkSound(SndLantern, &LanternSoundState);
    LinkSound(SndRain, &RainSoundState);
    LinkSound(SndStorm, &StormSoundState);
}
