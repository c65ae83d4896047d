// The audio's part of a replay's report (its state line): "Sounds" and "Music", the last part.
#pragma once

class JsonWriter;
void WriteAudioReport(JsonWriter& w);
