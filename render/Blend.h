// How a picture's pixels meet what is drawn beneath them. Everything blends by its alpha; the
// lamp's cone, the lanterns' halos and the flames add their light instead, and set the alpha
// blending back when they are done.
#pragma once

void BlendAlpha();    // source alpha, one minus source alpha: the default
void BlendAdditive(); // source alpha, one: overlapping light brightens
