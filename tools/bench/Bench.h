// The modules of velmo-bench: the counters the linker wraps around the game (heap allocations and
// display-list calls), clocks and figures, the batched redraw of a recorded frame, and the
// sections of the report, which drive the real game on the scripted platform.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ScriptedPlatform;

namespace bench {

// Heap allocations (Counters.cpp): every operator new and every direct malloc of our own code, on
// the thread that called CountThisThread only, while armed.
void CountThisThread();
void Arm();                 // clears the counts and starts counting
uint64_t Disarm();          // stops counting; the allocations counted since Arm
extern uint64_t AllocBytes; // bytes asked for while armed
void PrintTraces();         // a backtrace of each allocation site seen while armed

// Display-list calls (Counters.cpp): counted always, and kept one by one while Recording (up to
// the capacity reserved for Recorded).
struct RecordedCall {
    GLuint List;      // the display list called
    float Matrix[16]; // modelview at the call, column-major
    float Colour[4];  // current colour
    GLuint Texture;   // bound 2D texture; 0 when texturing is off
    GLint BlendDst;   // GL_ONE for additive, GL_ONE_MINUS_SRC_ALPHA otherwise
};
extern uint64_t ListCalls; // display-list calls since the counter was last cleared
extern bool Recording;
extern std::vector<RecordedCall> Recorded;

// Clocks and figures (Figures.cpp).
double Wall();       // seconds, monotonic
double ThreadCpu();  // CPU seconds of the calling thread
double ProcessCpu(); // CPU seconds of the process, the GL driver's threads included
double Percentile(std::vector<double> v, double q);
double Mean(const std::vector<double>& v);
void Row(const char* what, const std::string& figure); // one line of the report
std::string Fmt(const char* format, double a, double b = 0, double c = 0);

// The recorded frame's quads in one batch per texture and blending (Batches.cpp).
extern int BatchedQuads; // quads in the batches
size_t BatchCount();
void BuildBatches(); // from Recorded
void DrawBatchedFrame();

// The game, driven pass by pass, and the report's sections (Sections.cpp).
constexpr int kPassesPerSecond = 40; // one 25 ms step and one frame per loop pass
extern ScriptedPlatform* Bench;
extern std::string ShotPath; // --shot: the busiest frame at Screen=100 as a PNG, to look at
// StartEveryEmitter and ForceBusiestScene: tools/bench/BusiestScene.h, shared with the web's bench.
void FrameSection(float scale, int passes);
void StepSection(int steps);
void AllocationSection(int count);
// Start-up beside decoding alone (Startup.cpp): pairs of child processes of the bench over the
// runtime folder dir, and the child's side of them (mode --child-startup or --child-decode).
void StartupSection(const std::string& dir, int pairs);
int StartupChild(const std::string& mode, const std::string& dir);

// The INI reader on the largest file it reads (IniReading.cpp).
void IniSection();

} // namespace bench
