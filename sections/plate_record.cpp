#include "sections/plate_record.h"

#include <cmath>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/material_print.h"

namespace {

void Report(std::FILE* print_list, int message_flag, const char* list_format,
            const char* box_format, const char* label, double value, double minimum) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  if (print_list)
    Qlt_Printf(print_list, list_format, Print_Line_Prefix, label, value, minimum, Mark_Not_Ok());
  if (message_flag) PrintMessage(box_format, label, value, minimum);
#pragma GCC diagnostic pop
}

}  // namespace

void Init_Plate(PlateRecord* plate) {
  if (!plate) return;
  Default_Material(&plate->material);
  plate->t = plate->b = plate->l = 0.0;
}

int Check_Plate(PlateRecord* plate, std::FILE* print_list, int message_flag, int flags,
                const char* label) {
  if (!plate) return 0;
  if (!label) label = "";
  int error = 0;
  if (flags & kPlateThickness) {
    const char* list_format = "%s%sBlechdicke t = %.1lf mm < %.0lf mm  %s\n"_cp;
    const char* box_format = "%sBlechdicke t = %.1lf mm < %.0lf mm"_cp;
    if (plate->t < 0.1) {
      Report(print_list, message_flag, list_format, box_format, label, plate->t, 0.1);
      error = 1;
    } else if (plate->t < 3.9) {
      Report(print_list, message_flag, list_format, box_format, label, plate->t, 4.0);
      error = 1;
    } else if (plate->t < 4.0) {
      plate->t = 4.0;
    }
  }
  const bool width_or_length = flags & (kPlateLength | kPlateWidth);
  if (!(flags & kPlateRound)) {
    if ((flags & kPlateLength) && plate->l < 0.1) {
      Report(print_list, message_flag, "%s%sBlechlänge l = %.1lf mm < %.0lf mm  %s\n"_cp,
             "%sBlechlänge l = %.1lf mm < %.0lf mm"_cp, label, plate->l, 0.1);
      error = 1;
    }
    if ((flags & kPlateWidth) && plate->b < 0.1) {
      Report(print_list, message_flag, "%s%sBlechbreite b = %.1lf mm < %.0lf mm  %s\n"_cp,
             "%sBlechbreite b = %.1lf mm < %.0lf mm"_cp, label, plate->b, 0.1);
      error = 1;
    }
  } else if (width_or_length) {
    plate->l = plate->b;  // the length of a round plate is its diameter
    if (plate->b < 0.1) {
      Report(print_list, message_flag, "%s%sBlechdurchmesser î = %.1lf mm < %.0lf mm  %s\n"_cp,
             "%sBlechdurchmesser î = %.1lf mm < %.0lf mm"_cp, label, plate->b, 0.1);
      error = 1;
    }
  }
  if (flags & kPlateMaterial) {
    if (Check_Material(&plate->material, plate->t, print_list, message_flag, label)) error = 1;
  } else {
    Check_Material(&plate->material, plate->t, nullptr, 0, "");
  }
  return error;
}

void Copy_Plate(const PlateRecord* source, PlateRecord* target) {
  if (!target) return;
  Init_Plate(target);
  if (!source) return;
  Copy_Material(&source->material, &target->material);
  target->t = source->t;
  target->b = source->b;
  target->l = source->l;
}

int Same_Plate(const PlateRecord* a, const PlateRecord* b) {
  if (!a || !b) return 0;
  if (std::fabs(a->t - b->t) > 0.01 || std::fabs(a->b - b->b) > 0.01 ||
      std::fabs(a->l - b->l) > 0.01)
    return 0;
  return Same_Material(&a->material, &b->material);
}

int Write_Plate(std::FILE* stream, const PlateRecord* plate) {
  if (!stream || !plate) return 1;
  if (std::fprintf(stream, " %d\n", kPlateRecordVersion) < 0) return 1;
  if (std::fprintf(stream, " %lf %lf %lf\n", plate->t, plate->b, plate->l) < 0) return 1;
  return Write_Material(stream, &plate->material);
}

int Read_Plate(std::FILE* stream, PlateRecord* plate) {
  if (!stream || !plate) return 1;
  int version = 0;
  if (!Read_Int_Field(stream, &version)) return 1;
  if (!Check_Record_Version(version, kPlateRecordVersion, 0)) return 1;
  if (std::fscanf(stream, "%lf%lf%lf", &plate->t, &plate->b, &plate->l) != 3) return 1;
  return Read_Material(stream, &plate->material);
}

int Limit_Plate_Thickness(PlateRecord* plate, const char* label, int message_flag) {
  if (!plate || plate->material.own_values) return 0;
  if (plate->t > 80.1) {
    if (message_flag)
      PrintMessage("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                   label ? label : "", plate->t);
    plate->material.own_values = 1;
    return 1;
  }
  if (plate->t > 80.0) plate->t = 80.0;
  return 0;
}

void Print_Plate(const PlateRecord* plate, std::FILE* print_list, int flags,
                 int computational_parameters, const char* label) {
  if (!plate || !print_list || !flags) return;
  if (!label) label = "";
  const char* separator = "";
  auto next = [&separator]() {
    const char* current = separator;
    separator = ",  ";
    return current;
  };
  Qlt_Printf(print_list, "%s", Print_Line_Prefix);
  if (flags & kPlateThickness)
    Qlt_Printf(print_list, "%sDicke t╬\\%s╬r = %.1lf mm"_cp, next(), label, plate->t);
  if ((flags & kPlateRound) && (flags & (kPlateLength | kPlateWidth))) {
    Qlt_Printf(print_list, "%sDurchmesser î╬\\%s╬r = %.1lf mm"_cp, next(), label, plate->b);
  } else if (!(flags & kPlateRound)) {
    if (flags & kPlateWidth)
      Qlt_Printf(print_list, "%sBreite b╬\\%s╬r = %.1lf mm"_cp, next(), label, plate->b);
    if (flags & kPlateLength)
      Qlt_Printf(print_list, "%sLänge l╬\\%s╬r = %.1lf mm"_cp, next(), label, plate->l);
  }
  const bool own = plate->material.own_values;
  if (flags & kPlateMaterial) {
    Qlt_Printf(print_list, "%s", computational_parameters || own ? "\n" : next());
    _Print_Material(&plate->material, print_list, flags & 6, computational_parameters, label);
  } else if (flags & kPlateConcrete) {
    if (computational_parameters || own)
      Qlt_Printf(print_list, "\n%s", Print_Line_Prefix);
    else
      Qlt_Printf(print_list, "%s", next());
    Qlt_Printf(print_list, "%s", "Betongüte "_cp);
    _Print_Concrete_Material(&plate->material, print_list, computational_parameters);
  } else {
    Qlt_Printf(print_list, "\n");
  }
}
