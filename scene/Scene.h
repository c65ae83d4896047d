// A scene: up to 101 objects in numbered slots. It finds the object under the pointer, updates,
// draws and clicks its objects, fades their tooltips and loads their hints. The pointer, the
// stage and the light it reads come from World (base/World.h); the closing texts of the last
// stage are drawn by the game's frame, in the scene's tooltip style (DrawTooltip).
#pragma once

#include <cstdint>
#include <string>

#include "scene/SceneObject.h"

constexpr int kSceneSlots = 101; // slots 0 to 100; slot 0 is the background, never drawn

class TScene {
public:
    float Reveal = -0.1f;                    // how far the scene has faded in; driven by the game
    TSceneObject* Objects[kSceneSlots] = {}; // owned; an empty slot is null
    int32_t HoverIndex = 0;                  // slot under the pointer after the last Update

    TScene() = default; // Create
    virtual ~TScene();
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    void LoadHints(const std::string& sceneName);
    void Update(float dt);
    void Draw();
    void DrawHints();
    void DrawTooltip(const Vec3& anchor, const std::string& text, float alpha);
    void Click();
};
