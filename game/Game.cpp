#include "game/Game.h"

#include <array>

#include "audio/Music.h"
#include "base/Input.h"
#include "game/Timer.h"
#include "game/Weather.h"
#include "particles/ParticlesEngine.h"

TGame* Game = nullptr;

// Every other field starts at the value its declaration gives (closing text k at 1 - 2k).
TGame::TGame() {
    ThunderTimer = new TTimerThunder(false);
    GameScene = new TScene;
    MenuScene = new TScene;
    ShareWorld();
}

TGame::~TGame() {
    // The scenes' objects read Game while they go; they are freed while it is still whole.
    delete GameScene;
    GameScene = nullptr;
    delete MenuScene;
    MenuScene = nullptr;
    delete ThunderTimer;
    ThunderTimer = nullptr;
    World = TWorld(); // no game: what the layers below saw before one was made
}

void TGame::StartEvent(int seconds) {
    EventTime = static_cast<float>(seconds);
    EventActive = true;
}

void TGame::StopEvent() { EventActive = false; }

void TGame::Update(float dt) {
    if (ThunderTimer) ThunderTimer->Update(dt);

    approach(Sky, RateStep(dt, 0.00002L), SkyTarget);
    approach(Light, RateStep(dt, 0.00002L), LightTarget);
    approach(Wind, RateStep(dt, 0.001L), WindTarget);
    approach(ArrowAlpha, RateStep(dt, 0.001L), -1);

    Cursor = MousePos;

    if (Stage == 5) {
        // The closing texts rise one after another, and once the last has peaked all fade out.
        const float last = Score > 0 ? EndingAlpha[5] : EndingAlpha[4];
        if (last > 1.9f) EndingFadeOut = true;
        const float f = EndingFadeOut ? -1.0f : 1.0f;
        for (int k = 1; k <= 3; ++k)
            approach(EndingAlpha[k], RateStep(dt, 0.0005L), f);
        const float g = Score > 0 ? f : 3 * f;
        approach(EndingAlpha[4], RateStep(dt, 0.0005L), g);
        approach(EndingAlpha[5], RateStep(dt, 0.0005L), 3 * g);
    }

    ShareWorld(); // this step's light, wind, pointer and stage, for the menu's objects
    if (MenuActive) {
        MenuScene->Update(dt);
        approach(GameScene->Reveal, RateStep(dt, 0.0003L), 0.2f);
        dt = static_cast<float>(dt * 0.1L); // behind the menu the game runs at a tenth of its speed
    } else {
        approach(GameScene->Reveal, RateStep(dt, 0.0003L), 1.1f);
    }

    GameTime += dt;

    if (EventActive) {
        EventTime = static_cast<float>(EventTime - dt * 0.001L);
        if (EventTime < 0) EventExpired();
    }

    ShareWorld(); // the event may have moved the story and the machine on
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
