// The collection of pictures the generator paints, in the order they are painted, and the three
// painters that fill it: the machine, the landscape, and the small sprites and screen pictures.
#pragma once

#include "tools/gen/pictures/Paint.h"

#include <memory>
#include <string>
#include <vector>

namespace gen::pictures {

struct Picture {
    std::string file; // below the runtime folder, e.g. "textures/tap.png"
    std::unique_ptr<Canvas> canvas;
};

class Album {
public:
    // A canvas of width x height pixels covering the scene rectangle centred on (cx, cy) with size
    // sw x sh (scene units, y up). Scene objects pass their position and size; pictures painted
    // around their own centre pass (0, 0).
    Canvas& Add(const std::string& file, int width, int height, double cx, double cy, double sw, double sh);
    const Canvas* Find(const std::string& file) const;
    const std::vector<Picture>& All() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

void PaintMachine(Album& album);
void PaintLandscape(Album& album);
void PaintSprites(Album& album);
// A brass gearwheel around the origin (also the window icon and part of the title picture).
void PaintGear(cairo_t* cr, Rng& rng, double teethR, double rootR, int teeth);

// Shared palette: one warm daylight set, dark enough in its inks to read at a third of the light.
namespace pal {
inline const Col Ink = Hex(0x2b1b12);
inline const Col Brass = Hex(0xc8963e), BrassLight = Hex(0xf1d48a), BrassDark = Hex(0x6e4a1c);
inline const Col Iron = Hex(0x5d6466), IronLight = Hex(0x9aa5a3), IronDark = Hex(0x2a2e31);
inline const Col Copper = Hex(0xb8643a), CopperLight = Hex(0xeaa574), CopperDark = Hex(0x5e2a16);
inline const Col Earth = Hex(0x9a6a42), EarthLight = Hex(0xd2a06a), EarthDark = Hex(0x4e3120);
inline const Col Rock = Hex(0x8d7f70), RockLight = Hex(0xc9bba6), RockDark = Hex(0x4a4039);
inline const Col Grass = Hex(0x7fa443), GrassLight = Hex(0xc9d56e), GrassDark = Hex(0x3e6a2c);
inline const Col Wood = Hex(0x8a5a34), WoodLight = Hex(0xc48e58), WoodDark = Hex(0x442716);
inline const Col Plaster = Hex(0xe8d6b0), PlasterLight = Hex(0xfff3d8), PlasterDark = Hex(0xa98f68);
inline const Col Roof = Hex(0xb3543a), RoofLight = Hex(0xe58a5e), RoofDark = Hex(0x5f2419);
inline const Col Glow = Hex(0xffd27a);
} // namespace pal

} // namespace gen::pictures
