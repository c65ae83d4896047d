// Placeholder until the headless audio lands; the helper that owns audio/ replaces this file.
#include "tools/replay/ReplayAudio.h"

bool ReplayAudioBegin(const std::string&, ScriptedPlatform&) { return false; }
void ReplayAudioEnd() {}
