// A stack of idle functions: the top one is handed to the prop sheets of the GUI library, which
// call it while they wait for input.
#pragma once

using IdleFunction = void (*)();

// Pushes the function and hands it to the prop sheets.
void Push_Idle_Function(IdleFunction function);
// Removes the top entry (nothing on an empty stack) and hands the new top, or none, to the
// prop sheets.
void Pop_Idle_Function();
// Hands none to the prop sheets; the stack stays.
void Suspend_Idle_Function();
// Hands the top entry, or none, to the prop sheets.
void Resume_Idle_Function();
// Empties the stack and hands none to the prop sheets.
void Clear_Idle_Functions();
// The number of entries on the stack.
int Idle_Function_Count();
