// The lightweight-concrete factor λ as every concrete check and design other
// than the beam's reads it (core/lightweight_factor.h): a given λ outside
// (0, 1] is refused with the field named (1.25 once raised Vc by 25 %, −1
// was silently taken as 1); λ 0.75 is taken and lowers the strength.
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/us/aci318_19_rc_column.h"
#include "core/lightweight_factor.h"
#include "core/zem_code_factory.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_result.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include "../property/non_seismic.h"

namespace unit_lightweight_factor_test {

using namespace zem::def;
namespace it = zem::item;

namespace {

TDia Bar(double dia, double area) { return TDia(TDiaGeom(area, 0.0, dia), TDiaMatl(400.0, 200000.0), L"D"); }

std::unique_ptr<CZemInput> Concrete(double b, double h, double fc) {
    std::unique_ptr<CZemInput> input(new CZemInput());
    zem_test_fixtures::AddNonSeismic(*input);  // a gravity member
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(b, h, 0));
    input->AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = fc;
    input->AddData(concrete);
    return input;
}

// 400 × 600 column, fc 24, four D22 at 60, two-leg D10 ties at 200, no force.
std::unique_ptr<CZemInput> Column() {
    auto input = Concrete(400.0, 600.0, 24.0);
    auto* rc = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(22.2, 387.1);
    set.dCc = 60.0;
    set.nRow = set.nCol = 2;
    rc->Rebar.aMain = {set};
    rc->Rebar.Tie.Dia = Bar(9.53, 71.33);
    rc->Rebar.Tie.dSpace = 200.0;
    rc->Rebar.nLegsVer = rc->Rebar.nLegsHor = 2;
    input->AddData(rc);
    input->AddData(new CForce1D());
    return input;
}

// 250 × 10000 wall, fc 24, hw 3500, D10 at 400 vertical and at 100
// horizontal on both faces; Vu `vu`, 1 MN of compression.
std::unique_ptr<CZemInput> Wall(double vu) {
    auto input = Concrete(250.0, 10000.0, 24.0);
    auto* length = new CMembLength();
    length->dLength = 3500.0;
    input->AddData(length);
    auto* force = new CForce1D();
    force->Fx = -1e6;
    force->Fz = vu;
    force->My = 1e6;
    input->AddData(force);
    CRebarWall r;
    r.Vertical.Dia = Bar(9.53, 71.33);
    r.Vertical.dCc = 50.0;
    r.Vertical.dSpace = 400.0;
    r.Horizontal.Dia = Bar(9.53, 71.33);
    r.Horizontal.dCc = 40.0;
    r.Horizontal.dSpace = 100.0;
    auto* rebar = new CMemberRebarWall();
    rebar->SetRebar(r);
    input->AddData(rebar);
    return input;
}

// The wall with the bar choices of a design, braced by its floors with its
// storey as the unbraced length (the design judges the slenderness about
// each axis).
std::unique_ptr<CZemInput> WallToDesign() {
    auto input = Wall(5e6);
    auto* lu = new CUnbracedLength();
    lu->aEntry[0].dValue = lu->aEntry[1].dValue = 3500.0;
    input->AddData(lu);
    auto* braced = new CZemBraced();
    braced->bBracedY = braced->bBracedZ = true;
    input->AddData(braced);
    auto* criteria = new CDesignCriteriaWall();
    criteria->aVerticalDia = {Bar(9.53, 71.33), Bar(12.7, 126.7), Bar(15.9, 198.6)};
    criteria->aVerticalSpace = {200.0, 250.0, 300.0, 400.0};
    criteria->aHorizontalDia = {Bar(9.53, 71.33), Bar(12.7, 126.7)};
    criteria->aHorizontalSpace = {100.0, 150.0, 200.0};
    criteria->dSideCover = 50.0;
    criteria->dCover = 40.0;
    input->AddData(criteria);
    return input;
}

// A 250 mm slab, fck 24, D10 at 100 each face and way at cover 50, over an
// interior 500 × 500 column.
std::unique_ptr<CZemInput> Slab() {
    auto input = Concrete(1000.0, 250.0, 24.0);
    auto* rebar = new CSectionRebar2D();
    TMainRebar2D row;
    row.Main.Dia = Bar(9.53, 71.33);
    row.dCover = 50.0;
    row.dSpace = 100.0;
    for (auto* list : {&rebar->aTopX, &rebar->aTopY, &rebar->aBotX, &rebar->aBotY}) list->assign(1, row);
    input->AddData(rebar);
    auto* force = new CForce2D();
    force->Sx = 30.0;
    force->Sy = 40.0;
    input->AddData(force);
    auto* column = new CSlabColumnLocation();
    column->nLocation = CSlabColumnLocation::LOC_INTERIOR;
    column->nShape = CSlabColumnLocation::SHAPE_RECT;
    column->dC1 = column->dC2 = 500.0;
    input->AddData(column);
    return input;
}

double Value(const CZemResult& r, it::enZemResultItem item, int i) {
    const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(item));
    return v ? v->GetResult(i) : std::nan("");
}

// The ratio of horizontal bars the ACI 318M-19 wall design chooses; NaN
// when the design refuses.
double DesignedHorizontalRatio(const CZemInput& input) {
    zem::RegisterDesignCodes();
    std::unique_ptr<zem::core::IZemCode> code(
        zem::core::CZemCodeFactoryCtrl::CreateZemCode(static_cast<enZemCode>(0x04200003)));
    std::unique_ptr<zem::core::IZemCodeCalc> calc(code->CreateZemCodeCalc(ZEM_RC, MEMB_WALL));
    const auto item = static_cast<it::enZemResultItem>(0x00030000);
    zem::link::TResultItemList items;
    items.push_back(item);
    CZemOutput output;
    if (!calc->Design(zem::link::CCalcType(code->GetCode(), ZEM_RC, MEMB_WALL), ZEM_MODE_DESIGN, items, input, output))
        return std::nan("");
    const auto* estimate = dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE));
    const CRebarWall& r = estimate->GetResult(item).at(0).GetRebar<CMemberRebarWall>()->GetRebar();
    return 2.0 * r.Horizontal.Dia.GetArea() / (r.Horizontal.dSpace * 250.0);
}

}  // namespace

TEST(LightweightFactor, ReadOnceForEveryCheck) {
    struct Check {
        const char* name;
        std::function<std::unique_ptr<CZemInput>()> make;
        // The number λ lowers (a strength), or raises (a designed ratio of
        // bars, `design`); NaN when the check refuses.
        std::function<double(const CZemInput&)> run;
        bool design;
    };
    const Check checks[] = {
        {"ACI 318-19 column shear", Column,
         [](const CZemInput& in) {
             zem_us::aci318_19::TColumnShear v;
             std::string why;
             if (zem_us::aci318_19::ColumnShear(in, 2, false, v, &why)) return v.dPhiVc;
             std::fprintf(stderr, "%s\n", why.c_str());
             return std::nan("");
         },
         false},
        {"KDS column shear", Column,
         [](const CZemInput& in) {
             CZemResult r;
             return zem_kr::CRcColumnCalcKDS41_30_00_2018().CheckShear(in, 2, r)
                        ? Value(r, it::SHEAR_VALUE_COLUMN_2, 0)
                        : std::nan("");
         },
         false},
        {"KDS wall shear", [] { return Wall(1e6); },
         [](const CZemInput& in) {
             CZemResult r;
             return zem_kr::CRcWallCalcKDS41_30_00_2018().CheckShear(in, r) ? Value(r, it::SHEAR_VALUE_WALL, 0)
                                                                             : std::nan("");
         },
         false},
        {"KDS slab two-way shear", Slab,
         [](const CZemInput& in) {
             zem::RegisterDesignCodes();
             CZemResult r;
             return zem_kr::CRcSlabCalcKDS41_30_00_2018().CheckTwoWayShear(in, r)
                        ? Value(r, it::SLAB_TWO_WAY_SHEAR, 1)
                        : std::nan("");
         },
         false},
        {"ACI 318M-19 wall design", WallToDesign, DesignedHorizontalRatio, true},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.name);
        const double normal = c.run(*c.make());
        ASSERT_TRUE(std::isfinite(normal) && normal > 0.0) << normal;
        for (double lambda : {1.25, -1.0, 0.75}) {
            SCOPED_TRACE(lambda);
            auto input = c.make();
            auto* lw = new CLightWeightFactorDef();
            lw->bLambda = true;
            lw->dLambda = lambda;
            input->AddData(lw);
            testing::internal::CaptureStderr();
            const double light = c.run(*input);
            const std::string said = testing::internal::GetCapturedStderr();
            if (lambda == 0.75) {
                ASSERT_TRUE(std::isfinite(light)) << said;
                if (c.design) EXPECT_GT(light, normal);
                else EXPECT_LT(light, normal);
            } else {
                EXPECT_TRUE(std::isnan(light)) << light;
                EXPECT_NE(std::string::npos, said.find("lightweight-concrete factor lambda")) << said;
            }
        }
    }
}

}  // namespace unit_lightweight_factor_test

namespace unit_lightweight_factor_test {

// A lightweight concrete's density without its λ (CMaterialConcrete::
// dDensity, kg/m³): ACI 318-19 Table 19.2.4.1(a) reads λ off the density,
// 0.75 up to 1600 kg/m³ (100 lb/ft³), 0.0075·wc in lb/ft³ up to 1.0:
// 1900 kg/m³ = 118.61 lb/ft³, λ = 0.889596; editions that read λ off the
// aggregate (ACI 318-14 Table 19.2.4.2, KDS 14 20 10) get the least, 0.75.
// A normal-weight density, or none (0), is 1.0; a given λ wins.
TEST(LightweightFactor, TheDensityOfALightweightConcreteWithoutItsFactor) {
    using zem::core::enLightweightRule;
    EXPECT_DOUBLE_EQ(0.75, zem::core::LightweightFactorOfDensity(1500.0));
    EXPECT_DOUBLE_EQ(0.75, zem::core::LightweightFactorOfDensity(1600.0));
    EXPECT_NEAR(0.889596, zem::core::LightweightFactorOfDensity(1900.0), 1e-6);
    EXPECT_DOUBLE_EQ(1.0, zem::core::LightweightFactorOfDensity(2160.0));  // 1.0113 capped

    const auto read = [](double density, double given, enLightweightRule rule) {
        CZemInput input;
        auto* concrete = new CMaterialConcrete();
        concrete->Strength = 24.0;
        concrete->dDensity = density;
        input.AddData(concrete);
        if (given > 0.0) {
            auto* lw = new CLightWeightFactorDef();
            lw->bLambda = true;
            lw->dLambda = given;
            input.AddData(lw);
        }
        double lambda = 0.0;
        EXPECT_TRUE(zem::core::ReadLightweightFactor(input, lambda, nullptr, rule));
        return lambda;
    };
    EXPECT_DOUBLE_EQ(0.75, read(1900.0, 0.0, enLightweightRule::Aggregate));
    EXPECT_NEAR(0.889596, read(1900.0, 0.0, enLightweightRule::DensityTable), 1e-6);
    EXPECT_DOUBLE_EQ(1.0, read(2300.0, 0.0, enLightweightRule::Aggregate));
    EXPECT_DOUBLE_EQ(1.0, read(0.0, 0.0, enLightweightRule::Aggregate));
    EXPECT_DOUBLE_EQ(0.9, read(1500.0, 0.9, enLightweightRule::Aggregate));

    // Through the checks: the ACI 318M-19 column's φVc with the density is
    // its φVc with λ 0.889596 given; the KDS column's with λ 0.75.
    const auto phiVc = [](double density, double given, bool aci) {
        auto input = Column();
        input->GetData<CMaterialConcrete>()->dDensity = density;
        if (given > 0.0) {
            auto* lw = new CLightWeightFactorDef();
            lw->bLambda = true;
            lw->dLambda = given;
            input->AddData(lw);
        }
        if (aci) {
            zem_us::aci318_19::TColumnShear v;
            return zem_us::aci318_19::ColumnShear(*input, 2, false, v) ? v.dPhiVc : std::nan("");
        }
        CZemResult r;
        return zem_kr::CRcColumnCalcKDS41_30_00_2018().CheckShear(*input, 2, r) ? Value(r, it::SHEAR_VALUE_COLUMN_2, 0)
                                                                                : std::nan("");
    };
    const double table = zem::core::LightweightFactorOfDensity(1900.0);
    EXPECT_NEAR(phiVc(0.0, table, true), phiVc(1900.0, 0.0, true), 1e-9);
    EXPECT_LT(phiVc(1900.0, 0.0, true), phiVc(0.0, 0.0, true));
    EXPECT_NEAR(phiVc(0.0, 0.75, false), phiVc(1900.0, 0.0, false), 1e-9);
    EXPECT_LT(phiVc(1900.0, 0.0, false), phiVc(0.0, 0.0, false));
}

}  // namespace unit_lightweight_factor_test
