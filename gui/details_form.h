// The page state of the details input: what the register pages edit besides the fields of the
// position, the conversion of the position into the units the pages show (kN and cm) and back,
// the acceptance of an edited page, the option lists of the pages and three change callbacks of
// number fields.
//
// While the pages are shown the position holds its wheel loads in kN and the axle distance a_R,
// the stiffener spacing a and the wheel distance x_e in cm; in between it holds N and mm. The two
// conversions scale in place and must alternate: the form remembers which position it converted,
// and a conversion in the wrong state changes nothing (and fails an assertion in a debug build).
#pragma once

#include <cstdio>

#include "base/widgets/scroll_view.h"
#include "sections/plate_record.h"

struct DetailsPosition;

// Entries of the option lists.
inline constexpr int kRailKindOptions = 4;
inline constexpr int kARailSizeOptions = 7;
inline constexpr int kFRailSizeOptions = 2;
inline constexpr int kCraneClassOptions = 10;
inline constexpr int kRailWearOptions = 3;
inline constexpr int kLoadBearerOptions = 4;
inline constexpr int kFlangeOptions = 2;
inline constexpr int kWheelPositionOptions = 2;

struct DetailsForm {
  // The plate edited on the pages: the girder plate of a single buckling panel, or the rib plate
  // of the load introduction.
  PlateRecord plate;
  // The counts of the three longitudinal stiffener groups, as numbers of number fields.
  double stiffener_counts[3];
  int converted_once;      // 1 after the first conversion into page units of the run
  int transverse_load;     // "Querbelastung": a transverse wheel load without a crane runway
  int a_rail_size;         // 0..6, the row in the list of A-rail sizes
  int f_rail_size;         // 0..1, the row in the list of F-rail sizes
  // The rail fixing: 0 high-strength bolts (a floating rail: clamps), 1 fillet welds; the welds
  // continuous (0) or intermittent (1); intermittent welds opposite (0) or staggered (1).
  int rail_welded;
  int welds_intermittent;
  int welds_staggered;
  // The option lists of the pages, filled once by Details_Option_Name.
  ListOption rail_kinds[kRailKindOptions];          // "Flachstahl", "Form A", "Form F", "Sonderform"
  ListOption a_rail_sizes[kARailSizeOptions];       // 45 .. 150
  ListOption f_rail_sizes[kFRailSizeOptions];       // 100, 120
  ListOption crane_classes[kCraneClassOptions];     // "S0" .. "S9"
  ListOption rail_wear[kRailWearOptions];           // new, 12.5 %, 25 %
  ListOption load_bearers[kLoadBearerOptions];      // crossing girder, welded plate, support, other
  ListOption flanges[kFlangeOptions];               // top, bottom flange
  ListOption wheel_positions[kWheelPositionOptions];  // wheel load on the top or bottom flange
  char a_rail_size_texts[kARailSizeOptions][4];
  char f_rail_size_texts[kFRailSizeOptions][4];
  char crane_class_texts[kCraneClassOptions][3];
  int options_ready;       // 1 once the option lists are filled
  // The position that is held in page units now, or null.
  const DetailsPosition* in_page_units;
};

// The one page state of the program, zero at start.
extern DetailsForm Details_Form;

// The position into page units: the edited plate from the girder (or the rib), the loads in kN,
// the distances in cm, the rail-size selections, the fixing switches, the fastener of the rail
// and the buckling and fatigue parameters in their page units, the stiffener counts.
void Copy_Position_To_Form(DetailsPosition* position);
// The page units back into the position (the reverse of Copy_Position_To_Form); the girder of a
// single buckling panel, or the rib of the load introduction, is rebuilt from the edited plate.
void Copy_Form_To_Position(DetailsPosition* position);
// 1 while the position is held in page units.
int Position_In_Page_Units(const DetailsPosition* position);
// The position's contents were replaced (read from a file, reset): it holds position units
// again, whatever it held before.
void Forget_Page_Units(const DetailsPosition* position);

// The input check of the whole position (position, print list or none, detail level,
// interactive): 0 when sound, else 1. The program frame installs it at start-up.
using DetailsInputCheck = int (*)(DetailsPosition* position, std::FILE* print_list, int level,
                                  int interactive);
void Set_Details_Input_Check(DetailsInputCheck check);
// The verdict of the installed input check for the sketches of the pages: run silently on a copy
// of the position in its own units, so that neither the position nor the page changes. 0 when
// the position can be calculated (also when no check is installed), else 1. Call it before a
// painter converts parts of the position for drawing.
int Sketch_Input_Check(const DetailsPosition* position);

// The position held in page units as accepting its page would take it (the page state in the
// position's own units, the values a choice switched back had under it), in `copy`, for a check
// of what the page holds now; the position and the page stay as they are. False when no position
// is held in page units. The load lists are the position's (the copy shares them).
bool Page_As_Accepted(DetailsPosition* copy);

// Applies an edited page: brings the rail switches into line with the rail kind, raises the
// bolts of a shear-fixed bolted rail to a preloadable class, converts back, gives a choice
// switched back to a value it had within the run the values that it hides or resets (the
// examined object, each section's source, class and flange welds, the annex's partial factors,
// the steel's own values, the buckling method and given stress states, crane runway, transverse
// load, loaded flange, load bearer, rail kind, rail connection, own bolt sizes and strengths,
// λ from the crane class and the detail categories), rebuilds the girder or the plate, runs the
// input check (message boxes only when interactive), updates the damage equivalence factors and
// converts into page units again. Gives the result of the input check (1 when no check is
// installed). A position that is not in page units (no page shown) is only checked and its damage
// equivalence factors updated.
int Accept_Position_Form(DetailsPosition* position, int interactive);

// Fills the option lists on the first call only; the enabled flag chooses their text colour.
void Details_Option_Name(int enabled);

// Change callbacks of number fields: they correct the value in place and give its pointer.
double* Clamp_0_To_5(double* value);   // into 0 to kGirderStiffenersMax (a girder's stiffeners)
double* Clamp_0_To_15(double* value);  // into 0 to kPanelStiffenersMax (a single panel's)
