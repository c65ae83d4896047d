// Placeholder so the core links until the game lands; the helper that owns game/ deletes this
// file.
#include "game/Game.h"

TGame* Game = nullptr;
bool StormFlag = false;
double GameTime = 0;
int32_t RainEmitter, StormEmitter, SmokeEmitter1, SmokeEmitter2, StarsEmitter, WaterEmitter,
    LeavesEmitter, StonesEmitter, GleamsEmitter, LanternEmitters[4];

TGame::TGame() : GameScene(new TScene), MenuScene(new TScene) {}
TGame::~TGame() {
    delete GameScene;
    delete MenuScene;
}
void TGame::AdvanceStage(int) {}
void TGame::StartEvent(int) {}
void TGame::StopEvent() {}
void TGame::EventExpired() {}
void TGame::Update(float) {}
void TGame::Click() {}
void TGame::Draw() {}
void BuildGameScene() {}

#include "shell/StateJson.h"
void WriteGameState(JsonWriter&) {}
