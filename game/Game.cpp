#include "game/Game.h"

#include "audio/Music.h"
#include "game/SOBottomPiece.h"
#include "game/SOLantern.h"
#include "game/Timer.h"
#include "game/Weather.h"
#include "particles/PELeaves.h"
#include "particles/ParticlesEngine.h"
#include "particles/SOParticles.h"
#include "shell/Random.h"
#include "shell/Window.h"

TGame* Game = nullptr;
bool StormFlag = false;
long double GameTime = 0;

namespace {
int32_t StoryEmitters[kStoryEmitters] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
} // namespace

int32_t& StoryEmitterIndex(TStoryEmitter e) { return StoryEmitters[static_cast<int>(e)]; }

TSceneObject* GameObject(int slot) {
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

namespace {
TSOLantern* Lantern(int k) { return GameObjectAs<TSOLantern>(kLanternSlots[k]); }

void SetObjectState(int slot, uint8_t state) {
    if (TSceneObject* o = GameObject(slot)) o->SetState(state);
}

TPELeaves* Leaves() { return static_cast<TPELeaves*>(GameEmitter(TStoryEmitter::Leaves)); }

TSOParticles* FlowerBed() { return GameObjectAs<TSOParticles>(kSlotFlowerBed); }

// Lantern flames come and go each at its own pace.
float LanternSpread(float base, float range) {
    return static_cast<float>(base + static_cast<long double>(Random()) * range);
}
} // namespace

// Every other field starts at the value its declaration gives (closing text k at 1 - 2k).
TGame::TGame() {
    ThunderTimer = new TTimerThunder(false);
    GameScene = new TScene;
    MenuScene = new TScene;
}

TGame::~TGame() {
    // The scenes' objects read Game while they go; they are freed while it is still whole.
    delete GameScene;
    GameScene = nullptr;
    delete MenuScene;
    MenuScene = nullptr;
    delete ThunderTimer;
    ThunderTimer = nullptr;
}

void TGame::AdvanceStage(int delta) {
    Score += delta;
    Stage += 1;
    ArrowAlpha = 2.0f;
    ArrowUp = delta == 1;
    CueStage();

    if (Stage == 3) {
        // The storm comes.
        StartEvent(30);
        StartEmitterOver(TStoryEmitter::Storm, 10000);
        if (TSceneObject* clouds = GameObject(kSlotClouds2)) clouds->Show();
        SkyTarget = 0.8f;
        LightTarget = 1.0f;
        WindTarget = 1.5f;
    }
    if (Stage == 4) {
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
        SetObjectState(kSlotPit, 1);
        if (TSceneObject* water = GameObject(kSlotTapWater)) water->Visible = false;
    }
    if (Stage == 5) StartEvent(5);
}

void TGame::StartEvent(int seconds) {
    EventTime = static_cast<float>(seconds);
    EventActive = true;
}

void TGame::StopEvent() { EventActive = false; }

void TGame::EventExpired() {
    EventActive = false;
    const TSceneObject* piece = GameObject(kSlotBottomPiece);
    auto pieceIn = [piece](uint8_t state) { return piece && piece->State == state; };

    if (Stage == 3) {
        // The storm was not calmed in time.
        AdvanceStage(-1);
        return;
    }
    if (Stage == 4 && !EmitterActive(TStoryEmitter::Stars) && pieceIn(1)) {
        // Night falls.
        StopEmitterOver(TStoryEmitter::Rain, 3000);
        StopEmitterOver(TStoryEmitter::Storm, 3000);
        SetObjectState(kSlotSky, 1);
        for (int slot : {kSlotClouds1, kSlotClouds2})
            if (TSceneObject* clouds = GameObject(slot)) clouds->Hide();
        SetObjectState(kSlotHouse1, 1);
        SetObjectState(kSlotHouse2, 1);
        StopEmitterOver(TStoryEmitter::Smoke1, 1000);
        StopEmitterOver(TStoryEmitter::Smoke2, 1000);
        for (int k = 1; k <= 3; ++k)
            SetObjectState(kLanternSlots[k], 2);
        for (int k = 1; k <= 3; ++k)
            StartEmitterOver(LanternFlame(k), LanternSpread(1000, 4000));
        SkyTarget = 0.1f;
        LightTarget = 0.3f;
        WindTarget = 0;
        StormFlag = false;
    }
    if (Stage == 4 && EmitterActive(TStoryEmitter::Stars)) AdvanceStage(+1);
    if (Stage == 4 && pieceIn(2)) AdvanceStage(-1);

    if (Stage == 5 && Score > 0) {
        // The good ending: spring comes back, the lights are on, the machine rests.
        if (TPELeaves* leaves = Leaves(); leaves && leaves->Shedding) {
            leaves->Shedding = false;
            StartEmitterOver(TStoryEmitter::Leaves, 4000);
        }
        if (TSOParticles* bed = FlowerBed()) bed->StartEmitter(2000);
        if (TSOLantern* l = Lantern(1)) l->Target.x = 67;
        if (TSOLantern* l = Lantern(2)) l->Target.x = 429;
        if (TSOLantern* l = Lantern(3)) l->Target.y = 124;
        for (int k = 1; k <= 3; ++k)
            SetObjectState(kLanternSlots[k], 2);
        // The spread is drawn only for a flame that is started, so a repeated ending draws nothing.
        for (int k = 1; k <= 3; ++k)
            if (!EmitterActive(LanternFlame(k))) StartEmitterOver(LanternFlame(k), LanternSpread(1000, 4000));
        if (!EmitterActive(TStoryEmitter::Stars)) StartEmitterOver(TStoryEmitter::Stars, 7000);
        SetObjectState(kSlotHouse1, 2);
        if (!EmitterActive(TStoryEmitter::Smoke1)) StartEmitterOver(TStoryEmitter::Smoke1, 1500);
        SetObjectState(kSlotHouse2, 2);
        if (!EmitterActive(TStoryEmitter::Smoke2)) StartEmitterOver(TStoryEmitter::Smoke2, 1500);
        SetObjectState(kSlotTap, 1);
        if (EmitterActive(TStoryEmitter::Water)) StopEmitterOver(TStoryEmitter::Water, 1000);
        SetObjectState(kSlotGearwheel, 3);
        if (EmitterActive(TStoryEmitter::Rain)) StopEmitterOver(TStoryEmitter::Rain, 5000);
        if (EmitterActive(TStoryEmitter::Storm)) StopEmitterOver(TStoryEmitter::Storm, 3000);
    }
    if (Stage == 5 && Score <= 0) {
        // The bad ending: the storm returns for good and the machine falls apart.
        if (TPELeaves* leaves = Leaves()) leaves->Shedding = true;
        if (TSOParticles* bed = FlowerBed()) bed->StopEmitter(2000);
        if (!EmitterActive(TStoryEmitter::Rain)) StartEmitterOver(TStoryEmitter::Rain, 2000);
        if (!EmitterActive(TStoryEmitter::Storm)) StartEmitterOver(TStoryEmitter::Storm, 2000);
        for (int slot : {kSlotClouds1, kSlotClouds2})
            if (TSceneObject* clouds = GameObject(slot)) clouds->Show();
        SetObjectState(kSlotTap, 2);
        if (!EmitterActive(TStoryEmitter::Water)) StartEmitterOver(TStoryEmitter::Water, 2000);
        SetObjectState(kSlotPit, 1);
        WindTarget = 3.0f;
        StormFlag = true;
        SetObjectState(kSlotTree, 2);
        if (TSceneObject* wheel = GameObject(kSlotGearwheel)) {
            wheel->Show();
            wheel->SetState(2);
        }
        SetObjectState(kSlotBottomPiece, 2);
        if (TSOLantern* l = Lantern(1)) l->Target.x = -100;
        if (TSOLantern* l = Lantern(2)) l->Target.x = 600;
        if (TSOLantern* l = Lantern(3)) l->Target.y = -100;
        for (int k = 1; k <= 3; ++k)
            SetObjectState(kLanternSlots[k], 1);
        for (int k = 1; k <= 3; ++k)
            if (EmitterActive(LanternFlame(k))) StopEmitterOver(LanternFlame(k), LanternSpread(1000, 1000));
        if (EmitterActive(TStoryEmitter::Stars)) StopEmitterOver(TStoryEmitter::Stars, 4000);
    }
}

void TGame::Update(float dt) {
    if (ThunderTimer) ThunderTimer->Update(dt);

    // Each step is formed in extended precision and rounded once, to the float approach takes.
    approach(Sky, static_cast<float>(dt * 0.00002L), SkyTarget);
    approach(Light, static_cast<float>(dt * 0.00002L), LightTarget);
    approach(Wind, static_cast<float>(dt * 0.001L), WindTarget);
    approach(ArrowAlpha, static_cast<float>(dt * 0.001L), -1);

    Cursor = MousePos;

    if (Stage == 5) {
        // The closing texts rise one after another, and once the last has peaked all fade out.
        const float last = Score > 0 ? EndingAlpha[5] : EndingAlpha[4];
        if (last > 1.9f) EndingFadeOut = true;
        const float f = EndingFadeOut ? -1.0f : 1.0f;
        for (int k = 1; k <= 3; ++k)
            approach(EndingAlpha[k], static_cast<float>(dt * 0.0005L), f);
        const float g = Score > 0 ? f : 3 * f;
        approach(EndingAlpha[4], static_cast<float>(dt * 0.0005L), g);
        approach(EndingAlpha[5], static_cast<float>(dt * 0.0005L), 3 * g);
    }

    if (MenuActive) {
        MenuScene->Update(dt);
        approach(GameScene->Reveal, static_cast<float>(dt * 0.0003L), 0.2f);
        dt = static_cast<float>(dt * 0.1L); // behind the menu the game runs at a tenth of its speed
    } else {
        approach(GameScene->Reveal, static_cast<float>(dt * 0.0003L), 1.1f);
    }

    GameTime += dt;

    if (EventActive) {
        EventTime = static_cast<float>(EventTime - dt * 0.001L);
        if (EventTime < 0) EventExpired();
    }

    GameScene->Update(dt);
    if (ParticlesEngine) ParticlesEngine->Update(dt);
    UpdateWeather(dt);
}

void TGame::Click() {
    if (MenuActive)
        MenuScene->Click();
    else
        GameScene->Click();
    CueClick(); // every click is heard, also one on empty space
}
