// Files decoded ahead of their loading. At start-up the shell names the PNG and WAV files the
// program is about to load, and worker threads decode them while the main thread starts SDL,
// opens the window and loads the GL driver; the loaders, which upload and hand over on the main
// thread in their own order, ask here first and read a file themselves only when it was not
// named. A file named twice is decoded once, and a picture is kept for every loader that asks
// for it until the start is over. Built without threads (a browser page), nothing is decoded
// ahead and every loader reads its own files, as it did before.
#pragma once

#include <string>
#include <vector>

#include "platform/PngImage.h"
#include "platform/WavFile.h"

enum class AheadResult {
    NotNamed, // not one of the files named: the loader reads it itself
    Failed,   // named, and it did not read or decode (missing, broken): the loader gives its default
    Ready,    // decoded
};

// What a start decoded, for the checks and the benchmark.
struct DecodeAheadCounts {
    int Named = 0;   // files named (each once)
    int Decoded = 0; // files read and decoded, on the workers or by a loader that did not wait
    int Unused = 0;  // named files no loader asked for
    int Missed = 0;  // loader calls for files that were not named
    int Workers = 0; // threads started
};

// Starts the workers on these files, in this order (.png as pictures, .wav as sounds; any
// other name is ignored). Paths are taken as the loaders write them ("\" or "/"), relative to
// the current folder, which must not change until DecodeAheadStop. Does nothing while a start
// is running.
void DecodeAheadStart(const std::vector<std::string>& paths);
// Names one more file to a running start (the font, once the options have named the language).
void DecodeAheadAdd(const std::string& path);
// No file will be named any more: each worker ends once nothing is left to begin, so that the
// stop has nothing to wait for.
void DecodeAheadAllNamed();
// The picture of a named .png file, rows turned bottom row first as GL takes them, waiting for
// it while a worker decodes it (or decoding it here when no worker has begun it). The picture
// stays valid until DecodeAheadStop.
AheadResult DecodedAheadPicture(const std::string& path, const PngImage** picture);
// The samples of a named .wav file, moved out: a second call for the same file gets NotNamed.
AheadResult TakeDecodedAheadSound(const std::string& path, WavSamples* out);
// Reads and decodes a WAV file as AudioStreamCreateFile loads it: a named file is handed over from
// here, any other is decoded from the file itself (DecodeWavFile). False, and out empty, when the
// file cannot be read, is larger than kMaxWavBytes or AudioDecodeWav refuses it.
bool ReadWavFile(const std::string& path, WavSamples* out);
// Stops the workers (files none has begun are dropped), joins them and frees what is left.
DecodeAheadCounts DecodeAheadStop();

// Turns a decoded picture's rows in place, so that the bottom row comes first.
void TurnRowsBottomFirst(PngImage* picture);
