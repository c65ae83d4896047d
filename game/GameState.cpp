// The game's part of the replay driver's state lines.
#include "game/Game.h"
#include "game/SOBottomPiece.h"
#include "game/SOClouds.h"
#include "game/SOGearwheel.h"
#include "game/SOLantern.h"
#include "game/SOPistonBase.h"
#include "game/SOPitLamp.h"
#include "game/Timer.h"
#include "game/Weather.h"
#include "shell/StateJson.h"

namespace {
// Writes exactly one object: an empty one when the slot gives no cloud layer, so the caller's
// array keeps its length and order.
void Cloud(JsonWriter& w, int slot) {
    const TSOClouds* layer = GameObjectAs<TSOClouds>(slot);
    if (!layer) {
        w.BeginObject();
        w.EndObject();
        return;
    }
    w.BeginObject();
    w.Key("Keep");
    w.Bool(layer->Keep);
    w.Key("Clouds");
    w.BeginArray();
    for (const auto& c : layer->Clouds) {
        w.BeginObject();
        w.Key("Pos");
        w.Vec(c.Pos);
        w.Key("Alpha");
        w.Float(c.Alpha);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}
} // namespace

// Adds a "Game" key and its object to the object the caller has open. Without a Game it writes
// nothing, not even the key, so a reader must accept its absence.
void WriteGameState(JsonWriter& w) {
    if (!Game) return;
    const TGame& g = *Game;
    w.Key("Game");
    w.BeginObject();
    w.Key("Stage");
    w.Int(g.Stage);
    w.Key("Score");
    w.Int(g.Score);
    w.Key("Sky");
    w.Float(g.Sky);
    w.Key("SkyTarget");
    w.Float(g.SkyTarget);
    w.Key("Light");
    w.Float(g.Light);
    w.Key("LightTarget");
    w.Float(g.LightTarget);
    w.Key("Wind");
    w.Float(g.Wind);
    w.Key("WindTarget");
    w.Float(g.WindTarget);
    w.Key("ArrowAlpha");
    w.Float(g.ArrowAlpha);
    w.Key("ArrowUp");
    w.Bool(g.ArrowUp);
    w.Key("EventActive");
    w.Bool(g.EventActive);
    w.Key("EventTime");
    w.Float(g.EventTime);
    w.Key("EndingAlpha");
    w.BeginArray();
    // EndingAlpha is used from index 1 here, so the first array element written is EndingAlpha[1]
    // and the fifth is EndingAlpha[5].
    for (int k = 1; k <= 5; ++k)
        w.Float(g.EndingAlpha[k]);
    w.EndArray();
    w.Key("EndingFadeOut");
    w.Bool(g.EndingFadeOut);
    w.Key("Cursor");
    w.Vec(g.Cursor);
    w.Key("GameReveal");
    // A missing scene is written as 0, which a reader cannot tell from a scene whose Reveal is 0.
    w.Float(g.GameScene ? g.GameScene->Reveal : 0);
    w.Key("MenuReveal");
    w.Float(g.MenuScene ? g.MenuScene->Reveal : 0);
    w.Key("StormFlag");
    w.Bool(StormFlag);
    w.Key("Thunder");
    w.Bool(ThunderTimer && ThunderTimer->Running);
    // The three numbers carry no keys; only their order (rain, storm, lantern) tells them apart.
    w.Key("SoundStates");
    w.BeginArray();
    w.Int(RainSoundState);
    w.Int(StormSoundState);
    w.Int(LanternSoundState);
    w.EndArray();

    // From here to the gearwheel the keys depend on the slots: when the lookup gives null, the
    // object's keys are left out rather than written as 0.
    if (const auto* engine = GameObjectAs<TSOPistonBase>(kSlotPistonBase)) {
        w.Key("RunTime");
        w.Float(engine->RunTime);
    }
    if (const auto* piece = GameObjectAs<TSOBottomPiece>(kSlotBottomPiece)) {
        w.Key("FallTime");
        w.Float(piece->FallTime);
    }
    if (const auto* lamp = GameObjectAs<TSOPitLamp>(kSlotLamp)) {
        w.Key("Flicker");
        w.Float(lamp->Flicker);
        w.Key("Beam");
        w.Float(lamp->Beam);
    }
    if (const auto* wheel = GameObjectAs<TSOGearwheel>(kSlotGearwheel)) {
        w.Key("Spin");
        w.Float(wheel->Spin);
    }
    w.Key("Lanterns");
    w.BeginArray();
    // kLanternSlots is read from index 1. A missing lantern still leaves an empty object, so the
    // third entry is lantern 3 whatever the other slots hold.
    for (int k = 1; k <= 3; ++k) {
        w.BeginObject();
        if (const auto* l = GameObjectAs<TSOLantern>(kLanternSlots[k])) {
            w.Key("Glow");
            w.Float(l->Glow);
            w.Key("Target");
            w.Vec(l->Target);
        }
        w.EndObject();
    }
    w.EndArray();
    w.Key("CloudLayers");
    w.BeginArray();
    Cloud(w, kSlotClouds1);
    Cloud(w, kSlotClouds2);
    w.EndArray();
    w.EndObject();
}
