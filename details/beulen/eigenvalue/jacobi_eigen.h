// Generalized symmetric eigenproblem A x = lambda B x for full n x n matrices by the generalized
// Jacobi method: congruence rotations annihilate the off-diagonal elements of A and B together,
// sweep after sweep, until both are diagonal within the tolerance. Works in place on A and B.
#pragma once

namespace plate_eigenvalue {

// A: n x n, full symmetric, column by column (destroyed). B: kind 1 identity (n doubles, set to
// 1), kind 2 diagonal (n doubles), any other kind full n x n symmetric (destroyed).
// eigenvalues: n doubles, A_ii/B_ii at the end; order < 1 descending, else ascending.
// vectors: n x n, used when vector kind >= 1 (kind 1: B-normalised, other kinds: unit length).
// Codes: 0 converged; 1 sweep limit with the error bound above the tolerance; 2 sweep limit with
// a row of B not diagonally dominant; 3 B not positive definite.
int Jacobi_Generalized_Eigen(double* A, double* B, double* eigenvalues, double* vectors,
                             const int* n, const int* b_kind, const int* vector_kind,
                             const int* order, const int* max_sweeps, const double* tolerance,
                             double* error_bound);

int Call_Jacobi_Solver(double* A, double* B, double* eigenvalues, double* vectors, int n,
                       int b_kind, int vector_kind, int order, int max_sweeps, double tolerance,
                       double* error_bound);

}  // namespace plate_eigenvalue
