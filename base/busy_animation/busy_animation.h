// A busy animation beside long computations: a second thread (one for every animation of the
// run) draws the twelve 84 x 84 frames of "Anima2.bmp" 100 ms apart into a screen area and puts
// the area back when it is stopped. It appears only for work that lasts long enough to be seen:
// the first frame comes after a start delay, and work that ends before it leaves the screen
// untouched.
#pragma once

// Starts the animation with its top left corner at (x, y); a negative x or y centres the area on
// the screen. Nothing while it runs already.
void Start_Busy_Animation(int x, int y);
// Stops it and returns once the screen area is back, without waiting for the next frame; nothing
// when it does not run.
void Stop_Busy_Animation();

// The start delay and the time between frames, in milliseconds (250 and 100), for the animations
// started afterwards; for tests.
void _Set_Busy_Animation_Times(int start_delay_ms, int frame_ms);
