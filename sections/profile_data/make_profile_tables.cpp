// Writes the profile tables of the environment folder from the dimension file:
//   make_profile_tables DIMENSIONS FOLDER
// gives FOLDER/PROFIL (the old table, records of 160 bytes) and FOLDER/ProfilData.bin (the
// profile manager's database, records of 200 bytes), both sorted by name. Every section value is
// computed by this program's own section code: the profile check over the engine's values, the
// warping constant from the engine; profiles with sloped flanges from their sloped line model.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/envlib/bounded_int.h"
#include "platform/zuzivazevu/output_files.h"
#include "sectionlib/profile_tables/profile_database.h"
#include "sectionlib/profile_tables/profile_table.h"
#include "sectionlib/thin_walled/limit_values.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/profile_check.h"
#include "sections/profile_section_values.h"
#include "sections/section_objects/profile_line_models.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Dimensions {
  std::string name;
  char family = 0;
  int series = 0;
  double h = 0, b = 0, t_w = 0, t_f = 0, r = 0, r_2 = 0;
  int slope = 0;  // percent
};

// The places of the old table (cm); the database takes them by the reverse of the reader's
// mapping.
using TableValues = std::array<float, kProfileTableValues>;

struct Profile {
  Dimensions d;
  TableValues table{};
  float y_M = 0;  // shear centre from the centroid, cm
};

bool Parse_Line(const char* line, Dimensions* d) {
  char name[32], family[4];
  int consumed = 0;
  if (std::sscanf(line, "%31s %3s%n", name, family, &consumed) != 2) return false;
  const char* rest = line + consumed;
  const char* end = nullptr;
  if (!Parse_Int_Field(rest, &d->series, &end, " ")) return false;
  double* fields[] = {&d->h, &d->b, &d->t_w, &d->t_f, &d->r, &d->r_2};
  for (double* field : fields) {
    char* after = nullptr;
    *field = std::strtod(end, &after);
    if (after == end || !std::isfinite(*field)) return false;
    end = after;
  }
  while (*end == ' ') ++end;
  if (!Parse_Int_Field(end, &d->slope, nullptr, " \r\n")) return false;
  d->name = name;
  d->family = family[0];
  return d->name.size() <= 15 && family[1] == '\0';
}

bool Read_Dimensions(const char* path, std::vector<Dimensions>* rows) {
  std::FILE* file = std::fopen(path, "r");
  if (!file) return false;
  char line[256];
  bool ok = true;
  while (ok && std::fgets(line, sizeof line, file)) {
    if (line[0] == '#' || line[0] == '\n') continue;
    Dimensions d;
    ok = Parse_Line(line, &d);
    if (ok) rows->push_back(d);
    else std::fprintf(stderr, "make_profile_tables: bad line: %s", line);
  }
  std::fclose(file);
  return ok;
}

ProfileRecord Profile_Of(const Dimensions& d) {
  ProfileRecord p;
  Init_Profile(&p);
  Init_Material(&p.material);
  p.source = kProfileParametric;
  p.rolled = 1;
  p.h = d.h;
  p.t_w = d.t_w;
  p.r = p.r_bottom = d.r;
  p.r_2 = p.r_2_bottom = d.r_2;
  switch (d.family) {
    case 'D':
      p.type = d.name.rfind("HE", 0) == 0 ? kHProfile : kIProfile;
      p.b_fo = p.b_fu = d.b;
      p.t_fo = p.t_fu = d.t_f;
      break;
    case 'U':
      p.type = kUProfile;
      p.b_fo = d.b;
      p.t_fo = d.t_f;
      break;
    case 'L':
      p.type = kAngle;
      p.b_fo = d.b;
      p.t_fo = d.t_f;
      break;
    case 'R':
      p.type = kRectangularHollow;
      p.b_fo = d.b;
      p.t_fo = d.t_f;
      p.hot_finished = d.name.find("(K)") == std::string::npos ? 1 : 0;
      break;
    default:  // 'K'
      p.type = kTube;
      p.hot_finished = d.name.find("(K)") == std::string::npos ? 1 : 0;
      break;
  }
  return p;
}

// The distances of the extreme fibres from the principal axes 1 and 2 as the engine's moduli of
// the last computed section give them (cm): above and below axis 1, then beside axis 2.
std::array<double, 4> Fibre_Distances() {
  const double* f = Section_Values().field;
  auto distance = [](double inertia, double modulus) {
    return modulus != 0 ? std::fabs(inertia / modulus) : 0.0;
  };
  return {distance(f[kPrincipalI1], f[kModulusEtaMax]),
          distance(f[kPrincipalI1], f[kModulusEtaMin]),
          distance(f[kPrincipalI2], f[kModulusZetaMax]),
          distance(f[kPrincipalI2], f[kModulusZetaMin])};
}

void Set_Principal_Values(TableValues& v, double I_y, double I_z, double I_yz, double alpha,
                          const std::array<double, 4>& distances) {
  const double mean = (I_y + I_z) / 2, radius = std::hypot((I_y - I_z) / 2, I_yz);
  const double I_1 = mean + radius, I_2 = mean - radius;
  v[8] = static_cast<float>(std::tan(alpha));
  v[9] = static_cast<float>(I_y);
  v[10] = static_cast<float>(I_z);
  v[13] = static_cast<float>(I_1);
  v[18] = static_cast<float>(I_2);
  auto modulus = [](double inertia, double distance) {
    return distance > 0 ? static_cast<float>(inertia / distance) : 0.0f;
  };
  v[14] = modulus(I_1, distances[0]);
  v[15] = modulus(I_1, distances[1]);
  v[19] = modulus(I_2, distances[2]);
  v[20] = modulus(I_2, distances[3]);
}

void Set_Dimensions(TableValues& v, const Dimensions& d) {
  v[0] = static_cast<float>(d.h / 10);
  v[1] = static_cast<float>(d.b / 10);
  v[2] = static_cast<float>(d.t_w / 10);
  v[3] = static_cast<float>(d.t_f / 10);
  v[5] = static_cast<float>(d.slope);
  v[25] = static_cast<float>(d.r / 10);
  v[26] = static_cast<float>(d.r_2 / 10);
}

// Parallel flanges: the profile check over the engine's values, with the engine's warping
// constant, which the check does not keep.
bool Parallel_Flange_Values(Profile* profile) {
  ProfileRecord p = Profile_Of(profile->d);
  Set_Plastic_Moduli_Switch(1);
  if (Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr) != 0) return false;
  const double I_w = p.values.I_w;
  const std::array<double, 4> distances = Fibre_Distances();
  if (Check_Profile(&p, nullptr, 0, "") != 0) return false;
  const ProfileSectionValues& s = p.values;
  TableValues& v = profile->table;
  Set_Dimensions(v, profile->d);
  v[4] = static_cast<float>(s.A / 100);
  v[6] = static_cast<float>((p.h - s.z_s) / 10);
  v[7] = static_cast<float>(-s.y_s / 10);
  Set_Principal_Values(v, s.I_y / 1e4, s.I_z / 1e4, s.I_yz / 1e4, s.alpha * kPi / 180,
                       distances);
  v[17] = static_cast<float>(s.W_pl_y / 1e3);
  v[22] = static_cast<float>(s.W_pl_z / 1e3);
  v[23] = static_cast<float>(s.I_T / 1e4);
  v[24] = static_cast<float>(I_w / 1e6);
  profile->y_M = static_cast<float>(s.y_M / 10);
  return true;
}

// Sloped flanges: the engine's values of the sloped line model.
bool Sloped_Flange_Values(Profile* profile) {
  const Dimensions& d = profile->d;
  ProfileDataRecord record{};
  record.family = d.family;
  record.series = d.series;
  record.values[0] = static_cast<float>(d.h / 10);
  record.values[1] = static_cast<float>(d.b / 10);
  record.values[2] = static_cast<float>(d.t_w / 10);
  record.values[3] = static_cast<float>(d.t_f / 10);
  record.values[26] = static_cast<float>(d.r / 10);
  record.values[27] = static_cast<float>(d.r_2 / 10);
  record.values[37] = static_cast<float>(d.slope);
  SectionObject* object = Profile_Line_Model(&record);
  if (!object) return false;
  const std::int32_t multi_part = Multi_Part_Always;
  Multi_Part_Always = 1;
  Evaluate_Section_Object(object);
  Multi_Part_Always = multi_part;
  const double y_min = object->y_min, y_max = object->y_max;
  const double z_min = object->z_min;
  Free_Section_Object(object);
  if (Section_Status() != 0) return false;
  const double* f = Section_Values().field;
  if (!(f[kArea] > 0)) return false;
  LimitValues limits;
  if (!Calc_Section_Limit_Values(&limits) || limits.state[0].w < 0 || limits.state[1].w < 0)
    return false;

  TableValues& v = profile->table;
  Set_Dimensions(v, d);
  v[4] = static_cast<float>(f[kArea]);
  v[6] = static_cast<float>(f[kCentroidZ] - z_min);
  // The centroid's distance from the outer face of the web: the nearer side for a channel.
  const double y_c = f[kCentroidY];
  v[7] = static_cast<float>(d.family == 'U' ? std::min(y_c - y_min, y_max - y_c) : y_c - y_min);
  Set_Principal_Values(v, f[kCentroidIy], f[kCentroidIz], f[kCentroidIyz], f[kPrincipalAngle],
                       Fibre_Distances());
  v[17] = static_cast<float>(limits.state[0].w);
  v[22] = static_cast<float>(limits.state[1].w);
  v[23] = static_cast<float>(f[kTorsionConstant]);
  v[24] = static_cast<float>(f[kWarpingConstant]);
  profile->y_M = static_cast<float>(f[kShearCentreY] - y_c);
  return true;
}

void Put_Float(unsigned char* p, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

bool Write_Table(const char* path, const std::vector<Profile>& profiles) {
  std::FILE* file = Open_Saved_Stream(path, "wb");  // the fclose completes the save
  if (!file) return false;
  bool ok = true;
  for (const Profile& profile : profiles) {
    unsigned char record[kProfileTableRecordSize];
    std::memset(record, ' ', 16);
    std::memcpy(record, profile.d.name.data(), profile.d.name.size());
    for (int i = 0; i < kProfileTableValues; ++i) Put_Float(record + 16 + 4 * i, profile.table[i]);
    std::memcpy(record + 156, "0  ", 3);
    record[159] = static_cast<unsigned char>(profile.d.family);
    ok = ok && std::fwrite(record, sizeof record, 1, file) == 1;
  }
  return std::fclose(file) == 0 && ok;
}

int Family_Index(char family) {
  const char* at = std::strchr("DUTLRKZEFO", family);
  return at ? static_cast<int>(at - "DUTLRKZEFO") : 0;
}

bool Write_Database(const char* path, const std::vector<Profile>& profiles) {
  std::FILE* file = Open_Saved_Stream(path, "wb");  // the fclose completes the save
  if (!file) return false;
  bool ok = true;
  int position = 0;
  for (const Profile& profile : profiles) {
    unsigned char record[kProfileDataRecordSize] = {};
    // The rotation of the name bytes changes from record to record, as the manager's files do.
    const int k = position++ % 8;
    record[0] = static_cast<unsigned char>((Family_Index(profile.d.family) << 4) | k);
    record[1] = static_cast<unsigned char>(profile.d.name.size());
    record[3] = static_cast<unsigned char>(profile.d.series);
    for (std::size_t i = 0; i < profile.d.name.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(profile.d.name[i]);
      record[5 + i] = k ? static_cast<unsigned char>((c << k) | (c >> (8 - k))) : c;
    }
    float values[kProfileDataValues] = {};
    const TableValues& t = profile.table;
    for (int i = 0; i <= 8; ++i) values[i] = t[i];
    for (int i = 9; i <= 26; ++i) values[i + 1] = t[i];
    values[12] *= 10.0f;  // the reader takes values 12 and 13 times 0.1
    values[13] *= 10.0f;
    values[35] = profile.y_M;
    values[37] = t[5];
    for (int i = 0; i < kProfileDataValues; ++i) Put_Float(record + 44 + 4 * i, values[i]);
    ok = ok && std::fwrite(record, sizeof record, 1, file) == 1;
  }
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_profile_tables DIMENSIONS FOLDER\n");
    return 2;
  }
  std::vector<Dimensions> rows;
  if (!Read_Dimensions(argv[1], &rows)) {
    std::fprintf(stderr, "make_profile_tables: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<Profile> profiles;
  for (const Dimensions& d : rows) {
    Profile profile;
    profile.d = d;
    const bool ok = d.slope > 0 ? Sloped_Flange_Values(&profile) : Parallel_Flange_Values(&profile);
    if (!ok) {
      std::fprintf(stderr, "make_profile_tables: no section values for %s\n", d.name.c_str());
      return 1;
    }
    profiles.push_back(profile);
  }
  // Both files are sorted by name with the letters taken alike; the old table compares bytes of
  // the upper-case names, which the stored names are.
  std::sort(profiles.begin(), profiles.end(), [](const Profile& a, const Profile& b) {
    return Compare_Profile_Names(a.d.name.c_str(), b.d.name.c_str()) < 0;
  });
  const std::string folder = argv[2];
  if (!Write_Table((folder + "/PROFIL").c_str(), profiles) ||
      !Write_Database((folder + "/ProfilData.bin").c_str(), profiles)) {
    std::fprintf(stderr, "make_profile_tables: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
