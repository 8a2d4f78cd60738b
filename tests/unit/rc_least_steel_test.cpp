// The least shear steel and spacing of columns and walls against hand
// values, and where each edition caps √fc': column ties (ACI 318-19 10.6.2, KDS 14 20 22 4.3.3) with ρw of
// the face in tension; wall bar spacing (11.7.2.1, 11.7.3.1), special
// walls' least ratios (18.10.2.1, 18.10.4.3) and αc from the wall's height
// (11.5.4.3 with 18.10.4.2).
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/us/aci318_19_rc_column.h"
#include "codes/us/aci318_19_rc_wall.h"
#include "codes/us/rcs_rules_aci.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>
#include "../property/non_seismic.h"

namespace unit_rc_least_steel_test {

using namespace zem::def;
namespace it = zem::item;

TDia LeastBar(double dia, double area, double fy) {
    TDia d;
    d.Geom.dDia = dia;
    d.Geom.dArea = area;
    d.Matl = TDiaMatl(fy, 200000.0);
    return d;
}

// The item's values, NaN past the ones it holds (none when it is missing).
struct ItemValues {
    std::vector<double> v;
    double operator[](std::size_t i) const { return i < v.size() ? v[i] : std::nan(""); }
    bool operator==(const ItemValues& o) const { return v == o.v; }
};
ItemValues Values(const CZemResult& r, it::enZemResultItem item) {
    ItemValues out;
    if (const auto* t = dynamic_cast<const TResult<double>*>(r.GetData(item))) t->GetValues(out.v);
    return out;
}

// 600 × 600, f'c 80, twelve D25 (506.7 mm², 4 × 4) at 65 mm, fy 420, ties
// D10 (71.33 mm²) two legs at 200, Pu 2000 kN, Vu 300 kN along y.
// ACI 318-19: Av/s = 0.7133 below Av,min/s = max(0.062√80, 0.35)·600/420 =
// 0.7922, so Table 22.5.5.1 (c): λs = 0.79809, ρw of the face row 4·506.7/
// (600·535) = 0.0063140 (half of all the bars gave 0.0094710), √fc' at 8.3,
// Nu/(6Ag) 0.9259: Vc = 556.61 kN (594.14 with half the bars), 0.5φVc =
// 208.73 kN < 300: the least ties are due, 0.7922 against 0.7133 (ratio
// 1.1106, every other item passing). KDS 14 20 22: Vc = (1 + Nu/(14Ag))·
// (8.3/6)·600·535 = 620.26 kN, φVc/2 = 232.60 < 300: Av,min/s =
// max(0.0625√80, 0.35)·600/420 = 0.7986.
TEST(ColumnLeastTies, DueAboveHalfPhiVc) {
    zem::RegisterDesignCodes();
    CZemInput input;
    zem_test_fixtures::AddNonSeismic(input);  // a gravity column
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(600.0, 600.0, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 80.0;
    input.AddData(concrete);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = LeastBar(25.4, 506.7, 420.0);
    set.dCc = 65.0;
    set.nRow = set.nCol = 4;
    r->Rebar.aMain = {set};
    r->Rebar.Tie.Dia = LeastBar(9.53, 71.33, 420.0);
    r->Rebar.Tie.dSpace = 200.0;
    r->Rebar.nLegsVer = r->Rebar.nLegsHor = 2;
    input.AddData(r);
    auto* f = new CForce1D();
    f->Fx = -2000e3;
    f->Fy = 300e3;
    input.AddData(f);

    zem_us::aci318_19::TColumnShear v;
    ASSERT_TRUE(zem_us::aci318_19::ColumnShear(input, 1, false, v));
    EXPECT_NEAR(v.dPhiVc, 0.75 * 556607.8, 1.0);
    EXPECT_NEAR(v.dAvs, 0.7133, 1e-12);
    EXPECT_NEAR(v.dAvMin, 0.79221, 1e-5);
    EXPECT_NEAR(v.GetRatio(), 0.79221 / 0.7133, 1e-5);
    // below 0.5φVc no least ties are due
    f->Fy = 200e3;
    ASSERT_TRUE(zem_us::aci318_19::ColumnShear(input, 1, false, v));
    EXPECT_EQ(0.0, v.dAvMin);

    f->Fy = 300e3;
    zem_kr::CRcColumnCalcKDS41_30_00_2018 kds;
    CZemResult k;
    ASSERT_TRUE(kds.CheckShear(input, 1, k));
    EXPECT_NEAR(Values(k, it::SHEAR_VALUE_COLUMN_1)[0], 0.75 * 620260.3, 1.0);
    EXPECT_NEAR(Values(k, it::ASV_COLUMN_1)[0], 0.7133, 1e-12);
    EXPECT_NEAR(Values(k, it::ASV_COLUMN_1)[1], 0.79860, 1e-5);
}

// A KDS 41 30 00:2018 wall h × lw, fck, D10 or D13 bars of 400 MPa in two
// curtains at the spacings given, storey 3 m, the whole wall's height hw
// (0: not given), shear Vu, in a special system where asked (else outside
// every seismic system).
CZemInput Wall(double h, double lw, double fck, double dia, double ab, double sv, double sh, double hw, double vu,
               bool special) {
    CZemInput input;
    auto* type = new CMembType();
    type->Element = MEMB_WALL;
    input.AddData(type);
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(h, lw, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = fck;
    input.AddData(concrete);
    auto* length = new CMembLength();
    length->dLength = length->dNetLengthY = length->dNetLengthZ = 3000.0;
    input.AddData(length);
    if (hw > 0.0) {
        auto* param = new CWallParameter();
        param->dWallDimension = hw;
        input.AddData(param);
    }
    auto* rc = new CMemberRebarWall();
    CRebarWall bars;
    bars.Vertical.Dia = bars.Horizontal.Dia = LeastBar(dia, ab, 400.0);
    bars.Vertical.dSpace = sv;
    bars.Horizontal.dSpace = sh;
    bars.Vertical.dCc = 50.0;
    bars.Horizontal.dCc = 40.0;
    rc->SetRebar(bars);
    input.AddData(rc);
    auto* f = new CForce1D();
    f->Fz = vu;
    input.AddData(f);
    if (special) {
        auto* s = new CSeismicProperty();
        s->bSeismic = true;
        s->SystemType = 1;
        input.AddData(s);
    }
    zem_test_fixtures::AddNonSeismic(input);
    return input;
}

// 200 × 1200, fck 24, D13 at 300 vertically and 400 horizontally: an
// ordinary wall's φVc = 0.75·(√24/6)·200·960 = 117.58 kN. At Vu 100 kN >
// φVc/2 shear reinforcement is required: horizontal bars at most lw/5 =
// 240 (400 fails), vertical at most lw/3 = 400; at 50 kN min(3h, 450) only.
TEST(WallLeastSteel, SpacingOfTheLengthWhereShearSteelIsRequired) {
    zem::RegisterDesignCodes();
    zem_kr::CRcWallCalcKDS41_30_00_2018 kds;
    CZemResult r;
    ASSERT_TRUE(kds.CheckShear(Wall(200.0, 1200.0, 24.0, 12.7, 126.7, 300.0, 400.0, 0.0, 100e3, false), r));
    EXPECT_DOUBLE_EQ(240.0, Values(r, it::SMAX_WALL_HOR)[1]);
    EXPECT_DOUBLE_EQ(400.0, Values(r, it::SMAX_WALL_VER)[1]);
    CZemResult low;
    ASSERT_TRUE(kds.CheckShear(Wall(200.0, 1200.0, 24.0, 12.7, 126.7, 300.0, 400.0, 0.0, 50e3, false), low));
    EXPECT_DOUBLE_EQ(450.0, Values(low, it::SMAX_WALL_HOR)[1]);
    EXPECT_DOUBLE_EQ(450.0, Values(low, it::SMAX_WALL_VER)[1]);
}

// A special wall 200 × 3000, fck 30, D10 (71.33 mm², small bars) at 330
// vertically (ρl 0.0023777 of its 10 bars a face) and 350 horizontally (ρt
// 0.0020380), one storey (hw 3 m, hw/lw 1, αc 0.25): φVc =
// 0.75·0.25·√30·600000 = 616.19 kN, so Vu up to φVc/2 = 308.09 kN leaves
// 11.6.1's 0.0012 and 0.0020, which the bars meet; 18.10.2.1 asks 0.0025
// both ways once Vu passes 0.083·√30·600000 = 272.77 kN: at 289 kN the bars
// fail it, at 260 kN they pass. (An ordinary KDS wall reaches 11.6.2 at
// 0.75·(√30/6)·200·2400/2 = 164.32 kN already.)
TEST(WallLeastSteel, SpecialWallsTakeTheSeismicLeastRatios) {
    zem::RegisterDesignCodes();
    zem_kr::CRcWallCalcKDS41_30_00_2018 kds;
    CZemResult above, below;
    ASSERT_TRUE(kds.CheckShear(Wall(200.0, 3000.0, 30.0, 9.53, 71.33, 330.0, 350.0, 3000.0, 289e3, true), above));
    ASSERT_TRUE(kds.CheckShear(Wall(200.0, 3000.0, 30.0, 9.53, 71.33, 330.0, 350.0, 3000.0, 260e3, true), below));
    EXPECT_DOUBLE_EQ(0.0025, Values(above, it::RHO_WALL_VER)[0]);
    EXPECT_DOUBLE_EQ(0.0025, Values(above, it::RHO_WALL_HOR)[0]);
    // 18.10.4.3 (hw/lw ≤ 2): ρl at least ρt, 0.0020380, above 11.6.1's 0.0012
    EXPECT_NEAR(Values(below, it::RHO_WALL_VER)[0], 0.0020380, 1e-7);
    EXPECT_DOUBLE_EQ(0.0020, Values(below, it::RHO_WALL_HOR)[0]);
    EXPECT_NEAR(Values(above, it::RHO_WALL_VER)[1], 0.0023777, 1e-7);
}

// KDS 14 20 80 (18.10.4.1 with 18.10.4.2): a special wall 250 × 4000, fck
// 30, D13 (126.7 mm²) at 300 both ways (ρt 0.0033787), storey 3 m: a wall
// 30 m high takes hw/lw 7.5, αc 1/6 (kds2018::AlphaC): φVn = 0.75·(√30/6 +
// 0.0033787·400)·1e6 = 684.65 + 1013.60 = 1698.26 kN (the storey's 0.75
// gave αc 0.25 and 2040.58; ACI's 0.17 gave 1711.95); a wall of one
// storey, 3 m, 2040.58; a wall whose height is not given is taken as
// slender, 1698.26.
TEST(WallLeastSteel, AlphaCFromTheWholeWall) {
    zem::RegisterDesignCodes();
    zem_kr::CRcWallCalcKDS41_30_00_2018 kds;
    struct Case {
        double hw, phiVn;
    };
    for (const Case c : {Case{30000.0, 1698.26e3}, Case{3000.0, 2040.58e3}, Case{0.0, 1698.26e3}}) {
        SCOPED_TRACE(c.hw);
        CZemResult r;
        ASSERT_TRUE(kds.CheckShear(Wall(250.0, 4000.0, 30.0, 12.7, 126.7, 300.0, 300.0, c.hw, 500e3, true), r));
        EXPECT_NEAR(Values(r, it::SHEAR_WALL)[1], c.phiVn, 10.0);
    }
}

// Where each edition caps √fc' (aci::ShearRootFc): ACI 318-11 11.1.2 the
// whole shear chapter, ACI 318-19 the concrete's own strengths alone
// (22.5.3.1, 22.7.2.1, a wall's αc share). At f'c 100 MPa: the 318-19
// wall's concrete share 0.25·8.3·1e6 = 2.075 MN (2.5 MN uncapped), its
// section limit 0.66·10·1e6 = 6.6 MN as it stands. KDS two-way shear
// (KDS 14 20 22 4.11.2) takes fte = 0.2·8.3 = 1.66 MPa: fck 100, d 200, ρ
// 0.01, b0 2800, an interior column: cu/d 0.22, ks 1.1, kbo 1.0690,
// cotψ 6.4156, vc 2.7552 MPa (3.0318 with fte 0.2·√100).
TEST(ShearRoot, EachEditionCapsWhereItsTextDoes) {
    namespace aci = zem_us::aci;
    const auto si = zem::core::enConcreteUnits::SI;
    EXPECT_DOUBLE_EQ(8.3, aci::ShearRootFc(100.0, si, 2011, aci::ShearRoot::SectionLimit));
    EXPECT_DOUBLE_EQ(8.3, aci::ShearRootFc(100.0, si, 2011, aci::ShearRoot::LeastSteel));
    EXPECT_DOUBLE_EQ(10.0, aci::ShearRootFc(100.0, si, 2019, aci::ShearRoot::SectionLimit));
    EXPECT_DOUBLE_EQ(10.0, aci::ShearRootFc(100.0, si, 2019, aci::ShearRoot::SteelThreshold));
    EXPECT_DOUBLE_EQ(8.3, aci::ShearRootFc(100.0, si, 2019, aci::ShearRoot::ConcreteShear));
    EXPECT_DOUBLE_EQ(100.0, aci::ShearRootFc(1e6, zem::core::enConcreteUnits::US, 2019, aci::ShearRoot::ConcreteShear));
    EXPECT_NEAR(2.075e6, zem_us::aci318_19_wall::ShearStrength(0.25, 1.0, 100.0, 0.0, 0.0, 1e6), 1e-6);
    EXPECT_NEAR(6.6e6, zem_us::aci318_19_wall::ShearStrengthLimit(100.0, 1e6), 1e-6);
    EXPECT_NEAR(2.75525, zem_kr::kds2018slab::TwoWayShearStress(100.0, 1.0, 200.0, 0.01, 2800.0, 0), 1e-5);
}

}  // namespace unit_rc_least_steel_test
