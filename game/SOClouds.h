// A layer of clouds that drift with the wind, bob gently, fade in when wanted and out when not,
// and give the rain its starting points. The first layer is clicked to switch the light rain.
#pragma once

#include <cstdint>
#include <vector>

#include "particles/PERain.h"
#include "scene/SceneObject.h"

constexpr int kCloudKinds = 3; // kinds per layer, each loading the picture for itself
constexpr const char* kCloudPicture = "textures/cloud3.png"; // every kind's picture

struct TCloudKind {
    uint32_t Texture = 0; // the cloud's picture
    Vec3 Size;            // drawn width and height; the width also bounds where rain starts
};

struct TCloud {
    uint8_t Kind = 0; // index into the layer's Kinds
    Vec3 Pos;         // centre, scene units
    float BaseY = 0;  // the height it bobs around
    float Speed = 0;  // drift factor, 1..4, times the wind
    float Alpha = 0;  // its own opacity; starts below 0, so a new cloud shows after a delay
};

class TSOClouds : public TSceneObject, public TCloudLayer {
public:
    std::vector<TCloudKind> Kinds; // three kinds, fixed at creation
    std::vector<TCloud> Clouds;    // fixed count, set at creation
    bool Keep = false;             // the layer is wanted: its clouds fade in and it stays shown

    explicit TSOClouds(int32_t count);
    void Respawn(int i); // a new, still invisible cloud somewhere in the upper half

    bool HitTest(const Vec3& point) override; // strictly inside any one cloud
    void Click() override;                    // in stage 2: switches the light rain
    void Show() override;                     // wanted: shown and kept
    void Hide() override;                     // unwanted: stays until its clouds have faded
    void Draw() override;
    void Update(float dt) override; // no shaking: clouds only drift and bob

    // What the rain reads.
    bool LayerVisible() const override { return Visible; }
    int32_t CloudCount() const override { return static_cast<int32_t>(Clouds.size()); }
    Vec3 CloudCentre(int32_t i) const override { return Clouds[i].Pos; }
    float CloudWidth(int32_t i) const override; // 0 for a kind the layer does not have
};
