// KDS 41 30 00:2018 wall checks: the vertical-bar layout rule of a wall,
// the representative value of a check item, and the special boundary
// element of a special wall.
#include "calcbase/rc_wall_section.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/kr/part_moment_magnifier_kds.h"
#include "core/calculator_helper.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "def/item_util.h"
#include "def/result_items.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "std_us/rho_calculator_rcs_us.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace unit_kds_wall_check_test {

using namespace zem::def;
namespace it = zem::item;

namespace {

TDia D10() { return TDia(TDiaGeom(71.33, 0.0, 9.53), TDiaMatl(400.0, 200000.0), L"D10"); }

// Two faces of D10 at 400 (cover 50) and D10 at 100 horizontally; endCols
// end-bar columns at 100 at each end.
CRebarWall WallBars(int endCols) {
    CRebarWall r;
    r.Vertical.Dia = D10();
    r.Vertical.dCc = 50.0;
    r.Vertical.dSpace = 400.0;
    r.Horizontal.Dia = D10();
    r.Horizontal.dCc = 40.0;
    r.Horizontal.dSpace = 100.0;
    r.EndVertical.Dia = D10();
    r.EndVertical.dSpace = 100.0;
    r.nEndBarCols = endCols;
    r.nEndBarRows = 2;
    r.bEndBar = endCols > 0;
    return r;
}

}  // namespace

// 10 m wall: 9900 mm between the cover lines at 400 takes 26 bars a face;
// two end columns at 100 leave 9700 mm with 24 bars inside, 28 a face.
TEST(WallBarLayout, CountsAndPlacesBarsByRule) {
    struct Row {
        int endCols, perFace;
    } rows[] = {{0, 26}, {2, 28}};
    for (const Row& row : rows) {
        const CRebarWall r = WallBars(row.endCols);
        const auto bars = zem::calcbase::PlaceWallBars(r, 250.0, 10000.0);
        ASSERT_EQ(static_cast<std::size_t>(2 * row.perFace), bars.size()) << row.endCols;
        EXPECT_NEAR(2 * row.perFace * 71.33, zem::calcbase::WallVerticalSteelArea(r, 10000.0), 1e-9);
        std::vector<double> z;
        for (const auto& b : bars) {
            EXPECT_DOUBLE_EQ(75.0, std::fabs(b.dY));
            if (b.dY > 0.0) z.push_back(b.dZ);
        }
        std::sort(z.begin(), z.end());
        EXPECT_DOUBLE_EQ(-4950.0, z.front());
        EXPECT_DOUBLE_EQ(4950.0, z.back());
        for (std::size_t i = 1; i < z.size(); ++i) {
            EXPECT_GT(z[i] - z[i - 1], 0.0);
            EXPECT_LE(z[i] - z[i - 1], 400.0 + 1e-9);
        }
    }
    // a run of exactly 24 spacings needs no extra bar: 9600 + 2·50
    EXPECT_EQ(25, zem::calcbase::CountWallDistributedBarsPerFace(WallBars(0), 9700.0));
    EXPECT_NEAR(2.0 * 71.33 / (100.0 * 250.0), zem::calcbase::WallHorizontalRatio(WallBars(0), 250.0), 1e-15);
}

// Two values are {demand, capacity}; one value, or a value with its
// limits, stands for itself.
TEST(CheckItemRepresentativeValue, FollowsTheItemTable) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        std::vector<double> values;
        double expected;
    } rows[] = {
        {{35e6, 6576196.6338592293}, 5.3222252844134186},
        {{-35e6, 6576196.6338592293}, -5.3222252844134186},
        {{0.0, 0.0}, 0.0},
        {{27308478.39616}, 27308478.39616},
        {{0.0112, 0.01, 0.08}, 0.0112},
    };
    for (const Row& row : rows) {
        const TResult<double> r(row.values);
        EXPECT_NEAR(row.expected, it::CZemItemUtil::GetRepVal(r), 1e-12) << row.values.size();
    }
    EXPECT_EQ(inf, it::CZemItemUtil::GetRepVal(TResult<double>({5.0, 0.0})));
    EXPECT_EQ(0.0, it::CZemItemUtil::GetRepVal(TResult<double>()));
}

TEST(KdsWallRules, BoundaryElementClauses) {
    using namespace zem_kr::kds2018;
    // lw/(600·0.007) with the drift ratio at its floor, then at 0.01
    EXPECT_NEAR(2380.9523809523807, BoundaryElementDepthLimit(10000.0, 0.0), 1e-9);
    EXPECT_NEAR(1666.6666666666667, BoundaryElementDepthLimit(10000.0, 0.01), 1e-9);
    EXPECT_DOUBLE_EQ(2000.0, BoundaryElementLength(3000.0, 10000.0));  // c − 0.1lw
    EXPECT_DOUBLE_EQ(750.0, BoundaryElementLength(1500.0, 10000.0));   // c/2
    // 250 × 10000, fc' 24: 14 MPa mean stress against 4.8 MPa; 1 MPa below it
    EXPECT_TRUE(IsBoundaryElementStressed(35e6, 0.0, 250.0, 10000.0, 24.0));
    EXPECT_FALSE(IsBoundaryElementStressed(2.5e6, 0.0, 250.0, 10000.0, 24.0));
    // (2/3)√24·2.5e6
    EXPECT_NEAR(8164965.809277259, WallShearStrengthLimit(24.0, 250.0, 10000.0), 1e-6);
}

namespace {

// The 250 × 10000 wall of fc' 24 under 35 MN, in a special system when
// `special`, its boundary elements judged by `method` (0 displacement,
// 1 stress).
std::unique_ptr<CZemInput> SpecialWall(bool special, int method, double fx = -35e6) {
    std::unique_ptr<CZemInput> input(new CZemInput());
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(250.0, 10000.0, 0));
    input->AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 24.0;
    input->AddData(concrete);
    auto* memb = new CMembType();
    memb->Material = ZEM_RC;
    memb->Element = MEMB_WALL;
    input->AddData(memb);
    auto* length = new CMembLength();
    length->dLength = 3500.0;
    input->AddData(length);
    auto* height = new CWallParameter();  // a wall of one storey
    height->dWallDimension = 3500.0;
    input->AddData(height);
    auto* force = new CForce1D();
    force->Fx = fx;
    force->Fz = 35e6;
    force->My = 1e6;
    input->AddData(force);
    auto* rebar = new CMemberRebarWall();
    rebar->SetRebar(WallBars(2));
    input->AddData(rebar);
    auto* seismic = new CSeismicProperty();
    seismic->bSeismic = special;
    seismic->SystemType = special ? 1 : 0;
    seismic->BEMethod = method;
    input->AddData(seismic);
    return input;
}

CZemResult CheckBoundary(const CZemInput& input) {
    zem::RegisterDesignCodes();
    std::unique_ptr<zem::core::IZemCode> code(
        zem::core::CZemCodeFactoryCtrl::CreateZemCode(static_cast<enZemCode>(0x00400001)));
    std::unique_ptr<zem::core::IZemCodeCalc> calc(code->CreateZemCodeCalc(ZEM_RC, MEMB_WALL));
    CZemResult result;
    EXPECT_TRUE(calc && dynamic_cast<zem_kr::CRcWallCalcKDS41_30_00_2018*>(calc.get()));
    if (calc) EXPECT_TRUE(static_cast<zem_kr::CRcWallCalcKDS41_30_00_2018*>(calc.get())->CheckBoundaryElement(input, result));
    return result;
}

double Value(const CZemResult& r, it::enZemResultItem item, int i) {
    const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(item));
    return v ? v->GetResult(i) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

// 14 MPa of mean compression is 0.58 fc': a special wall needs boundary
// elements by the stress rule (18.10.6.3); the displacement rule (18.10.6.2)
// needs the design displacement du, which the input does not give, so a
// wall whose design chose it gets no verdict (at du/hw's floor 0.007 it read
// c of about 8 m against 2381 mm, where a larger drift lowers the limit
// without end); the same wall outside a special system is not judged.
TEST(KdsWallCheck, SpecialWallUnderHighStressNeedsBoundaryElements) {
    const CZemResult stress = CheckBoundary(*SpecialWall(true, 1));
    EXPECT_EQ(0.0, Value(stress, it::BOUNDARY_NEED_WALL, 0));
    EXPECT_EQ(1.0, Value(stress, it::BOUNDARY_NEED_WALL, 1));
    const double c = Value(stress, it::BOUNDARY_C_WALL, 0);
    // 0.85·24·250·0.85c + 0.2fy-ish steel ≈ 35 MN: c between 6 and 9 m
    EXPECT_GT(c, 6000.0);
    EXPECT_LT(c, 9000.0);
    EXPECT_NEAR(c - 1000.0, Value(stress, it::BOUNDARY_LENGTH_WALL, 0), 1e-9);

    {
        zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
        CZemResult displacement;
        EXPECT_FALSE(calc.CheckBoundaryElement(*SpecialWall(true, 0), displacement));
        EXPECT_FALSE(displacement.GetData(it::BOUNDARY_NEED_WALL));
    }

    const CZemResult ordinary = CheckBoundary(*SpecialWall(false, 0));
    EXPECT_EQ(0.0, Value(ordinary, it::BOUNDARY_LENGTH_WALL, 0));
    EXPECT_EQ(0.0, Value(ordinary, it::BOUNDARY_C_WALL, 0));
    EXPECT_NEAR(2380.9523809523807, Value(ordinary, it::BOUNDARY_C_WALL, 1), 1e-9);
    EXPECT_EQ(0.0, Value(ordinary, it::BOUNDARY_NEED_WALL, 0));
    EXPECT_EQ(0.0, Value(ordinary, it::BOUNDARY_NEED_WALL, 1));
}

// A wall whose class the input does not give (no seismic record, or
// declared seismic without its class) may be a special wall or not. The
// 250 × 10000 wall under 35 MN (14 MPa of mean compression, above 0.2·24 =
// 4.8 MPa) needs boundary elements as a special wall (18.10.6.3) and none
// otherwise; its shear strength is a special wall's (KDS 14 20 80 4.5.4:
// φVn 6576.20 kN, below) or another's (KDS 14 20 22 4.10: 4648.58 kN), its
// least ratios a special wall's (18.10.2.1, 18.10.4.3) or another's on the
// shallower d = 0.8lw. Neither the shear nor the boundary elements get a
// verdict, and each says what is missing; the axial force and moment keep
// theirs.
TEST(KdsWallCheck, AWallOfUnknownClassGetsNoShearOrBoundaryVerdict) {
    zem::RegisterDesignCodes();
    zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
    struct Case {
        const char* name;
        bool record;
        const char* missing;
    } const cases[] = {{"no seismic record", false, "no seismic record"},
                       {"seismic without its class", true, "without its frame class"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto input = SpecialWall(true, 1);
        if (k.record)
            input->GetData<CSeismicProperty>()->SystemType = 0;
        else
            input->DeleteData(CSeismicProperty::kType);
        CZemResult shear, boundary, pm, known;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(calc.CheckShear(*input, shear));
        EXPECT_FALSE(calc.CheckBoundaryElement(*input, boundary));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(shear.GetData(it::SHEAR_WALL));
        EXPECT_FALSE(boundary.GetData(it::BOUNDARY_NEED_WALL));
        // one line each, naming the check and what is missing
        for (const char* check : {"wall shear :: ", "wall boundary element :: "}) {
            const size_t at = said.find(check);
            ASSERT_NE(std::string::npos, at) << said;
            EXPECT_NE(std::string::npos, said.substr(at, said.find('\n', at) - at).find(k.missing)) << said;
        }
        const bool ran = calc.CheckAxialFlexure(*input, pm);
        EXPECT_EQ(calc.CheckAxialFlexure(*SpecialWall(false, 1), known), ran);
        EXPECT_EQ(Value(known, it::PNMAX_COLUMN, 0), Value(pm, it::PNMAX_COLUMN, 0));
    }
}

// In-plane shear of the 250 × 10000 wall (hw/lw 0.35, ρt of D10 at 100 on
// two faces, 0.0057064). A special wall (KDS 14 20 80 4.5.4): αc 0.25,
// φVc = 0.75·0.25·√24·2.5e6 = 2296396.63 N in compression, φVs =
// 0.75·0.0057064·400·2.5e6 = 4279800 N. Any other wall (KDS 14 20 22 4.10,
// d = 0.8·lw = 8000): φVc = 0.75·(1/6)·√24·250·8000 = 1224744.87 N, φVs =
// 0.75·0.0057064·400·250·8000 = 3423840 N (the special-wall shares were
// once taken for every wall: 1.9 and 1.25 times these). Net tension takes
// 4.10 with 4.2.1(3) for both, (1/6)(1 + Nu/(3.5Ag))√24·250·8000: 3.5 MN
// gives 0.75·(0.6/6)·√24·2e6 = 734846.92 N, 10 MN (Nu/(3.5Ag) < −1)
// nothing. The capacity is the sum.
TEST(KdsWallCheck, ShearSharesBySpecialWallAndNetTension) {
    struct Row {
        bool special;
        double fx, v1, v2;
    };
    const Row rows[] = {
        {true, -35e6, 2296396.6338592293, 4279800.0}, {true, 0.0, 2296396.6338592293, 4279800.0},
        {true, 3.5e6, 734846.9228349534, 4279800.0},  {true, 1e7, 0.0, 4279800.0},
        {false, -35e6, 1224744.871391589, 3423840.0}, {false, 0.0, 1224744.871391589, 3423840.0},
        {false, 3.5e6, 734846.9228349534, 3423840.0}, {false, 1e7, 0.0, 3423840.0},
    };
    zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
    for (const Row& r : rows) {
        CZemResult result;
        ASSERT_TRUE(calc.CheckShear(*SpecialWall(r.special, 0, r.fx), result)) << r.fx;
        EXPECT_NEAR(r.v1, Value(result, it::SHEAR_VALUE_WALL, 0), 1e-6) << r.special << " " << r.fx;
        EXPECT_NEAR(r.v2, Value(result, it::SHEAR_VALUE_WALL, 1), 1e-6) << r.special << " " << r.fx;
        EXPECT_NEAR(r.v1 + r.v2, Value(result, it::SHEAR_WALL, 1), 1e-6) << r.special << " " << r.fx;
    }
}

// A special wall whose input does not give the whole wall's height takes
// αc of a slender wall (hw/lw ≥ 2, KDS 1/6), the smaller, whatever its
// storey: φVc = 0.75·(1/6)·√24·2.5e6 = 1530931.09 N (0.25 was once read
// from hw/lw = 0, and later from the storey's 3.5 m, which a wall of any
// height has; ACI 318-19's 0.17 gave 1561549.71).
TEST(KdsWallCheck, SpecialWallWithoutHeightTakesTheSmallerAlphaC) {
    for (bool storey : {true, false}) {
        auto input = SpecialWall(true, 0);
        input->DeleteData(CWallParameter::kType);
        if (!storey) input->DeleteData(CMembLength::kType);
        zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
        CZemResult result;
        ASSERT_TRUE(calc.CheckShear(*input, result));
        EXPECT_NEAR(1530931.09, Value(result, it::SHEAR_VALUE_WALL, 0), 0.01) << storey;
    }
    // the table: 1/4 to hw/lw 1.5, 1/6 from 2.0, linear between
    EXPECT_DOUBLE_EQ(0.25, zem_kr::kds2018::AlphaC(1.5));
    EXPECT_NEAR((0.25 + 1.0 / 6.0) / 2.0, zem_kr::kds2018::AlphaC(1.75), 1e-15);
    EXPECT_DOUBLE_EQ(1.0 / 6.0, zem_kr::kds2018::AlphaC(2.0));
}

// A 250 × 1000 wall, 8 m between its in-plane supports (r = 1000/√12 =
// 288.68, k·lu/r = 27.7 at k 1): with no bracing record it is unbraced in
// its plane (limit 22, ACI 318-14 6.2.5 as KDS 14 20 20 4.3.8 adopts it)
// and its moment takes the storey's sway magnifier; without the k a sway
// member needs, or without the storey's figures (6.6.4.6.2), the item is
// refused, not computed with k = 1.0 or the wall alone. Braced in its
// plane without end moments given, M1/M2 is read as +1 (single curvature):
// the limit 22, magnified δns·M2,min (once 34 − 12·0 = 34 neglected it); with
// end moments of ±1 kN·m (double curvature) 34 + 12 = 46, capped at 40,
// neglects it. Out of its plane it is held every 1.5 m: 1500/(250/√12) =
// 20.78 within 22, neglected (without a length there no verdict).
TEST(KdsWallCheck, AWallWithoutABracingRecordIsUnbracedInItsPlane) {
    zem::RegisterDesignCodes();
    auto input = SpecialWall(false, 0, -1.0e6);
    input->DeleteData(CSectionShape::kType);
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(250.0, 1000.0, 0));
    input->AddData(shape);
    auto* length = new CUnbracedLength();
    length->aEntry[0].dValue = 8000.0;
    length->aEntry[1].dValue = 1500.0;
    input->AddData(length);
    zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
    CZemResult refused;
    EXPECT_FALSE(calc.CheckAxialFlexure(*input, refused));

    auto* k = new CEffectiveLength();
    k->dKy = 1.0;
    input->AddData(k);
    CZemResult noStorey;
    EXPECT_FALSE(calc.CheckAxialFlexure(*input, noStorey));
    EXPECT_NEAR(8000.0 / (1000.0 / std::sqrt(12.0)), Value(noStorey, it::SLENDER_WALL_Y, 0), 1e-9);
    EXPECT_EQ(22.0, Value(noStorey, it::SLENDER_WALL_Y, 1));

    const zem_kr::CPartMomentMagnifierRcsKDS41_30_00_2018 part(*input, nullptr);
    auto* storey = new CStoreySway();
    storey->adSumPu[0] = 1.0e6;
    storey->adSumPc[0] = part.GetPc(it::ZEM_AXIS_Y);
    input->AddData(storey);
    CZemResult sway;
    ASSERT_TRUE(calc.CheckAxialFlexure(*input, sway));
    EXPECT_EQ(0.0, Value(sway, it::SLENDER_NEGLECT_WALL, 0));
    const double deltaS = part.GetDelta(it::ZEM_AXIS_Y, false);
    EXPECT_GT(deltaS, 1.0);
    EXPECT_EQ(deltaS * part.GetDeltaAlongLength(it::ZEM_AXIS_Y), Value(sway, it::DELTA_NS_WALL, 0));
    // M2,min = Pu(15 + 0.03·1000) = 45 kN·m above δs times the 1 kN·m given
    EXPECT_NEAR(part.GetDeltaAlongLength(it::ZEM_AXIS_Y) * 45.0e6, Value(sway, it::MOMENT_Y_COLUMN, 0), 1e-3);
    EXPECT_NEAR(1500.0 / (250.0 / std::sqrt(12.0)), Value(sway, it::SLENDER_WALL_Z, 0), 1e-9);
    EXPECT_EQ(1.0, Value(sway, it::SLENDER_NEGLECT_WALL_Z, 0));

    auto* record = new CZemBraced();
    record->bBracedY = true;
    input->AddData(record);
    CZemResult braced;
    ASSERT_TRUE(calc.CheckAxialFlexure(*input, braced));
    EXPECT_EQ(22.0, Value(braced, it::SLENDER_WALL_Y, 1));
    EXPECT_EQ(0.0, Value(braced, it::SLENDER_NEGLECT_WALL, 0));
    const double deltaNs = part.GetDelta(it::ZEM_AXIS_Y, true);
    EXPECT_GT(deltaNs, 1.0);
    EXPECT_NEAR(deltaNs * 45.0e6, Value(braced, it::MOMENT_Y_COLUMN, 0), 1e-3);

    auto* ends = new CForce1DMember();
    std::array<TForce6, 5> diagram{};
    for (int i = 0; i < 5; ++i) diagram[i].v[4] = 1.0e6 * (1.0 - i / 2.0);  // 1 to −1 kN·m
    ends->aGroup = {diagram};
    input->AddData(ends);
    CZemResult doubleCurvature;
    ASSERT_TRUE(calc.CheckAxialFlexure(*input, doubleCurvature));
    EXPECT_EQ(40.0, Value(doubleCurvature, it::SLENDER_WALL_Y, 1));
    EXPECT_EQ(1.0, Value(doubleCurvature, it::SLENDER_NEGLECT_WALL, 0));
    EXPECT_NEAR(1.0e6, Value(doubleCurvature, it::MOMENT_Y_COLUMN, 0), 1e-9);
}

// The ρt the in-plane shear strength needs, which caps the minimum ρl of
// 11.6.2, is taken on the section the check takes Vs on: h·0.8lw for a wall
// outside a special system (KDS 14 20 22 4.10), h·lw for a special wall.
// φVc 1 MN, Vu 4 MN: 3e6/(0.75·400·250·8000) = 0.005 and 3e6/(0.75·400·2.5e6)
// = 0.004, both under 0.0025 + 0.5·(2.5 − 0.35)·(0.0057064 − 0.0025). A
// special wall up to hw/lw 2 also takes ρl at least its ρt, 0.0057064
// (ACI 318-14 18.10.4.3 as KDS 14 20 80 adopts it).
TEST(KdsWallCheck, MinimumVerticalRatioCapOnTheCheckedSection) {
    zem::RegisterDesignCodes();
    for (bool special : {false, true}) {
        auto input = SpecialWall(special, 0);
        zem::core::CCalculatorHelper helper(static_cast<enZemCode>(0x00400001), *input, nullptr);
        const auto* rho = dynamic_cast<const std_us::CRhoCalculatorRcsUS*>(helper.GetRho());
        ASSERT_TRUE(rho);
        EXPECT_NEAR(special ? 0.0057064 : 0.005, rho->GetRhominWall(it::RHO_WALL_VER, 4e6, 1e6, 0.0), 1e-7) << special;
    }
}

}  // namespace unit_kds_wall_check_test
