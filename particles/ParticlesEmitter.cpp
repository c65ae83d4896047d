/*
 * Runs the life cycle that the particle kinds share: waiting, living, dying and respawning in a
 * fixed array. A kind's constructor calls Setup, Start hands out delays, and Update then drives
 * each particle through Spawn and UpdateParticle until a stopped emitter has none alive. Draw
 * shows the result, tinted by the world's light.
 */
#include "particles/ParticlesEmitter.h"

#include <cmath>

#include "base/Random.h"
#include "base/World.h"
#include "render/Color.h"
#include "render/Models.h"
#include "render/Textures.h"
#include "render/Transform.h"

int32_t ParticlesDrawn = 0;

TParticlesEmitter::TParticlesEmitter(const Vec3& origin, int32_t count, const Color4& colour)
    : Origin(origin), Color(colour), RequestedCount(count) {}

// Has to run from the kind's constructor: during the base constructor the virtual call would reach
// the empty base Spawn. A count of zero or less gives an empty array.
void TParticlesEmitter::Setup() {
    Particles.assign(RequestedCount > 0 ? static_cast<size_t>(RequestedCount) : 0, TParticle());
    for (int i = 0; i < static_cast<int>(Particles.size()); ++i)
        Spawn(i);
}

void TParticlesEmitter::Drift(TParticle& p, float dt) {
    p.Pos.x = static_cast<float>(p.Pos.x + static_cast<long double>(p.Vel.x) * dt);
    p.Pos.y = static_cast<float>(p.Pos.y + static_cast<long double>(p.Vel.y) * dt);
}

void TParticlesEmitter::SettleSway(float& sway, float& target, float dt) {
    approach(target, RateStep(dt, 0.00001L), 1);
    approach(sway, RateStep(dt, 0.0001L), target);
}

long double TParticlesEmitter::SwayWave(long double amplitude, long double wind, float sway, int i) {
    // The 20 * i shifts the phase so that neighbours do not swing together. With amplitude 10,
    // wind -1 and sway 1 the swing is 20 degrees either way; in still air it is 10.
    return amplitude * (std::fabs(wind) + 1) * sway * std::sin(0.002L * GameTime + 20 * i);
}

void TParticlesEmitter::Start(float ms) {
    Active = true;
    Emitting = true;
    // For 1000 ms the delays run from 100 to 1100. The added 0.1 keeps them above zero, so that
    // each particle really waits and ends with the negative delay DrawParticles looks for.
    for (TParticle& p : Particles)
        p.StartDelay = static_cast<float>((Random() + 0.1L) * ms);
}

void TParticlesEmitter::Stop(float ms) {
    // Active stays set so that the remaining particles are still updated and drawn; Update clears
    // it later.
    Emitting = false;
    for (TParticle& p : Particles)
        p.StopDelay = static_cast<float>((Random() + 0.1L) * ms);
}

void TParticlesEmitter::Toggle(float ms) {
    if (Active)
        Stop(ms);
    else
        Start(ms);
}

void TParticlesEmitter::Update(float dt) {
    // Only particles alive at the start of their turn count, so the pass in which the last ones
    // die switches the emitter off even if dead ones were reborn in it.
    int live = 0;
    const int count = static_cast<int>(Particles.size());
    for (int i = 0; i < count; ++i) {
        TParticle& p = Particles[i];
        if (p.StartDelay > 0) {
            p.StartDelay -= dt;
            if (p.StartDelay < 0) Spawn(i);
        } else if (p.Life > 0) {
            // Life is counted down before UpdateParticle so that a kind can restore it there, as
            // rain does for falling drops.
            if (!NoAging) p.Life -= dt;
            UpdateParticle(i, dt);
            ++live;
            p.StopDelay -= dt;
        } else if (Emitting || p.StopDelay > 0) {
            Spawn(i);
        }
    }
    if (!Emitting && live == 0) Active = false;
}

void TParticlesEmitter::Draw() {
    const float l = World.Light;
    DrawParticles(Color.r * l, Color.g * l, Color.b * l);
}

void TParticlesEmitter::DrawParticles(float r, float g, float b) {
    BindTexture(Texture);
    for (const TParticle& p : Particles) {
        // A particle that never went through a start delay (StartDelay exactly 0) is not shown.
        if (!(p.Life > 0 && p.StartDelay < 0)) continue;
        ++ParticlesDrawn;
        const long double f = static_cast<long double>(p.Life) / p.LifeSpan;
        SetColor(r, g, b, static_cast<float>(f * f));
        PushMatrix();
        Translate(p.Pos.x, p.Pos.y, p.Pos.z);
        Scale(p.ScaleX, p.ScaleY);
        Rotate(p.Angle);
        CallList(QuadList);
        PopMatrix();
    }
}
