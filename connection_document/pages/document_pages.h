// The four input pages of the connection document and the page units of the two T-stubs.
//
// A page adds its items to a scroll view of the widget layer from (x, *y) on with the row step,
// the small row step and the right edge (separator lines end 10 pixels left of it); *y comes back
// below the page and is returned. With the enabled flag 0 the rows are only shown. The record is
// in page units while its page is shown (Bolted_Connection_To_Page_Units,
// Weld_Connection_To_Page_Units of page_state.h and the T-stub conversions below); the caller
// numbers the fastener and steel-grade panels from 0 before every build.
#pragma once

struct BoltedConnection;
struct TStubCompression;
struct TStubTension;
struct WeldConnection;

int Build_Bolted_Connection_Page(BoltedConnection* connection, int view, int x, int* y, int row_step,
                                 int small_step, int right, int enabled);
int Build_Welded_Connection_Page(WeldConnection* connection, int view, int x, int* y, int row_step,
                                 int small_step, int right, int enabled);
int Build_TStub_Tension_Page(TStubTension* tstub, int view, int x, int* y, int row_step, int small_step,
                             int right, int enabled);
int Build_TStub_Compression_Page(TStubCompression* tstub, int view, int x, int* y, int row_step,
                                 int small_step, int right, int enabled);

// The T-stub in tension into page units: the row forces in kN, the fastener into the panel's
// units, the L-stub factor in per cent, bolts per row and row count into the page state; gives
// the page's four-bolts switch.
int TStub_Tension_To_Page_Units(TStubTension* tstub);
// Back: the row count and bolts per row from the page state; gives the bolts per row.
int TStub_Tension_From_Page_Units(TStubTension* tstub);
// The design compression force in kN on the page, in N in the record; both give the record.
TStubCompression* TStub_Compression_To_Page_Units(TStubCompression* tstub);
TStubCompression* TStub_Compression_From_Page_Units(TStubCompression* tstub);
