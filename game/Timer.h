// Countdown timers. The only one in the game is the thunder: a short flash of lightning that
// lifts the sky and the light for a moment and puts them back exactly when it ends.
#pragma once

class TTimer {
public:
    bool Running = false; // counting down
    float Remaining = 0;  // ms left
    bool Repeat = false;  // keeps running after firing

    explicit TTimer(bool repeat) : Repeat(repeat) {}
    virtual ~TTimer() = default;

    virtual void Start(float ms);
    virtual void Stop();
    virtual void Fire() {}
    // Remaining is not reloaded on firing: a repeating timer would fire on every later update.
    virtual void Update(float dt);
};

class TTimerThunder : public TTimer {
public:
    float SavedLight = 0; // the game's Light from before the flash
    float SavedSky = 0;   // the game's Sky from before the flash

    explicit TTimerThunder(bool repeat) : TTimer(repeat) {}

    void Start(float ms) override; // a flash under way is neither restarted nor lengthened
    void Stop() override;          // ends the flash early, restoring sky and light
    void Fire() override;          // sky and light back to their saved values
    void Update(float dt) override;
};

// The one thunder timer; made by TGame's constructor (not repeating), freed with Game.
extern TTimerThunder* ThunderTimer;
