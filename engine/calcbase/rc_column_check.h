#pragma once
// Reinforced-concrete column strength on the code's design-factor parts:
// the P-M interaction (stress block α, β1, εcu, φ by net tensile strain,
// Pn,max) of a column input, its axial-moment check and its P-M curves.
#include "calcbase/pm_interaction.h"
#include "def/types.h"
#include "def/zem_input.h"
#include "def/zem_result.h"

#include <memory>
#include <string>
#include <vector>

namespace zem { namespace calcbase {

// The interaction of the input's column under `code`; null, with the
// reason, when the section or a part of the code is missing.
std::unique_ptr<CPMInteraction> MakeColumnPM(zem::def::enZemCode code, const zem::def::CZemInput& input,
                                             std::string* why = nullptr);

// The interaction of a built section (concrete and bars) under `code`: the
// stress block, εcu, φ by net tensile strain (εty of the extreme tension
// bar's steel) and Pn,max of the code's parts read on the input (hoop type,
// safety factors), every bar at its own fy within the code's limit for axial
// force and flexure (the material part's GetDesignfy). Null, with the
// reason, when a part is missing.
std::unique_ptr<CPMInteraction> MakeSectionPM(zem::def::enZemCode code, const zem::def::CZemInput& input,
                                              TPMSection section, std::string* why = nullptr);

// The interaction of the input's column at its probable (factor 1.25, ACI
// 318-19 R18.6.5) or nominal (factor 1) strength: every bar at `factor`
// times its specified fy (no design limit of fy: these strengths bound what
// the column develops), the code's stress block, φ = 1 and no Pn,max. Null, with the reason, when the section
// or a part is missing.
std::unique_ptr<CPMInteraction> MakeProbableColumnPM(zem::def::enZemCode code, const zem::def::CZemInput& input,
                                                     double factor, std::string* why = nullptr);

// Design forces of a column input: Pu = −Fx (compression positive), Muy, Muz.
struct TColumnDemand {
    double dPu = 0.0, dMuy = 0.0, dMuz = 0.0;
};
TColumnDemand GetColumnDemand(const zem::def::CZemInput& input);

// Least number of longitudinal bars of a column (ACI 318-19 and 318-14
// 10.7.3.1, 318-11 and 318-08 10.9.2; KDS 14 20 20 the same numbers, its
// wording unverified): (b) 4 within rectangular or circular ties, (c) 6
// enclosed by spirals; (a) 3 within triangular ties is a tie the input
// cannot describe, so 4 stands for every tie. The count of ties is taken
// only where CShearHoopType declares ties (nType 1): without the record, or
// with its type left at 0, the column may be spiral, and 6 is the larger
// least count (φ and P_n,max read the same silence as ties, the smaller
// strength: each decision its own safe side).
int LeastColumnBars(const zem::def::CZemInput& input);

// Axial-moment check into `result` (def/result_items.h: axial, moment
// and ratio items of the column, Pn,max, the count of bars against
// LeastColumnBars), with the code's ratio limits, on
// the demand given (the design moments of the slenderness rules,
// std_us::CheckSlenderColumnPM), else on the input's first-order forces.
bool CheckColumnPM(zem::def::enZemCode code, const zem::def::CZemInput& input, double rhoMin, double rhoMax,
                   zem::def::CZemResult& result, std::string* why = nullptr, const TColumnDemand* demand = nullptr);

// Express P-M output: curves of 25 nodes for bending about the width axis
// (Rotate 0, neutral axis parallel to the width) and about the height axis
// (Rotate 90).
bool MakeColumnPMCurve(zem::def::enZemCode code, const zem::def::CZemInput& input, zem::def::CZemOutput& output,
                       std::string* why = nullptr);

// The longitudinal bars a column's shear along y (axis 1) or z (axis 2)
// counts as its tension steel As of ρw = As/(bw·d) (ACI 318-19 Table
// 22.5.5.1): a rectangle's row at the face the bending puts in tension, the
// bars at the extreme distance d measures to; a circle's or pipe's bars
// beyond a line through its centre, whose centroid d = 0.8D stands for
// (22.5.2.2), the least over such lines (the way a circle bends is any, and
// so alike along y and z: n bars of one size at equal angles give
// floor((n − 1)/2) of them). The face is not known (the shear reverses with
// the bending), so the lesser of the two; 0 without bars.
double ColumnShearTensionSteel(const zem::def::CZemInput& input, int axis);

// Inputs of the column checks, in loading order: the section, material,
// forces and factors, then what the slenderness about each axis reads
// (effective and unbraced lengths, bracing, member forces, the radius
// approximation, a given Cm).
std::vector<zem::def::DataType> GetRcColumnCheckDataTypes();

} }  // namespace zem::calcbase
