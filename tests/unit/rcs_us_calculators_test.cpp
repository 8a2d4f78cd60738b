// Ratio, spacing and slenderness calculators of the ACI family, per code id.
#include "core/calculator_helper.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "std_us/rho_calculator_rcs_us.h"
#include "std_us/slenderness_calculator_rcs_us.h"
#include "std_us/smax_calculator_rcs_us.h"
#include "../property/non_seismic.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace unit_rcs_us_calculators_test {

using namespace zem::def;

namespace {

enZemCode Code(unsigned id) { return static_cast<enZemCode>(id); }

// A 400 × 600 beam (or column) of f'c `fc`.
CZemInput MakeMember(double fc, int element) {
    CZemInput input;
    auto* memb = new CMembType();
    memb->Element = element;
    input.AddData(memb);
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(400.0, 600.0, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = fc;
    input.AddData(concrete);
    return input;
}

// A beam of the code's own units: Taiwan USD 112 (0x1C208200) reads cm and
// kgf/cm², so its beam is the 40 × 60 cm one.
CZemInput BeamOfCode(unsigned code, double fc) {
    CZemInput input = MakeMember(fc, MEMB_BEAM);
    if (code == 0x1C208200) {
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(40.0, 60.0, 0));
        input.DeleteData(CSectionShape::kType);
        input.AddData(shape);
    }
    return input;
}

}  // namespace

// Beam ρmin = max(c1√f'c, c2)/fy, ρmax = α·β1·(f'c/fy)·εcu/(εcu + εt,min) and
// Av,min/s = max(a√f'c, b)·bw/fyt for f'c 35 (350 kgf/cm² for Taiwan),
// fy 420 (4200), Es 200000 (2040000), bw 400 (40):
//  ACI 318M-14: 0.25·5.916/420 = 0.003521; β1 0.80, εt 0.004:
//               0.85·0.80·(35/420)·3/7 = 0.024286; 0.062·5.916 = 0.3668 → 0.3668·400/420
//  ACI 318M-19: εt = 0.0021 + 0.003: 0.85·0.80·(35/420)·0.003/0.0081 = 0.020988
//  Thai 2021:   the ACI 318M-14 row (ACI 318-11 10.3.5, εt 0.004)
//  KDS 2018:    β1 = 0.85 − 0.007·7 = 0.801: 0.85·0.801·(35/420)·3/7 = 0.024318;
//               Av: 0.0625·5.916 = 0.3698
//  Taiwan:      0.8·√350/4200 = 0.003563 > 14/4200; β1 0.80; εt = 4200/2040000 + 0.003;
//               Av: 0.2·√350 = 3.742 > 3.5
TEST(RcsUSCalculators, RatioTablePerCode) {
    zem::RegisterDesignCodes();
    struct Row {
        unsigned code;
        double fc, fy, es, bw;
        double rhoMin, rhoMax, avMin;
    } rows[] = {
        {0x04200002, 35.0, 420.0, 200000.0, 400.0, 0.25 * std::sqrt(35.0) / 420.0, 0.85 * 0.80 * 35.0 / 420.0 * 3.0 / 7.0,
         0.062 * std::sqrt(35.0) * 400.0 / 420.0},
        {0x04200003, 35.0, 420.0, 200000.0, 400.0, 0.25 * std::sqrt(35.0) / 420.0,
         0.85 * 0.80 * 35.0 / 420.0 * 0.003 / 0.0081, 0.062 * std::sqrt(35.0) * 400.0 / 420.0},
        {0x00400001, 35.0, 420.0, 200000.0, 400.0, 0.25 * std::sqrt(35.0) / 420.0,
         0.85 * 0.801 * 35.0 / 420.0 * 0.003 / (0.003 + 2.0 * 0.0021), 0.0625 * std::sqrt(35.0) * 400.0 / 420.0},
        // Thai 2021 on ACI 318-11 10.3.5: εt,min 0.004 as ACI 318M-14
        {0x20200000, 35.0, 420.0, 200000.0, 400.0, 0.25 * std::sqrt(35.0) / 420.0, 0.85 * 0.80 * 35.0 / 420.0 * 3.0 / 7.0,
         0.062 * std::sqrt(35.0) * 400.0 / 420.0},
        {0x1C208200, 350.0, 4200.0, 2040000.0, 40.0, 0.8 * std::sqrt(350.0) / 4200.0,
         0.85 * 0.80 * 350.0 / 4200.0 * 0.003 / (0.006 + 4200.0 / 2040000.0), 0.2 * std::sqrt(350.0) * 40.0 / 4200.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.code);
        CZemInput input = BeamOfCode(r.code, r.fc);
        zem::core::CCalculatorHelper helper(Code(r.code), input, nullptr);
        zem::core::IRhoCalculator* rho = helper.GetRho();
        ASSERT_NE(nullptr, rho);
        const auto item = zem::item::RHO_FLEXURE;
        EXPECT_NEAR(r.rhoMin, rho->GetRhomin(item, r.fy, r.es, 0, 0, 0, 0), 1e-12);
        EXPECT_NEAR(r.rhoMax, rho->GetRhomax(item, r.fy, r.es, 0, 0, 0, zem::item::ZEM_SIGN_POSITIVE), 1e-12);
        EXPECT_NEAR(r.avMin, rho->GetAvmin(zem::item::ZEM_AXIS_Z, r.fy, 0.0), 1e-12);
    }
}

// The stirrup design of the ratio calculator takes fyt within the code's
// shear-bar limit, as the beam checks do (ACI 318-19 Table 20.2.2.4(a) and
// ACI 318-14 20.2.2.4: 420 MPa; KDS 14 20 22 4.3.1: 500 MPa; Taiwan 4200
// kgf/cm²): a 550 MPa (5500) bar designs the steel of a 420 MPa one. The
// 400 × 600 beam of f'c 35, Vu 600 kN, Vc 200 kN, d 540: Av/s =
// (600000/0.75 − 200000)/(420·540) = 2.6455 mm²/mm; found as a stirrup
// design that failed the ACI 318M-19 beam check it was designed for.
TEST(RcsUSCalculators, StirrupDesignTakesFytWithinTheShearBarLimit) {
    zem::RegisterDesignCodes();
    struct Row {
        unsigned code;
        double fc, bw, fyt, limit, vu, vc, d;
    } rows[] = {
        {0x04200002, 35.0, 400.0, 550.0, 420.0, 600.0e3, 200.0e3, 540.0},
        {0x04200003, 35.0, 400.0, 550.0, 420.0, 600.0e3, 200.0e3, 540.0},
        {0x20200000, 35.0, 400.0, 550.0, 420.0, 600.0e3, 200.0e3, 540.0},
        {0x00400001, 35.0, 400.0, 600.0, 500.0, 600.0e3, 200.0e3, 540.0},
        {0x00200001, 35.0, 400.0, 600.0, 500.0, 600.0e3, 200.0e3, 540.0},
        {0x1C208200, 350.0, 40.0, 5500.0, 4200.0, 60.0e3, 20.0e3, 54.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.code);
        CZemInput input = BeamOfCode(r.code, r.fc);
        zem::core::CCalculatorHelper helper(Code(r.code), input, nullptr);
        zem::core::IRhoCalculator* rho = helper.GetRho();
        ASSERT_NE(nullptr, rho);
        EXPECT_DOUBLE_EQ(rho->GetAvmin(zem::item::ZEM_AXIS_Z, r.limit, 0.0),
                         rho->GetAvmin(zem::item::ZEM_AXIS_Z, r.fyt, 0.0));
        EXPECT_NEAR((r.vu / 0.75 - r.vc) / (r.limit * r.d), rho->GetAvreq2DMemb(r.vu, r.vc, r.fyt, r.d), 1e-12);
        // Within the limit the bar's own strength counts.
        EXPECT_NEAR((r.vu / 0.75 - r.vc) / (0.9 * r.limit * r.d), rho->GetAvreq2DMemb(r.vu, r.vc, 0.9 * r.limit, r.d),
                    1e-12);
    }
}

// Torsion's longitudinal steel takes fy and fyt within the code's limit for
// torsion reinforcement (ACI 318-19 22.7.2.2 with Table 20.2.2.4(a): 420
// MPa; KDS: 500 MPa), bw the web of a T; the stirrup spacing the strength
// needs takes fyt within the shear-bar limit (python, by the clauses):
//  - ACI 318M-19, f'c 35, bw 400, At/s 0.2, ph 1600, fyt 378 (0.9 * 420),
//    fy 550: Al = 0.2 * 1600 * 378/420 = 288; Al,min = 0.42 sqrt(35)
//    240000/420 - max(0.2, 0.175 * 400/378) * 1600 * 378/420 = 1131.859
//    (fy 550 would give 0.42 sqrt(35) 240000/550 - 0.2 * 1600 * 378/550);
//  - a T 1200/600/300/150 under ACI 318M-19, fy = fyt = 400, At/s 0.05, ph
//    1440, Acp 315000: At/s floor 0.175 * 300/400 on the web (0.525 on the
//    flange width 1200), Al,min = 0.42 sqrt(35) 315000/400 - 0.13125 * 1440
//    = 1767.743;
//  - two D10 legs (71.33 mm2) of fy 600, Vu 600 kN, Vc 200 kN, d 540: s =
//    2 * 71.33 * fyt * 540 / 600000 = 53.925 at 420 (ACI 318M-19), 64.197 at
//    500 (KDS 2018), below the halved d/4 = 135 (77.036 on fy 600);
//  - the spacing threshold takes √f'c within the code's cap, where the
//    code caps it there.
TEST(RcsUSCalculators, TorsionAndStirrupSteelTakeYieldStrengthsWithinTheirLimits) {
    zem::RegisterDesignCodes();
    CZemInput input = MakeMember(35.0, MEMB_BEAM);
    zem::core::CCalculatorHelper helper(Code(0x04200003), input, nullptr);
    zem::core::IRhoCalculator* rho = helper.GetRho();
    ASSERT_NE(nullptr, rho);
    EXPECT_NEAR(288.0, rho->GetAlreq(0.2, 1600.0, 378.0, 550.0), 1e-9);
    EXPECT_NEAR(1131.859148, rho->GetAlmin(0.2, 1600.0, 378.0, 550.0, 240000.0), 1e-6);
    EXPECT_DOUBLE_EQ(rho->GetAlmin(0.2, 1600.0, 420.0, 420.0, 240000.0),
                     rho->GetAlmin(0.2, 1600.0, 600.0, 690.0, 240000.0));

    CZemInput t = MakeMember(35.0, MEMB_BEAM);
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateT(1200.0, 600.0, 300.0, 150.0, 0));
    t.DeleteData(CSectionShape::kType);
    t.AddData(shape);
    zem::core::CCalculatorHelper tHelper(Code(0x04200003), t, nullptr);
    EXPECT_NEAR(1767.743388, tHelper.GetRho()->GetAlmin(0.05, 1440.0, 400.0, 400.0, 315000.0), 1e-6);

    for (const auto& [code, sReq] : {std::pair<unsigned, double>{0x04200003, 53.92548}, {0x00400001, 64.197}}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        CZemInput beam = MakeMember(35.0, MEMB_BEAM);
        auto* rebar = new CSectionRebarBeam();
        rebar->Rebar.nLegs = 2;
        rebar->Rebar.Stirrup.Dia.Geom.dArea = 71.33;
        rebar->Rebar.Stirrup.Dia.Matl = TDiaMatl(600.0, 200000.0);
        beam.AddData(rebar);
        zem::core::CCalculatorHelper h(Code(code), beam, nullptr);
        auto* smax = static_cast<std_us::CSmaxCalculatorRcsUS*>(h.GetSmax());
        EXPECT_NEAR(sReq, smax->CalcSmaxBeam(zem::item::SMAX_SHEAR_Z, 600.0e3, 200.0e3, 0.0, 540.0), 1e-9);
    }

    // f'c 80, Vs needed 620 kN on 400 x 540: past (1/3)·8.3·400·540 = 597.6 kN
    // (KDS) and 0.33·8.3·400·540 = 591.6 kN (Thai 2021, ACI 318-11 11.1.2),
    // the spacing halves to 135; ACI 318M-14 caps Vc alone (22.5.3.1), so
    // 0.33 sqrt(80)·400·540 = 637.5 kN is not passed and d/2 = 270 stays.
    for (const auto& [code, sMax] : {std::pair<unsigned, double>{0x00400001, 135.0},
                                     {0x00200001, 135.0},
                                     {0x20200000, 135.0},
                                     {0x04200002, 270.0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        CZemInput strong = MakeMember(80.0, MEMB_BEAM);
        zem::core::CCalculatorHelper h(Code(code), strong, nullptr);
        auto* smax = static_cast<std_us::CSmaxCalculatorRcsUS*>(h.GetSmax());
        EXPECT_DOUBLE_EQ(sMax, smax->CalcSmaxBeam(zem::item::SMAX_SHEAR_Z, 0.75 * 620.0e3, 0.0, 0.0, 540.0));
    }

    // No shear demand, four legs of 198.6 mm² at 100, fyt 400: the stirrups
    // give Vs = 794.4·400·540/100 = 1715.9 kN. KDS 14 20 22 4.3.2(3) and
    // ACI 318-11 11.4.5.3 (Thai 2021) halve on that Vs (their notation's),
    // 135; ACI 318M-14 and 318M-19 Table 9.7.6.2.2 on the required Vs, 0
    // here: d/2 = 270.
    for (const auto& [code, sMax] : {std::pair<unsigned, double>{0x00400001, 135.0},
                                     {0x20200000, 135.0},
                                     {0x04200002, 270.0},
                                     {0x04200003, 270.0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        CZemInput dense = MakeMember(80.0, MEMB_BEAM);
        auto* rebar = new CSectionRebarBeam();
        rebar->Rebar.nLegs = 4;
        rebar->Rebar.Stirrup.Dia.Geom.dArea = 198.6;
        rebar->Rebar.Stirrup.Dia.Matl = TDiaMatl(400.0, 200000.0);
        rebar->Rebar.Stirrup.dSpace = 100.0;
        dense.AddData(rebar);
        zem::core::CCalculatorHelper h(Code(code), dense, nullptr);
        auto* smax = static_cast<std_us::CSmaxCalculatorRcsUS*>(h.GetSmax());
        EXPECT_DOUBLE_EQ(sMax, smax->CalcSmaxBeam(zem::item::SMAX_SHEAR_Z, 0.0, 0.0, 0.0, 540.0));
    }
}

// Columns: 0.01 to 0.08, 0.06 in special moment frames (18.7.4.1: bSeismic
// with SystemType 1) and where the class is not known (no seismic record, or
// seismic without its class: the lower limit), never above the input's
// limit; beams of special frames by fy under ACI 318M-19 (0.025 to Grade
// 420, then 0.02).
TEST(RcsUSCalculators, ColumnLimitsAndSeismicBeams) {
    zem::RegisterDesignCodes();
    CZemInput input = MakeMember(30.0, MEMB_COLUMN);
    zem::core::CCalculatorHelper helper(Code(0x04200003), input, nullptr);
    auto* rho = helper.GetRho();
    const auto item = zem::item::RHO_FLEXURE;
    EXPECT_EQ(0.06, rho->GetRhomax(item, 420.0, 200000.0, 0, 0, 0, zem::item::ZEM_SIGN_POSITIVE));
    auto* seis = new CSeismicProperty();
    seis->SystemType = 1;
    input.AddData(seis);
    EXPECT_EQ(0.01, rho->GetRhomin(item, 420.0, 200000.0, 0, 0, 0, 0));
    EXPECT_EQ(0.08, rho->GetRhomax(item, 420.0, 200000.0, 0, 0, 0, zem::item::ZEM_SIGN_POSITIVE));
    seis->bSeismic = true;
    EXPECT_EQ(0.06, rho->GetRhomax(item, 420.0, 200000.0, 0, 0, 0, zem::item::ZEM_SIGN_POSITIVE));
    seis->SystemType = 0;
    EXPECT_EQ(0.06, rho->GetRhomax(item, 420.0, 200000.0, 0, 0, 0, zem::item::ZEM_SIGN_POSITIVE));
    seis->SystemType = 2;
    EXPECT_EQ(0.08, rho->GetRhomax(item, 420.0, 200000.0, 0, 0, 0, zem::item::ZEM_SIGN_POSITIVE));
    seis->SystemType = 1;
    auto* ratio = new CRebarRatio();
    ratio->dRhoMaxLimit = 0.04;
    input.AddData(ratio);
    EXPECT_EQ(0.04, rho->GetRhomax(item, 420.0, 200000.0, 0, 0, 0, zem::item::ZEM_SIGN_POSITIVE));
    EXPECT_EQ(0.025, rho->GetRhoMaxSeis(420.0));
    EXPECT_EQ(0.020, rho->GetRhoMaxSeis(550.0));
}

// Every code of the wall cases hands out the ACI-family ratio calculator,
// and every code of the spacing cases a spacing calculator.
TEST(RcsUSCalculators, EveryFamilyCodeHasItsCalculators) {
    zem::RegisterDesignCodes();
    CZemInput input = MakeMember(24.0, MEMB_WALL);
    for (unsigned id : {0x04200002u, 0x04200003u, 0x00400001u, 0x00200001u, 0x20200000u, 0x1C208200u}) {
        SCOPED_TRACE(testing::Message() << std::hex << id);
        zem::core::CCalculatorHelper helper(Code(id), input, nullptr);
        EXPECT_NE(nullptr, dynamic_cast<std_us::CRhoCalculatorRcsUS*>(helper.GetRho()));
        EXPECT_NE(nullptr, dynamic_cast<std_us::CSmaxCalculatorRcsUS*>(helper.GetSmax()));
    }
}

// Walls (Table 11.6.1, 11.6.2): small bars of high strength take 0.0012 /
// 0.0020 while Vu ≤ 0.5φVc; other bars 0.0015 / 0.0025; above, 0.0025.
TEST(RcsUSCalculators, WallMinimumRatios) {
    zem::RegisterDesignCodes();
    CZemInput input = MakeMember(24.0, MEMB_WALL);
    auto* wall = new CMemberRebarWall();
    CRebarWall bars;
    bars.Vertical.Dia.Geom.dDia = 12.7;
    bars.Vertical.Dia.Matl.dFy = 420.0;
    bars.Horizontal = bars.Vertical;
    wall->SetRebar(bars);
    input.AddData(wall);
    zem_test_fixtures::AddNonSeismic(input);
    zem::core::CCalculatorHelper aci(Code(0x04200003), input, nullptr);
    auto* rho = static_cast<std_us::CRhoCalculatorRcsUS*>(aci.GetRho());
    EXPECT_EQ(0.0012, rho->GetRhominWall(zem::item::RHO_WALL_VER, 100.0, 1000.0, 2000.0));
    EXPECT_EQ(0.0020, rho->GetRhominWall(zem::item::RHO_WALL_HOR, 100.0, 1000.0, 2000.0));
    EXPECT_EQ(0.0025, rho->GetRhominWall(zem::item::RHO_WALL_VER, 600.0, 1000.0, 2000.0));
    // fy 400 MPa is below Grade 420: other bars under ACI, small bars under KDS.
    input.GetData<CMemberRebarWall>()->Rebar.Vertical.Dia.Matl.dFy = 400.0;
    EXPECT_EQ(0.0015, rho->GetRhominWall(zem::item::RHO_WALL_VER, 100.0, 1000.0, 2000.0));
    zem::core::CCalculatorHelper kds(Code(0x00400001), input, nullptr);
    EXPECT_EQ(0.0012,
              static_cast<std_us::CRhoCalculatorRcsUS*>(kds.GetRho())->GetRhominWall(zem::item::RHO_WALL_VER, 100.0,
                                                                                      1000.0, 2000.0));
}

// 11.6.2: ρl need not exceed the ρt that strength requires. A 400 × 600
// section (h 400, lw 600, hw not given) with horizontal bars of 129 mm² at
// 100 on both faces (ρt 0.00645) asks ρl = 0.0025 + 1.25·0.00395 =
// 0.0074375 without the cap. Vu − φVc = 302400 N: ACI 318M-19 caps at
// 302400/(0.75·420·400·600) = 0.004; Thai 2021 on ACI 318-11 (Vs = Av·fy·d/s,
// d = 0.8lw, 11.9.4 and 11.9.9.1) at 302400/(0.75·420·400·480) = 0.005.
TEST(RcsUSCalculators, WallRatioCapOnTheShearDepthOfTheCode) {
    zem::RegisterDesignCodes();
    CZemInput input = MakeMember(24.0, MEMB_WALL);
    auto* wall = new CMemberRebarWall();
    CRebarWall bars;
    bars.Horizontal.Dia.Geom.dDia = 12.7;
    bars.Horizontal.Dia.Geom.dArea = 129.0;
    bars.Horizontal.Dia.Matl.dFy = 420.0;
    bars.Horizontal.dSpace = 100.0;
    bars.Vertical = bars.Horizontal;
    wall->SetRebar(bars);
    input.AddData(wall);
    zem_test_fixtures::AddNonSeismic(input);
    const struct { unsigned code; double rho; } rows[] = {{0x04200003, 0.004}, {0x20200000, 0.005}};
    for (const auto& r : rows) {
        zem::core::CCalculatorHelper helper(Code(r.code), input, nullptr);
        auto* rho = static_cast<std_us::CRhoCalculatorRcsUS*>(helper.GetRho());
        EXPECT_NEAR(r.rho, rho->GetRhominWall(zem::item::RHO_WALL_VER, 402400.0, 100000.0, 0.0), 1e-12)
            << std::hex << r.code;
    }
}

// A wall whose class is not known takes each decision of the class on its
// safe side: KDS 41 30 00:2018 (Vs on d = 0.8lw outside a special system,
// on lw in one; 18.10.2.1 and 18.10.4.3 for a special wall). 400 × 600,
// fck 24, storey 1320 (hw/lw 2.2: 18.10.4.3 does not apply), bars of 129
// mm² at 100 on both faces (ρt 0.00645), Vu 296 560 N, φVc 100 000 N:
// 11.6.2 asks 0.0025 + 0.5·(2.5 − 2.2)·(0.00645 − 0.0025) = 0.0030925,
// capped at the ρt strength requires, 196 560/(0.75·420·400·600) = 0.0026
// on lw (a special wall), 0.00325 on 0.8lw (no cap). 18.10.2.1's 0.0025
// (Vu > 0.083·√24·240 000 = 97.59 kN) binds neither. Without the record or
// the class: 0.0030925, the larger.
TEST(RcsUSCalculators, WallOfUnknownClassTakesEachRatioRuleOnItsSafeSide) {
    zem::RegisterDesignCodes();
    CZemInput input = MakeMember(24.0, MEMB_WALL);
    auto* wall = new CMemberRebarWall();
    CRebarWall bars;
    bars.Horizontal.Dia.Geom.dDia = 12.7;
    bars.Horizontal.Dia.Geom.dArea = 129.0;
    bars.Horizontal.Dia.Matl.dFy = 420.0;
    bars.Horizontal.dSpace = 100.0;
    bars.Vertical = bars.Horizontal;
    wall->SetRebar(bars);
    input.AddData(wall);
    auto* storey = new CMembLength();
    storey->dLength = 1320.0;
    input.AddData(storey);
    const double ordinary = 0.0025 + 0.5 * 0.3 * (2.0 * 129.0 / (100.0 * 400.0) - 0.0025);
    const struct {
        const char* name;
        bool record, seismic;
        int system;
        double rho;
    } rows[] = {{"outside", true, false, 0, ordinary},
                {"special", true, true, 1, 196560.0 / (0.75 * 420.0 * 400.0 * 600.0)},
                {"no record", false, false, 0, ordinary},
                {"seismic without its class", true, true, 0, ordinary}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        input.DeleteData(CSeismicProperty::kType);
        if (r.record) {
            auto* s = new CSeismicProperty();
            s->bSeismic = r.seismic;
            s->SystemType = r.system;
            input.AddData(s);
        }
        zem::core::CCalculatorHelper helper(Code(0x00400001), input, nullptr);
        auto* rho = static_cast<std_us::CRhoCalculatorRcsUS*>(helper.GetRho());
        EXPECT_NEAR(r.rho, rho->GetRhominWall(zem::item::RHO_WALL_VER, 296560.0, 100000.0, 0.0), 1e-12);
    }
}

// The input owns what it takes: ClearData deletes it. (A caller that adds
// an object of its own stack would see it deleted twice.)
TEST(RcsUSCalculators, ClearDataDeletesWhatTheInputOwns) {
    static int alive = 0;
    struct CCounted : TInput<CCounted, 0x2FFFFFF1> {
        CCounted() { ++alive; }
        CCounted(const CCounted&) { ++alive; }
        CCounted& operator=(const CCounted&) = default;
        ~CCounted() override { --alive; }
    };
    CZemInput input;
    ASSERT_TRUE(input.AddData(new CCounted()));
    EXPECT_EQ(1, alive);
    input.ClearData();
    EXPECT_EQ(0, alive);
    EXPECT_EQ(0u, input.GetCount());
}

// Stirrups: none up to 0.5φVc (ACI 318M-14), the minimum up to φVc, designed
// above; ACI 318M-19 takes φ·0.083·√f'c·bw·d of the section (bw 400,
// d 600 − 60): 0.75·0.083·√30·400·540 = 73.64 kN; d as the beam's shear
// check reads it: with 2 D16 at 100 from the top (d 500) and no moment's
// sign the shallower face, 0.75·0.083·√30·400·500 = 68.19 kN, the bottom's
// d under a sagging moment.
TEST(RcsUSCalculators, StirrupRequirementAndSpacingLimit) {
    zem::RegisterDesignCodes();
    CZemInput input = MakeMember(30.0, MEMB_BEAM);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam row;
    row.Main.Dia.Geom.dDia = 25.4;
    row.Main.Dia.Geom.dArea = 506.7;
    row.dCc = 60.0;
    row.nNum = 4;
    rebar->Rebar.aBot = {row};
    input.AddData(rebar);
    using std_us::enStirrupRequired;
    zem::core::CCalculatorHelper h14(Code(0x04200002), input, nullptr);
    auto* s14 = static_cast<std_us::CSmaxCalculatorRcsUS*>(h14.GetSmax());
    EXPECT_EQ(enStirrupRequired::Not, s14->GetStirrupRequiredType(zem::item::SHEAR_2D, 50.0, 100.0, 0.0));
    EXPECT_EQ(enStirrupRequired::Minimum, s14->GetStirrupRequiredType(zem::item::SHEAR_2D, 51.0, 100.0, 0.0));
    EXPECT_EQ(enStirrupRequired::Force, s14->GetStirrupRequiredType(zem::item::SHEAR_2D, 101.0, 100.0, 0.0));
    zem::core::CCalculatorHelper h19(Code(0x04200003), input, nullptr);
    auto* s19 = static_cast<std_us::CSmaxCalculatorRcsUS*>(h19.GetSmax());
    const double t = 0.75 * 0.083 * std::sqrt(30.0) * 400.0 * 540.0;
    EXPECT_EQ(enStirrupRequired::Not, s19->GetStirrupRequiredType(zem::item::SHEAR_2D, t - 1.0, 1e6, 0.0));
    EXPECT_EQ(enStirrupRequired::Minimum, s19->GetStirrupRequiredType(zem::item::SHEAR_2D, t + 1.0, 1e6, 0.0));
    for (const double my : {0.0, 1e6}) {
        SCOPED_TRACE(my);
        CZemInput faces = MakeMember(30.0, MEMB_BEAM);
        auto* bars = new CSectionRebarBeam();
        TMainRebarBeam top;
        top.Main.Dia.Geom.dDia = 15.9;
        top.Main.Dia.Geom.dArea = 198.6;
        top.dCc = 100.0;
        top.nNum = 2;
        bars->Rebar.aBot = {row};
        bars->Rebar.aTop = {top};
        faces.AddData(bars);
        auto* force = new CForce1D();
        force->My = my;
        faces.AddData(force);
        zem::core::CCalculatorHelper h(Code(0x04200003), faces, nullptr);
        auto* s = static_cast<std_us::CSmaxCalculatorRcsUS*>(h.GetSmax());
        EXPECT_EQ(my == 0.0 ? enStirrupRequired::Minimum : enStirrupRequired::Not,
                  s->GetStirrupRequiredType(zem::item::SHEAR_2D, t * 500.0 / 540.0 + 1.0, 1e6, 0.0));
    }
    // λ scales the threshold (0.75t); a λ outside (0, 1] is refused, and as
    // this answer cannot refuse, the minimum is due under any shear (1.25
    // once raised the threshold to 1.25t).
    for (double lambda : {0.75, 1.25, -1.0}) {
        SCOPED_TRACE(lambda);
        CZemInput light = MakeMember(30.0, MEMB_BEAM);
        auto* bars = new CSectionRebarBeam();
        bars->Rebar.aBot = {row};
        light.AddData(bars);
        auto* lw = new CLightWeightFactorDef();
        lw->bLambda = true;
        lw->dLambda = lambda;
        light.AddData(lw);
        zem::core::CCalculatorHelper h(Code(0x04200003), light, nullptr);
        auto* s = static_cast<std_us::CSmaxCalculatorRcsUS*>(h.GetSmax());
        const double vu = lambda == 0.75 ? 0.75 * t + 1.0 : 1.0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(enStirrupRequired::Minimum, s->GetStirrupRequiredType(zem::item::SHEAR_2D, vu, 1e6, 0.0));
        const std::string said = testing::internal::GetCapturedStderr();
        if (lambda == 0.75)
            EXPECT_EQ(enStirrupRequired::Not, s->GetStirrupRequiredType(zem::item::SHEAR_2D, 0.75 * t - 1.0, 1e6, 0.0));
        else
            EXPECT_NE(std::string::npos, said.find("lightweight-concrete factor lambda")) << said;
    }
    // Taiwan USD 112 follows ACI 318-19 9.6.3.1 (its text not reached): the
    // minimum where either Vu > φ·0.265√f'c·bw·d or Vu > 0.5φVc. f'c 815.76
    // kgf/cm², 30 × 40 cm, bars at 6 cm (d 34): 0.75·0.265·√815.76·30·34 =
    // 5790.13 kgf (python), below 0.5φVc = 7630.35 of φVc 15260.7.
    {
        CZemInput tw = MakeMember(815.76, MEMB_BEAM);
        tw.DeleteData(CSectionShape::kType);
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(30.0, 40.0, 0));
        tw.AddData(shape);
        auto* bars = new CSectionRebarBeam();
        TMainRebarBeam bottom;
        bottom.Main.Dia.Geom.dDia = 2.5;
        bottom.Main.Dia.Geom.dArea = 4.909;
        bottom.dCc = 6.0;
        bottom.nNum = 3;
        bars->Rebar.aBot = {bottom};
        tw.AddData(bars);
        zem::core::CCalculatorHelper h(Code(0x1C208200), tw, nullptr);
        auto* s = static_cast<std_us::CSmaxCalculatorRcsUS*>(h.GetSmax());
        EXPECT_EQ(enStirrupRequired::Minimum, s->GetStirrupRequiredType(zem::item::SHEAR_Z, 6098.7, 15260.7, 0.0));
        EXPECT_EQ(enStirrupRequired::Not, s->GetStirrupRequiredType(zem::item::SHEAR_Z, 5790.0, 15260.7, 0.0));
        // where 0.5φVc is the lower, it holds
        EXPECT_EQ(enStirrupRequired::Minimum, s->GetStirrupRequiredType(zem::item::SHEAR_Z, 5000.0, 9000.0, 0.0));
    }
    // Spacing: d/2 = 250 until Vs passes 0.33√f'c·bw·d = 361.5 kN, then 125.
    EXPECT_DOUBLE_EQ(250.0, s14->CalcSmaxBeam(zem::item::SMAX_CRACK_NEG, 0.0, 0.0, 0.0, 500.0));
    EXPECT_DOUBLE_EQ(125.0, s14->CalcSmaxBeam(zem::item::SMAX_CRACK_NEG, 0.75 * 370000.0, 0.0, 0.0, 500.0));
}

// Past the section limit Vs ≤ 0.66√f'c·bw·d (22.5.1.2; bw 400, d 500,
// f'c 30: 722.99 kN) no stirrup or tie spacing serves: 1 mm, which any real
// spacing fails against; just inside it a spacing is given (the halved
// d/4 for stirrups, the tie spacing of 25.7.2.1 for the column items:
// min(16·19.1, 48·9.53, 400) = 305.6).
TEST(RcsUSCalculators, NoSpacingServesPastTheSectionLimit) {
    zem::RegisterDesignCodes();
    const double limit = 0.66 * std::sqrt(30.0) * 400.0 * 500.0;
    CZemInput column = MakeMember(30.0, MEMB_COLUMN);
    auto* bars = new CSectionRebarColumn();
    TMainRebarColumn row;
    row.Dia.Geom.dDia = 19.1;
    row.nRow = 2;
    row.nCol = 2;
    bars->Rebar.aMain = {row};
    bars->Rebar.Tie.Dia.Geom.dDia = 9.53;
    column.AddData(bars);
    zem::core::CCalculatorHelper helper(Code(0x04200003), column, nullptr);
    auto* s = static_cast<std_us::CSmaxCalculatorRcsUS*>(helper.GetSmax());
    ASSERT_NE(nullptr, s);
    const double none = std_us::CSmaxCalculatorRcsUS::NO_SPACING_SERVES;
    EXPECT_EQ(1.0, none);
    for (const auto item : {zem::item::SMAX_COLUMN_Y, zem::item::SMAX_COLUMN_Z}) {
        EXPECT_NEAR(305.6, s->CalcSmaxColumn(item, 0.75 * (limit - 1.0), 0.0, 0.0, 500.0), 1e-9);
        EXPECT_EQ(none, s->CalcSmaxColumn(item, 0.75 * (limit + 1.0), 0.0, 0.0, 500.0));
        // Vc counts: the same shear with Vc 1 kN leaves Vs inside the limit.
        EXPECT_NEAR(305.6, s->CalcSmaxColumn(item, 0.75 * (limit + 1.0), 1000.0, 0.0, 500.0), 1e-9);
    }
    EXPECT_DOUBLE_EQ(125.0, s->CalcSmaxBeam(zem::item::SMAX_CRACK_NEG, 0.75 * (limit - 1.0), 0.0, 0.0, 500.0));
    EXPECT_EQ(none, s->CalcSmaxBeam(zem::item::SMAX_CRACK_NEG, 0.75 * (limit + 1.0), 0.0, 0.0, 500.0));
}

// A load case's moments about y at the five stations of a group, straight
// from m0 at the first end to m4 at the last.
std::array<TForce6, 5> StraightGroup(double m0, double m4) {
    std::array<TForce6, 5> g{};
    for (int i = 0; i < 5; ++i) g[i].v[4] = g[i].v[5] = m0 + (m4 - m0) * i / 4.0;
    return g;
}

// Slenderness (ACI 318-08 10.10.1): a sway member's limit is 22; a braced
// one in double curvature (M1/M2 = −0.5, the end moments at stations 0 and
// 4 of the group) reaches 34 + 6 = 40, the cap. A second load case in
// single curvature (M1/M2 = +0.5) lowers it to 28: the input does not say
// which case the design forces are, so the lower limit holds.
TEST(RcsUSCalculators, SlendernessLimits) {
    CZemInput input = MakeMember(30.0, MEMB_COLUMN);
    auto* braced = new CZemBraced();
    braced->bBracedY = true;
    input.AddData(braced);
    auto* member = new CForce1DMember();
    member->aGroup.push_back(StraightGroup(100.0, -50.0));
    input.AddData(member);
    std_us::CSlendernessCalculatorRcsUS calc(input, nullptr);
    EXPECT_DOUBLE_EQ(-0.5, calc.GetEndMomentRatio(zem::item::ZEM_AXIS_Y));
    EXPECT_DOUBLE_EQ(40.0, calc.GetSlenderLimit(zem::item::ZEM_AXIS_Y));
    EXPECT_DOUBLE_EQ(22.0, calc.GetSlenderLimit(zem::item::ZEM_AXIS_Z));
    EXPECT_FALSE(calc.HasBrace(zem::item::ZEM_AXIS_Z));
    member->aGroup.push_back(StraightGroup(100.0, 50.0));
    EXPECT_DOUBLE_EQ(0.5, calc.GetEndMomentRatio(zem::item::ZEM_AXIS_Y));
    EXPECT_DOUBLE_EQ(28.0, calc.GetSlenderLimit(zem::item::ZEM_AXIS_Y));
    // Without section properties r is that of the outline, 600/√12 about y
    // (ACI 318-19 6.2.5.1(a)); without an outline either it is unknown and
    // so is the ratio: refused, not a short column.
    double k = 0, l = 0, r = 0;
    calc.GetSlenderUse(zem::item::ZEM_AXIS_Y, k, l, r);
    EXPECT_NEAR(600.0 / std::sqrt(12.0), r, 1e-9);
    input.DeleteData(CSectionShape::kType);
    EXPECT_TRUE(std::isnan(calc.GetSlenderUse(zem::item::ZEM_AXIS_Y, k, l, r)));
    // Without end moments M1/M2 may be anything: single curvature (+1), the
    // least limit of a braced member, 34 − 12 = 22 (it read 0 and 34).
    input.DeleteData(CForce1DMember::kType);
    EXPECT_DOUBLE_EQ(1.0, calc.GetEndMomentRatio(zem::item::ZEM_AXIS_Y));
    EXPECT_DOUBLE_EQ(22.0, calc.GetSlenderLimit(zem::item::ZEM_AXIS_Y));
}

// ACI 318-19 6.2.5.1: the approximate r is 0.30 times the dimension in the
// direction of bending of a rectangle and 0.25 times the diameter of a
// circle. D 500, lu 4000, braced, M1/M2 = +0.5 (limit 34 − 6 = 28): k·lu/r =
// 4000/125 = 32.0, slender (0.30·D would give 26.7, short); 400 × 600 about
// y: 4000/180 = 22.2, about z 4000/120 = 33.3. A pipe (D 500, t 50) has no
// approximation: √(Ig/Ag) = √((250² + 200²)/4) = 160.08 (its 64-sided
// outline's properties within 0.1 %).
TEST(RcsUSCalculators, ApproximateRadiusOfGyrationByShape) {
    const struct {
        zem::def::ISectionShape* shape;
        double ry, rz, tol;
    } rows[] = {{zem::link::CSectionBuilder::CreateCircle(250.0, 0), 125.0, 125.0, 1e-9},
                {zem::link::CSectionBuilder::CreateRectangle(400.0, 600.0, 0), 180.0, 120.0, 1e-9},
                {zem::link::CSectionBuilder::CreatePipe(250.0, 50.0, 0), 160.0781, 160.0781, 1e-3}};
    for (const auto& row : rows) {
        CZemInput input = MakeMember(30.0, MEMB_COLUMN);
        input.DeleteData(CSectionShape::kType);
        auto* shape = new CSectionShape();
        shape->SetShape(row.shape);
        input.AddData(shape);
        auto* approx = new CSlendernessApproximation();
        approx->bApproximation = true;
        input.AddData(approx);
        auto* lu = new CUnbracedLength();
        lu->aEntry[0].dValue = lu->aEntry[1].dValue = 4000.0;
        input.AddData(lu);
        auto* braced = new CZemBraced();
        braced->bBracedY = braced->bBracedZ = true;
        input.AddData(braced);
        auto* member = new CForce1DMember();
        member->aGroup.push_back(StraightGroup(100.0, 50.0));
        input.AddData(member);
        std_us::CSlendernessCalculatorRcsUS calc(input, nullptr);
        double k = 0, l = 0, r = 0;
        EXPECT_NEAR(1.0, calc.GetSlenderUse(zem::item::ZEM_AXIS_Y, k, l, r) / (4000.0 / row.ry), row.tol) << row.ry;
        EXPECT_NEAR(1.0, r / row.ry, row.tol);
        EXPECT_NEAR(1.0, calc.GetSlenderUse(zem::item::ZEM_AXIS_Z, k, l, r) / (4000.0 / row.rz), row.tol) << row.rz;
        EXPECT_DOUBLE_EQ(28.0, calc.GetSlenderLimit(zem::item::ZEM_AXIS_Y));
    }
}

}  // namespace unit_rcs_us_calculators_test
