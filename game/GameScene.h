// The making of the playing field: every object in its slot, the hints, the story's emitters and
// the loops linked to the states that switch them.
#pragma once

#include <string>
#include <vector>

// Fills Game->GameScene with the playing field, its hints, emitters and sound links.
void BuildGameScene();
// The pictures BuildGameScene loads, in its order, appended (a file loaded twice is listed twice).
void AppendScenePictures(std::vector<std::string>* files);
