// P-M capacity of reinforced-concrete columns (rectangles and circles, tied
// and spiral) on the demand's ray (CPMInteraction::DesignCapacity, built by MakeSectionPM as the
// column check builds it) under every code that offers the concrete
// design-factor parts: ACI 318M-08, -11, -14, -19, KDS 41 30 00:2018,
// KDS 41 20 00:2022, Thai 2021 and Taiwan USD 112.
#include "laws.h"
#include "non_seismic.h"

#include "calcbase/pm_interaction.h"
#include "calcbase/rc_column_check.h"
#include "def/input_kinds.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace props_rc_pm {

using namespace zem_props;

struct Code {
    unsigned id;
    const char* name;
    // the one step of the stress block along fc' (MPa; 0: none): ACI 318-14
    // and 318-19 Table 22.2.2.4.3 give β1 = 0.85 − 0.05(fc' − 28)/7 below
    // 55 MPa (0.657 at 55) and 0.65 from 55 MPa on
    double beta1Step;
    // the code's stress unit in MPa: Taiwan USD 112 reads fc' and fy in
    // kgf/cm² (its β1 falls per 70 kgf/cm² above 280)
    double stressUnit = 1.0;
};
const Code kCodes[] = {{0x04200000, "ACI 318M-08", 0},       {0x04200001, "ACI 318M-11", 0},
                       {0x04200002, "ACI 318M-14", 55.0},    {0x04200003, "ACI 318M-19", 55.0},
                       {0x00400001, "KDS 41 30 00:2018", 0}, {0x00200001, "KDS 41 20 00:2022", 0},
                       {0x20200000, "Thai 2021", 0},         {0x1C208200, "Taiwan USD 112", 0, 0.0980665}};

struct Column {
    int code = 0;
    double b = 0, h = 0, cover = 0, fc = 0, fy = 0, barArea = 0;
    int nb = 2, nh = 2;               // bars along each width face and each height face (corners counted in both)
    bool round = false;               // a circle of diameter b = h with nb bars round it
    bool spiral = false;              // spirally reinforced (CShearHoopType 2), else tied
    double pu = 0, muy = 0, muz = 0;  // demand: N (compression positive), N mm
    int Bars() const { return round ? nb : 2 * nb + 2 * nh - 4; }
    double Ag() const { return round ? std::atan(1.0) * b * b : b * h; }
};

void showValue(const Column& c, std::ostream& os) {
    os.precision(17);
    os << kCodes[c.code].name << (c.spiral ? " spiral" : " tied");
    if (c.round) os << " circle " << c.b << " cover " << c.cover << " bars " << c.nb;
    else os << " " << c.b << " x " << c.h << " cover " << c.cover << " bars " << c.nb << " x " << c.nh;
    os << " of " << c.barArea << " mm2, fc " << c.fc << " fy " << c.fy << ", Pu " << c.pu << " Muy " << c.muy
       << " Muz " << c.muz;
}

// The longitudinal ratio drawn: ACI 318-19 10.6.1.1, 0.01 to 0.08 Ag.
constexpr double kRhoMin = 0.01, kRhoMax = 0.08;
// f'c drawn: 21 MPa to 90 MPa, the last row of KDS 14 20 20 Table 4.1-2
// (KDS 2022); ACI 318-19 and the codes built on it set no upper bound for
// flexure and axial strength.
constexpr double kFcMin = 21.0, kFcMax = 90.0;

// Rectangles 250 to 1000 mm with 2 to 5 bars a face, and (a quarter)
// circles 250 to 1000 mm across with 6 to 16 bars; a third spirally
// reinforced (ACI 318-19 21.2.2 phi 0.75, 22.4.2.1 Pn,max 0.85 Po); grade
// 280 to 550 bars of 1 to 8 % of the gross area; demands from pure axial
// force to pure bending, tension and compression, about one axis or both.
rc::Gen<Column> GenColumn() {
    return rc::gen::exec([] {
        Column c;
        c.round = *rc::gen::inRange(0, 4) == 0;
        c.spiral = *rc::gen::inRange(0, 3) == 0;
        c.b = *Real(250, 1000);
        c.h = c.round ? c.b : *Real(250, 1000);
        c.cover = *Real(40, 80);
        c.fc = *Real(kFcMin, kFcMax);
        c.fy = *Real(280, 550);
        c.nb = c.round ? *rc::gen::inRange(6, 17) : *rc::gen::inRange(2, 6);
        c.nh = c.round ? 1 : *rc::gen::inRange(2, 6);
        c.barArea = *Real(kRhoMin, kRhoMax) * c.Ag() / c.Bars();
        const double po = 0.85 * c.fc * c.Ag();
        c.pu = *Real(-0.3, 1.0) * po;
        c.muy = *Real(-0.3, 0.3) * po * c.h;
        c.muz = *Real(-0.3, 0.3) * po * c.b * (*rc::gen::inRange(0, 2));
        return c;
    });
}

zem::calcbase::TPMSection Section(const Column& c) {
    zem::calcbase::TPMSection s;
    zem::calcbase::TPMRegion outline;
    const double y = c.b / 2, z = c.h / 2;
    if (c.round) {
        outline.eKind = zem::calcbase::TPMRegion::CIRCLE;
        outline.dR = y;
        s.aRegion.push_back(outline);
        const double r = y - c.cover;
        for (int i = 0; i < c.nb; ++i) {
            const double a = 8.0 * std::atan(1.0) * i / c.nb;
            s.aBar.push_back({r * std::cos(a), r * std::sin(a), c.barArea});
        }
        s.dFc = c.fc, s.dFy = c.fy, s.dEs = 200000.0;
        return s;
    }
    outline.aPt = {{-y, -z}, {y, -z}, {y, z}, {-y, z}};
    s.aRegion.push_back(outline);
    const double yb = y - c.cover, zb = z - c.cover;
    for (int i = 0; i < c.nb; ++i) {  // width faces, corners included
        const double yi = -yb + 2 * yb * i / (c.nb - 1);
        s.aBar.push_back({yi, -zb, c.barArea});
        s.aBar.push_back({yi, zb, c.barArea});
    }
    for (int i = 1; i + 1 < c.nh; ++i) {  // height faces between the corners
        const double zi = -zb + 2 * zb * i / (c.nh - 1);
        s.aBar.push_back({-yb, zi, c.barArea});
        s.aBar.push_back({yb, zi, c.barArea});
    }
    s.dFc = c.fc, s.dFy = c.fy, s.dEs = 200000.0;
    return s;
}

std::unique_ptr<zem::calcbase::CPMInteraction> Interaction(const Column& c) {
    zem::RegisterDesignCodes();
    zem::def::CZemInput input;
    auto* concrete = new zem::def::CMaterialConcrete();
    // the member in the code's stress unit (the capacity scales with it;
    // the laws compare it with itself and with the demand's direction)
    Column u = c;
    const double k = 1.0 / kCodes[c.code].stressUnit;
    u.fc *= k, u.fy *= k;
    concrete->Strength = u.fc;
    input.AddData(concrete);
    zem_test_fixtures::AddNonSeismic(input);  // outside a seismic system: the bars at their own fy
    if (c.spiral) {
        auto* hoop = new zem::def::CShearHoopType();
        hoop->nType = 2;
        input.AddData(hoop);
    }
    zem::calcbase::TPMSection s = Section(u);
    s.dEs *= k;
    std::string why;
    auto pm = zem::calcbase::MakeSectionPM(static_cast<zem::def::enZemCode>(kCodes[c.code].id), input, s, &why);
    RC_ASSERT(static_cast<bool>(pm));
    return pm;
}

// The capacity as a multiple of the demand (the point is on the ray).
double Reach(const Column& c, double* ecu = nullptr) {
    const auto pm = Interaction(c);
    if (ecu) *ecu = pm->GetSection().dEcu;
    const zem::calcbase::TPMPoint p = pm->DesignCapacity(c.pu, c.muy, c.muz);
    const double l = std::max(c.b, c.h);  // moments over a length, so that forces and moments weigh alike
    const double rr = c.pu * c.pu + (c.muy * c.muy + c.muz * c.muz) / (l * l);
    return (p.dPn * c.pu + (p.dMny * c.muy + p.dMnz * c.muz) / (l * l)) / rr;
}

template <class F>
void EachCode(const Column& drawn, F f) {
    for (int code = 0; code < static_cast<int>(std::size(kCodes)); ++code) {
        Column c = drawn;
        c.code = code;
        RC_LOG() << "under " << kCodes[code].name << std::endl;
        f(c);
    }
}

// The same laws under codes whose stress block, εcu, φ rule and Pn,max
// agree over the whole range give the same numbers: the costlier laws run
// once for each distinct set (read from the engine's parts at fc' 21 to 90
// MPa and net tensile strains up to 0.01 for the member's fy).
template <class F>
void EachDistinctCode(const Column& drawn, F f) {
    std::vector<std::vector<double>> seen;
    for (int code = 0; code < static_cast<int>(std::size(kCodes)); ++code) {
        Column c = drawn;
        c.code = code;
        std::vector<double> sig{kCodes[code].beta1Step};
        for (double fc : {21.0, 28.0, 35.0, 42.0, 49.0, 54.9, 55.0, 62.0, 70.0, 80.0, 90.0}) {
            Column m = c;
            m.fc = fc;
            const auto pm = Interaction(m);
            const auto& s = pm->GetSection();
            sig.insert(sig.end(), {s.dAlpha, s.dBeta1, s.dEcu, pm->GetPhiPnMax() / pm->GetPo(), kCodes[code].stressUnit});
        }
        const auto pm = Interaction(c);
        for (double c1 : {1.0, 0.5, 0.3, 0.2, 0.15, 0.1, 0.05})  // depths over the section: εt from −0.002 to 0.03
            sig.push_back(pm->Solve(c1 * (c.h - c.cover), 1.5707963267948966).dPhi);
        bool dup = false;
        for (const auto& o : seen) dup = dup || o == sig;
        if (dup) continue;
        seen.push_back(sig);
        RC_LOG() << "under " << kCodes[code].name << std::endl;
        f(c);
    }
}

// The capacity at a given eccentricity is the section's: it is finite, lies
// on the demand's ray, and scaling the demand leaves it where it was.
RC_GTEST_PROP(RcColumnPM, CapacityLiesOnTheRayAndDoesNotDependOnTheLoad, ()) {
    const Column drawn = *GenColumn();
    EachCode(drawn, [&](Column c) {
        const auto pm = Interaction(c);
        const zem::calcbase::TPMPoint a = pm->DesignCapacity(c.pu, c.muy, c.muz);
        for (double v : {a.dPn, a.dMny, a.dMnz}) RC_ASSERT(std::isfinite(v));
        const double size = std::sqrt(a.dPn * a.dPn + a.dMny * a.dMny + a.dMnz * a.dMnz);
        RC_ASSERT(size > 0.0);
        RC_ASSERT(a.dPn <= pm->GetPhiPnMax() * (1 + 1e-12));
        // on the ray: parallel to the demand (moments over the larger side)
        const double l = std::max(c.b, c.h);
        const double d[3] = {c.pu, c.muy / l, c.muz / l}, q[3] = {a.dPn, a.dMny / l, a.dMnz / l};
        const double x[3] = {d[1] * q[2] - d[2] * q[1], d[2] * q[0] - d[0] * q[2], d[0] * q[1] - d[1] * q[0]};
        const double nd = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        const double nq = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        RC_ASSERT(std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) <= 1e-6 * nd * nq);
        RC_ASSERT(d[0] * q[0] + d[1] * q[1] + d[2] * q[2] > 0.0);
        const double k = *Real(0.01, 5.0);
        const zem::calcbase::TPMPoint b = pm->DesignCapacity(k * c.pu, k * c.muy, k * c.muz);
        RC_ASSERT(Near(a.dPn, b.dPn, 1e-6, 1e-6 * size));
        RC_ASSERT(Near(a.dMny, b.dMny, 1e-6, 1e-6 * size));
        RC_ASSERT(Near(a.dMnz, b.dMnz, 1e-6, 1e-6 * size));
    });
}

// The β1 row's step of the capacity on the ray is bounded by Beta1Row
// (laws.h) with elasticity 2: at a given neutral axis the block's force
// moves as β1 does and its lever arm the other way, as in the rectangular
// beam (rc_flexure_props PhiMnIsContinuous: |d ln φMn / d ln β1| <= 1), and
// φ of the same Table 21.2.2 transition moves by at most 0.99 of the
// neutral axis's change; the two are added, as the column's point may lie
// in the transition with bars that do not yield (a sum, not shown tight:
// random runs of 3000 columns stepped at most 0.87 % against the bound of
// 2.16 %).
constexpr double kBeta1Elasticity = 2.0;

// More bars, a larger section with the same bars and cover, and stronger
// concrete never bring the design surface nearer along the demand's ray;
// along fc' a drop is allowed only across the code's listed stress-block
// steps.
RC_GTEST_PROP(RcColumnPM, MoreBarsLargerSectionOrStrongerConcreteNeverLowerTheCapacity, ()) {
    const Column drawn = *GenColumn();
    EachDistinctCode(drawn, [&](Column c) {
        const auto along = [&](auto set, double lo, double hi, int n) {
            return FirstDrop(
                [&](double v) {
                    Column m = c;
                    set(m, v);
                    return Reach(m);
                },
                lo, hi, n, 1e-7);
        };
        const double a1 = kRhoMin * c.Ag() / c.Bars();
        RC_ASSERT_FALSE(along([](Column& m, double v) { m.barArea = v; }, a1, kRhoMax / kRhoMin * a1, 4));
        RC_ASSERT_FALSE(along([&](Column& m, double v) { m.b = c.b * v, m.h = c.h * v; }, 1.0, 1.5, 3));
        // along fc', each step of 17.25 MPa: a drop is allowed across the
        // β1 row of Table 22.2.2.4.3, and where εcu falls (KDS 14 20 20
        // Table 4.1-2: 0.0033 up to 40 MPa, 0.0028 at 90): the bars' strains
        // at a given depth scale with εcu, so where the concrete's share
        // saturates the capacity may fall, by no more than εcu does
        const double step = kCodes[c.code].beta1Step;
        Column lo = c;
        lo.fc = kFcMin;
        double ecuLo = 0, ecuHi = 0, qLo = Reach(lo, &ecuLo);
        for (int i = 1; i <= 4; ++i) {
            Column hi = c;
            hi.fc = kFcMin + (kFcMax - kFcMin) * i / 4;
            const double qHi = Reach(hi, &ecuHi);
            if (qHi < qLo * (1 - 1e-7)) {
                RC_LOG() << "fc " << lo.fc << " -> " << hi.fc << ": " << qLo << " -> " << qHi << ", ecu " << ecuLo
                         << " -> " << ecuHi << std::endl;
                const bool beta1Row = step > 0 && lo.fc < step && hi.fc >= step &&
                                      qHi >= qLo * (1 - Beta1Row(hi.fc, step, kBeta1Elasticity).bound);
                const bool ecuFalls = ecuHi < ecuLo && qHi >= qLo * ecuHi / ecuLo;
                RC_ASSERT(beta1Row || ecuFalls);
            }
            lo = hi, qLo = qHi, ecuLo = ecuHi;
        }
    });
}

// A small change of fc', of the bar area or of the section's size moves the
// capacity by a small amount; the one step allowed is the β1 row change of
// Table 22.2.2.4.3 (ACI 318-14, 318-19) at fc' = 55 MPa. The φ transition
// of 21.2.2 is linear in εt and the bars' displaced concrete is taken for
// the share of each bar inside the block, so neither makes a step.
RC_GTEST_PROP(RcColumnPM, CapacityIsContinuousExceptAtTheBeta1Row, ()) {
    const Column drawn = *GenColumn();
    const int input = *rc::gen::inRange(0, 3);
    EachDistinctCode(drawn, [&](Column c) {
        const double step = kCodes[c.code].beta1Step;
        std::optional<Step> s;
        if (input == 0) {
            s = FindStep(
                [&](double v) {
                    Column m = c;
                    m.fc = v;
                    return Reach(m);
                },
                [&](double v) { return States{Beta1Row(v, step, kBeta1Elasticity)}; }, kFcMin, kFcMax, 5e-4, 2);
        } else if (input == 1) {
            const double a1 = kRhoMin * c.Ag() / c.Bars();
            s = FindStep(
                [&](double v) {
                    Column m = c;
                    m.barArea = v;
                    return Reach(m);
                },
                [](double) { return std::string(); }, a1, kRhoMax / kRhoMin * a1, 5e-4, 2);
        } else {
            s = FindStep(
                [&](double v) {
                    Column m = c;
                    m.b = c.b * v, m.h = c.h * v;
                    return Reach(m);
                },
                [](double) { return std::string(); }, 1.0, 1.5, 5e-4, 2);
        }
        if (s) RC_LOG() << s->Describe() << std::endl;
        RC_ASSERT(!s || s->Listed());
    });
}

// Spiral reinforcement never weakens a column: its phi of compression-
// controlled sections is higher (ACI 318-19 Table 21.2.2: 0.75 against
// 0.65; KDS 14 20 10 4.2.3 0.70 against 0.65), the tension-controlled value
// the same, and its Pn,max higher (Table 22.4.2.1: 0.85 Po against 0.80
// Po), so the design surface of the spiral column holds the tied one's.
RC_GTEST_PROP(RcColumnPM, ASpiralColumnIsNeverWeakerThanATiedOne, ()) {
    const Column drawn = *GenColumn();
    EachCode(drawn, [&](Column c) {
        c.spiral = false;
        Column s = c;
        s.spiral = true;
        const double tied = Reach(c), spiral = Reach(s);
        RC_LOG() << "tied " << tied << ", spiral " << spiral << std::endl;
        RC_ASSERT(spiral >= tied * (1 - 1e-9));
        RC_ASSERT(Interaction(s)->GetPhiPnMax() > Interaction(c)->GetPhiPnMax());
    });
}

// Two members a random run found where the curve for the demand's moment
// direction folds near the plateau (two neutral-axis angles give that
// direction at nearly one depth). The tied one (ACI 318M-08, Pu above
// φPn,max of the first bars) took a crossing on the far fold, at φPn 9.38 MN
// above φPn,max; its capacity is the plateau's, φPn,max = 0.65 · 0.80 Po
// (10.3.6.2, 9.3.2.2) with Po = 0.85 fc' (Ag − Ast) + fy Ast: 8 bars of
// 1724.0096 mm2 in 250.57525 x 906.0355 at fc' 53.387565, fy 482.53267
// give 8 492 508 N (by hand), 1.141703 of the demand. The spiral one lost
// the crossing just past the plateau's depth on the other fold at some bar
// areas and gave the plateau, or a point off the ray, 0.3 % above it.
TEST(RcColumnPM, FoldedCurveNearThePlateauKeepsTheNearestCrossing) {
    Column t;
    t.code = 0, t.b = 250.57525, t.h = 906.0355, t.cover = 43.34852, t.nb = 4, t.nh = 2;
    t.fc = 53.387565, t.fy = 482.53267, t.pu = 7438457.2497556442, t.muy = -280200814.4528178,
    t.muz = -37389626.176703267;
    t.barArea = 1724.0096086529413;
    const zem::calcbase::TPMPoint p = Interaction(t)->DesignCapacity(t.pu, t.muy, t.muz);
    EXPECT_NEAR(p.dPn, 8492508.13, 1.0);
    EXPECT_NEAR(p.dMny, 8492508.13 * t.muy / t.pu, 10.0);
    EXPECT_NEAR(Reach(t), 1.141703, 1e-6);

    Column s;
    s.code = 0, s.spiral = true, s.b = 250, s.h = 411.943, s.cover = 63.26168, s.nb = 4, s.nh = 2;
    s.fc = 21, s.fy = 444.6703, s.pu = 1130850.17, s.muy = -22246560.96, s.muz = -6619518.76;
    for (double a : {282.95, 282.98, 283.05, 283.11}) {
        s.barArea = a - 0.01;
        const double q0 = Reach(s);  // the capacity moves by 1e-5 of itself over 0.01 mm2 here
        s.barArea = a;
        const auto pm = Interaction(s);
        const zem::calcbase::TPMPoint q = pm->DesignCapacity(s.pu, s.muy, s.muz);
        EXPECT_LT(q.dPn, pm->GetPhiPnMax()) << a;
        EXPECT_NEAR(q.dMny / q.dPn, s.muy / s.pu, 1e-6 * s.h) << a;  // eccentricities (mm) on the ray
        EXPECT_NEAR(q.dMnz / q.dPn, s.muz / s.pu, 1e-6 * s.h) << a;
        EXPECT_NEAR(Reach(s), q0, 5e-5 * q0) << a;
    }
}

}  // namespace props_rc_pm
