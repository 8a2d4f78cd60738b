#pragma once
// EN 1993-1-1:2005 6.3: buckling of the member. Flexural, torsional and
// torsional-flexural buckling (6.3.1), lateral-torsional buckling (6.3.2)
// with the moment factors of ENV 1993-1-1:1992 Annex F, and bending with
// axial compression (6.3.3, Annex B method 2). Axes and result names as in
// codes/eu/en1993_member_check.h.
#include "codes/eu/en1993_section_interaction.h"

#include <array>
#include <vector>

namespace zem_eu {

struct CStlMemberInputEN1993;

// Table 6.2: buckling curves about the strong (first) and the weak axis.
// Rolled hollow sections take the cold-formed curve c (the making type does
// not say hot-finished); the making not given, each axis the worse of the
// rolled and the welded curve.
std::array<enBucklingCurve, 2> BucklingCurvesEN1993(enStlFamily family, zem::lib::enFabrication fab, double dH,
                                                    double dB, double dTf, double dTw, bool bS460 = false);
// Table 6.4 (6.3.2.2, general case): LTB curve.
enBucklingCurve LTBCurveGeneral(enStlFamily family, zem::lib::enFabrication fab, double dH, double dB);
// 6.3.1.4 with EN 1993-1-3 6.2.3(5), (7): elastic torsional buckling load
// (6.33) with i0^2 = iy^2 + iz^2 + y0^2 + z0^2, and the torsional-flexural one
// (6.35) of a section symmetric about one axis, `dNcrSym` the flexural load
// about that axis of symmetry and `dY0` the distance of the shear centre
// from the centroid along it.
double TorsionalBucklingLoadEN1993(double dG, double dIt, double dE, double dIw, double dLt, double dI0Sq);
double TorsionalFlexuralBucklingLoad(double dNcrSym, double dNcrT, double dY0, double dI0Sq);
// Torsional-flexural buckling of a section with no axis of symmetry (a
// single angle), Timoshenko and Gere, Theory of Elastic Stability 5.4, as
// NCCI SN001a gives it: the least root of
//   i0^2 (N - N_u)(N - N_v)(N - N_T) - N^2 u0^2 (N - N_v) - N^2 v0^2 (N - N_u) = 0,
// N_u, N_v the flexural loads about the principal axes, (u0, v0) the shear
// centre from the centroid along u and v, i0^2 = (I_u + I_v)/A + u0^2 + v0^2.
// With v0 = 0 it is (6.35) of N_u and N_T, or N_v where that is lower.
double TorsionalFlexuralBucklingLoadGeneral(double dNcrU, double dNcrV, double dNcrT, double dU0, double dV0,
                                            double dI0Sq);

// C1 of a moment diagram given at five equally spaced stations (the ends and
// the quarter points): end moments alone (intermediate stations on the line
// between them) give the end-moment ratio psi and C1 of ENV 1993-1-1:1992
// Annex F Table F.1.1 (k = 1), the lower of the two tabulated values around
// psi; any other diagram, or none, gives 1.0 (uniform moment, the least
// C1). `pPsi` receives psi, or stays untouched when the diagram is not linear.
double MomentFactorC1(const std::array<double, 5>& aM, double* pPsi = nullptr);
// C1 of Table F.1.1 (k = 1) for the end-moment ratio psi, the lower of the
// two tabulated values around it.
double MomentFactorC1OfPsi(double dPsi);
// The end-moment ratios of the stretches of length dLs (between points
// braced laterally, or across the plane of bending) of a member of length
// dL whose moment diagram runs linearly from dM0 to dM1: of the most uniform
// stretch (dHi) and of the least (dLo). The input does not place the
// restraints, so a stretch may lie anywhere along the member. A stretch as
// long as the member is the member; no stretch (dLs 0), no length (dL 0) or
// a stretch longer than the member (its diagram beyond the member's ends not
// given) gives psi = 1, uniform moment, the safe side of C1, C_m and k_c
// alike.
struct SPsiRange {
    double dLo = 1.0, dHi = 1.0;
};
SPsiRange StretchPsi(double dM0, double dM1, double dL, double dLs);
// C3 of ENV 1993-1-1:1992 Annex F for the monosymmetry term of (F.2), for
// the sign of zj (Mcr falls as C3 rises when zj < 0, rises with C3 when
// zj > 0): a linear diagram of end-moment ratio psi, Table F.1.1 (k = 1),
// of the two tabulated values around psi the one giving the lower Mcr.
double MomentFactorC3(double dPsi, bool bZjNegative);
// One row of ENV 1993-1-1:1992 Annex F, k = 1: C1, C3 and C2 of one
// loading (C2 0 for end moments, Table F.1.1, which has no transverse load).
struct SMomentFactorRow {
    double dC1, dC3;
    const char* szLoading;
    double dC2 = 0.0;
};
// Every row of Tables F.1.1 (end moments, psi = 1, 3/4, ..., -1) and F.1.2
// (transverse loads) for k = 1. Without a linear moment diagram the check
// takes, of these rows, the one giving the lowest Mcr, C1 and C3 of the
// same row.
const std::vector<SMomentFactorRow>& MomentFactorRowsK1();
// C2 of the transverse load a caller's C1 may name: a C1 of a row of Tables
// F.1.1 or F.1.2 (k = 1), or of a later table's transverse load (1.127,
// 1.348), to the tables' three decimals is that row's (0 for end moments,
// Table F.1.1, no transverse load); any other C1 within two-decimal rounding
// (0.005) of a transverse load of either may be that load given rounded and
// takes the largest C2 of those rows (1.13: 0.459; 1.35: 0.630; 1.56, which
// 1.563 of psi = 1/4 and 1.565 of the fixed-end point load both round to:
// 1.267); any other C1, 0.
double TransverseLoadFactorC2(double dC1);
// ENV 1993-1-1:1992 Annex F F.1.2: zj = zs - 0.5 ∫(y^2 + z^2) z dA / Iy of
// `shape`'s plates, z positive towards the compressed flange (the top one
// when bTopCompressed, i.e. My >= 0): positive when the flange of the larger
// Iz is compressed. 0 for doubly symmetric sections, for bending about an
// axis of symmetry (channels, double channels) and for sections F.1.2 does
// not cover (closed, round, single angles).
double MonosymmetryZj(const zem::lib::IAlignedShape& shape, bool bTopCompressed);
// The height above the shear centre of a transverse load the input does not
// place, on its destabilising side: the load on the flange face farther from
// the shear centre, acting towards it (z_g of (F.2) > 0; for an I or H h/2).
// Of a section whose shear centre is not found here (closed, round), the
// extreme fibre's distance from the centroid. bAcrossZ: of a load across z
// (bending about z, a section whose major axis is z), measured along y to
// the farther edge (for a T b/2).
double DestabilisingLoadHeight(const zem::lib::IAlignedShape& shape, bool bAcrossZ = false);
// Annex B Table B.3 (linear moment diagram): Cm = 0.6 + 0.4 psi >= 0.4.
double EquivalentMomentFactorLinear(double dPsi);
// 6.3.2.3(2) Table 6.6 (linear moment diagram): kc = 1 / (1.33 - 0.33 psi).
double CorrectionFactorKcLinear(double dPsi);
// kc of Table 6.6 of a linear moment diagram known by its moment factors,
// C1 of ENV 1993-1-1:1992 Table F.1.1 (k = 1, MomentFactorC1) and C_mLT of
// Annex B Table B.3 (0.6 + 0.4 psi >= 0.4): the one rule of the design
// code's check, which derives both from the diagram's psi, and of the EC3
// report, whose caller gives them. kc = 1/(1.33 - 0.33 psi) at the least
// upper bound of the psi both factors allow: C_mLT names psi above 0.4 and
// allows -1 to -1/2 at 0.4; a tabulated C1 allows the psi of its row down to
// the next (2.927: -3/4 alone; 2.752, the lower value between -3/4 and -1
// but read between -1/2 and -3/4 near -0.55, up to -1/2). So kc is that of
// psi itself for psi >= -1/2 and at -3/4, and of -1/2 between -1/2 and -1
// otherwise (the safe side: kc rises with psi). Factors that name no
// common psi (or a C1 of no linear diagram) give the larger of the two
// upper bounds, C1 read to the row at or below it where C1 rises (psi 1 to
// -3/4), C_mLT to (C_mLT - 0.6)/0.4 within [-1/2, 1]. A factor of 0 or less
// counts as 1 (not given: uniform moment, kc = 1).
double CorrectionFactorKcFromFactors(double dC1, double dCmLT);

// How lateral-torsional buckling is checked (6.3.2).
enum class enLTBMethod {
    NotSusceptible,  // 6.3.2.1(2): square box, circular hollow and solid round sections
    Rolled6323,      // 6.3.2.3: rolled and equivalent welded I and H sections, Table 6.5
    General6322,     // 6.3.2.2: every other open section, Table 6.4
};

// 6.3.1: N_cr, slenderness and chi of flexural buckling about both principal
// axes (u and v of a single angle, whose axes are inclined) and, for open
// sections, of torsional and torsional-flexural buckling; N_b,Rd of the
// least mode and whether 6.3.1.2(4) lets the buckling check be left out
// (every mode's lambda <= 0.2 or N_Ed/N_cr <= 0.04).
void FlexuralBucklingEN1993(const CStlMemberInputEN1993& in, const zem::lib::IAlignedShape& shape,
                            const CPlateModel& model, const SDims& d, CStlMemberCheckEN1993& r);
// 6.4.4: two angles or channels back to back that the input does not say
// are connected (no connectors' spacing, Table 6.9) are not one member:
// N_b,Rd is twice that of one angle or channel buckling alone under half the
// force (its own 6.3.1, principal axes and torsional-flexural modes
// included), the integral member's kept in dNbRdIntegral.
void BuiltUpMemberEN1993(const CStlMemberInputEN1993& in, const zem::lib::IAlignedShape& shape,
                         CStlMemberCheckEN1993& r);
// 6.3.2: the method for the section, M_cr with C1 and C3, chi_LT and M_b,Rd;
// of a single angle about its major principal axis u (M_cr on I_v, W_el,u),
// not checked under a moment off that axis.
void LateralTorsionalBucklingEN1993(const CStlMemberInputEN1993& in, const zem::lib::IAlignedShape& shape,
                                    const SDims& d, CStlMemberCheckEN1993& r);
// 6.3.3: the factors of Annex B (method 2), (6.61) and (6.62) at the design
// forces and their utilisation in load factor form.
void MemberInteractionEN1993(const CStlMemberInputEN1993& in, const CPlateModel& model, CStlMemberCheckEN1993& r);

}  // namespace zem_eu
