// The busiest scene there is, as the benchmarks measure it (velmo-bench, and the web build's
// bench page): the bad ending's storm with every emitter of the engine running.
#pragma once

#include <cstddef>

class ScriptedPlatform;

// Points the pointer at a scene point, so a tooltip is up (a mouse move for the next pass).
void PointAt(ScriptedPlatform& platform, float x, float y);
size_t EmitterCount();  // emitters the engine has
int ActiveEmitters();   // of them, active ones
void StartEveryEmitter(); // every emitter not already emitting starts
// Four unkind advances reach stage 5 with a score of -4, its timed event expires into the
// ending, and then every emitter of the engine is set going on top.
void ForceBusiestScene();
