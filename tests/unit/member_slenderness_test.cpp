// Slenderness of walls and columns about each axis (std_us::AxisSlenderness,
// the one reading every wall and column check and design of the ACI family
// calls), and the one reading of the inputs it rests on: the effective-length
// factor, the unbraced length and the member forces' stations.
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/us/aci318_19_rc_column.h"
#include "core/zem_code_factory.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "std_eu/slenderness_calculator_rcs_eu.h"
#include "std_us/member_slenderness.h"
#include "std_us/slenderness_calculator_rcs_us.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace unit_member_slenderness_test {

using namespace zem::def;
namespace it = zem::item;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TDia D10() { return TDia(TDiaGeom(71.33, 0.0, 9.53), TDiaMatl(400.0, 200000.0), L"D10"); }

double Value(const CZemResult& r, it::enZemResultItem item, int i) {
    const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(item));
    return v ? v->GetResult(i) : kNaN;
}

// k 1 and lu about both axes, braced about both when `braced`.
void AddLengths(CZemInput& input, double lu, bool braced) {
    auto* k = new CEffectiveLength();
    k->dKy = k->dKz = 1.0;
    input.AddData(k);
    auto* length = new CUnbracedLength();
    length->aEntry[0].dValue = length->aEntry[1].dValue = lu;
    input.AddData(length);
    if (!braced) return;
    auto* b = new CZemBraced();
    b->bBracedY = b->bBracedZ = true;
    input.AddData(b);
}

// A 200 × 3000 wall (thickness the section width), concrete `fc`, two
// curtains of D10 at 400 (cover 50) and D10 at 200 horizontally, no end
// bars; Pu and the moments about y (in its plane) and z (out of it).
std::unique_ptr<CZemInput> Wall(double fc, double pu, double my, double mz) {
    std::unique_ptr<CZemInput> input(new CZemInput());
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(200.0, 3000.0, 0));
    input->AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = fc;
    input->AddData(concrete);
    auto* memb = new CMembType();
    memb->Material = ZEM_RC;
    memb->Element = MEMB_WALL;
    input->AddData(memb);
    auto* length = new CMembLength();
    length->dLength = 3000.0;
    input->AddData(length);
    auto* force = new CForce1D();
    force->Fx = -pu;
    force->My = my;
    force->Mz = mz;
    input->AddData(force);
    CRebarWall r;
    r.Vertical.Dia = D10();
    r.Vertical.dCc = 50.0;
    r.Vertical.dSpace = 400.0;
    r.Horizontal.Dia = D10();
    r.Horizontal.dCc = 40.0;
    r.Horizontal.dSpace = 200.0;
    auto* rebar = new CMemberRebarWall();
    rebar->SetRebar(r);
    input->AddData(rebar);
    input->AddData(new CSeismicProperty());
    return input;
}

}  // namespace

// KDS 41 30 00:2018 wall, 200 × 3000, fck 24, lu 3 m, k 1, braced, Pu
// 1500 kN, Mz 20 kN·m out of its plane. By hand (python): out of plane r =
// 200/√12, k·lu/r = 51.96 > 22 (no member forces: M1/M2 read as +1); Ec =
// 8500·28^(1/3) = 25811.0, Ig = 3000·200³/12, 18 D10 at ±50 mm: Ise =
// 1283.94·50² = 3.20985e6 mm⁴, EI = (0.2EcIg + EsIse)/1.6 = 6.85398e12,
// Pc = π²EI/3000² = 7516.23 kN, δ = 1/(1 − 1500/(0.75·7516.23)) = 1.362566;
// M2,min = 1500·(15 + 0.03·200) = 31.5 kN·m above the 20 given: Mc =
// 42.9208 kN·m (the check once took 20 kN·m unmagnified). In the plane
// k·lu/r = 3.46: neglected. At lu 8 m, Pc = 1056.97 kN: 0.75Pc is below Pu,
// no magnifier exists and the item gives no verdict; without lu there is no
// verdict either, saying so (the first-order 20 kN·m was once kept).
TEST(AxisSlenderness, KdsWallIsMagnifiedOutOfItsPlaneByHand) {
    zem::RegisterDesignCodes();
    zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
    auto input = Wall(24.0, 1.5e6, 0.0, 20.0e6);
    AddLengths(*input, 3000.0, true);
    CZemResult r;
    ASSERT_TRUE(calc.CheckAxialFlexure(*input, r));
    EXPECT_NEAR(3000.0 / (200.0 / std::sqrt(12.0)), Value(r, it::SLENDER_WALL_Z, 0), 1e-9);
    EXPECT_EQ(22.0, Value(r, it::SLENDER_WALL_Z, 1));
    EXPECT_EQ(0.0, Value(r, it::SLENDER_NEGLECT_WALL_Z, 0));
    EXPECT_NEAR(1.3625662515, Value(r, it::DELTA_WALL_Z, 0), 1e-9);
    EXPECT_NEAR(42920836.92, Value(r, it::MOMENT_Z_COLUMN, 0), 1.0);
    EXPECT_EQ(1.0, Value(r, it::SLENDER_NEGLECT_WALL, 0));
    EXPECT_EQ(0.0, Value(r, it::MOMENT_Y_COLUMN, 0));

    auto tall = Wall(24.0, 2.0e6, 0.0, 20.0e6);
    AddLengths(*tall, 8000.0, true);
    CZemResult none;
    EXPECT_FALSE(calc.CheckAxialFlexure(*tall, none));
    EXPECT_TRUE(std::isnan(Value(none, it::AXIAL_WALL, 1)));
    EXPECT_EQ(0.0, Value(none, it::SLENDER_NEGLECT_WALL_Z, 0));

    auto silent = Wall(24.0, 1.5e6, 0.0, 20.0e6);
    CZemResult first;
    EXPECT_FALSE(calc.CheckAxialFlexure(*silent, first));
    EXPECT_TRUE(std::isnan(Value(first, it::MOMENT_Z_COLUMN, 0)));
    const auto z = std_us::AxisSlenderness(static_cast<enZemCode>(0x00400001), *silent, it::ZEM_AXIS_Z, 20.0e6);
    EXPECT_FALSE(z.bJudged);
    EXPECT_NE(z.sRefusal.find("no unbraced length lu given"), std::string::npos) << z.sRefusal;
}

// The ACI 318M-19 wall design judges P with both moments and each axis's
// slenderness: 200 × 3000, f'c 28, Pu 1500 kN, lu 3 m braced. The ratio of
// its design once stayed the same at Mz 0, 400 and 4000 kN·m (it read |My|
// alone); out of the plane 400 kN·m is far beyond a 200 mm wall, so no bar
// of the criteria carries it. At lu 8 m and Pu 2 MN no magnifier exists:
// no bars pass.
TEST(AxisSlenderness, AciWallDesignJudgesBothAxes) {
    zem::RegisterDesignCodes();
    std::unique_ptr<zem::core::IZemCode> code(
        zem::core::CZemCodeFactoryCtrl::CreateZemCode(static_cast<enZemCode>(0x04200003)));
    std::unique_ptr<zem::core::IZemCodeCalc> calc(code->CreateZemCodeCalc(ZEM_RC, MEMB_WALL));
    ASSERT_TRUE(calc);
    auto design = [&](double pu, double mz, double lu, bool& ok) {
        auto input = Wall(28.0, pu, 0.0, mz);
        AddLengths(*input, lu, true);
        auto* criteria = new CDesignCriteriaWall();
        criteria->aVerticalDia = {D10()};
        criteria->aVerticalSpace = {200.0, 300.0, 450.0};
        criteria->aHorizontalDia = {D10()};
        criteria->aHorizontalSpace = {200.0, 300.0, 450.0};
        criteria->dSideCover = 50.0;
        criteria->dCover = 40.0;
        input->AddData(criteria);
        const auto item = static_cast<it::enZemResultItem>(0x00030000);
        zem::link::TResultItemList items{item};
        CZemOutput output;
        ok = calc->Design(zem::link::CCalcType(code->GetCode(), ZEM_RC, MEMB_WALL), ZEM_MODE_DESIGN, items, *input,
                          output);
        return dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE))->GetResult(item).at(0);
    };
    bool ok0 = false, ok400 = false, okTall = false;
    const auto none = design(1.5e6, 0.0, 3000.0, ok0);
    const auto heavy = design(1.5e6, 400.0e6, 3000.0, ok400);
    EXPECT_TRUE(ok0);
    EXPECT_LE(none.GetRatio(), 1.0);
    EXPECT_FALSE(ok400);
    EXPECT_GT(heavy.GetRatio(), 1.0);
    design(2.0e6, 0.0, 8000.0, okTall);
    EXPECT_FALSE(okTall);
}

namespace {
// 400 × 400 column, f'c 28, 8 D22 (3 a face) at 60 mm, Pu, the design
// force's My (Mz 0); braced about both axes; lu about both (none where 0);
// the member's moments about y at its ends, straight between (none where
// empty).
void FillColumn(CZemInput& input, double pu, double my, double lu, const std::vector<double>& ends,
                bool braced = true) {
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(400.0, 400.0, 1));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = 28.0;
    input.AddData(c);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia.Geom.dArea = 387.1;
    set.Dia.Geom.dDia = 22.2;
    set.Dia.Matl.dFy = 420.0;
    set.Dia.Matl.dEs = 200000.0;
    set.dCc = 60.0;
    set.nRow = set.nCol = 3;
    r->Rebar.aMain = {set};
    input.AddData(r);
    auto* f = new CForce1D();
    f->Fx = -pu;
    f->My = my;
    input.AddData(f);
    if (!ends.empty()) {
        auto* m = new CForce1DMember();
        std::array<TForce6, 5> g{};
        for (int i = 0; i < 5; ++i) g[i].v[4] = ends[0] + (ends[1] - ends[0]) * i / 4.0;
        m->aGroup = {g};
        input.AddData(m);
    }
    if (lu > 0.0) {
        auto* length = new CUnbracedLength();
        length->aEntry[0].dValue = length->aEntry[1].dValue = lu;
        input.AddData(length);
    }
    auto* b = new CZemBraced();
    b->bBracedY = b->bBracedZ = braced;
    input.AddData(b);
}
}  // namespace

// The slenderness of an axis by clause, ACI 318M-19, on the 400 × 400 braced
// column (k 1.0, no record: 6.6.4.4.3) at Pu 1500 kN. By hand (python): Ec =
// 4700√28, Ise = 6·387.1·140², EI = (0.2EcIg + EsIse)/1.6 = 1.232239e13
// N·mm², r = 400/√12 = 115.47, M2,min = 1500·(15 + 12) = 40.5 kN·m; Pc =
// π²EI/lu²: lu 3.5 m 9927.925 kN (δ 1.252273), 4 m 7601.068 kN (δ
// 1.357075), 5 m 4864.683 kN (δ 1.698157).
// - No lu: no verdict, saying so (6.2.5: the first-order 60 kN·m, the
//   favourable end of every length, was once kept, where lu 5 m gives
//   101.89); without compression no second-order moment at any length.
// - No end moments, lu 3.5 m: M1/M2 read as +1, the limit 22 (6.2.5.1(b)),
//   k·lu/r 30.31 above it: δ·60 = 75.1364 kN·m (M1/M2 read as 0 gave 34
//   and kept 60).
// - Ends +50/−50 (double curvature, Cm 0.2, δ 1.0), lu 5 m (43.30 above
//   the limit 40), the design force's 10 kN·m at mid-height: Mc = δ·M2 =
//   50 kN·m (6.6.4.5.1); δ times the design force's moment took M2,min,
//   40.5.
// - Ends 60/60, lu 4 m: 81.4245 kN·m, 1.357 times the first order; lu 5 m:
//   1.698 times, past the 1.4 of 6.2.6: no verdict (it gave 101.89).
TEST(AxisSlenderness, EachAxisByItsClauses) {
    zem::RegisterDesignCodes();
    const auto code = static_cast<enZemCode>(0x04200003);
    const double nan = kNaN;
    const struct {
        double pu, mu, lu;
        std::vector<double> ends;
        double limit, klr, mc;
        const char* refusal;
    } rows[] = {
        {1.5e6, 60.0e6, 0.0, {60.0e6, 60.0e6}, 22.0, nan, nan, "no unbraced length lu given"},
        {-1.0e5, 60.0e6, 0.0, {60.0e6, 60.0e6}, 22.0, nan, 60.0e6, ""},
        {1.5e6, 60.0e6, 3500.0, {}, 22.0, 30.310889, 75136369.23, ""},
        {1.5e6, 10.0e6, 5000.0, {50.0e6, -50.0e6}, 40.0, 43.301270, 50.0e6, ""},
        {1.5e6, 60.0e6, 4000.0, {60.0e6, 60.0e6}, 22.0, 34.641016, 81424487.10, ""},
        {1.5e6, 60.0e6, 5000.0, {60.0e6, 60.0e6}, 22.0, 43.301270, nan, "1.698 times the first-order, past the 1.4 of ACI 318M-19 6.2.6"},
    };
    for (const auto& r : rows) {
        CZemInput input;
        FillColumn(input, r.pu, r.mu, r.lu, r.ends);
        const auto y = std_us::AxisSlenderness(code, input, it::ZEM_AXIS_Y, r.mu);
        SCOPED_TRACE(r.lu);
        EXPECT_EQ(r.limit, y.dLimit);
        if (std::isnan(r.klr)) EXPECT_TRUE(std::isnan(y.dKlr));
        else EXPECT_NEAR(r.klr, y.dKlr, 1e-6);
        if (*r.refusal) {
            EXPECT_NE(y.sRefusal.find(r.refusal), std::string::npos) << y.sRefusal;
            EXPECT_TRUE(std::isnan(y.dMc));
        } else {
            EXPECT_EQ("", y.sRefusal);
            EXPECT_NEAR(r.mc, y.dMc, 0.01);
        }
    }
}

// 6.2.6 at the ends of a sway member: its end moments are δs·M2
// (6.6.4.6.1), so past δs 1.4 there is no verdict, even where M2,min
// governs along the length (the along-length moment alone compared with
// 1.4·max(M2, M2,min) let δs 2.0 pass at My 10 kN·m while 30 kN·m was
// refused). The 400 × 400 column above, sway about y with k 1.2, lu 3 m,
// Pu 1500 kN, My 10 kN·m at every station. By hand: along the length k
// 1.0, Pc = π²·1.232239e13/3000² = 13 513.0 kN, Cm 1.0 (equal ends),
// δ = 1/(1 − 1500/(0.75·13 513.0)) = 1.173716; storey ΣPu 75 000 kN with
// ΣPc 400 000 kN: δs = 1/(1 − 0.25) = 1.3333, Mc = δ·max(13.33, 40.5) =
// 47.5355 kN·m; ΣPc 200 000 kN: δs 2.0, no verdict.
TEST(AxisSlenderness, NoVerdictPastOnePointFourAtTheEndsOfASwayMember) {
    zem::RegisterDesignCodes();
    const auto code = static_cast<enZemCode>(0x04200003);
    const struct {
        double sumPc, mc;
        const char* refusal;
    } rows[] = {{400.0e6, 47535517.0, ""}, {200.0e6, kNaN, "end moment is 2 times the first-order, past the 1.4"}};
    for (const auto& r : rows) {
        CZemInput input;
        FillColumn(input, 1.5e6, 10.0e6, 3000.0, {10.0e6, 10.0e6}, false);
        auto* k = new CEffectiveLength();
        k->dKy = k->dKz = 1.2;
        input.AddData(k);
        auto* storey = new CStoreySway();
        storey->adSumPu[0] = storey->adSumPu[1] = 75.0e6;
        storey->adSumPc[0] = storey->adSumPc[1] = r.sumPc;
        input.AddData(storey);
        const auto y = std_us::AxisSlenderness(code, input, it::ZEM_AXIS_Y, 10.0e6);
        SCOPED_TRACE(r.sumPc);
        if (*r.refusal) {
            EXPECT_NE(y.sRefusal.find(r.refusal), std::string::npos) << y.sRefusal;
            EXPECT_TRUE(std::isnan(y.dMc));
        } else {
            EXPECT_EQ("", y.sRefusal);
            EXPECT_NEAR(r.mc, y.dMc, 100.0);
        }
    }
}

// The column P-M checks take the magnified moment of each axis, or give no
// verdict where an axis has none. The 400 × 400 column at lu 4 m, Pu 1500
// kN, ends 60/60 kN·m about y, none about z: Mcy = 81.4245 kN·m as above;
// about z M1/M2 read as +1 (limit 22, k·lu/r 34.64), Mcz = δ·M2,min =
// 1.357075·40.5 = 54.9616 kN·m (the check once took 60 and 0). Without lu
// no verdict, saying which axis; the KDS check calls the same rule on its
// own Ec.
TEST(AxisSlenderness, ColumnChecksTakeTheMagnifiedMomentOfEachAxis) {
    zem::RegisterDesignCodes();
    const auto code = static_cast<enZemCode>(0x04200003);
    const zem::link::CCalcType type(code, ZEM_RC, MEMB_COLUMN);
    zem_us::CRcColumnCalcACI318_19 aci(code);
    CZemInput input;
    FillColumn(input, 1.5e6, 60.0e6, 4000.0, {60.0e6, 60.0e6});
    zem::link::TResultInputList pairs;
    pairs.Add(it::PM_CHECK, new CShallowCopyZemInput(input));
    CZemResult r;
    ASSERT_TRUE(aci.Check(type, pairs, r));
    EXPECT_NEAR(81424487.10, Value(r, it::MOMENT_Y_COLUMN, 0), 0.01);
    EXPECT_NEAR(54961528.79, Value(r, it::MOMENT_Z_COLUMN, 0), 0.01);
    EXPECT_NEAR(1.3570747849, Value(r, it::SLENDER_COLUMN_Y, 2), 1e-9);
    EXPECT_NEAR(4000.0 / (400.0 / std::sqrt(12.0)), Value(r, it::SLENDER_COLUMN_Z, 0), 1e-9);
    EXPECT_EQ(22.0, Value(r, it::SLENDER_COLUMN_Y, 1));
    EXPECT_EQ(22.0, Value(r, it::SLENDER_COLUMN_Z, 1));
    EXPECT_EQ(1.0, Value(r, it::SLENDER_COLUMN_Z, 3));

    CZemInput silent;
    FillColumn(silent, 1.5e6, 60.0e6, 0.0, {60.0e6, 60.0e6});
    CZemResult none;
    std::string why;
    EXPECT_FALSE(std_us::CheckSlenderColumnPM(code, silent, 0.01, 0.08, none, &why));
    EXPECT_NE(why.find("slenderness about y: no unbraced length lu given"), std::string::npos) << why;
    EXPECT_TRUE(std::isnan(Value(none, it::MOMENT_Y_COLUMN, 0)));

    zem_kr::CRcColumnCalcKDS41_30_00_2018 kds;
    zem::link::TResultInputList kdsPairs;
    kdsPairs.Add(it::PM_CHECK, new CShallowCopyZemInput(input));
    CZemResult k;
    ASSERT_TRUE(kds.Check(zem::link::CCalcType(static_cast<enZemCode>(0x00400001), ZEM_RC, MEMB_COLUMN), kdsPairs, k));
    const auto y = std_us::AxisSlenderness(static_cast<enZemCode>(0x00400001), input, it::ZEM_AXIS_Y, 60.0e6);
    EXPECT_GT(y.dDelta, 1.3);
    EXPECT_EQ(y.dMc, Value(k, it::MOMENT_Y_COLUMN, 0));
}

// One reading of k (CEffectiveLength::FactorAbout): the range of its
// bracing, 0.5 up for a braced member and 1.0 up for a sway one (ACI
// 318-19 R6.2.5.1, EN 1992-1-1 (5.15), (5.16)); a k above it is kept (it
// lengthens the member); none given, 1.0 braced and nothing sway.
TEST(MemberReading, EffectiveLengthFactorWithinTheRangeOfItsBracing) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        bool record, braced;
        double k, expected;
    } rows[] = {{false, true, 0.0, 1.0},   {false, false, 0.0, kNaN}, {true, true, 1.0e-4, kNaN},
                {true, true, 0.49, kNaN},  {true, true, 0.5, 0.5},    {true, true, 2.0, 2.0},
                {true, false, 0.99, kNaN}, {true, false, 1.0, 1.0},   {true, false, 2.3, 2.3},
                {true, false, inf, kNaN},  {true, true, kNaN, kNaN},  {true, false, -1.5, kNaN}};
    for (const auto& r : rows) {
        CEffectiveLength k;
        k.dKz = r.k;
        std::string why;
        const double got = CEffectiveLength::FactorAbout(r.record ? &k : nullptr, true, r.braced, &why);
        if (std::isnan(r.expected)) {
            EXPECT_TRUE(std::isnan(got)) << r.k << " braced " << r.braced;
            EXPECT_NE(why.find("about z"), std::string::npos) << why;
        } else {
            EXPECT_EQ(r.expected, got) << r.k << " braced " << r.braced;
        }
    }
}

// One reading of lu and of the member forces across both families: lu only
// from CUnbracedLength (the EN 1992 calculator once took the member length
// in its place, the US one 0, a short column); a group is one load case at
// five stations, its end moments stations 0 and 4 (the US calculators once
// read element 0 of the first and the last group). One group from −40 to
// +40 kN·m (double curvature) and one from 30 to 60 (single, M1/M2 0.5):
// both families take the single-curvature case, the lower limit.
TEST(MemberReading, UnbracedLengthAndMemberForcesReadAlike) {
    CZemInput input;
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(400.0, 600.0, 1));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = 30.0;
    input.AddData(c);
    auto* f = new CForce1D();
    f->Fx = -1.0e6;
    input.AddData(f);
    auto* l = new CMembLength();
    l->dLength = 4000.0;
    input.AddData(l);
    auto* b = new CZemBraced();
    b->bBracedY = true;
    input.AddData(b);
    const std_us::CSlendernessCalculatorRcsUS us(input, nullptr);
    const std_eu::CSlendernessCalculatorRcsEU eu(nullptr, input, nullptr);
    double k = 0, lu = 0, r = 0;
    EXPECT_TRUE(std::isnan(us.GetSlenderUse(it::ZEM_AXIS_Y, k, lu, r)));
    EXPECT_NE(us.GetSlenderRefusal(it::ZEM_AXIS_Y).find("no unbraced length"), std::string::npos);
    EXPECT_TRUE(std::isnan(eu.GetSlenderUse(it::ZEM_AXIS_Y, k, lu, r)));
    auto* u = new CUnbracedLength();
    u->aEntry[0].dValue = 3000.0;
    input.AddData(u);
    EXPECT_NEAR(3000.0 / (600.0 / std::sqrt(12.0)), us.GetSlenderUse(it::ZEM_AXIS_Y, k, lu, r), 1e-9);
    EXPECT_NEAR(3000.0 / (600.0 / std::sqrt(12.0)), eu.GetSlenderUse(it::ZEM_AXIS_Y, k, lu, r), 1e-9);

    auto* m = new CForce1DMember();
    std::array<TForce6, 5> doubleCurve{}, singleCurve{};
    for (int i = 0; i < 5; ++i) {
        doubleCurve[i].v[4] = -40.0e6 + 20.0e6 * i;
        singleCurve[i].v[4] = 30.0e6 + 7.5e6 * i;
    }
    m->aGroup = {doubleCurve};
    input.AddData(m);
    double m01 = 0, m02 = 0;
    EXPECT_EQ(-1.0, us.GetEndMomentRatio(it::ZEM_AXIS_Y));
    ASSERT_TRUE(eu.GetEndMomentForce(it::ZEM_AXIS_Y, m01, m02));
    EXPECT_EQ(-1.0, m01 / m02);
    m->aGroup.push_back(singleCurve);
    EXPECT_EQ(0.5, us.GetEndMomentRatio(it::ZEM_AXIS_Y));
    EXPECT_EQ(28.0, us.GetSlenderLimit(it::ZEM_AXIS_Y));
    ASSERT_TRUE(eu.GetEndMomentForce(it::ZEM_AXIS_Y, m01, m02));
    EXPECT_EQ(30.0e6, m01);
    EXPECT_EQ(60.0e6, m02);
}

}  // namespace unit_member_slenderness_test
