/*
 * Reads and writes grade records as a fixed sequence of typed fields, in which the order alone
 * tells what a value means. A reader first lets Begin_Record decide between the versioned and the
 * older form, then takes the fields in the order the writer put them, and closes the level it
 * opened. Each chain of calls stops at its first failure, which becomes the return value 1.
 */
#include "material/grade_records/grade_storage.h"

#include "material/grade_records/grade_tables.h"
#include "material/grade_records/versioned_data_file.h"

#include <cctype>

namespace {

// Opens the record's version level: the structure version when the first token is a number,
// else a level of version 0 for the older form, whose first token is the name. The name is read
// in either case. 1 on failure; *opened tells whether a level was opened.
int Begin_Record(double own_version, char* name, std::size_t capacity, bool* opened) {
  *opened = false;
  // The first token can be judged only by reading it, so the position is kept for going back to a
  // version number.
  const long start = Data_File_Tell();
  if (start < 0 || Read_Data_Field(name, 't', 0.0, 0.0, capacity) != 0) return 1;
  // "1.2" counts as a version, "C25/30" as a name. The cast is needed because isdigit is undefined
  // for negative char values.
  if (!std::isdigit(static_cast<unsigned char>(name[0]))) {
    // The older form has its name in the buffer by now, so reading goes on with the field after
    // it.
    if (Open_Structure_Level(0.0) != 0) return 1;
    *opened = true;
    return 0;
  }
  // Back to the version token, which the structure read has to consume itself before the name
  // follows.
  if (Data_File_Seek(start) != 0 || Begin_Structure_Read(own_version) != 0) return 1;
  *opened = true;
  return Read_Data_Field(name, 't', 0.0, 0.0, capacity);
}

int Read_Real(double* value) { return Read_Data_Field(value, 'd', 0.0, 0.0, 0); }

}  // namespace

int Read_Concrete_Grade(ConcreteGrade* record) {
  bool opened = false;
  int failed = Begin_Record(kConcreteGradeVersion, record->name, sizeof record->name, &opened);
  if (failed == 0)
    failed = Read_Real(&record->f_ck) || Read_Real(&record->alpha) ||
             Read_Real(&record->eps_c2) || Read_Real(&record->eps_c2u) || Read_Real(&record->n) ||
             Read_Data_Field(&record->lightweight, 'i', 0.0, 0.0, 0) ||
             Read_Real(&record->density);
  if (failed == 0) {
    // Must come before the modulus is read, because the default of E_cm is computed from this
    // density.
    if (record->lightweight == 0) record->density = kNormalDensity;
    failed = Skip_Data_Field('d', 0.0) ||
             Read_Data_Field(&record->auto_modulus, 'i', 1.2, 1.0, 0) ||
             Read_Data_Field(&record->E_cm, 'd', 1.1,
                             Concrete_Ecm_1045_1_By_Density(record->f_ck, record->lightweight,
                                                            record->density),
                             0);
  }
  // Also reached after a failed field, so that an opened level does not stay open; without an
  // opened level there is nothing to close.
  if (opened) End_Structure_Read();
  return failed != 0 ? 1 : 0;
}

int Read_Rebar_Grade(RebarGrade* record) {
  bool opened = false;
  int failed = Begin_Record(kRebarGradeVersion, record->name, sizeof record->name, &opened);
  if (failed == 0)
    failed = Read_Real(&record->f_yk) || Read_Real(&record->f_tk) || Read_Real(&record->eps_su) ||
             Read_Real(&record->E_s) || Skip_Data_Field('d', 0.0);
  if (opened) End_Structure_Read();
  return failed != 0 ? 1 : 0;
}

int Write_Concrete_Grade(const ConcreteGrade* record) {
  const double reserved = 0.0;
  // The order here is the file format: a field moved or added must change in Read_Concrete_Grade
  // too, with a new version for an added one.
  const int failed = Write_Structure_Version(kConcreteGradeVersion) ||
                     Write_Data_Field(record->name, 't') || Write_Data_Field(&record->f_ck, 'd') ||
                     Write_Data_Field(&record->alpha, 'd') ||
                     Write_Data_Field(&record->eps_c2, 'd') ||
                     Write_Data_Field(&record->eps_c2u, 'd') || Write_Data_Field(&record->n, 'd') ||
                     Write_Data_Field(&record->lightweight, 'i') ||
                     Write_Data_Field(&record->density, 'd') || Write_Data_Field(&reserved, 'd') ||
                     Write_Data_Field(&record->auto_modulus, 'i') ||
                     Write_Data_Field(&record->E_cm, 'd') || Write_Line_End() < 0;
  return failed ? 1 : 0;
}

int Write_Rebar_Grade(const RebarGrade* record) {
  // The zero fills the place that Read_Rebar_Grade skips after E_s.
  const double reserved = 0.0;
  const int failed = Write_Structure_Version(kRebarGradeVersion) ||
                     Write_Data_Field(record->name, 't') || Write_Data_Field(&record->f_yk, 'd') ||
                     Write_Data_Field(&record->f_tk, 'd') ||
                     Write_Data_Field(&record->eps_su, 'd') || Write_Data_Field(&record->E_s, 'd') ||
                     Write_Data_Field(&reserved, 'd') || Write_Line_End() < 0;
  return failed ? 1 : 0;
}
