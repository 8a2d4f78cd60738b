#include "codes/eu/en1993_member_buckling.h"

#include "codes/eu/en1993_member_check.h"
#include "lib/aligned_shapes.h"
#include "lib/plated_shapes.h"
#include "lib/member_bounds.h"
#include "lib/principal_axes.h"
#include "lib/sect_prop_maker.h"
#include "lib/tol/tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace zem_eu {

namespace {

constexpr double kPiBuckling = 3.14159265358979323846;
using zem::lib::FAB_NOT_GIVEN;
using zem::lib::FAB_ROLLED;
using zem::lib::FAB_WELDED;

// The more severe of two buckling curves (a0 to d: imperfection factor rising).
enBucklingCurve Worse(enBucklingCurve a, enBucklingCurve b) { return a < b ? b : a; }

}  // namespace

std::array<enBucklingCurve, 2> BucklingCurvesEN1993(enStlFamily family, zem::lib::enFabrication fab, double dH,
                                                    double dB, double dTf, double dTw, bool bS460) {
    using C = enBucklingCurve;
    if (fab == FAB_NOT_GIVEN) {
        // making not given: about each axis the worse of the rolled and the welded curve
        const auto r = BucklingCurvesEN1993(family, FAB_ROLLED, dH, dB, dTf, dTw, bS460);
        const auto w = BucklingCurvesEN1993(family, FAB_WELDED, dH, dB, dTf, dTw, bS460);
        return {{Worse(r[0], w[0]), Worse(r[1], w[1])}};
    }
    const bool rolled = fab == FAB_ROLLED;
    switch (family) {
    case enStlFamily::I:
        if (rolled) return BucklingCurvesRolledI(CISection{dH, dB, dTf, dTw}, bS460);
        return dTf <= 40.0 ? std::array<C, 2>{{C::b, C::c}} : std::array<C, 2>{{C::c, C::d}};  // welded I
    case enStlFamily::Box:
        // a rolled hollow section is hot-finished (a, S460 a0) or cold-formed
        // (c); the input does not say which: the cold-formed curve
        if (rolled) return {{C::c, C::c}};
        // welded box: thick welds (a > 0.5 tf, full penetration of plates
        // welded into a box) with b/tf < 30 and h/tw < 30 give c, else b
        if (dB / dTf < 30.0 && dH / dTw < 30.0) return {{C::c, C::c}};
        return {{C::b, C::b}};
    case enStlFamily::Tube:
        // hot-finished a (a0), cold-formed c, welded c: as the box, the
        // cold-formed curve for a rolled tube
        return {{C::c, C::c}};
    case enStlFamily::Angle:
    case enStlFamily::DoubleAngle: return {{C::b, C::b}};  // L sections
    default: return {{C::c, C::c}};                       // U, T and solid sections
    }
}

enBucklingCurve LTBCurveGeneral(enStlFamily family, zem::lib::enFabrication fab, double dH, double dB) {
    // Table 6.4; the making not given: the worse of the rolled and the welded curve
    if (fab == FAB_NOT_GIVEN)
        return Worse(LTBCurveGeneral(family, FAB_ROLLED, dH, dB), LTBCurveGeneral(family, FAB_WELDED, dH, dB));
    if (family == enStlFamily::I) {
        if (fab == FAB_ROLLED) return dH / dB <= 2.0 ? enBucklingCurve::a : enBucklingCurve::b;
        return dH / dB <= 2.0 ? enBucklingCurve::c : enBucklingCurve::d;
    }
    return enBucklingCurve::d;  // other cross-sections
}

double TorsionalBucklingLoadEN1993(double dG, double dIt, double dE, double dIw, double dLt, double dI0Sq) {
    // EN 1993-1-3 (6.33a)
    return (dG * dIt + kPiBuckling * kPiBuckling * dE * dIw / (dLt * dLt)) / dI0Sq;
}

double TorsionalFlexuralBucklingLoad(double dNcrSym, double dNcrT, double dY0, double dI0Sq) {
    // EN 1993-1-3 (6.35)
    const double beta = 1.0 - dY0 * dY0 / dI0Sq;
    const double r = dNcrT / dNcrSym;
    return dNcrSym / (2.0 * beta) * (1.0 + r - std::sqrt((1.0 - r) * (1.0 - r) + 4.0 * (dY0 * dY0 / dI0Sq) * r));
}

double TorsionalFlexuralBucklingLoadGeneral(double dNcrU, double dNcrV, double dNcrT, double dU0, double dV0,
                                            double dI0Sq) {
    // the least root of i0^2 (N - Nu)(N - Nv)(N - NT) - N^2 u0^2 (N - Nv)
    // - N^2 v0^2 (N - Nu) = 0. The cubic is negative at N = 0 and changes
    // sign at most once below n0, the least of Nu, Nv and NT (the next root
    // lies at or above it): bisection on N / n0 below it, or n0 itself where
    // the cubic stays negative up to it (that mode does not couple)
    const double n0 = std::min({dNcrU, dNcrV, dNcrT});
    if (!(n0 > 0.0)) return 0.0;
    if (!std::isfinite(dNcrU) || !std::isfinite(dNcrV)) return dNcrT;  // no flexure to couple with
    if (!std::isfinite(dNcrT)) return std::min(dNcrU, dNcrV);
    const double u = dNcrU / n0, v = dNcrV / n0, t = dNcrT / n0, a = dU0 * dU0 / dI0Sq, b = dV0 * dV0 / dI0Sq;
    auto f = [&](double x) { return (x - u) * (x - v) * (x - t) - x * x * a * (x - v) - x * x * b * (x - u); };
    double lo = 0.0, hi = 1.0 - 1.0e-9;
    if (f(hi) < 0.0) return n0;
    for (int i = 0; i < 200 && hi - lo > 1.0e-15; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) < 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi) * n0;
}

namespace {
// ENV 1993-1-1:1992 Annex F Table F.1.1, end moments, k = 1: psi = 1, 3/4, ..., -1
constexpr double kC1EndMoments[9] = {1.000, 1.141, 1.323, 1.563, 1.879, 2.281, 2.704, 2.927, 2.752};
constexpr double kC3EndMoments[9] = {1.000, 0.998, 0.992, 0.977, 0.939, 0.855, 0.676, 0.366, 0.000};
// The exports refuse a C1 outside the range of this table (lib/member_bounds.h
// holds it below the code libraries): the two must span the same values.
constexpr bool C1TableSpansTheBound() {
    double lo = kC1EndMoments[0], hi = kC1EndMoments[0];
    for (double c : kC1EndMoments) lo = c < lo ? c : lo, hi = c > hi ? c : hi;
    return lo == zem::lib::kC1EnvAnnexF.lowest && hi == zem::lib::kC1EnvAnnexF.highest;
}
static_assert(C1TableSpansTheBound(), "the C1 bound of lib/member_bounds.h no longer spans Table F.1.1");
}  // namespace

double MomentFactorC1(const std::array<double, 5>& aM, double* pPsi) {
    const double m0 = aM[0], m4 = aM[4];
    double mmax = 0.0;
    for (double m : aM) mmax = std::max(mmax, std::fabs(m));
    if (!(mmax > 0.0) || !std::isfinite(mmax)) return 1.0;
    for (int i = 1; i < 4; ++i)
        if (std::fabs(aM[i] - (m0 + (m4 - m0) * i / 4.0)) > 1.0e-6 * mmax) return 1.0;  // span loads: not linear
    const double big = std::fabs(m0) >= std::fabs(m4) ? m0 : m4, small = std::fabs(m0) >= std::fabs(m4) ? m4 : m0;
    const double psi = small / big;  // same signs: single curvature, psi > 0
    if (pPsi) *pPsi = psi;
    return MomentFactorC1OfPsi(psi);
}

double MomentFactorC1OfPsi(double dPsi) {
    // ENV 1993-1-1:1992 Annex F Table F.1.1, end moments, k = 1: psi = 1, 3/4, ..., -1
    const double u = (1.0 - std::max(-1.0, std::min(1.0, dPsi))) * 4.0;  // 0 at psi = 1, 8 at psi = -1
    const int i = std::min(7, static_cast<int>(std::floor(u)));
    if (u - i <= 1.0e-12) return kC1EndMoments[i];
    return std::min(kC1EndMoments[i], kC1EndMoments[i + 1]);
}

SPsiRange StretchPsi(double dM0, double dM1, double dL, double dLs) {
    // psi of a stretch whose ends carry u and v: the smaller over the larger
    const auto psiOf = [](double u, double v) {
        const bool uBig = std::fabs(u) >= std::fabs(v);
        const double big = uBig ? u : v, small = uBig ? v : u;
        return big != 0.0 ? small / big : 1.0;
    };
    SPsiRange r;
    // no stretch, or a member of no known length: uniform moment, the limit
    // of a short stretch and the safe side of every factor
    if (!(dLs > 0.0) || !(dL > 0.0)) return r;
    // a stretch longer than the member runs on past its ends, over moments
    // the input does not give (the member is one piece of it): uniform
    // moment, as where the stretch is not given
    if (dLs > dL + zem::lib::tol::CZEMTolerance::GetMergeTolerance()) return r;
    if (dLs >= dL * (1.0 - 1.0e-9)) {
        r.dLo = r.dHi = psiOf(dM0, dM1);
        return r;
    }
    // the stretch at either end; psi is the larger the nearer the stretch
    // lies to the larger end moment, the least where it is centred on the
    // diagram's zero (-1)
    const double f = dLs / dL, d = (dM1 - dM0) * f;
    const double a = psiOf(dM0, dM0 + d), b = psiOf(dM1 - d, dM1);
    r.dHi = std::max(a, b), r.dLo = std::min(a, b);
    if (dM1 != dM0) {
        const double zero = -dM0 / (dM1 - dM0);  // where M = 0, over L
        if (zero - f / 2.0 >= 0.0 && zero + f / 2.0 <= 1.0) r.dLo = -1.0;
    }
    return r;
}

double EquivalentMomentFactorLinear(double dPsi) { return std::max(0.4, 0.6 + 0.4 * dPsi); }

double CorrectionFactorKcLinear(double dPsi) { return 1.0 / (1.33 - 0.33 * dPsi); }

double CorrectionFactorKcFromFactors(double dC1, double dCmLT) {
    const double c1 = dC1 > 0.0 ? dC1 : 1.0, cm = dCmLT > 0.0 ? dCmLT : 1.0;
    constexpr double kTol = 1.0e-9;
    // Table B.3, linear diagram: C_mLT = 0.6 + 0.4 psi >= 0.4, one psi above
    // 0.4, every psi from -1 to -1/2 at 0.4
    const double psiCm = std::max(-0.5, std::min(1.0, (cm - 0.6) / 0.4));
    const double loCm = psiCm <= -0.5 + kTol ? -1.0 : psiCm;
    // Table F.1.1 as MomentFactorC1 gives it: a psi between two rows takes
    // the lower value, so C1 rises from row 0 (psi 1) to row 7 (-3/4). Of a
    // C1 on that branch, the row at or below it bounds psi from above.
    int row = 0;
    for (int i = 1; i < 8; ++i)
        if (kC1EndMoments[i] <= c1 + kTol) row = i;
    const double hiC1 = 1.0 - row / 4.0;
    // A tabulated C1 names the psi it stands for: row i <= 6 (psi_i - 1/4,
    // psi_i], read as the lower value between rows or as the row itself;
    // 2.927 psi = -3/4 alone. 2.752 is the lower value between -3/4 and -1,
    // but read between the rows -1/2 and -3/4 it stands for psi near -0.55:
    // it bounds psi by -1/2 only. Where C_mLT names a psi within them, the
    // least upper bound of psi both allow gives kc.
    for (int i = 0; i < 9; ++i) {
        if (std::fabs(c1 - kC1EndMoments[i]) > kTol) continue;
        const double hi = i <= 7 ? 1.0 - i / 4.0 : -0.5, lo = i <= 6 ? hi - 0.25 : i == 7 ? -0.75 : -1.0;
        if (std::max(lo, loCm) <= std::min(hi, psiCm) + kTol) return CorrectionFactorKcLinear(std::min(hi, psiCm));
        break;
    }
    // the factors name no common psi (or C1 is none of a linear diagram):
    // the larger of the two bounds, kc rising with psi, is the safe side
    return CorrectionFactorKcLinear(std::max(hiC1, psiCm));
}

const std::vector<SMomentFactorRow>& MomentFactorRowsK1() {
    static const std::vector<SMomentFactorRow> rows = [] {
        std::vector<SMomentFactorRow> v;
        static const char* psi[9] = {"end moments, psi = 1",     "end moments, psi = 3/4",  "end moments, psi = 1/2",
                                     "end moments, psi = 1/4",   "end moments, psi = 0",    "end moments, psi = -1/4",
                                     "end moments, psi = -1/2",  "end moments, psi = -3/4", "end moments, psi = -1"};
        for (int i = 0; i < 9; ++i) v.push_back({kC1EndMoments[i], kC3EndMoments[i], psi[i]});
        // Table F.1.2, transverse loads, k = 1
        v.push_back({1.132, 0.525, "uniform load, simply supported", 0.459});
        v.push_back({1.285, 0.753, "uniform load, ends fixed", 1.562});
        v.push_back({1.365, 1.730, "point load at mid-span, simply supported", 0.553});
        v.push_back({1.565, 2.640, "point load at mid-span, ends fixed", 1.267});
        v.push_back({1.046, 1.120, "two point loads at the quarter points", 0.430});
        return v;
    }();
    return rows;
}

namespace {

// The shear centre (xs, ys) of an open section of thin plates in the plate
// model's axes and the axis of symmetry it lies on: the vertical one, the
// horizontal one or none (a single angle: its legs' mid-lines meet in the
// shear centre). bOpen false: closed or round, not covered.
enum class enSymmetry { Vertical, Horizontal, None };
struct SShearCentre {
    bool bOpen = true;
    enSymmetry sym = enSymmetry::Vertical;
    double xs = 0, ys = 0;
};

SShearCentre ShearCentreOf(const zem::lib::IAlignedShape& shape, const CPlateGeom& g) {
    SShearCentre c;
    c.xs = g.xc, c.ys = g.yc;
    const auto* sh = &shape;
    if (const auto* p = dynamic_cast<const zem::lib::CAlignedShapeISymY*>(sh)) {
        const double i1 = p->GetTft() * std::pow(p->GetBt(), 3.0), i2 = p->GetTfb() * std::pow(p->GetBb(), 3.0);
        const double yt = p->GetH() - p->GetTft() / 2.0, yb = p->GetTfb() / 2.0;
        c.ys = g.dYMin + (i1 * yt + i2 * yb) / (i1 + i2);  // flanges share the torque by their stiffness about the web
    } else if (const auto* p = dynamic_cast<const zem::lib::CAlignedShapeT*>(sh)) {
        c.ys = g.dYMin + p->GetTotalHeight() - p->GetFlangeThk() / 2.0;  // walls meet in one line
    } else if (const auto* p = dynamic_cast<const zem::lib::CAlignedShapeChannel*>(sh)) {
        c.sym = enSymmetry::Horizontal;
        const double tf = p->GetTft(), tw = p->GetTw(), b = p->GetBt() - tw / 2.0, h = p->GetH() - tf;
        c.xs = g.dXMin + tw / 2.0 - 3.0 * b * b * tf / (6.0 * b * tf + h * tw);  // thin-walled channel, behind the web
    } else if (const auto* p = dynamic_cast<const zem::lib::CAlignedShapeAngle*>(sh)) {
        // legs on the left and at the top: their mid-lines meet in one point
        c.sym = enSymmetry::None;
        c.xs = g.dXMin + p->GetTw() / 2.0, c.ys = g.dYMin + p->GetH() - p->GetTf() / 2.0;
    } else if (const auto* p = dynamic_cast<const zem::lib::CAlignedShapeDoubleAngle*>(sh)) {
        c.ys = g.dYMin + p->GetH() - p->GetTf() / 2.0;
    } else if (!dynamic_cast<const zem::lib::CAlignedShapeDoubleChannel*>(sh)) {
        c.bOpen = false;
    }
    return c;
}

}  // namespace

double MonosymmetryZj(const zem::lib::IAlignedShape& shape, bool bTopCompressed) {
    // ENV 1993-1-1:1992 Annex F F.1.2: zj = zs - 0.5 ∫(y^2 + z^2) z dA / Iy,
    // z from the centroid, positive towards the compressed flange
    CPlateModel model;
    if (!MakePlateModel(shape, model)) return 0.0;
    const std::vector<CPlateRect> rects = GrossRects(model);
    const CPlateGeom g = CalcPlateGeom(rects);
    const SShearCentre sc = ShearCentreOf(shape, g);
    // bending about the axis of symmetry (channels, double channels) or a
    // section F.1.2 does not cover: zj = 0
    if (!sc.bOpen || sc.sym != enSymmetry::Vertical || !(g.Ixx > 0.0)) return 0.0;
    const double sign = bTopCompressed ? 1.0 : -1.0;
    double integral = 0.0;  // ∫(y^2 + z^2) z dA over the rectangles, exact
    for (const CPlateRect& q : rects) {
        const double b = q.x1 - q.x0, h = q.y1 - q.y0;
        const double y = (q.x0 + q.x1) / 2.0 - g.xc, z = sign * ((q.y0 + q.y1) / 2.0 - g.yc);
        integral += b * h * z * (y * y + b * b / 12.0 + z * z + h * h / 4.0);
    }
    const double zj = sign * (sc.ys - g.yc) - integral / (2.0 * g.Ixx);
    // a doubly symmetric section: zj = 0 up to rounding
    return std::fabs(zj) <= 1.0e-9 * (g.dYMax - g.dYMin) ? 0.0 : zj;
}

namespace {
// C1 and C2 of transverse loads on a beam with fork supports (k = 1) as the
// later tables give them, computed afresh where ENV 1993-1-1 Table F.1.2
// gives 1.132, 0.459 and 1.365, 0.553: the uniform load 1.127, 0.454 and
// the point load at mid-span 1.348, 0.630. A caller's C1 may be read off
// either. Unverified: the values as NCCI SN003 is cited for them, its text
// not reached here; they serve only to read a caller's C1 (a lower M_cr
// where one is taken), never the rows the check searches.
constexpr double kTransverseLaterC1C2[2][2] = {{1.127, 0.454}, {1.348, 0.630}};
}  // namespace

double TransverseLoadFactorC2(double dC1) {
    // a row of either table of Annex F, or of a later table's transverse
    // loads, to its three decimals is that row's loading
    const double exact = 0.5e-3;
    for (const SMomentFactorRow& row : MomentFactorRowsK1())
        if (std::fabs(row.dC1 - dC1) <= exact) return row.dC2;
    for (const auto& row : kTransverseLaterC1C2)
        if (std::fabs(row[0] - dC1) <= exact) return row[1];
    // any other C1 within two-decimal rounding of a transverse load's (1.13
    // of 1.132 or 1.127, 1.35 of 1.348, 1.36 or 1.37 of 1.365) may be that
    // load: the largest C2 of the rows it may round from, the lowest Mcr,
    // also where an end-moment row rounds to it too (1.56 of psi = 1/4's
    // 1.563 and of the fixed-end point load's 1.565: a C1 two readings share
    // takes the worse). Past them, end moments
    const double rounding = 0.5e-2 + 1e-9;
    double c2 = 0.0;
    for (const SMomentFactorRow& row : MomentFactorRowsK1())
        if (std::fabs(row.dC1 - dC1) <= rounding) c2 = std::max(c2, row.dC2);
    for (const auto& row : kTransverseLaterC1C2)
        if (std::fabs(row[0] - dC1) <= rounding) c2 = std::max(c2, row[1]);
    return c2;
}

double DestabilisingLoadHeight(const zem::lib::IAlignedShape& shape, bool bAcrossZ) {
    CPlateModel model;
    if (!MakePlateModel(shape, model)) return 0.0;
    const CPlateGeom g = CalcPlateGeom(GrossRects(model));
    const SShearCentre sc = ShearCentreOf(shape, g);
    if (bAcrossZ) {
        const double xs = sc.bOpen ? sc.xs : g.xc;
        return std::max(g.dXMax - xs, xs - g.dXMin);
    }
    const double ys = sc.bOpen ? sc.ys : g.yc;
    return std::max(g.dYMax - ys, ys - g.dYMin);
}

double MomentFactorC3(double dPsi, bool bZjNegative) {
    // Mcr falls as C3 rises when zj < 0 and rises with C3 when zj > 0: of
    // the two tabulated values around psi, the one giving the lower Mcr
    const double u = (1.0 - std::max(-1.0, std::min(1.0, dPsi))) * 4.0;  // 0 at psi = 1, 8 at psi = -1
    const int i = std::min(7, static_cast<int>(std::floor(u)));
    if (u - i <= 1.0e-12) return kC3EndMoments[i];
    return bZjNegative ? std::max(kC3EndMoments[i], kC3EndMoments[i + 1])
                       : std::min(kC3EndMoments[i], kC3EndMoments[i + 1]);
}

namespace {

// Table 6.5 (6.3.2.3): rolled I, h/b <= 2 b, else c; welded I, h/b <= 2 c,
// else d; the making not given: the worse of the two.
enBucklingCurve LTBCurveRolledOrWeldedI(zem::lib::enFabrication fab, double dH, double dB) {
    if (fab == FAB_NOT_GIVEN)
        return Worse(LTBCurveRolledOrWeldedI(FAB_ROLLED, dH, dB), LTBCurveRolledOrWeldedI(FAB_WELDED, dH, dB));
    if (fab == FAB_ROLLED) return dH / dB <= 2.0 ? enBucklingCurve::b : enBucklingCurve::c;
    return dH / dB <= 2.0 ? enBucklingCurve::c : enBucklingCurve::d;
}

}  // namespace

void FlexuralBucklingEN1993(const CStlMemberInputEN1993& in, const zem::lib::IAlignedShape& shape,
                            const CPlateModel& model, const SDims& d, CStlMemberCheckEN1993& r) {
    const double fy = r.dFy, g1 = r.dGammaM1;
    const double nc = std::max(0.0, -r.dNEd);
    // 6.3.1: flexural buckling about both principal axes, Table 6.2. chi by
    // (6.49) whatever the force; 6.3.1.2(4) only says when the check may be
    // left out
    r.dLcrY = in.dLcrY, r.dLcrZ = in.dLcrZ, r.dLt = in.dLt >= 0.0 ? in.dLt : in.dLcrZ, r.dLb = in.dLb;
    const auto curves = BucklingCurvesEN1993(r.family, r.fab, d.h, d.b, d.tf, d.tw, in.bS460);
    r.curveY = curves[0], r.curveZ = curves[1];
    // principal axes of the gross section (I_yz of the property, y the
    // horizontal axis, z the vertical one)
    const zem::lib::SPrincipalAxes ax = zem::lib::PrincipalAxes(r.dIy, r.dIz, in.prop.Ixy);
    r.dIyz = in.prop.Ixy, r.dIu = ax.dIu, r.dIv = ax.dIv, r.dThetaU = ax.dTheta;
    r.bInclinedAxes = ax.Inclined();
    bool exempt = true;  // 6.3.1.2(4) for every mode
    auto chiOf = [&](double I, double Lcr, enBucklingCurve c, double& ncr, double& lambda) {
        ncr = EulerLoad(r.dE, I, Lcr);
        lambda = RelativeSlenderness(r.dAN * fy, ncr);  // (6.50), (6.51)
        exempt = exempt && (lambda <= 0.2 || nc / ncr <= 0.04);
        return ReductionFactorFlexural(lambda, ImperfectionFactor(c));
    };
    if (!r.bInclinedAxes) {
        r.dChiY = chiOf(r.dIy, r.dLcrY, curves[0], r.dNcrY, r.dLambdaY);
        r.dChiZ = chiOf(r.dIz, r.dLcrZ, curves[1], r.dNcrZ, r.dLambdaZ);
    } else {
        // Principal axes turned from y and z (a single angle): the member
        // buckles about u or v, rows Y and Z. A buckling length given about
        // y or z holds neither alone; each takes the longer one, the safe
        // side (a restraint left out never raises N_cr). Table 6.2 names
        // one curve for any axis of an L section; otherwise the worse.
        const double L = std::max(r.dLcrY, r.dLcrZ);
        const enBucklingCurve c = Worse(curves[0], curves[1]);
        r.curveY = r.curveZ = c;
        r.dChiY = chiOf(r.dIu, L, c, r.dNcrY, r.dLambdaY);
        r.dChiZ = chiOf(r.dIv, L, c, r.dNcrZ, r.dLambdaZ);
    }
    if (r.family == enStlFamily::Tube || r.family == enStlFamily::SolidCircle) r.dChiY = r.dChiZ = std::min(r.dChiY, r.dChiZ);
    // 6.3.1.4: torsional and torsional-flexural buckling of open sections,
    // curve of the z-z axis; the shear centre of thin-walled plates
    {
        const CPlateGeom g = CalcPlateGeom(GrossRects(model));
        const SShearCentre sc = ShearCentreOf(shape, g);
        if (sc.bOpen && r.dLt > 0.0) {
            const double dy = sc.xs - g.xc, dz = sc.ys - g.yc;  // shear centre from the centroid along y and z
            const double i0sq = (r.dIy + r.dIz) / r.dA + dy * dy + dz * dz;
            r.dNcrT = TorsionalBucklingLoadEN1993(r.dG, r.dIt, r.dE, r.dIw, r.dLt, i0sq);
            const double tiny = 1.0e-9 * std::max(d.h, d.b);
            if (r.bInclinedAxes || sc.sym == enSymmetry::None) {
                // no axis of symmetry: u and v both couple with torsion
                r.dNcrTF = TorsionalFlexuralBucklingLoadGeneral(r.dNcrY, r.dNcrZ, r.dNcrT, ax.U(dy, dz), ax.V(dy, dz), i0sq);
            } else {
                const bool vertical = sc.sym == enSymmetry::Vertical;
                const double y0 = vertical ? dz : dy;
                const double nSym = vertical ? r.dNcrZ : r.dNcrY;
                r.dNcrTF = std::fabs(y0) > tiny ? TorsionalFlexuralBucklingLoad(nSym, r.dNcrT, y0, i0sq) : r.dNcrT;
            }
            const double ncr = std::min(r.dNcrT, r.dNcrTF);
            r.dLambdaT = RelativeSlenderness(r.dAN * fy, ncr);  // (6.52)
            exempt = exempt && (r.dLambdaT <= 0.2 || nc / ncr <= 0.04);
            r.dChiT = ReductionFactorFlexural(r.dLambdaT, ImperfectionFactor(r.curveZ));
        }
    }
    const double chi = std::min({r.dChiY, r.dChiZ, r.dChiT});
    r.bBucklingExempt = exempt;
    r.dNbRd = chi * r.dAN * fy / g1;  // (6.47), (6.48): the class under N alone
}

namespace {

// Bending of a section about its major principal axis u (a single angle):
// the elastic modulus W_el,u = I_u / max |v| over the plates and the
// monosymmetry zj of ENV 1993-1-1:1992 Annex F F.1.2 in the principal axes,
// zj = zs - 0.5 ∫(u^2 + v^2) v dA / I_u with v positive towards the
// compressed side (bCompressPlusV: the fibres at +v), zs the shear centre's
// v: 0 for an equal angle (symmetric about u).
struct SPrincipalBending {
    double dWelU = 0, dZj = 0;
};

SPrincipalBending PrincipalBending(const zem::lib::IAlignedShape& shape, const zem::lib::SPrincipalAxes& ax,
                                   bool bCompressPlusV) {
    SPrincipalBending pb;
    CPlateModel model;
    if (!MakePlateModel(shape, model)) return pb;
    const std::vector<CPlateRect> rects = GrossRects(model);
    const CPlateGeom g = CalcPlateGeom(rects);
    const SShearCentre sc = ShearCentreOf(shape, g);
    double vmax = 0.0, rx = 0.0, ry = 0.0;  // ∫ r^2 x dA, ∫ r^2 y dA about the centroid, exact
    for (const CPlateRect& q : rects) {
        const double b = q.x1 - q.x0, h = q.y1 - q.y0, x = (q.x0 + q.x1) / 2.0 - g.xc, y = (q.y0 + q.y1) / 2.0 - g.yc;
        rx += b * h * x * (x * x + b * b / 4.0 + y * y + h * h / 12.0);
        ry += b * h * y * (y * y + h * h / 4.0 + x * x + b * b / 12.0);
        for (double cx : {q.x0, q.x1})
            for (double cy : {q.y0, q.y1}) vmax = std::max(vmax, std::fabs(ax.V(cx - g.xc, cy - g.yc)));
    }
    if (vmax > 0.0) pb.dWelU = ax.dIu / vmax;
    const double sign = bCompressPlusV ? 1.0 : -1.0;
    const double rv = ax.V(rx, ry);  // ∫ r^2 v dA
    const double vs = sc.bOpen ? ax.V(sc.xs - g.xc, sc.ys - g.yc) : 0.0;
    const double zj = sign * (vs - rv / (2.0 * ax.dIu));
    pb.dZj = std::fabs(zj) <= 1.0e-9 * std::max(g.dYMax - g.dYMin, g.dXMax - g.dXMin) ? 0.0 : zj;
    return pb;
}

}  // namespace

namespace {

// The lateral-torsional buckling of 6.3.2 about one axis: W of the class
// about it, the second moment about the other (minor) axis, the moment,
// z_j of F.1.2 and the factors of the moment diagram; M_cr, lambda_LT,
// chi_LT and M_b,Rd out.
struct SLTBAxis {
    double dW = 0, dIMinor = 0, dMEd = 0, dZj = 0, dC1 = 1, dC2 = 0, dZg = 0;
    bool bPsiKnown = false, bFactorsGiven = false;
    double dZgLoad = 0;  // a transverse load the input does not place: its destabilising height
    double dPsiMin = 1, dPsiMax = 1;
    enLTBMethod method = enLTBMethod::General6322;
    enBucklingCurve curve = enBucklingCurve::d;
    double dLambda0 = 0.2;
    double dC3 = 0, dMcr = 0, dLambda = 0, dChi = 1, dF = 1, dChiMod = 1, dMbRd = 0;
    bool bExempt = false;
};

void LTBAbout(const CStlMemberInputEN1993& in, const CStlMemberCheckEN1993& r, SLTBAxis& a) {
    const double fy = r.dFy, g1 = r.dGammaM1;
    auto mcrOf = [&](double c1, double c3) {
        return CriticalMomentLTB(r.dE, r.dG, a.dIMinor, r.dIt, r.dIw, r.dLb, c1, a.dC2, a.dZg, c3, a.dZj);
    };
    if (a.bPsiKnown || (a.bFactorsGiven && a.dZj == 0.0)) {
        // linear diagrams (end moments, no transverse load: the C2 term
        // has nothing to act on), or the caller's factors: C3 of the
        // diagram, of the load cases' psi the one giving the lower Mcr (C3
        // falls with psi)
        a.dC3 = a.dZj == 0.0 ? 0.0 : MomentFactorC3(a.dZj < 0.0 ? a.dPsiMax : a.dPsiMin, a.dZj < 0.0);
    } else if (a.bFactorsGiven) {
        // the caller's C1 without its C3: C1 and C3 of one row of Tables
        // F.1.1 and F.1.2 (k = 1), the row giving the lowest Mcr
        bool first = true;
        double lowest = 0.0;
        for (const SMomentFactorRow& row : MomentFactorRowsK1()) {
            const double m = mcrOf(row.dC1, row.dC3);
            if (first || m < lowest) lowest = m, a.dC1 = row.dC1, a.dC3 = row.dC3, first = false;
        }
    } else {
        // no linear diagram among the member forces (none given, or a load
        // between the ends): one row of Tables F.1.1 and F.1.2 (k = 1), the
        // row giving the lowest Mcr. A transverse load of F.1.2 acts where
        // the input does not place it: on its destabilising side (z_g > 0,
        // the load on the flange face farther from the shear centre; ECCS
        // and ENV 1993-1-1 Annex F take a gravity load on the top flange so)
        bool first = true;
        double lowest = 0.0;
        for (const SMomentFactorRow& row : MomentFactorRowsK1()) {
            const double zg = row.dC2 > 0.0 ? a.dZgLoad : 0.0;
            const double m =
                CriticalMomentLTB(r.dE, r.dG, a.dIMinor, r.dIt, r.dIw, r.dLb, row.dC1, row.dC2, zg, row.dC3, a.dZj);
            if (first || m < lowest)
                lowest = m, a.dC1 = row.dC1, a.dC3 = row.dC3, a.dC2 = row.dC2, a.dZg = zg, first = false;
        }
        if (a.dZj == 0.0) a.dC3 = 0.0;
    }
    a.dMcr = mcrOf(a.dC1, a.dC3);
    a.dLambda = std::sqrt(a.dW * fy / a.dMcr);  // (6.56)
    // chi_LT by its equation whatever the moment; 6.3.2.2(4), 6.3.2.3(1):
    // for lambda_LT <= lambda_LT,0 or MEd/Mcr <= lambda_LT,0^2 the check
    // may be left out and the bending check governs
    a.bExempt = a.dLambda <= a.dLambda0 || a.dMEd / a.dMcr <= a.dLambda0 * a.dLambda0;
    const double aLT = ImperfectionFactor(a.curve);
    if (a.method == enLTBMethod::Rolled6323) {
        a.dChi = ReductionFactorLTB(a.dLambda, aLT, a.dLambda0, in.dBetaLT);  // (6.57)
        a.dF = ModificationFactorLTB(a.dLambda, in.dKc > 0.0 ? in.dKc : 1.0);  // (6.58)
        a.dChiMod = std::min({a.dChi / a.dF, 1.0, 1.0 / (a.dLambda * a.dLambda)});
    } else {
        a.dChi = ReductionFactorFlexural(a.dLambda, aLT);  // (6.56)
        a.dChiMod = a.dChi;
    }
    a.dMbRd = a.dChiMod * a.dW * fy / g1;  // (6.55)
}

}  // namespace

void LateralTorsionalBucklingEN1993(const CStlMemberInputEN1993& in, const zem::lib::IAlignedShape& shape,
                                    const SDims& d, CStlMemberCheckEN1993& r) {
    const double fy = r.dFy, g0 = r.dGammaM0, g1 = r.dGammaM1;
    // 6.3.2: lateral-torsional buckling. 6.3.2.1(2): square box, circular
    // hollow and solid round sections are not susceptible. 6.3.2.3 for rolled
    // and welded I and H sections (Table 6.5, lambda_LT,0 and beta of the
    // annex, f of (6.58) with kc of Table 6.6); 6.3.2.2 for the other open
    // sections (Table 6.4, lambda_LT,0 = 0.2 of 6.3.2.2(4)).
    r.dC1 = in.dC1 > 0.0 ? in.dC1 : 1.0;
    const bool squareBox = r.family == enStlFamily::Box && std::fabs(d.h - d.b) <= 1.0e-9 * std::max(d.h, d.b);
    if (squareBox || r.family == enStlFamily::Tube || r.family == enStlFamily::SolidCircle) {
        r.ltbMethod = enLTBMethod::NotSusceptible;
    } else if (r.family == enStlFamily::I) {
        r.ltbMethod = enLTBMethod::Rolled6323;
        r.curveLT = LTBCurveRolledOrWeldedI(r.fab, d.h, d.b);
        r.dLambdaLT0 = in.dLambdaLT0;
    } else {
        r.ltbMethod = enLTBMethod::General6322;
        r.curveLT = LTBCurveGeneral(r.family, r.fab, d.h, d.b);
        r.dLambdaLT0 = 0.2;
    }
    // The moment the check takes, about y; of a section whose principal
    // axes are inclined (a single angle), about its major axis u. A moment
    // about y or z compresses the fibres towards (M_z, M_y) in (y, z); its
    // part about u is the component along v, the rest bends about v.
    double wLT = r.dWy, iMinor = r.dIz;
    r.dMLTEd = std::fabs(r.dMyEd), r.dMcLTRd = r.dMcyRd;
    bool bPrincipal = false, bCompressPlusV = true;
    if (r.bInclinedAxes && r.ltbMethod != enLTBMethod::NotSusceptible) {
        const zem::lib::SPrincipalAxes ax{r.dIu, r.dIv, r.dThetaU};
        const double mu = ax.V(r.dMzEd, r.dMyEd), mv = ax.U(r.dMzEd, r.dMyEd);
        const double m = std::hypot(r.dMyEd, r.dMzEd);
        if (!(r.dLb > 0.0)) {
            // restrained laterally: no lateral-torsional buckling to check
        } else if (std::fabs(mv) > zem::lib::tol::CZEMTolerance::GetRatioTolerance() * m) {
            // EN 1993-1-1 gives M_cr of a moment in a plane of symmetry or
            // about the major principal axis; of an angle bent about any
            // other axis (a leg's) no clause gives one
            r.bLTBNotChecked = true;
            r.strNotChecked = "lateral-torsional buckling of a single angle under a moment off its major principal "
                              "axis u-u is not checked (no clause gives M_cr for it): no verdict";
        } else if (r.nClass == 4) {
            r.bLTBNotChecked = true;
            r.strNotChecked = "lateral-torsional buckling of a class 4 single angle about its major principal axis "
                              "is not checked (no effective modulus about u-u): no verdict";
        }
        // about u: M_cr on I_v (6.3.2.2 with the principal axes), W_el,u for
        // classes 1 to 3 (the plastic reserve left out, the safe side)
        bPrincipal = true, bCompressPlusV = mu >= 0.0;
        const SPrincipalBending pb = PrincipalBending(shape, ax, bCompressPlusV);
        wLT = pb.dWelU, iMinor = r.dIv;
        r.dMLTEd = std::fabs(mu), r.dMcLTRd = wLT * fy / g0;
        r.dZj = pb.dZj;
    }
    r.dMbRd = wLT * fy / g1;
    if (r.ltbMethod != enLTBMethod::NotSusceptible && r.dLb > 0.0 && iMinor > 0.0) {
        // monosymmetry (F.1.2): zj towards the flange My compresses (the top
        // one for My >= 0)
        if (!bPrincipal) r.dZj = MonosymmetryZj(shape, r.dMyEd >= 0.0);
        SLTBAxis a;
        a.dW = wLT, a.dIMinor = iMinor, a.dMEd = r.dMLTEd, a.dZj = r.dZj, a.dC1 = r.dC1, a.dC2 = in.dC2,
        a.dZg = in.dZg;
        a.bPsiKnown = in.bPsiKnown, a.dPsiMin = in.dPsiMin, a.dPsiMax = in.dPsiMax;
        a.bFactorsGiven = in.bFactorsGiven;
        if (!bPrincipal) a.dZgLoad = DestabilisingLoadHeight(shape);
        a.method = r.ltbMethod, a.curve = r.curveLT, a.dLambda0 = r.dLambdaLT0;
        LTBAbout(in, r, a);
        r.dC1 = a.dC1, r.dC3 = a.dC3, r.dMcr = a.dMcr, r.dLambdaLT = a.dLambda, r.dChiLT = a.dChi, r.dF = a.dF;
        r.dC2 = a.dC2, r.dZg = a.dZg;
        r.dChiLTmod = a.dChiMod, r.dMbRd = a.dMbRd, r.bLTBExempt = a.bExempt;
        r.bLTBApplies = !r.bLTBNotChecked;
    }
    // A section whose major principal axis is z (I_z > I_y: a T or a
    // double angle wider than deep) bent about z buckles laterally about y:
    // the same 6.3.2.2 with the axes' roles turned, M_cr of F.1.2 on I_y
    // with z_j across z (zero for a section symmetric about z, whose shear
    // centre lies on it), W_z of its class, Table 6.4's "other
    // cross-sections" curve d. The moment diagram and load height are read
    // as about y (LTBAbout): C1 of linear M_z diagrams; without one, the row
    // of Tables F.1.1 and F.1.2 of the lowest M_cr with its transverse load
    // on its destabilising side, the edge farther from the shear centre
    // along y (a load the input does not place). The check about y stays
    // (the safe side where y is the minor axis: a T's stem compressed under
    // M_y).
    if (!r.bInclinedAxes && r.ltbMethod != enLTBMethod::NotSusceptible && r.dLb > 0.0 && r.dIz > r.dIy &&
        r.dMzEd != 0.0 && r.dIy > 0.0) {
        const zem::lib::SPrincipalAxes ax{r.dIu, r.dIv, r.dThetaU};
        const bool plusV = ax.V(r.dMzEd, r.dMyEd) >= 0.0;
        SLTBAxis a;
        a.dW = r.dWz, a.dIMinor = r.dIy, a.dMEd = std::fabs(r.dMzEd), a.dZj = PrincipalBending(shape, ax, plusV).dZj;
        a.dC1 = in.dC1z > 0.0 ? in.dC1z : 1.0, a.dC2 = in.dC2z, a.dZg = in.dZgz;
        a.bPsiKnown = in.bPsiKnownZ, a.dPsiMin = in.dPsiMinZ, a.dPsiMax = in.dPsiMaxZ;
        a.bFactorsGiven = in.bFactorsGiven;
        a.dZgLoad = DestabilisingLoadHeight(shape, true);
        a.method = enLTBMethod::General6322, a.curve = enBucklingCurve::d, a.dLambda0 = 0.2;
        LTBAbout(in, r, a);
        r.bLTBAboutZ = true;
        r.dMLTzEd = a.dMEd, r.dMcLTzRd = r.dMczRd, r.dMcrZ = a.dMcr, r.dLambdaLTz = a.dLambda;
        r.dChiLTz = a.dChiMod, r.dMbzRd = a.dMbRd, r.bLTBzExempt = a.bExempt, r.dZjZ = a.dZj;
        r.dC1Z = a.dC1, r.dC2Z = a.dC2, r.dZgZ = a.dZg;
        r.bLTBApplies = !r.bLTBNotChecked;
    }
}

void BuiltUpMemberEN1993(const CStlMemberInputEN1993& in, const zem::lib::IAlignedShape& shape,
                         CStlMemberCheckEN1993& r) {
    // 6.4.4: two angles or channels back to back buckle as one integral
    // member only where connectors join them at the spacings of Table 6.9.
    // The input holds no connectors: each buckles on its own (a single
    // angle about its principal axes and torsional-flexurally, a channel
    // about its axes and torsional-flexurally) under half the force, and
    // the pair resists twice the resistance of one.
    double dims[8] = {};
    zem::lib::enSectShapeKind kind = zem::lib::SECT_KIND_L;
    if (const auto* l2 = dynamic_cast<const zem::lib::CAlignedShapeDoubleAngle*>(&shape)) {
        const double d[8] = {l2->GetH(), l2->GetB(), l2->GetTw(), l2->GetTf(), 0.0, 0.0, 0.0, 0.0};
        std::copy(d, d + 8, dims);
    } else if (const auto* c2 = dynamic_cast<const zem::lib::CAlignedShapeDoubleChannel*>(&shape)) {
        const double d[8] = {c2->GetH(), c2->GetBt(), c2->GetTw(), c2->GetTft(), c2->GetBb(), c2->GetTfb(), 0.0, 0.0};
        std::copy(d, d + 8, dims);
        kind = zem::lib::SECT_KIND_C;
    } else {
        return;
    }
    r.bBuiltUpApart = true;
    r.dNbRdIntegral = r.dNbRd;
    const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
    const std::unique_ptr<zem::lib::IAlignedShape> one(maker ? maker->MakeShape(kind, dims, shape.GetMakingType())
                                                             : nullptr);
    CStlMemberInputEN1993 c = in;
    if (!one || !maker->MakeSectionProperty(kind, dims, shape.GetMakingType(), c.prop)) {
        r.dNbRd = 0.0, r.bBucklingExempt = false;  // no component: no resistance
        return;
    }
    c.pShape = one.get();
    c.dFy = r.dFy;  // the same plates: the same thickest plate and f_y
    c.dNEd = in.dNEd / 2.0;
    c.dMyEd = c.dMzEd = c.dVyEd = c.dVzEd = c.dTEd = 0.0;
    c.dLb = 0.0;
    const CStlMemberCheckEN1993 each = CheckStlMemberEN1993(c);
    r.dNbRd = each.bValid ? 2.0 * each.dNbRd : 0.0;
    r.bBucklingExempt = each.bValid && each.bBucklingExempt;
}

void MemberInteractionEN1993(const CStlMemberInputEN1993& in, const CPlateModel& model, CStlMemberCheckEN1993& r) {
    const double fy = r.dFy, g1 = r.dGammaM1;
    const bool plastic = r.nClass <= 2;
    const bool class4 = EffectiveSectionEN1993(r.nClass, model);
    const double nc = std::max(0.0, -r.dNEd);
    const double my = std::fabs(r.dMyEd), mz = std::fabs(r.dMzEd);
    // 6.3.3 covers members bent on their principal axes; a section whose
    // principal axes are inclined (a single angle) under a moment about y or
    // z has no such rule: no verdict. Under N alone (6.61) and (6.62) are
    // N_Ed over the buckling resistance of the least mode. The moment of a
    // class 4 angle under compression includes Delta M = N_Ed e_N of
    // Table 6.7, which acts about its legs whether or not it is restrained
    // laterally.
    const bool shifted = class4 && nc > 0.0 && (r.deNy != 0.0 || r.deNz != 0.0);
    const bool bent = r.dMyEd != 0.0 || r.dMzEd != 0.0 || shifted;
    const auto notChecked = [&r](const char* why) {
        r.bMemberNotChecked = true;
        if (!r.strNotChecked.empty()) r.strNotChecked += "; ";
        r.strNotChecked += why;
    };
    if (r.bInclinedAxes && bent) {
        notChecked("the member interaction of 6.3.3 of a single angle under a moment is not checked (no clause "
                   "combines its principal-axis buckling with moments about its legs): no verdict");
    } else if (r.bBuiltUpApart) {
        // the criteria read chi of the integral member, which the pair is
        // not known to be (6.4.4)
        notChecked("the member interaction of 6.3.3 of two angles or channels back to back is not checked: the "
                   "input does not say they are connected at the spacings of 6.4.4 (Table 6.9), so they are not "
                   "one member: no verdict");
    } else if (!r.bDoublySymmetric && bent) {
        // 6.3.3(1): (6.61) and (6.62) are for doubly symmetric members; a T,
        // a channel, a monosymmetric I or box under a moment has no such rule
        notChecked("the member interaction of 6.3.3 of a section that is not doubly symmetric under a moment is not "
                   "checked (6.3.3(1) covers doubly symmetric members): no verdict");
    }
    const double chiY = r.bInclinedAxes ? std::min({r.dChiY, r.dChiZ, r.dChiT}) : r.dChiY;
    // (6.62) is the criterion that carries the member's twist (chi_LT, k_zy
    // of Table B.2): its chi_z is the least of flexure about z and the torsional
    // and torsional-flexural modes of 6.3.1.4 (chi_T, 1 for a closed
    // section). 6.3.3(4) names flexural buckling only, but with M = 0 the
    // criteria must give back N_Ed / N_b,Rd of 6.3.1, which takes the least
    // mode: a member carries no more axial force with a moment than without
    // one. Where T or TF buckling governs (a T, a channel, a monosymmetric
    // I) chi_z alone would be unsafe. The k factors keep lambda_z of
    // flexure, as Tables B.1 and B.2 define them.
    const double chiZ = r.bInclinedAxes ? chiY : std::min(r.dChiZ, r.dChiT);
    // 6.3.3, Annex B (method 2), Cm of Table B.3 as given
    {
        r.dCmy = in.dCmy > 0.0 ? in.dCmy : 1.0;
        r.dCmz = in.dCmz > 0.0 ? in.dCmz : 1.0;
        r.dCmLT = in.dCmLT > 0.0 ? in.dCmLT : 1.0;
        // class 4: M_Rk of W_eff for M_Ed + Delta M of Table 6.7 (the side
        // their sum compresses, W_eff,min where that is not fixed)
        const double nrk = r.dAN * fy, myrk = (class4 ? r.dWeffyN : r.dWy) * fy,
                     mzrk = (class4 ? r.dWeffzN : r.dWz) * fy;
        const double ly = r.dLambdaY, lz = r.dLambdaZ, cmy = r.dCmy, cmz = r.dCmz, cmlt = r.dCmLT;
        // Table B.2: open members with an unrestrained length are susceptible to torsional deformations
        r.bTorsionalDeformation = r.ltbMethod != enLTBMethod::NotSusceptible && r.family != enStlFamily::Box && r.dLb > 0.0;
        // (6.61) and (6.62) with every design force multiplied by s: the
        // factors of Tables B.1 and B.2 follow N_Ed, so the criteria are not
        // proportional to the forces
        struct SB { double ny, nz, kyy, kyz, kzy, kzz, eq661, eq662; };
        auto annexB = [&](double s) {
            SB b{};
            const double ncs = s * nc;
            const double ny = ncs / (chiY * nrk / g1), nz = ncs / (chiZ * nrk / g1);
            b.ny = ny, b.nz = nz;
            if (plastic) {
                b.kyy = cmy * std::min(1.0 + (ly - 0.2) * ny, 1.0 + 0.8 * ny);
                b.kzz = r.family == enStlFamily::I ? cmz * std::min(1.0 + (2.0 * lz - 0.6) * nz, 1.0 + 1.4 * nz)
                                                   : cmz * std::min(1.0 + (lz - 0.2) * nz, 1.0 + 0.8 * nz);
                b.kyz = 0.6 * b.kzz;
                b.kzy = 0.6 * b.kyy;
            } else {
                b.kyy = cmy * std::min(1.0 + 0.6 * ly * ny, 1.0 + 0.6 * ny);
                b.kzz = cmz * std::min(1.0 + 0.6 * lz * nz, 1.0 + 0.6 * nz);
                b.kyz = b.kzz;
                b.kzy = 0.8 * b.kyy;
            }
            if (r.bTorsionalDeformation) {
                const double c = plastic ? 0.1 : 0.05;
                b.kzy = std::max(1.0 - c * lz / (cmlt - 0.25) * nz, 1.0 - c / (cmlt - 0.25) * nz);
                if (plastic && lz < 0.4) b.kzy = std::min(0.6 + lz, b.kzy);
            }
            const double dMy = class4 ? r.deNy * ncs : 0.0, dMz = class4 ? r.deNz * ncs : 0.0;  // (6.61) delta M
            const double uy = (s * my + std::fabs(dMy)) / (r.dChiLTmod * myrk / g1);
            // a section bent about its major axis z: chi_LT of that axis
            const double uz = (s * mz + std::fabs(dMz)) / (r.dChiLTz * mzrk / g1);
            b.eq661 = ny + b.kyy * uy + b.kyz * uz;
            b.eq662 = nz + b.kzy * uy + b.kzz * uz;
            return b;
        };
        const SB at = annexB(1.0);
        r.dKyy = at.kyy, r.dKyz = at.kyz, r.dKzy = at.kzy, r.dKzz = at.kzz;
        r.dEq661 = at.eq661, r.dEq662 = at.eq662;
        // the utilisation in load factor form, as the 6.2.9 row: the criteria
        // reach 1 with the design forces divided by dMember. The factors of
        // Tables B.1 and B.2 are those of N_Ed up to the buckling resistance
        // (n_y, n_z <= 1), where each k is positive and so each criterion at
        // least n: they reach 1 there at the latest (with M = 0, (6.46));
        // past it the factors would turn the criteria down (k_yy = C_my (1 +
        // (lambda_y - 0.2) n_y) < 0 for lambda_y < 0.2 and large n_y)
        r.dMember = UtilisationByLoadFactor([&](double s) {
            const SB b = annexB(s);
            if (b.ny >= 1.0 || b.nz >= 1.0) return std::numeric_limits<double>::infinity();
            return std::max(b.eq661, b.eq662);
        });
    }
}

}  // namespace zem_eu
