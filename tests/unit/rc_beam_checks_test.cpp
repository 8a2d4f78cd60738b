// Beam shear and torsion clauses against hand calculations, and the
// registration of the beam checks.
#include "calcbase/rc_beam_flexure.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_column.h"
#include "core/rc_beam_data.h"
#include "core/zem_code_factory.h"
#include "def/result_items.h"
#include "def/input_kinds.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>
#include <string>
#include "../property/non_seismic.h"

namespace unit_rc_beam_checks_test {

namespace aci = zem_us::aci318_19;
namespace kds = zem_kr::kds2018;
constexpr auto kBeam = aci::VcMember::BeamOrJoist;  // 22.5.3.2 applies

// Table 22.5.5.1 (c), no stirrups, bw 300 mm, d 1000 mm, ρw 0.01,
// f'c 30 MPa: λs = √(2/(1 + 0.004·1000)) = 0.6325,
// Vc = 0.66·0.6325·0.01^(1/3)·√30·300·1000 = 147.77 kN. The same beam in
// psi and inches (bw 11.81 in, d 39.37 in, f'c 4351 psi): λs = 0.6365 and
// 8·λs·ρw^(1/3)·√f'c·bw·d = 33.65 kips = 149.67 kN; the SI edition rounds
// 1/254 to 0.004 and 8·√(6.895e-3)/... to 0.66, 1.3 % apart here.
TEST(AciBeamShear, SizeEffectBranchInSIAndUSUnits) {
    const auto si = aci::TShearUnits::For(false);
    const auto us = aci::TShearUnits::For(true);
    EXPECT_NEAR(aci::SizeEffectFactor(si, 1000.0), 0.632456, 1e-6);
    const double vcSI = aci::ConcreteShear(si, 30.0, 1.0, 0.01, 0.0, 300.0 * 1100.0, 300.0, 1000.0, false, kBeam);
    EXPECT_NEAR(vcSI, 147770.98, 0.05);

    const double psi = 30.0 / 0.00689476, in = 25.4, lbToN = 4.4482216;
    EXPECT_NEAR(aci::SizeEffectFactor(us, 1000.0 / in), 0.636478, 1e-6);
    const double vcUS =
        aci::ConcreteShear(us, psi, 1.0, 0.01, 0.0, 300.0 * 1100.0 / (in * in), 300.0 / in, 1000.0 / in, false,
                           kBeam) *
        lbToN;
    EXPECT_NEAR(vcUS / vcSI, 1.0, 0.015);

    // Shallow members: λs is capped at 1.
    EXPECT_EQ(1.0, aci::SizeEffectFactor(us, 8.0));
}

// With Av ≥ Av,min the size effect is dropped, (b): 0.66·ρw^(1/3)·√f'c·bw·d
// = 233.65 kN; a heavily reinforced web is capped at 0.42√f'c·bw·d
// (22.5.5.1.1); Nu/(6Ag) counts up to 0.05f'c (22.5.5.1.2).
TEST(AciBeamShear, BranchBCapAndAxialTerm) {
    const auto si = aci::TShearUnits::For(false);
    EXPECT_NEAR(aci::ConcreteShear(si, 30.0, 1.0, 0.01, 0.0, 330000.0, 300.0, 1000.0, true, kBeam), 233646.43, 0.05);
    EXPECT_NEAR(aci::ConcreteShear(si, 30.0, 1.0, 1.0, 0.0, 330000.0, 300.0, 1000.0, true, kBeam), 690130.42, 0.05);
    EXPECT_DOUBLE_EQ(1.5, aci::AxialStress(1.0e9, 330000.0, 30.0));
    EXPECT_DOUBLE_EQ(1000.0 / (6.0 * 330000.0), aci::AxialStress(1000.0, 330000.0, 30.0));
    // 9.6.3.4 and 9.7.6.2.2 in both systems.
    EXPECT_DOUBLE_EQ(50.0, aci::AvMinPerLength(aci::TShearUnits::For(true), 24.0, 400.0, 400.0));
    EXPECT_NEAR(aci::AvMinPerLength(si, 30.0, 300.0, 420.0), 0.35 * 300.0 / 420.0, 1e-12);
    EXPECT_DOUBLE_EQ(500.0, aci::MaxStirrupSpacing(si, 1000.0, 0.0, 30.0, 300.0));
    EXPECT_DOUBLE_EQ(250.0, aci::MaxStirrupSpacing(si, 1000.0, 0.34 * std::sqrt(30.0) * 300.0 * 1000.0, 30.0, 300.0));
}

// Closed stirrups D10 (71.33 mm²) at 150, 40 mm cover to their outside,
// b 350, h 600, fyt 400: centreline offset 44.765, x1 = 260.47,
// y1 = 510.47, Aoh = 132962 mm², ph = 1541.9 mm, Ao = 0.85Aoh,
// φTn = 0.75·2·Ao·71.33·400/150 = 32.25 kN·m, s ≤ ph/8 = 192.7 mm.
TEST(KdsBeamTorsion, ClosedStirrupStrength) {
    const kds::TTorsionSection t = kds::TorsionSection(350.0, 600.0, 40.0 + 9.53 / 2.0);
    EXPECT_NEAR(t.dAoh, 132962.12, 0.01);
    EXPECT_NEAR(t.dPh, 1541.88, 1e-9);
    EXPECT_NEAR(0.75 * kds::TorsionStrength(t.dAo, 71.33, 400.0, 150.0, 1.0), 32.246e6, 1e3);
    EXPECT_NEAR(t.dPh / 8.0, 192.735, 1e-9);
    // Longitudinal steel for At/s = 0.1: 0.1·1541.88·(400/400)·cot²45° = 154.19.
    EXPECT_NEAR(kds::TorsionLongitudinal(0.1, t.dPh, 400.0, 400.0, 1.0), 154.188, 1e-9);
    // No room inside the cover: no section.
    EXPECT_EQ(0.0, kds::TorsionSection(80.0, 600.0, 44.765).dAoh);
}

// KDS 14 20 20 and 14 20 22 rules the beam check uses.
TEST(KdsBeamRules, FactorsRatiosAndSpacings) {
    // ρmax of one row without compression bars: α·β1·(fck/fy)·εcu/(εcu + εt,min).
    EXPECT_NEAR(0.85 * 0.85 * 0.06 * 3.0 / 7.0, kds::RhoMax(0.85, 0.85, 24.0, 400.0, 0.003, 0.004), 1e-15);
    // ρmin: 1.4/fy governs below fck 31.36 MPa, 0.25√fck/fy above.
    EXPECT_DOUBLE_EQ(1.4 / 400.0, kds::RhoMin(24.0, 400.0));
    EXPECT_DOUBLE_EQ(0.25 * 6.0 / 400.0, kds::RhoMin(36.0, 400.0));
    // Spacing halves once Vs passes (1/3)√fck·bw·d.
    EXPECT_DOUBLE_EQ(270.0, kds::MaxStirrupSpacing(540.0, 0.0, 0.0, 24.0, 400.0));
    EXPECT_DOUBLE_EQ(135.0, kds::MaxStirrupSpacing(540.0, 0.34 * std::sqrt(24.0) * 400.0 * 540.0, 0.0, 24.0, 400.0));
    // 4.3.2(3) names Vs, the stirrups' own strength by the notation: past
    // (1/3)√fck·bw·d it halves the limit whatever the demand needs (ACI
    // 318-19 Table 9.7.6.2.2 names the required Vs instead)
    EXPECT_DOUBLE_EQ(135.0, kds::MaxStirrupSpacing(540.0, 0.0, 0.34 * std::sqrt(24.0) * 400.0 * 540.0, 24.0, 400.0));
}

TEST(RcBeamCodes, RegisteredForBeamsOnly) {
    zem::RegisterDesignCodes();
    for (unsigned id : {0x00400001u, 0x04204403u, 0x04200003u}) {
        SCOPED_TRACE(id);
        std::unique_ptr<zem::core::IZemCode> code(
            zem::core::CZemCodeFactoryCtrl::CreateZemCode(static_cast<zem::def::enZemCode>(id)));
        ASSERT_TRUE(code);
        EXPECT_EQ(id, static_cast<unsigned>(code->GetCode()));
        std::unique_ptr<zem::core::IZemCodeCalc> beam(code->CreateZemCodeCalc(zem::def::ZEM_RC, zem::def::MEMB_BEAM));
        ASSERT_TRUE(beam);
        std::vector<zem::def::DataType> types;
        EXPECT_GT(beam->GetInputDataType(zem::def::ZEM_MODE_CHECK, zem::item::SHEAR_Z, types), 0);
        // Each beam also designs, and its design reads the design criteria.
        EXPECT_GT(beam->GetInputDataType(zem::def::ZEM_MODE_DESIGN, zem::item::SHEAR_Z, types), 0);
        EXPECT_NE(types.end(), std::find(types.begin(), types.end(), zem::def::CDesignCriteriaBeam::kType));
        EXPECT_EQ(0, beam->GetInputDataType(zem::def::ZEM_MODE_DESIGN, zem::item::TORSION, types));
        EXPECT_EQ(0, beam->GetInputDataType(zem::def::ZEM_MODE_CHECK, zem::item::ZEM_RESULT_ITEM_NONE, types));
        std::unique_ptr<zem::core::IZemCodeCalc> steel(
            code->CreateZemCodeCalc(zem::def::ZEM_STEEL, zem::def::MEMB_BEAM));
        EXPECT_FALSE(steel);
    }
}

namespace {

// Rectangle bw × h, fck, bottom bars As at `cc`, stirrups legs × Ab at s.
zem::def::CZemInput MakeBeam(double bw, double h, double fck, double as, double cc, int legs, double ab, double s,
                             double vu) {
    using namespace zem::def;
    CZemInput input;
    zem_test_fixtures::AddNonSeismic(input);  // a gravity member
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(bw, h, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = fck;
    input.AddData(concrete);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam row;
    row.Main.Dia.Geom.dArea = as;
    row.Main.Dia.Geom.dDia = 25.0;
    row.Main.Dia.Matl = TDiaMatl(420.0, 200000.0);
    row.dCc = cc;
    row.nNum = 1;
    rebar->Rebar.aBot = {row};
    rebar->Rebar.nLegs = legs;
    rebar->Rebar.Stirrup.Dia.Geom.dArea = ab;
    rebar->Rebar.Stirrup.Dia.Matl = TDiaMatl(420.0, 200000.0);
    rebar->Rebar.Stirrup.dSpace = s;
    input.AddData(rebar);
    auto* force = new CForce1D();
    force->Fz = vu;
    input.AddData(force);
    return input;
}

// A tied column 500 × 500, f'c (fck), four bars of diameter `dia` and area
// `area` at 60 from the faces (two rows of two), two-leg 12.7 mm ties of
// 126.7 mm² at s, bars and ties of one fy; shear Vu along both axes.
zem::def::CZemInput MakeTiedColumn(double fc, double dia, double area, double fy, double s, double vu) {
    using namespace zem::def;
    CZemInput col;
    zem_test_fixtures::AddNonSeismic(col);  // a gravity column
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(500.0, 500.0, 1));
    col.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = fc;
    col.AddData(concrete);
    auto* rc = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia.Geom.dDia = dia;
    set.Dia.Geom.dArea = area;
    set.Dia.Matl = TDiaMatl(fy, 200000.0);
    set.dCc = 60.0;
    set.nRow = set.nCol = 2;
    rc->Rebar.aMain = {set};
    rc->Rebar.Tie.Dia.Geom.dDia = 12.7;
    rc->Rebar.Tie.Dia.Geom.dArea = 126.7;
    rc->Rebar.Tie.Dia.Matl = TDiaMatl(fy, 200000.0);
    rc->Rebar.Tie.dSpace = s;
    rc->Rebar.nLegsVer = rc->Rebar.nLegsHor = 2;
    col.AddData(rc);
    auto* force = new CForce1D();
    force->Fy = force->Fz = vu;
    col.AddData(force);
    return col;
}

}  // namespace

// The SI code through its check: the beam above without stirrups,
// φVc = 0.75·147.77 kN; a demand of 400 kN needs Vs = 400/0.75 − 147.77 =
// 385.56 kN, from two 113 mm² legs at s = 2·113·420·1000/385562 = 246.19 mm,
// within d/2 (500) and 600 mm; the minimum web steel is due (Vu above
// φ·0.083√f'c·bw·d = 102.3 kN): 0.35·300/420.
TEST(AciBeamShear, SICheckReportsStrengthsSpacingAndMinimum) {
    zem_us::CRcBeamCalcACI318_19 calc(false);
    zem::def::CZemResult r;
    ASSERT_TRUE(calc.CheckShear(MakeBeam(300.0, 1100.0, 30.0, 3000.0, 100.0, 2, 113.0, 0.0, 400000.0), r));
    std::vector<double> v;
    static_cast<zem::def::TResult<double>*>(r.GetData(zem::item::SHEAR_VALUE_Z))->GetValues(v);
    EXPECT_NEAR(v[0], 0.75 * 147770.98, 0.05);
    EXPECT_EQ(0.0, v[1]);
    static_cast<zem::def::TResult<double>*>(r.GetData(zem::item::SREQ_SHEAR_Z))->GetValues(v);
    EXPECT_NEAR(v[0], 2.0 * 113.0 * 420.0 * 1000.0 / (400000.0 / 0.75 - 147770.98), 1e-3);
    static_cast<zem::def::TResult<double>*>(r.GetData(zem::item::SMAX_SHEAR_Z))->GetValues(v);
    EXPECT_NEAR(v[1], 246.19, 0.01);
    static_cast<zem::def::TResult<double>*>(r.GetData(zem::item::ASV_SHEAR_Z))->GetValues(v);
    EXPECT_NEAR(v[1], 0.35 * 300.0 / 420.0, 1e-12);
    // A beam without section cannot be checked.
    EXPECT_FALSE(calc.CheckShear(zem::def::CZemInput(), r));
}

// 22.5.3.1: √f'c ≤ 8.3 MPa in Vc unless Av ≥ Av,min (22.5.3.2). The beam
// b 200, h 300, bars at 40 (d 260, ρw 0.002), no stirrups: λs = 0.99015,
// Vc = 0.66·0.99015·0.002^(1/3)·8.3·200·260 = 35536.01 N at f'c 69.17 and
// 100 MPa alike (35607 and 42814 N on √f'c itself); with Av ≥ Av,min the
// limit is lifted: (b) 0.66·0.002^(1/3)·10·200·260 = 43240.49 N at 100 MPa.
TEST(AciBeamShear, SqrtFcLimitedWithoutMinimumStirrups) {
    const auto si = aci::TShearUnits::For(false);
    for (double fc : {69.166458, 100.0}) {
        SCOPED_TRACE(fc);
        EXPECT_NEAR(aci::ConcreteShear(si, fc, 1.0, 0.002, 0.0, 60000.0, 200.0, 260.0, false, kBeam), 35536.006, 1e-3);
        zem_us::CRcBeamCalcACI318_19 calc(false);
        zem::def::CZemResult r;
        ASSERT_TRUE(calc.CheckShear(MakeBeam(200.0, 300.0, fc, 104.0, 40.0, 0, 0.0, 0.0, 0.0), r));
        std::vector<double> v;
        static_cast<zem::def::TResult<double>*>(r.GetData(zem::item::SHEAR_VALUE_Z))->GetValues(v);
        EXPECT_NEAR(v[0], 0.75 * 35536.006, 1e-3);
    }
    EXPECT_NEAR(aci::ConcreteShear(si, 100.0, 1.0, 0.002, 0.0, 60000.0, 200.0, 260.0, true, kBeam), 43240.490, 1e-3);
    // The US edition: 100 psi.
    const auto us = aci::TShearUnits::For(true);
    EXPECT_DOUBLE_EQ(aci::ConcreteShear(us, 10000.0, 1.0, 0.002, 0.0, 93.0, 7.874, 10.236, false, kBeam),
                     aci::ConcreteShear(us, 14000.0, 1.0, 0.002, 0.0, 93.0, 7.874, 10.236, false, kBeam));
}

// 22.5.3.2 lifts the 22.5.3.1 limit √f'c ≤ 8.3 MPa only for beams and joist
// construction with Av ≥ Av,min; a column keeps it, though its ties reach
// Av,min (λs = 1 of Table 22.5.5.1 holds for it). The tied column 500 × 500,
// four 491 mm² bars at 60 (d 440 along z, ρw = 982/(500·440)), two-leg
// 126.7 mm² ties at 100 (2.534 mm²/mm ≥ Av,min/s = 0.62·500/420), f'c
// 100 MPa, Nu 0: φVc = 0.75·0.66·ρw^(1/3)·8.3·500·440 = 148 822.6 N (√f'c = 10
// gave 179 304.3 N, 20 % more).
TEST(AciColumnShear, SqrtFcLimitedEvenWithMinimumTies) {
    using namespace zem::def;
    const CZemInput col = MakeTiedColumn(100.0, 25.0, 491.0, 420.0, 100.0, 0.0);
    const auto* rc = col.GetData<CSectionRebarColumn>();
    ASSERT_NEAR(982.0, rc->Rebar.GetAs() / 2.0, 1e-9);
    aci::TColumnShear v;
    ASSERT_TRUE(aci::ColumnShear(col, 2, false, v));
    const double rhoW = 982.0 / (500.0 * 440.0);
    EXPECT_NEAR(0.75 * 0.66 * std::cbrt(rhoW) * 8.3 * 500.0 * 440.0, v.dPhiVc, 1e-6);
    EXPECT_NEAR(148822.6, v.dPhiVc, 0.05);
}

// Numbers that describe no beam are refused by both shear checks, with the
// field named (TRcBeamData::FromInput), never answered with NaN or a
// negative strength; a NaN shear passed the ACI check's ratio (0.74, the
// spacing term alone). A beam without longitudinal bars has no d.
TEST(RcBeamShearChecks, RefuseNumbersThatDescribeNoBeam) {
    using namespace zem::def;
    struct Case {
        const char* field;
        double b, fc, as, cc, ab, s, vu;
        int legs;
    } cases[] = {
        {"concrete strength", 300.0, -30.0, 1500.0, 60.0, 71.0, 200.0, 2.0e5, 2},
        {"concrete strength", 300.0, std::nan(""), 1500.0, 60.0, 71.0, 200.0, 2.0e5, 2},
        {"section width", -300.0, 30.0, 1500.0, 60.0, 71.0, 200.0, 2.0e5, 2},
        {"main bars: count and area", 300.0, 30.0, -1500.0, 60.0, 71.0, 200.0, 2.0e5, 2},
        {"main bars: face distance", 300.0, 30.0, 1500.0, 700.0, 71.0, 200.0, 2.0e5, 2},
        {"stirrups", 300.0, 30.0, 1500.0, 60.0, 71.0, -200.0, 2.0e5, 2},
        {"stirrups", 300.0, 30.0, 1500.0, 60.0, 71.0, 200.0, 2.0e5, -2},
        {"section forces", 300.0, 30.0, 1500.0, 60.0, 71.0, 200.0, std::nan(""), 2},
        {"section forces", 300.0, 30.0, 1500.0, 60.0, 71.0, 200.0, HUGE_VAL, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " b " << c.b << " fc " << c.fc << " As " << c.as << " cc " << c.cc
                                        << " s " << c.s << " legs " << c.legs << " Vu " << c.vu);
        const CZemInput input = MakeBeam(c.b, 600.0, c.fc, c.as, c.cc, c.legs, c.ab, c.s, c.vu);
        zem::core::TRcBeamData b;
        std::string why;
        EXPECT_FALSE(zem::core::TRcBeamData::FromInput(input, b, &why));
        EXPECT_NE(std::string::npos, why.find(c.field)) << why;
        CZemResult r;
        EXPECT_FALSE(zem_us::CRcBeamCalcACI318_19(false).CheckShear(input, r));
        EXPECT_FALSE(zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckShear(input, r));
    }
    // No bars: the section is read, the shear checks have no d.
    const CZemInput bare = MakeBeam(300.0, 600.0, 30.0, 0.0, 60.0, 2, 71.0, 200.0, 2.0e5);
    zem::core::TRcBeamData b;
    EXPECT_TRUE(zem::core::TRcBeamData::FromInput(bare, b));
    CZemResult r;
    EXPECT_FALSE(zem_us::CRcBeamCalcACI318_19(false).CheckShear(bare, r));
    EXPECT_FALSE(zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckShear(bare, r));
    // λ of lightweight concrete (ACI 318-19 19.2.4): above 1 or not positive
    // is refused; 0.75 is read.
    for (double lambda : {1.25, 0.0, -0.75, 0.75}) {
        SCOPED_TRACE(lambda);
        CZemInput light = MakeBeam(300.0, 600.0, 30.0, 1500.0, 60.0, 2, 71.0, 200.0, 2.0e5);
        auto* lw = new CLightWeightFactorDef();
        lw->bLambda = true;
        lw->dLambda = lambda;
        light.AddData(lw);
        std::string why;
        EXPECT_EQ(lambda == 0.75, zem::core::TRcBeamData::FromInput(light, b, &why));
        if (lambda == 0.75) EXPECT_EQ(0.75, b.dLambda);
        else EXPECT_NE(std::string::npos, why.find("lambda")) << why;
    }
}

namespace {

// The beam of the KDS beam suites (Beam.json): 400 × 600, fck 24, four D25
// at 62.23 (d 537.77), two-leg D10 stirrups at 300, Vu 1 kN; the axial
// force (compression positive) and torsion vary.
zem::def::CZemInput KdsBeam(double nu, double tu, int legs = 2) {
    zem::def::CZemInput input = MakeBeam(400.0, 600.0, 24.0, 4.0 * 506.7, 62.23, legs, 71.33, 300.0, 1000.0);
    auto* rebar = const_cast<zem::def::CSectionRebarBeam*>(input.GetData<zem::def::CSectionRebarBeam>());
    rebar->Rebar.aBot.front().Main.Dia.Matl = zem::def::TDiaMatl(400.0, 200000.0);
    rebar->Rebar.Stirrup.Dia.Matl = zem::def::TDiaMatl(400.0, 200000.0);
    rebar->Rebar.Stirrup.Dia.Geom.dDia = 9.53;
    auto* force = const_cast<zem::def::CForce1D*>(input.GetData<zem::def::CForce1D>());
    force->Fx = -nu;
    force->Mx = tu;
    return input;
}

double Value(const zem::def::CZemResult& r, zem::item::enZemResultItem item, size_t i) {
    std::vector<double> v;
    static_cast<zem::def::TResult<double>*>(r.GetData(item))->GetValues(v);
    return v.at(i);
}

}  // namespace

// KDS 14 20 22 4.2.1 on the suites' beam (bw 400, d 537.77, Ag 240000):
// Vc = √24/6·400·537.77 = 175634.95 N; Nu = −500 kN of tension gives
// (1 − 500000/(3.5·240000))·Vc = 71090.34 N, strong tension 0; the
// compression term 1 + Nu/(14Ag) has no threshold, so Vc is continuous
// through 0.1·fck·Ag = 576 kN.
TEST(KdsConcreteShear, AxialForceOfTheClause) {
    const double ag = 240000.0, d = 537.77;
    const double vc0 = kds::ConcreteShear(24.0, 1.0, 400.0, d, 0.0, ag);
    EXPECT_NEAR(175634.9465, vc0, 1e-4);
    for (bool compression : {true, false}) {
        SCOPED_TRACE(compression);
        EXPECT_NEAR(71090.3355, kds::ConcreteShear(24.0, 1.0, 400.0, d, -500.0e3, ag, compression), 1e-4);
        EXPECT_EQ(0.0, kds::ConcreteShear(24.0, 1.0, 400.0, d, -3.0e6, ag, compression));
    }
    EXPECT_NEAR(kds::ConcreteShear(24.0, 1.0, 400.0, d, 575.999e3, ag),
                kds::ConcreteShear(24.0, 1.0, 400.0, d, 576.001e3, ag), 0.2);
    EXPECT_NEAR(205743.7945, kds::ConcreteShear(24.0, 1.0, 400.0, d, 576.0e3, ag), 1e-4);
    // Left out for every compression, the term never raises Vc.
    EXPECT_EQ(vc0, kds::ConcreteShear(24.0, 1.0, 400.0, d, 576.0e3, ag, false));
    EXPECT_EQ(vc0, kds::ConcreteShear(24.0, 1.0, 400.0, d, 5.0e6, ag, false));
}

// The beam check and its stirrup design read that one clause: φVc =
// 0.75·71090.34 under 500 kN of tension, the no-axial φVc under any
// compression (no jump at 576 kN); the column check counts both terms.
TEST(KdsConcreteShear, BeamAndColumnChecksUseTheClause) {
    zem_kr::CRcBeamCalcKDS41_30_00_2018 beam;
    zem::def::CZemResult r;
    ASSERT_TRUE(beam.CheckShear(KdsBeam(-500.0e3, 0.0), r));
    EXPECT_NEAR(0.75 * 71090.3355, Value(r, zem::item::SHEAR_VALUE_Z, 0), 1e-3);
    for (double nu : {0.0, 575.0e3, 577.0e3, 2.0e6}) {
        SCOPED_TRACE(nu);
        zem::def::CZemResult c;
        ASSERT_TRUE(beam.CheckShear(KdsBeam(nu, 0.0), c));
        EXPECT_NEAR(0.75 * 175634.9465, Value(c, zem::item::SHEAR_VALUE_Z, 0), 1e-3);
    }

    // A 400 × 600 column, bars at 60 (d 540 along z), tension 500 kN.
    using namespace zem::def;
    CZemInput col;
    zem_test_fixtures::AddNonSeismic(col);  // a gravity column
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(400.0, 600.0, 1));
    col.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 24.0;
    col.AddData(concrete);
    auto* rc = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia.Geom.dDia = 22.2;
    set.Dia.Geom.dArea = 387.1;
    set.Dia.Matl = TDiaMatl(400.0, 200000.0);
    set.dCc = 60.0;
    set.nRow = set.nCol = 2;
    rc->Rebar.aMain = {set};
    rc->Rebar.Tie.Dia = set.Dia;
    rc->Rebar.Tie.dSpace = 200.0;
    rc->Rebar.nLegsVer = rc->Rebar.nLegsHor = 2;
    col.AddData(rc);
    auto* force = new CForce1D();
    force->Fx = 500.0e3;
    col.AddData(force);
    zem_kr::CRcColumnCalcKDS41_30_00_2018 column;
    zem::def::CZemResult c;
    ASSERT_TRUE(column.CheckShear(col, 2, c));
    const double vc = (1.0 - 500.0e3 / (3.5 * 240000.0)) * std::sqrt(24.0) / 6.0 * 400.0 * 540.0;
    EXPECT_NEAR(0.75 * vc, Value(c, zem::item::SHEAR_VALUE_COLUMN_2, 0), 1e-6);

    // A circle D 400 (bw = D, d = 0.8 D = 320, 4.2.1(5)) takes its whole area
    // Ag = pi 200^2 = 125 663.71 mm2 (the shape draws an inscribed 64-gon of
    // 125 461.94) under 200 kN of tension: Vc = (1 - 200 000 / (3.5 Ag))
    // sqrt(24)/6 * 400 * 320 = 56 987.186 N (56 910.76 on the 64-gon).
    shape->SetShape(zem::link::CSectionBuilder::CreateCircle(200.0, 1));
    force->Fx = 200.0e3;
    zem::def::CZemResult round;
    ASSERT_TRUE(column.CheckShear(col, 2, round));
    EXPECT_NEAR(0.75 * 56987.186, Value(round, zem::item::SHEAR_VALUE_COLUMN_2, 0), 1e-3);
}

// KDS 14 20 22 for the ties of a column (python, by the clauses): 500 x
// 500, fck 24, four D25 at 60 (d 440 along either axis), two-leg D13 ties
// (126.7 mm2, fyt 400). The detailing limit of KDS 14 20 50 is min(16 *
// 25.4, 48 * 12.7, 500) = 406.4 mm; phi Vc = 0.75 sqrt(24)/6 * 500 * 440 =
// 134721.94 N.
//  - the ties carry phi Vs = 0.75 * 2 * 126.7 * 400 * 440 / s (4.3.4) at
//    any spacing: 167244.0, 152040.0, 151352.04 and 111496.0 N at s 200,
//    220, 221 and 300;
//  - Vu 50 kN (below phi Vc / 2 = 67.36 kN): no shear reinforcement is
//    required (4.3.3(1)), s max stays 406.4, so ties at 300 pass on phi Vc
//    alone; Vu 300 kN: s max d/2 = 220 (4.3.2(1)), ties at 221 and 300 fail
//    on their spacing; Vu 600 kN: Vs required 620370.75 N above (1/3)
//    sqrt(24) * 500 * 440 = 359258.50 N, the limit halves to 110.
TEST(KdsColumnShear, TiesCarryShearAtAnySpacingAndTheSpacingIsChecked) {
    const struct {
        double s, vu, phiVs, sMax;
    } rows[] = {
        {200.0, 300.0e3, 167244.0, 220.0},     {220.0, 300.0e3, 152040.0, 220.0},
        {221.0, 300.0e3, 151352.0362, 220.0},  {300.0, 300.0e3, 111496.0, 220.0},
        {300.0, 50.0e3, 111496.0, 406.4},      {200.0, 50.0e3, 167244.0, 406.4},
        {100.0, 600.0e3, 334488.0, 110.0},
    };
    zem_kr::CRcColumnCalcKDS41_30_00_2018 calc;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.s);
        SCOPED_TRACE(row.vu);
        for (int axis : {1, 2}) {
            zem::def::CZemResult r;
            ASSERT_TRUE(calc.CheckShear(MakeTiedColumn(24.0, 25.4, 506.7, 400.0, row.s, row.vu), axis, r));
            const auto value = axis == 1 ? zem::item::SHEAR_VALUE_COLUMN_1 : zem::item::SHEAR_VALUE_COLUMN_2;
            EXPECT_NEAR(134721.936, Value(r, value, 0), 1e-3);
            EXPECT_NEAR(row.phiVs, Value(r, value, 1), 1e-4);
            EXPECT_NEAR(row.sMax, Value(r, axis == 1 ? zem::item::SMAX_COLUMN_Y : zem::item::SMAX_COLUMN_Z, 1), 1e-9);
        }
    }
}

// Torsion: the closed two-leg D10 stirrup at 300 provides 2·71.33/300 =
// 0.47553 mm²/mm against Av/s + 2At/s, every leg counted once. At Tu =
// 30 kN·m the demand 2At/s = Tu/(φ·Ao·fyt·cotθ) ≈ 0.74 lies between that
// and the 0.951 that counting the legs twice reported: the beam fails.
TEST(KdsBeamTorsion, ProvidedTransverseSteelIsTheStirrupsLegs) {
    zem_kr::CRcBeamCalcKDS41_30_00_2018 beam;
    zem::def::CZemResult r;
    ASSERT_TRUE(beam.CheckTorsion(KdsBeam(0.0, 30.0e6), r));
    EXPECT_NEAR(2.0 * 71.33 / 300.0, Value(r, zem::item::TORSION_AST, 1), 1e-12);
    EXPECT_GT(Value(r, zem::item::TORSION_AST, 0), 2.0 * 71.33 / 300.0);
    EXPECT_LT(Value(r, zem::item::TORSION_AST, 0), 4.0 * 71.33 / 300.0);
}

// Only the two perimeter legs of the closed stirrup count for At (ACI
// 318-19 R9.5.4.3): (demand, provided) of the whole set, Av/s + 2At/s
// against n·Ab/s, or of the outer legs, 2At/s against 2Ab/s, whichever
// ratio is larger.
TEST(KdsBeamTorsion, InnerLegsCountForShearOnly) {
    const struct {
        double av, at;
        int legs;
        double ab, req, use;
    } rows[] = {
        {0.2, 0.3, 2, 0.5, 0.8, 1.0},   // two legs: the sum governs
        {0.2, 0.3, 4, 0.25, 0.6, 0.5},  // four legs: the outer two fall short (0.8/1.0 would pass)
        {0.6, 0.1, 4, 0.25, 0.8, 1.0},  // little torsion: the sum governs
        {0.2, 0.0, 4, 0.25, 0.2, 1.0},  // no torsion
        {0.2, 0.3, 0, 0.25, 0.8, 0.0},  // no legs
    };
    for (const auto& r : rows) {
        const kds::TTransverseSteel t = kds::TorsionTransverseSteel(r.av, r.at, r.legs, r.ab);
        EXPECT_NEAR(r.req, t.dReq, 1e-15) << r.legs << " legs, At/s " << r.at;
        EXPECT_NEAR(r.use, t.dUse, 1e-15) << r.legs << " legs, At/s " << r.at;
    }
    // The suites' beam with four legs under Tu 30 kN·m (Av/s 0): the outer
    // legs' 2·71.33/300 against 2At/s ≈ 0.74 fails, where all four legs
    // (0.951) would pass.
    zem_kr::CRcBeamCalcKDS41_30_00_2018 beam;
    zem::def::CZemResult r;
    ASSERT_TRUE(beam.CheckTorsion(KdsBeam(0.0, 30.0e6, 4), r));
    EXPECT_NEAR(2.0 * 71.33 / 300.0, Value(r, zem::item::TORSION_AST, 1), 1e-12);
    EXPECT_GT(Value(r, zem::item::TORSION_AST, 0), 2.0 * 71.33 / 300.0);
    EXPECT_LT(Value(r, zem::item::TORSION_AST, 0), 4.0 * 71.33 / 300.0);
}

namespace {

// A KDS torsion beam: web bw × h (a T where the flange bf, hf is given), 4
// D25 bottom bars (4·506.7 mm²) at 62.23 from the face, closed two-leg D10
// stirrups (71.33 mm², 9.53 mm: their axis 44.965 from the faces) at s, one
// D13 skin bar a face (Al provided 2·126.7), bars of fy, stirrups of fyt;
// shear Vu, torsion Tu, axial compression Nu.
struct TorsionCase {
    double bw, h, bf, hf, fck, fy, fyt, s, vu, tu, nu;
};

zem::def::CZemInput TorsionBeam(const TorsionCase& c) {
    zem::def::CZemInput input = MakeBeam(c.bw, c.h, c.fck, 4.0 * 506.7, 62.23, 2, 71.33, c.s, c.vu);
    if (c.bf > 0.0) {
        auto* shape = const_cast<zem::def::CSectionShape*>(input.GetData<zem::def::CSectionShape>());
        shape->SetShape(zem::link::CSectionBuilder::CreateT(c.bf, c.h, c.bw, c.hf, 0));
    }
    auto* rebar = const_cast<zem::def::CSectionRebarBeam*>(input.GetData<zem::def::CSectionRebarBeam>());
    rebar->Rebar.aBot.front().Main.Dia.Matl = zem::def::TDiaMatl(c.fy, 200000.0);
    rebar->Rebar.Stirrup.Dia.Matl = zem::def::TDiaMatl(c.fyt, 200000.0);
    rebar->Rebar.Stirrup.Dia.Geom.dDia = 9.53;
    rebar->Rebar.Skin.nNum = 1;
    rebar->Rebar.Skin.Main.Dia.Geom.dArea = 126.7;
    rebar->Rebar.Skin.Main.Dia.Geom.dDia = 12.7;
    auto* force = const_cast<zem::def::CForce1D*>(input.GetData<zem::def::CForce1D>());
    force->Mx = c.tu;
    force->Fx = -c.nu;
    return input;
}

}  // namespace

// Torsion reinforcement required (KDS 14 20 22 4.5.1(1): Tu >= phi Tth)
// brings its minimums. The beam 400 x 600, fck 27, fy = fyt = 400, closed
// D10 (71.33 mm2) at 200, D25 bars at 62.23 (stirrup axis 44.965 from the
// face: ph = 1640.28, Ao = 0.85 * 158157.40), one D13 skin bar a face (Al
// 2 * 126.7 = 253.4), Vu 100 kN (below phi Vc, Av/s 0), Tu 12 kN m (python,
// by the clauses):
//  - phi Tth = 0.75 * sqrt(27)/12 * 240000^2/2000 = 9.3531 kN m: required;
//  - At/s = Tu/(2 phi Ao fyt) = 0.148772, Al by strength = At/s ph = 244.03;
//  - 4.5.5(3): Al,min = 0.42 sqrt(27) 240000/400 - max(0.148772, 0.175) *
//    1640.28 = 1022.381 (724.42 with the provided 71.33/200), so 253.4
//    fails where strength alone (244.03) passed;
//  - 4.5.5(2): (Av + 2At)/s >= max(0.0625 sqrt(27), 0.35) * 400/400 = 0.35
//    where the demand asks 2 * 0.148772 = 0.297544: at s = 450 the stirrups'
//    2 * 71.33/450 = 0.31702 fail.
// Below the threshold (Tu 9 kN m) neither minimum applies; an axial tension
// of 300 kN lowers phi Tth to 9.3531 * sqrt(1 - 3 * 300000/(240000 sqrt 27))
// = 4.9342 kN m, where 6 kN m takes the minimums (Vc falls to (1 - 300000 /
// (3.5 * 240000)) * 186288.99 = 119757.21 by 4.2.1(3): Av/s = (100000/0.75 -
// 119757.21)/(400 * 537.77) = 0.063113, with 2At/s = 0.148772 still below
// 0.35).
TEST(KdsBeamTorsion, MinimumsWhereTorsionReinforcementIsRequired) {
    const double acp = 240000.0, pcp = 2000.0;
    EXPECT_NEAR(0.75 * kds::ThresholdTorsion(27.0, 1.0, acp, pcp, 0.0, acp), 9.353074e6, 1.0);
    EXPECT_NEAR(0.75 * kds::ThresholdTorsion(27.0, 1.0, acp, pcp, -300.0e3, acp), 4.934242e6, 1.0);
    EXPECT_EQ(0.0, kds::ThresholdTorsion(27.0, 1.0, acp, pcp, -2.0e6, acp));
    // compression left out: never above the threshold without axial force
    EXPECT_EQ(kds::ThresholdTorsion(27.0, 1.0, acp, pcp, 0.0, acp),
              kds::ThresholdTorsion(27.0, 1.0, acp, pcp, 1.0e6, acp));
    EXPECT_NEAR(kds::TorsionLongitudinalMin(27.0, acp, 400.0, 0.148772, 400.0, 400.0, 1640.28), 1022.381, 1e-3);
    EXPECT_NEAR(kds::TorsionLongitudinalMin(27.0, acp, 400.0, 71.33 / 200.0, 400.0, 400.0, 1640.28), 724.4245, 1e-3);
    EXPECT_EQ(0.0, kds::TorsionLongitudinalMin(27.0, acp, 400.0, 5.0, 400.0, 400.0, 1640.28));

    const auto beam = [](double tu, double s, double nu) {
        return TorsionBeam({400.0, 600.0, 0.0, 0.0, 27.0, 400.0, 400.0, s, 100.0e3, tu, nu});
    };
    zem_kr::CRcBeamCalcKDS41_30_00_2018 calc;
    const struct {
        double tu, s, nu, alReq, astReq;
    } rows[] = {
        {12.0e6, 200.0, 0.0, 1022.381, 0.35},           // both minimums govern
        {12.0e6, 450.0, 0.0, 1022.381, 0.35},           // the stirrups fall below 0.35
        {9.0e6, 200.0, 0.0, 183.021, 0.223158},         // below phi Tth: strength alone
        {6.0e6, 200.0, -300.0e3, 1022.381, 0.35},       // tension lowers the threshold (and Vc)
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tu);
        SCOPED_TRACE(row.s);
        zem::def::CZemResult r;
        ASSERT_TRUE(calc.CheckTorsion(beam(row.tu, row.s, row.nu), r));
        EXPECT_NEAR(row.alReq, Value(r, zem::item::TORSION_ASL, 0), 1e-2);
        EXPECT_NEAR(253.4, Value(r, zem::item::TORSION_ASL, 1), 1e-9);
        EXPECT_NEAR(row.astReq, Value(r, zem::item::TORSION_AST, 0), 1e-5);
        EXPECT_NEAR(2.0 * 71.33 / row.s, Value(r, zem::item::TORSION_AST, 1), 1e-12);
    }
}

// The caps of the shear and torsion clauses and a T's flanges (python, by
// the clauses, on the beam of TorsionBeam; phi 0.75, theta 45°):
//  - fy and fyt at most 500 MPa (kds::FyLimit, ACI 318-19 22.7.2.2):
//    300 x 500, fck 30, fy = fyt = 600, s 150, Vu 50 kN, Tu 10 kN m: Ao =
//    0.85 * 210.07 * 410.07, ph 1240.28, At/s = Tu/(2 phi Ao 500) = 0.18211;
//    phi Tth = 4.81 kN m, Al,min = 0.42 sqrt(30) 150000/500 - 0.18211 *
//    1240.28 = 464.282 mm2 (386.90 on fy 600); 400 x 600, fck 27, fy 600,
//    fyt 400, Tu 12 kN m: Al,min = 0.42 sqrt(27) 240000/500 - 0.148772 *
//    1640.28 * 400/500 = 817.905 (681.59 on fy 600);
//  - sqrt(fck) at most 8.3 MPa (kds::SqrtFckLimit): 400 x 700, fck 80,
//    fy = fyt = 400, s 200, Tu 19.5 kN m: phi Tth = 0.75 * 8.3/12 *
//    280000^2/2200 = 18.486 kN m (19.921 on sqrt 80, where no minimum
//    applies and Al is 371.97 by strength), so Al,min = 0.42 sqrt(80)
//    280000/400 - 0.20210 * 1840.28 = 2257.645 and (Av + 2At)/s at least
//    0.0625 sqrt(80) = 0.559017;
//  - T 1200/600/300/150 (flange on top), fck 30, fy = fyt = 400, Tu 20 kN m:
//    overhangs min(450, 600 - 150, 4 * 150) = 450 a side, Acp = 315000, pcp
//    = 3600, Al,min = 0.42 sqrt(30) 315000/400 - 0.36597 * 1440.28 =
//    1284.468 (508.07 on the web's 180000);
//  - T 1500/600/300/60: overhangs 240 a side, Acp 208800, pcp 2760, Acp^2/pcp
//    15795.6 below the web's 18000, so Tth takes the web (phi Tth 6.162 kN
//    m; 5.407 on the flanged outline): Tu 5.8 kN m needs no minimum, Al =
//    At/s ph = 152.866 by strength alone.
TEST(KdsBeamTorsion, CapsOfTheClausesAndTheFlangesOfAT) {
    EXPECT_NEAR(8.3 / 6.0 * 400.0 * 630.0, kds::ConcreteShear(80.0, 1.0, 400.0, 630.0, 0.0, 280000.0), 1e-6);
    // the section limits and the spacing threshold on sqrt(fck) 8.3 as well:
    // Vc + (2/3) 8.3 bw d, phi (Vc/(bw d) + (2/3) 8.3), halved spacing past
    // (1/3) 8.3 * 400 * 630 = 697200 N (751320 on sqrt 80); a wall h 200,
    // lw 3000: (5/6) 8.3 h 0.8 lw and 0.17 * 8.3 h lw
    EXPECT_NEAR(348600.0 + 2.0 / 3.0 * 8.3 * 400.0 * 630.0, kds::SectionShearLimit(348600.0, 80.0, 400.0, 630.0), 1e-6);
    EXPECT_NEAR(0.75 * (348600.0 / (400.0 * 630.0) + 2.0 / 3.0 * 8.3),
                kds::CombinedShearStressLimit(0.75, 348600.0, 80.0, 400.0, 630.0), 1e-12);
    EXPECT_DOUBLE_EQ(157.5, kds::MaxStirrupSpacing(630.0, 700.0e3, 0.0, 80.0, 400.0));
    EXPECT_NEAR(5.0 / 6.0 * 8.3 * 200.0 * 2400.0, kds::WallShearStrengthLimit(80.0, 200.0, 3000.0), 1e-6);
    EXPECT_NEAR(0.17 * 8.3 * 200.0 * 3000.0, kds::WallConcreteShear(0.17, 1.0, 80.0, 200.0, 3000.0, 0.0), 1e-6);
    EXPECT_DOUBLE_EQ(kds::ThresholdTorsion(68.89, 1.0, 280000.0, 2200.0, -100.0e3, 280000.0),
              kds::ThresholdTorsion(90.0, 1.0, 280000.0, 2200.0, -100.0e3, 280000.0));
    const zem::calcbase::TTorsionOutline t = zem::calcbase::FlangedTorsionOutline(300.0, 600.0, 1200.0, 150.0);
    EXPECT_DOUBLE_EQ(315000.0, t.dAcp);
    EXPECT_DOUBLE_EQ(3600.0, t.dPcp);
    EXPECT_DOUBLE_EQ(180000.0, zem::calcbase::ThresholdTorsionOutline(300.0, 600.0, 1500.0, 60.0).dAcp);
    EXPECT_DOUBLE_EQ(208800.0, zem::calcbase::FlangedTorsionOutline(300.0, 600.0, 1500.0, 60.0).dAcp);

    const struct {
        TorsionCase c;
        double alReq, transReq;
    } rows[] = {
        {{300.0, 500.0, 0.0, 0.0, 30.0, 600.0, 600.0, 150.0, 50.0e3, 10.0e6, 0.0}, 464.281763, 0.364190},
        {{400.0, 600.0, 0.0, 0.0, 27.0, 600.0, 400.0, 200.0, 100.0e3, 12.0e6, 0.0}, 817.905128, 0.35},
        {{400.0, 700.0, 0.0, 0.0, 80.0, 400.0, 400.0, 200.0, 0.0, 19.5e6, 0.0}, 2257.645078, 0.559017},
        {{300.0, 600.0, 1200.0, 150.0, 30.0, 400.0, 400.0, 200.0, 0.0, 20.0e6, 0.0}, 1284.468185, 0.731975},
        {{300.0, 600.0, 1500.0, 60.0, 30.0, 400.0, 400.0, 200.0, 0.0, 5.8e6, 0.0}, 152.866010, 0.212273},
    };
    zem_kr::CRcBeamCalcKDS41_30_00_2018 calc;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.alReq);
        zem::def::CZemResult r;
        ASSERT_TRUE(calc.CheckTorsion(TorsionBeam(row.c), r));
        EXPECT_NEAR(row.alReq, Value(r, zem::item::TORSION_ASL, 0), 1e-5);
        EXPECT_NEAR(row.transReq, Value(r, zem::item::TORSION_AST, 0), 1e-6);
    }
}

}  // namespace unit_rc_beam_checks_test
