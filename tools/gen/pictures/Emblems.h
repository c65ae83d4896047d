// The emblems PaintSprites adds to the album last (Emblems.cpp).
#pragma once

#include "tools/gen/pictures/Album.h"

namespace gen::pictures::emblems {

void Plim(Album& album);      // the maker's logo of the intro
void TitleLogo(Album& album); // the title picture of the language menu
void Icon(Album& album, int px);

} // namespace gen::pictures::emblems
