// The details program: verifies one position of a steel girder and writes its print list.
#include "frame/startup.h"

int main(int argc, char** argv) { return Run_Program(argc, argv); }
