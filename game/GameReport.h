// The game's part of a replay's report (its state line): the "Game" object, after the playing
// field's part.
#pragma once

class JsonWriter;
void WriteGameReport(JsonWriter& w);
