// AISC 360-16 LRFD member check (CZemCalc_US_GUSSG::CHK_MEMBER, and
// Calc_Steel over it) on random doubly symmetric I sections: the laws of
// every resistance and ratio over the whole range of plausible members.
#include "laws.h"
#include "silent_inputs.h"
#include "section_database.h"

#include "base/matl_db.h"
#include "codes/us/aisc360_16.h"
#include "codes/us/aisc360_16_code.h"
#include "codes/us/calc_us_gussg.h"
#include "def/input_kinds.h"
#include "lib/sect_prop_maker.h"
#include "link/section_builder.h"
#include "zem_api.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace props_us_steel {

using namespace zem_props;

// A welded or rolled I of the ranges AISC Manual Table 1-1 and built-up
// girders cover: d 100 to 1100 mm, flange width 0.25 to 1.0 d, flange
// slenderness bf/2tf 3 to 15, web d/tw 12 to 90 (the F4/F5 webs, which the
// check does not cover, show up as refusals), ASTM or EN 10025 grade.
struct Member {
    double d = 0, bf = 0, tw = 0, tf = 0;
    std::string standard, grade;
    double lx = 0, ly = 0, lb = 0;  // mm; all zero: no member buckling
    double lz = 0;                  // mm, Lcz of E4; given with the others
    double kx = 0, ky = 0, cb = 0;  // effective-length factors (0: not given), C_b of F1 (0 reads as 1)
    double fz = 0, mx = 0, my = 0, vx = 0, vy = 0;  // N, N·mm; Fz > 0 tension
    int making = ZEMSTL_SECTION::MAKING_NOT_GIVEN;  // as a section by dimensions is given
};

void showValue(const Member& m, std::ostream& os) {
    os.precision(17);
    os << m.standard << " " << m.grade << " I " << m.d << "x" << m.bf << "x" << m.tw << "x" << m.tf << " Lx " << m.lx
       << " Ly " << m.ly << " Lb " << m.lb << " Lcz " << m.lz << " Kx " << m.kx << " Ky " << m.ky << " Cb " << m.cb << " Fz " << m.fz << " Mx " << m.mx << " My " << m.my << " Vx " << m.vx
       << " Vy " << m.vy << " making " << m.making;
}

rc::Gen<Member> GenMember() {
    return rc::gen::exec([] {
        Member m;
        m.d = *Real(100, 1100);
        m.bf = std::max(50.0, m.d * *Real(0.25, 1.0));
        m.tf = std::max(4.0, m.bf / (2.0 * *Real(3.0, 15.0)));
        m.tw = std::max(3.0, m.d / *Real(12.0, 90.0));
        const auto grade = *OneOf<std::pair<std::string, std::string>>(
            {{"ASTM", "A992"}, {"ASTM", "A36"}, {"ASTM", "A572-50"}, {"ASTM", "A500-B"}, {"EN10025", "S235"},
             {"EN10025", "S275"}, {"EN10025", "S355"}, {"EN10025", "S420"}, {"EN10025", "S460"}});
        m.standard = grade.first, m.grade = grade.second;
        if (*rc::gen::inRange(0, 4) != 0) {
            m.lx = *Real(1, 15000), m.ly = *Real(1, 15000), m.lb = *Real(1, 15000);  // all given, or none
            m.lz = *Real(1, 15000);
        }
        // Effective-length factors of braced to sway frames (Commentary
        // Table C-A-7.1: 0.5 to about 2.1) and C_b of F1 (1.0 uniform moment
        // to 3.0, its cap in F1-1 only by Rm; 2.27 and 3.0 for reverse
        // curvature); or neither given (0).
        if (*rc::gen::inRange(0, 2) != 0) m.kx = *Real(0.5, 2.5), m.ky = *Real(0.5, 2.5), m.cb = *Real(1.0, 3.0);
        // Loads from zero to about twice the section's capacity, both signs.
        const double fy = 345.0, a = 2 * m.bf * m.tf + (m.d - 2 * m.tf) * m.tw;
        const double zx = m.bf * m.tf * (m.d - m.tf) + m.tw * std::pow(m.d - 2 * m.tf, 2) / 4;
        const double zy = m.tf * m.bf * m.bf / 2;
        m.fz = *Real(-2, 2) * a * fy;
        m.mx = *Real(-2, 2) * zx * fy;
        m.my = *Real(-2, 2) * zy * fy;
        m.vy = *Real(-1.5, 1.5) * 0.6 * fy * m.d * m.tw;
        m.vx = *Real(-1.5, 1.5) * 0.6 * fy * 2 * m.bf * m.tf;
        return m;
    });
}

ZEMUS_USSG Input(const Member& m) {
    ZEMUS_USSG in;
    in.header.SetCodeId(ZEMGEN_MEMBER_HEADER::CODE_PAIR_STEEL, 36);
    in.header.firstGroup.strText[0] = CString(std::wstring(m.standard.begin(), m.standard.end()).c_str());
    in.strMatl = CString(std::wstring(m.grade.begin(), m.grade.end()).c_str());
    const double dims[] = {m.d, m.bf, m.tw, m.tf};
    for (int i = 0; i < 4; ++i) in.section.dDim[i] = dims[i];
    in.section.nMaking = m.making;
    in.dLx = m.lx, in.dLy = m.ly, in.dLb = m.lb;
    in.dKx = m.kx, in.dKy = m.ky, in.dCb = m.cb;
    in.dLcz = m.lz;
    ZEMSTL_FORCE f;
    f.dFz = m.fz, f.dMx = m.mx, f.dMy = m.my, f.dVx = m.vx, f.dVy = m.vy;
    ZemAppendRecordRow(in.arForce, f);
    return in;
}

struct Outcome {
    bool ok = false;
    ZEMUS_USSG_RES res;
};

Outcome Check(const Member& m) {
    static const std::unique_ptr<CZemCalc_US_GUSSG> calc(CZemCalcManager::GetCalcUSSG(36));
    Outcome o;
    ZEMUS_USSG in = Input(m);
    o.ok = calc->CHK_MEMBER(in, &o.res);
    return o;
}

// The design strengths the check reports, by name.
struct Strengths {
    double phiPn, phiMnx, phiMny, phiVny, phiVnx;
};
Strengths Of(const ZEMUS_USSG_RES& r) {
    return {r.axial.dPhiPn, r.momentX.dPhiMn, r.momentY.dPhiMn, r.shearY.dPhiVn, r.shearX.dPhiVn};
}

// The members the check accepts (a web that is not compact in flexure,
// F4/F5, is refused; other refusals are the finite-value property's).
Member Accepted() {
    const Member m = *GenMember();
    RC_PRE(Check(m).ok);
    return m;
}

// E3's two equations for Fcr meet at Fy/Fe = 2.25 with a step of 0.04 %
// (0.658^2.25 = 0.38995 against 0.877/2.25 = 0.38978): AISC 360-16 E3(a)/(b).
const char* E3Equation(const ZEMUS_USSG_RES& r) {
    return r.sect.dFy / std::min(r.axial.dFe, r.axial.dFeTorsion) <= 2.25 ? "E3-2" : "E3-3";
}

// The states at which AISC 360-16 lets a strength step, as the check reports
// them, each with the largest relative step its clause gives:
//  - the web's shear resistance factor (G2.1(a): phi_v = 1.0 and Cv1 = 1.0
//    for rolled I webs with h/tw <= 2.24 sqrt(E/Fy), else phi_v = 0.9 and
//    G2.1(b), where Cv1 is still 1.0 up to 1.10 sqrt(5.34 E/Fy) = 2.54
//    sqrt(E/Fy)): phi_v Vn steps by 10 %;
//  - Fy and Fu by thickness of the grade's product standard (ASTM A36 over
//    8 in, EN 10025-2 steps): a strength follows them at most in proportion;
//  - Table B4.1b's flange classes: F3-1 meets F3-2 at case 11's lambda_rf =
//    0.95 sqrt(kc E/(0.7 Fy)) as 0.7 Fy Sx against 0.9 E kc Sx / lambda_rf^2
//    = 0.7 Fy Sx 0.9/0.9025 (0.28 %; case 10's sqrt(E/Fy), the rolled
//    flange's, lies beyond every flange drawn: bf/2tf <= 15 < 20.9 at
//    460 MPa), and
//    F6-2 meets F6-3 at lambda_rf = sqrt(E/Fy) as 0.7 Fy Sy against
//    0.69 E Sy / lambda_rf^2 = 0.69 Fy Sy (1.4 %); compact to noncompact is
//    continuous (F3-1 and F6-2 start at Mp);
//  - E3's two equations (0.04 %);
//  - F2's zones of Lb: F2-2 and F2-3 meet at Lr only as far as F2-6's
//    rounded constants solve F2-4 for Fcr = 0.7 Fy: the exact root has
//    pi^2 sqrt(0.039) = 1.9491 for 1.95 and 1/(0.039 pi^2)^2 = 6.7496 for
//    6.76, so F2-4 at F2-6's Lr lies under 0.7 Fy by 0.047 % (Jc/(Sx ho)
//    large) to 0.17 % (small: 1.95^2 sqrt(6.76) = 9.8865 against pi^2);
//    F2-1 and F2-2 meet at Lp (Mp) exactly.
// Shown, with no step: Table B4.1a's slender/nonslender split (E7's
// effective width is b itself where lambda reaches lambda_r sqrt(Fy/Fcr):
// be = b (1 - c1 c2) c2 = b for c1 0.22, c2 1.49), the F2-1/F2-2 zone.
const char* F2Zone(const ZEMUS_USSG_RES& r) {
    const ZEMUS_USSG_RES_MOMENT& m = r.momentX;
    return m.dLb <= m.dLp ? "F2-1" : m.dLb <= m.dLr ? "F2-2" : "F2-3";
}
States Regime(const ZEMUS_USSG_RES& r) {
    const auto text = [](const char* what, auto v) {
        std::ostringstream s;
        s << what << " " << v;
        return s.str();
    };
    const char* zone = F2Zone(r);
    return {{text("phi_v", r.shearY.dPhi), 0.1 + 1e-9},
            {text("Fy", r.sect.dFy), 0.0, r.sect.dFy},
            {text("Fu", r.sect.dFu), 0.0, r.sect.dFu},
            {text("B4.1a flange/web", std::to_string(r.sect.nFlangeClassComp) + "/" +
                                          std::to_string(r.sect.nWebClassComp)),
             0.0},
            {r.sect.nFlangeClassFlex == 2 ? "B4.1b flange slender" : "B4.1b flange not slender", 0.015},
            {text("B4.1b flange", r.sect.nFlangeClassFlex), 0.0},
            {r.sect.nFlangeClassFlexMinor == 2 ? "B4.1b case 13 flange slender" : "B4.1b case 13 flange not slender",
             0.015},
            {text("B4.1b case 13 flange", r.sect.nFlangeClassFlexMinor), 0.0},
            {text("B4.1b web", r.sect.nWebClassFlex), 0.0},
            {E3Equation(r), 5e-4},
            {zone == std::string("F2-3") ? "F2-3" : "F2-1/F2-2", 0.0017},
            {text("zone", zone), 0.0}};
}

// Every accepted member gives finite, non-negative ratios and strengths; a
// refused one gives NaN ratios and says why (docs/exports.md "US steel member check").
RC_GTEST_PROP(UsSteelMember, FiniteAndInRange, ()) {
    const Member m = *GenMember();
    const Outcome o = Check(m);
    if (!o.ok) {
        RC_ASSERT(std::isnan(o.res.GetAxialRatio()));
        RC_ASSERT(std::isnan(o.res.GetMomentRatio()));
        RC_ASSERT(std::isnan(o.res.GetShearRatio()));
        RC_ASSERT(!o.res.strNote.IsEmpty());
        return;
    }
    const Strengths s = Of(o.res);
    for (double v : {s.phiPn, s.phiMnx, s.phiMny, s.phiVny, s.phiVnx}) RC_ASSERT(FiniteNonNegative(v) && v > 0.0);
    for (double v : {o.res.GetAxialRatio(), o.res.GetMomentRatio(), o.res.GetShearRatio(), o.res.GetInteractionRatio()})
        RC_ASSERT(FiniteNonNegative(v));
}

// A design strength is the clause's for the member, whatever the load:
// scaling every force (same signs) leaves each strength as it was.
RC_GTEST_PROP(UsSteelMember, StrengthsDoNotDependOnTheLoad, ()) {
    const Member m = Accepted();
    Member n = m;
    const double k = *Real(0.01, 3.0);
    n.fz *= k, n.mx *= k, n.my *= k, n.vx *= k, n.vy *= k;
    const Outcome a = Check(m), b = Check(n);
    RC_ASSERT(b.ok);
    const Strengths sa = Of(a.res), sb = Of(b.res);
    RC_ASSERT(Near(sa.phiPn, sb.phiPn));
    RC_ASSERT(Near(sa.phiMnx, sb.phiMnx));
    RC_ASSERT(Near(sa.phiMny, sb.phiMny));
    RC_ASSERT(Near(sa.phiVny, sb.phiVny));
    RC_ASSERT(Near(sa.phiVnx, sb.phiVnx));
}

// More load never lowers a utilisation: every ratio grows with a common
// factor on all forces. The one step the code states: H1-1a and H1-1b meet
// at Pr/Pc = 0.2 only where the moment ratio is 0.9 (AISC 360-16 H1.1), so
// the H1-1 value may fall where the equation changes, yet both values lie on
// the same side of 1.0 there (0.2 + 8/9 X and 0.1 + X exceed 1 together):
// more load never turns a failing member into a passing one. Each ratio is
// a load factor (the strengths do not depend on the load, and H1-1a and
// H1-1b are sums of such factors): k times the forces give k times the
// ratio, within one H1-1 equation.
RC_GTEST_PROP(UsSteelMember, MoreLoadNeverLowersARatio, ()) {
    const Member m = Accepted();
    const auto at = [&m](double k) {
        Member n = m;
        n.fz *= k, n.mx *= k, n.my *= k, n.vx *= k, n.vy *= k;
        Outcome o = Check(n);
        RC_ASSERT(o.ok);
        return o.res;
    };
    const ZEMUS_USSG_RES one = at(1.0);
    ZEMUS_USSG_RES prev = at(0.0);
    for (int i = 1; i <= 24; ++i) {
        const double k = i / 12.0;
        const ZEMUS_USSG_RES r = at(k);
        RC_ASSERT(r.GetAxialRatio() >= prev.GetAxialRatio());
        RC_ASSERT(r.GetMomentRatio() >= prev.GetMomentRatio());
        RC_ASSERT(r.GetShearRatio() >= prev.GetShearRatio());
        if (r.nInteractionEq == prev.nInteractionEq) RC_ASSERT(r.GetInteractionRatio() >= prev.GetInteractionRatio());
        else RC_ASSERT(prev.GetInteractionRatio() <= 1.0 || r.GetInteractionRatio() > 1.0);
        RC_ASSERT(ScalesWithTheLoad(one.GetAxialRatio(), r.GetAxialRatio(), k));
        RC_ASSERT(ScalesWithTheLoad(one.GetMomentRatio(), r.GetMomentRatio(), k));
        RC_ASSERT(ScalesWithTheLoad(one.GetShearRatio(), r.GetShearRatio(), k));
        if (r.nInteractionEq == one.nInteractionEq)
            RC_ASSERT(ScalesWithTheLoad(one.GetInteractionRatio(), r.GetInteractionRatio(), k));
        prev = r;
    }
}

// A shorter unbraced length never lowers a strength (E3, F2), a stronger
// grade of the same standard never does (at the same thickness).
RC_GTEST_PROP(UsSteelMember, ShorterOrStrongerNeverLowersAStrength, ()) {
    Member m = Accepted();
    m.lx = *Real(1, 15000), m.ly = *Real(1, 15000), m.lb = *Real(1, 15000), m.lz = *Real(1, 15000);
    m.kx = *Real(0.5, 2.5), m.ky = *Real(0.5, 2.5);  // given: a compressed member needs them
    m.fz = -std::fabs(m.fz);
    RC_PRE(Check(m).ok);
    const auto at = [&m](double Member::*len, double v, double Strengths::*what) {
        Member n = m;
        n.*len = v;
        const Outcome o = Check(n);
        RC_ASSERT(o.ok);
        return Of(o.res).*what;
    };
    RC_ASSERT_FALSE(FirstDrop([&](double l) { return at(&Member::lx, 15000 - l, &Strengths::phiPn); }, 0, 14999));
    RC_ASSERT_FALSE(FirstDrop([&](double l) { return at(&Member::ly, 15000 - l, &Strengths::phiPn); }, 0, 14999));
    RC_ASSERT_FALSE(FirstDrop([&](double l) { return at(&Member::lb, 15000 - l, &Strengths::phiMnx); }, 0, 14999));
    RC_ASSERT_FALSE(FirstDrop([&](double l) { return at(&Member::lz, 15000 - l, &Strengths::phiPn); }, 0, 14999));
    // Nor does a smaller effective-length factor (E2), nor a larger C_b (F1).
    RC_ASSERT_FALSE(FirstDrop([&](double k) { return at(&Member::kx, 3.0 - k, &Strengths::phiPn); }, 0.5, 2.5));
    RC_ASSERT_FALSE(FirstDrop([&](double k) { return at(&Member::ky, 3.0 - k, &Strengths::phiPn); }, 0.5, 2.5));
    RC_ASSERT_FALSE(FirstDrop([&](double c) { return at(&Member::cb, c, &Strengths::phiMnx); }, 1.0, 3.0));

    // ASTM: A36 (Fy 250) <= A992 = A572-50 (345); EN 10025: S235 ... S460.
    const std::vector<std::string> order =
        m.standard == "ASTM" ? std::vector<std::string>{"A36", "A992"}
                             : std::vector<std::string>{"S235", "S275", "S355", "S420", "S460"};
    Strengths prev{};
    std::string prevE3 = "E3-2";
    bool prevF2 = true;
    for (const std::string& g : order) {
        Member n = m;
        n.grade = g;
        const Outcome o = Check(n);
        if (!o.ok) break;  // a web that a higher Fy makes noncompact in flexure (F4/F5)
        const Strengths s = Of(o.res);
        const ZEMUS_USSG_RES_MOMENT& mx = o.res.momentX;
        RC_LOG() << g << ": Fy " << o.res.sect.dFy << " Lp " << mx.dLp << " Lr " << mx.dLr << " Mn (yield, LTB, FLB) "
                 << mx.dMnYield << ", " << mx.dMnLtb << ", " << mx.dMnFlb << ", " << Text(Regime(o.res)) << std::endl;
        // The law holds where the grades use the same equations and those
        // grow with Fy. E3-3 (0.877 Fe) does not hold Fy, so a stronger grade
        // that moves Fy/Fe past 2.25 takes E3's step. F2's Lp and Lr both
        // fall as Fy rises, and at a fixed Lb the weaker grade's F2-2 line
        // (a chord under which F2-4's curve sags) can lie above the stronger
        // grade's F2-2 or F2-3 value: 0.2 % for a 474 mm S420/S460 girder at
        // Lb = 5.66 m, a few 1e-7 for a 623 mm one at 4.34 m. So flexure is
        // compared where neither grade has lateral-torsional buckling.
        const bool sameE3 = E3Equation(o.res) == prevE3, noLtb = F2Zone(o.res) == std::string("F2-1") && prevF2;
        prevE3 = E3Equation(o.res), prevF2 = F2Zone(o.res) == std::string("F2-1");
        const double keep = 1 - 1e-9;
        if (sameE3) RC_ASSERT(s.phiPn >= prev.phiPn * keep);
        if (noLtb) RC_ASSERT(s.phiMnx >= prev.phiMnx * keep);
        RC_ASSERT(s.phiMny >= prev.phiMny * keep);
        RC_ASSERT(s.phiVnx >= prev.phiVnx * keep);
        prev = s;
    }
}

// A small change of a length, a plate, an effective-length factor or C_b
// moves each strength by a small amount, except where Regime() changes (the
// steps the code states).
RC_GTEST_PROP(UsSteelMember, StrengthsAreContinuous, ()) {
    Member m = Accepted();
    const int which = *rc::gen::inRange(0, 9);
    // A length is varied on a member given all of them (one given alone is
    // refused: the others are not given).
    if (which < 3 && m.lx == 0.0) m.lx = m.ly = m.lb = m.lz = *Real(1, 15000);
    // with lengths, K given (a compressed member without it is refused)
    if (m.lx > 0.0 && m.kx == 0.0) m.kx = *Real(0.5, 2.5), m.ky = *Real(0.5, 2.5);
    const auto with = [&m, which](double v) {
        Member n = m;
        double* fields[] = {&n.lx, &n.ly, &n.lb, &n.tw, &n.tf, &n.bf, &n.kx, &n.ky, &n.cb};
        *fields[which] = v;
        return n;
    };
    const double base[] = {m.lx, m.ly, m.lb, m.tw, m.tf, m.bf};
    // A length runs from 1 mm: 0 is a length not given, which the check refuses
    // beside lengths given (a member without lengths is the section's check).
    const double lo = which < 3 ? 1.0 : which < 6 ? base[which] * 0.7 : which < 8 ? 0.5 : 1.0;
    const double hi = which < 3 ? 15000.0 : which < 6 ? base[which] * 1.3 : which < 8 ? 2.5 : 3.0;
    std::map<double, Outcome> checked;  // each input checked once for every strength
    const auto at = [&](double v) -> const Outcome& {
        auto it = checked.find(v);
        if (it == checked.end()) it = checked.emplace(v, Check(with(v))).first;
        return it->second;
    };
    for (double Strengths::*what : {&Strengths::phiPn, &Strengths::phiMnx, &Strengths::phiMny, &Strengths::phiVny,
                                    &Strengths::phiVnx}) {
        const auto q = [&](double v) {
            const Outcome& o = at(v);
            return o.ok ? Value(Of(o.res).*what) : std::nullopt;
        };
        const auto regime = [&](double v) { return Regime(at(v).res); };
        // Members the check refuses somewhere on the segment (F4/F5 webs) are the refusal property's.
        RC_PRE(q(lo) && q(hi) && q(0.5 * (lo + hi)));
        const auto step = FindStep(q, regime, lo, hi);
        if (step && step->Refused()) continue;  // refused inside the segment
        if (step && !step->Listed()) RC_FAIL("unlisted step: " + step->Describe());
    }
}

// One member, one answer: Calc_Steel gives the engine check's ratios for the
// member it is given (no lengths reach it).
RC_GTEST_PROP(UsSteelMember, CalcSteelAgreesWithTheCheck, ()) {
    Member m = *GenMember();
    m.lx = m.ly = m.lb = m.lz = 0;
    const Outcome o = Check(m);
    nlohmann::json mat{{"code", m.standard}, {"name", m.grade}};
    nlohmann::json sec{{"shape", "H"}, {"name", "member"}, {"H", m.d}, {"B", m.bf}, {"tw", m.tw}, {"tf", m.tf}};
    nlohmann::json force{{"Fz", {{"value", m.fz}}}, {"Mx", {{"value", m.mx}}}, {"My", {{"value", m.my}}},
                         {"Vx", {{"value", m.vx}}}, {"Vy", {{"value", m.vy}}}};
    std::unique_ptr<char[]> text(Calc_Steel(mat.dump().c_str(), sec.dump().c_str(), force.dump().c_str()));
    RC_ASSERT(Present(text));
    const nlohmann::json out = nlohmann::json::parse(text.get());
    const char* keys[] = {"AxialRatio", "MomentRatio", "ShearRatio", "InteractionRatio"};
    const double ours[] = {o.res.GetAxialRatio(), o.res.GetMomentRatio(), o.res.GetShearRatio(),
                           o.res.GetInteractionRatio()};
    for (int i = 0; i < 4; ++i) {
        if (!o.ok) {
            RC_ASSERT(out[keys[i]].is_null());
            continue;
        }
        RC_ASSERT(out[keys[i]].is_number());
        RC_ASSERT(Near(ours[i], out[keys[i]].get<double>(), 1e-12));
    }
}

// The EN 10365 H and I sections the local section service holds (its data
// file): name, h, b, tw, tf.
struct Catalogued {
    std::string name;
    double h, b, tw, tf;
};
const std::vector<Catalogued>& Catalogue() {
    static const std::vector<Catalogued> rows = [] {
        std::vector<Catalogued> r;
        std::ifstream f(std::string(ZEM_SOURCE_DIR) + "/tools/data/en10365_h_sections.csv");
        std::string line;
        std::getline(f, line);  // series,name,h_mm,b_mm,tw_mm,tf_mm,r_mm,...
        while (std::getline(f, line)) {
            std::vector<std::string> cell;
            std::stringstream in(line);
            for (std::string c; std::getline(in, c, ',');) cell.push_back(c);
            if (cell.size() >= 6) r.push_back({cell[1], std::stod(cell[2]), std::stod(cell[3]), std::stod(cell[4]),
                                               std::stod(cell[5])});
        }
        return r;
    }();
    return rows;
}

// One member, one answer, whatever names its section: Calc_Steel given only
// a section name gives the ratios of the check of the dimensions the name
// stands for, a catalogue name of the section database (h, b, tw, tf of its
// row) or a name that spells d x bf x tw x tf.
RC_GTEST_PROP(UsSteelMember, CalcSteelReadsTheSectionName, ()) {
    RequireSectionDatabase();
    RC_ASSERT(!Catalogue().empty());
    Member m = *GenMember();
    m.lx = m.ly = m.lb = m.lz = 0;
    std::string name;
    if (*rc::gen::inRange(0, 2) == 0) {
        const Catalogued& c = Catalogue()[*rc::gen::inRange<std::size_t>(0, Catalogue().size())];
        name = c.name, m.d = c.h, m.bf = c.b, m.tw = c.tw, m.tf = c.tf;
        m.making = ZEMSTL_SECTION::MAKING_ROLLED;  // a catalogue section is rolled
    } else {
        // whole tenths of a millimetre, which the name spells exactly
        for (double* v : {&m.d, &m.bf, &m.tw, &m.tf}) *v = std::round(*v * 10.0) / 10.0;
        std::ostringstream t;
        t << "H " << m.d << "x" << m.bf << "x" << m.tw << "x" << m.tf;
        name = t.str();
    }
    RC_LOG() << "section " << name << std::endl;
    const Outcome o = Check(m);
    const nlohmann::json mat{{"code", m.standard}, {"name", m.grade}};
    const nlohmann::json sec{{"shape", "H"}, {"name", name}};
    const nlohmann::json force{{"Fz", {{"value", m.fz}}}, {"Mx", {{"value", m.mx}}}, {"My", {{"value", m.my}}},
                               {"Vx", {{"value", m.vx}}}, {"Vy", {{"value", m.vy}}}};
    std::unique_ptr<char[]> text(Calc_Steel(mat.dump().c_str(), sec.dump().c_str(), force.dump().c_str()));
    RC_ASSERT(Present(text));
    const nlohmann::json out = nlohmann::json::parse(text.get());
    const char* keys[] = {"AxialRatio", "MomentRatio", "ShearRatio", "InteractionRatio"};
    const double ours[] = {o.res.GetAxialRatio(), o.res.GetMomentRatio(), o.res.GetShearRatio(),
                           o.res.GetInteractionRatio()};
    for (int i = 0; i < 4; ++i) {
        if (!o.ok) {
            RC_ASSERT(out[keys[i]].is_null());
            continue;
        }
        RC_ASSERT(out[keys[i]].is_number());
        RC_ASSERT(Near(ours[i], out[keys[i]].get<double>(), 1e-12));
    }
}

// The reports go to a folder of this run's own (the exports write
// $XDG_DATA_HOME/test.md or test.xlsx).
void OwnReportFolder() {
    static const bool once = [] {
        char folder[] = "/tmp/zem-props-XXXXXX";
        if (::mkdtemp(folder)) ::setenv("XDG_DATA_HOME", folder, 1);
        return true;
    }();
    (void)once;
}

// The value cell of the row `label` of a Markdown table, or "".
std::string MarkdownCell(const std::string& text, const std::string& label) {
    const std::string row = "| " + label + " | ";
    const size_t at = text.find(row);
    if (at == std::string::npos) return "";
    const size_t end = text.find(" |", at + row.size());
    return text.substr(at + row.size(), end - at - row.size());
}

// One member, one answer: Report_Steel's summary states the check's axial,
// moment, shear and H1-1 ratios and its verdict, the governing ratio (to the four decimals
// it prints) and says OK exactly where the governing ratio is at most 1; a
// member the check refuses gets no ratios and no OK.
RC_GTEST_PROP(UsSteelMember, ReportSteelStatesTheCheck, ()) {
    OwnReportFolder();
    Member m = *GenMember();
    m.lx = m.ly = m.lb = m.lz = 0;
    const Outcome o = Check(m);
    const nlohmann::json mat{{"code", m.standard}, {"name", m.grade}};
    const nlohmann::json sec{{"shape", "H"}, {"name", "member"}, {"H", m.d}, {"B", m.bf}, {"tw", m.tw}, {"tf", m.tf}};
    const nlohmann::json force{{"Fz", {{"value", m.fz}}}, {"Mx", {{"value", m.mx}}}, {"My", {{"value", m.my}}},
                               {"Vx", {{"value", m.vx}}}, {"Vy", {{"value", m.vy}}}};
    std::unique_ptr<char[]> path(Report_Steel(mat.dump().c_str(), sec.dump().c_str(), force.dump().c_str()));
    RC_ASSERT(Present(path));
    std::ifstream f(path.get());
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const ZEMUS_USSG_RES& r = o.res;
    // The verdict: H1-1 and the shear ratio (the axial and moment ratios are
    // parts of H1-1; H1-1b halves Pr/Pc).
    const double governing = std::max(r.GetInteractionRatio(), r.GetShearRatio());
    const std::pair<const char*, double> rows[] = {{"Axial ratio", r.GetAxialRatio()},
                                                   {"Moment ratio", r.GetMomentRatio()},
                                                   {"Shear ratio", r.GetShearRatio()},
                                                   {"Interaction (H1-1)", r.GetInteractionRatio()},
                                                   {"Governing ratio", governing}};
    for (const auto& row : rows) {
        const std::string cell = MarkdownCell(text, row.first);
        RC_LOG() << row.first << ": report " << cell << ", check " << row.second << std::endl;
        char* end = nullptr;
        const double stated = std::strtod(cell.c_str(), &end);
        const bool number = !cell.empty() && end && *end == '\0';
        RC_ASSERT(number == o.ok);
        if (o.ok) RC_ASSERT(std::fabs(stated - row.second) <= 0.5e-4 * (1 + 1e-9) + 1e-12);
    }
    RC_ASSERT((MarkdownCell(text, "Verdict") == "OK") == (o.ok && governing <= 1.0));
}

// The AISC 360-16 design code's axial-strength item (0x03072040): the same
// member as a rolled I of three plates (shape from the section builder,
// property from the maker, the grade's strengths by thickness), lengths Lx
// about the major and Ly about the minor axis. {ratio, phi Pn}, or nothing
// where the item refuses.
std::vector<double> AxialItem(const Member& m, bool asd = false, bool braced = false) {
    using namespace zem;
    static const std::unique_ptr<core::IZemCode> lrfd(zem_us::CZemCodeFactoryUS().CreateZemCode(zem_us::kAISC360_16_LRFD));
    static const std::unique_ptr<core::IZemCode> allowable(
        zem_us::CZemCodeFactoryUS().CreateZemCode(zem_us::kAISC360_16_ASD));
    static const std::unique_ptr<core::IZemCodeCalc> calcLrfd(lrfd->CreateZemCodeCalc(def::ZEM_STEEL, def::MEMB_COLUMN));
    static const std::unique_ptr<core::IZemCodeCalc> calcAsd(
        allowable->CreateZemCodeCalc(def::ZEM_STEEL, def::MEMB_COLUMN));
    const core::IZemCodeCalc* calc = asd ? calcAsd.get() : calcLrfd.get();
    def::CZemInput input;
    auto* steel = new def::CMaterialSteel();
    steel->Steel.dEs = T_ZEM_STEEL_GRADE_ROW::kElast;
    const T_ZEM_STEEL_GRADE_ROW* g = ZemFindSteelGrade(m.standard, m.grade);
    for (int i = 0; i < g->steps; ++i)
        steel->Steel.aRows.push_back({g->thickMax[i], def::TMaterialSteelSingle(g->fy[i], g->fu[i])});
    const double dims[8] = {m.d, m.bf, m.tw, m.tf, m.bf, m.tf, 0.0, 0.0};
    auto* prop = new def::CSectionProperty();
    lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(lib::SECT_KIND_H, dims, lib::MAKING_LEFT_BOTTOM, *prop);
    auto* force = new def::CForce1D();
    force->Fx = m.fz;
    auto* lengths = new def::CUnbracedLength();
    lengths->aEntry[0] = {0, true, m.lx};
    lengths->aEntry[1] = {1, true, m.ly};
    lengths->aEntry[3] = {3, true, m.lz};
    // J and Cw as the check takes them (a caller's record gives them).
    zem::us::aisc360_16::ISection is;
    if (zem::us::aisc360_16::MakeISection(m.d, m.bf, m.tf, m.tw, is)) prop->J = is.J, prop->Cw = is.Cw;
    auto* shape = new def::CSectionShape();
    // Making types 1 rolled, 2 welded, 0 none given, as the check's record reads them.
    shape->SetShape(link::CSectionBuilder::CreateH(m.bf, m.d, m.tw, m.tf, m.bf, m.tf, 0, 0, m.making));
    auto* k = new def::CEffectiveLength();
    k->dKy = m.kx, k->dKz = m.ky;  // 0: not given, read by the item as the check reads it
    for (def::IInput* i : std::vector<def::IInput*>{steel, prop, force, lengths, shape, k})
        input.AddData(i);
    if (braced) {  // against sway about both axes
        auto* b = new def::CZemBraced();
        b->bBracedY = b->bBracedZ = true;
        input.AddData(b);
    }
    def::CZemOutput output;
    std::unique_ptr<core::IPerformItem> item(calc->CreatePerformItem(zem_us::kItemAxialStrength, input, output, nullptr));
    def::CZemResult result;
    std::vector<double> values;
    if (item && item->Calc(result))
        static_cast<const def::TResult<double>*>(result.GetData(zem_us::kItemAxialStrength))->GetValues(values);
    return values;
}

// One member, one answer: the member check and the design code's
// axial-strength item give an I the same axial ratio and phi Pn (D2 in
// tension, E3 with E7's effective widths in compression, lengths times their
// effective-length factors), rolled, welded or of a making not given (read
// as built-up by both), and the item's ASD edition Pn / Omega.
RC_GTEST_PROP(UsSteelMember, AxialItemAgreesWithTheCheck, ()) {
    Member m = *GenMember();
    m.my = m.mx = m.vx = m.vy = 0.0;
    m.making = *rc::gen::inRange(0, 3);
    const Outcome o = Check(m);
    RC_PRE(o.ok);  // webs the check refuses in flexure (F4/F5)
    const std::vector<double> item = AxialItem(m);
    if (!o.res.bMemberBuckling && m.fz <= 0.0) {
        // No lengths: the check is the section's and says so; the item, which
        // cannot say so, gives no compression strength.
        RC_ASSERT(item.empty());
        return;
    }
    RC_ASSERT(item.size() == 2u);
    RC_LOG() << "check: phi Pn " << o.res.axial.dPhiPn << ", ratio " << o.res.GetAxialRatio() << "; item: phi Pn "
             << item[1] << ", ratio " << item[0] << std::endl;
    RC_ASSERT(Near(o.res.axial.dPhiPn, item[1], 1e-9));
    RC_ASSERT(Near(o.res.GetAxialRatio(), item[0], 1e-9));
    // ASD (B3.2) divides the same nominal strengths by Omega: Omega_t 1.67
    // (yielding) and 2.00 (rupture), Omega_c 1.67 (D2, E1).
    const std::vector<double> asd = AxialItem(m, true);
    RC_ASSERT(asd.size() == 2u);
    const ZEMUS_USSG_RES_AXIAL& a = o.res.axial;
    const double allowed = a.bTension ? std::min(a.dPnYield / 1.67, a.dPnRupture / 2.00) : a.dPnComp / 1.67;
    RC_LOG() << "ASD item: Pn/Omega " << asd[1] << ", ratio " << asd[0] << std::endl;
    RC_ASSERT(Near(asd[1], allowed, 1e-9));
    RC_ASSERT(Near(asd[0], std::fabs(m.fz) / allowed, 1e-9));
}

// A section by its dimensions never gets a limit above the built-up one: a
// making not given is read as built-up, strength for strength, and every
// built-up limit (Table B4.1a case 2, B4.1b case 11, G2.1(b)) is at most the
// rolled one, so no strength of a section read as built-up exceeds its
// strength read as rolled (Calc_Steel given dimensions is the check of a
// making not given: CalcSteelAgreesWithTheCheck).
RC_GTEST_PROP(UsSteelMember, BuiltUpOnTheSafeSide, ()) {
    Member m = Accepted();
    const auto with = [&m](int making) {
        Member n = m;
        n.making = making;
        return Check(n);
    };
    const Outcome given = with(ZEMSTL_SECTION::MAKING_NOT_GIVEN), builtUp = with(ZEMSTL_SECTION::MAKING_BUILT_UP),
                  rolled = with(ZEMSTL_SECTION::MAKING_ROLLED);
    RC_ASSERT(given.ok && builtUp.ok && rolled.ok);
    const Strengths g = Of(given.res), b = Of(builtUp.res), r = Of(rolled.res);
    RC_LOG() << "built-up: " << b.phiPn << " " << b.phiMnx << " " << b.phiVny << "; rolled: " << r.phiPn << " "
             << r.phiMnx << " " << r.phiVny << std::endl;
    for (double Strengths::*what : {&Strengths::phiPn, &Strengths::phiMnx, &Strengths::phiMny, &Strengths::phiVny,
                                    &Strengths::phiVnx}) {
        const double notGiven = g.*what, asBuiltUp = b.*what, asRolled = r.*what;
        RC_ASSERT(notGiven == asBuiltUp);
        RC_ASSERT(asBuiltUp <= asRolled);
    }
}

// No member passes on a K of 0 or a length it was not given (E2): a K of 0
// (not given) is 1.0 only for a member braced against sway about that axis,
// which the axial item's bracing record can say, so its phi Pn with K = 0
// about an axis is phi Pn with K = 1 there; a member that may sway (the
// member check, whose record says nothing of bracing, and the item without
// a bracing record) gets no compression verdict from either; a compression
// member with a length of 0 beside lengths given gets none either, never the
// strength of a member that cannot buckle.
RC_GTEST_PROP(UsSteelMember, NoBucklingSkippedForAZeroFactorOrLength, ()) {
    Member m = Accepted();
    m.lx = *Real(1, 15000), m.ly = *Real(1, 15000), m.lb = *Real(1, 15000), m.lz = *Real(1, 15000);
    m.kx = *Real(0.5, 2.5), m.ky = *Real(0.5, 2.5);
    m.fz = -std::fabs(m.fz);
    RC_PRE(Check(m).ok);
    const int axis = *rc::gen::inRange(0, 2);  // 0: K about x, 1: about y
    Member zero = m, one = m;
    (axis == 0 ? zero.kx : zero.ky) = 0.0;
    (axis == 0 ? one.kx : one.ky) = 1.0;
    const Outcome a = Check(zero), b = Check(one);
    RC_ASSERT(!a.ok && b.ok);
    RC_ASSERT(std::isnan(a.res.GetAxialRatio()) && std::isnan(a.res.GetInteractionRatio()));
    RC_ASSERT(AxialItem(zero).empty());
    const std::vector<double> itemZero = AxialItem(zero, false, true), itemOne = AxialItem(one, false, true);
    RC_ASSERT(itemZero.size() == 2u && itemOne.size() == 2u);
    RC_LOG() << "braced, K = 0: phi Pn " << itemZero[1] << ", K = 1: " << itemOne[1] << std::endl;
    RC_ASSERT(itemZero[1] == itemOne[1]);
    RC_ASSERT(Near(itemOne[1], b.res.axial.dPhiPn, 1e-9));

    // Lcz too: without it torsional buckling (E4) has no verdict, and E3
    // alone does not stand for it.
    Member missing = m;
    double* lengths[] = {&missing.lx, &missing.ly, &missing.lb, &missing.lz};
    const int which = *rc::gen::inRange(0, 4);
    *lengths[which] = 0.0;
    const Outcome c = Check(missing);
    RC_ASSERT(!c.ok);
    RC_ASSERT(std::isnan(c.res.GetAxialRatio()));
    if (which != 2) RC_ASSERT(AxialItem(missing).empty());
}

// F_y of a member is never above that of its thickest part, whatever its
// shape: the design code's axial item in tension (D2) gives min(0.9 Fy,
// 0.75 Fu) Ag with Fy and Fu of the grade's step that holds the thickest
// plate (as the test reads it off the shape's own dimensions), and nothing
// where the grade's steps end below that plate.
RC_GTEST_PROP(UsSteelMember, AxialItemTakesFyAtTheThickestPart, ()) {
    using namespace zem;
    const auto grade = *OneOf<std::pair<std::string, std::string>>(
        {{"ASTM", "A992"}, {"ASTM", "A36"}, {"ASTM", "A572-50"}, {"EN10025", "S235"}, {"EN10025", "S355"},
         {"EN10025", "S460"}});
    const T_ZEM_STEEL_GRADE_ROW* g = ZemFindSteelGrade(grade.first, grade.second);
    RC_ASSERT(g != nullptr);
    // Plates 3 to 300 mm, each part at least three times as wide as thick.
    const double t1 = *Real(3, 300), t2 = *Real(3, 300), t3 = *Real(3, 300);
    const double b = 3.0 * std::max({t1, t2, t3}) + *Real(0, 600);
    const int kind = *rc::gen::inRange(0, 5);
    const char* names[] = {"I", "channel", "angle", "T", "box"};
    def::ISectionShape* shape = nullptr;
    double thickest = 0.0;
    switch (kind) {
    case 0: shape = link::CSectionBuilder::CreateH(b, 2 * b, t1, t2, b, t3, 0, 0, 2), thickest = std::max({t1, t2, t3}); break;
    case 1: shape = link::CSectionBuilder::CreateC(b, 2 * b, t1, t2, b, t3, 0, 0, 1), thickest = std::max({t1, t2, t3}); break;
    case 2: shape = link::CSectionBuilder::CreateL(b, b, t1, t2, 1), thickest = std::max(t1, t2); break;
    case 3: shape = link::CSectionBuilder::CreateT(b, 2 * b, t1, t2, 1), thickest = std::max(t1, t2); break;
    default:
        shape = link::CSectionBuilder::CreateBox(3 * b, 2 * b, 3 * b, t1, t2, t3, 0, 0, 0, 2),
        thickest = std::max({t1, t2, t3});
    }
    RC_LOG() << grade.second << " " << names[kind] << " plates " << t1 << ", " << t2 << ", " << t3 << " width " << b
             << std::endl;
    def::CZemInput input;
    auto* steel = new def::CMaterialSteel();
    steel->Steel.dEs = T_ZEM_STEEL_GRADE_ROW::kElast;
    for (int i = 0; i < g->steps; ++i)
        steel->Steel.aRows.push_back({g->thickMax[i], def::TMaterialSteelSingle(g->fy[i], g->fu[i])});
    auto* prop = new def::CSectionProperty();
    prop->Area = 1.0e4;
    auto* force = new def::CForce1D();
    force->Fx = 1.0e5;
    auto* section = new def::CSectionShape();
    section->SetShape(shape);
    for (def::IInput* i : std::vector<def::IInput*>{steel, prop, force, section}) input.AddData(i);
    static const std::unique_ptr<core::IZemCode> code(zem_us::CZemCodeFactoryUS().CreateZemCode(zem_us::kAISC360_16_LRFD));
    static const std::unique_ptr<core::IZemCodeCalc> calc(code->CreateZemCodeCalc(def::ZEM_STEEL, def::MEMB_COLUMN));
    def::CZemOutput output;
    std::unique_ptr<core::IPerformItem> item(calc->CreatePerformItem(zem_us::kItemAxialStrength, input, output, nullptr));
    def::CZemResult result;
    std::vector<double> values;
    if (item && item->Calc(result))
        static_cast<const def::TResult<double>*>(result.GetData(zem_us::kItemAxialStrength))->GetValues(values);
    int step = 0;
    while (step < g->steps && thickest > g->thickMax[step]) ++step;
    if (step == g->steps) {
        RC_ASSERT(values.empty());
        return;
    }
    RC_ASSERT(values.size() == 2u);
    RC_LOG() << "phi Pn " << values[1] << ", Fy " << g->fy[step] << " at " << thickest << " mm" << std::endl;
    RC_ASSERT(Near(values[1], std::min(0.9 * g->fy[step], 0.75 * g->fu[step]) * 1.0e4, 1e-12));
}

// ------------------------------------------------------------ silent inputs
// The law of silent inputs (silent_inputs.h) on the member check: each
// optional value of ZEMUS_USSG a host may leave at 0 ("not given") gives a
// verdict at least as severe as every plausible value of it, or none.
// - C_b 0: C_b of F1 ranges from 1.0 (uniform moment) up: read as 1.0.
// - K 0: the record says nothing of bracing, so the member may sway: C3
//   takes K = 1.0 under the direct analysis method, but the effective length
//   method (Appendix 7, 7.2.3(b)) takes K of a sidesway buckling analysis,
//   1.0 and up (sampled to 3.0); the axial item, whose input has a bracing
//   record, with the member braced against sway about both axes: 0.5 to
//   1.0 (7.2.3(a)).
// - the making of a section by dimensions: rolled or built-up.
// - one length of 0 beside lengths given: any length; no verdict.
// Lengths all 0 are the host's request for the section alone (README,
// docs/exports.md: the verdict says member buckling was not checked).
zem_props::Verdicts SilentVerdicts(const Member& m) {
    const Outcome o = Check(m);
    if (!o.ok) {
        const std::wstring note = o.res.strNote.str();
        std::string why;
        for (wchar_t c : note) why += c < 128 ? static_cast<char>(c) : '?';
        return zem_props::Verdicts::Refused(why);
    }
    zem_props::Verdicts v;
    const auto ratio = [](double r) { return std::isnan(r) ? std::optional<double>() : std::optional<double>(r); };
    v.Set("axial (E3, E4, D2)", ratio(o.res.GetAxialRatio()));
    v.Set("flexure x (F2)", ratio(o.res.momentX.dAxisRatio));
    v.Set("flexure y (F6)", ratio(o.res.momentY.dAxisRatio));
    v.Set("shear (G)", ratio(o.res.GetShearRatio()));
    // H1-1 turns from (H1-1b) to (H1-1a) at Pr/Pc = 0.2, where the two
    // agree only at 1.0: a larger Pc may raise a value above 1 (a member
    // failing either way), never one at or below it. The verdict is judged.
    const double h = o.res.GetInteractionRatio();
    v.Set("H1-1", ratio(std::isnan(h) ? h : std::min(h, 1.0)));
    return v;
}

RC_GTEST_PROP(SilentInputs, AISC360Member, ()) {
    Member m = *GenMember();
    m.lx = *Real(500, 15000), m.ly = *Real(500, 15000), m.lb = *Real(500, 15000), m.lz = *Real(500, 15000);
    m.kx = *Real(1.0, 3.0), m.ky = *Real(1.0, 3.0), m.cb = *Real(1.0, 3.0);  // a member that may sway
    m.fz = -std::fabs(m.fz) * 0.5;
    RC_PRE(Check(m).ok);
    zem_props::AssertSilentInputs({
        {"C_b",
         [&] {
             Member none = m;
             none.cb = 0.0;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double cb : {1.0, 1.14, 1.67, 2.27, 3.0})
                 set.push_back({"C_b " + std::to_string(cb), [cb](Member& s) { s.cb = cb; }});
             return zem_props::SilentBreach("C_b", SilentVerdicts(none), Each(none, SilentVerdicts, set));
         }},
        {"effective-length factors of 0",
         [&] {
             Member none = m;
             none.kx = none.ky = 0.0;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double kx : {1.0, 2.0, 3.0})
                 for (double ky : {1.0, 2.0, 3.0})
                     set.push_back({"K " + std::to_string(kx) + "/" + std::to_string(ky),
                                    [kx, ky](Member& s) { s.kx = kx, s.ky = ky; }});
             return zem_props::SilentBreach("effective-length factors of 0", SilentVerdicts(none),
                                            Each(none, SilentVerdicts, set));
         }},
        {"effective-length factors of 0, axial item of a braced member",
         [&] {
             Member none = m;
             none.kx = none.ky = 0.0;
             const auto verdicts = [](const Member& s) {
                 const std::vector<double> item = AxialItem(s, false, true);
                 zem_props::Verdicts v;
                 v.Set("axial item", item.size() == 2u ? std::optional<double>(item[0]) : std::optional<double>());
                 return v;
             };
             std::vector<zem_props::Sample> samples;
             for (double kx : {0.5, 0.75, 1.0})
                 for (double ky : {0.5, 0.75, 1.0}) {
                     Member s = none;
                     s.kx = kx, s.ky = ky;
                     samples.push_back({"K " + std::to_string(kx) + "/" + std::to_string(ky), verdicts(s)});
                 }
             return zem_props::SilentBreach("effective-length factors of 0 (braced)", verdicts(none), samples);
         }},
        {"making",
         [&] {
             Member none = m;
             none.making = ZEMSTL_SECTION::MAKING_NOT_GIVEN;
             return zem_props::SilentBreach(
                 "making", SilentVerdicts(none),
                 Each(none, SilentVerdicts, {{"rolled", [](Member& s) { s.making = ZEMSTL_SECTION::MAKING_ROLLED; }},
                                      {"built-up", [](Member& s) { s.making = ZEMSTL_SECTION::MAKING_BUILT_UP; }}}));
         }},
        {"one length",
         [&] {
             Member none = m;
             double* lengths[] = {&none.lx, &none.ly, &none.lb, &none.lz};  // L_cz too (E4)
             *lengths[*rc::gen::inRange(0, 4)] = 0.0;
             return zem_props::SilentMustRefuse("one length", SilentVerdicts(none));
         }},
    });
}

}  // namespace props_us_steel
