// Bolt tables and the EN 1993-1-8 fin-plate check against hand calculations.
#include "calcbase/bolt_tool.h"
#include "codes/eu/ec_calcsheet.h"
#include "codes/eu/en1993_finplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace unit_en1993_connection_test {

using namespace zem_eu;

namespace {
void ExpectRel(double expected, double actual, const char* what, double rel = 1.0e-6) {
    EXPECT_NEAR(expected, actual, std::fabs(expected) * rel + 1.0e-9) << what;
}
}  // namespace

TEST(BoltTool, DimensionsByDesignation) {
    struct Row { const wchar_t* name; double d, k, s, m, d2, h, d0; } rows[] = {
        {L"M12", 12, 8, 22, 10, 24, 3, 13},   {L"M16", 16, 10, 27, 13, 30, 4, 18},
        {L"M20", 20, 13, 32, 16, 37, 4, 22},  {L"M22", 22, 14, 36, 18, 39, 4, 24},
        {L"M24", 24, 15, 41, 20, 44, 4, 26},  {L"M27", 27, 17, 46, 22, 50, 5, 30},
        {L"M30", 30, 19, 50, 24, 56, 5, 33},  {L"M36", 36, 23, 60, 29, 66, 6, 39},
    };
    for (const Row& r : rows) {
        const CString name(r.name);
        EXPECT_DOUBLE_EQ(r.d, CZemCalcBase_Bolt_Tool::GetHTBoltDia(name));
        EXPECT_DOUBLE_EQ(r.k, CZemCalcBase_Bolt_Tool::GetHTBoltHeadThk(name));
        EXPECT_DOUBLE_EQ(r.s, CZemCalcBase_Bolt_Tool::GetHTNutDia(name));
        EXPECT_DOUBLE_EQ(r.m, CZemCalcBase_Bolt_Tool::GetHTNutThk(name));
        EXPECT_DOUBLE_EQ(r.d2, CZemCalcBase_Bolt_Tool::GetHTWasherDia(name));
        EXPECT_DOUBLE_EQ(r.h, CZemCalcBase_Bolt_Tool::GetHTWasherThk(name));
        EXPECT_DOUBLE_EQ(r.d0, CZemCalcBase_Bolt_Tool::GetHoleDia(name));
    }
    // Names the table lacks, and the table's names spelt otherwise (names are
    // taken exactly: another case, spaces around or more text name no size).
    for (const wchar_t* name : {L"M14", L"M200", L"", L" M20", L"m20", L"M20 ", L"M20.9", L"M20x2.5", L"HV M20x60 10.9"})
        EXPECT_TRUE(std::isnan(CZemCalcBase_Bolt_Tool::GetHTBoltDia(CString(name)))) << CString(name).GetLength();
}

TEST(BoltTool, ClassesOfTable31) {
    struct Row { const wchar_t* text; double fyb, fub, av; } rows[] = {
        {L"4.6", 240, 400, 0.6}, {L"4.8", 320, 400, 0.5}, {L"5.6", 300, 500, 0.6}, {L"5.8", 400, 500, 0.5},
        {L"6.8", 480, 600, 0.5}, {L"8.8", 640, 800, 0.6}, {L"10.9", 900, 1000, 0.5},
    };
    for (const Row& r : rows) {
        const CBoltClass* c = CZemCalcBase_Bolt_Tool::FindBoltClass(CString(r.text));
        ASSERT_NE(nullptr, c) << r.text;
        EXPECT_DOUBLE_EQ(r.fyb, c->dFyb);
        EXPECT_DOUBLE_EQ(r.fub, c->dFub);
        EXPECT_DOUBLE_EQ(r.av, c->dAlphaV);
    }
    for (const wchar_t* name : {L"12.9", L"S355", L"Grade 8.8", L" 8.8", L"8.8 ", L"8.80", L"HV M20 10.9"})
        EXPECT_EQ(nullptr, CZemCalcBase_Bolt_Tool::FindBoltClass(CString(name))) << CString(name).GetLength();
}

// Every layout meets the Table 3.3 minima: e1, e2 >= 1.2 d0, p1 >= 2.2 d0.
TEST(FinPlate, LayoutMeetsTable33Minima) {
    for (const auto& size : CZemCalcBase_Bolt_Tool::GetBoltSizeTable()) {
        for (int n = 1; n <= 8; ++n) {
            const double d0 = size.dDia + size.dHoleClear;
            const CFinPlateLayout l = CreateFinPlateLayout(n, size.dDia, d0);
            EXPECT_GE(l.dE1, 1.2 * d0);
            EXPECT_GE(l.dE2, 1.2 * d0);
            EXPECT_GE(l.dP1, 2.2 * d0);
            EXPECT_DOUBLE_EQ(2.0 * l.dE1 + (n - 1) * l.dP1, l.dHp);
            EXPECT_DOUBLE_EQ(l.dGap + l.dE2, l.dZ);
        }
    }
    EXPECT_THROW(CreateFinPlateLayout(0, 20, 22), std::invalid_argument);
    EXPECT_THROW(CreateFinPlateLayout(3, 0, 22), std::invalid_argument);
}

// IPE 300 (300 x 150 x 10.7 x 7.1, S275, fu 430) on the web of HE 500 A (490 x 300 x 23 x 12,
// r 27, S275: 390 mm of flat web between its root fillets, room for the 230 mm plate and the
// 300 mm beam), fin plate 10 mm S275, 3 x M20 8.8, fillet welds s = 8 mm, V_Ed = 30 % of Vpl,Rd
// of the beam.
//   beam: A = 5188.06, Av = max(2054.03, 1.2*278.6*7.1) = 2373.67, Vpl = 2373.67*275/sqrt3 = 376.87 kN
//   V_Ed = 113.06 kN
//   layout: d0 22, e1 = e2 = 45, p1 = 70, gap 10, z = 55, hp = 230
//   bolt: Fv = 0.6*800*245/1.25 = 94.08 kN, beta = 6*55/(3*4*70) = 0.39286,
//         V = 3*94.08/sqrt(1 + (0.39286*3)^2) = 182.60 kN
//   plate bearing: alpha_b = 45/66 = 0.68182, k1 = 2.5 both ways, Fb = 117.27 kN, V = 227.62 kN
//   web bearing: vertical alpha_b = 70/66 - 0.25 = 0.81061, Fb = 98.99 kN;
//                horizontal alpha_b = 0.68182, Fb = 83.26 kN; V = 172.52 kN
//   plate gross 365.17 kN, net 10*(230 - 66)*430/(sqrt3*1.25) = 325.72 kN,
//   block: Ant = 340, Anv = 1300: 0.5*430*340/1.25 + 275*1300/sqrt3 = 264.88 kN
//   bending: 10*230^2/6*275/55 = 440.83 kN; beam net (2373.67 - 3*22*7.1)*430/(sqrt3*1.25) = 378.36 kN
//   weld: a = 5.657, Fw = 430/(sqrt3*0.85*1.25)*5.657 = 1321.76 N/mm, effective
//         length l_w = 230 - 2a = 218.686 (EN 1993-1-8 4.5.1(1)),
//         V = 1321.76 / sqrt((1/(2 l_w))^2 + (3*55/l_w^2)^2) = 319.34 kN
//   supporting web: 230*12*275/sqrt3 = 438.21 kN
//   long joint: L_j = 2*70 = 140 <= 15 d = 300: beta_Lf = 1
//   governing: web bearing 113.06/172.52 = 0.65537
TEST(FinPlate, HandCalculationIPE300OnHE500A) {
    CFinPlateInput in;
    in.beam = {300.0, 150.0, 10.7, 7.1};
    in.dFyBeam = 275.0;
    in.dFuBeam = 430.0;
    in.support = {490.0, 300.0, 23.0, 12.0, 27.0};
    in.dFySupport = 275.0;
    in.dFuSupport = 430.0;
    in.bBeamToBeam = true;
    in.dTp = 10.0;
    in.dFyPlate = 275.0;
    in.dFuPlate = 430.0;
    in.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(CString(L"M20"));
    in.boltClass = *CZemCalcBase_Bolt_Tool::FindBoltClass(CString(L"8.8"));
    in.nBolts = 3;
    in.dWeldLeg = 8.0;
    in.dBetaW = CorrelationFactorBetaW(275.0);
    in.dFuWeld = 430.0;
    in.dVEd = 0.3 * 376871.04624616634;
    const CFinPlateResult r = CheckFinPlateEN1993(in);

    EXPECT_DOUBLE_EQ(230.0, r.layout.dHp);
    EXPECT_DOUBLE_EQ(55.0, r.layout.dZ);
    ExpectRel(94080.0, r.dFvRd, "Fv,Rd");
    ExpectRel(182602.91497858384, r.aResistance[FP_BOLT_SHEAR], "bolt group");
    ExpectRel(227618.42950136552, r.aResistance[FP_PLATE_BEARING], "plate bearing");
    ExpectRel(98991.21212121213, r.dFbVerWeb, "web Fb vertical");
    ExpectRel(83263.63636363635, r.dFbHorWeb, "web Fb horizontal");
    ExpectRel(172515.26906160807, r.aResistance[FP_WEB_BEARING], "web bearing");
    ExpectRel(365174.0452624383, r.aResistance[FP_PLATE_SHEAR_GROSS], "plate gross shear");
    ExpectRel(325717.9278660193, r.aResistance[FP_PLATE_SHEAR_NET], "plate net shear");
    ExpectRel(264882.7212352912, r.aResistance[FP_PLATE_BLOCK], "block tearing");
    ExpectRel(440833.3333333334, r.aResistance[FP_PLATE_BENDING], "plate bending");
    ExpectRel(376871.04624616634, r.aResistance[FP_BEAM_SHEAR], "beam shear");
    ExpectRel(319344.6642274111, r.aResistance[FP_WELD], "welds");
    ExpectRel(438208.85431492596, r.aResistance[FP_SUPPORT_SHEAR], "supporting web");
    // beta_w not given: the largest of Table 4.1, 1.0, the least F_w,Rd:
    // 430 / (sqrt3 1.0 1.25) 8 / sqrt2 = 1123.4993 N/mm (0.9 was read:
    // 1248.3326; S275's 0.85 above: 1321.7639)
    ExpectRel(1321.76387689006, r.dFwRd, "Fw,Rd");
    CFinPlateInput silent = in;
    silent.dBetaW = CFinPlateInput().dBetaW;
    ExpectRel(1123.499295356551, CheckFinPlateEN1993(silent).dFwRd, "Fw,Rd without beta_w");
    EXPECT_DOUBLE_EQ(140.0, r.dLj);
    EXPECT_DOUBLE_EQ(1.0, r.dBetaLf);
    EXPECT_EQ(FP_WEB_BEARING, r.nGoverning);
    ExpectRel(113061.3138738499 / 172515.26906160807, r.dMaxRatio, "governing ratio");
    EXPECT_TRUE(r.bE1Ok && r.bE2Ok && r.bP1MinOk && r.bP1MaxOk && r.bPlateFits);
    EXPECT_TRUE(r.bPass);

    // a column flange as support takes its flange thickness
    in.bBeamToBeam = false;
    ExpectRel(839900.3041036081, CheckFinPlateEN1993(in).aResistance[FP_SUPPORT_SHEAR], "column flange 230*23*275/sqrt3");
    // eight M20 bolts do not fit into the IPE 300 web (hp = 90 + 7*70 = 580 > 278.6)
    in.nBolts = 8;
    const CFinPlateResult tall = CheckFinPlateEN1993(in);
    EXPECT_FALSE(tall.bPlateFits);
    EXPECT_FALSE(tall.bPass);
}

// EN 1993-1-8 4.5.1(1): each fillet weld counts over its effective length,
// the plate depth less 2 a (the input does not say that the welds are full
// size at their starts and ends); 4.5.1(2): one shorter than max(30 mm, 6 a)
// carries nothing. S275 parts (fu 430, beta_w 0.85), gamma_M2 1.25, by hand
// (python: F_w,Rd = fu a / (sqrt 3 beta_w gamma_M2), V = F_w,Rd / sqrt((1 /
// (2 l_w))^2 + (3 z / l_w^2)^2)):
//   3 x M20 (hp 230, z 55), leg 8: l_w 218.686, 319.34 kN (the whole depth gave 347.66);
//   2 x M12 (hp 100, z 40), leg 12: l_w 83.029, 107.64 kN (152.51);
//   2 x M12, leg 17: a 12.021, l_w 75.958 >= 6 a = 72.12: 128.75 kN (216.06);
//   2 x M12, leg 18: a 12.728, l_w 74.544 < 6 a = 76.37: no resistance (228.77).
TEST(FinPlate, WeldsCountOverTheirEffectiveLength) {
    struct Row { const wchar_t* bolt; int n; double leg, length, resistance; } rows[] = {
        {L"M20", 3, 8.0, 230.0 - 16.0 / std::sqrt(2.0), 319344.6642274111},
        {L"M12", 2, 12.0, 100.0 - 24.0 / std::sqrt(2.0), 107641.57520678859},
        {L"M12", 2, 17.0, 100.0 - 34.0 / std::sqrt(2.0), 128751.80890170578},
        {L"M12", 2, 18.0, 100.0 - 36.0 / std::sqrt(2.0), 0.0},
    };
    for (const Row& row : rows) {
        CFinPlateInput in;
        in.beam = {300.0, 150.0, 10.7, 7.1};
        in.support = {490.0, 300.0, 23.0, 12.0, 27.0};
        in.dFyBeam = in.dFySupport = in.dFyPlate = 275.0;
        in.dFuBeam = in.dFuSupport = in.dFuPlate = in.dFuWeld = 430.0;
        in.dBetaW = 0.85;
        in.dTp = 20.0;
        in.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(CString(row.bolt));
        in.boltClass = *CZemCalcBase_Bolt_Tool::FindBoltClass(CString(L"8.8"));
        in.nBolts = row.n;
        in.dWeldLeg = row.leg;
        in.dVEd = 50.0e3;
        const CFinPlateResult r = CheckFinPlateEN1993(in);
        const std::string what = "leg " + std::to_string(row.leg);
        ExpectRel(row.length, r.dWeldLength, what.c_str(), 1e-12);
        EXPECT_EQ(row.resistance > 0.0, r.bWeldCarries) << what;
        if (row.resistance > 0.0) {
            ExpectRel(row.resistance, r.aResistance[FP_WELD], what.c_str());
            ExpectRel(50.0e3 / row.resistance, r.aRatio[FP_WELD], what.c_str());
        } else {
            EXPECT_EQ(0.0, r.aResistance[FP_WELD]) << what;
            EXPECT_TRUE(std::isinf(r.aRatio[FP_WELD])) << what;
            EXPECT_FALSE(r.bPass) << what;
        }
    }
}

TEST(FinPlate, InvalidInputsAreRefused) {
    CFinPlateInput in;
    in.beam = {300.0, 150.0, 10.7, 7.1};
    in.support = {490.0, 300.0, 23.0, 12.0, 27.0};
    in.dFyBeam = in.dFySupport = in.dFyPlate = 275.0;
    in.dFuBeam = in.dFuSupport = in.dFuPlate = in.dFuWeld = 430.0;
    in.dTp = 10.0;
    in.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(CString(L"M20"));
    in.boltClass = *CZemCalcBase_Bolt_Tool::FindBoltClass(CString(L"8.8"));
    in.nBolts = 3;
    in.dWeldLeg = 8.0;
    in.dVEd = 1.0e5;
    EXPECT_NO_THROW(CheckFinPlateEN1993(in));
    CFinPlateInput bad = in;
    bad.dTp = 0.0;
    EXPECT_THROW(CheckFinPlateEN1993(bad), std::invalid_argument);
    bad = in;
    bad.nBolts = 0;
    EXPECT_THROW(CheckFinPlateEN1993(bad), std::invalid_argument);
    // One bolt: the line's eccentricity z from the welded face has no polar
    // moment to act on (EN 1993-1-8 3.12(1)). Two M12 8.8 (d0 13: e1 = e2 =
    // 30, p1 = 40, z = 40) carry beta = 6 z / (n (n + 1) p1) = 1:
    // V = 2 Fv / sqrt(1 + (beta n)^2) = 2 x 32.3712 / sqrt 5 = 28.9536 kN,
    // below the 32.3712 kN of the one bolt that was taken as a hinge.
    bad = in;
    bad.nBolts = 1;
    try {
        CheckFinPlateEN1993(bad);
        ADD_FAILURE() << "one bolt accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("at least two bolts")) << e.what();
    }
    CFinPlateInput two = in;
    two.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(CString(L"M12"));
    two.nBolts = 2;
    const CFinPlateResult r2 = CheckFinPlateEN1993(two);
    EXPECT_DOUBLE_EQ(1.0, r2.dBeta);
    ExpectRel(0.6 * 800.0 * 84.3 / 1.25, r2.dFvRd, "Fv,Rd M12");
    ExpectRel(2.0 * 32371.2 / std::sqrt(5.0), r2.aResistance[FP_BOLT_SHEAR], "two M12");
    bad = in;
    bad.support.dTw = 300.0;
    EXPECT_THROW(CheckFinPlateEN1993(bad), std::invalid_argument);
    bad = in;
    bad.dVEd = -1.0;
    EXPECT_THROW(CheckFinPlateEN1993(bad), std::invalid_argument);
}

// Bolts that do not fit the supported beam's flat web are refused naming the
// most that fit, or, where not even the two a fin plate takes fit, saying
// that none can be placed: M20 in 22 mm holes (e1 = 45, p1 = 70 mm) needs
// 160 mm for two, 230 mm for three.
TEST(FinPlate, BoltsBeyondTheWebAreRefusedNamingTheMostThatFit) {
    const struct {
        double web;
        const char* said;
    } rows[] = {{248.6, "at most 3 fit"}, {160.0, "at most 2 fit"}, {159.9, "none can be placed"}, {74.6, "none can be placed"}};
    for (const auto& row : rows) {
        try {
            ValidateBoltsFitWeb(4, row.web, 22.0);
            ADD_FAILURE() << row.web;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(row.said)) << e.what();
            EXPECT_EQ(std::string::npos, std::string(e.what()).find("at most 1 fit")) << e.what();
        }
    }
}

// A fin plate fits its support: on a supporting beam's web the plate, and the
// unnotched supported beam, lie within the flat web between its root fillets
// (h - 2 tf - 2 r); EN 1993-1-8 4.5.2(2): a fillet throat of at least 3 mm.
TEST(FinPlate, APlateFitsItsSupportAndAWeldHasItsLeastThroat) {
    const auto joint = [](CISection beam, CISection support, const wchar_t* bolt, int n, double leg) {
        CFinPlateInput in;
        in.beam = beam;
        in.support = support;
        in.dFyBeam = in.dFySupport = in.dFyPlate = 275.0;
        in.dFuBeam = in.dFuSupport = in.dFuPlate = in.dFuWeld = 430.0;
        in.dTp = 10.0;
        in.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(CString(bolt));
        in.boltClass = *CZemCalcBase_Bolt_Tool::FindBoltClass(CString(L"8.8"));
        in.nBolts = n;
        in.dWeldLeg = leg;
        in.dVEd = 1.0e5;
        return in;
    };
    const CISection ipe300 = {300.0, 150.0, 10.7, 7.1, 15.0}, hd260 = {244.0, 260.0, 9.5, 6.5, 24.0},
                    he500a = {490.0, 300.0, 23.0, 12.0, 27.0}, ipe750 = {753.0, 265.0, 17.0, 13.2, 17.0};
    struct Row { const char* what; CFinPlateInput in; const char* refusal; } rows[] = {
        // HD 260x54.1: 244 - 2 x 9.5 = 225 mm between the flanges, 225 - 2 x 24 = 177 between the fillets;
        // 3 x M20: hp = 2 x 45 + 2 x 70 = 230 mm
        {"IPE 300 on HD 260x54.1", joint(ipe300, hd260, L"M20", 3, 6.0),
         "the plate, 230 mm deep (3 bolts), does not fit the web of the supporting beam: 225 mm between its flanges, "
         "177 mm between its root fillets"},
        // HE 500 A: 490 - 46 = 444, 444 - 54 = 390; 8 x M20: hp = 90 + 7 x 70 = 580 mm
        {"IPE 750x147 on HE 500 A", joint(ipe750, he500a, L"M20", 8, 8.0),
         "580 mm deep (8 bolts), does not fit the web of the supporting beam: 444 mm between its flanges, 390 mm"},
        // IPE 300 on IPE 300: 3 x M16 (e1 40, p1 55, hp 190) fit the 248.6 mm room, the 300 mm beam does not
        {"IPE 300 on IPE 300", joint(ipe300, ipe300, L"M16", 3, 6.0),
         "the supported beam, 300 mm deep, does not fit the web of the supporting beam (278.6 mm between its "
         "flanges, 248.60000000000002 mm between its root fillets): its flanges would have to be notched"},
        // Every figure in its shortest exact form (python repr): s = 3 mm, a = 3 / sqrt(2) =
        // 2.1213203435596424 mm; s = 4.24 mm, a = 2.9981327522309615 (not "3.00"); the least leg
        // 3 sqrt 2 = 4.242640687119286 mm
        {"3 mm leg", joint(ipe300, he500a, L"M20", 3, 3.0),
         "the fillet weld leg 3 mm gives a throat a = s / sqrt 2 = 2.1213203435596424 mm, below the least throat of "
         "3 mm (EN 1993-1-8 4.5.2(2)); the least leg is 3 sqrt 2 = 4.242640687119286 mm"},
        {"4.24 mm leg", joint(ipe300, he500a, L"M20", 3, 4.24), "throat a = s / sqrt 2 = 2.9981327522309615 mm"},
    };
    for (const Row& row : rows) {
        try {
            CheckFinPlateEN1993(row.in);
            ADD_FAILURE() << row.what << ": checked";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(row.refusal)) << row.what << ": " << e.what();
        }
    }
    // what fits is checked: the plate on HE 500 A, a 4.25 mm leg; on a column
    // flange no web room applies (IPE 300 on the flange of HD 260x54.1)
    EXPECT_NO_THROW(CheckFinPlateEN1993(joint(ipe300, he500a, L"M20", 3, 4.25)));
    CFinPlateInput column = joint(ipe300, hd260, L"M20", 3, 6.0);
    column.bBeamToBeam = false;
    EXPECT_TRUE(CheckFinPlateEN1993(column).bPass);
    EXPECT_DOUBLE_EQ(177.0, SupportWebRoom(hd260));
}

// EN 1993-1-8 3.8: a bolt line longer than 15 d takes beta_Lf on F_v,Rd.
// IPE 600 (600 x 220 x 19 x 12, r 24, S235) on the flange of HE 500 A,
// 12 x M12 4.6 (d0 13: e1 = e2 = 30, p1 = 40, z = 40, hp = 500 within the
// 514 mm flat web), V_Ed = 30 % of V_pl,Rd of the beam. By hand (python):
//   A_v = 15 598.44 - 2 x 220 x 19 + (12 + 48) 19 = 8378.44 mm2, V_pl = 1136.76 kN, V_Ed = 341.03 kN
//   F_v,Rd = 0.6 x 400 x 84.3 / 1.25 = 16.186 kN, beta = 6 x 40 / (12 x 13 x 40) = 0.038462
//   group 12 x 16.186 / sqrt(1 + (0.038462 x 12)^2) = 176.35 kN: ratio 1.934 without 3.8
//   L_j = 11 x 40 = 440 > 15 d = 180: beta_Lf = 1 - (440 - 180) / 2400 = 0.89167
//   group 157.25 kN: ratio 2.1688
TEST(FinPlate, ALongBoltLineTakesTheLongJointFactor) {
    CFinPlateInput in;
    in.beam = {600.0, 220.0, 19.0, 12.0, 24.0};
    in.support = {490.0, 300.0, 23.0, 12.0, 27.0};
    in.bBeamToBeam = false;
    in.dFyBeam = in.dFySupport = in.dFyPlate = 235.0;
    in.dFuBeam = in.dFuSupport = in.dFuPlate = in.dFuWeld = 360.0;
    in.dTp = 10.0;
    in.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(CString(L"M12"));
    in.boltClass = *CZemCalcBase_Bolt_Tool::FindBoltClass(CString(L"4.6"));
    in.nBolts = 12;
    in.dWeldLeg = 8.0;
    in.dVEd = 341029.3756637024;
    const CFinPlateResult r = CheckFinPlateEN1993(in);
    EXPECT_DOUBLE_EQ(500.0, r.layout.dHp);
    EXPECT_DOUBLE_EQ(440.0, r.dLj);
    ExpectRel(0.8916666666666666, r.dBetaLf, "beta_Lf");
    ExpectRel(16185.6, r.dFvRd, "F_v,Rd (Table 3.4, before 3.8)");
    ExpectRel(157245.78132734448, r.aResistance[FP_BOLT_SHEAR], "bolt group");
    ExpectRel(2.1687664545592398, r.aRatio[FP_BOLT_SHEAR], "bolt group ratio");
    // (3.5) at its ends: 1 up to 15 d, 0.75 from 65 d
    struct Row { double lj, d, beta; } rows[] = {
        {180.0, 12.0, 1.0}, {179.0, 12.0, 1.0}, {440.0, 12.0, 0.8916666666666666}, {780.0, 12.0, 0.75}, {2000.0, 12.0, 0.75}};
    for (const Row& row : rows) EXPECT_DOUBLE_EQ(row.beta, LongJointFactor(row.lj, row.d)) << row.lj;
}

// EN 1993-1-5 5.1(2): a supported beam whose web has h_w / t_w > 72 eps / eta
// (eta 1.2) resists shear by V_b,Rd of 5.2, not V_pl,Rd (EN 1993-1-1
// 6.2.6(6)); chi_w of Table 5.1 (non-rigid end post), lambda_w of (5.5),
// V_bf,Rd left out, gamma_M1 = 1.0. By hand (python), with the fillets in A_v:
//   IPE 600 S460: h_w / t_w = 562 / 12 = 46.83 > 72 x 0.71476 / 1.2 = 42.89;
//     lambda_w = 562 / (86.4 x 12 x 0.71476) = 0.75838, chi_w = 0.83 / 0.75838 = 1.09444,
//     V_b,Rd = 1.09444 x 460 x 562 x 12 / sqrt 3 = 1960.23 kN; V_pl,Rd = 8378.44 x 460 / sqrt 3 =
//     2225.16 kN (+13.5 %); the net web (8378.44 - 2 x 22 x 12) 540 / (sqrt 3 x 1.25) = 1958.02 kN governs
//   HE 1000 A S355: 928 / 16.5 = 56.24 > 48.82; lambda_w = 0.80007, chi_w = 1.03740,
//     V_b,Rd = 3255.72 kN against V_pl,Rd = 18456.07 x 355 / sqrt 3 = 3782.74 kN (+16.2 %);
//     net (18456.07 - 2 x 22 x 16.5) 490 / (sqrt 3 x 1.25) = 4012.69 kN: V_b,Rd governs
//   IPE 300 S275 (r 15): 278.6 / 7.1 = 39.24 < 55.46: V_pl,Rd = 2568.17 x 275 / sqrt 3 = 407.75 kN
TEST(FinPlate, ASlenderBeamWebResistsShearByItsBucklingResistance) {
    struct Row {
        const char* what;
        CISection beam;
        double fy, fu;
        bool buckles;
        double lambdaW, vpl, vb, row;
    } rows[] = {
        {"IPE 600 S460", {600.0, 220.0, 19.0, 12.0, 24.0}, 460.0, 540.0, true, 0.7583790229510408, 2225156.2100042994,
         1960227.8112343773, 1958020.6319594826},
        {"HE 1000 A S355", {990.0, 300.0, 31.0, 16.5, 30.0}, 355.0, 490.0, true, 0.8000746955265164, 3782743.3344027447,
         3255721.1707132864, 3255721.1707132864},
        {"IPE 300 S275", {300.0, 150.0, 10.7, 7.1, 15.0}, 275.0, 430.0, false, 0.0, 407752.0136666354, 0.0,
         407752.0136666354},
    };
    for (const Row& row : rows) {
        CFinPlateInput in;
        in.beam = row.beam;
        in.dFyBeam = row.fy;
        in.dFuBeam = row.fu;
        in.support = {490.0, 300.0, 23.0, 12.0, 27.0};
        in.bBeamToBeam = false;
        in.dFySupport = in.dFyPlate = 275.0;
        in.dFuSupport = in.dFuPlate = in.dFuWeld = 430.0;
        in.dTp = 10.0;
        in.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(CString(L"M20"));
        in.boltClass = *CZemCalcBase_Bolt_Tool::FindBoltClass(CString(L"8.8"));
        in.nBolts = 2;
        in.dWeldLeg = 8.0;
        in.dVEd = 1.0e5;
        const CFinPlateResult r = CheckFinPlateEN1993(in);
        EXPECT_EQ(row.buckles, r.beamWeb.bBuckling) << row.what;
        ExpectRel(row.vpl, r.dVplBeam, row.what);
        ExpectRel(row.row, r.aResistance[FP_BEAM_SHEAR], row.what);
        if (!row.buckles) continue;
        ExpectRel(row.lambdaW, r.beamWeb.dLambdaW, row.what);
        ExpectRel(row.vb, r.beamWeb.dVbRd, row.what);
    }
    // The report export's built-in design shear is a share of that same
    // resistance: 30 % of V_b,Rd of HE 1000 A S355 (f_y 355 up to 40 mm) = 976.72 kN.
    ZEMEC_ESBC rec;
    rec.header.SetCodeId(ZEMGEN_MEMBER_HEADER::CODE_PAIR_STEEL, ZEMEC_CODE_EC3);
    rec.header.firstGroup.strText[0] = L"EN10025";
    rec.matl[0].strName = L"S355";
    rec.matl[1].strName = rec.matl[2].strName = L"S275";
    const double beam[] = {990.0, 300.0, 31.0, 16.5, 30.0}, column[] = {490.0, 300.0, 23.0, 12.0, 27.0};
    for (int i = 0; i < 5; ++i) rec.section1.dDim[i] = beam[i], rec.section2.dDim[i] = column[i];
    rec.nConnKind = 1;
    rec.strBoltName = L"M20";
    rec.strBoltGrade = L"8.8";
    rec.nBolts = 2;
    rec.dPlateThk = 10.0;
    rec.strWeldMatl = L"E42";
    rec.dWeldLeg = 6.0;
    ZEMEC_ESBC_FORCE1 share;
    share.bFlag = true;
    share.dValue[0] = 30.0;
    ZemAppendRecordRow(rec.arForce, share);
    ZEMEC_ESBC_RES res;
    CZemCalc_EC_GESBC(ZEMEC_CODE_EC3).CHK_MEMBER(rec, &res, false);
    ExpectRel(3255721.1707132864, res.dVcRdBeam, "V_Rd of the supported beam");
    ExpectRel(0.3 * 3255721.1707132864, res.dVEd, "30 % of it");
}

// EN 1993-1-8 4.5.3.2(6): the weld takes the smaller f_u / beta_w of the
// parts joined (Table 4.1: S275 0.85, S355 0.9, S420 1.0), not the part of
// the smaller f_u; 4.2(2) asks a filler at least as strong as the parent
// metal (EN ISO 2560-A Table 1A: E35 355 / 440, E38 380 / 470, E50 500 /
// 560 MPa), and an undermatched filler is checked on its own f_u with
// beta_w = 1.0. A 10 mm fin plate welded to the flange of HE 500 A (t_f 23:
// S355 355 / 490, S420 420 / 520, S275 275 / 430, EN 1993-1-1 Table 3.1):
//   S355 plate on S420, E50: 490 / 0.9 = 544.4 against 520 / 1.0: S420's
//     (the part of the smaller f_u, S355, gave 544.4);
//   S420 plate on S355, E35 (fu 440 < 490): the filler's 440 / 1.0 (it gave
//     440 / 0.9 = 488.9, the S355's beta_w on the filler);
//   the same with E50: matching, the plate's 520 / 1.0;
//   S275 plate on S355, E35: weaker than the S355, 440 / 1.0 below 430 / 0.85 = 505.9;
//   S275 on S275, E35: matching, 430 / 0.85;
//   S355 on S355, E38 (fu 470 < 490): 470 / 1.0.
// F_w,Rd = fu / (sqrt 3 beta_w 1.25) x 6 / sqrt 2 (4.3), (4.4).
TEST(FinPlate, TheWeldTakesTheSmallerFuOverBetaWOfThePartsJoined) {
    const struct {
        const char *plate, *support, *filler;
        double fu, betaW;
        bool undermatched;
        int governing;
    } rows[] = {
        {"S355", "S420", "E50", 520.0, 1.0, false, 1}, {"S420", "S355", "E35", 440.0, 1.0, true, 2},
        {"S420", "S355", "E50", 520.0, 1.0, false, 0}, {"S275", "S355", "E35", 440.0, 1.0, true, 2},
        {"S275", "S275", "E35", 430.0, 0.85, false, 0}, {"S355", "S355", "E38", 470.0, 1.0, true, 2},
    };
    const auto wide = [](const std::string& t) { return CString(std::wstring(t.begin(), t.end()).c_str()); };
    for (const auto& row : rows) {
        ZEMEC_ESBC rec;
        rec.header.SetCodeId(ZEMGEN_MEMBER_HEADER::CODE_PAIR_STEEL, ZEMEC_CODE_EC3);
        rec.header.firstGroup.strText[0] = L"EN10025";
        rec.matl[0].strName = L"S275";
        rec.matl[1].strName = wide(row.support);
        rec.matl[2].strName = wide(row.plate);
        const double beam[] = {300.0, 150.0, 10.7, 7.1, 15.0}, column[] = {490.0, 300.0, 23.0, 12.0, 27.0};
        for (int i = 0; i < 5; ++i) rec.section1.dDim[i] = beam[i], rec.section2.dDim[i] = column[i];
        rec.nConnKind = 1;
        rec.strBoltName = L"M20";
        rec.strBoltGrade = L"8.8";
        rec.nBolts = 3;
        rec.dPlateThk = 10.0;
        rec.strWeldMatl = wide(row.filler);
        rec.dWeldLeg = 6.0;
        ZEMEC_ESBC_FORCE1 share;
        share.bFlag = true;
        share.dValue[0] = 30.0;
        ZemAppendRecordRow(rec.arForce, share);
        ZEMEC_ESBC_RES res;
        CZemCalc_EC_GESBC(ZEMEC_CODE_EC3).CHK_MEMBER(rec, &res, false);
        const std::string what = std::string(row.plate) + " on " + row.support + " with " + row.filler;
        EXPECT_EQ(row.fu, res.dFuWeld) << what;
        EXPECT_EQ(row.betaW, res.dBetaW) << what;
        EXPECT_EQ(row.undermatched, res.bFillerUndermatched) << what;
        EXPECT_EQ(row.governing, res.nWeldGoverning) << what;
        ExpectRel(row.fu / (std::sqrt(3.0) * row.betaW * 1.25) * 6.0 / std::sqrt(2.0), res.detail.dFwRd, what.c_str());
    }
}

// The layout tool sees the record before the bolt dimensions are filled in:
// it takes the bolt from the designation, not from the zero dimensions.
TEST(FinPlate, LayoutToolUsesTheDesignation) {
    ZEMEC_ESBC rec;
    rec.strBoltName = L"M24";
    rec.nBolts = 4;
    rec.section1.dDim[0] = 400.0;
    rec.section1.dDim[2] = 13.5;
    ASSERT_EQ(0.0, rec.dBoltDia);
    CEC3_Stl_Layout_Tool tool;
    tool.CreateCoordinate_HTBolt(rec, rec.layout, true);
    ASSERT_TRUE(rec.layout.bFlag[0]);
    EXPECT_DOUBLE_EQ(24.0, rec.layout.dValue[0]);   // d
    EXPECT_DOUBLE_EQ(26.0, rec.layout.dValue[1]);   // d0 = 24 + 2
    EXPECT_DOUBLE_EQ(55.0, rec.layout.dValue[2]);   // e1 = 2*26 = 52 -> 55
    EXPECT_DOUBLE_EQ(80.0, rec.layout.dValue[4]);   // p1 = 3*26 = 78 -> 80
    EXPECT_DOUBLE_EQ(350.0, rec.layout.dValue[7]);  // hp = 2*55 + 3*80
    EXPECT_DOUBLE_EQ((400.0 - 27.0 - 350.0) / 2.0, rec.layout.dValue[10]);
    ASSERT_EQ(4, rec.layout.arBolt[0].GetSize());
    ASSERT_EQ(4, rec.layout.arBolt[1].GetSize());
    EXPECT_DOUBLE_EQ(55.0 + 3 * 80.0, rec.layout.arBolt[0][3].dY);
    // a designation the table lacks, or no bolts: no layout
    rec.strBoltName = L"M14";
    tool.CreateCoordinate_HTBolt(rec, rec.layout, false);
    EXPECT_FALSE(rec.layout.bFlag[0]);
    EXPECT_EQ(0, rec.layout.arBolt[0].GetSize());
    rec.strBoltName = L"M20";
    rec.nBolts = 0;
    tool.CreateCoordinate_HTBolt(rec, rec.layout, false);
    EXPECT_FALSE(rec.layout.bFlag[0]);
}

}  // namespace unit_en1993_connection_test
