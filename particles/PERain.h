// Rain: drops fall from the clouds of the playing field and vanish where they land.
#pragma once

#include <cstdint>

#include "particles/ParticlesEmitter.h"

// A layer of clouds as the rain sees it. The playing field's cloud layers are the ones.
class TCloudLayer {
public:
    virtual bool LayerVisible() const = 0;
    virtual int32_t CloudCount() const = 0;
    virtual Vec3 CloudCentre(int32_t i) const = 0; // scene units
    virtual float CloudWidth(int32_t i) const = 0; // drops start within 0.4 of it either side
protected:
    ~TCloudLayer() = default;
};

class TPERain : public TParticlesEmitter {
public:
    float SpeedFactor = 1.0f; // multiplies the fall speed of drops spawned from now on
    // The layers it falls from: [0] always, [1] while that layer is visible; with none a drop
    // starts at the origin. Given at creation, because the first drops are spawned there.
    const TCloudLayer* Clouds[2] = {};

    TPERain(const Vec3& origin, int32_t count, const Color4& colour, const TCloudLayer* const clouds[2]);
    void Spawn(int i) override;
    void UpdateParticle(int i, float dt) override;
};
