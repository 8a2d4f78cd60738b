// Checks whose input is silent on the design forces: any force may act, so
// each concrete check and the EN 1993-1-1 design code give no verdict and
// say why (they read the forces as 0 and passed every member).
#include "calcbase/rc_column_check.h"
#include "codes/eu/en1993_member_check.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_column.h"
#include "codes/us/aci318_19_rc_wall.h"
#include "core/calculator_helper.h"
#include "def/estimate_result.h"
#include "std_us/member_slenderness.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_result.h"
#include "lib/sect_prop_maker.h"
#include "link/calc_type.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include "../property/non_seismic.h"

namespace unit_silent_inputs_test {

using namespace zem::def;
namespace it = zem::item;

namespace {

TDia Bar(double dia, double fy) {
    return TDia(TDiaGeom(std::atan(1.0) * dia * dia, 0.0, dia), TDiaMatl(fy, 200000.0), L"D");
}

void AddConcrete(CZemInput& input, double b, double h, int element) {
    zem_test_fixtures::AddNonSeismic(input);  // outside every seismic system unless a test says otherwise
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(b, h, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 24.0;
    input.AddData(concrete);
    auto* memb = new CMembType();
    memb->Material = ZEM_RC;
    memb->Element = element;
    input.AddData(memb);
    auto* length = new CMembLength();
    length->dLength = length->dNetLengthY = length->dNetLengthZ = 3500.0;
    input.AddData(length);
}

// 300 × 500 beam, 3 D25 bottom and 2 D22 top at 60 mm, D10 stirrups at 150.
std::unique_ptr<CZemInput> Beam() {
    auto input = std::make_unique<CZemInput>();
    AddConcrete(*input, 300.0, 500.0, MEMB_BEAM);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam bot, top;
    bot.Main.Dia = Bar(25.0, 400.0), bot.dCc = 60.0, bot.nNum = 3;
    top.Main.Dia = Bar(22.0, 400.0), top.dCc = 60.0, top.nNum = 2;
    rebar->Rebar.aBot = {bot};
    rebar->Rebar.aTop = {top};
    rebar->Rebar.nLegs = 2;
    rebar->Rebar.Stirrup.Dia = Bar(10.0, 400.0);
    rebar->Rebar.Stirrup.dSpace = 150.0;
    input->AddData(rebar);
    return input;
}

// 400 × 400 column, 8 D22 at 60 mm, D10 ties at 200.
std::unique_ptr<CZemInput> Column() {
    auto input = std::make_unique<CZemInput>();
    AddConcrete(*input, 400.0, 400.0, MEMB_COLUMN);
    auto* rc = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(22.0, 400.0);
    set.dCc = 60.0;
    set.nRow = set.nCol = 3;
    rc->Rebar.aMain = {set};
    rc->Rebar.Tie.Dia = Bar(10.0, 400.0);
    rc->Rebar.Tie.dSpace = 200.0;
    rc->Rebar.nLegsVer = rc->Rebar.nLegsHor = 2;
    input->AddData(rc);
    return input;
}

// 250 × 3000 wall, D13 at 200 both ways.
std::unique_ptr<CZemInput> Wall() {
    auto input = std::make_unique<CZemInput>();
    AddConcrete(*input, 250.0, 3000.0, MEMB_WALL);
    CRebarWall r;
    r.Vertical.Dia = r.Horizontal.Dia = Bar(13.0, 400.0);
    r.Vertical.dCc = r.Horizontal.dCc = 50.0;
    r.Vertical.dSpace = r.Horizontal.dSpace = 200.0;
    auto* rebar = new CMemberRebarWall();
    rebar->SetRebar(r);
    input->AddData(rebar);
    return input;
}

// IPE 300 without fillets of S355 with its length.
std::unique_ptr<CZemInput> SteelMember() {
    auto input = std::make_unique<CZemInput>();
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateH(150.0, 300.0, 7.1, 10.7, 150.0, 10.7, 0.0, 0.0, 1));
    input->AddData(shape);
    const double dims[8] = {300.0, 150.0, 7.1, 10.7, 150.0, 10.7, 0.0, 0.0};
    auto* prop = new CSectionProperty();
    zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(zem::lib::SECT_KIND_H, dims, *prop);
    input->AddData(prop);
    auto* steel = new CMaterialSteel();
    steel->Steel.dEs = 210000.0;
    steel->Steel.aRows.push_back({100.0, TMaterialSteelSingle(355.0, 490.0)});
    input->AddData(steel);
    auto* length = new CMembLength();
    length->dLength = 4000.0;
    input->AddData(length);
    return input;
}

}  // namespace

TEST(SilentInputChecks, NoDesignForcesNoVerdict) {
    zem::RegisterDesignCodes();
    struct Check {
        const char* name;
        std::function<std::unique_ptr<CZemInput>()> make;
        std::function<bool(const CZemInput&)> run;
    };
    const auto kds = static_cast<enZemCode>(0x00400001), aci = static_cast<enZemCode>(0x04200003);
    const Check checks[] = {
        {"KDS beam flexure", Beam,
         [](const CZemInput& in) { CZemResult r; return zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckFlexure(in, true, r); }},
        {"KDS beam shear", Beam,
         [](const CZemInput& in) { CZemResult r; return zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckShear(in, r); }},
        {"KDS beam torsion", Beam,
         [](const CZemInput& in) { CZemResult r; return zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckTorsion(in, r); }},
        {"ACI beam flexure", Beam,
         [](const CZemInput& in) { CZemResult r; return zem_us::CRcBeamCalcACI318_19(false).CheckFlexure(in, true, r); }},
        {"ACI beam shear", Beam,
         [](const CZemInput& in) { CZemResult r; return zem_us::CRcBeamCalcACI318_19(false).CheckShear(in, r); }},
        {"KDS column P-M", Column,
         [kds](const CZemInput& in) { CZemResult r; return zem::calcbase::CheckColumnPM(kds, in, 0.01, 0.08, r); }},
        {"ACI column P-M", Column,
         [aci](const CZemInput& in) { CZemResult r; return zem::calcbase::CheckColumnPM(aci, in, 0.01, 0.08, r); }},
        {"ACI 318M-14 slender column P-M", Column,
         [](const CZemInput& in) {
             CZemResult r;
             return std_us::CheckSlenderColumnPM(static_cast<enZemCode>(0x04200002), in, 0.01, 0.08, r);
         }},
        {"KDS column shear", Column,
         [](const CZemInput& in) { CZemResult r; return zem_kr::CRcColumnCalcKDS41_30_00_2018().CheckShear(in, 1, r); }},
        {"ACI column shear", Column,
         [](const CZemInput& in) { zem_us::aci318_19::TColumnShear v; return zem_us::aci318_19::ColumnShear(in, 1, false, v); }},
        {"KDS wall shear", Wall,
         [](const CZemInput& in) { CZemResult r; return zem_kr::CRcWallCalcKDS41_30_00_2018().CheckShear(in, r); }},
        {"KDS wall axial force", Wall,
         [](const CZemInput& in) { CZemResult r; return zem_kr::CRcWallCalcKDS41_30_00_2018().CheckAxialFlexure(in, r); }},
        {"EN 1993-1-1 design code", SteelMember,
         [](const CZemInput& in) { return zem_eu::CheckStlMemberEN1993(in, nullptr).bValid; }},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.name);
        auto input = c.make();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(c.run(*input));
        testing::internal::GetCapturedStderr();
        // the same member with its forces (zero ones) is checked
        input->AddData(new CForce1D());
        EXPECT_TRUE(c.run(*input));
    }
    // the EN 1993-1-1 design code says why
    EXPECT_EQ("no design forces", zem_eu::CheckStlMemberEN1993(*SteelMember(), nullptr).strWhy);
}

// ACI 318-19 chapter 18 sets the design shear of a member of a
// seismic-force-resisting system by its frame class (18.6.5 special,
// 18.4.2.3 intermediate, 18.3.3 ordinary; KDS 14 20 80 alike), the special
// frame's Ve from Mpr the largest. Without the seismic record the member
// may be of any class, or of none; declared seismic without the class, of
// any class: the beam and column shear checks of ACI 318M-19 and KDS 2018
// give no verdict and name what is missing. A record of a member outside
// every seismic system (bSeismic false) or of a special frame gives one.
TEST(SilentInputChecks, AMemberWithoutItsFrameClassGetsNoShearVerdict) {
    zem::RegisterDesignCodes();
    struct Case {
        const char* name;
        bool record, seismic;
        int system;
        const char* missing;  // the reason named, null where checked
    } const cases[] = {
        {"no seismic record", false, false, 0, "no seismic record"},
        {"seismic without its class", true, true, 0, "without its frame class"},
        {"outside every seismic system", true, false, 0, nullptr},
        {"special frame", true, true, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto beam = Beam(), column = Column();
        for (CZemInput* in : {beam.get(), column.get()}) {
            auto* f = new CForce1D();
            f->Fz = f->Fy = 50e3;
            f->Fx = -100e3;
            in->AddData(f);
            in->DeleteData(CSeismicProperty::kType);
            if (!c.record) continue;
            auto* s = new CSeismicProperty();
            s->bSeismic = c.seismic;
            s->SystemType = c.system;
            in->AddData(s);
        }
        const std::function<bool(std::string&)> checks[] = {
            [&](std::string&) {
                CZemResult r;
                return zem_us::CRcBeamCalcACI318_19(false).CheckShear(*beam, r);
            },
            [&](std::string& why) {
                zem_us::aci318_19::TColumnShear v;
                return zem_us::aci318_19::ColumnShear(*column, 1, false, v, &why);
            },
            [&](std::string&) {
                CZemResult r;
                return zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckShear(*beam, r);
            },
            [&](std::string&) {
                CZemResult r;
                return zem_kr::CRcColumnCalcKDS41_30_00_2018().CheckShear(*column, 2, r);
            },
        };
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            std::string why;
            testing::internal::CaptureStderr();
            const bool checked = checks[i](why);
            const std::string said = testing::internal::GetCapturedStderr() + why;
            EXPECT_EQ(c.missing == nullptr, checked) << said;
            if (c.missing) EXPECT_NE(std::string::npos, said.find(c.missing)) << said;
        }
    }
}

// A column of a special moment frame holds at most 0.06 of longitudinal
// steel (ACI 318-19 18.7.4.1; KDS 14 20 80 alike), any other 0.08
// (10.6.1.1); without the seismic record, or declared seismic without its
// class, the column may be special: the column checks and the ACI 318M-19
// design take 0.06, the lower.
TEST(SilentInputChecks, AColumnOfUnknownClassTakesTheSpecialFramesLargestRatio) {
    struct Case {
        const char* name;
        bool record, seismic;
        int system;
        double rhoMax;
    } const cases[] = {
        {"outside every seismic system", true, false, 0, 0.08}, {"special frame", true, true, 1, 0.06},
        {"intermediate frame", true, true, 2, 0.08},           {"ordinary frame", true, true, 3, 0.08},
        {"no seismic record", false, false, 0, 0.06},          {"seismic without its class", true, true, 0, 0.06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto column = Column();
        column->DeleteData(CSeismicProperty::kType);
        if (c.record) {
            auto* s = new CSeismicProperty();
            s->bSeismic = c.seismic;
            s->SystemType = c.system;
            column->AddData(s);
        }
        EXPECT_EQ(c.rhoMax, zem_us::aci318_19::ColumnRhoMax(*column));
        EXPECT_EQ(c.rhoMax, zem_kr::kds2018::ColumnRhoMax(*column));
    }
}

// KDS 41 17 00: a column of a piloti or soft storey is designed for shear,
// in an ordinary frame, as a column of an intermediate frame (KDS 14 20 80
// as ACI 318-19 18.4.3.1(a), Ve from the largest nominal moment over the
// P-M curve): the rule only adds demands, so a seismic column without
// CZemColumnPiloti is read as one. The 400 × 400 column of Column() (fck 24,
// 8 D22 at 60, D10 ties at 200), lu 3500 (past 5 × 400: not short), Pu
// 500 kN, Vz 50 kN: Mn,max 284.7808 kN·m about y, Ve = 2Mn/lu = 162.7319
// kN against φ(Vc + Vs) = 0.75 (135.8300 + 106.8142) = 181.9831 kN,
// 0.894214; not a piloti, Vz itself, 0.274751 (strain compatibility by a
// separate script, β1 0.85, bars elastic-plastic with the concrete they
// displace). A column declared outside every seismic system keeps the
// factored shear.
TEST(SilentInputChecks, SeismicColumnWithoutItsPilotiRecordIsReadAsPiloti) {
    zem::RegisterDesignCodes();
    struct Case {
        const char* name;
        bool seismic;
        int piloti;  // -1: no piloti record
        double ratio;
    } const cases[] = {
        {"ordinary frame, no piloti record", true, -1, 0.894214},
        {"ordinary frame, piloti", true, 1, 0.894214},
        {"ordinary frame, not piloti", true, 0, 0.274751},
        {"outside every seismic system, no piloti record", false, -1, 0.274751},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto column = Column();
        column->DeleteData(CSeismicProperty::kType);
        auto* s = new CSeismicProperty();
        s->bSeismic = c.seismic;
        s->SystemType = c.seismic ? 3 : 0;
        column->AddData(s);
        if (c.piloti >= 0) {
            auto* p = new CZemColumnPiloti();
            p->PilotiType = c.piloti;
            column->AddData(p);
        }
        auto* f = new CForce1D();
        f->Fz = 50e3;
        f->Fx = -500e3;
        column->AddData(f);
        CZemResult r;
        ASSERT_TRUE(zem_kr::CRcColumnCalcKDS41_30_00_2018().CheckShear(*column, 2, r));
        const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(it::SHEAR_COLUMN_2));
        ASSERT_TRUE(v);
        EXPECT_NEAR(c.ratio, v->Values()[0] / v->Values()[1], 1e-5);
    }
}

// The ratio and spacing calculators where no CMembType gives the member's
// kind: a beam or a column, each limit the stricter. 400 × 400, N 500 kN
// compression, d 340 (cover 60):
//  - ACI 318-19 (f'c 30, fy 420): ρmin 0.010 of a column (10.6.1.1) over a
//    beam's max(0.25√30, 1.4)/420 = 0.003333 (9.6.1.2); ρmax the beam's
//    0.85·β1·(30/420)·0.003/(0.003 + 0.0021 + 0.003) = 0.0187925 (β1
//    0.835714, 9.3.3.1) under the column's 0.08; least clear distance of D25
//    max(40, 1.5·25, 4/3·25) = 40 mm (25.2.3) over max(25, 25, 33.3) (25.2.1);
//  - KDS 2018 (fck 30, fy 400): 0.010 over max(0.25√30, 1.4)/400 = 0.0035;
//    the clear distance as ACI;
//  - EN 1992-1-1, recommended values (fck 30, fyk 500): As,min of a column
//    max(0.10·500000/434.78, 0.002·160000) = 320 mm² (9.5.2(2)) over a
//    beam's 0.26·2.8965/500·400·340 = 204.80 (9.2.1.1(1)); ρ 320/160000 =
//    0.002 over 204.80/(400·340) = 0.001506; ρmax 0.04 either way.
// Without the concrete the ACI family's least ratio of a beam, which rises
// with f'c, has no value.
TEST(SilentInputChecks, RatioAndSpacingCalculatorsWithoutTheMemberKind) {
    zem::RegisterDesignCodes();
    const auto item = it::RHO_FLEXURE;
    struct Row {
        const char* code;
        unsigned id;
        double fy, rhoMin, rhoMax, asMin, clear;  // NaN: not asked
    };
    const double no = std::nan("");
    const Row rows[] = {
        {"ACI 318-19", 0x04200003u, 420.0, 0.010, 0.0187925, no, 40.0},
        {"KDS 2018", 0x00400001u, 400.0, 0.010, no, no, 40.0},
        {"EN 1992-1-1", 0x08600000u, 500.0, 0.002, 0.04, 320.0, no},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        CZemInput input;
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(400.0, 400.0, 0));
        input.AddData(shape);
        auto* concrete = new CMaterialConcrete();
        concrete->Strength = 30.0;
        input.AddData(concrete);
        auto* f = new CForce1D();
        f->Fx = -500e3;
        input.AddData(f);
        const enZemCode code = static_cast<enZemCode>(r.id);
        zem::core::CCalculatorHelper helper(code, input, nullptr);
        const zem::core::IRhoCalculator* rho = helper.GetRho();
        ASSERT_TRUE(rho);
        EXPECT_NEAR(r.rhoMin, rho->GetRhomin(item, r.fy, 200000.0, 340.0, 60.0, 0.0, 30.0), 1e-6);
        if (!std::isnan(r.rhoMax))
            EXPECT_NEAR(r.rhoMax, rho->GetRhomax(item, r.fy, 200000.0, 340.0, 60.0, 0.0, it::ZEM_SIGN_NEGATIVE),
                        1e-6);
        if (!std::isnan(r.asMin))
            EXPECT_NEAR(r.asMin, rho->GetAsmin(item, r.fy, 200000.0, 340.0, 60.0, 0.0, 30.0), 1e-6);
        if (!std::isnan(r.clear)) {
            ASSERT_TRUE(helper.GetSmax());
            EXPECT_NEAR(r.clear, helper.GetSmax()->CalcClearDistRebar(25.0), 1e-9);
        }
    }
    // a beam whose concrete is not given
    CZemInput beam;
    auto* memb = new CMembType();
    memb->Material = ZEM_RC;
    memb->Element = MEMB_BEAM;
    beam.AddData(memb);
    zem::core::CCalculatorHelper helper(static_cast<enZemCode>(0x04200003u), beam, nullptr);
    EXPECT_TRUE(std::isnan(helper.GetRho()->GetRhomin(item, 420.0, 200000.0, 340.0, 60.0, 0.0, 0.0)));
}

// Compression bars counted or not (CCheckOption), where the input does not
// say: ACI 318M-19, 250 × 400, f'c 21, fy 400, hogging: 2 D16 in tension at
// d 350, 2 D29 at 50 mm from the compressed face. Counted, the D29 lie below
// the neutral axis (c 48.57 mm < 50) and pull: εt 0.018619 (εt,min/εt
// 0.26854), φMn 48.297 kN·m; left out, c 42.41 mm, εt 0.021761 (0.22977),
// φMn 48.059 kN·m (independent strain compatibility, β1 0.85, bars
// elastic-plastic, φ 0.9). Without the option each takes its worse reading:
// φMn 48.059, εt 0.018619; the option set false keeps its own (εt 0.021761).
TEST(SilentInputChecks, CompressionBarOptionNotGivenTakesTheWorseReading) {
    zem::RegisterDesignCodes();
    const auto make = [](bool optionFalse) {
        auto input = std::make_unique<CZemInput>();
        AddConcrete(*input, 250.0, 400.0, MEMB_BEAM);
        input->GetData<CMaterialConcrete>()->Strength = 21.0;
        auto* rebar = new CSectionRebarBeam();
        TMainRebarBeam bot, top;
        bot.Main.Dia = Bar(29.0, 400.0), bot.dCc = 50.0, bot.nNum = 2;
        top.Main.Dia = Bar(16.0, 400.0), top.dCc = 50.0, top.nNum = 2;
        rebar->Rebar.aBot = {bot};
        rebar->Rebar.aTop = {top};
        input->AddData(rebar);
        auto* f = new CForce1D();
        f->My = -30e6;
        input->AddData(f);
        if (optionFalse) input->AddData(new CCheckOption());
        return input;
    };
    const auto read = [](const CZemInput& in, it::enZemResultItem item, int i) {
        CZemResult r;
        EXPECT_TRUE(zem_us::CRcBeamCalcACI318_19(false).CheckFlexure(in, false, r));
        const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(item));
        return v ? v->GetResult(i) : std::nan("");
    };
    const auto silent = make(false), given = make(true);
    EXPECT_NEAR(48.059e6, read(*silent, it::BEND_NEG, 1), 0.005 * 48.059e6);
    EXPECT_NEAR(0.018619, read(*silent, it::STRAIN_BEND_NEG, 1), 0.005 * 0.018619);
    EXPECT_NEAR(0.021761, read(*given, it::STRAIN_BEND_NEG, 1), 0.005 * 0.021761);
}

// A slab element without its forces (CForce2D): any force may act, so its
// flexure and two-way shear give no verdict (they read the forces as 0 and
// passed every slab). 200 mm slab, fck 24 MPa, D13 at 200 mm both ways and
// faces, an interior 500 × 500 column.
TEST(SilentInputChecks, SlabWithoutItsForcesGetsNoVerdict) {
    zem::RegisterDesignCodes();
    CZemInput input;
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(1000.0, 200.0, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 24.0;
    input.AddData(concrete);
    auto* rebar = new CSectionRebar2D();
    TMainRebar2D row;
    row.Main.Dia = Bar(13.0, 400.0);
    row.dSpace = 200.0;
    row.dCover = 40.0;
    rebar->aTopX = rebar->aTopY = rebar->aBotX = rebar->aBotY = {row};
    input.AddData(rebar);
    auto* column = new CSlabColumnLocation();
    column->nLocation = CSlabColumnLocation::LOC_INTERIOR;
    column->nShape = CSlabColumnLocation::SHAPE_RECT;
    column->dC1 = column->dC2 = 500.0;
    input.AddData(column);
    const zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    CZemResult r;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(calc.CheckFlexure(input, r));
    EXPECT_FALSE(calc.CheckTwoWayShear(input, r));
    // nor a design: the modelled layers were judged passing under nil forces
    auto* criteria = new CDesignCriteriaSlab();
    criteria->aDia = {Bar(13.0, 400.0)};
    criteria->aSpace = {200.0};
    input.AddData(criteria);
    const zem::link::TResultItemList items = {it::SLAB_BEND_X_TOP};
    CZemOutput out;
    zem_kr::CRcSlabCalcKDS41_30_00_2018 designer;
    EXPECT_FALSE(designer.Design(zem::link::CCalcType(), ZEM_MODE_DESIGN, items, input, out));
    EXPECT_EQ(nullptr, out.GetData(OUTPUT_ESTIMATE));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("no design forces"));
    input.AddData(new CForce2D());  // the same element with its (nil) forces is checked
    EXPECT_TRUE(calc.CheckFlexure(input, r));
    EXPECT_TRUE(calc.CheckTwoWayShear(input, r));
}

// ACI 318M-19 wall design of a wall declared part of a seismic-force-
// resisting system without its class: it may be special, whose rules only
// add to chapter 11, so it is designed as one. 200 × 3000 mm, 6 m high
// (hw/lw 2.0), f'c 28 MPa, Vu 300 kN alone; one pair in the criteria:
// vertical D12.7 at 300 (rho_l = 2·126.7/(300·200) = 0.00422), horizontal
// D12.7 at 200 (rho_t = 0.00634). By hand: phi·Vc = 0.75·0.17·√28·600 000 =
// 404.8 kN, Vu above 0.5·phi·Vc, so 11.6.2: rho_t ≥ 0.0025, rho_l ≥ 0.0025 +
// 0.5(2.5 − 2.0)(0.00634 − 0.0025) = 0.00346, both met; phi·Vn capped by
// 11.5.4.2 at 0.75·0.66·√28·600 000 = 1571.6 kN, ratio 0.191. An ordinary
// wall passes; a special one fails 18.10.4.3 (rho_l ≥ rho_t for hw/lw ≤ 2),
// and so does one whose class is not given (it passed before).
TEST(SilentInputChecks, SeismicWallWithoutItsClassIsDesignedAsSpecial) {
    zem::RegisterDesignCodes();
    const auto design = [](int system, double& ratio) {
        CZemInput input;
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(200.0, 3000.0, 0));
        input.AddData(shape);
        auto* concrete = new CMaterialConcrete();
        concrete->Strength = 28.0;
        input.AddData(concrete);
        auto* memb = new CMembType();
        memb->Material = ZEM_RC;
        memb->Element = MEMB_WALL;
        input.AddData(memb);
        auto* length = new CMembLength();
        length->dLength = 6000.0;
        input.AddData(length);
        auto* force = new CForce1D();
        force->Fz = 300000.0;
        input.AddData(force);
        auto* criteria = new CDesignCriteriaWall();
        criteria->aVerticalDia = criteria->aHorizontalDia = {
            TDia(TDiaGeom(126.7, 0.0, 12.7), TDiaMatl(420.0, 200000.0), L"D")};
        criteria->aVerticalSpace = {300.0};
        criteria->aHorizontalSpace = {200.0};
        criteria->dSideCover = 50.0;
        criteria->dCover = 40.0;
        input.AddData(criteria);
        auto* seismic = new CSeismicProperty();
        seismic->bSeismic = true;
        seismic->SystemType = system;
        input.AddData(seismic);
        const auto item = static_cast<it::enZemResultItem>(0x00030000);
        CZemOutput out;
        zem_us::CRcWallDesignACI318_19().Design(zem::link::CCalcType(), ZEM_MODE_DESIGN, {item}, input, out);
        const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
        EXPECT_NE(nullptr, est);
        if (!est || est->GetResult(item).size() != 1u) return false;
        ratio = est->GetResult(item).at(0).GetRatio();
        return est->GetResult(item).at(0).IsOK();
    };
    double ratio = 0.0;
    EXPECT_TRUE(design(3, ratio));  // ordinary
    EXPECT_NEAR(300.0 / 1571.6, ratio, 1e-3);
    EXPECT_FALSE(design(1, ratio));  // special
    EXPECT_FALSE(design(0, ratio));  // class not given
}

}  // namespace unit_silent_inputs_test
