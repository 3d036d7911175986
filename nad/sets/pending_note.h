// The note of the activation, shared by the set loader and the activation: which set was asked
// for and which values are used instead.
#pragma once

// Why the asked set is not what is used.
enum class NADFallbackReason { kNotInList, kNotLoaded };
// Which values are used instead.
enum class NADFallbackValues { kGermany, kRecommended };

// The note of the last activation (replaces the one before).
void Note_Activation_Fallback(const char* asked, NADFallbackReason reason,
                              NADFallbackValues values);
// The last activation used what it was asked for.
void Clear_Activation_Note();
// The EN 1992 values of "Deutschland" could not be loaded for their copy; kept for the run.
void Note_Germany_Copy_Fallback();
