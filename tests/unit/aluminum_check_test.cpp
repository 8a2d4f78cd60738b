// Aluminium material table and member check (Aluminum Specification 2005,
// LRFD), against the Aluminum Design Manual's published values and hand
// calculations.
#include "base/matl_db.h"
#include "codes/us/alu_chk_ag.h"
#include "codes/us/alu_member_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace unit_aluminum_check_test {

using namespace zem::us::alu;

namespace {
constexpr double kKsi = 6.894757;
}

TEST(AluminumMaterial, TableRowsByAlloyProductAndThickness) {
    struct Row {
        const wchar_t *standard, *grade, *product;
        double thickness;  // mm
        bool found;
        double Ftu, Fty, Fcy, E;  // ksi
    };
    // 6061-T6 extrusions Ftu 38, Fty = Fcy 35 ksi (Kissell & Ferry, Aluminum
    // Structures 2nd ed., ch. 5); 6063-T5 extrusions 22/16 ksi up to 0.500 in and
    // 21/15 ksi from 0.501 to 1.000 in (ASTM B221 limits).
    const Row rows[] = {
        {L"AA", L"6061-T6", L"Extrusions", 13.0, true, 38, 35, 35, 10100},
        {L"Aluminum Association", L"6061-T6", L"Extrusion", 13.0, true, 38, 35, 35, 10100},  // the aliases
        // Standards and products are taken exactly, as alloys are: neither
        // case, white space nor a prefix makes a name another one.
        {L"aa", L"6061-T6", L"Extrusions", 13.0, false, 0, 0, 0, 0},
        {L" AA", L"6061-T6", L"Extrusions", 13.0, false, 0, 0, 0, 0},
        {L"AA-X", L"6061-T6", L"Extrusions", 13.0, false, 0, 0, 0, 0},
        {L"ADM-X", L"6061-T6", L"Extrusions", 13.0, false, 0, 0, 0, 0},
        {L"AA", L"6061-T6", L"EXTRUSIONS", 13.0, false, 0, 0, 0, 0},
        {L"AA", L"6061-T6", L" Extrusions", 13.0, false, 0, 0, 0, 0},
        {L"AA", L"6061-T6", L"Extrusions of any kind", 13.0, false, 0, 0, 0, 0},
        {L"AA", L"6061-T6", L"Plates", 13.0, false, 0, 0, 0, 0},
        {L"AA", L" 6061-t6 ", L"Extrusions", 13.0, false, 0, 0, 0, 0},        // alloys are taken exactly
        {L"AA", L"6061-t6", L"Extrusions", 13.0, false, 0, 0, 0, 0},
        {L"AA", L"6061-T6", L"Sheet & Plate", 13.0, true, 42, 35, 35, 10100},
        {L"AA", L"6063-T5", L"Extrusions", 12.0, true, 22, 16, 16, 10100},   // up to 0.500 in
        {L"AA", L"6063-T5", L"Extrusions", 13.0, true, 21, 15, 15, 10100},   // 0.501 to 1.000 in
        // Each bound as the table states it, no tolerance either way: 12.7 mm
        // is 0.500 in, 12.71 mm (0.5004 in) is past it and takes the next
        // row's lesser strength, 25.41 mm (1.0004 in) is past the last row;
        // 1.6 mm (0.06299 in) is short of 5083-H116's first 0.063 in.
        {L"AA", L"6063-T5", L"Extrusions", 12.7, true, 22, 16, 16, 10100},
        {L"AA", L"6063-T5", L"Extrusions", 12.71, true, 21, 15, 15, 10100},
        {L"AA", L"6063-T5", L"Extrusions", 25.4, true, 21, 15, 15, 10100},
        {L"AA", L"6063-T5", L"Extrusions", 25.41, false, 0, 0, 0, 0},
        {L"AA", L"5083-H116", L"Plate", 1.6, false, 0, 0, 0, 0},
        {L"AA", L"5083-H116", L"Plate", 1.61, true, 44, 31, 26, 10400},
        {L"ADM 2005", L"5083-H116", L"Plate", 13.0, true, 44, 31, 26, 10400},
        // ADM Table 3.3-1M: 5052-H32/-H34 sheet & plate have thickness range
        // "All" (215/160/145 and 235/180/165 MPa, E 70,300 MPa).
        {L"AA", L"5052-H32", L"Sheet & Plate", 60.0, true, 31, 23, 21, 10200},
        {L"AA", L"5052-H34", L"Plate", 30.0, true, 34, 26, 24, 10200},
        {L"AA", L"6063-T5", L"Extrusions", 30.0, false, 0, 0, 0, 0},         // beyond its range
        {L"AA", L"7075-T6", L"Extrusions", 13.0, false, 0, 0, 0, 0},         // not in the table
        {L"EN 10025-2", L"6061-T6", L"Extrusions", 13.0, false, 0, 0, 0, 0}, // not an aluminium standard
        {L"AA", L"6061-T6", L"Forgings", 13.0, false, 0, 0, 0, 0},
    };
    CZemMatlDB db;
    ASSERT_TRUE(db.InitMatlDB());
    for (const Row& r : rows) {
        T_ZEM_MATL_ALUMINUM m;
        m.dFty = 999.0;  // must be cleared when not found
        const bool found = db.GetAluminumMatlData(r.standard, r.grade, r.product, r.thickness, m, false);
        SCOPED_TRACE(testing::Message() << "grade " << CString(r.grade).GetLength() << " t " << r.thickness);
        EXPECT_EQ(found, r.found);
        EXPECT_NEAR(m.dFtu, r.Ftu * kKsi, 1e-9);
        EXPECT_NEAR(m.dFty, r.Fty * kKsi, 1e-9);
        EXPECT_NEAR(m.dFcy, r.Fcy * kKsi, 1e-9);
        EXPECT_NEAR(m.dE, r.E * kKsi, 1e-6);
    }
    // Every alias in the lists names its table: 6061-T6 of 5 mm is held for
    // every product, under every standard name.
    for (const std::wstring_view standard : CZemMatlDB::AluminumStandardNames())
        for (const std::wstring_view product : CZemMatlDB::AluminumProductNames()) {
            T_ZEM_MATL_ALUMINUM m;
            EXPECT_TRUE(db.GetAluminumMatlData(CString(std::wstring(standard)), L"6061-T6", CString(std::wstring(product)),
                                               5.0, m, false));
        }
    // Table 3.3-4 covers tempers T5 to T9, Table 3.3-3 tempers O, H, T1 to T4.
    EXPECT_TRUE(CZemMatlDB::IsArtificiallyAged(L"6061-T6"));
    EXPECT_TRUE(CZemMatlDB::IsArtificiallyAged(L"6063-T5"));
    EXPECT_FALSE(CZemMatlDB::IsArtificiallyAged(L"5083-H116"));
    EXPECT_FALSE(CZemMatlDB::IsArtificiallyAged(L"6061-T4"));
}

TEST(AluminumCheck, BucklingConstantsMatchThePublishedValues) {
    // 6061-T6 (Fcy = Fty = 35 ksi, E = 10,100 ksi), artificially aged:
    // Bc 39.4, Dc 0.246, Cc 66; Bp 45.0, Dp 0.300; Bbr 66.8, Dbr 0.665 ksi.
    const AluBucklingConstants c = BucklingConstants(35 * kKsi, 35 * kKsi, 10100 * kKsi, true);
    EXPECT_NEAR(c.Bc / kKsi, 39.4, 0.05);
    EXPECT_NEAR(c.Dc / kKsi, 0.246, 0.001);
    EXPECT_NEAR(c.Cc, 66.0, 0.5);
    EXPECT_NEAR(c.Bp / kKsi, 45.0, 0.05);
    EXPECT_NEAR(c.Dp / kKsi, 0.300, 0.001);
    EXPECT_NEAR(c.Bbr / kKsi, 66.8, 0.05);
    EXPECT_NEAR(c.Dbr / kKsi, 0.665, 0.001);
    EXPECT_DOUBLE_EQ(c.k1c, 0.35);
    EXPECT_DOUBLE_EQ(c.k2c, 2.27);
    // 5052-H32 (Fcy 21 ksi), Table 3.3-3 by hand: Bc = 21(1 + √0.021) = 24.043,
    // Dc = Bc/20·√(6Bc/E) = 0.1429, Cc = 2Bc/(3Dc) = 112.2.
    const AluBucklingConstants h = BucklingConstants(21 * kKsi, 23 * kKsi, 10200 * kKsi, false);
    EXPECT_NEAR(h.Bc / kKsi, 24.043, 0.002);
    EXPECT_NEAR(h.Dc / kKsi, 0.1429, 0.0002);
    EXPECT_NEAR(h.Cc, 112.2, 0.2);
    EXPECT_DOUBLE_EQ(h.k1c, 0.50);
}

TEST(AluminumCheck, NonAgedConstantsReproduceThePublishedDesignStresses) {
    // ADM 2005 Part VII Table 2-2 (1100-H14, Fcy 13 ksi, E 10,100 ksi; ASD,
    // buckling divided by nu = 1.95): 3.4.7 7.4 − 0.034 kL/r, S2 144,
    // 51100/(kL/r)²; 3.4.8 8.7 − 0.224 b/t, S2 19, 85/(b/t); 3.4.9
    // 8.7 − 0.070 b/t, S2 62, 271/(b/t). Tolerances: half a published digit.
    const double nu = 1.95, E = 10100;
    const AluBucklingConstants c = BucklingConstants(13 * kKsi, 14 * kKsi, E * kKsi, false);
    const double Bc = c.Bc / kKsi, Dc = c.Dc / kKsi, Bp = c.Bp / kKsi, Dp = c.Dp / kKsi;
    EXPECT_NEAR(Bc / nu, 7.4, 0.05);
    EXPECT_NEAR(Dc / nu, 0.034, 0.0005);
    EXPECT_NEAR(c.Cc, 144, 0.5);
    EXPECT_NEAR(M_PI * M_PI * E / nu, 51100, 50);
    EXPECT_NEAR(Bp / nu, 8.7, 0.05);
    EXPECT_NEAR(5.1 * Dp / nu, 0.224, 0.0005);
    EXPECT_NEAR(1.6 * Dp / nu, 0.070, 0.0005);
    EXPECT_NEAR(c.k1c * Bp / (5.1 * Dp), 19, 0.5);
    EXPECT_NEAR(c.k1c * Bp / (1.6 * Dp), 62, 0.5);
    EXPECT_NEAR(c.k2c * std::sqrt(Bp * E) / (nu * 5.1), 85, 0.5);
    EXPECT_NEAR(c.k2c * std::sqrt(Bp * E) / (nu * 1.6), 271, 0.5);
}

TEST(AluminumCheck, ElementLimitS1IsWhereTheInelasticLineMeetsTheYieldPlateau) {
    // The published design tables put S1 where the two design expressions
    // meet (ADM 2005 Part VII Table 2-2, 1100-H14, 3.4.8: S1 = 3.8, the meeting
    // of Fcy/ny with (Bp − 5.1·Dp·b/t)/nu, not 9.2 where Bp − 5.1·Dp·b/t = Fcy).
    // In LRFD the plateau is φy·Fcy and the line φ(B − k·D·s), so
    // S1 = (B − (φy/φ)·F)/(k·D). 6061-T6 extrusions, H 400×200×8×13, by hand:
    // Bp 45.043, Dp 0.30080, Bbr 66.762, Dbr 0.66478, Bc 39.365, Dc 0.24576,
    // Bs 27.230, Ds 0.14139 ksi (Fsy = 0.6·35 = 21 ksi).
    AluMemberInput in;
    in.d = 400; in.bf = 200; in.tw = 8; in.tf = 13;
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Lb = 4000;
    in.Mx = 50e6;
    const AluMemberResult r = CheckAluminumMember(in);
    ASSERT_TRUE(r.completed);
    struct Limit {
        const wchar_t* state;
        double S1;
    };
    const Limit limits[] = {
        {L"Flange local buckling (compression)", 3.862},  // (45.043 − 39.118)/(5.1·0.30080)
        {L"Web local buckling (compression)", 12.311},    // (45.043 − 39.118)/(1.6·0.30080)
        {L"Flexure x: compression flange", 3.862},
        {L"Flexure x: web in bending", 36.817},            // (66.762 − 1.3·39.118)/(0.65·0.66478)
        {L"Flexure y: flange tips in compression", 3.862}, // 3.4.15 with φb, as the flange in flexure about x
        {L"Shear y (web)", 28.649},                        // (27.230 − 22.167)/(1.25·0.14139)
        {L"Flexure x: lateral buckling", 1.209},           // 1.2·(39.365 − 39.118)/0.24576
    };
    for (const Limit& l : limits) {
        const auto it = std::find_if(r.states.begin(), r.states.end(),
                                     [&](const AluLimitState& s) { return s.name == l.state; });
        ASSERT_NE(it, r.states.end());
        EXPECT_NEAR(it->S1, l.S1, 0.002) << CString(l.state).GetLength();
    }

    // A flange with b/t = 96/19.2 = 5.0 lies past S1 = 3.86: the inelastic line
    // governs, φc(Bp − 5.1·Dp·5) = 0.85(45.043 − 7.670) = 31.77 ksi, below the
    // plateau φy·Fcy = 33.25 ksi.
    in.tf = 19.2;
    const AluMemberResult t = CheckAluminumMember(in);
    const auto flange = std::find_if(t.states.begin(), t.states.end(), [](const AluLimitState& s) {
        return s.name == L"Flange local buckling (compression)";
    });
    ASSERT_NE(flange, t.states.end());
    EXPECT_NEAR(flange->slenderness, 5.0, 1e-12);
    EXPECT_NEAR(flange->phiF / kKsi, 31.767, 0.002);
}

TEST(AluminumCheck, ColumnResistanceFactor) {
    const double lambdas[] = {0.0, 0.5, 1.2, 2.0, 3.0};
    const double phis[] = {0.95, 0.895, 0.748, 0.86, 0.95};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ColumnResistanceFactor(lambdas[i]), phis[i], 1e-12) << lambdas[i];
}

TEST(AluminumCheck, StockyColumnByHand) {
    // 6061-T6, H 400×200×8×13, no member lengths, Nz = −1000 kN.
    // Flange b/t = 96/13 = 7.385 (S1 3.9 < b/t < S2 10.3):
    //   φc(Bp − 5.1·Dp·b/t) = 0.85(45.0 − 5.1·0.300·7.385) = 28.65 ksi.
    // Web h/t = 374/8 = 46.75 > S2 = 32.8: φc·k2·√(Bp·E)/(1.6·h/t)
    //   = 0.85·2.27·√(45.0·10100)/74.8 = 17.39 ksi.
    // Weighted (4.7.2): (28.65·5200 + 17.39·2992)/8192 = 24.54 ksi → φPn = 1386 kN.
    AluMemberInput in;
    in.d = 400; in.bf = 200; in.tw = 8; in.tf = 13;
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Nz = -1.0e6;
    const AluMemberResult r = CheckAluminumMember(in);
    ASSERT_TRUE(r.completed);
    EXPECT_FALSE(r.memberBuckling);
    EXPECT_NEAR(r.sect.A, 8192.0, 1e-9);
    const double weighted = (28.65 * 5200 + 17.39 * 2992) / 8192 * kKsi;
    EXPECT_NEAR(r.phiPn / 8192.0, weighted, weighted * 0.003);
    // without its lengths the column gets no axial verdict: its local
    // strength alone is the favourable end of every length
    EXPECT_TRUE(std::isnan(r.axialRatio));
    EXPECT_EQ(r.governing, 0.0);  // no check made has a ratio
    EXPECT_NE(r.note.find(L"member buckling not checked"), std::wstring::npos);
    EXPECT_FALSE(r.noVerdict.empty());

    // Tension: φTn = min(0.95·35, 0.85·38) ksi · A = 32.3 ksi · 8192 mm².
    in.Nz = 1.0e6;
    const AluMemberResult t = CheckAluminumMember(in);
    EXPECT_NEAR(t.phiTn, 0.85 * 38 * kKsi * 8192, 1e-6);
    EXPECT_EQ(t.interactionEq, 4);
}

// A length left at 0 is not given: member buckling (3.4.7, the larger kL/r
// of both axes) needs Lx and Ly under compression, lateral buckling Lb under
// Mx. With Ly missing the stocky column above keeps only its local strength
// (φPn = φPn0, 1386 kN by hand), where Lx alone would have buckled it about
// x only (kL/r 4000/167.8 = 23.8) and credited the weak axis with no length.
TEST(AluminumCheck, ALengthLeftAtZeroGivesNoMemberBucklingVerdict) {
    AluMemberInput in;
    in.d = 400; in.bf = 200; in.tw = 8; in.tf = 13;
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Nz = -1.0e6, in.Mx = 50e6, in.Lx = 4000, in.Ly = 0, in.Lb = 0;
    const AluMemberResult r = CheckAluminumMember(in);
    ASSERT_TRUE(r.completed);
    EXPECT_FALSE(r.memberBuckling);
    EXPECT_EQ(r.phiPn, r.phiPn0);
    EXPECT_EQ(r.note, L"member buckling not checked: no length given (Ly = 0, Lb = 0); the ratios are those of the checks made");
    const auto state = [&](const wchar_t* clause) {
        return std::find_if(r.states.begin(), r.states.end(), [&](const AluLimitState& s) { return s.clause == clause; });
    };
    ASSERT_NE(state(L"3.4.7"), r.states.end());
    EXPECT_FALSE(state(L"3.4.7")->checked);
    EXPECT_FALSE(state(L"3.4.11")->checked);
    const auto interaction = std::find_if(r.states.begin(), r.states.end(), [](const AluLimitState& s) { return s.kind == 2; });
    ASSERT_NE(interaction, r.states.end());
    EXPECT_FALSE(interaction->checked);
    // the axial ratio (Ly), the moment ratio (Lb) and the interaction have
    // no value (the section alone was a pass at the favourable end of every
    // length); the shear, which no length governs, keeps its own and is the
    // checks made's governing ratio; the member has no verdict
    EXPECT_TRUE(std::isnan(r.axialRatio));
    EXPECT_TRUE(std::isnan(r.momentRatio));
    EXPECT_TRUE(std::isnan(r.interaction));
    EXPECT_TRUE(std::isfinite(r.shearRatio));
    EXPECT_EQ(r.governing, r.shearRatio);
    EXPECT_FALSE(r.noVerdict.empty());

    // Given, both lengths buckle the member and the interaction has a verdict.
    in.Ly = 4000, in.Lb = 4000;
    const AluMemberResult g = CheckAluminumMember(in);
    EXPECT_TRUE(g.memberBuckling);
    EXPECT_LT(g.phiPn, g.phiPn0);
    EXPECT_TRUE(g.note.empty());
    EXPECT_EQ(g.governing, std::max({g.axialRatio, g.momentRatio, g.shearRatio, g.interaction}));
}

// A k of 0 is not given. 3.4.7 takes k at least 1 unless an analysis
// justifies less: 1 is the upper end only for a member braced against sway,
// and one that may sway has none (the member below, Lx = Ly = 4 m, is
// weaker at k 2 than at 1), while the input does not say which. So member
// buckling, the axial ratio and the interaction get no verdict, naming k;
// under tension k governs nothing and the member keeps its verdict.
TEST(AluminumCheck, AnEffectiveLengthFactorOfZeroGivesNoMemberBucklingVerdict) {
    AluMemberInput in;
    in.d = 400; in.bf = 200; in.tw = 8; in.tf = 13;
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Nz = -1.0e6, in.Mx = 50e6, in.Lx = in.Ly = in.Lb = 4000;
    in.kx = 1.0, in.ky = 2.0;
    const AluMemberResult sway = CheckAluminumMember(in);
    in.ky = 1.0;
    const AluMemberResult braced = CheckAluminumMember(in);
    ASSERT_TRUE(sway.memberBuckling && braced.memberBuckling);
    EXPECT_LT(sway.phiPn, braced.phiPn);  // k = 1 is no bound of a member that may sway
    for (const double kx : {0.0, 1.0}) {
        in.kx = kx, in.ky = 1.0 - kx;  // one of them not given
        const AluMemberResult r = CheckAluminumMember(in);
        ASSERT_TRUE(r.completed);
        EXPECT_FALSE(r.memberBuckling);
        EXPECT_TRUE(std::isnan(r.axialRatio));
        EXPECT_TRUE(std::isnan(r.interaction));
        EXPECT_TRUE(std::isfinite(r.momentRatio));
        const std::wstring which = kx == 0.0 ? L"kx = 0" : L"ky = 0";
        EXPECT_EQ(L"member buckling not checked: effective length factor not given: " + which, r.noVerdict);
        EXPECT_NE(r.note.find(L"effective length factor not given (" + which + L")"), std::wstring::npos) << r.note;
    }
    in.Nz = 1.0e6, in.kx = in.ky = 0.0;
    const AluMemberResult t = CheckAluminumMember(in);
    EXPECT_TRUE(t.noVerdict.empty());
    EXPECT_TRUE(std::isfinite(t.interaction));
}

// Shear along x: the flanges carry it as outstands, flat elements supported
// on one edge ((200 - 8)/2/13 = 7.385, as every flange check reads them), for
// whose shear the 2005 Specification gives no strength (3.4.20 and 3.4.21 are
// for elements supported on both edges). No verdict: the row is shown, not
// checked, the shear ratio is the web's and the note says why. The whole
// flange as an element supported on both edges (bf/tf = 15.4, φFs = 19.95 ksi
// by 3.4.20's plateau) credited it with 2·200·13·137.6 MPa = 715 kN.
TEST(AluminumCheck, ShearAlongTheFlangesHasNoVerdict) {
    AluMemberInput in;
    in.d = 400; in.bf = 200; in.tw = 8; in.tf = 13;
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Lx = in.Ly = in.Lb = 4000;
    in.Vx = 50e3;
    const AluMemberResult r = CheckAluminumMember(in);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(0.0, r.shearRatio);  // Vy = 0: the web's, nothing along x counted
    EXPECT_TRUE(std::isnan(r.phiVnx));
    const auto row = std::find_if(r.states.begin(), r.states.end(),
                                  [](const AluLimitState& s) { return s.name == L"Shear x (flange outstands)"; });
    ASSERT_NE(row, r.states.end());
    EXPECT_FALSE(row->checked);
    EXPECT_NEAR(96.0 / 13.0, row->slenderness, 1e-12);
    EXPECT_NE(r.note.find(L"shear along x not checked"), std::wstring::npos) << r.note;
    in.Vx = 0.0;
    EXPECT_TRUE(CheckAluminumMember(in).note.empty());
}

// Flexure about the weak axis: each flange outstand is a flat element
// supported on one edge, its free tip the most compressed fibre and its
// supported edge on the neutral axis (no tension there), so 3.4.15 (uniform
// compression, coefficient 5.1) gives its design stress, not 3.4.17 (an
// element supported on its tension edge, coefficient 3.5). 6061-T6, Bp 45.0,
// Dp 0.300 ksi, S1 3.86, S2 10.28 (by hand, an independent script):
//  - H 400x200x8x13, b/t 7.385: φb(Bp − 5.1·Dp·b/t) = 28.66 ksi, Sy 173 493
//    mm³, φMny = 34.28 kN·m (3.4.17 gave 42.14 ksi, 50.41 kN·m);
//  - H 300x300x8x8, b/t 18.25 > S2: φb·k2·√(Bp·E)/(5.1·b/t) = 13.98 ksi,
//    φMny = 23.15 kN·m (3.4.17 gave 20.65 ksi, 34.19 kN·m).
TEST(AluminumCheck, WeakAxisFlangeOutstandsBy3415) {
    struct Case {
        double d, bf, tw, tf, phiMny;  // mm, N·mm
    };
    for (const Case& k : {Case{400, 200, 8, 13, 34.2793e6}, Case{300, 300, 8, 8, 23.1452e6}}) {
        AluMemberInput in;
        in.d = k.d; in.bf = k.bf; in.tw = k.tw; in.tf = k.tf;
        in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
        in.My = 10e6;
        const AluMemberResult r = CheckAluminumMember(in);
        ASSERT_TRUE(r.completed);
        EXPECT_NEAR(r.phiMny, k.phiMny, k.phiMny * 1e-5) << k.d;
        const auto tips = std::find_if(r.states.begin(), r.states.end(), [](const AluLimitState& s) {
            return s.name == L"Flexure y: flange tips in compression";
        });
        ASSERT_NE(tips, r.states.end());
        EXPECT_EQ(tips->clause, L"3.4.15");
    }
}

TEST(AluminumCheck, SlenderColumnAndLateralBucklingByHand) {
    // ky·Ly/ry = 4000/46.02 = 86.9 > Cc = 65.7: Fc = π²E/(kL/r)²;
    // λ = 86.9/π·√(Fcy/E) = 1.63 → φcc = 0.14·1.63 + 0.58 = 0.808.
    AluMemberInput in;
    in.d = 400; in.bf = 200; in.tw = 8; in.tf = 13;
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Ly = 4000; in.Lx = 4000; in.Lb = 4000;
    in.Nz = -50e3;
    in.Mx = 50e6;
    const AluMemberResult r = CheckAluminumMember(in);
    ASSERT_TRUE(r.completed);
    const double E = 10100 * kKsi, ry = r.sect.ry;
    const double klr = 4000 / ry;
    const double lambda = klr / M_PI * std::sqrt(35.0 / 10100.0);
    EXPECT_NEAR(r.lambda, lambda, 1e-12);
    EXPECT_NEAR(r.phiCc, 0.14 * lambda + 0.58, 1e-12);
    EXPECT_NEAR(r.phiPn, (0.14 * lambda + 0.58) * M_PI * M_PI * E / (klr * klr) * 8192, 1e-3);
    // Lateral buckling: Lb/(1.2·ry·√Cb) = 72.4 ≥ Cc → φb·π²E/(72.4)² on Sx.
    const double s = 4000 / (1.2 * ry);
    EXPECT_NEAR(r.phiMnx, 0.85 * M_PI * M_PI * E / (s * s) * r.sect.Sx, 1e-3);
    // Small axial force (Pu/φPn ≤ 0.15): 4.1.1-3, a plain sum.
    EXPECT_EQ(r.interactionEq, 3);
    EXPECT_NEAR(r.interaction, 50e3 / r.phiPn + 50e6 / r.phiMnx, 1e-12);
}

// 4.7.4: a column whose flange outstands buckle locally (elastically) before
// it buckles overall. 6061-T6 H 300x300x8x8, Lx = Ly = 5 m (by hand, an
// independent script): ry 71.36 mm, kL/r 70.07 > Cc, λ 1.31, φcc 0.7638;
// Fe = π²E/(kL/r)² = 20.30 ksi; the outstands' b/t 18.25 gives
// Fe,el = π²E/(5.1·18.25)² = 11.51 ksi < Fe, so φcc·Fe^(1/3)·Fe,el^(2/3) =
// 10.62 ksi: φPn = 517.86 kN, where 3.4.7 alone (φcc·Fe = 15.51 ksi) gave
// 756.20 kN (+46.0 %), and the weighting the other way round,
// φcc·Fe,el^(1/3)·Fe^(2/3) = 12.83 ksi, 625.78 kN. H 400x200x8x13 (web Fe,el 17.82 ksi above its
// column's 13.19 at 4 m) is left as 3.4.7 gives it.
TEST(AluminumCheck, LocalBucklingLowersColumnStrength474) {
    AluMemberInput in;
    in.d = 300; in.bf = 300; in.tw = 8; in.tf = 8;
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Lx = in.Ly = in.Lb = 5000;
    in.Nz = -500e3;
    const AluMemberResult r = CheckAluminumMember(in);
    ASSERT_TRUE(r.completed);
    EXPECT_NEAR(r.phiPn, 517.86e3, 0.05e3);
    const auto row = std::find_if(r.states.begin(), r.states.end(),
                                  [](const AluLimitState& s) { return s.clause == L"4.7.4"; });
    ASSERT_NE(row, r.states.end());
    EXPECT_NEAR(row->phiF, 10.6206 * kKsi, 0.001 * kKsi);
    in.d = 400; in.bf = 200; in.tw = 8; in.tf = 13;
    in.Lx = in.Ly = in.Lb = 4000;
    const AluMemberResult g = CheckAluminumMember(in);
    EXPECT_NEAR(g.phiPn, 602.174e3, 0.01e3);
    EXPECT_TRUE(std::none_of(g.states.begin(), g.states.end(), [](const AluLimitState& s) { return s.clause == L"4.7.4"; }));
}

TEST(AluminumCheck, WebStressGradientFactor) {
    // 3.4.18: m = 1.15 + co/(2cc) for -1 < co/cc < 1/2, 1.3/(1 - co/cc) for
    // co/cc <= -1; the two meet at co/cc = -1 (m = 0.65, the symmetric web).
    const double coOverCc[] = {-3.0, -1.0, 0.0, 0.4};
    const double m[] = {0.325, 0.65, 1.15, 1.35};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(WebStressGradientFactor(coOverCc[i]), m[i], 1e-12) << coOverCc[i];

    // The check's web is bent about mid-depth: m = 0 takes 0.65; a given m
    // lies within 0.65 ... 1.4, where a larger one only lowers the web's
    // stress; anything else is refused with a note naming m (a negative m was
    // read as 0.65, m = 0.3 raised φMnx above the clause's).
    AluMemberInput in;
    in.d = 400; in.bf = 200; in.tw = 4; in.tf = 13;  // h/t = 93.5: the web in flexure beyond S1 at m = 0.65
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Mx = 100e6;
    const AluMemberResult byDefault = CheckAluminumMember(in);
    in.m = 0.65;
    EXPECT_DOUBLE_EQ(CheckAluminumMember(in).phiMnx, byDefault.phiMnx);
    in.m = 1.4;
    const AluMemberResult steep = CheckAluminumMember(in);
    ASSERT_TRUE(steep.completed);
    EXPECT_LT(steep.phiMnx, byDefault.phiMnx);
    for (double bad : {0.3, -1.0, 1.5, std::nan("")}) {
        in.m = bad;
        const AluMemberResult r = CheckAluminumMember(in);
        EXPECT_FALSE(r.completed) << bad;
        EXPECT_NE(r.note.find(L"m = "), std::wstring::npos) << bad;
        EXPECT_NE(r.note.find(L"3.4.18"), std::wstring::npos) << bad;
    }
}

// 6061-T6 extrusion H 400×200×8×13, Lx = Ly = 7 m: ky·Ly/ry = 152 > Cc,
// λ = 2.85 (φcc = 0.95 at its cap), so φPn = 0.95·Pey and an axial force of
// 0.9·Pey gives Pu/φPn = 0.947 while Pu > φc·Pey = 0.85·Pey.
AluMemberInput SlenderColumn() {
    AluMemberInput in;
    in.d = 400; in.bf = 200; in.tw = 8; in.tf = 13;
    in.matl = {38 * kKsi, 35 * kKsi, 35 * kKsi, 24 * kKsi, 24 * kKsi, 15 * kKsi, 15 * kKsi, 10100 * kKsi, true};
    in.Lx = in.Ly = 7000;
    return in;
}
double EulerLoadY() {
    const double Iy = (2.0 * 13 * 200 * 200 * 200 + 374.0 * 8 * 8 * 8) / 12.0;
    return M_PI * M_PI * 10100 * kKsi * Iy / (7000.0 * 7000.0);
}

TEST(AluminumCheck, SlenderColumnWithoutMomentHasAFiniteInteraction) {
    // 4.1.1-1's amplifier 1 − Pu/(φc·Pey) is negative here, but no moment is
    // amplified: the interaction is Pu/φPn (it was inf, a failing verdict for
    // a column within its buckling resistance).
    AluMemberInput in = SlenderColumn();
    in.Nz = -0.9 * EulerLoadY();
    const AluMemberResult r = CheckAluminumMember(in);
    ASSERT_TRUE(r.completed);
    EXPECT_NEAR(r.phiPn, 0.95 * EulerLoadY(), 1e-6 * r.phiPn);
    EXPECT_NEAR(r.axialRatio, 0.9 / 0.95, 1e-6);
    EXPECT_NEAR(r.interaction, r.axialRatio, 1e-12);
    EXPECT_NEAR(r.governing, r.axialRatio, 1e-12);
}

TEST(AluminumCheck, AmplifiedInteractionInLoadFactorForm) {
    // 4.1.1-1 amplifies My by 1/(1 − Pu/(φc·Pey)), so its value at the design
    // forces is not the utilisation: the check gives r, with which the forces
    // ÷ r bring it to exactly 1.0 (finite where Pu ≥ φc·Pey, where the formula
    // has no value; the same verdict as the formula where it has one).
    struct Case {
        double nzOverPe, my;  // N·mm
    } cases[] = {{0.9, 1e6}, {0.5, 10e6}, {0.3, 5e6}, {0.5, 20e6}};
    for (const Case& c : cases) {
        AluMemberInput in = SlenderColumn();
        in.Nz = -c.nzOverPe * EulerLoadY();
        in.My = c.my;
        const AluMemberResult r = CheckAluminumMember(in);
        ASSERT_TRUE(r.completed);
        ASSERT_EQ(r.interactionEq, 1) << c.nzOverPe;
        const double P = -in.Nz, py = P / (0.85 * EulerLoadY());
        const auto eq1 = [&](double s) { return s * P / r.phiPn + s * in.My / r.phiMny / (1 - s * py); };
        const double u = r.interaction;
        EXPECT_TRUE(std::isfinite(u));
        EXPECT_NEAR(eq1(1.0 / u), 1.0, 1e-9) << c.nzOverPe;
        if (py < 1.0) EXPECT_EQ(u <= 1.0, eq1(1.0) <= 1.0) << c.nzOverPe;
    }
}

TEST(AluminumCheck, SmallAxialForceTakesTheLesserOf411) {
    // The shrunk member that found it: 3003-H14 sheet (Table 3.3-3), I
    // 60×30×6.75×5.8125, kx·Lx = 119 mm, ky·Ly = 128 mm, Cmx = Cmy = 0.2.
    // Member buckling makes φPn < φPn0 and Cm < 1 keeps 4.1.1-1 low, so
    // 4.1.1-3 exceeded both 4.1.1-1 and 4.1.1-2 and the interaction fell where
    // Pu/φPn passes 0.15: more load, a lower ratio. 4.1.1-3 may be used in
    // lieu of the two, which hold at every axial force: the lesser stands.
    AluMemberInput in;
    in.d = 60; in.bf = 30; in.tw = 6.75; in.tf = 5.8125;
    in.matl = {20 * kKsi, 17 * kKsi, 14 * kKsi, 12 * kKsi, 14 * kKsi, 5 * kKsi, 5 * kKsi, 10100 * kKsi, false};
    in.Lx = in.Ly = 237.324; in.kx = 0.5; in.ky = 0.53921;
    in.Lb = 237.324;  // held as long as it is: M_x needs L_b for a verdict
    in.Cmx = in.Cmy = 0.2; in.Cb = 1;
    const double forces[] = {-324135, -5799169.6875, -837000};
    in.Nz = forces[0], in.Mx = forces[1], in.My = forces[2];
    const double k0 = 0.15 / CheckAluminumMember(in).axialRatio;
    AluMemberResult at[2];
    const double k[2] = {k0 * (1 - 1e-9), k0 * (1 + 1e-9)};
    for (int i = 0; i < 2; ++i) {
        in.Nz = k[i] * forces[0], in.Mx = k[i] * forces[1], in.My = k[i] * forces[2];
        at[i] = CheckAluminumMember(in);
        ASSERT_TRUE(at[i].completed);
    }
    const AluMemberResult& below = at[0];
    ASSERT_LE(below.axialRatio, 0.15);
    ASSERT_LT(below.phiPn, below.phiPn0);
    const double eq3 = below.axialRatio - k[0] * (forces[1] / below.phiMnx + forces[2] / below.phiMny);
    EXPECT_NE(below.interactionEq, 3);
    EXPECT_LT(below.interaction, eq3);
    EXPECT_LE(below.interaction, at[1].interaction);
}

TEST(AluminumCheck, MissingMaterialGivesNoRatios) {
    ZEMUS_UAAG in;
    in.section.dDim[0] = 400; in.section.dDim[1] = 200; in.section.dDim[2] = 8; in.section.dDim[3] = 13;
    in.strMatl = L"7075-T6";
    ZEMUS_UAAG_LCOM1 lc;
    lc.dValue[ZEMUS_UAAG_LCOM1::NZ] = -1e5;
    ZemAppendRecordRow(in.arLcom, lc);
    ZEMUS_UAAG_RES res;
    int status = 99;
    EXPECT_FALSE(ALU_CHK_AG(&in, &res, sizeof(ZEMUS_UAAG), sizeof(ZEMUS_UAAG_RES), &status));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(std::isnan(res.GetGoverningRatio()));
    EXPECT_NE(res.strNote[0].Find(L"7075-T6"), -1);
    EXPECT_NE(res.strNote[0].Find(L"not found"), -1);
    // Records of another layout are refused, not misread.
    EXPECT_FALSE(ALU_CHK_AG(&in, &res, 2640, 2592, &status));
    EXPECT_EQ(status, -1);
}

}  // namespace unit_aluminum_check_test
