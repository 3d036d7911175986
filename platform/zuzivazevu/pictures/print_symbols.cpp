// The pictures of the print lists: symbol files that the print-list viewer places where a list
// names them ("%FONT%\name.ocm"). Each file is a print list of one graphic block in cm, y upwards,
// whose extent is the picture's size; the viewer hangs it from the picture's upper left corner.
// Texts are code page 850.
//   schnittgroessen_b.ocm, schnittgroessen_e.ocm  3.0 x 2.5: the girder with its axes and the
//       positive internal forces at the cut face, beside the load table of the print list (N, V_z,
//       M_y of the buckling check; all six of fatigue and load introduction)
//   UserCommentLogo.ocm  1.2 x 1.2: a sheet with lines and a pencil before the user's comment
#include "picture_groups.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/output_files.h"

namespace pictures {
namespace {

class Symbol {
 public:
  Symbol(double width, double height) {
    std::snprintf(line_, sizeof line_, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 %.2f 0 %.2f\n", width, height);
    out_ += line_;
  }
  void Colour(int r, int g, int b) { Put("50 %d %d %d\n", r, g, b); }
  void Pen(int pen) { Put("4 %d\n", pen); }
  void Line(double x1, double y1, double x2, double y2) { Put("1 %.3f %.3f %.3f %.3f\n", x1, y1, x2, y2); }
  void Dashes(double on, double off) { Put("38 2 %.3f %.3f 0\n", on, off); }
  void Solid() { out_ += "38 0 0\n"; }
  void Box(double x1, double y1, double x2, double y2) { Put("24 %.3f %.3f %.3f %.3f\n", x1, y2, x2, y1); }
  // A text on its baseline from (x, y), with a smaller index after it.
  void Text(double x, double y, double height, const char* cp850, const char* index = nullptr) {
    Put("13 %.3f\n", height);
    out_ += Point("2", x, y) + " \xAE" + cp850 + "\xAF\n";
    if (index) {
      Put("13 %.3f\n", height * 0.7);
      const double advance = 1.0 * height * static_cast<double>(std::string(cp850).size());
      out_ += Point("2", x + advance, y - 0.3 * height) + " \xAE" + index + "\xAF\n";
    }
  }
  void Head(double x, double y, double angle) {
    const double l = 0.16, a = 0.4;
    Put("18 3 %.3f %.3f %.3f %.3f %.3f %.3f\n", x, y, x - l * std::cos(angle - a), y - l * std::sin(angle - a),
        x - l * std::cos(angle + a), y - l * std::sin(angle + a));
  }
  void Arrow(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2);
    Head(x2, y2, std::atan2(y2 - y1, x2 - x1));
  }
  // A moment as a vector of two heads (right-hand rule).
  void Double_Arrow(double x1, double y1, double x2, double y2) {
    const double angle = std::atan2(y2 - y1, x2 - x1);
    Arrow(x1, y1, x2, y2);
    Head(x2 - 0.14 * std::cos(angle), y2 - 0.14 * std::sin(angle), angle);
  }
  // A curved arrow about (cx, cy) from angle a1 to its head at a2 (radians, counter-clockwise).
  void Curved_Arrow(double cx, double cy, double r, double a1, double a2) {
    const int n = 12;
    for (int i = 0; i < n; ++i) {
      const double t1 = a1 + (a2 - a1) * i / n, t2 = a1 + (a2 - a1) * (i + 1) / n;
      Line(cx + r * std::cos(t1), cy + r * std::sin(t1), cx + r * std::cos(t2), cy + r * std::sin(t2));
    }
    Head(cx + r * std::cos(a2), cy + r * std::sin(a2), a2 + (a2 > a1 ? M_PI / 2 : -M_PI / 2));
  }
  bool Write(const std::filesystem::path& path) {
    out_ += "-1\n";
    return Save_File_Safely(path.c_str(), [this](std::FILE* f) {
             return std::fwrite(out_.data(), 1, out_.size(), f) == out_.size() ? 0 : 1;
           }) == 0;
  }

 private:
  template <typename... A>
  void Put(const char* format, A... a) {
    std::snprintf(line_, sizeof line_, format, a...);
    out_ += line_;
  }
  std::string Point(const char* record, double x, double y) {
    std::snprintf(line_, sizeof line_, "%s %.3f %.3f", record, x, y);
    return line_;
  }
  std::string out_;
  char line_[200];
};

// The girder cut at x = 1.5 with its centroidal axis at y = 1.45; the axes at the lower left.
bool Internal_Forces(const std::filesystem::path& path, bool six) {
  Symbol s(3.0, 2.5);
  s.Colour(0, 0, 0);
  s.Pen(1);
  s.Text(0.05, 2.3, 0.17, "Schnittgrößen (positiv)"_cp);
  s.Line(0.15, 1.1, 1.5, 1.1);
  s.Line(1.5, 1.1, 1.5, 1.8);
  s.Line(1.5, 1.8, 0.15, 1.8);
  s.Line(0.15, 1.8, 0.15, 1.1);
  s.Pen(0);
  s.Line(0.15, 1.22, 1.5, 1.22);
  s.Line(0.15, 1.68, 1.5, 1.68);
  s.Colour(0, 70, 160);
  s.Dashes(0.12, 0.06);
  s.Line(0.05, 1.45, 1.5, 1.45);
  s.Solid();
  s.Pen(1);
  s.Arrow(0.2, 0.55, 0.75, 0.55);
  s.Text(0.8, 0.5, 0.15, "x");
  s.Arrow(0.2, 0.55, 0.2, 0.05);
  s.Text(0.27, 0.05, 0.15, "z");
  if (six) {
    s.Arrow(0.2, 0.55, 0.5, 0.3);
    s.Text(0.53, 0.22, 0.15, "y");
  }
  s.Colour(190, 30, 30);
  s.Pen(2);
  s.Arrow(1.55, 1.45, 2.3, 1.45);
  s.Text(2.36, 1.4, 0.17, "N");
  s.Arrow(1.65, 1.3, 1.65, 0.6);
  s.Text(1.72, 0.6, 0.17, "V", "z");
  if (!six) {
    s.Curved_Arrow(1.5, 1.45, 0.45, 2.3, 0.35);
    s.Text(1.95, 1.95, 0.17, "M", "y");
  } else {
    s.Arrow(1.6, 1.35, 2.0, 1.05);
    s.Text(2.05, 0.95, 0.17, "V", "y");
    s.Double_Arrow(1.55, 2.0, 2.3, 2.0);
    s.Text(2.36, 1.95, 0.17, "M", "x");
    s.Double_Arrow(0.75, 1.7, 1.15, 1.4);
    s.Text(0.3, 1.9, 0.17, "M", "y");
    s.Double_Arrow(2.5, 1.1, 2.5, 0.45);
    s.Text(2.57, 0.45, 0.17, "M", "z");
  }
  return s.Write(path);
}

bool Comment_Logo(const std::filesystem::path& path) {
  Symbol s(1.2, 1.2);
  s.Colour(90, 100, 120);
  s.Pen(1);
  s.Line(0.2, 0.1, 0.85, 0.1);
  s.Line(0.85, 0.1, 0.85, 1.1);
  s.Line(0.85, 1.1, 0.2, 1.1);
  s.Line(0.2, 1.1, 0.2, 0.1);
  s.Pen(0);
  for (int i = 0; i < 6; ++i) s.Line(0.3, 0.95 - 0.13 * i, 0.75, 0.95 - 0.13 * i);
  s.Colour(200, 140, 30);
  s.Pen(3);
  s.Line(0.6, 0.25, 1.05, 0.75);
  return s.Write(path);
}

}  // namespace

bool Print_Symbols(const std::filesystem::path& dir) {
  bool ok = Internal_Forces(dir / "schnittgroessen_b.ocm", false);
  ok = Internal_Forces(dir / "schnittgroessen_e.ocm", true) && ok;
  ok = Comment_Logo(dir / "UserCommentLogo.ocm") && ok;
  return ok;
}

}  // namespace pictures
