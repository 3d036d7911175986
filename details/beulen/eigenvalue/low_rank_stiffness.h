// K of a stiffened plate as a diagonal plus a matrix of low rank, K = D + Z Z^T, and its inverse
// by the matrix inversion lemma with the capacitance matrix S = I + Z^T D^-1 Z:
//   K^-1 = D^-1 - D^-1 Z S^-1 Z^T D^-1.
// The plate's own terms are diagonal in the sine basis (D); a longitudinal line y = const adds
// terms Y (x) X with X diagonal and Y of rank one (the sine kernel of bending and the line
// spring, the cosine kernel of torsion and the rotation spring), so that for each wave number p
// along x its terms lie in a space of a few vectors along y; a transverse line likewise with the
// roles of x and y exchanged. With stiffeners both ways K couples every term with every other,
// and a dense factor costs (M N)^3 / 3 operations; S has M r_y + N r_x rows (r_y, r_x: the
// ranks of the lines along y and along x, 2 a stiffener). Internal to the eigenvalue tool.
#pragma once

#include <cstddef>
#include <vector>

#include "details/beulen/eigenvalue/kronecker_terms.h"

namespace plate_eigenvalue {

// Work memory of the preparation (grown only).
struct LowRankWork {
  std::vector<double> basis, columns, small, C, F, yv, S;
  std::vector<int> order;
};

struct LowRankStiffness {
  int M = 0, N = 0;
  bool representable = false;  // every term of K is diagonal on at least one side
  std::vector<double> diagonal;  // D, M N
  // The terms with a diagonal X (the lines along y) and with a diagonal Y (along x), as they
  // came: their full tables and the diagonal of the other side.
  std::vector<double> y_tables, y_weights, x_tables, x_weights;
  std::size_t y_terms = 0, x_terms = 0;
  // The columns of Z: rank_y per wave number p (N doubles each, column j of p at
  // (p rank_y + j) N), then rank_x per wave number q (M doubles each).
  std::size_t rank_y = 0, rank_x = 0;
  std::vector<double> columns_y, columns_x;
  // The columns along y again by wave numbers q: entry q of column j of p at
  // q M rank_y + p rank_y + j, so that the products run along the rows of a vector.
  std::vector<double> rows_y;
  std::vector<double> capacitance;  // the packed Cholesky factor of S
  std::vector<double> scratch;      // 2 (M r_y + N r_x)
  LowRankWork work;
  bool prepared = false;  // Prepare_Low_Rank has run for these terms
  bool factored = false;

  std::size_t Size() const {
    return static_cast<std::size_t>(M) * rank_y + static_cast<std::size_t>(N) * rank_x;
  }
};

// The tool's record of K in that form, kept from run to run (grown only), beside
// Plate_Work_State.
LowRankStiffness& Plate_Low_Rank_Stiffness();

// Collects the energy terms of K into the record (cleared first for M x N terms). A term
// diagonal on neither side, shear or a local load leaves the record not representable.
class LowRankSink final : public TermSink {
 public:
  LowRankSink(LowRankStiffness& record, int M, int N);
  bool Energy(const EnergyTerm& term, double x) override;
  bool Shear(double) override;
  bool Local_Loads(const PlateAssembly&, const std::vector<SeriesRecord>&) override;

 private:
  LowRankStiffness& record_;
};

// From the collected terms: the bases of the line terms, Z, and no factor yet. False (the
// record not representable) when D is not positive, a line's terms are not of low rank, or
// their weights are not positive semi-definite; then K takes its dense factor.
bool Prepare_Low_Rank(LowRankStiffness& record);

// Forms and factors S; the Cholesky code (0 done), or -1 without memory.
int Factor_Capacitance(LowRankStiffness& record);

// out = K^-1 u and out = K v (M N doubles each; out differs from the input).
void Solve_Low_Rank(LowRankStiffness& record, const double* u, double* out);
void Multiply_Low_Rank(LowRankStiffness& record, const double* v, double* out);

}  // namespace plate_eigenvalue
