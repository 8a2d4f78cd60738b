// ACI 318M-19 wall design: the chapter 11 clauses against hand values, and
// the design's choice for a light and for an overloaded wall.
#include "codes/us/aci318_19_rc_wall.h"
#include "core/calculator_helper.h"
#include "core/zem_code_factory.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "link/section_builder.h"
#include "std_us/rho_calculator_rcs_us.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include "../property/non_seismic.h"

namespace unit_wall_design_test {

using namespace zem::def;
namespace wall = zem_us::aci318_19_wall;

TEST(AciWallRules, ShearAxialAndRatios) {
    EXPECT_DOUBLE_EQ(0.25, wall::AlphaC(1.0, 0.0, 2.5e6));
    EXPECT_NEAR(0.21, wall::AlphaC(1.75, 0.0, 2.5e6), 1e-12);
    EXPECT_DOUBLE_EQ(0.17, wall::AlphaC(3.0, 1e6, 2.5e6));  // compression leaves the table
    // 250 × 10000 wall, fc' 24, two curtains of D10 at 100 (ρt 0.0057064).
    EXPECT_NEAR(8768262.18, wall::ShearStrength(0.25, 1.0, 24.0, 0.0057064, 400.0, 2.5e6), 0.01);
    EXPECT_NEAR(8083316.15, wall::ShearStrengthLimit(24.0, 2.5e6), 0.01);
    // 0.80·(0.85·24·(2.5e6 − 3994.48) + 400·3994.48)
    EXPECT_NEAR(42013043.6864, wall::AxialStrengthMax(24.0, 400.0, 2.5e6, 3994.48), 1e-6);
    // Table 11.6.1 rows (ACI 318M: No. 16 bars and 420 MPa).
    EXPECT_DOUBLE_EQ(0.0015, std_us::WallRhoMinLongitudinal(0.0, 1.0, 0.35, 0.0057, -1.0,
                                                            std_us::WallSmallBars(9.53, 400.0, 16.0, 420.0)));
    EXPECT_DOUBLE_EQ(0.0012, std_us::WallRhoMinLongitudinal(0.0, 1.0, 0.35, 0.0057, -1.0,
                                                            std_us::WallSmallBars(15.9, 420.0, 16.0, 420.0)));
    EXPECT_DOUBLE_EQ(0.0025, std_us::WallRhoMinTransverse(0.0, 1.0, std_us::WallSmallBars(19.1, 500.0, 16.0, 420.0)));
    // Above 0.5φVc, hw/lw 0.35, ρt 0.0057: 0.0025 + 0.5·2.15·0.0032 = 0.00594.
    EXPECT_NEAR(0.00594, std_us::WallRhoMinLongitudinal(2.0, 1.0, 0.35, 0.0057, -1.0, true), 1e-12);
    EXPECT_DOUBLE_EQ(0.0025, std_us::WallRhoMinLongitudinal(2.0, 1.0, 3.0, 0.0057, -1.0, true));
    EXPECT_DOUBLE_EQ(450.0, wall::MaxBarSpacing(250.0));
    EXPECT_DOUBLE_EQ(300.0, wall::MaxBarSpacing(100.0));
}

// 11.5.4.4: net tension replaces the table by 0.17(1 + 0.29·Nu/Ag) ≥ 0,
// for a squat wall too: 1 MPa of tension on Ag gives 0.17·0.71 = 0.1207
// at hw/lw 1.0 and 3.0; 5 MPa would make it negative, so 0.
TEST(AciWallRules, AlphaCUnderNetTension) {
    struct Row {
        double hwOverLw, nu, alphaC;
    };
    const Row rows[] = {
        {1.0, -2.5e6, 0.1207}, {3.0, -2.5e6, 0.1207}, {1.75, -1.25e7, 0.0}, {1.0, -1.0, 0.17 * (1.0 - 0.29 / 2.5e6)}};
    for (const Row& r : rows)
        EXPECT_NEAR(r.alphaC, wall::AlphaC(r.hwOverLw, r.nu, 2.5e6), 1e-12) << r.hwOverLw << " " << r.nu;
}

// lw 3000, h 200, fc' 30 (β1 0.8357), ρl 0.0025 (Ast 1500), fy 400:
// ω = 0.0333, c/lw = 0.0429, Mn = 0.5·1500·400·3000·(1 − 0.0429) = 861.39 kN·m;
// 1 MN of compression: c/lw = 0.1144, Mn = 2125.45 kN·m.
TEST(AciWallRules, DistributedSteelFlexure) {
    const double b1 = 0.85 - 0.05 * 2.0 / 7.0;
    EXPECT_NEAR(861391144.48, wall::FlexuralStrength(3000.0, 200.0, 30.0, 400.0, 1500.0, 0.0, b1), 0.01);
    EXPECT_NEAR(2125448138.50, wall::FlexuralStrength(3000.0, 200.0, 30.0, 400.0, 1500.0, 1e6, b1), 0.01);
    // The whole section in compression: no flexural strength left.
    EXPECT_EQ(0.0, wall::FlexuralStrength(3000.0, 200.0, 30.0, 400.0, 1500.0, 1e9, b1));
    // 300 kN of net tension: α = −0.016667, c/lw = 0.016667/0.777024 =
    // 0.021449, Mn = 0.5·1500·400·3000·(1 − 0.5)·(1 − 0.021449) = 440.35 kN·m;
    // at Ast·fy = 600 kN of tension (and beyond) nothing is left.
    EXPECT_NEAR(440347786.12, wall::FlexuralStrength(3000.0, 200.0, 30.0, 400.0, 1500.0, -3e5, b1), 0.01);
    EXPECT_EQ(0.0, wall::FlexuralStrength(3000.0, 200.0, 30.0, 400.0, 1500.0, -6e5, b1));
    EXPECT_EQ(0.0, wall::FlexuralStrength(3000.0, 200.0, 30.0, 400.0, 1500.0, -9e5, b1));
}

namespace {

TDia KsBar(double dia, double area) { return TDia(TDiaGeom(area, 0.0, dia), TDiaMatl(400.0, 200000.0), L"D"); }

std::unique_ptr<CZemInput> WallInput(double pu, double vu, double mu) {
    std::unique_ptr<CZemInput> input(new CZemInput());
    zem_test_fixtures::AddNonSeismic(*input);  // a wall outside every seismic system
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(250.0, 10000.0, 0));
    input->AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 24.0;
    input->AddData(concrete);
    auto* length = new CMembLength();
    length->dLength = 3500.0;
    input->AddData(length);
    auto* height = new CWallParameter();  // a wall of one storey
    height->dWallDimension = 3500.0;
    input->AddData(height);
    // braced by the floors, its storey the unbraced length about both axes:
    // in its plane k·lu/r 1.2, out of it 48.5, magnified (M2,min, δ near 1)
    auto* lu = new CUnbracedLength();
    lu->aEntry[0].dValue = lu->aEntry[1].dValue = 3500.0;
    input->AddData(lu);
    auto* braced = new CZemBraced();
    braced->bBracedY = braced->bBracedZ = true;
    input->AddData(braced);
    auto* force = new CForce1D();
    force->Fx = -pu;
    force->Fz = vu;
    force->My = mu;
    input->AddData(force);
    auto* criteria = new CDesignCriteriaWall();
    criteria->aVerticalDia = {KsBar(9.53, 71.33), KsBar(12.7, 126.7), KsBar(15.9, 198.6)};
    criteria->aVerticalSpace = {200.0, 250.0, 300.0, 400.0};
    criteria->aHorizontalDia = {KsBar(9.53, 71.33), KsBar(12.7, 126.7)};
    criteria->aHorizontalSpace = {100.0, 150.0, 200.0};
    criteria->dSideCover = 50.0;
    criteria->dCover = 40.0;
    input->AddData(criteria);
    return input;
}

CEstimateResultData Design(const CZemInput& input, bool& ok) {
    zem::RegisterDesignCodes();
    std::unique_ptr<zem::core::IZemCode> code(
        zem::core::CZemCodeFactoryCtrl::CreateZemCode(static_cast<enZemCode>(0x04200003)));
    std::unique_ptr<zem::core::IZemCodeCalc> calc(code->CreateZemCodeCalc(ZEM_RC, MEMB_WALL));
    const auto item = static_cast<zem::item::enZemResultItem>(0x00030000);
    zem::link::TResultItemList items;
    items.push_back(item);
    CZemOutput output;
    ok = calc->Design(zem::link::CCalcType(code->GetCode(), ZEM_RC, MEMB_WALL), ZEM_MODE_DESIGN, items, input,
                      output);
    return dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE))->GetResult(item).at(0);
}

}  // namespace

// The ratio calculator's wall minimum (ACI 318-19 11.6) on the suites'
// wall, 250 × 10000, hw 5000 (hw/lw 0.5), fc' 24, D10 vertical at 400 and
// horizontal at 114.128 on both faces (ρt 0.005); φVc = 1521745.5 N as the
// ratio suites pass it and φVn = φVc + 0.75·0.005·400·2.5e6. At Vu 35 MN
// strength needs far more ρt than 0.005, so ρl,min = 0.0025 +
// 0.5·(2.5 − 0.5)·(0.005 − 0.0025) = 0.005; at Vu 2 MN strength needs
// ρt 0.00064, so ρl,min stops at 0.0025; at 60 kN (≤ 0.5φVc) Table 11.6.1
// gives 0.0015 for D10 of 400 MPa.
TEST(WallMinimumRatio, CalculatorTakesTheProvidedTransverseRatio) {
    zem::RegisterDesignCodes();
    CZemInput input;
    auto* memb = new CMembType();
    memb->Element = MEMB_WALL;
    input.AddData(memb);
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(250.0, 10000.0, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 24.0;
    input.AddData(concrete);
    auto* bars = new CMemberRebarWall();
    CRebarWall r;
    r.Vertical.Dia = KsBar(9.53, 71.33);
    r.Vertical.dSpace = 400.0;
    r.Horizontal.Dia = KsBar(9.53, 71.33);
    r.Horizontal.dSpace = 2.0 * 71.33 / (0.005 * 250.0);
    bars->SetRebar(r);
    input.AddData(bars);
    auto* param = new CWallParameter();
    param->dWallDimension = 5000.0;
    input.AddData(param);
    zem_test_fixtures::AddNonSeismic(input);
    zem::core::CCalculatorHelper helper(static_cast<enZemCode>(0x04200003), input, nullptr);
    const auto* rho = dynamic_cast<const std_us::CRhoCalculatorRcsUS*>(helper.GetRho());
    ASSERT_TRUE(rho);
    const double v = 1521745.5027040492, w = v + 0.75 * 0.005 * 400.0 * 2.5e6;
    const auto ver = zem::item::RHO_WALL_VER, hor = zem::item::RHO_WALL_HOR;
    EXPECT_NEAR(0.005, rho->GetRhominWall(ver, 35e6, v, w), 1e-12);
    EXPECT_DOUBLE_EQ(0.0025, rho->GetRhominWall(ver, 2e6, v, w));
    EXPECT_DOUBLE_EQ(0.0015, rho->GetRhominWall(ver, 6e4, v, w));
    EXPECT_DOUBLE_EQ(0.0025, rho->GetRhominWall(hor, 35e6, v, w));
    // Required ρt = (Vu − φVc)/(0.75·400·2.5e6): 0.0025 at Vu = φVc + 1875 kN,
    // 0.004 at φVc + 3000 kN, where the cap governs the formula's 0.005.
    EXPECT_NEAR(0.004, rho->GetRhominWall(ver, v + 3.0e6, v, w), 1e-12);
    EXPECT_NEAR(0.004, std_us::WallRhoTRequired(v + 3.0e6, v, 0.75, 400.0, 2.5e6), 1e-12);

    // Horizontal bars of 600 MPa count with fyt at most 420 MPa (20.2.2.4),
    // as the wall design takes them: the cap is 3.0e6/(0.75·420·2.5e6) =
    // 0.0038095, not 0.0026667 of the bars' own 600 MPa.
    r.Horizontal.Dia.Matl = TDiaMatl(600.0, 200000.0);
    bars->SetRebar(r);
    EXPECT_NEAR(3.0e6 / (0.75 * 420.0 * 2.5e6), rho->GetRhominWall(ver, v + 3.0e6, v, w), 1e-12);
}

// A lightly loaded wall (Vu below 0.5φαc√fc'Acv = 1148 kN) takes the
// minimum steel: D10 at 300 vertically (ρl 0.0019 ≥ 0.0015; at 400 0.00143
// falls short) and D10 at 200
// horizontally (ρt 0.00285 ≥ 0.0025; D13 at 200 is heavier).
TEST(AciWallDesign, LightWallTakesMinimumSteel) {
    bool ok = false;
    const CEstimateResultData entry = Design(*WallInput(1e6, 5e4, 1e6), ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(entry.IsOK());
    const CRebarWall& r = entry.GetRebar<CMemberRebarWall>()->GetRebar();
    EXPECT_DOUBLE_EQ(71.33, r.Vertical.Dia.GetArea());
    EXPECT_DOUBLE_EQ(300.0, r.Vertical.dSpace);
    EXPECT_DOUBLE_EQ(71.33, r.Horizontal.Dia.GetArea());
    EXPECT_DOUBLE_EQ(200.0, r.Horizontal.dSpace);
    EXPECT_DOUBLE_EQ(50.0, r.Vertical.dCc);
    EXPECT_DOUBLE_EQ(40.0, r.Horizontal.dCc);
}

// Vu 35 MN against φVn,max = 0.75·8.08 MN: nothing passes; the heaviest
// trial comes back, flagged.
TEST(AciWallDesign, OverloadedWallReturnsStrongestFlagged) {
    bool ok = true;
    const CEstimateResultData entry = Design(*WallInput(35e6, 35e6, 1e6), ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(entry.IsOK());
    EXPECT_GT(entry.GetRatio(), 1.0);
    const CRebarWall& r = entry.GetRebar<CMemberRebarWall>()->GetRebar();
    EXPECT_DOUBLE_EQ(198.6, r.Vertical.Dia.GetArea());
    EXPECT_DOUBLE_EQ(200.0, r.Vertical.dSpace);
    EXPECT_DOUBLE_EQ(126.7, r.Horizontal.Dia.GetArea());
    EXPECT_DOUBLE_EQ(100.0, r.Horizontal.dSpace);
}

// The wall of LightWallTakesMinimumSteel (hw/lw 0.35) with Vu 800 kN: in
// compression 0.5φVc = 1148 kN and the minimum steel of Table 11.6.1 does;
// under 0.5 MPa of net tension αc = 0.17(1 − 0.145) (11.5.4.4) makes
// 0.5φVc = 668 kN, so both ratios reach 0.0025 at least (11.6.2). Under
// 2 MPa of tension (5 MN) the vertical bars must carry it: 0.9·fy·Ast ≥ Nu
// (22.4.3.1).
TEST(AciWallDesign, NetTensionLowersTheConcreteShareAndNeedsBars) {
    const double ag = 250.0 * 10000.0;
    auto rho = [](const CRebarWall&, const TWallBarRow& row) { return 2.0 * row.Dia.GetArea() / (row.dSpace * 250.0); };
    bool ok = false;
    const CRebarWall compression =
        Design(*WallInput(1e6, 8e5, 1e6), ok).GetRebar<CMemberRebarWall>()->GetRebar();
    EXPECT_TRUE(ok);
    EXPECT_LT(rho(compression, compression.Vertical), 0.0025);

    const CEstimateResultData tension = Design(*WallInput(-1.25e6, 8e5, 1e6), ok);
    EXPECT_TRUE(ok);
    const CRebarWall& t = tension.GetRebar<CMemberRebarWall>()->GetRebar();
    EXPECT_GE(rho(t, t.Vertical), 0.0025);
    EXPECT_GE(rho(t, t.Horizontal), 0.0025);

    const CEstimateResultData tie = Design(*WallInput(-5e6, 8e5, 1e6), ok);
    EXPECT_TRUE(ok);
    const CRebarWall& b = tie.GetRebar<CMemberRebarWall>()->GetRebar();
    EXPECT_GE(0.9 * 400.0 * rho(b, b.Vertical) * ag, 5e6);
    EXPECT_LE(tie.GetRatio(), 1.0);
}

// Net tension with in-plane bending is judged on the wall's section by
// strain compatibility with φ by the net tensile strain (22.4, 21.2.2).
// 200 × 1500, fc' 30 (β1 0.835714), D13 at 300 with cover 50: six bars a
// face at 50, 330, ..., 1450 (Ast 1520.4, φPnt = 0.9·400·1520.4 = 547344 N).
// At Pu = −0.85φPnt = −465242.4 N the section is tension-controlled,
// Pn = Pu/0.9 = −516936 N: every bar yields (εs at 50 mm 0.0040), so
// 0.85·30·β1·c·200 = 608160 − 516936 gives c = 21.4033 and φMn =
// 0.9·91224·(750 − β1c/2) = 60.8419 kN·m. The demand k·(Pu, φMn) lies on
// that point's ray: the ratio is k.
TEST(AciWallDesign, NetTensionWithBendingOnTheInteractionDiagram) {
    const double pu = -465242.4, phiMn = 60841921.93;
    for (double k : {0.97, 1.03}) {
        auto input = WallInput(k * pu, 0.0, k * phiMn);
        input->GetData<CSectionShape>()->SetShape(zem::link::CSectionBuilder::CreateRectangle(200.0, 1500.0, 0));
        input->GetData<CMaterialConcrete>()->Strength = 30.0;
        auto* criteria = input->GetData<CDesignCriteriaWall>();
        criteria->aVerticalDia = {KsBar(12.7, 126.7)};
        criteria->aVerticalSpace = {300.0};
        criteria->aHorizontalDia = {KsBar(12.7, 126.7)};
        criteria->aHorizontalSpace = {200.0};
        bool ok = false;
        const CEstimateResultData entry = Design(*input, ok);
        EXPECT_EQ(k < 1.0, ok) << k;
        EXPECT_EQ(k < 1.0, entry.IsOK()) << k;
        EXPECT_NEAR(k, entry.GetRatio(), 1e-6) << k;
    }
}

// Without the whole wall's height the design takes each rule's safe side:
// αc of a slender wall (0.17, 11.5.4.3) and the minimum ρl of the storey's
// hw/lw, squat where no height is given at all (11.6.2). The wall of
// LightWallTakesMinimumSteel with Vu 1 MN: a wall of one storey, 3.5 m,
// 0.5φVc = 0.5·0.75·0.25·√24·2.5e6 = 1148 kN and Table 11.6.1's minimum
// does; with the storey alone, or no height, 0.5φVc =
// 0.5·0.75·0.17·√24·2.5e6 = 781 kN, so both ratios reach 0.0025 at least
// (ρl not above the ρt strength needs, none here). (αc once read 0.25 from
// hw/lw = 0 when no height was given, and from a storey of any wall.)
TEST(AciWallDesign, NoHeightTakesTheSafeSideOfEachRule) {
    auto rho = [](const TWallBarRow& row) { return 2.0 * row.Dia.GetArea() / (row.dSpace * 250.0); };
    bool ok = false;
    const CRebarWall low = Design(*WallInput(1e6, 1e6, 1e6), ok).GetRebar<CMemberRebarWall>()->GetRebar();
    EXPECT_TRUE(ok);
    EXPECT_LT(rho(low.Vertical), 0.0025);
    for (bool storey : {true, false}) {
        auto input = WallInput(1e6, 1e6, 1e6);
        input->DeleteData(CWallParameter::kType);
        if (!storey) input->DeleteData(CMembLength::kType);
        const CRebarWall none = Design(*input, ok).GetRebar<CMemberRebarWall>()->GetRebar();
        EXPECT_TRUE(ok);
        EXPECT_GE(rho(none.Horizontal), 0.0025) << storey;
        EXPECT_GE(rho(none.Vertical), 0.0025) << storey;
    }
}

// The design refuses a wall it cannot judge and names the missing part (a
// concrete of no strength once gave a design with a ratio of NaN).
TEST(AciWallDesign, RefusalNamesTheMissingPart) {
    struct Row {
        double fc;
        bool criteria;
        const char* names;
    } rows[] = {{0.0, true, "concrete strength"}, {-24.0, true, "concrete strength"}, {24.0, false, "bar choices"}};
    zem::RegisterDesignCodes();
    for (const Row& row : rows) {
        auto input = WallInput(1e6, 1e6, 1e6);
        input->GetData<CMaterialConcrete>()->Strength = row.fc;
        if (!row.criteria) input->DeleteData(CDesignCriteriaWall::kType);
        std::unique_ptr<zem::core::IZemCode> code(
            zem::core::CZemCodeFactoryCtrl::CreateZemCode(static_cast<enZemCode>(0x04200003)));
        std::unique_ptr<zem::core::IZemCodeCalc> calc(code->CreateZemCodeCalc(ZEM_RC, MEMB_WALL));
        zem::link::TResultItemList items;
        items.push_back(static_cast<zem::item::enZemResultItem>(0x00030000));
        CZemOutput output;
        testing::internal::CaptureStderr();
        const bool done = calc->Design(zem::link::CCalcType(code->GetCode(), ZEM_RC, MEMB_WALL), ZEM_MODE_DESIGN,
                                       items, *input, output);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(done) << row.names;
        EXPECT_NE(std::string::npos, said.find(row.names)) << said;
    }
}

}  // namespace unit_wall_design_test
