// Construction of the law pieces of a stress-strain line.

#include <algorithm>
#include <cmath>

#include "base/envlib/allocation.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/law_evaluation.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

LawPiece Empty_Piece(double eps_end) {
  LawPiece piece{};
  piece.kind = -1;
  piece.scale = 1.0;
  piece.eps_end = eps_end;
  return piece;
}

// A constant stress; the empty piece when it is 0.
LawPiece Constant_Piece(double eps_end, double stress) {
  if (stress == 0.0) return Empty_Piece(eps_end);
  LawPiece piece = Empty_Piece(eps_end);
  piece.kind = 0;
  piece.sigma0 = stress;
  return piece;
}

// stress + slope (eps − eps_ref); the constant piece when the slope is 0.
LawPiece Linear_Piece(double eps_end, double eps_ref, double stress, double slope) {
  if (slope == 0.0) return Constant_Piece(eps_end, stress);
  LawPiece piece = Empty_Piece(eps_end);
  piece.kind = 1;
  piece.eps_ref = eps_ref;
  piece.sigma0 = stress;
  piece.amplitude = slope;
  piece.scale = 1.0;
  return piece;
}

// The straight line through (e1, s1) and (e2, s2).
LawPiece Line_Between(double eps_end, double e1, double s1, double e2, double s2) {
  const double slope = e2 != e1 ? (s2 - s1) / (e2 - e1) : 0.0;
  return Linear_Piece(eps_end, e1, s1, slope);
}

// amplitude f(eps / eps_peak) of the given kind and parameter.
LawPiece Shape_Piece(double eps_end, double eps_peak, double amplitude, std::int32_t kind,
                     double param) {
  LawPiece piece = Empty_Piece(eps_end);
  piece.kind = kind;
  piece.eps_ref = 0.0;
  // The argument is 1 at eps_peak and positive on its side of 0: with eps_peak = −0.002 a strain
  // of −0.001 gives 0.5. eps_peak must not be 0.
  piece.scale = 1.0 / eps_peak;
  piece.amplitude = amplitude;
  piece.param = param;
  return piece;
}

double Piece_Stress(const LawPiece& piece, double eps) {
  if (piece.kind < 0) return 0.0;
  const double eta = (eps - piece.eps_ref) * piece.scale;
  return piece.sigma0 + piece.amplitude * Stress_Strain_Law(piece.kind, eta, piece.param);
}

double Piece_Tangent(const LawPiece& piece, double eps) {
  if (piece.kind < 0) return 0.0;
  const double eta = (eps - piece.eps_ref) * piece.scale;
  return piece.amplitude * piece.scale * Stress_Strain_Tangent(piece.kind, eta, piece.param);
}

// Pieces have to be added with ascending end strains, since a strain belongs to the first piece
// whose end reaches it. Pieces beyond the array's room are dropped.
struct PieceList {
  LawPiece pieces[kMaxLawPieces];
  int count = 0;

  void Add(const LawPiece& piece) {
    if (count < kMaxLawPieces) pieces[count++] = piece;
  }
};

// The stress that the pieces built so far reach at a strain (the last piece continued when
// the strain lies beyond them).
double Stress_Reached(const PieceList& list, double eps) {
  if (list.count == 0) return 0.0;
  for (int i = 0; i < list.count; ++i)
    if (list.pieces[i].eps_end >= eps) return Piece_Stress(list.pieces[i], eps);
  return Piece_Stress(list.pieces[list.count - 1], eps);
}

// What every construction step needs to know of the line.
struct LawContext {
  // Build_General lets the stress reach −betaD at epsD and betaZ at epsZ. Build_Rounded_Steel
  // instead takes betaZ as the stress where the straight part ends, the larger of betaZ and betaD
  // as the level after it, and a negative n as a stress taken off the compression side.
  double betaD, betaZ, epsD, epsZ, epsu, n, s;
  std::uint32_t family;
  bool one_sided;
  bool has_continuation;
  double continuation_slope;
};

// The piece beyond a limit strain: the limit stress continued with the continuation slope, or
// held constant.
LawPiece Beyond_Limit(const LawContext& c, double eps_end, double limit, double stress) {
  if (c.has_continuation) {
    LawPiece piece = Linear_Piece(eps_end, limit, stress, c.continuation_slope);
    if (piece.kind == 1) return piece;
  }
  return Constant_Piece(eps_end, stress);
}

// A jump is the next piece's value minus this one's, both at this piece's end. Changing either
// piece outdates it, and Merge_Pieces reads it, so it has to be filled before merging.
void Fill_Jumps(LawPiece* pieces, int count) {
  for (int i = 0; i < count; ++i) {
    LawPiece& piece = pieces[i];
    if (i + 1 < count) {
      const LawPiece& next = pieces[i + 1];
      piece.jump_stress = Piece_Stress(next, piece.eps_end) - Piece_Stress(piece, piece.eps_end);
      piece.jump_tangent =
          Piece_Tangent(next, piece.eps_end) - Piece_Tangent(piece, piece.eps_end);
    } else {
      piece.jump_stress = 0.0;
      piece.jump_tangent = 0.0;
    }
  }
}

// Absorbs a piece into its predecessor where both are the same constant or straight line.
void Merge_Pieces(const LawContext& c, PieceList& list) {
  if (list.count < 2) return;
  const double strains = std::fabs(c.epsD) + std::fabs(c.epsZ);
  // A tangent jump times the strains is a stress, so both jumps together are held against one
  // limit, 3e-9 for betaD = 30 and betaZ = 0. With both strengths 0 the limit is 0 and nothing
  // merges.
  const double tolerance = 1e-10 * (std::fabs(c.betaD) + std::fabs(c.betaZ));
  int kept = 1;
  for (int i = 1; i < list.count; ++i) {
    LawPiece& previous = list.pieces[kept - 1];
    const LawPiece& piece = list.pieces[i];
    bool merge = piece.kind == previous.kind && (piece.kind == 0 || piece.kind == 1) &&
                 strains * std::fabs(previous.jump_tangent) + std::fabs(previous.jump_stress) <
                     tolerance;
    if (merge && piece.kind == 1) {
      const double slopes =
          previous.amplitude * previous.scale - piece.amplitude * piece.scale;
      merge = strains * std::fabs(slopes) < tolerance;
    }
    // The later piece takes the place of its predecessor. That extends the range to the later end
    // strain and brings along the jump to the following piece, so the next comparison still holds.
    if (merge)
      previous = piece;
    else
      list.pieces[kept++] = piece;
  }
  list.count = kept;
}

// Choice of the rising shape of families 0 to 4 and 7 to 9; kind −1 when n = 0.
void Rising_Shape(const LawContext& c, std::int32_t& kind, double& param) {
  param = c.n;
  if (c.n == 0.0) {
    kind = -1;
  } else if (c.family == 1 || c.family == 3) {
    kind = 4;
  } else if (c.family == 2 || c.family == 4) {
    kind = 5;
  } else if (c.n == 2.0) {
    kind = 2;
  } else if (c.n == 1.0) {
    kind = 1;
  } else {
    kind = 3;
  }
}

void Build_Rigid_Plastic(const LawContext& c, PieceList& list) {
  list.Add(Constant_Piece(0.0, c.betaD > 0.0 ? -c.betaD : 0.0));
  list.Add(Constant_Piece(kUnboundedStrain, c.betaZ > 0.0 ? c.betaZ : 0.0));
}

// Adds the pieces in ascending order from the compression limit to the tension side, leaving out
// branches whose range is empty.
void Build_General(const LawContext& c, const LawParams& params, PieceList& list) {
  const double eps_c = -std::fabs(c.epsu);
  const double eps_t = c.one_sided ? kUnboundedStrain : std::fabs(c.epsu);
  std::int32_t kind = -1;
  double param = 0.0;
  Rising_Shape(c, kind, param);

  // a. Beyond the compression limit.
  const double compression_limit_stress =
      c.family == 4 ? 0.0 : -c.betaD + c.s * (eps_c - c.epsD);
  // With betaD = 30, s = 1000, epsD = −0.002 and eps_c = −0.0035 the limit stress is −31.5, where
  // the straight branch of step b ends. Family 4 has 0 here, as its falling line ends at 0.
  list.Add(Beyond_Limit(c, eps_c, eps_c, compression_limit_stress));

  // b. Falling or hardening branch between the limit and the peak.
  if (eps_c < c.epsD) {
    if (c.family == 3 && c.n != 0.0) {
      list.Add(Shape_Piece(c.epsD, c.epsD, -c.betaD, 4, c.n));
    } else if (c.family == 4 && c.n != 0.0) {
      list.Add(Line_Between(c.epsD, c.epsD, -c.betaD, eps_c, 0.0));
    } else {
      list.Add(Linear_Piece(c.epsD, c.epsD, -c.betaD, c.s));
    }
  }

  // c. Rising compression branch up to 0.
  bool has_compression_branch = false;
  LawPiece compression_branch = Empty_Piece(0.0);
  if (c.epsD < 0.0) {
    if (kind >= 0) compression_branch = Shape_Piece(0.0, c.epsD, -c.betaD, kind, param);
    list.Add(compression_branch);
    has_compression_branch = true;
  }

  // d. Rising tension branch from 0 to epsZ.
  if (c.epsZ > 0.0) {
    if (!c.one_sided) {
      list.Add(kind >= 0 ? Shape_Piece(c.epsZ, c.epsZ, c.betaZ, kind, param)
                         : Empty_Piece(c.epsZ));
    } else if (c.betaZ == 0.0) {
      list.Add(Empty_Piece(c.epsZ));
    } else if (c.family == 7 && has_compression_branch) {
      // The slope of the compression branch at 0, in units of betaZ / epsZ, becomes the shape
      // parameter: slope 30000, epsZ = 0.0002 and betaZ = 3 give m = 2.
      double m = Piece_Tangent(compression_branch, 0.0) * c.epsZ / c.betaZ;
      if (m < 0.0) m = 0.0;
      list.Add(Shape_Piece(c.epsZ, c.epsZ, c.betaZ, 3, m));
    } else {
      list.Add(Shape_Piece(c.epsZ, c.epsZ, c.betaZ, 1, 1.0));
    }
  }

  // e. Level after the tension branch, and where the last rising range ends.
  double level = 0.0;
  double branch_end = c.epsZ;
  // With a tension branch, one-sided families other than 7, 8 and 9 keep level 0, so step f starts
  // from stress 0 right at epsZ.
  if (c.epsZ <= 0.0) {
    level = c.one_sided ? 0.0 : c.betaZ;
  } else if (!c.one_sided || c.family == 7 || c.family == 9) {
    level = c.betaZ;
  } else if (c.family == 8) {
    const double p10 = params.stiffening_level;
    const double p11 = params.stiffening_length;
    // betaZ = 3, epsZ = 0.0001, a level of 0.4 and a length of 2 give a straight fall from 3 to
    // 1.2 at strain 0.0003. Without a length the stress changes to that level at epsZ at once.
    level = c.betaZ * p10;
    if (p11 > 0.0) {
      branch_end = c.epsZ * (1.0 + p11);
      list.Add(Line_Between(branch_end, c.epsZ, c.betaZ, branch_end, level));
    }
  }

  // f. From the end of the tension branch up to the tension limit.
  if (branch_end < eps_t) list.Add(Linear_Piece(eps_t, branch_end, level, c.s));

  // g. Beyond the tension limit.
  if (!c.one_sided) list.Add(Beyond_Limit(c, kUnboundedStrain, eps_t, Stress_Reached(list, eps_t)));
}

// A steel law with a rounded yield transition (families 5 and 6).
void Build_Rounded_Steel(const LawContext& c, PieceList& list) {
  const bool family6 = c.family == 6;
  // Strain where the line of slope s reaches betaZ, 0.002 for 400 and 200000. A slope of 0 or
  // below gives 0, and then the straight pieces are left out.
  const double eps_y = c.s > 0.0 ? c.betaZ / c.s : 0.0;
  double eps_h = eps_y;
  double L = c.betaD;
  double m = 2.01;
  if (c.betaZ >= c.betaD) {
    L = c.betaZ;
  } else if (c.epsD > eps_y) {
    eps_h = c.epsD;
    // m is the slope s over the mean slope of the transition: from 400 at 0.002 to 500 at 0.012
    // with s = 200000 it is 20. The floor of 2.01 keeps m − 2 and the root below positive.
    m = std::max(c.s * (c.epsD - eps_y) / (c.betaD - c.betaZ), 2.01);
  }
  double Lc = L;
  double Fc = c.betaZ;
  double Es = c.s;
  if (c.n < 0.0) {
    // Only the compression side is lowered, at unchanged eps_y: n = −50 turns 500 and 400 into 450
    // and 350, and the slope into 350 / 0.002 = 175000.
    Lc = L + c.n;
    if (Lc <= 0.0) {
      Lc = Fc = Es = 0.0;
    } else {
      Fc = std::max(c.betaZ + c.n, 0.0);
      Es = eps_y > 0.0 ? Fc / eps_y : 0.0;
    }
  }
  const double u = c.epsu;
  const double eps_z = c.epsZ;

  list.Add(Beyond_Limit(c, -u, -u, family6 ? 0.0 : -Lc));
  if (u > eps_z)
    list.Add(family6 ? Line_Between(-eps_z, -u, 0.0, -eps_z, -Lc) : Constant_Piece(-eps_z, -Lc));
  if (eps_z > eps_h) list.Add(Constant_Piece(-eps_h, -Lc));
  if (eps_h > eps_y) {
    LawPiece piece = Empty_Piece(-eps_y);
    piece.kind = 6;
    piece.sigma0 = -Lc;
    piece.amplitude = (m - 1.0) * (Lc - Fc) / (m - 2.0);
    // The argument is 0 at −eps_h and √(m(m − 2)) / (m − 1) at −eps_y, about 0.9986 for m = 20. In
    // tension scale is negative, so the argument is not negative there either.
    piece.scale = std::sqrt(m * (m - 2.0)) / ((m - 1.0) * (eps_h - eps_y));
    piece.eps_ref = -eps_h;
    piece.param = m;
    list.Add(piece);
  }
  if (eps_y > 0.0) {
    // Two pieces meet at 0 because Es may differ from s. When they are equal, Merge_Pieces joins
    // them into one range across 0.
    list.Add(Linear_Piece(0.0, 0.0, 0.0, Es));
    list.Add(Linear_Piece(eps_y, 0.0, 0.0, c.s));
  }
  if (eps_h > eps_y) {
    LawPiece piece = Empty_Piece(eps_h);
    piece.kind = 6;
    piece.sigma0 = L;
    piece.amplitude = (m - 1.0) * (c.betaZ - L) / (m - 2.0);
    piece.scale = std::sqrt(m * (m - 2.0)) / ((m - 1.0) * (eps_y - eps_h));
    piece.eps_ref = eps_h;
    piece.param = m;
    list.Add(piece);
  }
  if (eps_z > eps_h) list.Add(Constant_Piece(eps_z, L));
  if (eps_z < u) list.Add(family6 ? Line_Between(u, eps_z, L, u, 0.0) : Constant_Piece(u, L));
  list.Add(Beyond_Limit(c, kUnboundedStrain, u, family6 ? 0.0 : L));
}

}  // namespace

int Build_Law_Pieces(StressStrainLine* line, const LawSettings* settings) {
  if (line == nullptr) return 0;
  const LawSettings s = settings != nullptr ? *settings : LawSettings{0, 0, 0.0};
  const LawParams& p = line->params;

  if ((s.flags & (1 << 12)) != 0)
    line->initial_plane = StrainPlane{0.0, 0.0, 0.0, 0.0};
  else
    line->initial_plane = StrainPlane{p.initial_angle, p.epsV, p.initial_curvature, 0.0};

  LawContext c{};
  c.betaD = p.betaD;
  c.betaZ = p.betaZ;
  c.epsD = p.epsD;
  c.epsZ = p.epsZ;
  c.epsu = p.epsu;
  c.n = p.exponent;
  c.s = p.steigung;
  c.family = line->typ >> kLawFamilyShift;
  c.one_sided = Is_One_Sided_Law(line);
  const double strains = std::fabs(c.epsD) + std::fabs(c.epsZ);
  if (settings != nullptr && (s.flags & 1) != 0 && s.continuation > 0.0 &&
      !(c.one_sided && (s.flags & 2) != 0) && !(!c.one_sided && (s.flags & 4) != 0) &&
      strains > 0.0) {
    c.has_continuation = true;
    // The slope is a fraction of strength over strain: continuation 0.01, betaD = 30, betaZ = 0
    // and strains of 0.002 in sum give 0.01 · 15000 = 150.
    c.continuation_slope = s.continuation * (std::fabs(c.betaD) + std::fabs(c.betaZ)) / strains;
  }

  PieceList list;
  if (c.n >= 10000.0) {
    Build_Rigid_Plastic(c, list);
    Fill_Jumps(list.pieces, list.count);
  } else {
    if (c.family == 5 || c.family == 6)
      Build_Rounded_Steel(c, list);
    else
      Build_General(c, p, list);
    Fill_Jumps(list.pieces, list.count);
    Merge_Pieces(c, list);
  }
  std::copy(list.pieces, list.pieces + list.count, line->pieces);
  // Entries past the count keep older contents, so readers must stop at piece_count.
  line->piece_count = list.count;
  return 1;
}

int Build_Section_Law_Pieces(GeneralSection* section) {
  if (section == nullptr) return 0;
  int result = 1;
  const int count = Section_Material_Count(section);
  for (int i = 0; i < count; ++i) {
    StressStrainLine* line = Section_Material_At(section, i);
    if (Build_Law_Pieces(line, &section->settings) == 0) result = 0;
  }
  section->flags |= kSectionLawsValid;
  return result;
}

int Restrict_Section_Laws(GeneralSection* section, int side) {
  if (section == nullptr) return 0;
  // Building afresh undoes an earlier restriction, so a side other than 1 or 2 brings the full
  // laws back.
  Build_Section_Law_Pieces(section);
  const int count = Section_Material_Count(section);
  for (int i = 0; i < count; ++i) {
    StressStrainLine* line = Section_Material_At(section, i);
    if (line == nullptr) continue;
    int n = std::min<int>(line->piece_count, kMaxLawPieces);
    if ((side == 1 || side == 2) && n < kMaxLawPieces) {
      // A piece whose range holds strains on both sides of 0 (the elastic range of a steel
      // law) is split there, so that emptying one side leaves nothing of it on that side.
      int j = 0;
      while (j < n && line->pieces[j].eps_end <= 0.0) ++j;
      if (j < n && (j == 0 || line->pieces[j - 1].eps_end < 0.0)) {
        // Shifting from piece j on leaves two copies of it, and the first then ends at 0: ends
        // −0.002 and 0.002 become −0.002, 0 and 0.002. Both copies describe the same curve, so the
        // split alone changes no stress.
        std::copy_backward(line->pieces + j, line->pieces + n, line->pieces + n + 1);
        line->pieces[j].eps_end = 0.0;
        line->piece_count = ++n;
      }
    }
    if (side == 1) {
      for (int j = 0; j < n && line->pieces[j].eps_end <= 0.0; ++j)
        line->pieces[j] = Empty_Piece(line->pieces[j].eps_end);
    } else if (side == 2) {
      for (int j = n - 1; j >= 0 && line->pieces[j].eps_end > 0.0; --j)
        line->pieces[j] = Empty_Piece(line->pieces[j].eps_end);
    }
    // Splitting and emptying changed the neighbours, so the jumps from the build no longer fit.
    Fill_Jumps(line->pieces, n);
  }
  section->flags |= kSectionLawsValid;
  return 1;
}
