#include "game/SOSky.h"

#include "game/Field.h"
#include "game/Game.h"

void TSOSky::Click() {
    if (!Game || Game->Stage != 2) return;
    // Clouds gather and the wind rises: now the clouds can be clicked for rain.
    if (TSceneObject* clouds = GameObject(kSlotClouds1)) {
        clouds->Enable();
        clouds->Show();
    }
    SetState(kWindy);
    Game->SkyTarget = 0.9f;
    Game->LightTarget = 0.95f;
    Game->WindTarget = 1.0f;
}
