#include "core/zem_force_rigid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "def/kinds_member.h"
#include "def/zero_limit.h"
#include "lib/tol/tolerance.h"

namespace zem { namespace core {

using zem::def::CForce2D;
using zem::def::CMemberInfo;
using zem::def::CNodalLoad;
using zem::lib::DPoint2D;
using zem::lib::TPolygonMoments;
using zem::lib::TStressPlane;

namespace {
constexpr int kMembColumn = 2, kMembFooting = 12, kMembPile = 15;

// Plan sizes of a column section: a circle counts as the square of the
// same area (ACI 318-19 13.2.7.3).
void ColumnSize(const CMemberInfo& m, double& wx, double& wy) {
    if (m.nSectKind == CMemberInfo::SECT_CIRCLE) {
        wx = wy = std::sqrt(std::atan(1.0)) * m.dSize1;  // √(π/4)·D
    } else {
        wx = m.dSize1;
        wy = m.dSize2;
    }
}

std::vector<DPoint2D> Rectangle(double cx, double cy, double lx, double ly) {
    const double hx = lx / 2.0, hy = ly / 2.0;
    return {DPoint2D(cx - hx, cy - hy), DPoint2D(cx + hx, cy - hy), DPoint2D(cx + hx, cy + hy),
            DPoint2D(cx - hx, cy + hy)};
}

// Force and moment about the face of a linear pressure over the part of
// `zone` beyond the face: axis 0 (x) or 1 (y), side -1 or +1, face at f.
// Returns {∫q dA, ∫q·lever dA}.
std::pair<double, double> BeyondFace(const std::vector<DPoint2D>& zone, const TStressPlane& q, int axis, int side,
                                     double f) {
    const double s = side;
    const std::vector<DPoint2D> part = axis == 0 ? zem::lib::ClipHalfPlane(zone, -s * f, s, 0.0)
                                                 : zem::lib::ClipHalfPlane(zone, -s * f, 0.0, s);
    const TPolygonMoments m = zem::lib::GetPolygonMoments(part);
    const double Q0 = q.a * m.A + q.b * m.Sx + q.c * m.Sy;
    const double Qx = q.a * m.Sx + q.b * m.Ixx + q.c * m.Ixy;
    const double Qy = q.a * m.Sy + q.b * m.Ixy + q.c * m.Iyy;
    return {Q0, s * ((axis == 0 ? Qx : Qy) - f * Q0)};
}

// The part of `zone` inside the rectangle centred on (cx, cy) with sides
// lx along x and ly along y.
std::vector<DPoint2D> InsideRectangle(const std::vector<DPoint2D>& zone, double cx, double cy, double lx, double ly) {
    std::vector<DPoint2D> part = zem::lib::ClipHalfPlane(zone, -(cx - lx / 2.0), 1.0, 0.0);
    part = zem::lib::ClipHalfPlane(part, cx + lx / 2.0, -1.0, 0.0);
    part = zem::lib::ClipHalfPlane(part, -(cy - ly / 2.0), 0.0, 1.0);
    return zem::lib::ClipHalfPlane(part, cy + ly / 2.0, 0.0, -1.0);
}

// ∫q dA of a linear pressure over a polygon.
double PressureResultant(const std::vector<DPoint2D>& zone, const TStressPlane& q) {
    const TPolygonMoments m = zem::lib::GetPolygonMoments(zone);
    return q.a * m.A + q.b * m.Sx + q.c * m.Sy;
}

// Weights on a footing or pile cap (N/mm²): surcharge plus the base's own
// weight, γ times the thickness from its section. A unit weight given
// without that thickness leaves the weight unknown: NaN, which the callers
// refuse (dropping the weight would lighten the base's own load).
double WeightPressure(const zem::def::CZemInput& input) {
    const auto* c = input.GetData<zem::def::CForceConst>();
    if (!c) return 0.0;
    if (c->dGammaFooting == 0.0) return c->dSurcharge;
    const auto* sect = input.GetData<zem::def::CSection>();
    const double h = sect ? sect->GetH() : 0.0;
    if (!(h > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    return c->dSurcharge + c->dGammaFooting * h;
}

// Face coordinate of the column face on that side.
double FaceAt(const TRigidPlan& p, int axis, int side) {
    return axis == 0 ? p.dCx + side * p.dCwx / 2.0 : p.dCy + side * p.dCwy / 2.0;
}
}  // namespace

bool TRigidPlan::Read(const zem::def::CZemInput& input) {
    *this = TRigidPlan();
    const auto* members = input.GetData<zem::def::CMemberInfoArray>();
    if (!members) return false;
    bool bColumn = false;
    for (std::size_t i = 0; i < members->aMember.size(); ++i) {
        const CMemberInfo& m = members->aMember[i];
        if (m.nMemb == kMembFooting) {
            dFx = m.dX;
            dFy = m.dY;
            dLx = m.dSize1;
            dLy = m.dSize2;
            bFooting = dLx > 0.0 && dLy > 0.0;
        } else if (m.nMemb == kMembColumn && !bColumn) {
            dCx = m.dX;
            dCy = m.dY;
            ColumnSize(m, dCwx, dCwy);
            bColumn = true;
        } else if (m.nMemb == kMembPile) {
            aPile.emplace_back(static_cast<long>(i), DPoint2D(m.dX, m.dY));
            aPileDia.push_back(m.dSize1);
        }
    }
    return bColumn;
}

// ---- footing ----------------------------------------------------------------

CZemForceRigidFoundation::CZemForceRigidFoundation(const CNodalLoad& load, const zem::def::CZemInput& input,
                                                   bool bAllowTension)
    : m_load(load), m_input(input), m_bAllowTension(bAllowTension) {}

CNodalLoad CZemForceRigidFoundation::AnalysisLoad() const {
    CNodalLoad about;
    const double fz = m_load.adLoad[CNodalLoad::FZ];
    about.adLoad[CNodalLoad::FZ] = fz + m_dWeight * m_plan.dLx * m_plan.dLy;
    // The weights act at the footing centre; the column load at its offset.
    about.adLoad[CNodalLoad::MX] = m_load.adLoad[CNodalLoad::MX] + fz * (m_plan.dCy - m_plan.dFy);
    about.adLoad[CNodalLoad::MY] = m_load.adLoad[CNodalLoad::MY] + fz * (m_plan.dCx - m_plan.dFx);
    return about;
}

bool CZemForceRigidFoundation::Calc() {
    m_bCalc = false;
    if (!m_plan.Read(m_input) || !m_plan.bFooting) return false;
    m_dWeight = WeightPressure(m_input);
    if (std::isnan(m_dWeight)) {
        std::fprintf(stderr, "rigid footing :: unit weight of the footing given, but not its thickness\n");
        return false;
    }
    const CNodalLoad about = AnalysisLoad();
    const double P = about.adLoad[CNodalLoad::FZ];
    const double M1 = about.adLoad[CNodalLoad::MX], M2 = about.adLoad[CNodalLoad::MY];
    m_section.SetOutline(Rectangle(m_plan.dFx, m_plan.dFy, m_plan.dLx, m_plan.dLy));
    // The outline is about the footing centre in plan coordinates; the
    // solver takes moments about the origin.
    const double M1o = M1 + P * m_plan.dFy, M2o = M2 + P * m_plan.dFx;
    m_bCalc = m_section.Solve(P, M1o, M2o, m_bAllowTension);
    return m_bCalc;
}

unsigned CZemForceRigidFoundation::GetMomentShearForce(std::vector<CForce2D>& aForce) const {
    aForce.clear();
    if (!m_bCalc) return 0;
    const TStressPlane weight{m_dWeight, 0.0, 0.0};
    for (int axis = 0; axis < 2; ++axis)
        for (int side = -1; side <= 1; side += 2) {
            const double f = FaceAt(m_plan, axis, side);
            const auto up = BeyondFace(m_section.GetContact(), m_section.GetPlane(), axis, side, f);
            const auto down = BeyondFace(m_section.GetOutline(), weight, axis, side, f);
            const double width = axis == 0 ? m_plan.dLy : m_plan.dLx;
            CForce2D face;
            if (axis == 0) {
                face.Mx = (up.second - down.second) / width;
                face.Sx = (up.first - down.first) / width;
            } else {
                face.My = (up.second - down.second) / width;
                face.Sy = (up.first - down.first) / width;
            }
            aForce.push_back(face);
        }
    return static_cast<unsigned>(aForce.size());
}

CNodalLoad CZemForceRigidFoundation::GetAnalysisForce() const { return m_bCalc ? AnalysisLoad() : CNodalLoad(); }

double CZemForceRigidFoundation::Get2WayShearForce(double dDepth) const {
    if (!m_bCalc || dDepth < 0.0) return 0.0;
    const double lx = m_plan.dCwx + dDepth, ly = m_plan.dCwy + dDepth;
    const double up = PressureResultant(InsideRectangle(m_section.GetContact(), m_plan.dCx, m_plan.dCy, lx, ly),
                                        m_section.GetPlane());
    const double down = PressureResultant(InsideRectangle(m_section.GetOutline(), m_plan.dCx, m_plan.dCy, lx, ly),
                                          TStressPlane{m_dWeight, 0.0, 0.0});
    return m_load.adLoad[CNodalLoad::FZ] - (up - down);
}

std::pair<double, double> CZemForceRigidFoundation::GetMomentByLoad(const CNodalLoad* pLoad,
                                                                    std::pair<enSide_x, enSide_y>& sides,
                                                                    zem::def::CMomentLoadType::enType eType) const {
    if (!pLoad || !m_bCalc) return {0.0, 0.0};
    const std::vector<DPoint2D>& outline = m_section.GetOutline();
    std::vector<DPoint2D> zone = outline;
    TStressPlane q;
    if (eType == zem::def::CMomentLoadType::LOAD_AREA) {
        q.a = pLoad->adLoad[CNodalLoad::FZ] / (m_plan.dLx * m_plan.dLy);
    } else {
        zem::lib::CNoTensionSection own;
        own.SetOutline(outline);
        const double P = pLoad->adLoad[CNodalLoad::FZ];
        const double M1 = pLoad->adLoad[CNodalLoad::MX] + P * m_plan.dCy;
        const double M2 = pLoad->adLoad[CNodalLoad::MY] + P * m_plan.dCx;
        if (!own.Solve(P, M1, M2, m_bAllowTension)) return {0.0, 0.0};
        zone = own.GetContact();
        q = own.GetPlane();
    }
    const int sx = sides.first == SIDE_X_PLUS ? 1 : -1, sy = sides.second == SIDE_Y_PLUS ? 1 : -1;
    const double mx = BeyondFace(zone, q, 0, sx, FaceAt(m_plan, 0, sx)).second / m_plan.dLy;
    const double my = BeyondFace(zone, q, 1, sy, FaceAt(m_plan, 1, sy)).second / m_plan.dLx;
    return {mx, my};
}

// ---- pile cap ---------------------------------------------------------------

CZemForceRigidPile::CZemForceRigidPile(const CNodalLoad& load, const zem::def::CZemInput& input)
    : m_load(load), m_input(input) {}

CNodalLoad CZemForceRigidPile::AnalysisLoad(const CNodalLoad& load, bool withWeights, double& gx, double& gy) const {
    gx = gy = 0.0;
    for (const auto& p : m_plan.aPile) {
        gx += p.second[0];
        gy += p.second[1];
    }
    if (!m_plan.aPile.empty()) {
        gx /= m_plan.aPile.size();
        gy /= m_plan.aPile.size();
    }
    CNodalLoad about;
    const double P = load.adLoad[CNodalLoad::FZ];
    about.adLoad[CNodalLoad::FZ] = P;
    about.adLoad[CNodalLoad::MX] = load.adLoad[CNodalLoad::MX] + P * (m_plan.dCy - gy);
    about.adLoad[CNodalLoad::MY] = load.adLoad[CNodalLoad::MY] + P * (m_plan.dCx - gx);
    if (withWeights && m_plan.bFooting) {
        // The weights act at the cap's centre.
        const double W = m_dWeight * m_plan.dLx * m_plan.dLy;
        about.adLoad[CNodalLoad::FZ] += W;
        about.adLoad[CNodalLoad::MX] += W * (m_plan.dFy - gy);
        about.adLoad[CNodalLoad::MY] += W * (m_plan.dFx - gx);
    }
    return about;
}

bool CZemForceRigidPile::PileForces(const CNodalLoad& load, bool withWeights, std::vector<double>& aForce,
                                    std::string* why) const {
    aForce.clear();
    const std::size_t n = m_plan.aPile.size();
    if (n == 0) {
        if (why) *why = "no piles";
        return false;
    }
    double gx = 0.0, gy = 0.0;
    const CNodalLoad about = AnalysisLoad(load, withWeights, gx, gy);
    const double P = about.adLoad[CNodalLoad::FZ], MX = about.adLoad[CNodalLoad::MX],
                 MY = about.adLoad[CNodalLoad::MY];
    // The piles as points of unit area: the same equilibrium as a contact
    // zone, with sums in place of integrals (about the group centroid):
    // ΣF = P, ΣF·x = MY, ΣF·y = MX.
    TPolygonMoments m;
    m.A = static_cast<double>(n);
    for (const auto& p : m_plan.aPile) {
        const double dx = p.second[0] - gx, dy = p.second[1] - gy;
        m.Ixx += dx * dx;
        m.Iyy += dy * dy;
        m.Ixy += dx * dy;
    }
    // The principal second moments of the group: the smaller is nil when
    // the piles stand on one line, both when they stand at one point.
    const double mean = 0.5 * (m.Ixx + m.Iyy), half = std::hypot(0.5 * (m.Ixx - m.Iyy), m.Ixy);
    const double major = mean + half, minor = mean - half;
    const double span = std::sqrt(major / m.A);  // root-mean-square distance of the piles from their centroid
    // A moment this small against the load's size is rounding noise.
    const double noise = zem::lib::tol::CZEMTolerance::GetCompareTolerance() *
                         (std::fabs(P) * span + std::hypot(MX, MY));
    if (minor > 1.0e-12 * major) {
        TStressPlane plane;
        if (!zem::lib::CNoTensionSection::SolvePlane(m, P, MX, MY, plane)) {
            if (why) *why = "the pile group's equilibrium has no solution";
            return false;
        }
        for (const auto& p : m_plan.aPile) aForce.push_back(plane.At(p.second[0] - gx, p.second[1] - gy));
        return true;
    }
    // Statics of piles on one line through the centroid along (ux, uy): a
    // moment about the line has no lever arm in the group; the moment along
    // it spreads as ΣF·s = M, F = P/n + M·s/Σs² (s along the line).
    double ux = 1.0, uy = 0.0, sum2 = 0.0;
    if (major > 0.0) {
        const double ax = m.Ixy, ay = major - m.Ixx, bx = major - m.Iyy, by = m.Ixy;
        const bool first = std::hypot(ax, ay) >= std::hypot(bx, by);
        const double vx = first ? ax : bx, vy = first ? ay : by, len = std::hypot(vx, vy);
        ux = vx / len;
        uy = vy / len;
        for (const auto& p : m_plan.aPile) {
            const double s = (p.second[0] - gx) * ux + (p.second[1] - gy) * uy;
            sum2 += s * s;
        }
    }
    const double across = sum2 > 0.0 ? ux * MX - uy * MY : std::hypot(MX, MY);  // about the line (or the point)
    if (std::fabs(across) > noise) {
        char text[200];
        if (sum2 > 0.0)
            std::snprintf(text, sizeof text,
                          "the %zu piles stand on one line and the load has a moment of %.6g N*mm about it, "
                          "which a line of piles cannot balance",
                          n, across);
        else
            std::snprintf(text, sizeof text,
                          "%s at one point cannot balance the load's moment of %.6g N*mm", n == 1 ? "one pile" : "piles",
                          across);
        if (why) *why = text;
        return false;
    }
    const double along = sum2 > 0.0 ? ux * MY + uy * MX : 0.0;
    for (const auto& p : m_plan.aPile) {
        const double s = (p.second[0] - gx) * ux + (p.second[1] - gy) * uy;
        aForce.push_back(P / m.A + (sum2 > 0.0 ? along * s / sum2 : 0.0));
    }
    return true;
}

bool CZemForceRigidPile::Calc() {
    m_bCalc = false;
    m_aForce.clear();
    if (!m_plan.Read(m_input)) {
        std::fprintf(stderr, "rigid pile cap :: no column\n");
        return false;
    }
    m_dWeight = WeightPressure(m_input);
    if (std::isnan(m_dWeight)) {
        std::fprintf(stderr, "rigid pile cap :: unit weight of the cap given, but not its thickness\n");
        return false;
    }
    if (m_dWeight != 0.0 && !m_plan.bFooting) {
        std::fprintf(stderr, "rigid pile cap :: weights on the cap given, but not the cap's sizes to spread them over\n");
        return false;
    }
    std::string why;
    if (!PileForces(m_load, true, m_aForce, &why)) {
        std::fprintf(stderr, "rigid pile cap :: %s\n", why.c_str());
        return false;
    }
    m_bCalc = true;
    return true;
}

std::vector<std::pair<long, double>> CZemForceRigidPile::GetBearingForce() const {
    std::vector<std::pair<long, double>> out;
    if (!m_bCalc) return out;
    for (std::size_t i = 0; i < m_aForce.size(); ++i) out.emplace_back(m_plan.aPile[i].first, m_aForce[i]);
    return out;
}

bool CZemForceRigidPile::IsUpliftForce() const {
    for (double f : m_aForce)
        if (f < 0.0) return true;
    return false;
}

namespace {
// Share of a pile's reaction that acts beyond a section at distance t
// (pile centre beyond the section positive): all of it from half a
// diameter outside, none from half a diameter inside, linear between
// (ACI 318-19 13.4.2.5).
double PileShare(double t, double dia) {
    if (dia <= 0.0) return t > 0.0 ? 1.0 : 0.0;
    if (t >= dia / 2.0) return 1.0;
    if (t <= -dia / 2.0) return 0.0;
    return (t + dia / 2.0) / dia;
}

// The largest diameter a pile whose diameter is not given (0) can have:
// piles do not overlap, so at most the least distance from its centre to
// another pile's; a single pile, the cap's smaller plan size (no bound
// without a cap).
double PileDiameterBound(const TRigidPlan& plan, std::size_t i) {
    double bound = plan.bFooting ? std::min(plan.dLx, plan.dLy) : std::numeric_limits<double>::infinity();
    if (plan.aPile.size() > 1) bound = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < plan.aPile.size(); ++j)
        if (j != i)
            bound = std::min(bound, std::hypot(plan.aPile[j].second[0] - plan.aPile[i].second[0],
                                               plan.aPile[j].second[1] - plan.aPile[i].second[1]));
    return bound;
}

// The diameters a pile may have where the input does not give it (0): up to
// PileDiameterBound; each share below is taken at the worst of them, as the
// end a given diameter would be taken at (a pile that pushes: the largest
// share outside a section; one that pulls: the least). 33 diameters from
// nearly 0 to the bound (a share is monotone in the diameter for one side,
// 13.4.2.5's line; the corner readings combine two).
std::vector<double> PileDiameters(double dia, double bound) {
    if (dia > 0.0) return {dia};
    std::vector<double> out;
    const double top = std::isfinite(bound) ? bound : 1.0e12;
    for (int k = 0; k <= 32; ++k) out.push_back(k == 0 ? 0.0 : top * k / 32.0);
    return out;
}

// Share of a pile's reaction outside the critical perimeter of two-way
// shear, its centre tx and ty beyond the perimeter's two nearest sides
// (positive outside). ACI 318-19 13.4.2.5 interpolates across one straight
// section; where the pile straddles a corner of the perimeter the clause
// gives no one rule, and three readings stand: the product of the shares
// across each pair of sides, 1 - (1 - f_x)(1 - f_y); the share by the
// distance of the centre from the perimeter (to the corner where it lies
// beyond both sides); the share by the larger of the two side distances.
// Each pile takes its safe side (the least share of its reaction counted
// inside against the column load): the largest share outside for a pile
// that pushes, the smallest for one that pulls.
double PileShareOutsidePerimeter(double tx, double ty, double dia, double reaction) {
    const double fx = PileShare(tx, dia), fy = PileShare(ty, dia);
    const double product = 1.0 - (1.0 - fx) * (1.0 - fy);
    const double corner = PileShare(tx > 0.0 && ty > 0.0 ? std::hypot(tx, ty) : std::max(tx, ty), dia);
    const double side = std::max(fx, fy);
    return reaction >= 0.0 ? std::max({product, corner, side}) : std::min({product, corner, side});
}

// Moment about a section of a pile's reaction R whose centre lies t beyond
// it: the reaction is taken at the pile's centre (ACI 318-19 13.4.2.2), so a
// pile centred beyond the section bends it by R t and one centred on or
// inside it not at all; the straddling share of 13.4.2.5 is the shear's.
double PileMomentBeyond(double t, double reaction) { return t > 0.0 ? reaction * t : 0.0; }
}  // namespace

CNodalLoad CZemForceRigidPile::GetAnalysisForce() const {
    double gx = 0.0, gy = 0.0;
    return m_bCalc ? AnalysisLoad(m_load, true, gx, gy) : CNodalLoad();
}

std::vector<std::pair<long, double>> CZemForceRigidPile::GetPilePunchingShearForce() const {
    // The whole reaction: the pile lies inside its own critical perimeter.
    return GetBearingForce();
}

double CZemForceRigidPile::Get2WayShearForce(double dDepth) const {
    if (!m_bCalc || dDepth < 0.0) return 0.0;
    const double hx = (m_plan.dCwx + dDepth) / 2.0, hy = (m_plan.dCwy + dDepth) / 2.0;
    double inside = 0.0;
    for (std::size_t i = 0; i < m_aForce.size(); ++i) {
        const DPoint2D& c = m_plan.aPile[i].second;
        double out = m_aForce[i] >= 0.0 ? 0.0 : 1.0;
        for (double dia : PileDiameters(m_plan.aPileDia[i], PileDiameterBound(m_plan, i))) {
            const double s = PileShareOutsidePerimeter(std::fabs(c[0] - m_plan.dCx) - hx,
                                                       std::fabs(c[1] - m_plan.dCy) - hy, dia, m_aForce[i]);
            out = m_aForce[i] >= 0.0 ? std::max(out, s) : std::min(out, s);
        }
        inside += (1.0 - out) * m_aForce[i];
    }
    // The weights inside the perimeter go down with the column load.
    double weight = 0.0;
    if (m_plan.bFooting && m_dWeight != 0.0)
        weight = PressureResultant(InsideRectangle(Rectangle(m_plan.dFx, m_plan.dFy, m_plan.dLx, m_plan.dLy),
                                                   m_plan.dCx, m_plan.dCy, 2.0 * hx, 2.0 * hy),
                                   TStressPlane{m_dWeight, 0.0, 0.0});
    return m_load.adLoad[CNodalLoad::FZ] + weight - inside;
}

unsigned CZemForceRigidPile::GetMomentShearForce(std::vector<CForce2D>& aForce) const {
    aForce.clear();
    if (!m_bCalc || !m_plan.bFooting) return 0;
    const auto cap = Rectangle(m_plan.dFx, m_plan.dFy, m_plan.dLx, m_plan.dLy);
    const TStressPlane weight{m_dWeight, 0.0, 0.0};
    for (int axis = 0; axis < 2; ++axis)
        for (int side = -1; side <= 1; side += 2) {
            const double f = FaceAt(m_plan, axis, side);
            // The weights beyond the face act against the pile reactions.
            const auto down = BeyondFace(cap, weight, axis, side, f);
            double V = -down.first, M = -down.second;
            for (std::size_t i = 0; i < m_aForce.size(); ++i) {
                const double lever = side * (m_plan.aPile[i].second[axis] - f);
                double share = m_aForce[i] >= 0.0 ? 0.0 : 1.0;
                for (double dia : PileDiameters(m_plan.aPileDia[i], PileDiameterBound(m_plan, i)))
                    share = m_aForce[i] >= 0.0 ? std::max(share, PileShare(lever, dia))
                                               : std::min(share, PileShare(lever, dia));
                V += share * m_aForce[i];
                M += PileMomentBeyond(lever, m_aForce[i]);
            }
            const double width = axis == 0 ? m_plan.dLy : m_plan.dLx;
            CForce2D face;
            if (axis == 0) {
                face.Mx = M / width;
                face.Sx = V / width;
            } else {
                face.My = M / width;
                face.Sy = V / width;
            }
            aForce.push_back(face);
        }
    return static_cast<unsigned>(aForce.size());
}

std::pair<double, double> CZemForceRigidPile::GetMomentByLoad(const CNodalLoad* pLoad,
                                                              std::pair<enSide_x, enSide_y>& sides,
                                                              zem::def::CMomentLoadType::enType eType) const {
    if (!pLoad || !m_bCalc || !m_plan.bFooting) return {0.0, 0.0};
    const int s[2] = {sides.first == SIDE_X_PLUS ? 1 : -1, sides.second == SIDE_Y_PLUS ? 1 : -1};
    double out[2] = {0.0, 0.0};
    if (eType == zem::def::CMomentLoadType::LOAD_AREA) {
        const TStressPlane q{pLoad->adLoad[CNodalLoad::FZ] / (m_plan.dLx * m_plan.dLy), 0.0, 0.0};
        const auto cap = Rectangle(m_plan.dFx, m_plan.dFy, m_plan.dLx, m_plan.dLy);
        for (int axis = 0; axis < 2; ++axis)
            out[axis] = BeyondFace(cap, q, axis, s[axis], FaceAt(m_plan, axis, s[axis])).second /
                        (axis == 0 ? m_plan.dLy : m_plan.dLx);
    } else {
        std::vector<double> f;
        if (!PileForces(*pLoad, false, f)) return {0.0, 0.0};
        for (int axis = 0; axis < 2; ++axis) {
            const double face = FaceAt(m_plan, axis, s[axis]);
            for (std::size_t i = 0; i < f.size(); ++i) {
                const double lever = s[axis] * (m_plan.aPile[i].second[axis] - face);
                out[axis] += PileMomentBeyond(lever, f[i]);
            }
            out[axis] /= axis == 0 ? m_plan.dLy : m_plan.dLx;
        }
    }
    return {out[0], out[1]};
}

} }  // namespace zem::core
