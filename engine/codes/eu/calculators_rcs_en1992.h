#pragma once
// EN 1992-1-1:2004 calculators of reinforcement ratios, shear resistances and
// bar spacings for a beam or column input, with the nationally determined
// parameters of the annex in the design-code id (0x08600000 + annex; an
// annex the table lacks gives the recommended values).
//
// What each calculator reads from the input: the section (CSectionShape,
// rectangle width W and height H; Ac = W·H), the concrete (CMaterialConcrete
// Strength = fck), the member kind (CMembType Element: 2 column, else beam;
// not given, each ratio limit the stricter of the two),
// the member force (CForce1D Fx, tension positive), the partial factors
// (CPartialFactor entries 1 γc and 4 γs: a given factor replaces the annex's
// and must be finite and at least 1.0, else the calculator is refused), the
// strut angle (CShearAngle, 45° when absent), the shear forces (CForce1D Fy,
// Fz, for the German bound of cot θ), and the bars (CSectionRebarBeam,
// CSectionRebarColumn). A yield strength fyk that is not positive and finite
// is refused (std::invalid_argument) wherever a rule reads it.
//
// Axis conventions: shear along y (items 0x0605xxxx, axis 1) acts across the
// height, so its web width bw is H; shear along z (0x0607xxxx, axis 2) and
// items without an axis take bw = W. Lever arm z = 0.9 d (6.2.3(1)).
#include "codes/eu/en1992_annex.h"
#include "core/calculator_helper.h"

namespace zem_eu {

// The input's values every EN 1992-1-1 calculator uses.
struct CEN1992MemberData {
    CEN1992MemberData(const zem::def::enZemCode& code, const zem::def::CZemInput& input);

    const CEN1992AnnexParams* pRow = nullptr;
    double dGammaC = 1.5;
    double dGammaS = 1.15;
    double dFck = 0.0;
    double dWidth = 0.0;   // W
    double dHeight = 0.0;  // H
    double dAc = 0.0;
    bool bColumn = false;
    // CMembType is given; without it the ratios take the stricter of a
    // beam's and a column's, the shear a beam's (a compressive NEd dropped)
    bool bKindGiven = false;
    double dNEd = 0.0;     // axial force, compression positive
    bool bForces = false;  // the input gives its design forces (CForce1D)
    double dVEdY = 0.0;    // shear force along y (|Fy|) and z (|Fz|)
    double dVEdZ = 0.0;
    double dDegree = 45.0; // strut angle θ (degrees)
    double dCotTheta = 1.0;  // cot θ within the row's fixed limits
    // largest aggregate size d_g (mm): the concrete's (CMaterialConcrete
    // dAggregate), else LargestAggregateNotGiven
    double dDg = 0.0;

    // Web width of shear along the item's axis.
    double GetBw(const zem::item::enZemResultItem& item) const;
    double GetBw(const zem::item::EN_ZEM_AXIS_TYPE& axis) const;
    // 9.2.2(5) ρw,min for fck and the links' fyk.
    double GetRhoWMin(double dFck, double dFyk) const;
    // The shear force of the input along the item's axis.
    double GetVEd(const zem::item::enZemResultItem& item) const;
    // cot θ of the strut angle (or of dGivenCot when positive, a cot θ the
    // caller gives) for a member with shear reinforcement under VEd (≤ 0:
    // not given), web bw, lever arm z and axial force NEd (compression
    // positive): within the row's fixed limits, an angle beyond them
    // refused; under the German annex an angle beyond the bound (6.7aDE),
    // which moves with VEd, is taken at the bound, and *pBound (when given)
    // set to it (0 otherwise).
    double GetMemberCotTheta(double dVEd, double dBw, double dZ, double dNEd, double dGivenCot = 0.0,
                             double* pBound = nullptr) const;
};

// Argument roles of the EN 1992-1-1 reinforcement-ratio calculator:
// - GetRhowmin(fck, fyk of the links): 9.2.2(5).
// - GetRhomin(item, fyk, Es, d, cover, MEd, fck): the declared roles, the
//   third number the effective depth d as in GetRhomax (and as the ACI
//   family's calculator reads it). Beams 9.2.1.1(1) with bt the section's
//   width W (the mean width of the tension zone of the rectangle) and d, as
//   the ratio As,min / (bt d); columns 9.5.2(2) with NEd = |Fx| of the
//   input, as As,min / Ac. fck is the input's; the argument serves only an
//   input without concrete. Es, the cover and MEd do not enter these rules.
//   Without CMembType the larger of the beam's and the column's ratio.
// - GetRhomax(item, fyk, Es, d, cover, As, sign): 9.2.1.1(3) or 9.5.2(3);
//   without CMembType the smaller.
// - GetAsmin(arguments of GetRhomin): the area itself, As,min (beams) or
//   max(k NEd/fyd, c Ac) (columns); without CMembType the larger.
// - GetAvmin(axis, fyk of the links, s): Asw,min = ρw,min · s · bw (9.2.2(5)).
// - GetAvreq2DMemb(VEd, VRd,max, fywk, z): the links the design shear asks,
//   Asw/s = VEd / (z fywd cot θ) (6.8), cot θ from the strut angle or the
//   annex's simplified value for two-dimensional members, while |VEd| ≤
//   VRd,max (6.2.3(3)); +∞ beyond it, where no links serve. Whether links
//   are needed at all (|VEd| > VRd,c, 6.2.1(3)) is the caller's decision,
//   as for GetAvreqBeam and GetAvreqColumn.
// The beam ratio cases read these roles: dAssmin 194.69584583765823 (0.26
// fctm/fyk·400·300, 9.2.1.1(1)), before 260.41 (b 300, d = 600 − 65); dAvreq2
// 95.8333 (1e7/(300·fywd), 6.8 with θ 45°), before 0 (argument 2 read as
// VRd,c); both now as expected (DEU and ESP miss on their annex rows).
class CRhoCalculatorRcsEN1992 : public zem::core::IRhoCalculator {
public:
    CRhoCalculatorRcsEN1992(const zem::def::enZemCode& code, const zem::def::CZemInput& input);

    double GetRhowmin(double dFck, double dFyk) const override;
    double GetRhomin(const zem::item::enZemResultItem& item, double dFy, double dEs, double dD, double dCover,
                     double dForce, double dFck) const override;
    double GetRhomax(const zem::item::enZemResultItem& item, double dFy, double dEs, double dD, double dCover,
                     double dAs, zem::item::EN_ZEM_SIGN_TYPE sign) const override;
    double GetAsmin(const zem::item::enZemResultItem& item, double dFy, double dEs, double dD, double dCover,
                    double dForce, double dFck) const override;
    double GetAvmin(const zem::item::EN_ZEM_AXIS_TYPE& axis, double dFyk, double dSpace) const override;
    double GetAvreq2DMemb(double dVEd, double dVRdMax, double dFywk, double dZ) const override;

private:
    double ColumnAsMin(double dFy) const;
    double BeamAsMin(double dFy, double dD, double dFck) const;

    CEN1992MemberData m_data;
};

// Argument roles: as zem::core::IShearCalculator declares them. The axial
// force is the input's for columns; for beams only a tension force counts
// in VRd,c (a compression force would raise it and is left out). A given
// TExtraParam_Vc replaces it (dNEd), and the width and cot θ when set (a
// given cot θ is checked against the same limits as the strut angle).
// The German bound of cot θ (6.7aDE) takes VEd from GetAvreqBeam/Column's
// argument, else the input's shear force along the item's axis, and the
// axial force as it is; a strut angle beyond it is checked at the bound,
// and a given TExtraParam_Vc's dCotThetaAtBound holds the bound taken.
// GetAvreqBeam/Column give the 6.8 reinforcement whatever VRd,max is: the
// caller compares VEd with GetVmax.
class CShearCalculatorRcsEN1992 : public zem::core::IShearCalculator {
public:
    CShearCalculatorRcsEN1992(const zem::def::enZemCode& code, const zem::def::CZemInput& input);

    double GetVc(const zem::item::enZemResultItem& item, double dVEd, double dD, double dAsl,
                 zem::core::TExtraParam_Vc* pExtra) const override;
    double GetVs(const zem::item::enZemResultItem& item, double dD, double dBarArea, double dLegs, double dFywk,
                 double dSpace, zem::core::TExtraParam_Vc* pExtra) const override;
    double GetVn(double dVEd, double dVc, double dVs) const override;
    double GetVmax(const zem::item::enZemResultItem& item, double dD, zem::core::TExtraParam_Vc* pExtra) const override;
    double GetAvreqBeam(const zem::item::enZemResultItem& item, double dD, double dVEd, double dNEd, double dSpace,
                        double dBarArea, double dLegs, double dFywk, double dRhoMin, double& dAvProvided,
                        zem::core::TExtraParam_Vc* pExtra) const override;
    double GetAvreqColumn(const zem::item::enZemResultItem& item, double dD, double dVEd, double dNEd, double dSpace,
                          double dBarArea, double dLegs, double dFywk, double& dAvProvided,
                          zem::core::TExtraParam_Vc* pExtra) const override;

private:
    double GetCotTheta(const zem::item::enZemResultItem& item, double dVEd, double dD,
                       zem::core::TExtraParam_Vc* pExtra) const;
    double GetBw(const zem::item::enZemResultItem& item, const zem::core::TExtraParam_Vc* pExtra) const;
    CEN1992MemberData m_data;
};

// Argument roles of the EN 1992-1-1 bar-spacing calculator:
// - GetSmaxBeam(item, VEd, VRd,c, VRd,max, d, sin α of the links, bar area
//   of one leg, legs, fck): the least of s_l,max (9.2.2(6)) and the spacing at
//   which the links still give ρw,min (9.2.2(5)), over bw = W, with the
//   links' fyk of the input's beam bars (refused when not positive). VEd and
//   VRd,max enter only the German and Spanish annexes' s_l,max; VRd,c enters
//   no rule.
// - GetSmaxColumn(item, -, -, extra): s_cl,tmax (9.5.3(3)) with the smallest
//   main bar of the input and the least section dimension; NaN without main
//   bars.
// - GetSmaxBeamCrack(item): Table 7.3N for the annex row's w_max (7.3.1(5);
//   the input names no exposure class: the strictest value for reinforced
//   members, 0.3 mm by Table 7.1N (XC2 to XC4, XD, XS), quasi-permanent
//   loads) and the steel stress of the cracked elastic section under the
//   input's moment My; NaN where the table has no value (σs above 360 MPa).
// - CalcClearDistRebar, CalcLayerDistRebar(φ): 8.2(2) with the concrete's
//   d_g; where it is not given, 32 mm (LargestAggregateNotGiven).
class CSmaxCalculatorRcsEN1992 : public zem::core::ISmaxCalculator {
public:
    CSmaxCalculatorRcsEN1992(const zem::def::enZemCode& code, const zem::def::CZemInput& input);

    double GetSmaxBeam(const zem::item::enZemResultItem& item, double dVEd, double dVRdc, double dVRdMax, double dD,
                       double dSinAlpha, double dBarArea, double dLegs, double dFck,
                       zem::core::TExtraParam_Vc* pExtra) const override;
    double GetSmaxColumn(const zem::item::enZemResultItem& item, double dArg1, double dArg2,
                         zem::core::TExtraParam_Vc* pExtra) const override;
    double GetSmaxBeamCrack(const zem::item::enZemResultItem& item) const override;
    double CalcClearDistRebar(double dDia) const override;
    double CalcLayerDistRebar(double dDia) const override;

private:
    CEN1992MemberData m_data;
    const zem::def::CZemInput& m_input;
};

// Registers the three calculators for the recommended values and every annex
// of the table. False when any was registered already.
bool RegisterEN1992Calculators();

}  // namespace zem_eu
