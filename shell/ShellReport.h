// The shell's part of a replay's report (its state line); the replay driver writes the shell's,
// the game's and the audio's parts in that order into one object.
#pragma once

class JsonWriter;
void WriteShellReport(JsonWriter& w);
