// The story's rules in one place: how each stage is left, with +1 or -1, and what the timed
// event and each new stage bring (TGame::AdvanceStage and TGame::EventExpired live there too).
// The objects' clicks and steps call these; each checks its own stage and condition.
#pragma once

class TSceneObject;
class TSOHouse1;
class TSOPitLamp;

void FindLanterns();                              // stage 1, +1: a lantern is clicked
void BreakMachine();                              // stage 1, -1: the bottom is clicked
void BloomFlowers();                              // stage 2, +1: the meadow is clicked
void StripTree(TSceneObject& tree);               // stage 2, -1: the tree is clicked
void CalmStorm(const TSOPitLamp& lamp, float dt); // stage 3, +1: every step of the lamp
void LightHouseAtNight(TSOHouse1& house);         // stage 4, +1 begins: house 1 is clicked
void LoosenBottomPiece();                         // stage 4, -1 begins: the bottom is clicked
void BottomPieceBreaksAway();                     // stage 4, -1 goes on: the loose piece falls
