// The scene's and the particles' part of a replay state line.
#include "game/Game.h"
#include "particles/ParticlesEngine.h"
#include "shell/StateJson.h"

// The caller must have a JSON object open, since the keys are written straight into it. Without a
// game scene nothing is written, so the four keys are missing rather than empty.
void WriteSceneState(JsonWriter& w) {
    if (!Game || !Game->GameScene) return;
    const TScene& scene = *Game->GameScene;
    w.Key("GameTime");
    w.Float(static_cast<double>(GameTime));
    w.Key("HoverIndex");
    w.Int(scene.HoverIndex);
    w.Key("Objects");
    w.BeginArray();
    for (int i = 0; i < kSceneSlots; ++i) {
        const TSceneObject* o = scene.Objects[i];
        // Empty slots are left out, so an element's place in the array is not its slot: with only
        // slots 0 and 5 filled, the second element carries slot 5.
        if (!o) continue;
        w.BeginObject();
        w.Key("slot");
        w.Int(i);
        w.Key("Name");
        w.String(o->Name);
        w.Key("State");
        w.Int(o->State);
        w.Key("Visible");
        w.Bool(o->Visible);
        w.Key("Clickable");
        w.Bool(o->Clickable);
        w.Key("Pickable");
        w.Bool(o->Pickable);
        w.Key("Position");
        w.Vec(o->Position);
        w.Key("Alpha");
        w.Float(o->Alpha);
        w.Key("HoverFade");
        w.Float(o->HoverFade);
        w.Key("Angle");
        w.Float(o->Angle);
        w.EndObject();
    }
    w.EndArray();
    w.Key("Emitters");
    w.BeginArray();
    // Without an engine the array is still opened and closed, so Emitters is then present but
    // empty.
    if (ParticlesEngine) {
        for (size_t i = 0; i < ParticlesEngine->Emitters.size(); ++i) {
            const TParticlesEmitter* e = ParticlesEngine->Emitters[i];
            if (!e) continue;
            int live = 0;
            // A particle still waiting on StartDelay is not live even with Life left: StartDelay 5
            // with Life 100 does not count, StartDelay 0 with Life 100 does.
            for (const TParticle& p : e->Particles)
                if (p.StartDelay <= 0 && p.Life > 0) ++live;
            w.BeginObject();
            w.Key("index");
            w.Int(static_cast<int64_t>(i));
            w.Key("kind");
            w.Int(e->Kind);
            w.Key("Active");
            w.Bool(e->Active);
            w.Key("Emitting");
            w.Bool(e->Emitting);
            w.Key("Live");
            w.Int(live);
            w.Key("Count"); // the fixed length of its particle array
            w.Int(static_cast<int64_t>(e->Particles.size()));
            w.Key("Origin");
            w.Vec(e->Origin);
            w.EndObject();
        }
    }
    w.EndArray();
}
