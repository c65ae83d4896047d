#include "platform/DecodeAhead.h"

#include <algorithm>
#include <deque>

#include "platform/Files.h"
#include "platform/WavFile.h"

// A browser page built without threads cannot start any: everything is read by its loader.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define VELMO_DECODE_AHEAD 0
#else
#define VELMO_DECODE_AHEAD 1
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#endif

void TurnRowsBottomFirst(PngImage* picture) {
    const size_t rowBytes = size_t(picture->Width) * 4;
    if (picture->Rgba.size() != rowBytes * size_t(picture->Height)) return; // indexed: no pixels
    uint8_t* rows = picture->Rgba.data();
    for (int top = 0, bottom = picture->Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rows + top * rowBytes, rows + (top + 1) * rowBytes, rows + bottom * rowBytes);
}

#if VELMO_DECODE_AHEAD

namespace {

// Decoding a few dozen files takes a few threads well below the time SDL and the GL driver take
// to start; more would only compete with the driver's own threads.
constexpr unsigned kMaxWorkers = 3;

enum class Progress { Waiting, Decoding, Done };

struct AheadFile {
    std::string Key; // the path as the loaders write it, with "/" separators
    bool Sound = false;
    Progress State = Progress::Waiting;
    bool Ok = false;
    bool Asked = false;
    PngImage Picture;   // Sound false: bottom row first
    WavSamples Samples; // Sound true; moved out when taken
};

struct Ahead {
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<AheadFile> Files; // a deque keeps every file where it is as more are added
    size_t Next = 0;             // the first file no one has begun
    bool AllNamed = false;       // no file will be added: a worker with nothing left to begin ends
    bool Stopping = false;
    DecodeAheadCounts Counts;
    std::vector<std::thread> Workers;
};

// Made by DecodeAheadStart and gone after DecodeAheadStop; on the heap, so that a process ending
// in the middle of a start never destroys the lock under a waiting worker.
Ahead* Current = nullptr;

bool EndsWith(const std::string& s, const char* end) {
    const size_t n = std::char_traits<char>::length(end);
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

void Decode(AheadFile& f) {
    if (f.Sound) {
        f.Ok = DecodeWavFile(f.Key, &f.Samples);
    } else {
        f.Ok = DecodePngFile(f.Key, &f.Picture);
        if (f.Ok) TurnRowsBottomFirst(&f.Picture);
    }
}

// Decodes f outside the lock; called with the lock held, and holding it again on return.
void DecodeUnlocked(Ahead* a, std::unique_lock<std::mutex>& lock, AheadFile& f) {
    f.State = Progress::Decoding;
    lock.unlock();
    Decode(f);
    lock.lock();
    f.State = Progress::Done;
    ++a->Counts.Decoded;
    a->Changed.notify_all();
}

void Work(Ahead* a) {
    std::unique_lock<std::mutex> lock(a->Lock);
    for (;;) {
        a->Changed.wait(lock, [a] { return a->Stopping || a->AllNamed || a->Next < a->Files.size(); });
        if (a->Stopping || a->Next == a->Files.size()) return;
        AheadFile& f = a->Files[a->Next++];
        if (f.State == Progress::Waiting) DecodeUnlocked(a, lock, f);
    }
}

// Adds a file with the lock held.
void Name(const std::string& path) {
    const bool sound = EndsWith(path, ".wav");
    if (!sound && !EndsWith(path, ".png")) return;
    const std::string key = NativePath(path);
    for (const AheadFile& f : Current->Files)
        if (f.Key == key) return;
    Current->Files.emplace_back();
    AheadFile& f = Current->Files.back();
    f.Key = key;
    f.Sound = sound;
    ++Current->Counts.Named;
}

// The named file for a loader's path, waited for until it is decoded; null when not named.
AheadFile* Ask(std::unique_lock<std::mutex>& lock, const std::string& path, bool sound) {
    const std::string key = NativePath(path);
    AheadFile* found = nullptr;
    for (AheadFile& f : Current->Files)
        if (f.Key == key && f.Sound == sound) found = &f;
    if (!found) {
        ++Current->Counts.Missed;
        return nullptr;
    }
    // Not begun yet: waiting for a worker to reach it would take longer than decoding it here.
    if (found->State == Progress::Waiting) DecodeUnlocked(Current, lock, *found);
    Current->Changed.wait(lock, [found] { return found->State == Progress::Done; });
    found->Asked = true;
    return found;
}

} // namespace

void DecodeAheadStart(const std::vector<std::string>& paths) {
    if (Current) return;
    Current = new Ahead;
    {
        std::lock_guard<std::mutex> hold(Current->Lock);
        for (const std::string& p : paths)
            Name(p);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned workers = std::min(kMaxWorkers, cores > 1 ? cores - 1 : 1);
    for (unsigned i = 0; i < workers; ++i) {
        try {
            Current->Workers.emplace_back(Work, Current);
        } catch (const std::system_error&) {
            break; // the loaders decode what no worker takes
        }
    }
    Current->Counts.Workers = static_cast<int>(Current->Workers.size());
}

void DecodeAheadAdd(const std::string& path) {
    if (!Current || Current->AllNamed) return;
    std::lock_guard<std::mutex> hold(Current->Lock);
    Name(path);
    Current->Changed.notify_all();
}

AheadResult DecodedAheadPicture(const std::string& path, const PngImage** picture) {
    *picture = nullptr;
    if (!Current) return AheadResult::NotNamed;
    std::unique_lock<std::mutex> lock(Current->Lock);
    const AheadFile* f = Ask(lock, path, false);
    if (!f) return AheadResult::NotNamed;
    if (!f->Ok) return AheadResult::Failed;
    *picture = &f->Picture;
    return AheadResult::Ready;
}

AheadResult TakeDecodedAheadSound(const std::string& path, WavSamples* out) {
    *out = WavSamples();
    if (!Current) return AheadResult::NotNamed;
    std::unique_lock<std::mutex> lock(Current->Lock);
    AheadFile* f = Ask(lock, path, true);
    if (!f) return AheadResult::NotNamed;
    f->Key.clear(); // handed over: a second call reads the file again
    if (!f->Ok) return AheadResult::Failed;
    *out = std::move(f->Samples);
    return AheadResult::Ready;
}

void DecodeAheadAllNamed() {
    if (!Current) return;
    std::lock_guard<std::mutex> hold(Current->Lock);
    Current->AllNamed = true;
    Current->Changed.notify_all();
}

DecodeAheadCounts DecodeAheadStop() {
    if (!Current) return DecodeAheadCounts();
    {
        std::lock_guard<std::mutex> hold(Current->Lock);
        Current->Stopping = true;
    }
    Current->Changed.notify_all();
    for (std::thread& t : Current->Workers)
        t.join();
    DecodeAheadCounts counts = Current->Counts;
    for (const AheadFile& f : Current->Files)
        counts.Unused += f.Asked ? 0 : 1;
    delete Current;
    Current = nullptr;
    return counts;
}

#else

void DecodeAheadStart(const std::vector<std::string>&) {}
void DecodeAheadAdd(const std::string&) {}
void DecodeAheadAllNamed() {}
AheadResult DecodedAheadPicture(const std::string&, const PngImage** picture) {
    *picture = nullptr;
    return AheadResult::NotNamed;
}
AheadResult TakeDecodedAheadSound(const std::string&, WavSamples* out) {
    *out = WavSamples();
    return AheadResult::NotNamed;
}
DecodeAheadCounts DecodeAheadStop() { return DecodeAheadCounts(); }

#endif

bool ReadWavFile(const std::string& path, WavSamples* out) {
    switch (TakeDecodedAheadSound(path, out)) {
    case AheadResult::Ready: return true;
    case AheadResult::Failed: return false;
    case AheadResult::NotNamed: break;
    }
    return DecodeWavFile(path, out);
}
