// ACI 318M-19 column designs: the designed bars pass their own P-M check
// and every lighter arrangement of the criteria fails it; the designed ties
// pass the shear check and the next lighter tie spacing fails.
#include <gtest/gtest.h>

#include <cmath>

#include "calcbase/rc_column_check.h"
#include "codes/us/aci318_19_rc_column.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_input.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "../property/non_seismic.h"

namespace unit_column_design_test {

using namespace zem::def;

namespace {
const auto kCode = static_cast<enZemCode>(0x04200003);

TDia Bar(double dia, double area, double fy = 420.0) {
    TDia d;
    d.Geom.dDia = dia;
    d.Geom.dArea = area;
    d.Matl.dFy = fy;
    d.Matl.dEs = 200000.0;
    return d;
}

// 500 × 500, fc' 28, Pu 4000 kN, Muy 250 kN·m, Vu along z 300 kN; a short
// braced column, lu 3 m: k·lu/r = 3000/144.3 = 20.8 within 22 about each
// axis (no end moments given: M1/M2 read as +1), so its slenderness is
// neglected and the design and the first-order check read the same moments.
void FillColumn(CZemInput& input) {
    zem_test_fixtures::AddNonSeismic(input);  // a gravity column
    auto* lu = new CUnbracedLength();
    lu->aEntry[0].dValue = lu->aEntry[1].dValue = 3000.0;
    input.AddData(lu);
    auto* braced = new CZemBraced();
    braced->bBracedY = braced->bBracedZ = true;
    input.AddData(braced);
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(500.0, 500.0, 1));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = 28.0;
    input.AddData(c);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(25.4, 506.7);
    set.dCc = 62.5;
    set.nRow = set.nCol = 3;
    r->Rebar.aMain = {set};
    r->Rebar.Tie.Dia = Bar(9.53, 71.33);
    r->Rebar.Tie.dSpace = 300.0;
    r->Rebar.nLegsVer = r->Rebar.nLegsHor = 2;
    input.AddData(r);
    auto* f = new CForce1D();
    f->Fx = -4.0e6;
    f->My = 250.0e6;
    f->Fz = 300.0e3;
    input.AddData(f);
    auto* crit = new CDesignCriteriaColumn();
    crit->aMain = {{0.0, Bar(19.1, 286.5)}, {0.0, Bar(22.2, 387.1)}, {0.0, Bar(25.4, 506.7)}};
    crit->aTie = {Bar(9.53, 71.33)};
    crit->aSpaces = {100.0, 150.0, 200.0, 250.0, 300.0};
    crit->nLegY = crit->nLegZ = 2;
    crit->dCover = 62.5;
    input.AddData(crit);
}

double Ratio(const CZemInput& input) {
    CZemResult r;
    EXPECT_TRUE(zem::calcbase::CheckColumnPM(kCode, input, 0.01, 0.08, r));
    auto v = [&](zem::item::enZemResultItem i, int k) { return static_cast<TResult<double>*>(r.GetData(i))->GetResult(k); };
    return std::hypot(v(zem::item::AXIAL_COLUMN, 0), v(zem::item::MOMENT_COLUMN, 0)) /
           std::hypot(v(zem::item::AXIAL_COLUMN, 1), v(zem::item::MOMENT_COLUMN, 1));
}
}  // namespace

TEST(ColumnDesignACI318M19, LightestPassingBars) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillColumn(input);
    zem_us::CRcColumnCalcACI318_19 calc(kCode);
    CZemOutput out;
    ASSERT_TRUE(calc.DesignPM(input, out));
    const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
    ASSERT_NE(est, nullptr);
    const CEstimateResultArray& a = est->GetResult(zem::item::PM_CHECK);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_TRUE(a[0].IsOK());
    const auto* designed = a[0].GetRebar<CSectionRebarColumn>();
    ASSERT_NE(designed, nullptr);
    const double as = designed->GetRebar().GetAs();

    CShallowCopyZemInput trial(input);
    CSectionRebarColumn probe = *designed;
    trial.ReplaceData(&probe);
    EXPECT_LE(Ratio(trial), 1.0);
    EXPECT_GE(as / 250000.0, 0.01);
    // every lighter arrangement that meets the ratio limits fails strength
    for (const auto& entry : input.GetData<CDesignCriteriaColumn>()->aMain)
        for (int n = 2; n <= 8; ++n) {
            probe.Rebar.aMain = {designed->GetRebar().aMain.front()};
            probe.Rebar.aMain[0].Dia = entry.second;
            probe.Rebar.aMain[0].nRow = probe.Rebar.aMain[0].nCol = n;
            const double a2 = probe.GetRebar().GetAs();
            if (a2 >= as || a2 / 250000.0 < 0.01) continue;
            EXPECT_GT(Ratio(trial), 1.0) << entry.second.GetDia() << " mm, " << n << " x " << n;
        }
}

TEST(ColumnDesignACI318M19, TiesPassAndTheNextWiderSpacingFails) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillColumn(input);
    zem_us::CRcColumnCalcACI318_19 calc(kCode);
    CZemOutput out;
    ASSERT_TRUE(calc.DesignShear(input, 2, out));
    const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
    ASSERT_NE(est, nullptr);
    const CEstimateResultArray& a = est->GetResult(zem::item::SHEAR_COLUMN_2);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_TRUE(a[0].IsOK());
    CSectionRebarColumn probe = *a[0].GetRebar<CSectionRebarColumn>();
    CShallowCopyZemInput trial(input);
    trial.ReplaceData(&probe);
    zem_us::aci318_19::TColumnShear v;
    ASSERT_TRUE(zem_us::aci318_19::ColumnShear(trial, 2, false, v));
    EXPECT_LE(v.GetRatio(), 1.0);
    const double s = probe.GetRebar().Tie.dSpace;
    if (s < 300.0) {
        probe.Rebar.Tie.dSpace = s + 50.0;
        ASSERT_TRUE(zem_us::aci318_19::ColumnShear(trial, 2, false, v));
        EXPECT_GT(v.GetRatio(), 1.0);
    }
}

}  // namespace unit_column_design_test
