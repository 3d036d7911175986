// Integration of the stresses of a strain plane over one group of a general section.
//
// The caller has turned the section's frame so that the plane's direction is the frame's y'
// axis; the strain is then eps = eps0 + k y' with k >= 0, and every shape is cut where the
// (modified) strain crosses the end strain of a law piece and integrated piece by piece:
// constant pieces exactly, the others by Gauss-Legendre rules. Areas are integrated over their
// boundary edges (Green's theorem): a boundary that runs counterclockwise (y' to the right, z'
// upwards) counts positively, a clockwise one is a hole.
//
// Resultants: N = ∫σ dA, My = ∫σ z dA, Mz = −∫σ y dA, R4 = ∫σ eps_i dA with eps_i the group's
// initial strain. Tangent T[j][c]: the derivative of resultant c (N, My, Mz, R4) with respect to
// variable j of the field eps = eps0 + ky y + kz z − lambda eps_i (j: eps0, ky, kz, lambda).
#pragma once

#include <cstdint>

#include "sectionlib/general/strain_plane.h"

struct GeneralNode;
struct GeneralSection;
struct InitialStrainRecord;
struct PtrArray;
struct SectionGroup;
struct StressStrainLine;

struct IntegrationResult {
  double force[4];       // N, My, Mz, R4
  double tangent[4][4];  // tangent[j][c]
};

// Mode word bit 1 (value 2) asks for the tangent matrix; without it only the resultants are
// written.
inline constexpr std::int32_t kIntegrateTangent = 2;

// Adds the contribution of one group with one of its lines (its pieces and initial-strain
// plane, times the initial-strain scale) to the result; the group's initial strain enters when
// the section's law settings have bit 13 and the record is active. A factor of 0 adds nothing
// and gives 1; 0 when the group's kind is not 0 to 3. A null plane counts as all zero. The
// frame and the nodes are as at entry when it returns.
int Integrate_Group(GeneralSection* section, StressStrainLine* line, const StrainPlane* plane,
                    const SectionGroup* group, double factor, IntegrationResult* result,
                    std::int32_t mode);

// The kind routines. `laws` gives the law pieces, `work` the working plane (its angle must be 0,
// its eps0 and k are used). An initial-strain record (in the current frame) given to the point
// and area-edge routines adds R4 and row and column 3 when it is active.
void Integrate_Point_Group(const InitialStrainRecord* record, const StressStrainLine* laws,
                           const StrainPlane& work, const PtrArray* members, double factor,
                           IntegrationResult* result, std::int32_t mode);
void Integrate_Area_Edge(const InitialStrainRecord* record, const GeneralNode* start,
                         const StressStrainLine* laws, const StrainPlane& work,
                         const GeneralNode* end, double factor, IntegrationResult* result,
                         std::int32_t mode);
// A negative radius is a hole (|r| with the factor negated); radius 0 adds nothing.
void Integrate_Circle_Group(const StressStrainLine* laws, const StrainPlane& work,
                            const GeneralNode* centre, double radius, IntegrationResult* result,
                            double factor, std::int32_t mode);
// Each member is a strip of its thickness along the straight line between its edge's nodes.
void Integrate_Line_Group(IntegrationResult* result, const PtrArray* members, double factor,
                          const StressStrainLine* laws, const StrainPlane& work,
                          std::int32_t mode);

// Element-wise sum; a null operand counts as zero. 0 only when out is null.
int Add_Integration_Results(const IntegrationResult* a, const IntegrationResult* b,
                            IntegrationResult* out);

// Turns a result computed in a frame turned by `angle` back into the unturned frame: the
// moments, rows and columns 1 and 2 of the matrix, and with `fourth` also the entries of row
// and column 3 in those positions.
void Turn_Result_Back(IntegrationResult* result, double angle, bool fourth);
