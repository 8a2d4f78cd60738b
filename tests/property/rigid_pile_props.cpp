// Rigid pile caps: the pile reactions are in equilibrium with the column
// load and the weights on the cap (surcharge and the cap's own weight at its
// centre), for groups of piles spread over the plan, piles on one line and a
// single pile (rigid-cap statics, e.g. Bowles, Foundation Analysis and
// Design, 18-8); a face's moment takes each reaction at its pile's centre
// (ACI 318-19 13.4.2.2). Footing strips: each section carries the moment
// and shear of its own cantilever.
#include "laws.h"
#include "silent_inputs.h"

#include "calcbase/zem_calcbase_foundation.h"
#include "core/zem_force_rigid.h"
#include "def/input_kinds.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <limits>
#include <cmath>
#include <memory>
#include <vector>

namespace props_rigid_pile {

using namespace zem_props;
namespace def = zem::def;

struct Cap {
    int layout = 0;  // 0 spread over the plan, 1 on one line, 2 one pile
    std::vector<std::pair<double, double>> piles;
    double cx = 0, cy = 0;        // column centre
    double fx = 0, fy = 0;        // cap centre
    double lx = 0, ly = 0;        // cap sizes
    double surcharge = 0;         // N/mm²
    double gamma = 0, thickness = 0;
    double p = 0, mx = 0, my = 0; // column load: P (down), MX (ΣF·y), MY (ΣF·x)
};

void showValue(const Cap& c, std::ostream& os) {
    os.precision(17);
    os << "cap layout " << c.layout << " piles";
    for (const auto& p : c.piles) os << " (" << p.first << ", " << p.second << ")";
    os << " column (" << c.cx << ", " << c.cy << ") cap (" << c.fx << ", " << c.fy << ") " << c.lx << " x " << c.ly
       << " q " << c.surcharge << " gamma " << c.gamma << " t " << c.thickness << " P " << c.p << " MX " << c.mx
       << " MY " << c.my;
}

// Caps of 1.5 to 6 m a side, 0.5 to 2 m thick, γ 24 to 25 kN/m³, up to
// 20 kPa of surcharge; 3 to 9 piles anywhere under the cap, 2 to 5 on a line
// of any direction through it, or one; the column anywhere on the cap under
// P of 100 to 10000 kN and moments up to 1000 kN·m each way. On a line (and
// under one pile) the column and the cap stand on it and the moment acts
// along it, the loads such a group carries.
rc::Gen<Cap> GenCap() {
    return rc::gen::exec([] {
        Cap c;
        c.layout = *rc::gen::inRange(0, 3);
        c.lx = *Real(1500, 6000);
        c.ly = *Real(1500, 6000);
        c.fx = *Real(-500, 500);
        c.fy = *Real(-500, 500);
        c.surcharge = *Real(0, 0.02);
        c.gamma = *Real(24e-6, 25e-6);
        c.thickness = *Real(500, 2000);
        c.p = *Real(1e5, 1e7);
        const double m = *Real(-1e9, 1e9);
        if (c.layout == 0) {
            const int n = *rc::gen::inRange(3, 10);
            for (int i = 0; i < n; ++i)
                c.piles.emplace_back(c.fx + *Real(-0.5, 0.5) * c.lx, c.fy + *Real(-0.5, 0.5) * c.ly);
            c.cx = c.fx + *Real(-0.4, 0.4) * c.lx;
            c.cy = c.fy + *Real(-0.4, 0.4) * c.ly;
            c.mx = m;
            c.my = *Real(-1e9, 1e9);
            return c;
        }
        // a line through the cap's centre along (ux, uy)
        const double angle = *Real(0, 3.141592653589793);
        const double ux = std::cos(angle), uy = std::sin(angle);
        const double reach = 0.5 * std::min(c.lx, c.ly);
        const int n = c.layout == 1 ? *rc::gen::inRange(2, 6) : 1;
        for (int i = 0; i < n; ++i) {
            const double s = n == 1 ? *Real(-0.5, 0.5) * reach : -reach + 2.0 * reach * (i + *Real(0, 0.9)) / n;
            c.piles.emplace_back(c.fx + s * ux, c.fy + s * uy);
        }
        if (n == 1) {
            // the column on the pile, no moment: all the load on the pile
            c.cx = c.piles[0].first, c.cy = c.piles[0].second;
            c.fx = c.cx, c.fy = c.cy;
            return c;
        }
        const double t = *Real(-0.4, 0.4) * reach;
        c.cx = c.fx + t * ux, c.cy = c.fy + t * uy;
        c.my = m * ux, c.mx = m * uy;
        return c;
    });
}

// Piles spread over the plan: not nearly on one line, where reactions of
// opposite sign far above the load would leave only their rounding to
// compare.
bool SpreadOverThePlan(const Cap& c) {
    double gx = 0.0, gy = 0.0;
    for (const auto& p : c.piles) gx += p.first / c.piles.size(), gy += p.second / c.piles.size();
    double xx = 0.0, yy = 0.0, xy = 0.0;
    for (const auto& p : c.piles) {
        xx += (p.first - gx) * (p.first - gx);
        yy += (p.second - gy) * (p.second - gy);
        xy += (p.first - gx) * (p.second - gy);
    }
    const double half = std::hypot(0.5 * (xx - yy), xy), mean = 0.5 * (xx + yy);
    return mean - half > 0.01 * (mean + half);
}

std::unique_ptr<zem::core::CZemForceRigidPile> SolvedCap(const Cap& c, def::CZemInput& input, double dia = 400.0) {
    auto* members = new def::CMemberInfoArray();
    def::CMemberInfo m;
    m.nMemb = 12, m.nSectKind = def::CMemberInfo::SECT_RECT, m.dSize1 = c.lx, m.dSize2 = c.ly, m.dX = c.fx,
    m.dY = c.fy;
    members->aMember.push_back(m);
    m.nMemb = 2, m.dSize1 = 400.0, m.dSize2 = 400.0, m.dX = c.cx, m.dY = c.cy;
    members->aMember.push_back(m);
    for (const auto& p : c.piles) {
        m.nMemb = 15, m.nSectKind = def::CMemberInfo::SECT_CIRCLE, m.dSize1 = dia, m.dSize2 = 0.0;
        m.dX = p.first, m.dY = p.second;
        members->aMember.push_back(m);
    }
    input.AddData(members);
    auto* weights = new def::CForceConst();
    weights->dSurcharge = c.surcharge;
    weights->dGammaFooting = c.gamma;
    input.AddData(weights);
    auto* section = new def::CSection();
    section->dH = c.thickness;
    input.AddData(section);
    def::CNodalLoad load;
    load.adLoad[def::CNodalLoad::FZ] = c.p;
    load.adLoad[def::CNodalLoad::MX] = c.mx;
    load.adLoad[def::CNodalLoad::MY] = c.my;
    auto cap = std::make_unique<zem::core::CZemForceRigidPile>(load, input);
    RC_ASSERT(cap->Calc());
    return cap;
}

std::vector<std::pair<long, double>> Reactions(const Cap& c, double& weight) {
    def::CZemInput input;
    const auto cap = SolvedCap(c, input);
    weight = cap->GetWeightPressure() * c.lx * c.ly;
    return cap->GetBearingForce();
}

// The reactions sum to the column load plus the weights on the cap, and
// their moments about the plan's origin to the column's moments, P at the
// column and the weights at the cap's centre.
RC_GTEST_PROP(RigidPileCap, ReactionsBalanceTheLoadAndTheCapWeights, ()) {
    const Cap c = *GenCap();
    if (c.layout == 0) RC_PRE(SpreadOverThePlan(c));
    double weight = 0.0;
    const auto reactions = Reactions(c, weight);
    RC_ASSERT(reactions.size() == c.piles.size());
    RC_ASSERT(Near(weight, (c.surcharge + c.gamma * c.thickness) * c.lx * c.ly, 1e-12, 0.0));
    double sum = 0.0, sx = 0.0, sy = 0.0, magnitude = 0.0, reach = 1.0;
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        sum += reactions[i].second;
        sx += reactions[i].second * c.piles[i].first;
        sy += reactions[i].second * c.piles[i].second;
        magnitude += std::fabs(reactions[i].second);
        reach = std::max({reach, std::fabs(c.piles[i].first), std::fabs(c.piles[i].second)});
    }
    // to the rounding of the sums (reactions of a close group under a
    // moment run far above the load)
    const double total = c.p + weight;
    RC_ASSERT(Near(sum, total, 1e-9, 1e-12 * magnitude));
    RC_ASSERT(Near(sx, c.my + c.p * c.cx + weight * c.fx, 1e-9, 1e-12 * magnitude * reach));
    RC_ASSERT(Near(sy, c.mx + c.p * c.cy + weight * c.fy, 1e-9, 1e-12 * magnitude * reach));
}

// ACI 318-19 13.4.2.2: the moment at a face of the column takes each pile's
// reaction at the pile's centre, Σ R t over the piles whose centre lies t
// beyond the face, less the weights on the cap beyond it (a uniform
// pressure over the rectangle of the cap past the face); per unit width of
// the cap. The straddling share of 13.4.2.5 is the shear's, never the
// moment's.
RC_GTEST_PROP(RigidPileCap, AFaceMomentIsTheReactionsAtThePileCentresBeyondIt, ()) {
    Cap c = *GenCap();
    RC_PRE(c.layout == 0 && SpreadOverThePlan(c));
    def::CZemInput input;
    const auto cap = SolvedCap(c, input);
    const auto reactions = cap->GetBearingForce();
    std::vector<def::CForce2D> faces;
    RC_ASSERT(cap->GetMomentShearForce(faces) == 4u);
    const double w = cap->GetWeightPressure();
    for (int axis = 0; axis < 2; ++axis)
        for (int side = -1; side <= 1; side += 2) {
            const double face = (axis == 0 ? c.cx : c.cy) + side * 200.0;  // the 400 × 400 column
            const double edge = (axis == 0 ? c.fx : c.fy) + side * 0.5 * (axis == 0 ? c.lx : c.ly);
            const double width = axis == 0 ? c.ly : c.lx, beyond = std::max(0.0, side * (edge - face));
            double m = -w * width * beyond * beyond / 2.0, magnitude = std::fabs(m);
            for (std::size_t i = 0; i < reactions.size(); ++i) {
                const double t = side * ((axis == 0 ? c.piles[i].first : c.piles[i].second) - face);
                if (t > 0.0) m += reactions[i].second * t;
                magnitude += std::fabs(reactions[i].second) * std::fabs(t);
            }
            const def::CForce2D& f = faces[axis * 2 + (side + 1) / 2];
            const double got = (axis == 0 ? f.Mx : f.My) * width;
            RC_ASSERT(Near(got, m, 1e-9, 1e-12 * magnitude));
        }
}

// ACI 318-19 13.4.2.5 read for the two-way shear perimeter d/2 from the
// column's faces: a pile straddling it counts by the share of its reaction
// outside, and where it straddles a corner three readings stand (the
// product of the shares across each pair of sides, the share by the
// distance to the corner, the share by the larger side distance). The
// column load and the weights inside the perimeter less the reactions
// inside it is never below its value by any one reading for every pile:
// each pile on its safe side (the largest share outside for a pile that
// pushes, the smallest for one that pulls). Half the draws put a side of
// the perimeter across a pile.
RC_GTEST_PROP(RigidPileCap, TwoWayShearTakesEachStraddlingPileOnItsSafeSide, ()) {
    Cap c = *GenCap();
    RC_PRE(c.layout == 0 && SpreadOverThePlan(c));
    c.mx *= *Real(1.0, 20.0);  // up to 20 MN m: piles that pull
    c.my *= *Real(1.0, 20.0);
    double d = *Real(100.0, 3000.0);
    if (*rc::gen::arbitrary<bool>()) {
        const auto& p = c.piles[*rc::gen::inRange<std::size_t>(0, c.piles.size())];
        const double near = std::max(std::fabs(p.first - c.cx), std::fabs(p.second - c.cy));
        d = 2.0 * (near + *Real(-200.0, 200.0)) - 400.0;
        RC_PRE(d > 0.0);
    }
    def::CZemInput input;
    const auto cap = SolvedCap(c, input);
    const auto reactions = cap->GetBearingForce();
    const double h = (400.0 + d) / 2.0, dia = 400.0;
    const auto share = [&](double t) { return std::clamp((t + dia / 2.0) / dia, 0.0, 1.0); };
    // the weights inside the perimeter: the cap's pressure over the part of it there
    const auto overlap = [](double a0, double a1, double b0, double b1) { return std::max(0.0, std::min(a1, b1) - std::max(a0, b0)); };
    const double inside = cap->GetWeightPressure() * overlap(c.cx - h, c.cx + h, c.fx - c.lx / 2, c.fx + c.lx / 2) *
                          overlap(c.cy - h, c.cy + h, c.fy - c.ly / 2, c.fy + c.ly / 2);
    double safe = c.p + inside, magnitude = c.p + inside;
    double byReading[3] = {safe, safe, safe};
    bool corner = false;
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const double tx = std::fabs(c.piles[i].first - c.cx) - h, ty = std::fabs(c.piles[i].second - c.cy) - h;
        const double fx = share(tx), fy = share(ty), r = reactions[i].second;
        const double out[3] = {1.0 - (1.0 - fx) * (1.0 - fy),
                               share(tx > 0.0 && ty > 0.0 ? std::hypot(tx, ty) : std::max(tx, ty)), std::max(fx, fy)};
        for (int k = 0; k < 3; ++k) byReading[k] -= (1.0 - out[k]) * r;
        safe -= (1.0 - (r >= 0.0 ? *std::max_element(out, out + 3) : *std::min_element(out, out + 3))) * r;
        magnitude += std::fabs(r);
        corner = corner || (out[0] != out[1] || out[1] != out[2]);
    }
    const double got = cap->Get2WayShearForce(d);
    RC_ASSERT(Near(got, safe, 1e-9, 1e-12 * magnitude));
    for (double v : byReading) RC_ASSERT(got >= v - 1e-12 * magnitude);
    RC_TAG(corner ? "the readings differ for a pile" : "the readings agree for every pile");
}

// Silent inputs of the rigid pile cap (silent_inputs.h): a pile whose
// diameter is not given (0). The shear at each column face and the two-way
// shear at d / 2 from the faces take the straddling share of each pile's
// reaction by its diameter (ACI 318-19 13.4.2.5); without it, each is at
// least its largest over the diameters the piles may have (up to the least
// distance between pile centres: piles do not overlap). Half the draws put
// the perimeter across a pile.
RC_GTEST_PROP(SilentInputs, RigidPileCap, ()) {
    Cap c = *GenCap();
    RC_PRE(c.layout == 0 && SpreadOverThePlan(c));
    c.mx *= *Real(1.0, 20.0);  // up to 20 MN m: piles that pull
    c.my *= *Real(1.0, 20.0);
    double d = *Real(100.0, 3000.0);
    if (*rc::gen::arbitrary<bool>()) {
        const auto& p = c.piles[*rc::gen::inRange<std::size_t>(0, c.piles.size())];
        const double near = std::max(std::fabs(p.first - c.cx), std::fabs(p.second - c.cy));
        d = 2.0 * (near + *Real(-200.0, 200.0)) - 400.0;
        RC_PRE(d > 0.0);
    }
    double spacing = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < c.piles.size(); ++i)
        for (std::size_t j = i + 1; j < c.piles.size(); ++j)
            spacing = std::min(spacing, std::hypot(c.piles[i].first - c.piles[j].first,
                                                   c.piles[i].second - c.piles[j].second));
    RC_PRE(spacing > 1.0);
    const auto verdicts = [&](double dia) {
        def::CZemInput input;
        const auto cap = SolvedCap(c, input, dia);
        std::vector<def::CForce2D> faces;
        cap->GetMomentShearForce(faces);
        Verdicts v;
        const char* names[4] = {"shear at face -x", "shear at face +x", "shear at face -y", "shear at face +y"};
        for (std::size_t k = 0; k < faces.size() && k < 4; ++k) v.Set(names[k], k < 2 ? faces[k].Sx : faces[k].Sy);
        v.Set("two-way shear", cap->Get2WayShearForce(d) / 1000.0);
        return v;
    };
    std::vector<Sample> set;
    for (double k : {0.05, 0.25, 0.5, 0.75, 1.0})
        set.push_back({"diameter " + std::to_string(k * spacing), verdicts(k * spacing)});
    AssertSilentInputs({{"pile diameter", [&] { return SilentBreach("pile diameter", verdicts(0.0), set, 1e-9); }}});
}

// A footing strip under a ground pressure given as a polyline of 2 to 5
// points (0 to 500 N/mm, zero outside them) and one column of 200 to 1000 mm
// anywhere on it: every section outside the column carries the moment and
// shear of its own cantilever, ∫₀ˣ q (x − s) ds and −∫₀ˣ q ds left of the
// column, ∫ₓᴸ q (s − x) ds and ∫ₓᴸ q ds right of it (Simpson's rule on each
// straight piece of q, exact there); none at a free end. The whole strip's
// equilibrium (the column's load and moment balancing the pressure) is what
// makes the part on either side give these.
struct Strip {
    double length = 0, column = 0, centre = 0, depth = 0;
    std::vector<std::pair<double, double>> pressure;
};

void showValue(const Strip& s, std::ostream& os) {
    os.precision(17);
    os << "strip " << s.length << " column " << s.column << " at " << s.centre << " d " << s.depth << " pressure";
    for (const auto& p : s.pressure) os << " (" << p.first << ", " << p.second << ")";
}

rc::Gen<Strip> GenStrip() {
    return rc::gen::exec([] {
        Strip s;
        s.length = *Real(1000, 6000);
        s.column = *Real(200, 1000) * std::min(1.0, s.length / 2000.0);
        s.centre = s.column / 2.0 + *Real(0, 1) * (s.length - s.column);
        s.depth = *Real(200, 1500);
        const int n = *rc::gen::inRange(2, 6);
        for (int i = 0; i < n; ++i) s.pressure.emplace_back(*Real(0, 1) * s.length, *Real(0, 500));
        if (*rc::gen::arbitrary<bool>()) s.pressure.front().first = 0.0, s.pressure.back().first = s.length;
        std::sort(s.pressure.begin(), s.pressure.end());
        return s;
    });
}

// ∫ q(s)·(s − ref)^k ds over [a, b], q the polyline (zero outside it), k 0 or 1.
double PressureIntegral(const Strip& s, double a, double b, double ref, int k) {
    double sum = 0.0;
    for (std::size_t i = 1; i < s.pressure.size(); ++i) {
        const auto& p0 = s.pressure[i - 1];
        const auto& p1 = s.pressure[i];
        const double lo = std::max(a, p0.first), hi = std::min(b, p1.first);
        if (!(hi > lo)) continue;
        const auto f = [&](double x) {
            const double q = p0.second + (p1.second - p0.second) * (x - p0.first) / (p1.first - p0.first);
            return q * (k == 0 ? 1.0 : x - ref);
        };
        sum += (hi - lo) / 6.0 * (f(lo) + 4.0 * f((lo + hi) / 2.0) + f(hi));
    }
    return sum;
}

RC_GTEST_PROP(FootingStrip, EachSectionCarriesItsOwnCantilever, ()) {
    const Strip s = *GenStrip();
    CZemCalcFoundationAnalysis strip;
    strip.Set_FndColmInfo(s.column, s.centre);
    strip.Set_FndMatl(25000.0, 1.0, 1.0);
    strip.Set_Fndqu(s.pressure[0], s.pressure[1]);
    for (std::size_t i = 2; i < s.pressure.size(); ++i) strip.Add_Fndqu(s.pressure[i]);
    strip.Set_FndInfo(s.length, 1000.0, s.depth + 80.0, 80.0);
    RC_ASSERT(strip.Analysis());
    const double total = PressureIntegral(s, 0.0, s.length, 0.0, 0);
    const double xl = s.centre - s.column / 2.0, xr = s.centre + s.column / 2.0;
    for (unsigned pos = 0; pos < CZemCalcFoundationAnalysis::NUM_POS; ++pos) {
        double f[6];
        RC_ASSERT(strip.Get_BeamForce(pos, f));
        const double x = f[CZemCalcFoundationAnalysis::FORCE_X];
        if (x > xl && x < xr) continue;  // inside the column: its load's spread is a model of its own
        const bool left = x <= xl;
        const double v = left ? -PressureIntegral(s, 0.0, x, x, 0) : PressureIntegral(s, x, s.length, x, 0);
        const double m = left ? -PressureIntegral(s, 0.0, x, x, 1) : PressureIntegral(s, x, s.length, x, 1);
        RC_LOG() << "section " << pos << " at " << x << ": M " << f[CZemCalcFoundationAnalysis::FORCE_MOMENT]
                 << " against " << m << std::endl;
        RC_ASSERT(Near(f[CZemCalcFoundationAnalysis::FORCE_SHEAR], v, 1e-9, 1e-9 * total));
        RC_ASSERT(Near(f[CZemCalcFoundationAnalysis::FORCE_MOMENT], m, 1e-9, 1e-9 * total * s.length));
        if (x == 0.0 || x == s.length) RC_ASSERT(std::fabs(f[CZemCalcFoundationAnalysis::FORCE_MOMENT]) <= 1e-9 * total * s.length);
    }
}

}  // namespace props_rigid_pile
