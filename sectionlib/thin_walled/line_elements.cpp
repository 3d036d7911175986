// Line element records, outline walks, plate points, plate-run lookups and the eccentric
// normal-force extremes of a computed section.
#include "sectionlib/thin_walled/line_elements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/envlib/allocation.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/torsion_warping.h"

namespace {

// Both flags matter: a piece can be marked valid and still be empty. The walks in this file skip a
// piece that fails this test.
bool Usable(const OutlinePiece& piece) {
  return (piece.flags & kOutlinePieceValid) && !(piece.flags & kOutlinePieceEmpty);
}

// The chords of an outline piece with n = twice its segment count (at least 1).
int Piece_Chords(const OutlinePiece& piece) {
  // The two ends describe a straight piece exactly. The minimum of 1 below keeps n usable as a
  // divisor for an arc with no segments.
  if (!(piece.flags & kOutlinePieceArc)) return 1;
  return std::max(1, 2 * piece.segments);
}

// Shear factor 4/Q of an area A and thickness t_m.
double Shear_Factor(double area, double t_mean) {
  if (t_mean == 0) return 0;
  // u is the shorter side of a rectangle with area A and one side t_m. With A = 10 and t_m = 1, u
  // = 1, Q = 1·(20 − 1) = 19 and the result is 4/19 ≈ 0.21. An area of 0 gives Q = 0 and so the
  // result 0.
  const double u = std::min(t_mean, area / t_mean);
  const double q = u * (2 * area - u * u);
  return q / 4 > 0 ? 4 / q : 0;
}

// Needs area and length already set, and must fill t_mean before the shear factor that reads it. A
// zero area or length gives 0 instead of a division.
void Set_Area_Values(LineElement* e) {
  e->inv_area[0] = e->inv_area[1] = e->area != 0 ? 1 / e->area : 0;
  e->t_mean = e->length != 0 ? e->area / e->length : 0;
  e->shear_factor = Shear_Factor(e->area, e->t_mean);
}

// Clearing the pointer and both counts makes a repeated call harmless. Only one level is freed,
// since Build_Line_Element gives segments no segments of their own.
void Free_Segments(LineElement* e) {
  if (e->segments) KVX_FREE(e->segments);
  e->segments = nullptr;
  e->segment_count = e->segment_capacity = 0;
}

// Adds an element (through its segments when it has them) to the sums of the list.
void Add_To_Sums(LineElementList* list, const LineElement& e) {
  // Either the segments or the element itself are counted, never both, so the line's own totals do
  // not enter twice.
  if (e.segments && e.segment_count > 0) {
    for (int i = 0; i < e.segment_count; ++i) Add_To_Sums(list, e.segments[i]);
    return;
  }
  for (int k = 0; k < 6; ++k) list->flow_sums[k] += e.flow_integrals[k];
  list->cell_sums[0] += e.cell_flow_y;
  list->cell_sums[1] += e.cell_flow_z;
  list->area_sum += e.area;
  // Lever arms from the list's reference point, so ref_y and ref_z must be set before the sums are
  // taken.
  const double dy = e.y - list->ref_y, dz = e.z - list->ref_z;
  const double* i = e.flow_integrals;
  list->moment_sums[0] += dy * i[2] - dz * i[0];
  list->moment_sums[1] += dy * i[3] - dz * i[1];
  list->moment_sums[2] += dy * i[5] - dz * i[4];
  list->moment_sums[3] += e.torsion_share + dy * e.cell_flow_z - dz * e.cell_flow_y;
}

// Starts from zero so that it can run again after the flows were corrected; the elements
// themselves are only read.
void Take_Sums(LineElementList* list) {
  std::fill(std::begin(list->flow_sums), std::end(list->flow_sums), 0.0);
  list->cell_sums[0] = list->cell_sums[1] = 0;
  list->area_sum = 0;
  std::fill(std::begin(list->moment_sums), std::end(list->moment_sums), 0.0);
  for (int k = 0; k < list->count; ++k) Add_To_Sums(list, list->elements[k]);
}

// The correction of the unit flows' integrals in proportion to the area.
void Correct_Flows(LineElement* e, const double delta[4], double area_sum) {
  // Works on the same elements that Add_To_Sums counts. For a line with segments the corrections
  // go into the segments, and the line's own integrals stay as built.
  if (e->segments && e->segment_count > 0) {
    for (int i = 0; i < e->segment_count; ++i) Correct_Flows(&e->segments[i], delta, area_sum);
    return;
  }
  // The parts add up to exactly delta because area_sum covers the same elements: with delta = 0.02
  // and area_sum = 50, an element of area 10 receives 0.004. The two warping-torsion integrals are
  // left alone.
  for (int k = 0; k < 4; ++k) e->flow_integrals[k] += e->area * delta[k] / area_sum;
}

struct Chord {
  double y1, z1, y2, z2, s1, s2;
};

// Stores the chord for Walk_Cut_Outline_Chords, which can close the cut only after seeing later
// chords. The constant 1 keeps the walk going.
int Collect_Chord(double y1, double z1, double y2, double z2, double s1, double s2, void* user) {
  static_cast<std::vector<Chord>*>(user)->push_back({y1, z1, y2, z2, s1, s2});
  return 1;
}

// The scan state of Scan_Line_Eccentric_Extremes.
struct EccentricScan {
  double ref_y = 0, ref_z = 0;
  double angle = 0;
  bool first_done = false;
  double minimum[3] = {0, 0, 0};
  double maximum[3] = {0, 0, 0};
};

// Point and reference point are both taken from the centroid and turned by alpha into the
// principal axes, where the two bending terms separate. With the reference point at the centroid,
// eta_r and zeta_r are 0 and v[0] is 1/A everywhere. A zero area or moment of inertia drops its
// term.
void Take_Eccentric_Point(EccentricScan& scan, const AreaValues& a, double y, double z) {
  const double c = std::cos(a.alpha), s = std::sin(a.alpha);
  const double dy = y - a.y_s, dz = z - a.z_s;
  const double ry = scan.ref_y - a.y_s, rz = scan.ref_z - a.z_s;
  const double eta = dy * c + dz * s, zeta = dz * c - dy * s;
  const double eta_r = ry * c + rz * s, zeta_r = rz * c - ry * s;
  double v[3];
  v[0] = (a.area != 0 ? 1 / a.area : 0) + (a.i1 != 0 ? zeta_r * zeta / a.i1 : 0) +
         (a.i2 != 0 ? eta_r * eta / a.i2 : 0);
  const double py = y - scan.ref_y, pz = z - scan.ref_z;
  const double ca = std::cos(scan.angle), sa = std::sin(scan.angle);
  v[1] = py * ca + pz * sa;
  v[2] = pz * ca - py * sa;
  for (int k = 0; k < 3; ++k) {
    // The first point seeds both limits; starting from the initial zeros would wrongly include 0
    // in the range.
    if (!scan.first_done) {
      scan.minimum[k] = scan.maximum[k] = v[k];
    } else {
      scan.minimum[k] = std::min(scan.minimum[k], v[k]);
      scan.maximum[k] = std::max(scan.maximum[k], v[k]);
    }
  }
  scan.first_done = true;
}

// entry callback of the extremes walk: every outline point of the slot's line.
int Scan_Line_Eccentric_Extremes(ShearOrderSlot* slot, void* user) {
  EccentricScan& scan = *static_cast<EccentricScan*>(user);
  const AreaValues* a = Section_Area_Values();
  const SectionLine* line = slot ? slot->line : nullptr;
  // Skipped lines give 1 as well, because a 0 would be taken as a failed walk.
  if (!a || !line || !line->part_entry || line->part_entry->kind == kTreeTypeOneLine) return 1;
  for (const OutlinePiece& piece : line->outline) {
    if (!Usable(piece)) continue;
    const int n = Piece_Chords(piece);
    // Takes both ends of the piece and, on an arc, the points between: 2 segments give n = 4 and
    // the local positions −1, −0.5, 0, 0.5, 1. The last is set to 1 directly to avoid rounding.
    // Ends shared by neighbouring pieces are taken twice, which does not change an extreme.
    for (int j = 0; j <= n; ++j) {
      double y = 0, z = 0;
      Outline_Piece_Point(j == n ? 1 : -1 + 2.0 * j / n, &piece, &y, &z);
      Take_Eccentric_Point(scan, *a, y, z);
    }
  }
  return 1;
}

// Reads the id through the start of the record, so line_id must remain the first member of
// LineElement. Comparing instead of subtracting avoids overflow for ids far apart.
int Compare_First_Int(const void* a, const void* b) {
  const std::int32_t x = *static_cast<const std::int32_t*>(a);
  const std::int32_t y = *static_cast<const std::int32_t*>(b);
  return (x > y) - (x < y);
}

}  // namespace

int Build_Line_Element(const SectionLine* line, LineElement* e) {
  if (!line || !e) return 0;
  e->line_id = line->id;
  e->line_type = line->type;
  e->direction = line->geometry.direction;
  e->length = line->geometry.length;
  const PartLineResult* r = line->part_entry;
  // A line without a result still gets its id, type, direction and length; the other values remain
  // as the caller left them.
  if (!r) return 1;
  const OutlineMoments& o = r->area.outline;
  e->area = o.area;
  if (o.area != 0) {
    e->y = o.y / o.area;
    e->z = o.z / o.area;
  }
  for (int k = 0; k < 4; ++k) e->flow_integrals[k] = r->flow_sums[k];
  e->flow_integrals[4] = r->warping_torsion_sums[0];
  e->flow_integrals[5] = r->warping_torsion_sums[1];
  const SectionPart* section = Section_Record();
  if (section && section->it_open + section->it_cells != 0) {
    e->torsion_share = r->it_open / (section->it_open + section->it_cells);
  }
  // A constant flow along a curve has the resultant flow times chord, so the straight distance A
  // to B is used here even for an arc, not the arc length.
  const double chord = std::hypot(line->geometry.y_b - line->geometry.y_a,
                                  line->geometry.z_b - line->geometry.z_a);
  e->cell_flow_y = r->cell_torsion_a * chord * line->geometry.e_y;
  e->cell_flow_z = r->cell_torsion_a * chord * line->geometry.e_z;
  Set_Area_Values(e);
  const ShearCentreValues* shear = Section_Shear_Centre_Values();
  const CentreLineValues* centre = Section_Centre_Line_Values();
  if (shear && centre && r->centre.area != 0) {
    const double a = r->centre.area;
    // The line's first moments are shifted to the section's centroid, weighted with the shear
    // centre coordinates to move the pole of the warping ordinate, and the total is divided by the
    // centre-line area to give a mean.
    e->mean_warping = (r->warping.w + shear->z_m * (r->centre.y - centre->y_s * a) -
                       shear->y_m * (r->centre.z - centre->z_s * a)) / a;
  }

  const int n = line->geometry.segments;
  if (line->geometry.radius == 0 || n < 2) return 1;
  auto* segments = static_cast<LineElement*>(KVX_MALLOC(sizeof(LineElement) * n));
  if (!segments) return 1;
  // The element now owns the block. A block it held before would be lost here, so the caller frees
  // that one first.
  e->segments = segments;
  e->segment_count = e->segment_capacity = n;
  double whole = 0;
  // Line_Piece_Moments is used cumulatively: its values run from the start of the line up to the
  // given s. At s = 1 it gives the whole area, and each segment below is the difference of two
  // neighbouring results.
  Line_Piece_Moments(line, &whole, nullptr, 1, nullptr, nullptr, nullptr, nullptr);
  double area_a = 0, y_a = 0, z_a = 0;
  for (int j = 0; j < n; ++j) {
    const double s1 = -1 + 2.0 * j / n;
    // Four segments have the limits −1, −0.5, 0, 0.5, 1. Ending exactly at 1 makes the last
    // cumulative area equal to the whole, so the shares add up to 1.
    const double s2 = j + 1 == n ? 1 : -1 + 2.0 * (j + 1) / n;
    double area_b = 0, y_b = 0, z_b = 0;
    Line_Piece_Moments(line, &area_b, &y_b, s2, &z_b, nullptr, nullptr, nullptr);
    LineElement& g = segments[j];
    g = LineElement{};
    g.line_id = e->line_id;
    g.line_type = e->line_type;
    double p1y = 0, p1z = 0, p2y = 0, p2z = 0;
    Line_Point(s1, 0, &line->geometry, &p1y, &p1z);
    Line_Point(s2, 0, &line->geometry, &p2y, &p2z);
    g.direction = std::atan2(p2z - p1z, p2y - p1y);
    const double piece = area_b - area_a;
    if (piece != 0) {
      g.y = (y_b - y_a) / piece;
      g.z = (z_b - z_a) / piece;
    }
    // The share comes from the centre-line area but scales the line's outline area, so the segment
    // areas still add up to the area of the line.
    const double share = whole != 0 ? piece / whole : 0;
    for (int k = 0; k < 6; ++k) g.flow_integrals[k] = e->flow_integrals[k] * share;
    g.torsion_share = e->torsion_share * share;
    // Not scaled by the share: each segment uses its own chord, and the chord vectors of
    // consecutive segments add up to the chord of the line.
    g.cell_flow_y = r->cell_torsion_a * std::hypot(p2y - p1y, p2z - p1z) * std::cos(g.direction);
    g.cell_flow_z = r->cell_torsion_a * std::hypot(p2y - p1y, p2z - p1z) * std::sin(g.direction);
    g.area = e->area * share;
    g.length = e->length / n;
    Set_Area_Values(&g);
    double w[5] = {0, 0, 0, 0, 0};
    Eval_Line_Warping(line, 2, w, s1, 0, 0, 0);
    g.mean_warping = w[0];
    area_a = area_b;
    y_a = y_b;
    z_a = z_b;
  }
  return 1;
}

int Make_Line_Element(const SectionLine* line, LineElement* element) {
  // Clearing does not free, so an element that still owns segments must be released before it is
  // passed in.
  if (!line || !element) return 0;
  *element = LineElement{};
  return Build_Line_Element(line, element);
}

int Append_Line_Element(SectionLine* line, int /*kind*/, void* user) {
  auto* list = static_cast<LineElementArray*>(user);
  if (!line || !list) return 1;
  // A full list stops the walk with 0, which Build_Line_Element_List passes on as failure.
  if (!list->elements || list->count >= list->capacity) return 0;
  LineElement* e = &list->elements[list->count];
  *e = LineElement{};
  Build_Line_Element(line, e);
  ++list->count;
  return 1;
}

int Build_Line_Element_List(LineElementList* list, int n) {
  if (!list) return 0;
  std::int32_t lines = 0;
  SectionWalker counter;
  counter.entry = Count_Line_Entries;
  counter.user_entry = &lines;
  // Counting comes first, so a failure here leaves the old list intact.
  if (!Walk_Section_Parts(&counter)) return 0;
  // A larger n reserves room: n = 20 with 12 lines gives a capacity of 20 and a count of 12.
  const int needed = std::max(n, static_cast<int>(lines));
  if (!list->elements || list->capacity < needed) {
    Free_Line_Element_List(list);
    if (needed > 0) {
      list->elements = static_cast<LineElement*>(KVX_MALLOC(sizeof(LineElement) * needed));
      if (!list->elements) return 0;
      // Every slot is initialised, not just those about to be filled, because
      // Free_Line_Element_List goes through the whole capacity and looks at each segments pointer.
      for (int i = 0; i < needed; ++i) list->elements[i] = LineElement{};
    }
    list->capacity = needed;
  } else {
    // The old segment blocks must go before refilling, as Append_Line_Element overwrites the
    // records. Slots past count hold no blocks.
    for (int i = 0; i < list->count; ++i) Free_Segments(&list->elements[i]);
  }
  LineElementArray array{list->elements, 0, list->capacity};
  SectionWalker filler;
  filler.child = Append_Line_Element;
  filler.user_child = &array;
  const int walked = Walk_Section_Parts(&filler);
  // Set before the result is checked, so that after a broken walk the elements already built are
  // still counted and can be freed.
  list->count = array.count;
  if (!walked) return 0;
  list->cell_count = Section_Model_Head().cell_count;
  const ShearCentreValues* shear = Section_Shear_Centre_Values();
  list->ref_y = shear ? shear->y_m : 0;
  list->ref_z = shear ? shear->z_m : 0;
  Take_Sums(list);
  const double* s = list->flow_sums;
  // Differences to the target resultants: flow sums of 0.98, 0, 0, 1 give delta = 0.02, 0, 0, 0.
  // The second Take_Sums brings the moments into line with the corrected integrals.
  const double delta[4] = {1 - s[0], -s[1], -s[2], 1 - s[3]};
  if (list->area_sum > 0 && (std::fabs(delta[0]) > 1e-5 || std::fabs(delta[1]) > 1e-5 ||
                             std::fabs(delta[2]) > 1e-5 || std::fabs(delta[3]) > 1e-5)) {
    for (int i = 0; i < list->count; ++i) Correct_Flows(&list->elements[i], delta, list->area_sum);
    Take_Sums(list);
  }
  return 1;
}

int Sort_Line_Elements(LineElementList* list) {
  if (!list || !list->elements) return 0;
  std::qsort(list->elements, list->count, sizeof(LineElement), Compare_First_Int);
  return list->count;
}

void Free_Line_Element_List(LineElementList* list) {
  if (!list) return;
  if (list->elements) {
    // Runs over the capacity, which is allowed because unused slots have a null segments pointer.
    for (int i = 0; i < list->capacity; ++i) Free_Segments(&list->elements[i]);
    KVX_FREE(list->elements);
  }
  list->elements = nullptr;
  list->count = list->capacity = 0;
}

int Walk_Outline_Piece_Chords(const OutlinePiece* piece, int n, LineChordCallback f, void* user) {
  if (!piece || !f) return 0;
  if (n < 0) n = piece->segments;
  if (n < 1) n = 1;
  int result = 0;
  double y1 = 0, z1 = 0;
  Outline_Piece_Point(-1, piece, &y1, &z1);
  for (int j = 1; j <= n; ++j) {
    double y2 = 0, z2 = 0;
    Outline_Piece_Point(j == n ? 1 : -1 + 2.0 * j / n, piece, &y2, &z2);
    // The line parameter is interpolated from s1 to s2 and falls along a piece whose s2 is below
    // s1, while the local position still rises from −1 to 1.
    const double s1 = piece->s1 + (piece->s2 - piece->s1) * (j - 1) / n;
    const double s2 = piece->s1 + (piece->s2 - piece->s1) * j / n;
    result = f(y1, z1, y2, z2, s1, s2, user);
    if (result == 0) return 0;
    y1 = y2;
    z1 = z2;
  }
  return result;
}

int Walk_Cut_Outline_Chords(const SectionLine* line, double c, LineChordCallback f, void* user) {
  if (!line || !f) return 0;
  std::vector<Chord> chords;
  for (const OutlinePiece& piece : line->outline) {
    if (!Usable(piece)) continue;
    Walk_Outline_Piece_Chords(&piece, Piece_Chords(piece), Collect_Chord, &chords);
  }
  double cy = 0, cz = 0;
  Line_Centre_Point(line, std::clamp(c, -1.0, 1.0), &cy, &cz);
  // The kept part of the outline, with the two points where it leaves and re-enters the range
  // up to c; the cut is closed from the leaving point through the centre-line point to the
  // re-entering one.
  std::vector<Chord> kept;
  bool have_exit = false;
  double exit_y = 0, exit_z = 0;
  std::size_t exit_at = 0;
  for (const Chord& ch : chords) {
    // A point exactly at c counts as kept. Past the two tests below, one end is inside and the
    // other outside, so s1 and s2 differ and the division for u is defined. A chord from −0.5 to
    // 0.5 cut at c = 0 gives u = 0.5, its midpoint.
    const bool in1 = ch.s1 <= c, in2 = ch.s2 <= c;
    if (in1 && in2) {
      kept.push_back(ch);
      continue;
    }
    if (!in1 && !in2) continue;
    const double u = (c - ch.s1) / (ch.s2 - ch.s1);
    const double py = ch.y1 + u * (ch.y2 - ch.y1), pz = ch.z1 + u * (ch.z2 - ch.z1);
    if (in1) {
      kept.push_back({ch.y1, ch.z1, py, pz, ch.s1, c});
      have_exit = true;
      exit_y = py;
      exit_z = pz;
      // Remembers the place just after the leaving chord, where the closing chords go in once the
      // re-entering point is known.
      exit_at = kept.size();
    } else {
      std::vector<Chord> closing;
      // If the outline re-enters without having left, there is nothing to close and only the inner
      // part of the chord is added.
      if (have_exit) {
        closing.push_back({exit_y, exit_z, cy, cz, c, c});
        closing.push_back({cy, cz, py, pz, c, c});
        have_exit = false;
      }
      kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(exit_at), closing.begin(),
                  closing.end());
      kept.push_back({py, pz, ch.y2, ch.z2, c, ch.s2});
    }
  }
  int result = 0;
  // The callback runs only on the finished list, so it sees the closing chords in their place
  // along the outline.
  for (const Chord& ch : kept) {
    result = f(ch.y1, ch.z1, ch.y2, ch.z2, ch.s1, ch.s2, user);
    if (result == 0) return 0;
  }
  return result;
}

void Plate_Point(const SectionLine* line, double s, double d, double* y, double* z) {
  double py = 0, pz = 0;
  if (line) {
    double cy = 0, cz = 0;
    Line_Centre_Point(line, s, &cy, &cz);
    const int left = d > 0;
    const OutlinePiece* o = line->outline;
    // Candidates in order from node A to node B. The outline runs back along the left face, hence
    // the falling indices and the swapped s1 and s2 in the range below.
    const int pieces[3] = {left ? 8 : 1, left ? 7 : 2, left ? 6 : 3};
    const double lo = left ? o[8].s2 : o[1].s1;
    const double hi = left ? o[6].s1 : o[3].s2;
    // Stretches s from −1..1 onto the parameter range of the face: with lo = −0.9 and hi = 0.8, s
    // = 0 maps to −0.05.
    const double mapped = lo + (s + 1) / 2 * (hi - lo);
    const OutlinePiece* piece = &o[pieces[2]];
    for (int i = 0; i < 2; ++i) {
      const OutlinePiece& p = o[pieces[i]];
      // Takes the first usable piece that reaches the mapped parameter; otherwise the third piece
      // set above stands.
      if (Usable(p) && std::max(p.s1, p.s2) >= mapped) {
        piece = &p;
        break;
      }
    }
    const double a = std::min(piece->s1, piece->s2), b = std::max(piece->s1, piece->s2);
    const double clipped = std::clamp(mapped, a, b);
    const double range = piece->s2 - piece->s1;
    // Local position on the piece, also right for one running backwards: s1 = 1, s2 = 0 and
    // clipped = 0.25 give (0.5 − 1)/(−1) = 0.5. A piece without extent uses its start.
    const double local = range != 0 ? (2 * clipped - (piece->s1 + piece->s2)) / range : -1;
    double fy = 0, fz = 0;
    Outline_Piece_Point(local, piece, &fy, &fz);
    // Interpolates from the centre line to the face: |d| = 0 gives the centre point, 1 the face,
    // so the side chosen for d = 0 does not matter.
    py = cy + std::fabs(d) * (fy - cy);
    pz = cz + std::fabs(d) * (fz - cz);
  }
  if (y) *y = py;
  if (z) *z = pz;
}

const SectionLine* Line_Centre_Point(const SectionLine* line, double s, double* y, double* z) {
  double py = 0, pz = 0;
  if (line) Geometry_Centre_Point(&line->geometry, &py, &pz, s);
  if (y) *y = py;
  if (z) *z = pz;
  return line;
}

const SectionLine* Line_Parameters_Of_Point(const SectionLine* line, double y, double z,
                                            double* s, double* d) {
  double ps = 0, pd = 0;
  if (line) {
    const LineGeometry& g = line->geometry;
    // A straight line needs its half chord as divisor, an arc its half angle. If the projection
    // still yields a value that is not finite, both results are reset together.
    const bool divisors = g.radius == 0 ? g.half_chord != 0 : g.half_angle != 0;
    if (divisors) Line_Project(y, z, &g, &ps, &pd);
    if (!std::isfinite(ps) || !std::isfinite(pd)) ps = pd = 0;
  }
  if (s) *s = ps;
  if (d) *d = pd;
  return line;
}

int Get_Line_Run_Values(std::int32_t id, std::int32_t* code, std::int32_t* start_position,
                        std::int32_t* start_orientation, double* start_deduction,
                        std::int32_t* end_position, std::int32_t* end_orientation,
                        double* end_deduction, double* c, double* t) {
  // Linear search through the section's lines; the first match counts.
  const SectionLine* line = First_Section_Line();
  while (line && line->id != id) line = line->next;
  if (!line) return 0;
  if (code) *code = line->run_values[4];
  if (start_position) *start_position = line->run_values[2];
  if (start_orientation) *start_orientation = line->run_values[0];
  if (start_deduction) *start_deduction = line->start_deduction;
  if (end_position) *end_position = line->run_values[3];
  if (end_orientation) *end_orientation = line->run_values[1];
  if (end_deduction) *end_deduction = line->end_deduction;
  if (c) *c = line->run_c;
  if (t) *t = line->run_t;
  return 1;
}

int Section_Extremes_Scan(int ref_kind, double ref_y, double ref_z, double angle,
                          double minimum[3], double maximum[3]) {
  const AreaValues* a = Section_Area_Values();
  const ShearCentreValues* shear = Section_Shear_Centre_Values();
  if (!Section_Record() || !a) return 0;
  EccentricScan scan;
  scan.ref_y = ref_y;
  scan.ref_z = ref_z;
  if (ref_kind == 1) {
    scan.ref_y = a->y_s;
    scan.ref_z = a->z_s;
  } else if (ref_kind == 2 && shear) {
    // Without shear centre values, kind 2 keeps the point passed in.
    scan.ref_y = shear->y_m;
    scan.ref_z = shear->z_m;
  }
  scan.angle = angle;
  SectionWalker walker;
  walker.entry = Scan_Line_Eccentric_Extremes;
  walker.user_entry = &scan;
  const int result = Walk_Section_Parts(&walker);
  // Written even when the walk gave 0; if no outline point was visited, all six values are 0.
  if (minimum) std::copy(scan.minimum, scan.minimum + 3, minimum);
  if (maximum) std::copy(scan.maximum, scan.maximum + 3, maximum);
  return result;
}
