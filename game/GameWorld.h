// The game's part of World (base/World.h): TGame::ShareWorld copies it every step; the machine's
// shake is also renewed on its own when the engine or the loose piece changes.
#pragma once

// Renews World.Machine from the piston base (slot 53) and the loose piece (slot 54); called by
// ShareWorld and by those two objects as soon as they change in their Update.
void ShareMachineShake();
