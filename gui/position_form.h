// The edit form of the position: the position's inputs in the units the pages show.
#pragma once

struct DetailsPosition;

// Applies an edited page: adjusts the bolt grade of the crane runway, takes the page units back
// into the position, rebuilds the section, runs the input check and converts to page units
// again; gives the switch. Not built yet: changes nothing.
int Accept_Position_Form(DetailsPosition* position, int switch_value);
