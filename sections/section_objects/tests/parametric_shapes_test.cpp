// The parametric builders: their nodes and lines where the shape changes with a dimension, and
// the area the engine finds on the evaluated object against the plates' own area.
#include "sections/section_objects/parametric_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

double Evaluated_Area(SectionObject* object) {
  Multi_Part_Always = 1;
  Evaluate_Section_Object(object);
  SectionResult result;
  EXPECT_EQ(Get_Section_Result(&result), 1);
  return result.area;
}

struct Node {
  double y, z;
};

void Expect_Nodes(const SectionObject* object, std::initializer_list<Node> nodes) {
  ASSERT_EQ(object->node_count, static_cast<int>(nodes.size()));
  int i = 0;
  for (const Node& n : nodes) {
    EXPECT_DOUBLE_EQ(object->nodes[i].y, n.y) << "node " << i;
    EXPECT_DOUBLE_EQ(object->nodes[i].z, n.z) << "node " << i;
    ++i;
  }
}

TEST(ParametricShapes, AreasOfTheEvaluatedShapes) {
  // Plates meet on their centre lines; the engine's outline fills the corners, so each area is
  // that of the plates as drawn.
  struct Case {
    const char* name;
    std::function<SectionObject*()> build;
    double area;
  };
  const Case cases[] = {
      {"I unequal", [] { return Build_I_Section(30, 10, 20, 1, 2, 1); }, 10 + 40 + 27},
      {"box girder", [] { return Build_Box_Girder_Section(20, 30, 2, 1, 5); }, 120 + 32},
      {"inner plate", [] { return Build_Box_With_Inner_Plate(20, 30, 2, 1, 1, 5, 4); },
       60 + 36 + 19},
      {"closed inner plate", [] { return Build_Box_With_Inner_Plate(20, 30, 2, 2, 1, 5, 1); },
       60 + 32 + 42},
      {"trough outward", [] { return Build_Trough_Section(20, 30, 2, 2, 1, 5, 3, 2); },
       60 + 2 * (16 + 7)},
      {"trough both ways", [] { return Build_Trough_Section(20, 30, 2, 2, 1, 5, 3, 6); },
       60 + 2 * (16 + 12)},
      {"trough inward", [] { return Build_Trough_Section(20, 30, 2, 2, 1, 5, 0, 3); },
       60 + 2 * (16 + 7)},
      {"closed box", [] { return Build_Closed_Box_Section(20, 10, 2, 1); }, 200 - 128},
      {"channel", [] { return Build_Channel_Section(20, 10, 2, 1); }, 40 + 16},
      {"T", [] { return Build_T_Section(20, 10, 2, 1); }, 20 + 18},
      {"angle", [] { return Build_Angle_Section(20, 10, 2, 1); }, 20 + 18},
      {"Z", [] { return Build_Z_Section(20, 10, 2, 1); }, 11 + 16 + 11},
      {"flat", [] { return Build_Flat_Section(20, 1); }, 20},
  };
  for (const Case& c : cases) {
    SectionObject* object = c.build();
    ASSERT_NE(object, nullptr) << c.name;
    EXPECT_NEAR(Evaluated_Area(object), c.area, 1e-6) << c.name;
    Free_Section_Object(object);
  }
  // The round tube's arcs are sampled by the engine: close to π/4·(20² − 18²).
  SectionObject* tube = Build_Oval_Tube_Section(20, 20, 1);
  EXPECT_NEAR(Evaluated_Area(tube), 0.25 * M_PI * 76, 0.005 * 0.25 * M_PI * 76);
  Free_Section_Object(tube);
}

TEST(ParametricShapes, ShapesChangeWithTheirDimensions) {
  // Webs on the flange edges up to e = t_w/2, short outstands beyond.
  SectionObject* box = Build_Box_Girder_Section(20, 30, 2, 1, 0.5);
  Expect_Nodes(box, {{30, 1}, {0, 1}, {30, 19}, {0, 19}});
  Free_Section_Object(box);
  box = Build_Box_Girder_Section(20, 30, 2, 1, 0.501);
  EXPECT_EQ(box->node_count, 8);
  EXPECT_EQ(box->line_count, 8);
  EXPECT_DOUBLE_EQ(box->nodes[1].y, 29.499);
  Free_Section_Object(box);

  // Equal flanges centred at b/2; a narrower top flange centred over the web of the wider one.
  SectionObject* i = Build_I_Section(30, 20, 20, 1, 1, 1);
  Expect_Nodes(i, {{20, 0.5}, {10, 0.5}, {0, 0.5}, {20, 29.5}, {10, 29.5}, {0, 29.5}});
  EXPECT_EQ(i->nodes[1].use_count, 3);
  EXPECT_EQ(i->nodes[0].use_count, 1);
  Free_Section_Object(i);
  i = Build_I_Section(30, 10, 20, 1, 2, 1);
  Expect_Nodes(i, {{15, 0.5}, {10, 0.5}, {5, 0.5}, {20, 29}, {10, 29}, {0, 29}});
  Free_Section_Object(i);

  // A trough without bottom flanges ends its webs at z = h.
  SectionObject* trough = Build_Trough_Section(20, 30, 2, 2, 1, 5, 0, 0);
  Expect_Nodes(trough, {{30, 1}, {25, 1}, {5, 1}, {0, 1}, {25, 20}, {5, 20}});
  EXPECT_EQ(trough->line_count, 5);
  Free_Section_Object(trough);

  // A round tube of two arcs when h equals b exactly, else the four arcs of the ellipse.
  SectionObject* tube = Build_Oval_Tube_Section(20, 20, 1);
  ASSERT_EQ(tube->line_count, 2);
  EXPECT_DOUBLE_EQ(tube->lines[0].rise, -9.5);
  EXPECT_DOUBLE_EQ(tube->lines[1].rise, -9.5);
  Free_Section_Object(tube);
  tube = Build_Oval_Tube_Section(20.001, 20, 1);
  ASSERT_EQ(tube->line_count, 4);
  for (int l = 0; l < 4; ++l) EXPECT_LT(tube->lines[l].rise, 0) << l;
  Free_Section_Object(tube);
}

TEST(ParametricShapes, NotEvaluatedAndRefusedSizes) {
  struct Case {
    const char* name;
    std::function<SectionObject*(double)> build;  // the argument is one thickness or size
  };
  const Case cases[] = {
      {"I", [](double t) { return Build_I_Section(30, 10, 20, 1, t, 1); }},
      {"box girder", [](double t) { return Build_Box_Girder_Section(20, 30, t, 1, 5); }},
      {"inner plate", [](double t) { return Build_Box_With_Inner_Plate(20, 30, 2, t, 1, 5, 4); }},
      {"trough", [](double t) { return Build_Trough_Section(20, 30, 2, 2, t, 5, 3, 2); }},
      {"closed box", [](double t) { return Build_Closed_Box_Section(t, 10, 2, 1); }},
      {"channel", [](double t) { return Build_Channel_Section(20, t, 2, 1); }},
      {"T", [](double t) { return Build_T_Section(20, 10, 2, t); }},
      {"angle", [](double t) { return Build_Angle_Section(20, 10, t, 1); }},
      {"Z", [](double t) { return Build_Z_Section(20, 10, t, 1); }},
      {"oval", [](double t) { return Build_Oval_Tube_Section(20, 10, t); }},
      {"flat", [](double t) { return Build_Flat_Section(20, t); }},
  };
  for (const Case& c : cases) {
    SectionObject* object = c.build(1.5);
    ASSERT_NE(object, nullptr) << c.name;
    EXPECT_EQ(object->y_min, 0.0) << c.name;
    EXPECT_EQ(object->y_max, 0.0) << c.name;
    EXPECT_EQ(object->z_max, 0.0) << c.name;
    for (int l = 0; l < object->line_count; ++l) EXPECT_EQ(object->lines[l].outline_count, 0);
    Free_Section_Object(object);
    EXPECT_EQ(c.build(0), nullptr) << c.name;
    EXPECT_EQ(c.build(-1), nullptr) << c.name;
  }
}

}  // namespace
