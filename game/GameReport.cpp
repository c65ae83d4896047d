/*
 * Writes the state of the running game as one "Game" object into the caller's JSON writer. Plain
 * values come first, from the game and the globals, then those of single objects looked up by slot
 * and class, and last the lanterns and cloud layers as arrays. A single object that is not found
 * leaves its key out.
 */
#include "game/GameReport.h"

#include "base/JsonWriter.h"
#include "game/Field.h"
#include "game/Game.h"
#include "game/SOBottomPiece.h"
#include "game/SOClouds.h"
#include "game/SOGearwheel.h"
#include "game/SOLantern.h"
#include "game/SOPistonBase.h"
#include "game/SOPitLamp.h"
#include "game/Timer.h"
#include "game/Weather.h"

namespace {
// Writes an unnamed object, as the caller has an array open. A missing layer still gives an empty
// object, closed before the early return, so the second layer stays second.
void Cloud(JsonWriter& w, int slot) {
    const TSOClouds* layer = GameObjectAs<TSOClouds>(slot);
    if (!layer) {
        w.BeginObject();
        w.EndObject();
        return;
    }
    w.BeginObject();
    w.Bool("Keep", layer->Keep);
    w.BeginArray("Clouds");
    for (const auto& c : layer->Clouds) {
        w.BeginObject();
        w.Vec("Pos", c.Pos);
        w.Float("Alpha", c.Alpha);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}
} // namespace

void WriteGameReport(JsonWriter& w) {
    // Without a game not even an empty "Game" object is written.
    if (!Game) return;
    const TGame& g = *Game;
    w.BeginObject("Game");
    w.Int("Stage", g.Stage);
    w.Int("Score", g.Score);
    w.Float("Sky", g.Sky);
    w.Float("SkyTarget", g.SkyTarget);
    w.Float("Light", g.Light);
    w.Float("LightTarget", g.LightTarget);
    w.Float("Wind", g.Wind);
    w.Float("WindTarget", g.WindTarget);
    w.Float("ArrowAlpha", g.ArrowAlpha);
    w.Bool("ArrowUp", g.ArrowUp);
    w.Bool("EventActive", g.EventActive);
    w.Float("EventTime", g.EventTime);
    w.BeginArray("EndingAlpha");
    // Text k lands at position k - 1, so a new game gives -1, -3, -5, -7, -9.
    for (int k = 1; k <= 5; ++k)
        w.Float(g.EndingAlpha[k]);
    w.EndArray();
    w.Bool("EndingFadeOut", g.EndingFadeOut);
    w.Vec("Cursor", g.Cursor);
    // A missing scene reads as 0, so both reveal keys are present in every "Game" object.
    w.Float("GameReveal", g.GameScene ? g.GameScene->Reveal : 0);
    w.Float("MenuReveal", g.MenuScene ? g.MenuScene->Reveal : 0);
    w.Bool("StormFlag", StormFlag);
    w.Bool("Thunder", ThunderTimer && ThunderTimer->Running);
    // These entries carry no names: the order rain, storm, lantern is all that tells them apart.
    w.BeginArray("SoundStates");
    w.Int(RainSoundState);
    w.Int(StormSoundState);
    w.Int(LanternSoundState);
    w.EndArray();

    if (const auto* engine = GameObjectAs<TSOPistonBase>(kSlotPistonBase)) {
        w.Float("RunTime", engine->RunTime);
    }
    if (const auto* piece = GameObjectAs<TSOBottomPiece>(kSlotBottomPiece)) {
        w.Float("FallTime", piece->FallTime);
    }
    if (const auto* lamp = GameObjectAs<TSOPitLamp>(kSlotLamp)) {
        w.Float("Flicker", lamp->Flicker);
        w.Float("Beam", lamp->Beam);
    }
    if (const auto* wheel = GameObjectAs<TSOGearwheel>(kSlotGearwheel)) {
        w.Float("Spin", wheel->Spin);
    }
    w.BeginArray("Lanterns");
    for (int k = 1; k <= 3; ++k) {
        w.BeginObject();
        // The test sits inside the object, so a missing lantern leaves an empty entry and lantern
        // 3 stays at position 2.
        if (const auto* l = GameObjectAs<TSOLantern>(kLanternSlots[k])) {
            w.Float("Glow", l->Glow);
            w.Vec("Target", l->Target);
        }
        w.EndObject();
    }
    w.EndArray();
    w.BeginArray("CloudLayers");
    Cloud(w, kSlotClouds1);
    Cloud(w, kSlotClouds2);
    w.EndArray();
    w.EndObject();
}
