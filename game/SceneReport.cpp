// Written here, in the game, because only the game knows which scene is the playing field.
#include "game/SceneReport.h"

#include "base/JsonWriter.h"
#include "game/Game.h"
#include "particles/ParticlesEngine.h"

void WriteSceneReport(JsonWriter& w) {
    // Without a game or its playing field nothing is written, not even empty arrays.
    if (!Game || !Game->GameScene) return;
    const TScene& scene = *Game->GameScene;
    w.Float("GameTime", static_cast<double>(GameTime));
    w.Int("HoverIndex", scene.HoverIndex);
    w.BeginArray("Objects");
    for (int i = 0; i < kSceneSlots; ++i) {
        const TSceneObject* o = scene.Objects[i];
        // Empty slots are skipped, so an entry's place in the array can differ from its index;
        // slot keeps the real one: with only slots 0 and 2 filled, the second entry says slot 2.
        if (!o) continue;
        w.BeginObject();
        w.Int("slot", i);
        w.String("Name", o->Name);
        w.Int("State", o->State);
        w.Bool("Visible", o->Visible);
        w.Bool("Clickable", o->Clickable);
        w.Bool("Pickable", o->Pickable);
        w.Vec("Position", o->Position);
        w.Float("Alpha", o->Alpha);
        w.Float("HoverFade", o->HoverFade);
        w.Float("Angle", o->Angle);
        w.EndObject();
    }
    w.EndArray();
    w.BeginArray("Emitters");
    // Without an engine Emitters is still written, as an empty array.
    if (ParticlesEngine) {
        for (size_t i = 0; i < ParticlesEngine->Emitters.size(); ++i) {
            const TParticlesEmitter* e = ParticlesEngine->Emitters[i];
            if (!e) continue;
            // Live counts particles whose start delay is over and that still have life, while
            // Count takes in the whole array: of 100 particles, 30 alive and 10 still delayed give
            // Live 30 and Count 100.
            int live = 0;
            for (const TParticle& p : e->Particles)
                if (p.StartDelay <= 0 && p.Life > 0) ++live;
            w.BeginObject();
            w.Int("index", static_cast<int64_t>(i));
            w.String("Name", e->Name);
            w.Int("kind", e->Kind);
            w.Bool("Active", e->Active);
            w.Bool("Emitting", e->Emitting);
            w.Int("Live", live);
            // The fixed length of its particle array.
            w.Int("Count", static_cast<int64_t>(e->Particles.size()));
            w.Vec("Origin", e->Origin);
            w.EndObject();
        }
    }
    w.EndArray();
}
