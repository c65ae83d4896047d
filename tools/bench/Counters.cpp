#include <GL/gl.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "tools/bench/Bench.h"

// ---------------------------------------------------------------------------------------------
// Allocation counting: every operator new and every direct malloc of our own code (the linker
// wraps malloc, calloc and realloc for the objects of the game's libraries), on the main thread
// only, while armed. The GL driver's worker threads are not ours to count.

extern "C" void* __real_malloc(size_t);
extern "C" void* __real_calloc(size_t, size_t);
extern "C" void* __real_realloc(void*, size_t);

namespace bench {

uint64_t AllocBytes = 0; // bytes asked for while armed

namespace {

constexpr int kMaxTraces = 12;  // distinct allocation sites remembered while armed
constexpr int kTraceDepth = 24; // frames per backtrace

std::atomic<bool> Armed{false};
thread_local bool OnMainThread = false;
thread_local bool InHook = false;
uint64_t AllocCount = 0; // allocations while armed
void* Traces[kMaxTraces][kTraceDepth];
int TraceDepth[kMaxTraces];
uint64_t TraceHits[kMaxTraces];
int TraceCount = 0;

void NoteAllocation(size_t bytes) {
    if (!Armed.load(std::memory_order_relaxed) || !OnMainThread || InHook) return;
    InHook = true;
    ++AllocCount;
    AllocBytes += bytes;
    void* frames[kTraceDepth];
    const int depth = backtrace(frames, kTraceDepth);
    // The caller's return address two frames up tells one site from another well enough.
    bool known = false;
    for (int t = 0; t < TraceCount && !known; ++t) {
        if (TraceDepth[t] == depth &&
            std::memcmp(Traces[t], frames, sizeof(void*) * std::min(depth, 6)) == 0) {
            ++TraceHits[t];
            known = true;
        }
    }
    if (!known && TraceCount < kMaxTraces) {
        std::memcpy(Traces[TraceCount], frames, sizeof(void*) * depth);
        TraceDepth[TraceCount] = depth;
        TraceHits[TraceCount] = 1;
        ++TraceCount;
    }
    InHook = false;
}

void* CountedNew(size_t n) {
    NoteAllocation(n);
    void* p = __real_malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* CountedAlignedNew(size_t n, std::align_val_t a) {
    NoteAllocation(n);
    const size_t align = static_cast<size_t>(a);
    void* p = std::aligned_alloc(align, (n + align - 1) / align * align);
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

void CountThisThread() {
    OnMainThread = true;
    void* prime[2];
    backtrace(prime, 2); // loads the unwinder now, not inside a counted allocation
}

void Arm() {
    AllocCount = 0;
    AllocBytes = 0;
    TraceCount = 0;
    Armed = true;
}

uint64_t Disarm() {
    Armed = false;
    return AllocCount;
}

void PrintTraces() {
    for (int t = 0; t < TraceCount; ++t) {
        std::printf("    site %d (%llu allocations):\n", t + 1,
                    static_cast<unsigned long long>(TraceHits[t]));
        std::fflush(stdout);
        backtrace_symbols_fd(Traces[t], TraceDepth[t], STDOUT_FILENO);
    }
}

} // namespace bench

using bench::CountedAlignedNew;
using bench::CountedNew;
using bench::NoteAllocation;

extern "C" void* __wrap_malloc(size_t n) {
    NoteAllocation(n);
    return __real_malloc(n);
}
extern "C" void* __wrap_calloc(size_t n, size_t size) {
    NoteAllocation(n * size);
    return __real_calloc(n, size);
}
extern "C" void* __wrap_realloc(void* p, size_t n) {
    NoteAllocation(n);
    return __real_realloc(p, n);
}

void* operator new(size_t n) { return CountedNew(n); }
void* operator new[](size_t n) { return CountedNew(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    NoteAllocation(n);
    return __real_malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    NoteAllocation(n);
    return __real_malloc(n ? n : 1);
}
void* operator new(size_t n, std::align_val_t a) { return CountedAlignedNew(n, a); }
void* operator new[](size_t n, std::align_val_t a) { return CountedAlignedNew(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }

// ---------------------------------------------------------------------------------------------
// Display-list calls: every sprite, particle, tooltip piece and glyph of the game is one call.
// They are counted per frame, and in a recording frame each is kept with its matrix, colour,
// texture and blending so the same quads can be drawn again in one batch.

extern "C" void __real_glCallList(GLuint list);

namespace bench {

uint64_t ListCalls = 0;
bool Recording = false;
std::vector<RecordedCall> Recorded;

} // namespace bench

extern "C" void __wrap_glCallList(GLuint list) {
    using namespace bench;
    ++ListCalls;
    if (Recording && Recorded.size() < Recorded.capacity()) {
        RecordedCall c{};
        c.List = list;
        glGetFloatv(GL_MODELVIEW_MATRIX, c.Matrix);
        glGetFloatv(GL_CURRENT_COLOR, c.Colour);
        GLint texture = 0;
        if (glIsEnabled(GL_TEXTURE_2D)) glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        c.Texture = static_cast<GLuint>(texture);
        c.BlendDst = GL_ONE_MINUS_SRC_ALPHA;
        if (glIsEnabled(GL_BLEND)) glGetIntegerv(GL_BLEND_DST, &c.BlendDst);
        Recorded.push_back(c);
    }
    __real_glCallList(list);
}
