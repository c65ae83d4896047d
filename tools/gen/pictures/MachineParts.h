// The machine's pictures, painted by part (MachineSlab.cpp, MachineEngine.cpp, MachinePit.cpp,
// Machine.cpp) in the order PaintMachine adds them to the album, and the brass and iron shades
// and rivets they share.
#pragma once

#include "tools/gen/pictures/Album.h"

namespace gen::pictures::machine {

Shade BrassShade(double ink = 0.8);
Shade IronShade(double ink = 0.8);
// A rivet: a small dark dot with a light glint.
void Rivet(cairo_t* cr, double x, double y, double r);

// The rock slab the machine is built into, and the loose piece cut from it.
void Bottom(Album& album);
void BottomPiece(Album& album, int frame);
void BottomBack1(Album& album);
void BottomBack2(Album& album);
// The engine and the tap.
void PistonBase(Album& album);
void Piston(Album& album, int n);
void Tap(Album& album);
void TapWater(Album& album);
// The pit with its gate, strut and searchlight.
void PitBack(Album& album);
void PitGate(Album& album);
void Pit(Album& album);
void PitStrut(Album& album);
void Lamp(Album& album);

} // namespace gen::pictures::machine
