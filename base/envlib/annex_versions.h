// The environment values "KVX_EC<n>_NAD_Version" that record, per Eurocode 0 to 9, which version
// of its national annex is in force. The tools of the environment started afterwards inherit them.
// The value of Eurocode 3 chooses the clause numbering of the EN 1993 print tables: 1 the second
// set of clause numbers, 0 the first.
//
// They sit in the base library because the reset of the EN 1993 annex version (versions.h) sets
// them below the national-annex library, which offers them in its own header as well.
#pragma once

// Sets the value of the Eurocode (0 to 9) to the version (0 to 99). Gives 1, or 0 without effect
// when an argument is out of range.
int Set_NAD_Env_Version(int eurocode, int version);
// The version stored for the Eurocode: the value when it exists, has one or two characters and
// is all digits; otherwise 0. 0 also for a Eurocode out of range.
int Get_NAD_Env_Version(int eurocode);
// Sets the value of all ten Eurocodes; a version above 99 (or below 0) changes nothing.
void Set_All_NAD_Env_Versions(int version);
