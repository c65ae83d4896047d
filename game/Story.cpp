// The story. Five stages; each way out of stages 1 to 4 adds +1 or -1 to the score, and the
// score's sign after stage 4 picks the ending:
//   stage 1: click a lantern (+1), or the bottom while the engine runs (-1);
//   stage 2: once it rains, click the meadow (+1) or the tree (-1);
//   stage 3: hold the searchlight lit until the sky clears (+1), or let the 30 s storm run out (-1);
//   stage 4: light house 1 at night, and 20 s later (+1); or loosen the bottom piece with the tap
//            open, and 6 s later (-1).
// Around these rules: in stage 1 the hidden lanterns peek in where the pointer goes (Weather), in
// stage 2 the sky gathers the clouds and a cloud switches the rain (SOSky, SOClouds).
#include "game/Story.h"

#include "audio/Music.h"
#include "audio/Sound.h"
#include "base/Random.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/SOBottomPiece.h"
#include "game/SOGearwheel.h"
#include "game/SOHouse1.h"
#include "game/SOHouse2.h"
#include "game/SOLantern.h"
#include "game/SOPistonBase.h"
#include "game/SOPit.h"
#include "game/SOPitLamp.h"
#include "game/SOSky.h"
#include "game/SOTap.h"
#include "game/SOTree.h"
#include "game/Timer.h"
#include "particles/PELeaves.h"
#include "particles/SOParticles.h"

namespace {
TSOLantern* Lantern(int k) { return GameObjectAs<TSOLantern>(kLanternSlots[k]); }

bool InState(int slot, uint8_t state) {
    const TSceneObject* o = GameObject(slot);
    return o && o->State == state;
}

void SetObjectState(int slot, uint8_t state) {
    if (TSceneObject* o = GameObject(slot)) o->SetState(state);
}

void SetLanternStates(uint8_t state) {
    for (int k = 1; k <= 3; ++k)
        SetObjectState(kLanternSlots[k], state);
}

// Where the lanterns glide to: lantern 1's x, lantern 2's x and lantern 3's y.
void SendLanterns(float x1, float x2, float y3) {
    if (TSOLantern* l = Lantern(1)) l->Target.x = x1;
    if (TSOLantern* l = Lantern(2)) l->Target.x = x2;
    if (TSOLantern* l = Lantern(3)) l->Target.y = y3;
}
void LanternsIn() { SendLanterns(67, 429, 124); }
void LanternsOut() { SendLanterns(-100, 600, -100); }

void ShowClouds(int slot) {
    if (TSceneObject* clouds = GameObject(slot)) clouds->Show();
}

TPELeaves* Leaves() { return static_cast<TPELeaves*>(GameEmitter(TStoryEmitter::Leaves)); }

TSOParticles* FlowerBed() { return GameObjectAs<TSOParticles>(kSlotFlowerBed); }

// Lantern flames come and go each at its own pace.
float LanternSpread(float base, float range) {
    return static_cast<float>(base + static_cast<long double>(Random()) * range);
}

bool RainFalls() { return EmitterActive(TStoryEmitter::Rain); }
} // namespace

// Stage 1, +1: found, all three lanterns come in and stay.
void FindLanterns() {
    if (!Game || Game->Stage != 1) return;
    Game->AdvanceStage(+1);
    LanternsIn();
}

// Stage 1, -1: stamping on the running machine breaks it, and the gearwheel falls out.
void BreakMachine() {
    if (!Game || Game->Stage != 1 || !InState(kSlotPistonBase, TSOPistonBase::kRunning)) return;
    if (TSceneObject* wheel = GameObject(kSlotGearwheel)) wheel->Show();
    Game->AdvanceStage(-1);
}

// Stage 2, +1: the meadow clicked in the rain blooms.
void BloomFlowers() {
    if (!Game || Game->Stage != 2 || !RainFalls()) return;
    if (TSOParticles* bed = FlowerBed()) bed->StartEmitter(2000);
    Game->AdvanceStage(+1);
}

// Stage 2, -1: the tree clicked in the rain loses its leaves.
void StripTree(TSceneObject& tree) {
    if (!Game || Game->Stage != 2 || !RainFalls()) return;
    tree.SetState(TSOTree::kStripped);
    if (TPELeaves* leaves = Leaves()) leaves->Shedding = true; // they come loose and blow away
    Game->AdvanceStage(-1);
}

// Stage 3, +1: a lit lamp calms the storm, and the stage ends once the sky has nearly cleared.
// Its gain stays while the lamp is dark: 7.5 s of light in all take the sky from 0.8 past 0.95.
void CalmStorm(const TSOPitLamp& lamp, float dt) {
    if (!Game || Game->Stage != 3 || lamp.State != TSOPitLamp::kLit) return;
    approach(Game->WindTarget, RateStep(dt, 0.001L), 1);
    approach(Game->SkyTarget, RateStep(dt, 0.00002L), 1);
    if (Game->SkyTarget > 0.95f) Game->AdvanceStage(+1);
}

// Stage 4, +1 begins: house 1 lit at night, with the machine still whole, brings out the stars;
// the stage ends when the 20 s event runs out.
void LightHouseAtNight(TSOHouse1& house) {
    if (!Game || Game->Stage != 4 || !(Game->Sky < 0.45L) || house.State != TSOHouse1::kDark ||
        !InState(kSlotBottomPiece, TSOBottomPiece::kFixed))
        return;
    house.SetState(TSOHouse1::kLit);
    house.FollowChimney();
    StartEmitterOver(TStoryEmitter::Stars, 7000);
    Game->StartEvent(20);
}

// Stage 4, -1 begins: the bottom clicked with the tap open, before the stars are out, loosens the
// bottom piece; it falls 3 s later. Another click while it trembles starts the stones again and
// they still stop when it falls; but the fall stops them only once, so stones started after it
// would fall for the rest of the game: a fallen piece takes no more clicks.
void LoosenBottomPiece() {
    if (!Game || Game->Stage != 4 || EmitterActive(TStoryEmitter::Stars) || !InState(kSlotTap, TSOTap::kOpen))
        return;
    const TSOBottomPiece* piece = GameObjectAs<TSOBottomPiece>(kSlotBottomPiece);
    if (piece && piece->State == TSOBottomPiece::kLoose && piece->FallTime < 0) return;
    SetObjectState(kSlotBottomPiece, TSOBottomPiece::kLoose);
    StartEmitterOver(TStoryEmitter::Stones, 2000);
    PlaySound(SndStones);
}

// Stage 4, -1 goes on: the piece breaks away with a flash of lightning, and the stage ends when
// the 3 s event runs out.
void BottomPieceBreaksAway() {
    StopEmitterOver(TStoryEmitter::Stones, 2000);
    if (ThunderTimer) ThunderTimer->Start(static_cast<float>(200 + 200.0L * Random()));
    if (Game) Game->StartEvent(3);
}

void TGame::AdvanceStage(int delta) {
    Score += delta;
    Stage += 1;
    ArrowAlpha = 2.0f;
    ArrowUp = delta == 1;
    CueStage();

    if (Stage == 3) {
        // The storm comes, for 30 s.
        StartEvent(30);
        StartEmitterOver(TStoryEmitter::Storm, 10000);
        ShowClouds(kSlotClouds2);
        SkyTarget = 0.8f;
        LightTarget = 1.0f;
        WindTarget = 1.5f;
    }
    if (Stage == 4) {
        // Calmed, night falls in 3 s; not calmed, the storm rages on for 30 s first.
        StopEvent();
        if (delta == 1) {
            StartEvent(3);
        } else {
            StartEvent(30);
            SkyTarget = 0.6f;
            LightTarget = 0.95f;
            WindTarget = 2.0f;
            StormFlag = true;
        }
        SetObjectState(kSlotPit, TSOPit::kClosed);
        if (TSceneObject* water = GameObject(kSlotTapWater)) water->Visible = false;
    }
    // The ending is applied at once (by EventExpired) and again when this event runs out.
    if (Stage == 5) StartEvent(5);
}

void TGame::EventExpired() {
    EventActive = false;

    if (Stage == 3) {
        // Stage 3, -1: the storm was not calmed in time.
        AdvanceStage(-1);
        return;
    }
    if (Stage == 4 && !EmitterActive(TStoryEmitter::Stars) &&
        InState(kSlotBottomPiece, TSOBottomPiece::kFixed)) {
        // Night falls: the weather ends, the houses go dark and the lanterns are lit.
        StopEmitterOver(TStoryEmitter::Rain, 3000);
        StopEmitterOver(TStoryEmitter::Storm, 3000);
        SetObjectState(kSlotSky, TSOSky::kCalm);
        for (int slot : {kSlotClouds1, kSlotClouds2})
            if (TSceneObject* clouds = GameObject(slot)) clouds->Hide();
        SetObjectState(kSlotHouse1, TSOHouse1::kDark);
        SetObjectState(kSlotHouse2, TSOHouse2::kDark);
        StopEmitterOver(TStoryEmitter::Smoke1, 1000);
        StopEmitterOver(TStoryEmitter::Smoke2, 1000);
        SetLanternStates(TSOLantern::kBurning);
        for (int k = 1; k <= 3; ++k)
            StartEmitterOver(LanternFlame(k), LanternSpread(1000, 4000));
        SkyTarget = 0.1f;
        LightTarget = 0.3f;
        WindTarget = 0;
        StormFlag = false;
    }
    // Stage 4 ends with the event the stars or the falling piece started.
    if (Stage == 4 && EmitterActive(TStoryEmitter::Stars)) AdvanceStage(+1);
    if (Stage == 4 && InState(kSlotBottomPiece, TSOBottomPiece::kLoose)) AdvanceStage(-1);

    if (Stage == 5 && Score > 0) {
        // The good ending: spring comes back, the lights are on, the machine rests.
        if (TPELeaves* leaves = Leaves(); leaves && leaves->Shedding) {
            leaves->Shedding = false;
            StartEmitterOver(TStoryEmitter::Leaves, 4000);
        }
        if (TSOParticles* bed = FlowerBed()) bed->StartEmitter(2000);
        LanternsIn();
        SetLanternStates(TSOLantern::kBurning);
        // The spread is drawn only for a flame that is started, so a repeated ending draws nothing.
        for (int k = 1; k <= 3; ++k)
            if (!EmitterActive(LanternFlame(k))) StartEmitterOver(LanternFlame(k), LanternSpread(1000, 4000));
        if (!EmitterActive(TStoryEmitter::Stars)) StartEmitterOver(TStoryEmitter::Stars, 7000);
        SetObjectState(kSlotHouse1, TSOHouse1::kLit);
        if (!EmitterActive(TStoryEmitter::Smoke1)) StartEmitterOver(TStoryEmitter::Smoke1, 1500);
        SetObjectState(kSlotHouse2, TSOHouse2::kLit);
        if (!EmitterActive(TStoryEmitter::Smoke2)) StartEmitterOver(TStoryEmitter::Smoke2, 1500);
        SetObjectState(kSlotTap, TSOTap::kClosed);
        if (EmitterActive(TStoryEmitter::Water)) StopEmitterOver(TStoryEmitter::Water, 1000);
        SetObjectState(kSlotGearwheel, TSOGearwheel::kParked);
        if (EmitterActive(TStoryEmitter::Rain)) StopEmitterOver(TStoryEmitter::Rain, 5000);
        if (EmitterActive(TStoryEmitter::Storm)) StopEmitterOver(TStoryEmitter::Storm, 3000);
    }
    if (Stage == 5 && Score <= 0) {
        // The bad ending: the storm returns for good and the machine falls apart.
        if (TPELeaves* leaves = Leaves()) leaves->Shedding = true;
        if (TSOParticles* bed = FlowerBed()) bed->StopEmitter(2000);
        if (!EmitterActive(TStoryEmitter::Rain)) StartEmitterOver(TStoryEmitter::Rain, 2000);
        if (!EmitterActive(TStoryEmitter::Storm)) StartEmitterOver(TStoryEmitter::Storm, 2000);
        ShowClouds(kSlotClouds1);
        ShowClouds(kSlotClouds2);
        SetObjectState(kSlotTap, TSOTap::kOpen);
        if (!EmitterActive(TStoryEmitter::Water)) StartEmitterOver(TStoryEmitter::Water, 2000);
        SetObjectState(kSlotPit, TSOPit::kClosed);
        WindTarget = 3.0f;
        StormFlag = true;
        SetObjectState(kSlotTree, TSOTree::kStripped);
        if (TSceneObject* wheel = GameObject(kSlotGearwheel)) {
            wheel->Show();
            wheel->SetState(TSOGearwheel::kTurning);
        }
        SetObjectState(kSlotBottomPiece, TSOBottomPiece::kLoose);
        LanternsOut();
        SetLanternStates(TSOLantern::kOut);
        for (int k = 1; k <= 3; ++k)
            if (EmitterActive(LanternFlame(k))) StopEmitterOver(LanternFlame(k), LanternSpread(1000, 1000));
        if (EmitterActive(TStoryEmitter::Stars)) StopEmitterOver(TStoryEmitter::Stars, 4000);
    }
}
