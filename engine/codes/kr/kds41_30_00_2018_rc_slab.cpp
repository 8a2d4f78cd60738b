#include "codes/kr/kds41_30_00_2018_rc_slab.h"

#include "calcbase/slab_design_moments.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds_rules.h"
#include "core/lightweight_factor.h"
#include "core/moment_calculator.h"
#include "core/part_rcs_factors.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "lib/aligned_shape.h"
#include "lib/golden_section.h"
#include "link/pictor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zem_kr {

using zem::def::CCheckOption;
using zem::def::CCutlineInfo;
using zem::def::CCutlineRebar;
using zem::def::CDeflectionMethodParamByAnal;
using zem::def::CDeflectionParameter;
using zem::def::CDesignCriteriaSlab;
using zem::def::CEstimateResult;
using zem::def::CEstimateResultArray;
using zem::def::CForce2D;
using zem::def::CLcomInfo;
using zem::def::CLightWeightFactorDef;
using zem::def::CMaterialConcrete;
using zem::def::CMembLength;
using zem::def::CMembType;
using zem::def::CSectionRebar2D;
using zem::def::CSectionShape;
using zem::def::CSlabColumnLocation;
using zem::def::CSlabShearReinforcement;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::TCutlineLayer;
using zem::def::TDeflectionTimeFactor;
using zem::def::TDia;
using zem::def::TMainRebar2D;
using zem::def::TRebar2DLayers;
using zem::def::ZEM_MODE_CHECK;
using zem::def::ZEM_MODE_DESIGN;
using zem::def::enZemCode;
using zem::def::enZemMode;
namespace it = zem::item;

namespace kds2018slab {

namespace {
// KDS 14 20 22 4.11.2: the largest bar ratio the compression-zone equation
// is used with (the upper end of the range a peer implementation gives;
// unverified against the clause text), and the cap on Vn as a multiple of
// fck·b0·cu (cited by a peer as 4.11.2(5); unverified, it can only lower
// the strength).
constexpr double RHO_TWO_WAY_MAX = 0.03;
constexpr double VN_TWO_WAY_MAX = 0.58;
}  // namespace

TStripFlexure StripFlexure(const zem::core::CZemPartHelper& parts, double b, double h, double d, double asPerWidth,
                           double fck, double fy, double es, bool exact) {
    TStripFlexure out;
    zem::core::TFlexureFactors factors;
    if (b <= 0.0 || h <= 0.0 || d <= 0.0 || d > h || asPerWidth <= 0.0 ||
        !zem::core::GetFlexureFactors(parts, fck, factors))
        return out;
    const zem::core::IPartStrengthReductionFactor* phi = parts.GetStrengthReductionFactor();
    const zem::core::IPartMaterialStrengthRcs* material = parts.GetMaterialStrength();
    if (!phi || !material) return out;
    fy = material->GetDesignfy(fy, zem::item::ITEM_TYPE_FLEXURE);  // KDS 14 20 10: at most 600 MPa
    zem::core::TFlexureSection s;
    s.aLayer.push_back({h, b});
    s.dH = h;
    s.dFc = fck;
    s.dAs = asPerWidth * b;
    s.dD = s.dDt = d;
    s.dFy = fy;
    s.dEs = es;
    const zem::core::TMomentCalculatorData mn =
        exact ? zem::core::SolveNominalMoment(s, factors) : zem::core::CheckedStrength(s, factors, phi);
    if (!mn.IsValid()) return out;
    out.dMn = mn.GetMn();
    out.dEpsT = mn.GetEpsT();
    out.dPhi = phi->GetTransitionValue(mn.GetEpsT(), fy, es);
    out.bValid = true;
    return out;
}

double RhoMinGross(double fy) { return fy <= 400.0 ? 0.0020 : std::max(0.0014, 0.0020 * 400.0 / fy); }

double MaxBarSpacing(double h) { return std::min(2.0 * h, 300.0); }

double LongTermFactor(double xi, double rhoCompression) { return xi / (1.0 + 50.0 * rhoCompression); }

double LongTermDeflection(double immediate, double sustainedShare, double lambdaDelta) {
    if (!(sustainedShare > 0.0 && sustainedShare <= 1.0)) return std::max(lambdaDelta, 1.0) * immediate;
    const double r = sustainedShare;
    return lambdaDelta * r * immediate + (1.0 - r) * immediate;
}

namespace {

const double kPi = 4.0 * std::atan(1.0);

// A straight piece of the critical section, or an arc of radius r about the
// column centre from angle t0 to t1 (counter-clockwise, radians).
struct TPiece {
    bool bArc = false;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    double r = 0.0, t0 = 0.0, t1 = 0.0;
};

// An edge column whose free edge runs along x.
bool EdgeAlongX(const CSlabColumnLocation& column) {
    return column.nLocation == CSlabColumnLocation::LOC_EDGE && column.nEdgeRun == CSlabColumnLocation::EDGE_RUN_X;
}

std::vector<TPiece> CriticalPieces(const CSlabColumnLocation& column, double d) {
    std::vector<TPiece> out;
    if (EdgeAlongX(column)) {
        // The section of the same column with the edge along y, mirrored
        // in the line x = y: the edge at x = −C1/2 goes to y = −C2/2.
        CSlabColumnLocation alongY = column;
        alongY.nEdgeRun = CSlabColumnLocation::EDGE_RUN_Y;
        if (column.nShape == CSlabColumnLocation::SHAPE_RECT) std::swap(alongY.dC1, alongY.dC2);
        out = CriticalPieces(alongY, d);
        for (TPiece& p : out) {
            std::swap(p.x0, p.y0);
            std::swap(p.x1, p.y1);
            const double t0 = p.t0;
            p.t0 = kPi / 2.0 - p.t1;
            p.t1 = kPi / 2.0 - t0;
        }
        return out;
    }
    const bool edge = column.nLocation == CSlabColumnLocation::LOC_EDGE;
    const bool corner = column.nLocation == CSlabColumnLocation::LOC_CORNER;
    auto line = [&out](double x0, double y0, double x1, double y1) {
        TPiece p;
        p.x0 = x0, p.y0 = y0, p.x1 = x1, p.y1 = y1;
        out.push_back(p);
    };
    if (column.nShape == CSlabColumnLocation::SHAPE_CIRCLE) {
        TPiece p;
        p.bArc = true;
        p.r = (column.dC1 + d) / 2.0;
        const double k = column.dC1 / (column.dC1 + d);  // the edges at −D/2 over the radius
        p.t0 = 0.0, p.t1 = 2.0 * kPi;
        if (edge) p.t0 = -(p.t1 = kPi - std::acos(k));
        if (corner) p.t0 = -std::asin(k), p.t1 = kPi - std::acos(k);
        out.push_back(p);
        return out;
    }
    const double a = column.dC1 / 2.0, b = column.dC2 / 2.0, h = d / 2.0;
    if (corner) {
        line(-a, b + h, a + h, b + h);
        line(a + h, b + h, a + h, -b);
    } else if (edge) {
        line(-a, b + h, a + h, b + h);
        line(a + h, b + h, a + h, -b - h);
        line(a + h, -b - h, -a, -b - h);
    } else {
        line(-a - h, b + h, a + h, b + h);
        line(a + h, b + h, a + h, -b - h);
        line(a + h, -b - h, -a - h, -b - h);
        line(-a - h, -b - h, -a - h, b + h);
    }
    return out;
}

// ∫ds, ∫u ds, ∫u² ds of a piece along plan axis `dir` (0 x, 1 y), and the
// range of u over it.
struct TPieceMoments {
    double L = 0.0, S = 0.0, I = 0.0, uMin = 0.0, uMax = 0.0;
};

TPieceMoments Moments(const TPiece& p, int dir) {
    TPieceMoments m;
    if (p.bArc) {
        const double dt = p.t1 - p.t0, r = p.r;
        const double s2 = std::sin(2.0 * p.t1) - std::sin(2.0 * p.t0);
        m.L = r * dt;
        m.S = dir == 0 ? r * r * (std::sin(p.t1) - std::sin(p.t0)) : r * r * (std::cos(p.t0) - std::cos(p.t1));
        m.I = r * r * r * (dt / 2.0 + (dir == 0 ? s2 : -s2) / 4.0);
        // u = r·cos t (x) or r·sin t (y): the ends and the extremes inside.
        auto u = [&](double t) { return dir == 0 ? r * std::cos(t) : r * std::sin(t); };
        m.uMin = std::min(u(p.t0), u(p.t1));
        m.uMax = std::max(u(p.t0), u(p.t1));
        for (int q = -4; q <= 8; ++q) {
            const double t = q * kPi / 2.0;
            if (t > p.t0 && t < p.t1) {
                m.uMin = std::min(m.uMin, u(t));
                m.uMax = std::max(m.uMax, u(t));
            }
        }
        return m;
    }
    const double u0 = dir == 0 ? p.x0 : p.y0, u1 = dir == 0 ? p.x1 : p.y1;
    m.L = std::hypot(p.x1 - p.x0, p.y1 - p.y0);
    m.S = m.L * (u0 + u1) / 2.0;
    m.I = m.L * (u0 * u0 + u0 * u1 + u1 * u1) / 3.0;
    m.uMin = std::min(u0, u1);
    m.uMax = std::max(u0, u1);
    return m;
}

}  // namespace

TTwoWayCriticalSection TwoWayCriticalSection(const CSlabColumnLocation& column, double d) {
    TTwoWayCriticalSection out;
    if (!column.HasColumn() || !(d > 0.0)) return out;
    const std::vector<TPiece> pieces = CriticalPieces(column, d);
    double range[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    for (int dir = 0; dir < 2; ++dir) {
        double L = 0.0, S = 0.0, I = 0.0, faces = 0.0;
        bool first = true;
        for (const TPiece& p : pieces) {
            const TPieceMoments m = Moments(p, dir);
            L += m.L;
            S += m.S;
            I += m.I;
            // a straight face along the span: its own l·d³/12
            if (!p.bArc && (dir == 0 ? p.y0 == p.y1 : p.x0 == p.x1)) faces += m.L;
            range[dir][0] = first ? m.uMin : std::min(range[dir][0], m.uMin);
            range[dir][1] = first ? m.uMax : std::max(range[dir][1], m.uMax);
            first = false;
        }
        const double mean = S / L;
        out.dB0 = L;
        out.adJc[dir] = d * (I - L * mean * mean) + faces * d * d * d / 12.0;
        out.adC[dir] = std::max(mean - range[dir][0], range[dir][1] - mean);
        out.adE[dir] = std::fabs(mean);
    }
    for (int dir = 0; dir < 2; ++dir) {
        out.adB1[dir] = range[dir][1] - range[dir][0];
        out.adB2[dir] = range[1 - dir][1] - range[1 - dir][0];
    }
    return out;
}

std::vector<CSlabColumnLocation> LocationsToCheck(const CSlabColumnLocation& column) {
    using C = CSlabColumnLocation;
    if (column.nLocation == C::LOC_NOT_GIVEN) {
        std::vector<C> all;
        for (int location : {C::LOC_INTERIOR, C::LOC_EDGE, C::LOC_CORNER}) {
            C at = column;
            at.nLocation = location;
            for (const C& way : LocationsToCheck(at)) all.push_back(way);
        }
        return all;
    }
    if (column.nLocation != C::LOC_INTERIOR && column.nLocation != C::LOC_EDGE && column.nLocation != C::LOC_CORNER)
        return {};
    if (column.nLocation != C::LOC_EDGE || column.nEdgeRun == C::EDGE_RUN_Y || column.nEdgeRun == C::EDGE_RUN_X)
        return {column};
    std::vector<C> ways(2, column);
    ways[0].nEdgeRun = C::EDGE_RUN_Y;
    ways[1].nEdgeRun = C::EDGE_RUN_X;
    return ways;
}

double TwoWayCriticalPerimeter(const CSlabColumnLocation& column, double d) {
    return TwoWayCriticalSection(column, d).dB0;
}

double GammaF(double b1, double b2) {
    if (!(b1 > 0.0) || !(b2 > 0.0)) return 1.0;
    return 1.0 / (1.0 + 2.0 / 3.0 * std::sqrt(b1 / b2));
}

double UnbalancedMoment(const CSlabColumnLocation& column, const TTwoWayCriticalSection& section, int dir, double h,
                        double mPerWidth) {
    if (!column.HasColumn() || !(h > 0.0) || (dir != 0 && dir != 1)) return 0.0;
    const bool circle = column.nShape == CSlabColumnLocation::SHAPE_CIRCLE;
    // The column's width across the span, and the sides with slab: an edge
    // column's free edge cuts the band of the span along it (the span along
    // y for an edge along y), a corner's both bands.
    const double across = circle ? column.dC1 : dir == 0 ? column.dC2 : column.dC1;
    const bool edge = column.nLocation == CSlabColumnLocation::LOC_EDGE;
    const bool corner = column.nLocation == CSlabColumnLocation::LOC_CORNER;
    const int spanAlongEdge = EdgeAlongX(column) ? 0 : 1;
    const int sides = corner || (edge && dir == spanAlongEdge) ? 1 : 2;
    const double band = across + sides * zem::link::kAciSlabBandReachInH * h;
    return std::fabs(mPerWidth) * band / GammaF(section.adB1[dir], section.adB2[dir]);
}

double TwoWayShearDemandStress(const CSlabColumnLocation& column, double d, double h, double vu, double mx,
                               double my) {
    const TTwoWayCriticalSection section = TwoWayCriticalSection(column, d);
    if (!(section.dB0 > 0.0)) return 0.0;
    double v = vu / (section.dB0 * d);
    const double m[2] = {mx, my};
    for (int dir = 0; dir < 2; ++dir) {
        if (!(section.adJc[dir] > 0.0)) continue;
        const double gammaV = 1.0 - GammaF(section.adB1[dir], section.adB2[dir]);
        // the moment about the section's centroid, Vu·e on the safe side
        const double msc = UnbalancedMoment(column, section, dir, h, m[dir]) + std::fabs(vu) * section.adE[dir];
        v += gammaV * msc * section.adC[dir] / section.adJc[dir];
    }
    return v;
}

double TwoWayShearStress(double fck, double lambda, double d, double rho, double b0, int location) {
    if (fck <= 0.0 || lambda <= 0.0 || d <= 0.0 || rho <= 0.0 || b0 <= 0.0) return 0.0;
    const double alphaS = location == CSlabColumnLocation::LOC_CORNER ? 2.0
                          : location == CSlabColumnLocation::LOC_EDGE ? 1.33
                                                                       : 1.0;
    // √fck at most the cap of the KDS 14 20 22 shear strengths (unverified:
    // its text was not reached; the cap lowers fte, the safe side)
    const double fte = 0.2 * kds::CappedSqrtFck(fck);
    const double fcc = 2.0 / 3.0 * fck;
    const double cotPsi = std::sqrt(fte * (fte + fcc)) / fte;
    const double r = std::min({rho, RHO_TWO_WAY_MAX, fck / 576.0}) / fck;
    const double cuOverD = 25.0 * std::sqrt(r) - 300.0 * r;
    if (cuOverD <= 0.0) return 0.0;
    const double ks = std::min(std::pow(300.0 / d, 0.25), 1.1);
    const double kbo = std::min(4.0 / std::sqrt(alphaS * b0 / d), 1.25);
    return std::min(lambda * ks * kbo * fte * cotPsi * cuOverD, VN_TWO_WAY_MAX * fck * cuOverD);
}

}  // namespace kds2018slab

namespace {

const enZemCode kSlabCode = static_cast<enZemCode>(0x00400001);

// ACI 318-19 Table 24.2.4.1.3: ξ for sustained loads of 5 years or more.
constexpr double XI_FIVE_YEARS = 2.0;

struct TSlab {
    double dH = 0.0;
    double dFck = 0.0;
    const CSectionRebar2D* pRebar = nullptr;
    CForce2D Force;
};

bool ReadSlab(const CZemInput& input, TSlab& s, const char* what, bool needsForces = false) {
    const auto* shape = input.GetData<CSectionShape>();
    const auto* concrete = input.GetData<CMaterialConcrete>();
    const zem::lib::IAlignedShape* outline =
        shape && shape->GetShape() ? shape->GetShape()->GetIShape() : nullptr;
    const auto* rect = dynamic_cast<const zem::lib::CAlignedShapeRectangle*>(outline);
    const char* why = !rect                                     ? "no rectangular strip section"
                      : !concrete || !(concrete->Strength > 0.0) ? "no concrete strength"
                                                                 : nullptr;
    // The element's forces: without them any force may act, so the checks
    // that judge a demand give no verdict (read as nil they pass any slab).
    if (!why && needsForces && !input.GetData<CForce2D>()) why = "no design forces";
    if (why) {
        std::fprintf(stderr, "KDS 41 30 00 slab %s :: %s\n", what, why);
        return false;
    }
    s.dH = rect->GetHeight();  // the slab thickness
    s.dFck = concrete->Strength;
    s.pRebar = input.GetData<CSectionRebar2D>();
    if (const auto* force = input.GetData<CForce2D>()) s.Force.CopyFrom(force);
    return true;
}

const std::vector<TMainRebar2D>& LayerList(const TRebar2DLayers& r, int layer) {
    switch (layer) {
    case SLAB_TOP_X: return r.aTopX;
    case SLAB_TOP_Y: return r.aTopY;
    case SLAB_BOT_X: return r.aBotX;
    default: return r.aBotY;
    }
}
std::vector<TMainRebar2D>& LayerList(TRebar2DLayers& r, int layer) {
    return const_cast<std::vector<TMainRebar2D>&>(LayerList(static_cast<const TRebar2DLayers&>(r), layer));
}

double LayerMoment(const zem::calcbase::TWoodArmerMoments& m, int layer) {
    switch (layer) {
    case SLAB_TOP_X: return m.dTopX;
    case SLAB_TOP_Y: return m.dTopY;
    case SLAB_BOT_X: return m.dBotX;
    default: return m.dBotY;
    }
}

// One bar layer on a strip of unit width: capacity and ratios.
struct TLayerCheck {
    double dAs = 0.0;  // mm²/mm
    double dD = 0.0;
    double dPhiMn = 0.0;
    double dRho = 0.0;
    double dRhoMax = 0.0;
    double dRhoMin = 0.0;
    double dSpace = 0.0;
    double dSpaceMax = 0.0;
    double dEpsT = 0.0;     // net tensile strain of the layer at nominal strength
    double dEpsTMin = 0.0;  // the least of a flexural member (KDS 14 20 20 4.1.2)
    bool bValid = false;
    bool Passes(double mu) const {
        return bValid && dPhiMn >= mu && dRho >= dRhoMin && dRho <= dRhoMax && dSpace <= dSpaceMax &&
               dEpsT >= dEpsTMin;
    }
};

// The effective depth of a layer whose cover is measured to the bar axis,
// h - cover. A cover of 0 (or of the whole slab) puts no bar inside the
// slab: it is not given, and the layer has no depth (NaN) rather than d = h,
// the deepest a bar could be (KDS 14 20 50 4.3 asks at least 20 mm to the
// bar's face).
double LayerDepth(double h, double cover) {
    return cover > 0.0 && cover < h ? h - cover : std::numeric_limits<double>::quiet_NaN();
}

TLayerCheck CheckLayer(const zem::core::CZemPartHelper& parts, double h, double fck, const TDia& bar, double space,
                       double cover) {
    TLayerCheck c;
    // fy at most the code's limit in flexure (KDS 14 20 10), as StripFlexure reads it
    const zem::core::IPartMaterialStrengthRcs* material = parts.GetMaterialStrength();
    if (!material) return c;
    const double fy = material->GetDesignfy(bar.Matl.dFy, zem::item::ITEM_TYPE_FLEXURE), es = bar.Matl.dEs;
    c.dD = LayerDepth(h, cover);
    if (space <= 0.0 || !(c.dD > 0.0) || fy <= 0.0) return c;
    c.dAs = bar.GetArea() / space;
    const kds2018slab::TStripFlexure f = kds2018slab::StripFlexure(parts, 1.0, h, c.dD, c.dAs, fck, fy, es);
    const zem::core::IPartEpsilon* epsilon = parts.GetEpsilon();
    zem::core::TFlexureFactors factors;
    if (!f.bValid || !epsilon || !zem::core::GetFlexureFactors(parts, fck, factors)) return c;
    c.dPhiMn = f.GetPhiMn();
    c.dRho = c.dAs / c.dD;
    // Singly reinforced: the layer of the tension face alone.
    c.dEpsTMin = epsilon->GetEsminValue(fy, es);
    c.dEpsT = f.dEpsT;
    c.dRhoMax = kds2018::RhoMax(factors.dAlpha, factors.dBeta1, fck, fy, factors.dEpsCu, c.dEpsTMin);
    // The least steel is a share of the gross section b·h, all of it at the
    // tension face; on d it reads ρmin·h/d.
    c.dRhoMin = kds2018slab::RhoMinGross(fy) * h / c.dD;
    c.dSpace = space;
    c.dSpaceMax = kds2018slab::MaxBarSpacing(h);
    c.bValid = true;
    return c;
}

// Smallest bar area per metre of width whose strip carries mu (the figure
// the check prints; the strip reads it back per mm, so the search runs on
// that very figure). φMn rises with the area while the strip is
// tension-controlled; in the transition zone φ falls as εt does (KDS 14 20
// 20, φ linear in εt between εy and 0.005), and φMn may fall with more bars
// there. Up to the ratio limit it rises to one largest value and may fall
// after it, so the smallest area that carries mu lies below that value: a
// golden-section search finds it, a bisection below it the area, both on
// the exact equilibrium. The area then steps up (from 1e-9 of it, doubling,
// at most to the largest value's) until the check's reading of the strip
// carries mu as well. An area `known` (per metre) that carries mu by the
// check's reading (the bars in place) bounds the answer, so bars that pass
// are never asked for more. The limit's area when even the largest φMn
// falls short.
double RequiredArea(const zem::core::CZemPartHelper& parts, double h, double d, double fck, double fy, double es,
                    double rhoMax, double mu, double known) {
    if (mu <= 0.0 || d <= 0.0) return 0.0;
    const auto phiMn = [&](double perMetre, bool exact) {
        return kds2018slab::StripFlexure(parts, 1.0, h, d, perMetre / 1000.0, fck, fy, es, exact).GetPhiMn();
    };
    const auto exactPhiMn = [&](double perMetre) { return phiMn(perMetre, true); };
    const double limit = rhoMax * d * 1000.0;
    const zem::lib::TGoldenBracket peak = zem::lib::GoldenSectionMax(exactPhiMn, 0.0, limit, 1e-6 * limit, 60);
    // the largest φMn: inside, or at the limit where φMn rises all the way
    double best = peak.BestX(), top = peak.BestValue();
    const double atLimit = exactPhiMn(limit);
    if (atLimit >= top) best = limit, top = atLimit;
    const bool knownCarries = known > 0.0 && known <= limit && phiMn(known, false) >= mu;
    if (top < mu) return knownCarries ? known : limit;
    double lo = 0.0, hi = best;
    for (int i = 0; i < 60 && hi - lo > 1e-12 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (exactPhiMn(mid) >= mu)
            hi = mid;
        else
            lo = mid;
    }
    double area = hi;
    for (double step = 1e-9 * hi; phiMn(area, false) < mu && area < best; step *= 2.0) area = std::min(hi + step, best);
    if (phiMn(area, false) < mu) area = limit;
    return knownCarries ? std::min(area, known) : area;
}

struct TLayerItems {
    it::enZemResultItem bend, rho, as, rhoReq, space, rhoMin, strain;
};
const TLayerItems kLayerItems[4] = {
    {it::SLAB_BEND_X_TOP, it::SLAB_RHO_X_TOP, it::SLAB_AS_X_TOP, it::SLAB_RHO_REQ_X_TOP, it::SLAB_SMAX_X_TOP,
     it::SLAB_RHOMIN_X_TOP, it::SLAB_STRAIN_X_TOP},
    {it::SLAB_BEND_Y_TOP, it::SLAB_RHO_Y_TOP, it::SLAB_AS_Y_TOP, it::SLAB_RHO_REQ_Y_TOP, it::SLAB_SMAX_Y_TOP,
     it::SLAB_RHOMIN_Y_TOP, it::SLAB_STRAIN_Y_TOP},
    {it::SLAB_BEND_X_BOT, it::SLAB_RHO_X_BOT, it::SLAB_AS_X_BOT, it::SLAB_RHO_REQ_X_BOT, it::SLAB_SMAX_X_BOT,
     it::SLAB_RHOMIN_X_BOT, it::SLAB_STRAIN_X_BOT},
    {it::SLAB_BEND_Y_BOT, it::SLAB_RHO_Y_BOT, it::SLAB_AS_Y_BOT, it::SLAB_RHO_REQ_Y_BOT, it::SLAB_SMAX_Y_BOT,
     it::SLAB_RHOMIN_Y_BOT, it::SLAB_STRAIN_Y_BOT},
};

int LayerOfItem(it::enZemResultItem item) {
    for (int i = 0; i < 4; ++i)
        if (kLayerItems[i].bend == item) return i;
    return -1;
}

bool IsDeflectionItem(it::enZemResultItem item) {
    return item == it::SLAB_DEFL_SHORT_1 || item == it::SLAB_DEFL_SHORT_2 || item == it::SLAB_DEFL_LONG_1 ||
           item == it::SLAB_DEFL_LONG_2;
}

// In-plane tension in the element: the larger principal membrane force.
bool HasInPlaneTension(const CForce2D& f) {
    const double mean = 0.5 * (f.Fx + f.Fy);
    const double radius = std::hypot(0.5 * (f.Fx - f.Fy), f.Fxy);
    return mean + radius > 0.0;
}

// The lightest bar and spacing of the criteria whose strip carries mu (on
// the check's reading and on the exact equilibrium) and meets the ratio and
// spacing limits; when none does, the strongest,
// flagged as failing.
struct TLayerDesign {
    TDia Bar;
    double dSpace = 0.0;
    double dPhiMn = 0.0;
    bool bOK = false;
    bool bFound = false;
};

TLayerDesign DesignLayer(const zem::core::CZemPartHelper& parts, const CDesignCriteriaSlab& criteria, double h,
                         double fck, double cover, double mu) {
    TLayerDesign best, strongest;
    double bestAs = 0.0, strongestAs = 0.0;
    const double sMax = kds2018slab::MaxBarSpacing(h);
    for (const TDia& bar : criteria.aDia)
        for (double s : criteria.aSpace) {
            const TLayerCheck c = CheckLayer(parts, h, fck, bar, s, cover);
            if (!c.bValid) continue;
            // carries mu on the check's reading and on the exact equilibrium
            const bool pass = c.Passes(mu) && s <= sMax &&
                              kds2018slab::StripFlexure(parts, 1.0, h, c.dD, c.dAs, fck, bar.Matl.dFy, bar.Matl.dEs, true)
                                      .GetPhiMn() >= mu;
            if (pass && (!best.bFound || c.dAs < bestAs || (c.dAs == bestAs && s > best.dSpace))) {
                best = {bar, s, c.dPhiMn, true, true};
                bestAs = c.dAs;
            }
            if (s <= sMax && c.dRho <= c.dRhoMax && (!strongest.bFound || c.dAs > strongestAs)) {
                strongest = {bar, s, c.dPhiMn, false, true};
                strongestAs = c.dAs;
            }
        }
    return best.bFound ? best : strongest;
}

}  // namespace

int CRcSlabCalcKDS41_30_00_2018::GetInputDataType(enZemMode mode, it::enZemResultItem item,
                                                  std::vector<DataType>& types) const {
    const bool flexure = LayerOfItem(item) >= 0;
    const bool twoWay = mode == ZEM_MODE_CHECK && item == it::SLAB_TWO_WAY_SHEAR;
    const bool known = flexure || twoWay || item == it::SLAB_CUTLINE_BEND ||
                       (mode == ZEM_MODE_CHECK && IsDeflectionItem(item));
    if (!known || (mode != ZEM_MODE_CHECK && mode != ZEM_MODE_DESIGN)) return 0;
    types = {CMembType::kType,       CSectionShape::kType,  CMaterialConcrete::kType, CCheckOption::kType,
             CMembLength::kType,     CForce2D::kType,       CSectionRebar2D::kType,   CCutlineRebar::kType,
             CCutlineInfo::kType,    CDeflectionParameter::kType, CLcomInfo::kType};
    if (mode == ZEM_MODE_DESIGN) types.push_back(CDesignCriteriaSlab::kType);
    if (twoWay)
        types.insert(types.end(), {CLightWeightFactorDef::kType, CSlabShearReinforcement::kType,
                                   CSlabColumnLocation::kType});
    return static_cast<int>(types.size());
}

bool CRcSlabCalcKDS41_30_00_2018::CheckFlexure(const CZemInput& input, CZemResult& result) const {
    TSlab s;
    if (!ReadSlab(input, s, "flexure", true)) return false;
    if (!s.pRebar) {
        std::fprintf(stderr, "KDS 41 30 00 slab flexure :: no slab reinforcement\n");
        return false;
    }
    zem::core::CZemPartHelper parts(kSlabCode, input, nullptr);
    const zem::calcbase::TWoodArmerMoments m = zem::calcbase::WoodArmerMoments(s.Force.Mx, s.Force.My, s.Force.Mxy);
    TLayerCheck checks[4];
    double moments[4];
    for (int layer = 0; layer < 4; ++layer) {
        const std::vector<TMainRebar2D>& list = LayerList(*s.pRebar, layer);
        moments[layer] = LayerMoment(m, layer);
        if (!list.empty())
            checks[layer] =
                CheckLayer(parts, s.dH, s.dFck, list.front().Main.Dia, list.front().dSpace, list.front().dCover);
    }
    bool any = false;
    for (int layer = 0; layer < 4; ++layer) {
        const std::vector<TMainRebar2D>& list = LayerList(*s.pRebar, layer);
        const double mu = moments[layer];
        const TLayerCheck& c = checks[layer];
        if (!c.bValid && !list.empty() && std::isnan(LayerDepth(s.dH, list.front().dCover))) {
            std::fprintf(stderr, "KDS 41 30 00 slab flexure :: layer %d has no cover to its bars: no verdict\n",
                         layer + 1);
            continue;
        }
        if (!c.bValid) {
            // a face with a demand and no bars to carry it fails: φMn 0
            if (mu > 0.0) {
                result.SetValues(kLayerItems[layer].bend, {mu, 0.0});
                any = true;
            }
            if (!list.empty() || mu > 0.0)
                std::fprintf(stderr, "KDS 41 30 00 slab flexure :: layer %d has %s\n", layer + 1,
                             list.empty() ? "a demand and no bars" : "no valid section");
            continue;
        }
        const TMainRebar2D& bars = list.front();
        const double asReq = RequiredArea(parts, s.dH, c.dD, s.dFck, bars.Main.Dia.Matl.dFy, bars.Main.Dia.Matl.dEs,
                                          c.dRhoMax, mu, c.dAs * 1000.0);  // per metre of slab
        const TLayerItems& items = kLayerItems[layer];
        result.SetValues(items.bend, {mu, c.dPhiMn});
        result.SetValues(items.rho, {c.dRho, c.dRhoMax, c.dRhoMin});
        result.SetValues(items.as, {asReq, c.dAs * 1000.0});
        result.SetValues(items.rhoReq, {asReq / 1000.0 / c.dD, c.dRho});
        result.SetValues(items.space, {c.dSpace, c.dSpaceMax});
        // the least steel at the face a demand puts in tension (KDS 14 20 50
        // 4.6, read as ACI 318-19 8.6.1.1) and the least net tensile strain
        // of a flexural member (KDS 14 20 20 4.1.2), each judged where the
        // layer carries a demand (0: none asked)
        const bool demand = mu > 0.0;
        result.SetValues(items.rhoMin, {demand ? c.dRhoMin : 0.0, c.dRho});
        result.SetValues(items.strain, {demand ? c.dEpsTMin : 0.0, c.dEpsT});
        any = true;
    }
    // KDS 14 20 50 4.6: the shrinkage and temperature steel of a slab, in
    // each direction whether or not a moment acts. Where a layer of the
    // direction carries a demand its own least steel (ρmin,g·b·h at that
    // face, above) holds the direction's; where neither does, the bars of
    // both faces together (ACI 318-19 24.4.3.2: the ratio to the gross
    // section) against ρmin,g of the lower-strength layer (the larger
    // ratio), into each layer's least-steel item as {ρmin,g, ρ of both
    // layers on b·h}. A direction without bars fails at 0.0020, the
    // largest ratio any fy gives.
    for (const int top : {SLAB_TOP_X, SLAB_TOP_Y}) {
        const int bot = top == SLAB_TOP_X ? SLAB_BOT_X : SLAB_BOT_Y;
        if (moments[top] > 0.0 || moments[bot] > 0.0) continue;
        double area = 0.0, least = 0.0;
        for (const int layer : {top, bot}) {
            if (!checks[layer].bValid) continue;
            area += checks[layer].dAs;
            const double fy = LayerList(*s.pRebar, layer).front().Main.Dia.Matl.dFy;
            least = std::max(least, kds2018slab::RhoMinGross(fy));
        }
        if (least <= 0.0) {
            result.SetValues(kLayerItems[bot].rhoMin, {kds2018slab::RhoMinGross(0.0), 0.0});
            any = true;
            continue;
        }
        for (const int layer : {top, bot})
            if (checks[layer].bValid) result.SetValues(kLayerItems[layer].rhoMin, {least, area / s.dH});
    }
    return any;
}

bool CRcSlabCalcKDS41_30_00_2018::CheckDeflection(const CZemInput& input, CZemResult& result) const {
    TSlab s;
    if (!ReadSlab(input, s, "deflection")) return false;
    const auto* param = input.GetData<CDeflectionParameter>();
    const auto* length = input.GetData<CMembLength>();
    const auto* byAnal = param ? dynamic_cast<const CDeflectionMethodParamByAnal*>(param->pMethod.get()) : nullptr;
    if (!param || !length || !byAnal || param->dShortLimit <= 0.0 || param->dLongLimit <= 0.0) {
        std::fprintf(stderr, "KDS 41 30 00 slab deflection :: no analysed deflection, span or limits\n");
        return false;
    }
    const double xi = param->TimeFactor.nOption == TDeflectionTimeFactor::OPTION_USER && param->TimeFactor.dValue > 0.0
                          ? param->TimeFactor.dValue
                          : XI_FIVE_YEARS;
    const double immediate = byAnal->aDeflection[0];
    for (int dir = 0; dir < 2; ++dir) {
        // the strip along x bends about y, the strip along y about z
        const double span = length->SpanAbout(dir == 1);
        // ρ' = As'/(b·d) at midspan: the compression (top) layer of this
        // direction over the effective depth of its tension (bottom) layer,
        // the cover measured to the bar axis; no bottom layer, d = h.
        double rhoComp = 0.0;
        if (s.pRebar) {
            const std::vector<TMainRebar2D>& top = LayerList(*s.pRebar, dir == 0 ? SLAB_TOP_X : SLAB_TOP_Y);
            const std::vector<TMainRebar2D>& bot = LayerList(*s.pRebar, dir == 0 ? SLAB_BOT_X : SLAB_BOT_Y);
            // no bottom layer or its cover not given: d = h, the least ρ'
            // and the largest λΔ
            const double dBot = bot.empty() ? s.dH : LayerDepth(s.dH, bot.front().dCover);
            const double d = dBot > 0.0 ? dBot : s.dH;
            if (!top.empty() && top.front().dSpace > 0.0)
                rhoComp = top.front().Main.Dia.GetArea() / top.front().dSpace / d;
        }
        const double lambda = kds2018slab::LongTermFactor(xi, rhoComp);
        result.SetValues(dir == 0 ? it::SLAB_DEFL_SHORT_1 : it::SLAB_DEFL_SHORT_2,
                         {immediate, span / param->dShortLimit});
        result.SetValues(dir == 0 ? it::SLAB_DEFL_LONG_1 : it::SLAB_DEFL_LONG_2,
                         {kds2018slab::LongTermDeflection(immediate, param->dSustainRatio, lambda),
                          span / param->dLongLimit});
    }
    return true;
}

bool CRcSlabCalcKDS41_30_00_2018::CheckCutline(const CZemInput& input, CZemResult& result) const {
    TSlab s;
    if (!ReadSlab(input, s, "cut line")) return false;
    const auto* info = input.GetData<CCutlineInfo>();
    const auto* rebar = input.GetData<CCutlineRebar>();
    if (!info || !rebar || info->dLength <= 0.0) {
        std::fprintf(stderr, "KDS 41 30 00 slab cut line :: no cut line or no bars crossing it\n");
        return false;
    }
    zem::core::CZemPartHelper parts(kSlabCode, input, nullptr);
    // Sagging moment along the line: the bottom bars in tension.
    const TCutlineLayer& layer = info->dForce >= 0.0 ? rebar->Bot : rebar->Top;
    const double fck = info->dFck > 0.0 ? info->dFck : s.dFck;
    const double d = info->dDepth > 0.0 ? info->dDepth : LayerDepth(s.dH, layer.dCover);
    if (!(d > 0.0)) {
        std::fprintf(stderr, "KDS 41 30 00 slab cut line :: neither the line's depth nor its bars' cover\n");
        return false;
    }
    const kds2018slab::TStripFlexure f =
        kds2018slab::StripFlexure(parts, 1.0, s.dH, d, layer.dAs, fck, layer.dFy, layer.dEs);
    if (!f.bValid) {
        std::fprintf(stderr, "KDS 41 30 00 slab cut line :: no valid section\n");
        return false;
    }
    result.SetValues(it::SLAB_CUTLINE_BEND, {std::fabs(info->dForce), f.GetPhiMn() * info->dLength});
    return true;
}

bool CRcSlabCalcKDS41_30_00_2018::CheckTwoWayShear(const CZemInput& input, CZemResult& result) const {
    TSlab s;
    if (!ReadSlab(input, s, "two-way shear", true)) return false;
    const auto* column = input.GetData<CSlabColumnLocation>();
    if (!column || !column->HasColumn()) {
        std::fprintf(stderr, "KDS 41 30 00 slab two-way shear :: no column under the element\n");
        return false;
    }
    // Shear bars would lower the concrete share the strength may count;
    // they are not built into this check, so a reinforced slab is left out
    // rather than given the strength of an unreinforced one.
    if (const auto* bars = input.GetData<CSlabShearReinforcement>())
        if (bars->dAvy > 0.0 || bars->dAvz > 0.0) {
            std::fprintf(stderr, "KDS 41 30 00 slab two-way shear :: shear reinforcement is not checked\n");
            return false;
        }
    // The top bars of both directions are in tension over a column: d and ρ
    // are their means.
    const std::vector<TMainRebar2D>* top[2] = {s.pRebar ? &LayerList(*s.pRebar, SLAB_TOP_X) : nullptr,
                                               s.pRebar ? &LayerList(*s.pRebar, SLAB_TOP_Y) : nullptr};
    double d = 0.0, rho = 0.0;
    for (const auto* list : top) {
        const double dLayer = list && !list->empty() ? LayerDepth(s.dH, list->front().dCover) : 0.0;
        if (!(dLayer > 0.0) || list->front().dSpace <= 0.0) {
            std::fprintf(stderr, "KDS 41 30 00 slab two-way shear :: no top bars with their cover in both directions\n");
            return false;
        }
        d += dLayer / 2.0;
        rho += list->front().Main.Dia.GetArea() / list->front().dSpace / dLayer / 2.0;
    }
    double lambda = 1.0;
    std::string why;
    if (!zem::core::ReadLightweightFactor(input, lambda, &why)) {
        std::fprintf(stderr, "KDS 41 30 00 slab two-way shear :: %s\n", why.c_str());
        return false;
    }
    // Each location the column may have and way its free edge may run; the
    // worst governs.
    const std::vector<CSlabColumnLocation> ways = kds2018slab::LocationsToCheck(*column);
    if (ways.empty()) {
        std::fprintf(stderr,
                     "KDS 41 30 00 slab two-way shear :: column location %d is none of interior, edge, corner\n",
                     column->nLocation);
        return false;
    }
    std::vector<double> worst;
    for (const CSlabColumnLocation& way : ways) {
        const double b0 = kds2018slab::TwoWayCriticalPerimeter(way, d);
        const double vc = kds2018slab::TwoWayShearStress(s.dFck, lambda, d, rho, b0, way.nLocation);
        // The element's resultant shear flow, taken as crossing the whole
        // critical perimeter (the largest shear flow through any section at
        // the element), and the eccentric shear of the unbalanced moment
        // from the element's moments; Vu is the largest stress times b0·d.
        const double vDirect = std::hypot(s.Force.Sx, s.Force.Sy) * b0;
        const double vu =
            kds2018slab::TwoWayShearDemandStress(way, d, s.dH, vDirect, s.Force.Mx, s.Force.My) * b0 * d;
        const double phiVc = zem_kr::kds::PhiShear() * vc * b0 * d;
        // vu/φVc above the worst so far, without dividing by a nil strength
        if (worst.empty() || vu * worst[1] > worst[0] * phiVc) worst = {vu, phiVc, b0, d};
    }
    result.SetValues(it::SLAB_TWO_WAY_SHEAR, worst);
    return true;
}

bool CRcSlabCalcKDS41_30_00_2018::Check(const zem::link::CCalcType&, const zem::link::TResultInputList& inputs,
                                        CZemResult& result) {
    bool ok = !inputs.empty();
    for (const auto& pair : inputs) {
        const CZemInput* input = pair.GetData();
        const it::enZemResultItem item = pair.GetEnum();
        bool done = false;
        if (input && LayerOfItem(item) >= 0)
            done = CheckFlexure(*input, result);
        else if (input && IsDeflectionItem(item))
            done = CheckDeflection(*input, result);
        else if (input && item == it::SLAB_CUTLINE_BEND)
            done = CheckCutline(*input, result);
        else if (input && item == it::SLAB_TWO_WAY_SHEAR)
            done = CheckTwoWayShear(*input, result);
        else
            std::fprintf(stderr, "KDS 41 30 00 slab :: NO CHECK OF ITEM 0x%08X\n", static_cast<unsigned>(item));
        ok = done && ok;
    }
    return ok;
}

bool CRcSlabCalcKDS41_30_00_2018::Design(const zem::link::CCalcType&, enZemMode mode,
                                         const zem::link::TResultItemList& items, const CZemInput& input,
                                         CZemOutput& output) {
    if (mode != ZEM_MODE_DESIGN) return false;
    TSlab s;
    if (!ReadSlab(input, s, "design", true)) return false;
    const auto* criteria = input.GetData<CDesignCriteriaSlab>();
    if (!criteria || criteria->aDia.empty() || criteria->aSpace.empty()) {
        std::fprintf(stderr, "KDS 41 30 00 slab design :: no bar sizes or spacings to choose from\n");
        return false;
    }
    zem::core::CZemPartHelper parts(kSlabCode, input, nullptr);
    const zem::calcbase::TWoodArmerMoments m = zem::calcbase::WoodArmerMoments(s.Force.Mx, s.Force.My, s.Force.Mxy);
    // Bars sized for bending alone do not cover membrane tension: such a
    // design is reported, but not as passing.
    const bool membraneTension = HasInPlaneTension(s.Force);
    CEstimateResult& estimate = CEstimateResult::Of(output);
    bool ok = !items.empty();
    for (it::enZemResultItem item : items) {
        const int layer = LayerOfItem(item);
        if (layer >= 0) {
            const double mu = LayerMoment(m, layer);
            const double cover = criteria->aCover[layer];
            if (std::isnan(LayerDepth(s.dH, cover))) {
                std::fprintf(stderr, "KDS 41 30 00 slab design :: layer %d has no cover in the design criteria\n",
                             layer + 1);
                ok = false;
                continue;
            }
            const TLayerDesign d = DesignLayer(parts, *criteria, s.dH, s.dFck, cover, mu);
            if (!d.bFound) {
                std::fprintf(stderr, "KDS 41 30 00 slab design :: no candidate bar fits the slab\n");
                ok = false;
                continue;
            }
            CEstimateResultArray& entries = estimate.SetResult(item);
            entries.clear();
            // Entry 0: the layer as modelled, with its verdict.
            auto* modelled = new CSectionRebar2D();
            if (s.pRebar) modelled->CopyFrom(s.pRebar);
            bool modelledOK = false;
            double modelledRatio = 0.0;
            const std::vector<TMainRebar2D>& list = LayerList(*modelled, layer);
            if (!list.empty()) {
                const TLayerCheck c = CheckLayer(parts, s.dH, s.dFck, list.front().Main.Dia, list.front().dSpace,
                                                 list.front().dCover);
                modelledOK = c.Passes(mu) && list.front().dSpace <= kds2018slab::MaxBarSpacing(s.dH) &&
                             !membraneTension;
                modelledRatio = c.dPhiMn > 0.0 ? mu / c.dPhiMn : 0.0;
            }
            entries.emplace_back(modelled, modelledOK, modelledRatio);
            // Entry 1: the design, in the layer's list with the criteria's cover.
            auto* designed = new CSectionRebar2D();
            if (s.pRebar) designed->CopyFrom(s.pRebar);
            TMainRebar2D row;
            row.Main.Dia = d.Bar;
            row.dCover = cover;
            row.dSpace = d.dSpace;
            std::vector<TMainRebar2D>& target = LayerList(*designed, layer);
            target.assign(1, row);
            entries.emplace_back(designed, d.bOK && !membraneTension, d.dPhiMn > 0.0 ? mu / d.dPhiMn : 0.0);
            ok = ok && d.bOK && !membraneTension;
        } else if (item == it::SLAB_CUTLINE_BEND) {
            const auto* info = input.GetData<CCutlineInfo>();
            if (!info || info->dLength <= 0.0) {
                std::fprintf(stderr, "KDS 41 30 00 slab design :: no cut line\n");
                ok = false;
                continue;
            }
            // The bars crossing the line carry its moment per unit length.
            const int face = info->dForce >= 0.0 ? SLAB_BOT_X : SLAB_TOP_X;
            const double mu = std::fabs(info->dForce) / info->dLength;
            const double cover = criteria->aCover[face];
            if (std::isnan(LayerDepth(s.dH, cover))) {
                std::fprintf(stderr, "KDS 41 30 00 slab design :: the cut line's bars have no cover in the design criteria\n");
                ok = false;
                continue;
            }
            const TLayerDesign d = DesignLayer(parts, *criteria, s.dH, s.dFck, cover, mu);
            if (!d.bFound) {
                ok = false;
                continue;
            }
            auto* designed = new CSectionRebar2D();
            TMainRebar2D row;
            row.Main.Dia = d.Bar;
            row.dCover = cover;
            row.dSpace = d.dSpace;
            LayerList(*designed, face).assign(1, row);
            CEstimateResultArray& entries = estimate.SetResult(item);
            entries.clear();
            entries.emplace_back(designed, d.bOK, d.dPhiMn > 0.0 ? mu / d.dPhiMn : 0.0);
            ok = ok && d.bOK;
        } else {
            std::fprintf(stderr, "KDS 41 30 00 slab :: NO DESIGN OF ITEM 0x%08X\n", static_cast<unsigned>(item));
            ok = false;
        }
    }
    return ok;
}

}  // namespace zem_kr
