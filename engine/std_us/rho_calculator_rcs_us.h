#pragma once
// Reinforcement ratios of the ACI 318 family (ACI 318, KDS 41, Thai 2021,
// Taiwan USD 112): one calculator, the code's numbers in a rule table that
// the code module hands in. Units are the code's (MPa and mm, or kgf/cm²
// and cm), numbers as they stand.
#include "core/calculator_helper.h"
#include "core/zem_part_helper.h"

#include <functional>

namespace std_us {

struct TRcsUSRatioRules {
    // Beam minimum (ACI 318-19 9.6.1.2): max(dRhoMinSqrt·√f'c, dRhoMinConst)/fy.
    double dRhoMinSqrt = 0.25;
    double dRhoMinConst = 1.4;
    // Columns (10.6.1.1) and columns of special moment frames (18.7.4.1).
    double dColumnRhoMin = 0.01;
    double dColumnRhoMax = 0.08;
    double dColumnRhoMaxSMF = 0.06;
    // Beams of special moment frames (18.6.3.1): ratio by fy and f'c.
    std::function<double(double fy, double fc)> fnRhoMaxSeis = [](double, double) { return 0.025; };
    // Minimum shear reinforcement (9.6.3.4): max(dAvMinSqrt·√f'c, dAvMinConst)·bw/fyt.
    double dAvMinSqrt = 0.062;
    double dAvMinConst = 0.35;
    // Minimum torsion bars (9.6.4.3): dAlMinSqrt·√f'c·Acp/fy less
    // max(At/s, dAtMinConst·bw/fyt)·ph·fyt/fy.
    double dAlMinSqrt = 0.42;
    double dAtMinConst = 0.175;
    double dPhiShear = 0.75;  // 21.2.1(b)
    // Walls (11.6.1, Table 11.6.1): bars up to dWallSmallBar in diameter with
    // fy ≥ dWallSmallBarFy take the low ratios (0.0012 vertical, 0.0020
    // horizontal), other bars 0.0015 and 0.0025; above 0.5φVc, 11.6.2
    // (WallRhoMinLongitudinal, WallRhoMinTransverse).
    double dWallSmallBar = 16.0;
    double dWallSmallBarFy = 420.0;
    // Depth over lw of the wall section whose horizontal bars give the
    // in-plane shear strength the ρt cap of 11.6.2 refers to: 1 (Acv = h·lw,
    // ACI 318-14 11.5.4.8, 318-19 11.5.4.3); ACI 318-11 11.9.9.1 with
    // 11.9.4 takes Vs = Av·fy·d/s on d = 0.8lw.
    double dWallShearDepth = 1.0;
    // Where above 0: that depth over lw for a wall outside a special seismic
    // system, whose check takes Vs on it (KDS 41 30 00:2018 judges such a
    // wall by KDS 14 20 22 4.10, Vs = Av·fy·d/s, d = 0.8lw).
    double dOrdinaryWallShearDepth = 0.0;
    // Special structural walls (ACI 318-19 18.10.2.1; 318-14 and 318-11
    // 21.9.2.1 alike): ρl and ρt at least 0.0025 where Vu exceeds
    // dSpecialWallShear·λ·√f'c·Acv (SI 0.083, US 1, kgf/cm² 0.265), √f'c at
    // most dSpecialWallSqrtFcMax where that is above 0.
    double dSpecialWallShear = 0.083;
    double dSpecialWallSqrtFcMax = 0.0;
};

// Minimum distributed ratios of cast-in-place walls with deformed bars,
// ACI 318-14 and 318-19 11.6 (KDS 14 20 72 adopts them). One coding of the
// clause for the ratio calculator and the wall checks and designs.
// `smallBars`: the bars of that direction are small enough with fy high
// enough for the low row of Table 11.6.1 (WallSmallBars).
// 11.6.1, Vu ≤ 0.5φVc: ρl 0.0012 (small bars) or 0.0015.
// 11.6.2(a), Vu > 0.5φVc: ρl ≥ max(0.0025, 0.0025 + 0.5(2.5 − hw/lw)(ρt − 0.0025))
// with ρt the provided transverse ratio, but need not exceed the ρt that
// strength requires (11.5.4.3; 318-14 11.5.4.8). That ρt is taken not below
// the 0.0025 of 11.6.2(b), so ρl never drops under 0.0025; a negative
// `rhoTRequired` (not known) leaves the cap out.
double WallRhoMinLongitudinal(double vu, double phiVc, double hwOverLw, double rhoT, double rhoTRequired,
                              bool smallBars);
// The ρt that in-plane shear strength requires, from Vn = (αcλ√fc' +
// ρt·fyt)·Acv (ACI 318-19 11.5.4.3; 318-14 11.5.4.8): (Vu − φVc)/(φ·fyt·Acv),
// not below 0; fyt already limited by 20.2.2.4. −1 (not known) without fyt
// or Acv. One coding for the ratio calculator and the wall design.
double WallRhoTRequired(double vu, double phiVc, double phi, double fyt, double acv);
// 11.6.1: ρt 0.0020 (small bars) or 0.0025; 11.6.2(b), Vu > 0.5φVc: 0.0025.
double WallRhoMinTransverse(double vu, double phiVc, bool smallBars);
// 18.10.2.1: the least ρl and ρt of a special structural wall, 0.0025 where
// Vu > coef·λ·√f'c·Acv (√f'c at most sqrtFcMax where that is above 0), else
// 0 (11.6 governs). One coding for the ratio calculator and the wall design.
double SpecialWallRhoMin(double vu, double lambda, double fc, double acv, double coef, double sqrtFcMax);
// Table 11.6.1, deformed bars: diameter up to `smallBarDia` with fy at least
// `smallBarFy` (No. 16 and 420 MPa in ACI 318M; D16 and 400 MPa in KDS).
bool WallSmallBars(double db, double fy, double smallBarDia, double smallBarFy);

// The largest longitudinal ratio of a column of the input's member:
// dColumnRhoMaxSMF in a special moment frame (ACI 318-19 18.7.4.1; KDS 14
// 20 80 alike) and where the input leaves the frame class unknown
// (zem::core::MissingFrameClass: the lower limit), else dColumnRhoMax
// (10.6.1.1). The column checks and designs and the ratio calculator read it.
double ColumnRhoMaxOf(const TRcsUSRatioRules& rules, const zem::def::CZemInput& input);

// ρ of the ACI family. Positional arguments, as each operation names them;
// f'c, the section and the member kind come from the input; the stress
// block (α, β1, εcu) and the least net tensile strain of flexural members
// from the code's parts.
class CRhoCalculatorRcsUS : public zem::core::IRhoCalculator {
public:
    CRhoCalculatorRcsUS(const zem::def::enZemCode& code, const zem::def::CZemInput& input,
                        const zem::core::CZEMResultBase* result, const TRcsUSRatioRules& rules);

    // (item, fy, Es, -, -, -, -): beams max(0.25√f'c, 1.4)/fy, NaN without
    // f'c; columns 0.01; without CMembType the larger of the two.
    double GetRhomin(const zem::item::enZemResultItem& item, double dFy, double dEs, double dD, double dCover,
                     double dForce, double dFck) const override;
    // (item, fy, Es, -, -, -, sign): beams α·β1·(f'c/fy)·εcu/(εcu + εt,min)
    // with εty = fy/Es; columns 0.08, 0.06 in special moment frames
    // (18.7.4.1: bSeismic with SystemType 1) and where the input leaves the
    // class unknown (the lower); never above the input's dRhoMaxLimit;
    // without CMembType the smaller of the beam's and the column's.
    double GetRhomax(const zem::item::enZemResultItem& item, double dFy, double dEs, double dD, double dCover,
                     double dAs, zem::item::EN_ZEM_SIGN_TYPE sign) const override;
    // (axis, fyt, -): Av,min/s with bw the section's height for axis 1 and
    // its width for axis 2; fyt within the code's shear-bar limit.
    double GetAvmin(const zem::item::EN_ZEM_AXIS_TYPE& axis, double dFyt, double dArg) const override;
    // (Vu, Vc, fyt, d): (Vu/φ − Vc)/(fyt·d), never below 0; fyt within the
    // code's shear-bar limit.
    double GetAvreq2DMemb(double dVu, double dVc, double dFyt, double dD) const override;
    // (At/s, ph, fyt, fy): 22.7.6.1, θ = 45°: (At/s)·ph·(fyt/fy); fy and fyt
    // each within the torsion-bar limit of the code's material part
    // (22.7.2.2, Table 20.2.2.4(a)).
    double GetAlreq(double dAtPerS, double dPh, double dFyt, double dFy) const override;
    // (At/s, ph, fyt, fy, Acp): 9.6.4.3, never below 0; fy and fyt within
    // the same limit, bw the web of the input's rectangle or T (0 for other
    // shapes, which leaves the 0.175·bw/fyt floor out: the larger minimum).
    double GetAlmin(double dAtPerS, double dPh, double dFyt, double dFy, double dAcp) const override;
    // (fy): ratio limit of beams in special moment frames.
    double GetRhoMaxSeis(const double& dFy) const override;
    // A zem::core::CFlexureAsReq: the tension area of the rectangle b × h,
    // b the width of the input's section (the web of a T) and d, h the
    // request's, that gives φMn ≥ Mu by the code's stress block and φ
    // (zem::core::SolveRequiredTension: the design of least total area
    // As + As', εt at least the code's least net tensile strain, compression
    // bars added at the request's dc' where they save steel or tension bars
    // alone fall short; that added area is left in the request,
    // CFlexureAsReq::GetAsCompressionAdded). The design passes the beam
    // check's own reading of φMn (zem::core::CheckedStrength). +∞ when no
    // such design exists; 0 for Mu = 0.
    // Another request type, an input without a rectangular or T section, a
    // request whose h is not the section's depth or whose d exceeds it
    // (both values named), a request without a positive fy, Es or d, no
    // concrete strength, or a code without its stress-block parts throws
    // std::invalid_argument.
    double GetAsreq(zem::core::IAsReq* request) const override;
    // Walls, (item, Vu, φVc, φVn): vertical ratio for 0x3A1E0040, horizontal
    // for 0x3B1E0040, by WallRhoMinLongitudinal and WallRhoMinTransverse
    // with the input's wall bars (ρt of both faces), hw/lw of
    // calcbase::WallMinimumSteelAspect (the smaller of the whole wall's and
    // the storey's, 0 when neither is given, which takes the largest ratio)
    // and lw the section's height; a special structural wall (the code's
    // earthquake part, IsVeSpecial, a wall member), or a wall whose class
    // the input leaves unknown, also SpecialWallRhoMin for both and, up to
    // hw/lw 2, ρl at least its ρt (18.10.4.3). The ρt that strength
    // requires by WallRhoTRequired (Acv = h·lw·dWallShearDepth, or
    // dOrdinaryWallShearDepth outside a special system, the shallower of the
    // two where the class is unknown; fyt of the horizontal bars
    // within the code's shear-bar limit of its material part); not known
    // without bars or section. φVn is not read.
    double GetRhominWall(const zem::item::enZemResultItem& item, double dVu, double dPhiVc, double dPhiVn) const;

    const TRcsUSRatioRules& GetRules() const { return m_rules; }

private:
    double Fc() const;
    // fy within the code's limit for reinforcement of `type` (shear,
    // torsion), from its material part.
    double LimitedFy(double fy, zem::item::EN_ZEM_ITEM_TYPE type) const;
    // fyt within the shear-bar limit of the code's material part.
    double ShearBarFy(double dFyt) const;
    // Width b of the input's section (the web of a T) and its depth h in the
    // bending direction (its height, a T's total height); false for other
    // shapes.
    bool MemberSection(double& b, double& h) const;
    bool IsColumn() const;
    // CMembType is given: without it the member may be a beam or a column.
    bool MemberKindGiven() const;
    double ColumnRhoMax() const;
    // The record declares a special moment frame (zem::core::ReadFrameClass).
    bool IsSpecialMomentFrame() const;
    // A wall member of a special system (the earthquake part, IsVeSpecial),
    // or one whose class the input leaves unknown.
    bool MayBeSpecialWall() const;
    double MaxLimit(double rho) const;

    zem::def::enZemCode m_code;
    const zem::def::CZemInput& m_input;
    TRcsUSRatioRules m_rules;
    zem::core::CZemPartHelper m_parts;
};

}  // namespace std_us
