// The emitter base: a fixed array of particles of one kind with the flags that start, stop and
// draw them. Kinds override Spawn, UpdateParticle and, for a few, Draw.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Utils.h"
#include "particles/Particle.h"

class TParticlesEmitter {
public:
    std::vector<TParticle> Particles; // fixed length, set once by the kind's constructor
    Vec3 Origin;                      // where new particles are placed; owners move it
    bool Active = false;              // updated and drawn by the engine while true
    Color4 Color;                     // tint given at creation (a is never read)
    uint32_t Texture = 0;             // bound for every particle
    bool Foreground = false;          // drawn after the scene objects
    bool Emitting = false;            // a dead particle is respawned at once
    bool NoAging = false;             // Update does not count Life down
    bool DrawnByEngine = true;        // false only for the flowers, drawn by their scene object
    uint16_t Kind = 0xFFFF;           // kind code it was made with; set by AddEmitter (state lines)
    const char* Name = "";            // what the playing field calls it (state lines); "" if unnamed

    // The base constructor; each kind's constructor finishes the set-up by calling Setup.
    TParticlesEmitter(const Vec3& origin, int32_t count, const Color4& colour);
    virtual ~TParticlesEmitter() = default;

    virtual void Spawn(int i) { (void)i; }
    virtual void UpdateParticle(int i, float dt) { (void)i, (void)dt; }
    virtual void Draw();

    void Start(float ms);
    void Stop(float ms);
    void Toggle(float ms);
    void Update(float dt); // one step; called by the engine for an active emitter

protected:
    int32_t RequestedCount; // particles asked for at creation
    // The kind constructor's last steps: size the array (all zero) and spawn every particle.
    void Setup();
    // Moves the particle by its velocity over dt ms, each coordinate rounded once when stored.
    static void Drift(TParticle& p, float dt);
    // The plants' sway (flowers, leaves), one step: sway moves toward target and target relaxes
    // back to 1 (a click raises it).
    static void SettleSway(float& sway, float& target, float dt);
    // The swaying part of particle i's angle, degrees: amplitude × (|wind| + 1) × sway, waving
    // with the game clock; unrounded, for the caller to add in and round once.
    static long double SwayWave(long double amplitude, long double wind, float sway, int i);
    // Binds the texture and draws every live particle that has been through its start delay,
    // coloured (r, g, b, (Life / LifeSpan)^2), counting each in ParticlesDrawn.
    void DrawParticles(float r, float g, float b);
};

// Particles drawn in the current frame; reset by the engine's DrawBack, raised by every particle
// drawn.
extern int32_t ParticlesDrawn;
