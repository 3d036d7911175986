// A busy animation beside long computations: a second thread draws the twelve 84 x 84 frames of
// "Anima2.bmp" 100 ms apart into a screen area and puts the area back when it is stopped.
#pragma once

// Starts the animation with its top left corner at (x, y); a negative x or y centres the area on
// the screen. Nothing while it runs already.
void Start_Busy_Animation(int x, int y);
// Stops it and returns once the screen area is back; nothing when it does not run.
void Stop_Busy_Animation();
