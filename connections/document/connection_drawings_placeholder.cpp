// The drawings of the connection document are not built yet; these stand-ins draw nothing, so the
// print list of a document shows no drawing.
#include "connections/document/connection_drawings.h"

// not built yet
void Plot_Welded_Connection(const WeldConnection*, std::FILE*, double) {}
// not built yet
void Plot_Bolted_Connection(const BoltedConnection*, std::FILE*, double) {}
// not built yet
void Plot_TStub_Tension(const TStubTension*, std::FILE*, double, int) {}
// not built yet
void Plot_TStub_Compression(const TStubCompression*, std::FILE*, double) {}
