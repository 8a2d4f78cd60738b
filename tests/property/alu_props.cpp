// Aluminium beam-column check (ALU_CHK_AG, design code 304: Aluminum
// Specification 2005, LRFD; the one code of the engine that checks an
// aluminium member) on random doubly symmetric I/H sections, the only shape
// the check takes: the laws of every design strength and ratio over the
// whole range of plausible members, with the alloy-tempers of Table 3.3-1.
#include "laws.h"
#include "silent_inputs.h"

#include "base/matl_db.h"
#include "codes/us/alu_chk_ag.h"
#include "zem_api.h"
#include "../fuzz/fuzz_counts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <rapidcheck/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>

#include <cmath>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

namespace props_alu {

using namespace zem_props;

// Alloy-tempers and products of Table 3.3-1 an I/H member is made of
// (extrusions, or plates and sheets welded or bolted into a built-up I).
struct Alloy {
    const wchar_t* temper;
    const wchar_t* product;
};
const std::vector<Alloy>& Alloys() {
    static const std::vector<Alloy> a = {
        {L"3003-H14", L"Sheet"},       {L"5052-H32", L"Sheet & Plate"}, {L"5052-H34", L"Plate"},
        {L"5083-H116", L"Plate"},      {L"5086-H116", L"Plate"},        {L"6005-T5", L"Extrusions"},
        {L"6061-T6", L"Extrusions"},   {L"6061-T6", L"Sheet & Plate"},  {L"6061-T651", L"Plate"},
        {L"6063-T5", L"Extrusions"},   {L"6063-T6", L"Extrusions"},     {L"6351-T5", L"Extrusions"},
    };
    return a;
}

// An I/H of the ranges aluminium extrusions and built-up members cover:
// d 60 to 600 mm, flange 0.3 to 1.0 d wide with outstands b/t 2 to 16, web
// h/t 8 to 80 (the thin ones slender in every limit state), plates 2.5 to
// 25 mm thick (every product above reaches 1.000 in); lengths up to 12 m or
// none; loads from zero to about twice the section's capacity, both signs.
struct Member {
    double d = 0, bf = 0, tw = 0, tf = 0;
    int alloy = 0;
    double lx = 0, ly = 0, lb = 0, kx = 0, ky = 0;  // mm; k 0: not given
    double nz = 0, mx = 0, my = 0, vx = 0, vy = 0;  // N, N·mm; Nz > 0 tension
    double cmx = 0, cmy = 0, cb = 0, m = 0;         // 0: read as 1 (m: from the section)
    bool unlisted = false;                          // an alloy-temper Table 3.3-1 lacks (7075-T6)
};

void showValue(const Member& m, std::ostream& os) {
    os.precision(17);
    const Alloy& a = Alloys()[m.alloy];
    os << std::string(a.temper, a.temper + std::wcslen(a.temper)) << " "
       << std::string(a.product, a.product + std::wcslen(a.product)) << " I " << m.d << "x" << m.bf << "x" << m.tw
       << "x" << m.tf << " Lx " << m.lx << " Ly " << m.ly << " Lb " << m.lb << " kx " << m.kx << " ky " << m.ky
       << " Nz " << m.nz << " Mx " << m.mx << " My " << m.my << " Vx " << m.vx << " Vy " << m.vy << " Cmx " << m.cmx
       << " Cmy " << m.cmy << " Cb " << m.cb << " m " << m.m << (m.unlisted ? " (as 7075-T6)" : "");
}

rc::Gen<Member> GenMember() {
    return rc::gen::exec([] {
        Member m;
        m.d = *Real(60, 600);
        m.bf = std::max(30.0, m.d * *Real(0.3, 1.0));
        m.tw = std::min(25.0, std::max(2.5, (m.d * 0.9) / *Real(8.0, 80.0)));
        m.tf = std::min(25.0, std::max(2.5, (m.bf - m.tw) / (2.0 * *Real(2.0, 16.0))));
        m.alloy = *rc::gen::inRange<int>(0, static_cast<int>(Alloys().size()));
        if (*rc::gen::inRange(0, 4) != 0) m.lx = *Real(0, 12000), m.ly = *Real(0, 12000), m.lb = *Real(0, 12000);
        if (*rc::gen::inRange(0, 2) != 0) m.kx = *Real(0.5, 2.0), m.ky = *Real(0.5, 2.0);
        if (*rc::gen::inRange(0, 2) != 0) m.cmx = *Real(0.2, 1.0), m.cmy = *Real(0.2, 1.0), m.cb = *Real(1.0, 3.0);
        if (*rc::gen::inRange(0, 4) == 0) m.m = *Real(0.65, 1.4);
        const double f = 240.0;  // about the strongest alloy's Fcy, MPa
        const double a = 2 * m.bf * m.tf + (m.d - 2 * m.tf) * m.tw;
        const double sx = m.bf * m.tf * (m.d - m.tf) + m.tw * std::pow(m.d - 2 * m.tf, 2) / 6;
        const double sy = m.tf * m.bf * m.bf / 3;
        m.nz = *Real(-2, 2) * a * f;
        m.mx = *Real(-2, 2) * sx * f;
        m.my = *Real(-2, 2) * sy * f;
        m.vy = *Real(-1.5, 1.5) * 0.6 * f * m.d * m.tw;
        m.vx = *Real(-1.5, 1.5) * 0.6 * f * 2 * m.bf * m.tf;
        if (*rc::gen::inRange(0, 2) == 0) m.vx = 0;  // shear along x has no rule: half the members have none
        return m;
    });
}

const CZemMatlDB& MatlDb() {
    static const CZemMatlDB db = [] {
        CZemMatlDB d;
        d.InitMatlDB();
        return d;
    }();
    return db;
}

// The record the aluminium export fills: material values from the table at
// the member's thickest part, where the table holds every part (else all 0),
// as Report_Aluminum_BeamColumn asks for them.
ZEMUS_UAAG Input(const Member& m) {
    ZEMUS_UAAG in;
    in.header.SetCodeId(ZEMGEN_MEMBER_HEADER::CODE_PAIR_ALUMINIUM, ZEM_CODE_ALU_LRFD05);
    in.header.secondGroup.strText[0] = L"AA";
    const Alloy& a = Alloys()[m.alloy];
    in.strMatl = m.unlisted ? L"7075-T6" : a.temper;
    in.strProduct = a.product;
    const double dims[] = {m.d, m.bf, m.tw, m.tf};
    for (int i = 0; i < 4; ++i) in.section.dDim[i] = dims[i];
    T_ZEM_MATL_ALUMINUM matl, thinner;
    if (MatlDb().GetAluminumMatlData(in.GetMatlStandard(), in.strMatl, in.strProduct, std::min(m.tf, m.tw), thinner, false))
        MatlDb().GetAluminumMatlData(in.GetMatlStandard(), in.strMatl, in.strProduct, std::max(m.tf, m.tw), matl, false);
    const double numbers[8] = {matl.dFtu, matl.dFty, matl.dFcy, matl.dFsu, matl.dFtuw, matl.dFtyw, matl.dFcyw, matl.dE};
    for (int i = 0; i < 8; ++i) in.dMatl[i] = numbers[i];
    in.dLx = m.lx, in.dLy = m.ly, in.dLb = m.lb, in.dKx = m.kx, in.dKy = m.ky;
    ZEMUS_UAAG_LCOM1 lc;
    double* v = lc.dValue;
    v[ZEMUS_UAAG_LCOM1::NZ] = m.nz, v[ZEMUS_UAAG_LCOM1::MX] = m.mx, v[ZEMUS_UAAG_LCOM1::MY] = m.my;
    v[ZEMUS_UAAG_LCOM1::VX] = m.vx, v[ZEMUS_UAAG_LCOM1::VY] = m.vy;
    v[ZEMUS_UAAG_LCOM1::CMX] = m.cmx, v[ZEMUS_UAAG_LCOM1::CMY] = m.cmy, v[ZEMUS_UAAG_LCOM1::CB] = m.cb;
    v[ZEMUS_UAAG_LCOM1::M] = m.m;
    ZemAppendRecordRow(in.arLcom, lc);
    return in;
}

struct Outcome {
    bool ok = false;
    int status = -9;
    ZEMUS_UAAG_RES res;
    double at(int i) const { return res.dValue28[i]; }
};

Outcome Check(const Member& m) {
    Outcome o;
    ZEMUS_UAAG in = Input(m);
    o.ok = ALU_CHK_AG(&in, &o.res, static_cast<int>(sizeof(ZEMUS_UAAG)), static_cast<int>(sizeof(ZEMUS_UAAG_RES)),
                      &o.status);
    return o;
}

// The design strengths the check reports: φPn, φPn0, φTn, φMnx, φMny, φVny
// (φVnx is none: the 2005 Specification gives the flanges' outstands, flat
// elements supported on one edge, no shear strength).
const int kStrengths[] = {ZEMUS_UAAG_RES::PHI_PN,  ZEMUS_UAAG_RES::PHI_PN0, ZEMUS_UAAG_RES::PHI_TN,
                          ZEMUS_UAAG_RES::PHI_MNX, ZEMUS_UAAG_RES::PHI_MNY, ZEMUS_UAAG_RES::PHI_VNY};
// A limit state the Specification gives no rule for (shear along x): shown,
// never checked, without a design stress.
bool NoRule(const ZEMUS_ALU_RES_STRESS& row) { return row.strClause.str() == L"none"; }
const int kRatios[] = {ZEMUS_UAAG_RES::AXIAL_RATIO, ZEMUS_UAAG_RES::MOMENT_RATIO, ZEMUS_UAAG_RES::SHEAR_RATIO,
                       ZEMUS_UAAG_RES::INTERACTION, ZEMUS_UAAG_RES::GOVERNING};

// The steps the Aluminum Specification lets a strength or ratio take, as the
// check reports them, each with the largest relative step of its clause:
//  - S2 of every element and member limit state (3.4.7, 3.4.8, 3.4.9, 3.4.11,
//    3.4.15, 3.4.18, 3.4.20): the inelastic line and the elastic or
//    post-buckling curve meet at S2 only as far as the rounded constants of
//    Tables 3.3-3 and 3.3-4 let them (k1c = 0.35, k2c = 2.27: 0.650 Bp against
//    0.649 Bp; Cc = 0.41 Bc/Dc: 0.590 Bc against 0.587 Bc; the Table 3.3-3
//    forms 0.500/0.4997 Bp and Bc/3 against 0.3331 Bc): at most 0.6 %. S1 is
//    where the line meets the plateau, so no step lies there.
//  - The thickness ranges of Table 3.3-1 (6063-T5 extrusions: 22/16 ksi up to
//    0.500 in, 21/15 ksi beyond): the material row read at the thickest
//    part; a strength follows Ftu, Fty or Fcy at most in proportion.
//  - 4.1.1 (interaction only): Pu/φPn <= 0.15 lets 4.1.1-3 stand in for
//    4.1.1-1 and 4.1.1-2; and 4.1.1-1 amplifies a moment by 1/(1 − Pu/(φc·Pe))
//    without bound as Pu reaches φc·Pe, a moment of 0 not at all: where φc·Pe
//    lies below φPn about an axis, the interaction (a load factor) steps as
//    that moment leaves 0, by no bound the clause sets.
States SlendernessRegime(const Member& m, const Outcome& o) {
    States s;
    for (int i = 0; i < o.res.arStress[0].GetSize(); ++i) {
        const ZEMUS_ALU_RES_STRESS& row = o.res.arStress[0][i];
        const double sl = row.dValue[ZEMUS_ALU_RES_STRESS::SLENDERNESS], s2 = row.dValue[ZEMUS_ALU_RES_STRESS::S2];
        const std::wstring clause = row.strClause.str();
        s.push_back({std::string(clause.begin(), clause.end()) + (s2 > 0 && sl >= s2 ? " beyond S2" : " within S2"),
                     0.006});
    }
    const ZEMUS_UAAG in = Input(m);
    for (int i : {ZEMUS_UAAG::FTU, ZEMUS_UAAG::FTY, ZEMUS_UAAG::FCY}) {
        std::ostringstream t;
        t << "material " << i << " " << in.dMatl[i];
        s.push_back({t.str(), 0.0, in.dMatl[i]});
    }
    return s;
}
States InteractionRegime(const Member& m, const Outcome& o) {
    const double any = std::numeric_limits<double>::infinity();
    States s = SlendernessRegime(m, o);
    s.push_back({o.res.nInteractionEq == 1 || o.res.nInteractionEq == 2 ? "4.1.1-1/-2" : "sum", any});
    s.push_back({m.mx == 0 ? "Mx 0" : "Mx", any});
    s.push_back({m.my == 0 ? "My 0" : "My", any});
    return s;
}

// The ratios a length or k not given leaves without a value: the axial
// ratio of a member in compression without L_x, L_y, k_x or k_y, the moment ratio under M_x
// without L_b, and then the interaction (the governing ratio of the checks
// made leaves them out; the member then has no verdict).
bool NoVerdict(const Member& m, int ratio) {
    const bool axial = m.nz < 0 && !(m.lx > 0 && m.ly > 0 && m.kx > 0 && m.ky > 0), moment = m.mx != 0 && !(m.lb > 0);
    if (ratio == ZEMUS_UAAG_RES::AXIAL_RATIO) return axial;
    if (ratio == ZEMUS_UAAG_RES::MOMENT_RATIO) return moment;
    if (ratio == ZEMUS_UAAG_RES::INTERACTION) return axial || moment;
    return false;
}

// Every drawn member is checked or refused: a checked one gives finite,
// positive strengths and finite, non-negative ratios; a refused one (a
// part thicker than its product's range in Table 3.3-1) gives NaN ratios,
// a status and a note naming the material.
RC_GTEST_PROP(AluminiumMember, FiniteAndInRange, ()) {
    const Member m = *GenMember();
    const Outcome o = Check(m);
    if (!o.ok) {
        RC_ASSERT(o.status == 1);
        RC_ASSERT(o.res.strNote[0].Find(Alloys()[m.alloy].temper) >= 0);
        for (int i : kRatios) RC_ASSERT(std::isnan(o.at(i)));
        return;
    }
    for (int i : kStrengths) RC_ASSERT(FiniteNonNegative(o.at(i)) && o.at(i) > 0.0);
    for (int i : kRatios) {
        const bool as = NoVerdict(m, i) ? std::isnan(o.at(i)) : FiniteNonNegative(o.at(i));
        RC_ASSERT(as);
    }
    for (int i = 0; i < o.res.arStress[0].GetSize(); ++i) {
        const ZEMUS_ALU_RES_STRESS& row = o.res.arStress[0][i];
        if (NoRule(row)) {
            RC_ASSERT(row.dValue[ZEMUS_ALU_RES_STRESS::CHECKED] == 0.0);
            RC_ASSERT((o.res.strNote[0].Find(L"shear along x not checked") >= 0) == (m.vx != 0.0));
            continue;
        }
        if (row.dValue[ZEMUS_ALU_RES_STRESS::KIND] == 2 && NoVerdict(m, ZEMUS_UAAG_RES::INTERACTION)) {
            RC_ASSERT(std::isnan(row.dValue[ZEMUS_ALU_RES_STRESS::RATIO]));  // the combined forces: no verdict
            RC_ASSERT(row.dValue[ZEMUS_ALU_RES_STRESS::CHECKED] == 0.0);
            continue;
        }
        RC_ASSERT(FiniteNonNegative(row.dValue[ZEMUS_ALU_RES_STRESS::RATIO]));
        RC_ASSERT(FiniteNonNegative(row.dValue[ZEMUS_ALU_RES_STRESS::PHI_F]));
    }
}

// A member without what its verdict needs (a length its forces need, or a
// shear along x, for which no rule is given) never passes, whatever the
// ratios of the checks made; with all of it, it passes exactly where the
// governing ratio is at most 1.
RC_GTEST_PROP(AluminiumMember, NoPassWithoutWhatTheVerdictNeeds, ()) {
    const Member m = *GenMember();
    const Outcome o = Check(m);
    RC_PRE(o.ok);
    const bool lacking = NoVerdict(m, ZEMUS_UAAG_RES::INTERACTION) || m.vx != 0;
    RC_ASSERT(o.res.strNote[1].IsEmpty() == !lacking);
    RC_ASSERT(o.res.Passes() == (!lacking && o.at(ZEMUS_UAAG_RES::GOVERNING) <= 1.0));
}

Member Accepted() {
    const Member m = *GenMember();
    RC_PRE(Check(m).ok);
    return m;
}

// A design strength is the clause's for the member, whatever the load:
// scaling the forces and turning their signs leaves every strength and
// every limit state's design stress as it was.
RC_GTEST_PROP(AluminiumMember, StrengthsDoNotDependOnTheLoad, ()) {
    const Member m = Accepted();
    Member n = m;
    for (double* f : {&n.nz, &n.mx, &n.my, &n.vx, &n.vy}) *f *= *Real(-3.0, 3.0);
    const Outcome a = Check(m), b = Check(n);
    RC_ASSERT(b.ok);
    for (int i : kStrengths) RC_ASSERT(Near(a.at(i), b.at(i)));
    RC_ASSERT(a.res.arStress[0].GetSize() == b.res.arStress[0].GetSize());
    for (int i = 0; i < a.res.arStress[0].GetSize(); ++i) {
        const double* x = a.res.arStress[0][i].dValue;
        const double* y = b.res.arStress[0][i].dValue;
        if (a.res.arStress[0][i].strName.Find(L"Combined") >= 0 || NoRule(a.res.arStress[0][i])) continue;
        RC_ASSERT(Near(x[ZEMUS_ALU_RES_STRESS::PHI_F], y[ZEMUS_ALU_RES_STRESS::PHI_F]));
        RC_ASSERT(Near(x[ZEMUS_ALU_RES_STRESS::STRENGTH], y[ZEMUS_ALU_RES_STRESS::STRENGTH]));
    }
}

// More load never lowers a utilisation: every ratio grows with a common
// factor on all forces. Every ratio is a load factor (4.1.1-1 read in its
// load-factor form, the others sums of demands over strengths that do not
// depend on the load): k times the forces give k times the ratio, within
// one equation of 4.1.1.
RC_GTEST_PROP(AluminiumMember, MoreLoadNeverLowersARatio, ()) {
    const Member m = Accepted();
    const auto at = [&m](double k) {
        Member n = m;
        for (double* f : {&n.nz, &n.mx, &n.my, &n.vx, &n.vy}) *f *= k;
        const Outcome o = Check(n);
        RC_ASSERT(o.ok);
        return o;
    };
    const Outcome one = at(1.0);
    Outcome prev = at(0.0);
    for (int i = 1; i <= 24; ++i) {
        const double k = i / 12.0;
        const Outcome r = at(k);
        for (int j : kRatios) {
            RC_LOG() << "k " << k << " ratio " << j << ": " << prev.at(j) << " -> " << r.at(j) << " eq "
                     << prev.res.nInteractionEq << " -> " << r.res.nInteractionEq << std::endl;
            if (std::isnan(r.at(j)) || std::isnan(prev.at(j))) {  // a length the load needs is not given
                RC_ASSERT(std::isnan(r.at(j)) && (i == 1 || std::isnan(prev.at(j))) && NoVerdict(m, j));
                continue;
            }
            RC_ASSERT(r.at(j) >= prev.at(j) * (1 - 1e-12));
            const bool combined = j == ZEMUS_UAAG_RES::INTERACTION || j == ZEMUS_UAAG_RES::GOVERNING;
            if (!combined || r.res.nInteractionEq == one.res.nInteractionEq)
                RC_ASSERT(ScalesWithTheLoad(one.at(j), r.at(j), k));
        }
        prev = r;
    }
    // Where 4.1.1-3 gives way to 4.1.1-1 and -2 (Pu/φPn = 0.15) the
    // interaction may step up, never down.
    const double a = at(1.0).at(ZEMUS_UAAG_RES::AXIAL_RATIO);
    if (m.nz < 0 && a > 0) {
        const double k0 = 0.15 / a;
        RC_ASSERT(at(k0 * (1 + 1e-9)).at(ZEMUS_UAAG_RES::INTERACTION) >=
                  at(k0 * (1 - 1e-9)).at(ZEMUS_UAAG_RES::INTERACTION));
    }
}

// A member the check cannot take is refused with a note naming what: a
// material row the table lacks (the alloy), section dimensions of no I
// (the section), a web stress-gradient factor m outside 3.4.18's range
// (0 takes the section's own).
RC_GTEST_PROP(AluminiumMember, RefusalsNameTheField, ()) {
    Member m = *GenMember();
    const int which = *rc::gen::inRange(0, 3);
    std::wstring named;
    if (which == 0) {
        m.m = *OneOf<double>({-1.0, 0.3, 0.6499, 1.4001, 5.0, std::nan(""), INFINITY});
        named = L"m = ";
    } else if (which == 1) {
        m.tw = m.bf * *Real(1.0, 2.0);
        named = L"section";
    } else {
        m.unlisted = true;
        named = L"7075-T6";
    }
    const Outcome o = Check(m);
    RC_ASSERT_FALSE(o.ok);
    RC_ASSERT(o.status == (which == 2 ? 1 : 2));
    RC_ASSERT(o.res.strNote[0].Find(named.c_str()) >= 0);
    for (int i : kRatios) RC_ASSERT(std::isnan(o.at(i)));
}

// A shorter length never lowers a strength (3.4.7, 3.4.11), nor do the
// member factors below; a stronger
// alloy-temper of the same table of buckling constants and modulus never
// does; nor does a larger section of the same proportions (the same element
// slendernesses) and the same material row.
RC_GTEST_PROP(AluminiumMember, ShorterStrongerOrLargerNeverLowersAStrength, ()) {
    Member m = Accepted();
    m.lx = *Real(1, 12000), m.ly = *Real(1, 12000), m.lb = *Real(1, 12000);
    if (!(m.kx > 0)) m.kx = m.ky = 1.0;  // a k not given leaves the interaction without a value
    RC_PRE(Check(m).ok);
    const auto at = [&m](double Member::*len, double v, int what) {
        Member n = m;
        n.*len = v;
        const Outcome o = Check(n);
        RC_ASSERT(o.ok);
        return o.at(what);
    };
    RC_ASSERT_FALSE(FirstDrop([&](double l) { return at(&Member::lx, 12000 - l, ZEMUS_UAAG_RES::PHI_PN); }, 0, 11999));
    RC_ASSERT_FALSE(FirstDrop([&](double l) { return at(&Member::ly, 12000 - l, ZEMUS_UAAG_RES::PHI_PN); }, 0, 11999));
    RC_ASSERT_FALSE(FirstDrop([&](double l) { return at(&Member::lb, 12000 - l, ZEMUS_UAAG_RES::PHI_MNX); }, 0, 11999));
    // Nor does a smaller effective-length factor (3.4.7), a larger C_b
    // (3.4.11), a smaller m (3.4.18, within its range) or a smaller C_m
    // (4.1.1-1: the interaction).
    RC_ASSERT_FALSE(FirstDrop([&](double k) { return at(&Member::kx, 2.5 - k, ZEMUS_UAAG_RES::PHI_PN); }, 0.5, 2));
    RC_ASSERT_FALSE(FirstDrop([&](double k) { return at(&Member::ky, 2.5 - k, ZEMUS_UAAG_RES::PHI_PN); }, 0.5, 2));
    RC_ASSERT_FALSE(FirstDrop([&](double c) { return at(&Member::cb, c, ZEMUS_UAAG_RES::PHI_MNX); }, 1, 3));
    RC_ASSERT_FALSE(FirstDrop(
        [&](double v) { return at(&Member::m, std::min(1.4, std::max(0.65, 2.05 - v)), ZEMUS_UAAG_RES::PHI_MNX); }, 0.65,
        1.4));
    RC_ASSERT_FALSE(FirstDrop([&](double c) { return at(&Member::cmx, c, ZEMUS_UAAG_RES::INTERACTION); }, 0.2, 1));

    const Outcome base = Check(m);
    {
        Member n = m;
        n.alloy = *rc::gen::inRange<int>(0, static_cast<int>(Alloys().size()));
        const Outcome o = Check(n);
        const ZEMUS_UAAG a = Input(m), b = Input(n);
        bool stronger = o.ok && a.dMatl[ZEMUS_UAAG::E] == b.dMatl[ZEMUS_UAAG::E] &&
                        CZemMatlDB::IsArtificiallyAged(a.strMatl) == CZemMatlDB::IsArtificiallyAged(b.strMatl);
        for (int i : {ZEMUS_UAAG::FTU, ZEMUS_UAAG::FTY, ZEMUS_UAAG::FCY}) stronger = stronger && b.dMatl[i] >= a.dMatl[i];
        // The weaker alloy on its inelastic line just below S2 may lie above
        // the stronger one past its S2 (lower, since S2 falls as B rises) by
        // the step S2 is allowed (listed above: at most 0.6 %).
        const double keep = Text(SlendernessRegime(n, o)) == Text(SlendernessRegime(m, base)) ? 1 - 1e-12 : 1 - 0.006;
        if (stronger)
            for (int i : kStrengths) RC_ASSERT(o.at(i) >= base.at(i) * keep);
    }
    {
        Member n = m;
        const double f = *Real(1.0, 1.5);
        for (double* v : {&n.d, &n.bf, &n.tw, &n.tf}) *v = std::min(*v * f, 25.0 / m.tf * *v);
        const ZEMUS_UAAG a = Input(m), b = Input(n);
        bool same = true;
        for (int i = 0; i < 8; ++i) same = same && a.dMatl[i] == b.dMatl[i];
        if (same) {
            const Outcome o = Check(n);
            RC_ASSERT(o.ok);
            for (int i : kStrengths) RC_ASSERT(o.at(i) >= base.at(i) * (1 - 1e-12));
        }
    }
}

// A small change of a length, a plate or a force moves each strength and
// ratio by a small amount, except where the regime changes (the steps the
// Aluminum Specification states). Lengths start at 1 mm: a length of 0 says the mode
// is not checked (Lb = 0: the compression flange braced throughout, where
// 3.4.11 does not apply).
RC_GTEST_PROP(AluminiumMember, ResultsAreContinuous, ()) {
    Member m = Accepted();
    const int which = *rc::gen::inRange(0, 17);
    double Member::*fields[] = {&Member::lx, &Member::ly, &Member::lb, &Member::d,  &Member::bf, &Member::tw,
                                &Member::tf, &Member::nz, &Member::mx, &Member::my, &Member::vx, &Member::vy,
                                &Member::kx, &Member::ky, &Member::cb, &Member::m,  &Member::cmx};
    const double base = m.*fields[which];
    double lo, hi;
    if (which < 3) lo = 1.0, hi = 12000.0;
    else if (which < 7) lo = base * 0.8, hi = base * 1.2;
    else if (which < 12) lo = -2.0 * std::fabs(base) - 1.0, hi = 2.0 * std::fabs(base) + 1.0;
    else if (which < 14) lo = 0.5, hi = 2.0;  // K
    else if (which == 14) lo = 1.0, hi = 3.0;  // C_b
    else if (which == 15) lo = 0.65, hi = 1.4;  // m of 3.4.18
    else lo = 0.2, hi = 1.0;                    // C_m
    const auto member = [&](double v) {
        Member n = m;
        n.*fields[which] = v;
        return n;
    };
    const auto with = [&](double v) { return Check(member(v)); };
    RC_PRE(with(lo).ok && with(hi).ok && with(0.5 * (lo + hi)).ok);
    std::vector<int> what(std::begin(kStrengths), std::end(kStrengths));
    if (which >= 7 && which < 12) what.assign(std::begin(kRatios), std::end(kRatios));
    if (which == 16) what = {ZEMUS_UAAG_RES::INTERACTION};
    for (int i : what) {
        const bool combined = i == ZEMUS_UAAG_RES::INTERACTION || i == ZEMUS_UAAG_RES::GOVERNING;
        const auto regime = [&](double v) {
            return combined ? InteractionRegime(member(v), with(v)) : SlendernessRegime(member(v), with(v));
        };
        const auto q = [&](double v) {
            const Outcome o = with(v);
            return o.ok && !std::isnan(o.at(i)) ? Value(o.at(i)) : std::nullopt;  // NaN: no verdict
        };
        const auto step = FindStep(q, regime, lo, hi);
        if (step && step->Refused()) continue;  // a refused plate inside the segment (Table 3.3-1 range)
        if (step && !step->Listed()) RC_FAIL("value " + std::to_string(i) + ": unlisted step: " + step->Describe());
    }
}

// The text or number in the cell after the one holding `label` on any
// sheet of a workbook's parts: {true, number} or {false, text}; {false, ""}
// where no sheet has the label.
std::pair<bool, std::string> CellAfter(const std::map<std::string, std::string>& parts, const std::string& label) {
    const auto strings = parts.find("xl/sharedStrings.xml");
    if (strings == parts.end()) return {false, ""};
    std::vector<std::string> texts;
    const std::string& xml = strings->second;
    for (size_t at = xml.find("<si>"); at != std::string::npos; at = xml.find("<si>", at + 4)) {
        const size_t t = xml.find(">", xml.find("<t", at)) + 1, close = xml.find("</t>", t);
        texts.push_back(xml.substr(t, close - t));
    }
    const auto index = std::find(texts.begin(), texts.end(), label);
    if (index == texts.end()) return {false, ""};
    const std::string cell = "t=\"s\"><v>" + std::to_string(index - texts.begin()) + "</v></c>";
    for (const auto& part : parts) {
        if (part.first.compare(0, 14, "xl/worksheets/") != 0) continue;
        const size_t at = part.second.find(cell);
        if (at == std::string::npos) continue;
        const size_t next = part.second.find("<c ", at + cell.size());
        const size_t open = part.second.find(">", next), end = part.second.find("</c>", next);
        const std::string head = part.second.substr(next, open - next);
        const size_t v = part.second.find("<v>", open);
        if (next == std::string::npos || v == std::string::npos || v > end) return {false, ""};
        const std::string value = part.second.substr(v + 3, part.second.find("</v>", v) - v - 3);
        if (head.find("t=\"s\"") != std::string::npos) return {false, texts.at(std::stoul(value))};
        return {true, value};
    }
    return {false, ""};
}

// One member, one answer: Report_Aluminum_BeamColumn's summary states the
// check's axial, moment, shear, combined and governing ratios and says OK
// exactly where the governing ratio is at most 1; a member the check
// refuses (a part beyond its product's thickness range) gets no ratios
// and no OK.
RC_GTEST_PROP(AluminiumMember, ReportStatesTheCheck, ()) {
    static const bool folder = [] {
        char dir[] = "/tmp/zem-props-XXXXXX";
        if (::mkdtemp(dir)) ::setenv("XDG_DATA_HOME", dir, 1);
        return true;
    }();
    (void)folder;
    // The export writes a workbook at each call (libxlsxwriter packs each
    // part with a fresh deflate state: 0.1 to 0.3 s a call), so one draw in
    // ten goes through it and the fixed-size run stays short (the others
    // pass untested, not discarded: discards are bounded).
    if (*rc::gen::resize(100, rc::gen::inRange(0, 10)) != 0) return;
    Member m = *GenMember();
    if (m.cmx == 0) m.cmx = m.cmy = 1.0;  // the export takes C_m from 0.2 to 1.0
    if (m.cb == 0) m.cb = 1.0;            // and C_b from 1.0 to 3.0
    const Outcome o = Check(m);
    const Alloy& a = Alloys()[m.alloy];
    const auto narrow = [](const wchar_t* w) { return std::string(w, w + std::wcslen(w)); };
    const nlohmann::json material{{"code", "AA"}, {"matl", narrow(a.temper)}, {"product", narrow(a.product)}};
    const nlohmann::json section{{"shape", "H"}, {"name", "member"}, {"H", m.d}, {"B", m.bf}, {"tw", m.tw}, {"tf", m.tf}};
    const auto force = [](double v, const char* unit) { return nlohmann::json{{"value", v}, {"unit", unit}}; };
    const nlohmann::json forces{{"Nz", force(m.nz, "N")},    {"Mx", force(m.mx, "N.mm")}, {"My", force(m.my, "N.mm")},
                                {"Vx", force(m.vx, "N")},    {"Vy", force(m.vy, "N")}};
    const nlohmann::json lengths{{"l_x", force(m.lx, "mm")}, {"l_y", force(m.ly, "mm")}, {"l_b", force(m.lb, "mm")}};
    const nlohmann::json k{{"kx", m.kx}, {"ky", m.ky}};
    const nlohmann::json coefficients{{"c_mx", m.cmx}, {"c_my", m.cmy}, {"cb", m.cb}, {"m", m.m}};
    std::unique_ptr<char[]> path(Report_Aluminum_BeamColumn(material.dump().c_str(), section.dump().c_str(),
                                                            forces.dump().c_str(), lengths.dump().c_str(),
                                                            k.dump().c_str(), coefficients.dump().c_str()));
    RC_ASSERT(Present(path));
    std::ifstream f(path.get(), std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto parts = zem_fuzz::ZipParts(zip, "xl/");
    const std::pair<const char*, int> rows[] = {{"Axial ratio", ZEMUS_UAAG_RES::AXIAL_RATIO},
                                                {"Moment ratio (Mux/φMnx + Muy/φMny)", ZEMUS_UAAG_RES::MOMENT_RATIO},
                                                {"Shear ratio", ZEMUS_UAAG_RES::SHEAR_RATIO},
                                                {"Combined forces", ZEMUS_UAAG_RES::INTERACTION},
                                                {"Governing ratio", ZEMUS_UAAG_RES::GOVERNING}};
    for (const auto& row : rows) {
        const auto cell = CellAfter(parts, row.first);
        RC_LOG() << row.first << ": report " << cell.second << ", check " << o.at(row.second) << std::endl;
        const bool number = o.ok && !std::isnan(o.at(row.second));  // NaN: no verdict, no number
        RC_ASSERT(cell.first == number);
        if (number) RC_ASSERT(Near(std::stod(cell.second), o.at(row.second), 1e-12));
    }
    const auto verdict = CellAfter(parts, "Verdict");
    RC_ASSERT((verdict.second == "OK") == o.res.Passes());
    RC_ASSERT((verdict.second.rfind("no verdict on the member: ", 0) == 0) == (o.ok && !o.res.strNote[1].IsEmpty()));
}

// ------------------------------------------------------------ silent inputs
// The law of silent inputs (silent_inputs.h) on the aluminium member check:
// each optional value of a load combination a host may leave at 0 ("not
// given") gives a verdict at least as severe as every plausible value of it,
// or none: C_mx and C_my of 4.1.1 (0.2 to 1.0, read as 1.0), C_b of 4.9
// (1.0 up, read as 1.0) and a length of 0 (any length, 0.5 to 20 m: the
// checks it governs give no verdict), and a k of 0 (k of 3.4.7 over a braced
// member's 0.5 to 1 and a sway member's 1 to 20, the schema's top: member
// buckling gives no verdict). m of 3.4.18 is no silent input: the check
// takes doubly symmetric I sections only, whose web's m is 0.65 (C_o/C_c =
// -1), the value 0 reads.
zem_props::Verdicts SilentVerdicts(const Member& m) {
    const Outcome o = Check(m);
    if (!o.ok) {
        const std::wstring note = o.res.strNote[0].str();
        std::string why;
        for (wchar_t c : note) why += c < 128 ? static_cast<char>(c) : '?';
        return zem_props::Verdicts::Refused(why);
    }
    zem_props::Verdicts v;
    // each limit state the check made, by its name; one not made has no verdict
    for (int i = 0; i < o.res.arStress[0].GetSize(); ++i) {
        const ZEMUS_ALU_RES_STRESS& row = o.res.arStress[0][i];
        const std::wstring name = row.strName.str();
        const double r = row.dValue[ZEMUS_ALU_RES_STRESS::RATIO];
        const bool checked = row.dValue[ZEMUS_ALU_RES_STRESS::CHECKED] != 0.0;
        v.Set(std::string(name.begin(), name.end()), checked && !std::isnan(r) ? std::optional<double>(r) : std::nullopt);
    }
    const auto ratio = [](double r) { return std::isnan(r) ? std::optional<double>() : std::optional<double>(r); };
    v.Set("axial ratio", ratio(o.at(ZEMUS_UAAG_RES::AXIAL_RATIO)));
    v.Set("moment ratio", ratio(o.at(ZEMUS_UAAG_RES::MOMENT_RATIO)));
    v.Set("interaction", ratio(o.at(ZEMUS_UAAG_RES::INTERACTION)));
    // the member's verdict: none where a check it needs was not made
    v.Set("governing", o.res.strNote[1].IsEmpty() ? ratio(o.at(ZEMUS_UAAG_RES::GOVERNING)) : std::nullopt);
    return v;
}

RC_GTEST_PROP(SilentInputs, AluminiumMember, ()) {
    Member m = *GenMember();
    m.lx = *Real(500, 12000), m.ly = *Real(500, 12000), m.lb = *Real(500, 12000);
    m.kx = *Real(0.5, 1.0), m.ky = *Real(0.5, 1.0);
    m.cmx = *Real(0.2, 1.0), m.cmy = *Real(0.2, 1.0), m.cb = *Real(1.0, 3.0), m.m = 0.0;
    RC_PRE(Check(m).ok);
    const double lengths[] = {500.0, 1000.0, 2000.0, 4000.0, 8000.0, 12000.0, 20000.0};
    zem_props::AssertSilentInputs({
        {"C_mx, C_my",
         [&] {
             Member none = m;
             none.cmx = none.cmy = 0.0;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double c : {0.2, 0.6, 0.85, 1.0})
                 set.push_back({"C_m " + std::to_string(c), [c](Member& s) { s.cmx = s.cmy = c; }});
             return zem_props::SilentBreach("C_mx, C_my", SilentVerdicts(none), Each(none, SilentVerdicts, set));
         }},
        {"C_b",
         [&] {
             Member none = m;
             none.cb = 0.0;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double cb : {1.0, 1.14, 1.67, 2.27, 3.0})
                 set.push_back({"C_b " + std::to_string(cb), [cb](Member& s) { s.cb = cb; }});
             return zem_props::SilentBreach("C_b", SilentVerdicts(none), Each(none, SilentVerdicts, set));
         }},
        {"a length",
         [&] {
             const int which = *rc::gen::inRange(0, 3);
             Member none = m;
             double* own[] = {&none.lx, &none.ly, &none.lb};
             *own[which] = 0.0;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double l : lengths)
                 set.push_back({std::to_string(l) + " mm", [l, which](Member& s) {
                                    double* at[] = {&s.lx, &s.ly, &s.lb};
                                    *at[which] = l;
                                }});
             return zem_props::SilentBreach("a length", SilentVerdicts(none), Each(none, SilentVerdicts, set));
         }},
        {"an effective-length factor",
         [&] {
             const bool x = *rc::gen::arbitrary<bool>();
             Member none = m;
             (x ? none.kx : none.ky) = 0.0;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double k : {0.5, 0.7, 1.0, 1.2, 2.0, 5.0, 20.0})
                 set.push_back({"k " + std::to_string(k), [k, x](Member& s) { (x ? s.kx : s.ky) = k; }});
             return zem_props::SilentBreach("an effective-length factor", SilentVerdicts(none), Each(none, SilentVerdicts, set));
         }},
    });
}

}  // namespace props_alu
