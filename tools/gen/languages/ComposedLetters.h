// Accented letters and inverted marks that a hand-drawn face lacks, built from glyphs it has: the
// base letter with a mark of the same face over or under it, so that the sheet and the title
// pictures keep one hand throughout.
#pragma once

#include <cairo.h>

#include "tools/gen/languages/Lettering.h"

namespace gen {

// The face's characters a composed character is drawn from; empty when it is not one we compose.
CodePoints ComposedParts(std::uint32_t c);

// Ink extents of a composed character set with the current font at the pen (0, 0).
cairo_text_extents_t ComposedExtents(cairo_t* cr, std::uint32_t c);
// Adds the outline of a composed character to the current path, its pen at (x, 0).
void ComposedPath(cairo_t* cr, std::uint32_t c, double x);

} // namespace gen
