/*
 * Prints a German description of one steel profile to a print list: heading, dimensions, rolling
 * or weld details and, on request, section values. Print_Profile_Parameters is the entry; it
 * writes the heading, then Dimension_Line picks the routine for the type and Making_Suffix
 * completes the line that routine left open. Section values are computed on a copy of the record,
 * which goes to Long_Values or Short_Values. The print indent and the plastic-moduli switch live
 * outside this code and are changed on the way. Dimensions print in millimetres; areas, moduli and
 * moments are scaled to centimetre units inside the format calls.
 */
#include "sections/profile_print.h"

#include <cmath>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/text_helpers.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "sections/profile_check.h"
#include "sections/profile_section_values.h"

namespace {

// Prefix for the start of an output line; routines that continue on a new line print a line break
// followed by P.
const char* const P = Print_Line_Prefix;
constexpr double kHalfPi = 1.5707963267948966;

// Decides whether a radius or weld thickness in millimetres exists at all: 0.1 or less, zero and
// negative values included, counts as none and is left out of the text.
bool Present(double v) { return v > 0.1; }
// Absolute tolerance in millimetres, finer than the one decimal that is printed. Thicknesses of
// 10.00 and 10.01 therefore count as different and are printed separately, although both read
// 10.0.
bool Equal(double a, double b) { return std::fabs(a - b) < 0.001; }
// Membership of group 4 is what selects the I-type wording in Making_Suffix; Dimension_Line does
// not ask it and reaches I_Dimensions through its default case.
bool Is_I_Type(int type) { return Is_Profile_Group(4, type) != 0; }

// Gives only the first part of the word; the callers append "gefertigt" directly, so the result
// must not end in a blank.
const char* Finished(const ProfileRecord& p) { return p.hot_finished ? "warm" : "kalt"; }

// ---------------------------------------------------------------------------------------------
// Dimensions

void Angle_Dimensions(std::FILE* l, const ProfileRecord& p, bool long_form) {
  // Only the thicknesses decide whether the text is merged. The two leg lengths are printed
  // separately in either case: h and t_w describe leg 1, b_fo and t_fo leg 2. The last line stays
  // open because Dimension_Line adds the suffix and the line break.
  const bool equal = Equal(p.t_w, p.t_fo);
  if (long_form) {
    if (equal) {
      Qlt_Printf(l, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, "_cp, P, p.h, p.b_fo);
      Qlt_Printf(l, "Schenkeldicke t = %.1lf mm"_cp, p.t_w);
    } else {
      Qlt_Printf(l, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, "_cp, P, p.h);
      Qlt_Printf(l, "Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"_cp, p.t_w);
      Qlt_Printf(l, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, "_cp, P, p.b_fo);
      Qlt_Printf(l, "Schenkeldicke 2 t╬\\2╬r = %.1lf mm"_cp, p.t_fo);
    }
  } else if (equal) {
    Qlt_Printf(l, "%sl╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm"_cp, P, p.h, p.b_fo, p.t_w);
  } else {
    Qlt_Printf(l, "%sl╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, "_cp, P, p.h, p.t_w);
    Qlt_Printf(l, "l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm"_cp, p.b_fo, p.t_fo);
  }
}

void I_Dimensions(std::FILE* l, const ProfileRecord& p, bool long_form) {
  // One pair of flange values stands for both flanges only if width and thickness both match; a
  // difference in either one prints all four values. Making_Suffix repeats this test to place the
  // weld text, so the two conditions have to stay the same.
  const bool equal = Equal(p.b_fo, p.b_fu) && Equal(p.t_fo, p.t_fu);
  if (long_form) {
    Qlt_Printf(l, "%sGesamthöhe h = %.1lf mm, "_cp, P, p.h);
    Qlt_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, p.t_w);
    if (equal) {
      Qlt_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm, "_cp, P, p.b_fo);
      Qlt_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p.t_fo);
    } else {
      Qlt_Printf(l, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, "_cp, P, p.b_fo);
      Qlt_Printf(l, "Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"_cp, p.t_fo);
      Qlt_Printf(l, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, "_cp, P, p.b_fu);
      Qlt_Printf(l, "Flanschdicke unten t╬\\fu╬r = %.1lf mm"_cp, p.t_fu);
    }
    return;
  }
  Qlt_Printf(l, "%sh = %.1lf mm, t╬\\w╬r = %.1lf mm, "_cp, P, p.h, p.t_w);
  if (equal)
    Qlt_Printf(l, "b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.b_fo, p.t_fo);
  else
    Qlt_Printf(l, "b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp,
               p.b_fo, p.t_fo, p.b_fu, p.t_fu);
}

void Channel_Dimensions(std::FILE* l, const ProfileRecord& p, bool long_form) {
  // The channel has a single leg length b_fo and a single leg thickness t_fo for both legs. When
  // t_fo matches the web, one thickness t replaces the two.
  const bool equal = Equal(p.t_fo, p.t_w);
  if (long_form) {
    Qlt_Printf(l, "%sProfilhöhe h = %.1lf mm, "_cp, P, p.h);
    if (equal) {
      Qlt_Printf(l, "Schenkellängen l = %.1lf mm, "_cp, p.b_fo);
      Qlt_Printf(l, "Profildicke t = %.1lf mm", p.t_w);
    } else {
      Qlt_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, p.t_w);
      Qlt_Printf(l, "%sSchenkellängen l = %.1lf mm, "_cp, P, p.b_fo);
      Qlt_Printf(l, "Schenkeldicken t╬\\f╬r = %.1lf mm"_cp, p.t_fo);
    }
    return;
  }
  Qlt_Printf(l, "%sh = %.1lf mm, ", P, p.h);
  if (equal)
    Qlt_Printf(l, "l = %.1lf mm, t = %.1lf mm", p.b_fo, p.t_w);
  else
    Qlt_Printf(l, "t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.t_w, p.b_fo, p.t_fo);
}

// Height, web, then the flange as "Flanschbreite"/"Gesamtbreite" (tee, half I, hollow section).
void Plain_Dimensions(std::FILE* l, const ProfileRecord& p, bool long_form, bool hollow) {
  if (long_form) {
    Qlt_Printf(l, "%sGesamthöhe h = %.1lf mm, "_cp, P, p.h);
    Qlt_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, p.t_w);
    // The hollow flag changes only the wording of the width, an overall width b instead of a
    // flange width; the value is b_fo either way.
    if (hollow)
      Qlt_Printf(l, "%sGesamtbreite b = %.1lf mm, ", P, p.b_fo);
    else
      Qlt_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm, "_cp, P, p.b_fo);
    Qlt_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p.t_fo);
  } else if (hollow) {
    Qlt_Printf(l, "%sh = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, P, p.h,
               p.t_w, p.b_fo, p.t_fo);
  } else {
    Qlt_Printf(l, "%sh = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, P,
               p.h, p.t_w, p.b_fo, p.t_fo);
  }
}

void Z_Dimensions(std::FILE* l, const ProfileRecord& p, bool long_form) {
  const bool equal = Equal(p.t_fo, p.t_w);
  // b_fo is the overall width of the Z, and the web thickness belongs to both flanges, so each
  // flange is half of width plus web. With b_fo = 150 and t_w = 10 this gives 80, and 80 + 80 - 10
  // is 150 again.
  const double b_f = (p.b_fo + p.t_w) / 2;
  if (long_form) {
    Qlt_Printf(l, "%sProfilhöhe h = %.1lf mm, "_cp, P, p.h);
    if (equal) {
      Qlt_Printf(l, "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "_cp, p.b_fo, b_f);
      Qlt_Printf(l, "Flansch-, Stegdicke t = %.1lf mm", p.t_w);
    } else {
      Qlt_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, p.t_w);
      Qlt_Printf(l, "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "_cp, P,
                 p.b_fo, b_f);
      Qlt_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p.t_fo);
    }
    return;
  }
  Qlt_Printf(l, "%sh = %.1lf mm, ", P, p.h);
  if (equal)
    Qlt_Printf(l, "b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm"_cp, p.b_fo, b_f, p.t_w);
  else
    Qlt_Printf(l, "t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm"_cp, p.t_w,
               p.b_fo, b_f, p.t_fo);
}

void Box_Dimensions(std::FILE* l, const ProfileRecord& p, bool long_form) {
  // Flange widths are judged apart from the remaining flange data, so equal widths can be merged
  // while the rest is printed in pairs. Flange thickness and overhang share one test: if only the
  // overhangs differ, both thicknesses are still printed.
  const bool equal_widths = Equal(p.b_fo, p.b_fu);
  const bool equal_rest = Equal(p.t_fo, p.t_fu) && Equal(p.b_uo, p.b_uu);
  if (long_form) {
    Qlt_Printf(l, "%sGesamthöhe h = %.1lf mm, "_cp, P, p.h);
    Qlt_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm, "_cp, p.t_w);
    if (equal_widths)
      Qlt_Printf(l, "Flanschbreite b╬\\f╬r = %.1lf mm"_cp, p.b_fo);
    else
      Qlt_Printf(l, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, p.b_fo, p.b_fu);
    Qlt_Printf(l, "\n%s", P);
    if (equal_rest) {
      Qlt_Printf(l, "Überstand b╬\\ü╬r = %.1lf mm, "_cp, p.b_uo);
      Qlt_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p.t_fo);
    } else {
      Qlt_Printf(l, "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, "_cp, p.t_fo, p.t_fu);
      Qlt_Printf(l, "Überstande b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm"_cp, p.b_uo, p.b_uu);
    }
    return;
  }
  Qlt_Printf(l, "%sh = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), "_cp, P, p.h, p.t_w);
  if (equal_widths)
    Qlt_Printf(l, "b╬\\f╬r = %.1lf mm"_cp, p.b_fo);
  else
    Qlt_Printf(l, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, p.b_fo, p.b_fu);
  if (equal_rest) {
    Qlt_Printf(l, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.b_uo, p.t_fo);
  } else {
    // The four separate values go to a line of their own. The comma is left out in this branch
    // because the line break separates them from the widths.
    Qlt_Printf(l, "\n%s", P);
    Qlt_Printf(l, "b╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, "_cp, p.b_uo, p.t_fo);
    Qlt_Printf(l, "b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp, p.b_uu, p.t_fu);
  }
}

void Trapezoid_Dimensions(std::FILE* l, const ProfileRecord& p, bool long_form) {
  const bool equal = Equal(p.t_fo, p.t_w);
  if (long_form) {
    Qlt_Printf(l, "%sProfilhöhe h = %.1lf mm, "_cp, P, p.h);
    if (equal) {
      Qlt_Printf(l, "Flanschbreite b╬\\f╬r = %.1lf mm, "_cp, p.b_fo);
      Qlt_Printf(l, "Profildicke t = %.1lf mm", p.t_w);
    } else {
      Qlt_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, p.t_w);
      Qlt_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm, "_cp, P, p.b_fo);
      Qlt_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p.t_fo);
    }
    // Unlike the other dimension routines, this one ends its own line in both forms, since
    // Dimension_Line returns right after it without a suffix. A line break added there would leave
    // an empty line.
    Qlt_Printf(l, ", Fußbreite b = %.1lf mm\n"_cp, p.b_fu);
    return;
  }
  Qlt_Printf(l, "%sh = %.1lf mm, ", P, p.h);
  if (equal)
    Qlt_Printf(l, "b╬\\f╬r = %.1lf mm, t = %.1lf mm"_cp, p.b_fo, p.t_w);
  else
    Qlt_Printf(l, "t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.t_w, p.b_fo,
               p.t_fo);
  Qlt_Printf(l, ", b = %.1lf mm\n", p.b_fu);
}

// ---------------------------------------------------------------------------------------------
// How the profile is made

// The top and bottom weld texts of a welded I-profile ("oben ..., unten ...").
void Top_Bottom_Welds(std::FILE* l, const ProfileRecord& p) {
  // Each flange is described by its own flag: full penetration suppresses the fillet thickness on
  // that side. With the top flag set, the bottom flag clear and a_u = 5, the text names full
  // penetration at the top and a 5.0 mm fillet at the bottom.
  if (p.full_penetration_top)
    Qlt_Printf(l, "%s", "oben durchgeschweißt"_cp);
  else
    Qlt_Printf(l, "oben Kehlnaht a╬\\o╬r = %.1lf mm"_cp, p.a_o);
  Qlt_Printf(l, ", ");
  if (p.full_penetration_bottom)
    Qlt_Printf(l, "%s", "unten durchgeschweißt"_cp);
  else
    Qlt_Printf(l, "unten Kehlnaht a╬\\u╬r = %.1lf mm"_cp, p.a_u);
}

// When this is false, the top flag and a_o also hold for the bottom weld. The callers rely on that
// and then print only the top values.
bool Welds_Differ(const ProfileRecord& p) {
  return p.full_penetration_top != p.full_penetration_bottom || std::fabs(p.a_o - p.a_u) > 0.001;
}

// ", gewalzt" with " mit", " r = ..." and "," " r_2 = ..." as the channel, Z, tee and hollow
// sections print them.
void Rolled_With_Radii(std::FILE* l, const ProfileRecord& p, bool r_2_needs_r) {
  Qlt_Printf(l, ", gewalzt");
  const bool r = Present(p.r), r_2 = Present(p.r_2) && (!r_2_needs_r || r);
  if (!r && !r_2) return;
  Qlt_Printf(l, " mit");
  if (r) Qlt_Printf(l, " r = %.1lf mm", p.r);
  if (r_2) Qlt_Printf(l, "%s r╬\\2╬r = %.1lf mm"_cp, r ? "," : "", p.r_2);
}

void Making_Suffix(std::FILE* l, const ProfileRecord& p) {
  const int type = p.type;
  if (Is_I_Type(type)) {
    if (p.rolled) {
      Qlt_Printf(l, ", gewalzt");
      if (Present(p.r)) Qlt_Printf(l, " mit r = %.1lf mm", p.r);
      if (Present(p.r_2)) Qlt_Printf(l, "%s r╬\\2╬r = %.1lf mm"_cp, p.r > 0 ? "," : "", p.r_2);
    } else if (Present(p.a_o) || Present(p.a_u)) {
      // Equal flanges give a short dimension text in which the weld data moves to a new line; with
      // unequal flanges it follows after a comma.
      const bool equal = Equal(p.b_fo, p.b_fu) && Equal(p.t_fo, p.t_fu);
      if (equal)
        Qlt_Printf(l, "\n%s", P);
      else
        Qlt_Printf(l, ", ");
      if (Welds_Differ(p))
        Top_Bottom_Welds(l, p);
      else if (p.full_penetration_top)
        Qlt_Printf(l, "%s", "durchgeschweißt"_cp);
      else
        Qlt_Printf(l, "Kehlnaht a = %.1lf mm", p.a_o);
    }
    return;
  }
  switch (type) {
    case kCProfile:
    case kUProfile:
      if (p.rolled)
        Rolled_With_Radii(l, p, true);
      else
        Qlt_Printf(l, "%s", ", durchgeschweißt"_cp);
      return;
    case kZProfile:
    case kTProfile:
    case kHalfIProfile:
    case kRectangularHollow:
      if (p.rolled)
        Rolled_With_Radii(l, p, false);
      else if (type == kZProfile || type == kRectangularHollow || p.full_penetration_top)
        Qlt_Printf(l, "%s", ", durchgeschweißt"_cp);
      else
        Qlt_Printf(l, ", Kehlnaht a = %.1lf mm", p.a_o);
      // Only the hollow section adds how it was finished. After a rolled text with both radii this
      // moves to a new line, otherwise it follows after a comma.
      if (type == kRectangularHollow) {
        if (p.rolled && Present(p.r) && Present(p.r_2))
          Qlt_Printf(l, "\n%s", P);
        else
          Qlt_Printf(l, ", ");
        Qlt_Printf(l, "%sgefertigt", Finished(p));
      }
      return;
    case kTube:
      Qlt_Printf(l, ", %sgefertigt", Finished(p));
      return;
    default:
      return;
  }
}

// Tells which types get the extra line about manufacture in the long form. The listed ones never
// do; for the others the range test also keeps out zero, negative and too large type numbers.
bool Has_Summary(int type) {
  switch (type) {
    case kFlatBar:
    case kRoundBar:
    case kRectangularHollow:
    case kTube:
    case kTrapezoid:
      return false;
    default:
      return type > 0 && type < kProfileTypeCount;
  }
}

// Prints a complete line or nothing at all, so it must be called after Dimension_Line has closed
// its own line. It repeats the radii and welds in fuller words and is used for the long form only.
void Summary_Line(std::FILE* l, const ProfileRecord& p) {
  if (!Has_Summary(p.type)) return;
  if (p.rolled) {
    const bool r = Present(p.r), r_2 = Present(p.r_2);
    // A rolled profile with neither radius produces no line, not even the word for rolled, which
    // the dimension line may already carry.
    if (!r && !r_2) return;
    Qlt_Printf(l, "%sgewalztes Profil, Ausrundungsradi%s", P,
               r && (r_2 || Present(p.r_2_bottom)) ? "en" : "us");
    if (r) Qlt_Printf(l, " r = %.1lf mm", p.r);
    if (r_2) Qlt_Printf(l, "%s r╬\\2╬r = %.1lf mm"_cp, r ? "," : "", p.r_2);
    Qlt_Printf(l, "\n");
    return;
  }
  // Without a weld thickness above 0.1 mm at top or bottom, nothing is said about welding here.
  // The test comes before the first print so that no half line is left behind.
  if (!Present(p.a_o) && !Present(p.a_u)) return;
  Qlt_Printf(l, "%sgeschweißtes Profil"_cp, P);
  switch (p.type) {
    case kAngle:
    case kCProfile:
    case kUProfile:
    case kBoxGirder:
      Qlt_Printf(l, "%s", " (durchgeschweißt)"_cp);
      break;
    case kTProfile:
    case kHalfIProfile:
    case kZProfile:
      if (p.full_penetration_top)
        Qlt_Printf(l, "%s", ", durchgeschweißt"_cp);
      else
        Qlt_Printf(l, ", Kehlnahtdicke a = %.1lf mm", p.a_o);
      break;
    default:  // I-types
      // Separate top and bottom texts are needed only when the welds differ; otherwise the top
      // weld speaks for both.
      if (Welds_Differ(p)) {
        Qlt_Printf(l, ": ");
        Top_Bottom_Welds(l, p);
      } else if (p.full_penetration_top) {
        Qlt_Printf(l, "%s", ", durchgeschweißt"_cp);
      } else {
        Qlt_Printf(l, ", Kehlnahtdicke a = %.1lf mm", p.a_o);
      }
      break;
  }
  Qlt_Printf(l, "\n");
}

// Chooses the layout by type and ensures that the output ends with a line break. Flat bar, round
// bar and trapezoid close their line themselves and return; the others break out of the switch to
// receive the suffix and the common line break. The default case takes whatever type has no case
// of its own, so the caller has to reject invalid types first.
void Dimension_Line(std::FILE* l, const ProfileRecord& p, bool long_form) {
  switch (p.type) {
    case kFlatBar:
      if (long_form) {
        Qlt_Printf(l, "%sHöhe h = %.1lf mm, "_cp, P, p.h);
        Qlt_Printf(l, "Dicke t = %.1lf mm\n", p.t_w);
      } else {
        Qlt_Printf(l, "%sh = %.1lf mm, t = %.1lf mm\n", P, p.h, p.t_w);
      }
      return;
    case kRoundBar:
      if (long_form)
        Qlt_Printf(l, "%sDurchmesser d = %.1lf mm\n", P, p.h);
      else
        Qlt_Printf(l, "%sd = %.1lf mm\n", P, p.h);
      return;
    case kTrapezoid:
      Trapezoid_Dimensions(l, p, long_form);
      return;
    case kAngle:
      Angle_Dimensions(l, p, long_form);
      break;
    case kCProfile:
    case kUProfile:
      Channel_Dimensions(l, p, long_form);
      break;
    case kRectangularHollow:
      Plain_Dimensions(l, p, long_form, true);
      break;
    case kTube:
      if (long_form) {
        Qlt_Printf(l, "%sDurchmesser d = %.1lf mm, ", P, p.h);
        Qlt_Printf(l, "Wanddicke t = %.1lf mm", p.t_w);
      } else {
        Qlt_Printf(l, "%sd = %.1lf mm, t = %.1lf mm", P, p.h, p.t_w);
      }
      break;
    case kTProfile:
    case kHalfIProfile:
      Plain_Dimensions(l, p, long_form, false);
      break;
    case kZProfile:
      Z_Dimensions(l, p, long_form);
      break;
    case kBoxGirder:
      Box_Dimensions(l, p, long_form);
      break;
    default:
      I_Dimensions(l, p, long_form);
      break;
  }
  Making_Suffix(l, p);
  Qlt_Printf(l, "\n");
}

// ---------------------------------------------------------------------------------------------
// Section values

void Clear_Widths(std::FILE* l, const ProfileRecord& p) {
  // Reads widths that Check_Profile must already have worked out, so it is called with the checked
  // copy. Flat bar, round bar and tube return without output.
  const ProfileSectionValues& v = p.values;
  const bool equal = Equal(v.c_fo, v.c_fu);
  switch (p.type) {
    case kFlatBar:
    case kRoundBar:
    case kTube:
      return;
    case kTrapezoid:
      Qlt_Printf(l, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm"_cp, P, v.d_w);
      Qlt_Printf(l, ", lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"_cp, v.c_fo);
      return;
    case kBoxGirder:
      Qlt_Printf(l, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, "_cp, P, v.d_w);
      if (equal)
        Qlt_Printf(l, "lichte Flanschbreite c╬\\f╬r = %.1lf mm"_cp, v.c_fo);
      else
        Qlt_Printf(l, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp, v.c_fo,
                   v.c_fu);
      Qlt_Printf(l, "\n");
      return;
    case kRectangularHollow:
      Qlt_Printf(l, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, P, v.d_w);
      if (equal)
        Qlt_Printf(l, "Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm"_cp, v.c_fo);
      else
        Qlt_Printf(l,
                   "Flanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp,
                   v.c_fo, v.c_fu);
      Qlt_Printf(l, "\n");
      return;
    default:
      Qlt_Printf(l, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, P, v.d_w);
      if (equal)
        Qlt_Printf(l, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"_cp,
                   P, v.c_fo);
      else
        Qlt_Printf(l,
                   "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm\n"_cp,
                   P, v.c_fo, v.c_fu);
      return;
  }
}

// The principal second moments from I_y, I_z and I_yz.
void Principal_Moments(const ProfileSectionValues& v, double* first, double* second) {
  // phi is twice the rotation angle. For I_y = 500, I_z = 300, I_yz = 100 it is atan(-1), or -45
  // degrees, and the results are 541.4 and 258.6. Equal moments would divide by zero, so phi is
  // set to a quarter turn whose sign makes first the larger value, mean plus |I_yz|.
  const double phi = std::fabs(v.I_y - v.I_z) > 0.0 ? std::atan(-2 * v.I_yz / (v.I_y - v.I_z))
                     : v.I_yz > 0.0                  ? -kHalfPi
                                                     : kHalfPi;
  // Since atan keeps the cosine positive, first follows I_y and is not necessarily the larger
  // result: with I_y = 300, I_z = 500, I_yz = 100 it becomes 258.6 and second 541.4.
  const double m = (v.I_y + v.I_z) / 2, d = (v.I_y - v.I_z) / 2;
  *first = m + d * std::cos(phi) - v.I_yz * std::sin(phi);
  *second = m - d * std::cos(phi) + v.I_yz * std::sin(phi);
}

// Expects the copy that Check_Profile has filled. Several quantities are printed only above a
// small threshold, so a missing line means a value of practically zero.
void Long_Values(std::FILE* l, const ProfileRecord& p) {
  const ProfileSectionValues& v = p.values;
  Clear_Widths(l, p);
  // The horizontal centroid distance is printed for these three types only; the others give just
  // the distance from the top.
  if (p.type == kAngle || p.type == kCProfile || p.type == kUProfile)
    Qlt_Printf(l, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n"_cp,
               P, v.y_s, v.z_s);
  else
    Qlt_Printf(l, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n"_cp, P, v.z_s);
  if (std::fabs(v.y_M) > 0.01 || std::fabs(v.z_M) > 0.01)
    Qlt_Printf(l,
               "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n"_cp,
               P, v.y_M, v.z_M);
  // The stored values are in powers of millimetres, so the factor depends on the power: 0.1 for
  // lengths, 0.01 for areas, 0.001 for moduli, 1e-4 for second moments and 1e-6 for the warping
  // constant. An I_y of 83,560,000 prints as 8356.00.
  Qlt_Printf(l, "%sQuerschnittsfläche A = %.2lf cm²"_cp, P, v.A * 0.01);
  if (v.U > 0.1) Qlt_Printf(l, ", Umfang U = %.2lf cm", v.U * 0.1);
  Qlt_Printf(l, "\n");
  Qlt_Printf(l, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, P,
             v.I_y * 1e-4, v.I_z * 1e-4);
  // I_yz can be negative, hence the absolute value; a plain comparison would drop negative
  // products of inertia.
  if (std::fabs(v.I_yz) > 0.01) Qlt_Printf(l, ", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, v.I_yz * 1e-4);
  // Principal moments are worth a separate line only if the principal axes are turned, so an angle
  // of 0.01 degrees or less skips the calculation as well.
  if (std::fabs(v.alpha) > 0.01) {
    double first = 0.0, second = 0.0;
    Principal_Moments(v, &first, &second);
    Qlt_Printf(l, "\n%s", P);
    Qlt_Printf(l, "Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r"_cp,
               first * 1e-4, second * 1e-4);
    Qlt_Printf(l, ", Hauptachsendrehwinkel ║ = %.2lf°"_cp, v.alpha);
  }
  Qlt_Printf(l, "\n");
  // The limit applies after conversion, so either modulus must exceed 1 cubic millimetre; one that
  // does brings the other along, even if that is zero.
  if (v.W_pl_y * 0.001 > 0.001 || v.W_pl_z * 0.001 > 0.001)
    Qlt_Printf(l, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n"_cp,
               P, v.W_pl_y * 0.001, v.W_pl_z * 0.001);
  if (v.W_ep_y * 0.001 > 0.001 || v.W_ep_z * 0.001 > 0.001)
    Qlt_Printf(l,
               "%selastisch-plastische Widerstandsmomente (für semi-kompakte Querschnitte der Klasse 3) W╬\\ep,y╬r = %.2lf cm·, W╬\\ep,z╬r = %.2lf cm·\n"_cp,
               P, v.W_ep_y * 0.001, v.W_ep_z * 0.001);
  Qlt_Printf(l, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n"_cp, P,
             v.A_vy * 0.01, v.A_vz * 0.01);
  if (v.I_T * 1e-4 > 0.001)
    Qlt_Printf(l, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, P, v.I_T * 1e-4);
  if (v.I_w * 1e-6 > 0.001)
    Qlt_Printf(l, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n"_cp, P, v.I_w * 1e-6);
}

// The short block: items separated by ", ", six to a line.
class ItemLine {
 public:
  explicit ItemLine(std::FILE* l) : list_(l) {}
  // An item that brings its own leading ", ".
  void Joined(int items) { count_ += items; }
  // An item that needs a separator.
  void Separate() {
    // The break is tested before an item is added and only for exactly six. Joined never breaks a
    // line, so the items it counts must not push the count past six, or the test would be missed
    // and the line would run on.
    if (count_ == 6) {
      Qlt_Printf(list_, "\n%s", P);
      // The new line starts at zero because the increment below counts the item about to be
      // printed.
      count_ = 0;
    } else {
      Qlt_Printf(list_, ", ");
    }
    ++count_;
  }

 private:
  std::FILE* list_;
  int count_ = 0;
};

// Values present in nearly every block are counted with Joined, at most five in all: A, two second
// moments, I_yz and the angle. If all five are there, I_T becomes the sixth and the next item
// starts a new line. Separate must be called just before its item is printed, because it writes
// the comma or the line break.
void Short_Values(std::FILE* l, const ProfileRecord& p) {
  const ProfileSectionValues& v = p.values;
  ItemLine line(l);
  Qlt_Printf(l, "%s", P);
  Qlt_Printf(l, "A = %.2lf cm²"_cp, v.A * 0.01);
  line.Joined(1);
  Qlt_Printf(l, ", I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, v.I_y * 1e-4, v.I_z * 1e-4);
  line.Joined(2);
  if (std::fabs(v.I_yz) > 0.01) {
    Qlt_Printf(l, ", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, v.I_yz * 1e-4);
    line.Joined(1);
  }
  if (std::fabs(v.alpha) > 0.01) {
    Qlt_Printf(l, ", ║ = %.2lf°"_cp, v.alpha);
    line.Joined(1);
  }
  if (v.I_T * 1e-4 > 0.001) {
    line.Separate();
    Qlt_Printf(l, "I╬\\T╬r = %.2lf cm╬/4╬r"_cp, v.I_T * 1e-4);
  }
  if (std::fabs(v.y_s) > 0.01) {
    line.Separate();
    Qlt_Printf(l, "y╬\\s╬r = %.1lf mm"_cp, v.y_s);
  }
  if (std::fabs(v.z_s) > 0.01) {
    line.Separate();
    Qlt_Printf(l, "z╬\\s╬r = %.1lf mm"_cp, v.z_s);
  }
  if (std::fabs(v.y_M) > 0.01 || std::fabs(v.z_M) > 0.01) {
    // The two shear-centre coordinates count as one item, so a line break never falls between
    // them.
    line.Separate();
    Qlt_Printf(l, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm"_cp, v.y_M, v.z_M);
  }
  Qlt_Printf(l, "\n");
}

}  // namespace

// Does nothing for a null profile or list, nor for a profile taken from the section descriptor. A
// library profile without values gets its name line only; with values its dimensions are printed
// too. The last parameter is unused.
void Print_Profile_Parameters(const ProfileRecord* profile, std::FILE* print_list, int long_form,
                              int with_values, int) {
  if (!profile || !print_list) return;
  const ProfileRecord& p = *profile;
  std::FILE* l = print_list;
  if (p.source == kProfileDescriptor) return;
  if (p.source == kProfileLibrary) {
    char name[kProfileNameSize];
    // The name is copied so that trimming its blank padding leaves the caller's record untouched.
    // The last byte is overwritten with a terminator because a fully padded field may have none.
    std::memcpy(name, p.name, sizeof name);
    name[kProfileNameSize - 1] = '\0';
    Trim_Blanks(name);
    Qlt_Printf(l, "%sProfil  %s", P, name);
    Qlt_Printf(l, "\n");
    if (!with_values) return;
  } else {
    char name[16];
    std::strncpy(name, Profile_Type_Name(p.type), sizeof name - 1);
    // strncpy writes no terminator when the type name fills all 15 characters, so it is set here;
    // longer names are cut.
    name[sizeof name - 1] = '\0';
    Trim_Blanks(name);
    Qlt_Printf(l, "%sProfilparameter (%s):\n", P, name);
  }
  // The indent applies to everything below the heading. It is global to the printing, so each
  // return after this point has to take the 0.3 off again, or all later output would stay shifted.
  Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
  // The heading is already out at this point, so an impossible type appears as a marked message
  // beneath it. Everything further down can count on a type within the valid range.
  if (p.type <= kProfileDefault || p.type >= kProfileTypeCount) {
    Qlt_Printf(l, "%s╬HProfil nicht möglich %s\n"_cp, P, Mark_Exclaim_Red());
    Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
    return;
  }
  // Dimensions and summary come from the caller's record, not from the checked copy, so they show
  // the input as it was given.
  Dimension_Line(l, p, long_form != 0);
  if (long_form) Summary_Line(l, p);
  if (with_values) {
    // The caller's profile stays as it is: the values are computed on a copy.
    ProfileRecord copy;
    Copy_Profile(&p, &copy);
    // The switch has to be on while Check_Profile runs. Afterwards it is set to 0 rather than to
    // its earlier state, so a caller that had switched it on finds it off.
    Set_Plastic_Moduli_Switch(1);
    Check_Profile(&copy, nullptr, 0, "");
    Set_Plastic_Moduli_Switch(0);
    if (long_form)
      Long_Values(l, copy);
    else
      Short_Values(l, copy);
    // Asked only after Check_Profile has run, so that the warning refers to the values just
    // printed.
    if (Profile_Values_Degraded())
      Qlt_Printf(l, "%sQuerschnittswerte möglicherweise unvollständig %s\n"_cp, P,
                 Mark_Exclaim_Red());
  }
  Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
}
