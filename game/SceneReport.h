// The playing field's and the particles' part of a replay's report (its state line): GameTime,
// HoverIndex, Objects and Emitters. The replay driver writes it after the shell's part.
#pragma once

class JsonWriter;
void WriteSceneReport(JsonWriter& w);
