#include "position/crane_runway_records/crane_runway.h"

#include <cstring>

#include "base/envlib/bounded_int.h"
#include "connections/fastener_checks.h"
#include "position/crane_runway_records/rail_tables.h"

int Init_Crane_Runway(CraneRunway* runway) {
  if (!runway) return 0;
  std::memset(runway, 0, sizeof *runway);
  runway->connection = kRailShearFixed;
  Default_Material(&runway->rail_steel);
  return Init_Fastener(&runway->bolts);
}

void Set_Crane_Runway_Defaults(CraneRunway* runway) {
  if (!runway) return;
  CraneRunway* r = runway;
  Init_Crane_Runway(r);
  Init_Material(&r->rail_steel);
  r->wear = 2;
  r->head_width = 50.0;
  r->foot_width = 50.0;
  r->height = 30.0;
  r->connection = kRailShearFixed;
  r->fixing = 1;
  r->weld_throat = 5.0;
  r->weld_length = 60.0;
  Init_Fastener(&r->bolts);
  r->bolts.size_index = 5;   // M16
  r->bolts.class_index = 5;  // 8.8
  Check_Fastener(&r->bolts, nullptr, 0);
  r->bolt_edge_distance = 25.0;
  r->crane_class = 2;
  Calc_Rail_Section_Values(r);
}

int Copy_Crane_Runway(const CraneRunway* source, CraneRunway* target) {
  if (!source || !target) return 1;
  if (source == target) return 0;
  *target = *source;
  Copy_Material(&source->rail_steel, &target->rail_steel);
  return Copy_Fastener(&source->bolts, &target->bolts);
}

int Write_Crane_Runway(std::FILE* stream, const CraneRunway* runway) {
  if (!stream || !runway) return 1;
  const CraneRunway* r = runway;
  if (std::fprintf(stream, " %d %d %lf %lf %lf %lf %lf %lf\n", r->rail_kind, r->rail_size,
                   r->foot_width, r->worn_height, r->i_y, r->i_z, r->i_t, r->area) < 0)
    return 1;
  if (Write_Material(stream, &r->rail_steel)) return 1;
  if (std::fprintf(stream, " %d %d %lf %lf", r->connection, r->fixing, r->weld_throat,
                   r->weld_length) < 0)
    return 1;
  if (std::fprintf(stream, " %d %lf\n", r->rail_pad, r->bolt_edge_distance) < 0) return 1;
  if (Write_Fastener(stream, &r->bolts)) return 1;
  if (std::fprintf(stream, " %d", r->crane_class) < 0) return 1;
  if (std::fprintf(stream, " %lf %d %lf\n", r->head_width, r->wear, r->height) < 0) return 1;
  return 0;
}

int Read_Crane_Runway(std::FILE* stream, CraneRunway* runway, int version) {
  if (!stream || !runway) return 1;
  CraneRunway* r = runway;
  const int v = version;
  if (!Read_Fields(stream, &r->rail_kind, &r->rail_size, &r->foot_width, &r->worn_height, &r->i_y,
                   &r->i_z, &r->i_t, &r->area))
    return 1;
  // A rail of form A or F names its table row; there is none below 0.
  if ((r->rail_kind == kRailFormA || r->rail_kind == kRailFormF) && r->rail_size < 0) return 1;
  if (Read_Material(stream, &r->rail_steel)) return 1;
  if (!Read_Fields(stream, &r->connection, &r->fixing, &r->weld_throat, &r->weld_length)) return 1;
  if (v >= 8) {
    if (!Read_Fields(stream, &r->rail_pad, &r->bolt_edge_distance)) return 1;
    if (Read_Fastener(stream, &r->bolts)) return 1;
  }
  if (v >= 9 && !Read_Int_Field(stream, &r->crane_class)) return 1;
  if (v >= 12 && std::fscanf(stream, "%lf", &r->head_width) != 1) return 1;
  if (v >= 15 && !Read_Int_Field(stream, &r->wear)) return 1;
  if (v >= 16) {
    if (std::fscanf(stream, "%lf", &r->height) != 1) return 1;
  } else {
    // Older files stored only the worn height: the new one follows from it.
    switch (r->rail_kind) {
      case kRailFlatBar:
        r->height = r->worn_height / (r->wear == 1 ? 0.875 : r->wear == 2 ? 0.75 : 1.0);
        break;
      case kRailFormA:
      case kRailFormF:
        r->height = Rail_Table_Height(r->rail_kind, r->rail_size);
        break;
      case kRailSpecial:
        r->height = r->worn_height;
        break;
      default:
        break;
    }
  }
  // The connection is limited first, so that a floating rail of any stored code has no fixing.
  // A connection code or rail size outside its range stays as read for the input check to name
  // it; the section values are those of the limited ones.
  const std::int32_t connection = r->connection;
  const std::int32_t size = r->rail_size;
  Calc_Rail_Section_Values(r);
  if (r->connection == kRailFloating) r->fixing = 0;
  r->connection = connection;
  r->rail_size = size;
  return 0;
}
