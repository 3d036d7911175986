// Lighter and darker shades of a colour: its lightness in the HLS model (hue, lightness,
// saturation) multiplied by 1 + percent / 100. Positive percents lighten, negative ones darken,
// -100 gives black. The components are not held to 0..255: a lightness pushed above 1 gives
// components above 255.
#pragma once

// The palette colour nearest to the shade of a palette colour.
int Value_Scale_Colour(int colour, double percent);
// The shade of three components (0 to 255), written back in place.
void Scale_RGB_Lightness(int* red, int* green, int* blue, double percent);
