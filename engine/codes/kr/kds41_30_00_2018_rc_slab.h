#pragma once
// KDS 41 30 00:2018 reinforced-concrete slab checks and designs on a strip
// of unit width (meshed slab element): flexure per face and direction,
// deflection per direction, bending along a cut line, two-way shear at a
// column; design of the four bar layers and of the bars crossing a cut
// line. Units: N, mm, MPa; element forces per unit width (N/mm, N·mm/mm).
#include "core/zem_code.h"
#include "core/zem_part_helper.h"
#include "def/kinds_member.h"
#include "def/kinds_rebar.h"

#include <vector>

namespace zem_kr {

namespace kds2018slab {

// Flexural strength of a strip of width b with one layer of tension bars
// (area per width asPerWidth at depth d) in a slab of thickness h: the
// check's reading (zem::core::CheckedStrength), or with `exact` the exact
// equilibrium (zem::core::SolveNominalMoment) the design searches on; fy at
// most the code's limit in flexure (the material part's GetDesignfy).
struct TStripFlexure {
    double dMn = 0.0;
    double dPhi = 0.0;
    double dEpsT = 0.0;
    bool bValid = false;
    double GetPhiMn() const { return dPhi * dMn; }
};
TStripFlexure StripFlexure(const zem::core::CZemPartHelper& parts, double b, double h, double d, double asPerWidth,
                           double fck, double fy, double es, bool exact = false);

// Least flexural steel of a slab strip, a share of the gross section b·h:
// the shrinkage and temperature ratio of KDS 14 20 50 4.6, 0.0020 for fy ≤
// 400 MPa, 0.0020·400/fy above, at least 0.0014 (the fy rule as a
// third-party summary of the KDS text gives it; the Korean form of ACI
// 318-08 7.12.2.1), all of it near the tension face (ACI 318-19 8.6.1.1
// with R8.6.1.1: unlike shrinkage steel it is not shared between the
// faces; the KDS wording of this point unverified, the safer reading
// taken).
double RhoMinGross(double fy);

// KDS 14 20 70 (slabs): flexural bars at critical sections no farther
// apart than 2h and 300 mm (stricter than the 450 mm of ACI 318-19 8.7.2.2).
double MaxBarSpacing(double h);

// ACI 318-19 24.2.4.1.1 (the same multiplier in KDS 14 20 30): multiplier of the
// immediate deflection due to sustained load for the additional long-term
// deflection, λΔ = ξ/(1 + 50ρ'), ρ' = As'/(b·d) at midspan.
double LongTermFactor(double xi, double rhoCompression);
// The deflection the long-term limit governs (ACI 318-19 Table 24.2.2, KDS
// 14 20 30 the same): the long-term deflection of the sustained loads,
// λΔ·(r·Δi), plus the immediate deflection of the load that is not
// sustained, (1 − r)·Δi; Δi the immediate deflection of the whole service
// load, r its sustained share. A share outside (0, 1] (none given, 0, NaN)
// is not known: the sum λΔ·r·Δi + (1 − r)·Δi is largest at r = 1 when
// λΔ ≥ 1 and towards r = 0 when λΔ < 1, so the safe side max(λΔ, 1)·Δi is
// taken.
double LongTermDeflection(double immediate, double sustainedShare, double lambdaDelta);

// KDS 14 20 22 4.11.1: critical section of two-way shear at d/2 from the
// column faces, the part of it inside the slab: a rectangle's offset
// outline on four sides, three at an edge, two at a corner (the free edges
// flush with the column's faces); a circular column's circle of diameter
// D + d cut by the free edges, which touch the column (at an edge the arc
// with x ≥ −D/2, at a corner also y ≥ −D/2, the column centred at the
// origin). An edge column's free edge runs along y (x = −C1/2) unless its
// nEdgeRun says along x (y = −C2/2); LocationsToCheck gives the ways to try
// where it is not given. For the shear of an unbalanced moment (4.11, as ACI 318-19
// 8.4.4.2.3 with R8.4.4.2.3), per span direction (0: x, moments Mx; 1: y):
// the section's extent along the span b1 and across it b2 (8.4.2.2.2),
// Jc, the analogue of the polar moment of the shear faces d deep about the
// centroidal axis across the span (d·Σ∫(u − ū)²ds, plus l·d³/12 of each
// straight face along the span; arcs leave that small term out, which only
// raises the stress), and c, the largest distance of the section from that
// axis (the moment's sign is not known, so the farther side).
struct TTwoWayCriticalSection {
    double dB0 = 0.0;
    double adB1[2] = {0.0, 0.0};
    double adB2[2] = {0.0, 0.0};
    double adJc[2] = {0.0, 0.0};
    double adC[2] = {0.0, 0.0};
    // along each plan axis, the distance from the column's centre to the
    // section's centroid (0 for an interior column)
    double adE[2] = {0.0, 0.0};
};
// Zeros without a column or depth.
TTwoWayCriticalSection TwoWayCriticalSection(const zem::def::CSlabColumnLocation& column, double d);
// The locations a column may have, each as a column with its nLocation (and
// an edge's nEdgeRun) set: where the location is not given, interior, edge
// and corner; the ways an edge column's free edge may run, both where
// nEdgeRun is not given; else the column itself (a corner's section is the
// same under either mirror, the moments' signs not being known). None for
// a location the record does not define.
std::vector<zem::def::CSlabColumnLocation> LocationsToCheck(const zem::def::CSlabColumnLocation& column);
// b0 of TwoWayCriticalSection.
double TwoWayCriticalPerimeter(const zem::def::CSlabColumnLocation& column, double d);

// ACI 318-19 8.4.2.2.2, the moment-transfer rule KDS 14 20 22 4.11 takes: γf = 1/(1 + (2/3)√(b1/b2)),
// the share of an unbalanced moment transferred by flexure;
// 8.4.4.2.2: γv = 1 − γf, the share transferred by eccentric shear. The
// increases of γf that 8.4.2.2.4 permits are not taken (they only lower
// the shear).
double GammaF(double b1, double b2);

// The unbalanced moment at the column for span direction `dir` from the
// slab's moment per unit width there, mPerWidth: the element's moment
// taken over the band of 8.4.2.2.3 (the column's width across the span
// plus 1.5h each side the slab reaches, none beyond a free edge) is the
// share γf·Msc that 8.4.2.2.1 transfers by flexure within that band, so
// Msc = m·bslab/γf. The moment on the column's other side is not in the
// input: the whole is taken as unbalanced (its safe side).
double UnbalancedMoment(const zem::def::CSlabColumnLocation& column, const TTwoWayCriticalSection& section,
                        int dir, double h, double mPerWidth);

// KDS 14 20 22 4.11 (ACI 318-19 8.4.4.2.3): the largest factored shear
// stress on the critical section, vu = Vu/(b0·d) + Σ γv·Msc·c/Jc over the
// two span directions (each at its own farthest point, added: the points
// may differ, which only raises the sum). Msc is the moment about the
// critical section's centroid (R8.4.4.2.3): the unbalanced moment at the
// column's centre plus Vu·e, e the centroid's distance from that centre
// (adE); the input does not say on which side the moment turns relative
// to e, so the two are added, |M| + |Vu|·e, the safe side. Zero without a
// section.
double TwoWayShearDemandStress(const zem::def::CSlabColumnLocation& column, double d, double h, double vu,
                               double mx, double my);

// KDS 14 20 22 4.11.2: two-way shear strength of a slab without shear
// reinforcement, as a stress on b0·d:
//   vc = λ·ks·kbo·fte·cotψ·(cu/d),
//   fte = 0.2√fck, fcc = (2/3)fck, cotψ = √(fte(fte + fcc))/fte,
//   cu = d(25√(ρ/fck) − 300ρ/fck)  (depth of the compression zone),
//   ks = (300/d)^0.25 ≤ 1.1, kbo = 4/√(αs·b0/d) ≤ 1.25,
//   αs 1.0 interior, 1.33 edge, 2.0 corner column;
// ρ the mean ratio of the tension bars of the two directions, taken at
// most 0.03 (the upper end of the range 0.005–0.03 a peer implementation
// gives for the equation; its lower end, which would raise vc, is not
// taken, unverified against the clause text) and at most fck/576, where
// cu/d peaks: beyond it the fitted equation would make more bars weaker.
// vc at most 0.58·fck·cu/d, Vn ≤ 0.58·fck·b0·cu (the limit a peer cites
// as 4.11.2(5); it can only lower vc). Zero for inputs without a meaning
// (no depth, perimeter, strength or bars).
double TwoWayShearStress(double fck, double lambda, double d, double rho, double b0, int location);

}  // namespace kds2018slab

// The four bar layers of a slab face and direction, in list order:
// 0 top x, 1 top y, 2 bottom x, 3 bottom y.
enum enSlabLayer : int { SLAB_TOP_X = 0, SLAB_TOP_Y = 1, SLAB_BOT_X = 2, SLAB_BOT_Y = 3 };

// Slab check and design of KDS 41 30 00:2018 (design code 0x00400001,
// member kind 6). Value layout: def/result_items.h.
class CRcSlabCalcKDS41_30_00_2018 : public zem::core::IZemCodeCalc {
public:
    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override;
    bool Check(const zem::link::CCalcType& type, const zem::link::TResultInputList& inputs,
               zem::def::CZemResult& result) override;
    bool Design(const zem::link::CCalcType& type, zem::def::enZemMode mode, const zem::link::TResultItemList& items,
                const zem::def::CZemInput& input, zem::def::CZemOutput& output) override;

    // Flexure of every face and direction of the element.
    bool CheckFlexure(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
    // Immediate and long-term deflection in both directions.
    bool CheckDeflection(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
    // Bending along a cut line: {M along the line, φMn of the bars crossing it}.
    bool CheckCutline(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
    // Two-way shear at the column under the element: {Vu, φVc, b0, d} of the
    // worst location and way its free edge may run (LocationsToCheck).
    bool CheckTwoWayShear(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
};

}  // namespace zem_kr
