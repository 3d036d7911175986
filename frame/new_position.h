// A new position with the input defaults of its detail kind, and the refresh of the derived
// values of the position after every input, read or import.
#pragma once

struct DetailsPosition;

// A reset position with the input defaults of a new position; nothing for a null position.
void New_Details_Position(DetailsPosition* position);
// The input defaults of the detail kind (part of New_Details_Position).
void Set_Position_Defaults(DetailsPosition* position);
// Brings the derived values of the one position (Current_Position) up to date.
void Refresh_After_Input();
