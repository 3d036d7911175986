// The connection document: an EN 1993-1-8 design document of up to four connection checks at
// once (a bolted, riveted or pinned connection, a welded connection, an equivalent T-stub in
// tension and one in compression), with one set of partial factors, its print options, the
// sample connection a new document starts with, its stored form (record version 1) and its print
// list.
//
// Nothing of the program's own flow creates or reads a document. Single-threaded.
#pragma once

#include <cstdint>
#include <cstdio>

#include "connections/bolted_connection.h"
#include "connection_document/tstub_compression.h"
#include "connection_document/tstub_tension.h"
#include "connections/weld_connection.h"
#include "position/print_options.h"
#include "sections/material_record.h"
#include "sections/safety_factors.h"

inline constexpr int kConnectionDocumentVersion = 1;

struct ConnectionDocument {
  std::int32_t nad_edition;  // stored; every path sets 0
  SafetyFactors safety_factors;  // the partial factors of all four checks
  std::int32_t common_material;  // the plates of a connection are of one material
  MaterialRecord steel;          // stored and read only
  std::int32_t extra_switch;     // stored and read only
  std::int32_t with_loads;       // the checks are made against design loads
  std::int32_t bolted_active;
  BoltedConnection bolted;
  std::int32_t weld_active;
  WeldConnection weld;
  std::int32_t tstub_tension_active;
  TStubTension tstub_tension;
  std::int32_t tstub_compression_active;
  TStubCompression tstub_compression;
  double u_max;  // the largest utilisation of the last print; not stored
  PrintOptions print_options;  // owns the preface text
};

// Clears the record field by field (a zeroed or initialised record: the preface of its print
// options is given back). The partial factors follow the active national annex.
void Init_Connection_Document(ConnectionDocument* document);
// The clearing, then the sample connection; nothing for a null document.
void Set_Connection_Document_Defaults(ConnectionDocument* document);
// Gives back the preface text the document owns.
void Release_Connection_Document(ConnectionDocument* document);

// 0, or 1 at the first failed write.
int Write_Connection_Document(std::FILE* stream, const ConnectionDocument* document);
// Clears the record and reads the stored form: a negative version gives the sample, version 0
// switches intermediate results and sketches on. 0, or 1 on a short read, a refused version or a
// failing sub-record reader.
int Read_Connection_Document(std::FILE* stream, ConnectionDocument* document);

// Calculates every active check in the order bolted, welded, T-stub in tension, T-stub in
// compression and, with a print list, writes the whole document: the preface, a chapter per active
// check (title, input protocol with drawing, input and partial factors, the derivation), with
// loads and two or more checks the result chapter, the chosen national-annex parameters and the
// regulations. Without a print list it only calculates. Afterwards u_max holds the largest
// utilisation (negative after an erroneous check); the EN 1993 edition switch is 0.
void Print_Connection_Document(ConnectionDocument* document, std::FILE* print_list);
// The document link of the welded connection: the document's switches, the document flag and the
// document's partial factors.
void _Prepare_Weld_Connection(ConnectionDocument* document);
