// The base of everything that stands in a scene: a textured, possibly animated sprite with a hit
// box, a state that also picks the frame, a hint per state and a shared sway or shake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Utils.h"

class TSceneObject {
public:
    static constexpr uint8_t kRest = 1; // the state every object is made in

    uint8_t State = 0;      // current state from 1 (Create); for multi-frame objects also the frame shown
    uint8_t PrevState = 0;  // state before the last SetState: the frame faded out; 0 = none yet
    uint8_t FrameCount = 0; // texture frames, at least 1 once Create has run
    std::string Name;       // stem of the texture files and section of the hints
    std::vector<std::string> Hints; // tooltip per state: element N-1 for state N; never empty
    Vec3 Position;                  // centre of the sprite, scene units
    Vec3 Shake;                     // offset added when drawn, hit-tested and hinted; set by Update
    Vec3 HintAnchor;                // where the tooltip is drawn
    Vec3 BoxOffset;                 // centre of the hit box relative to Position
    Vec3 BoxHalf;                   // half width and height of the hit box, never negative
    Vec3 Size;                      // drawn width and height
    float Angle = 0;                // rotation about z, degrees counter-clockwise
    std::vector<uint32_t> Frames;   // one texture per frame, FrameCount long
    bool Clickable = false;         // clicks reach Click
    bool Visible = false;           // drawn, hoverable, shows its tooltip
    bool Hovered = false;           // under the pointer in the last scene update
    bool Pickable = false;          // takes part in hovering and tooltips
    float Alpha = 0;                // opacity when drawn
    float Crossfade = 0;            // 2 after SetState, runs down to -1 at 0.001 per ms
    float HoverFade = 0;            // tooltip opacity; shown while above 0
    float LightResponse = 0;        // grey level = World.Light × LightResponse

    // An object with every field at zero or empty: the particle holder and the clouds start
    // from here and skip the base set-up.
    TSceneObject() = default;
    virtual ~TSceneObject() = default;

    // Create: the base set-up, ending with the class's Init. Call Create on a freshly made
    // object of the final class, e.g. `auto* o = new TSOTree; o->Create("tree", ...)`.
    void Create(const std::string& name, float x, float y, float w, float h, uint8_t frames, bool clickable,
                bool visible, float lightResponse);

    // Virtual operations, in the order of their slots.
    virtual void Init() {}
    virtual bool HitTest(const Vec3& point);
    virtual void SetState(uint8_t state);
    virtual void Click() {}
    virtual void Enable() { Clickable = true; }
    virtual void Disable() { Clickable = false; }
    virtual void Show() { Visible = true; }
    virtual void Hide() { Visible = false; }
    virtual void Draw();
    virtual void Update(float dt);

    void SetHitRect(float x1, float y1, float x2, float y2); // any two opposite corners
    void SetHintAnchor(float x, float y);
    void ToggleState(uint8_t a, uint8_t b);
};

// The picture file of frame i (from 1) of an object with this name and frame count, as Create
// loads it: "textures/tree.png" for a single frame, "textures/bottom_piece2.png" otherwise.
std::string FramePicture(const std::string& name, int frameCount, int i);

// Makes an object of class T and runs the base set-up on it.
template <class T>
T* CreateObject(const std::string& name, float x, float y, float w, float h, uint8_t frames, bool clickable,
                bool visible, float lightResponse) {
    T* o = new T;
    o->Create(name, x, y, w, h, frames, clickable, visible, lightResponse);
    return o;
}
