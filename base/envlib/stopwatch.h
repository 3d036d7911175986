// One hundred stopwatches (0 to 99) that report computing times on the console.
#pragma once

// An owner switches the stopwatches on ("\n>> Rechenzeitmessung aktiviert\n"), none switches
// them off (">> Rechenzeitmessung deaktiviert" when they were on). Gives the number of
// characters written.
int Enable_Stopwatches(const void* owner);
// While on: starts the watch (the first start of the run clears all start clocks).
void Start_Stopwatch(int index);
// While on: writes the processor time since the start of the watch in seconds, with the label
// when one is given.
void Stop_Stopwatch(int index, const char* label);
