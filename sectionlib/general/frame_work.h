// Frame work shared by the integration and evaluation routines of this folder (not a surface
// for other folders): turning the section's frame for a computation and putting it back.
#pragma once

#include "sectionlib/general/general_section.h"

// The node step of the preparation: when the nodes' frame coordinates do not belong to the
// section's current frame, they are recomputed and the frame is saved with them.
void Update_Node_Frame(GeneralSection* section);
// Turns the section's frame by `angle` about its origin and updates the nodes.
void Turn_Section_Frame(GeneralSection* section, double angle);
// Puts a kept frame back and updates the nodes.
void Restore_Section_Frame(GeneralSection* section, const SectionFrame& frame);
// A group's initial-strain record expressed in the frame (shift and turn of the strain field);
// the flags words are kept.
InitialStrainRecord Initial_Strain_In_Frame(const InitialStrainRecord& record,
                                            const SectionFrame& frame);
// The law type of a line (bits 0 to 13 of its type word), 0 for none.
std::uint32_t Law_Type_Of(const StressStrainLine* line);
