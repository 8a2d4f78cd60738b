// Beam shear of ACI 318-19 and KDS 41 30 00:2018 against hand values: d
// and ρw from the face the moment puts in tension; ACI 318-19 torsion with
// shear (22.7, 9.5.4, 9.6.4, 9.7.5) through the beam check; the strut angle
// both editions read.
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>
#include "../property/non_seismic.h"

namespace unit_rc_beam_shear_torsion_test {

using namespace zem::def;
namespace it = zem::item;

TDia TorsionBar(double dia, double area) {
    TDia d;
    d.Geom.dDia = dia;
    d.Geom.dArea = area;
    d.Matl = TDiaMatl(420.0, 200000.0);
    return d;
}

// 400 × 600, f'c 30, 4 D25 (506.7 mm²) bottom and 2 D25 top, 65 mm from
// the faces to their centres (d 535), closed D13 stirrups (126.7 mm²) two
// legs at 150, two D16 skin bars (198.6 mm²) on each face, all fy 420;
// Vu 250 kN with a sagging moment of 100 kN·m (the bottom bars in
// tension), Tu as given, the shear angle as given (0: none).
CZemInput TorsionBeam(double tu, double degrees = 0.0) {
    CZemInput input;
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(400.0, 600.0, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 30.0;
    input.AddData(concrete);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam bottom, top;
    bottom.Main.Dia = top.Main.Dia = TorsionBar(25.4, 506.7);
    bottom.dCc = top.dCc = 65.0;
    bottom.nNum = 4;
    top.nNum = 2;
    rebar->Rebar.aBot = {bottom};
    rebar->Rebar.aTop = {top};
    rebar->Rebar.nLegs = 2;
    rebar->Rebar.Stirrup.Dia = TorsionBar(12.7, 126.7);
    rebar->Rebar.Stirrup.dSpace = 150.0;
    rebar->Rebar.Skin.Main.Dia = TorsionBar(15.9, 198.6);
    rebar->Rebar.Skin.nNum = 2;
    input.AddData(rebar);
    auto* force = new CForce1D();
    force->Fz = 250e3;
    force->My = 100e6;
    force->Mx = tu;
    input.AddData(force);
    if (degrees > 0.0) {
        auto* angle = new CShearAngle();
        angle->dDegree = degrees;
        input.AddData(angle);
    }
    return input;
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

// 300 × 600 without stirrups, f'c 30: bottom 4 D25 (2026.8 mm²) at 62.5 mm,
// top 2 D16 (397.2 mm²) at `ccTop`; Vu 60 kN, My as given.
CZemInput FaceBeam(double my, double ccTop) {
    CZemInput input;
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(300.0, 600.0, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 30.0;
    input.AddData(concrete);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam bottom, top;
    bottom.Main.Dia = TorsionBar(25.4, 506.7);
    top.Main.Dia = TorsionBar(15.9, 198.6);
    bottom.nNum = 4;
    top.nNum = 2;
    bottom.dCc = 62.5;
    top.dCc = ccTop;
    rebar->Rebar.aBot = {bottom};
    rebar->Rebar.aTop = {top};
    input.AddData(rebar);
    auto* force = new CForce1D();
    force->Fz = 60e3;
    force->My = my;
    input.AddData(force);
    return input;
}

// Table 22.5.5.1 (c), d 537.5, λs = √(2/(1 + 0.004·537.5)) = 0.79682:
// sagging, ρw = 2026.8/(300·537.5) = 0.012569, φVc = 81.00 kN; hogging,
// the top bars in tension, ρw = 0.0024633, φVc = 47.05 kN, short of Vu
// 60 kN where the bottom bars' 81.00 passed it. KDS 14 20 22 4.2.1 takes d
// alone: top bars at 80 mm, hogging d 520, φVc = 0.75·(√30/6)·300·520 =
// 106.81 kN (sagging 110.40 on d 537.5). My = 0 gives no sign: either face
// may be in tension, and the one of the least strength is taken, the top
// bars (ACI φVc 47.05 kN, and 46.54 on d 520 with λs 0.80582, ρw 0.0025462;
// KDS the shallower d, 106.81), not the bottom bars' 81.00 (+72 %).
TEST(BeamShearFace, DAndRhoWFromTheFaceInTension) {
    zem::RegisterDesignCodes();
    zem_us::CRcBeamCalcACI318_19 aci(false);
    zem_kr::CRcBeamCalcKDS41_30_00_2018 kds;
    struct Case {
        double my, ccTop, aci, kds;
    };
    for (const Case c : {Case{50e6, 62.5, 80995.8, 110400.3}, Case{0.0, 62.5, 47046.6, 110400.3},
                         Case{-50e6, 62.5, 47046.6, 110400.3}, Case{-50e6, 80.0, 46539.8, 106805.9},
                         Case{0.0, 80.0, 46539.8, 106805.9}}) {
        SCOPED_TRACE(c.my);
        SCOPED_TRACE(c.ccTop);
        CZemResult r, k;
        ASSERT_TRUE(aci.CheckShear(FaceBeam(c.my, c.ccTop), r));
        if (c.aci > 0.0) EXPECT_NEAR(Values(r, it::SHEAR_VALUE_Z)[0], c.aci, 0.1);
        ASSERT_TRUE(kds.CheckShear(FaceBeam(c.my, c.ccTop), k));
        EXPECT_NEAR(Values(k, it::SHEAR_VALUE_Z)[0], c.kds, 0.1);
    }
}

// Without the moment's sign (My 0) the strength takes the face of the least
// Vc + Vs, while the section limit (22.5.1.2), the spacing limit (9.7.6.2.2)
// and the Av,min threshold (9.6.3.1) each take their own least favourable
// face. By an independent script of the clauses (python, SI):
//  200 × 300, f'c 100, no stirrups, bottom 2 D19 (283.53 mm²) at 49.5 (d
//  250.5), top 2 D22 (380.13) at 76 (d 224), Vu 19.81 kN: φVc 46.19 kN of
//  the bottom (top 47.30); φVn,max = 0.75(Vc + 0.66√100·bw·d) 269.06 kN of
//  the top (the bottom's 294.19), s max d/2 = 112.0 of the top (125.25);
//  under Vu 29 kN, Av,min (9.6.3.1) above 0.75·0.083·√100·200·224 = 27.89
//  kN of the top (the bottom's 31.19 would ask none): 0.62·200/420 =
//  0.29524 mm²/mm.
//  T, web 200 × 1000, f'c 35, 8 D25 at 87.5 (d 912.5) bottom, 4 D29 at 54.4
//  (d 945.6) top, three legs D13 (fyt 420) at 150, Vu 414.9 kN: strength
//  of the bottom (φVn 911.70 kN, top 924.11); the required Vs of the top,
//  553.2 − 177.85 = 375.35 kN, passes 0.33√35·200·945.6 = 369.22: s max
//  d/4 = 236.4 where the bottom's 355.00 < 356.30 keeps d/2 = 456.25.
CZemInput FaceLimitBeam(bool tee, double my, double vu = 0.0) {
    const auto bar = [](double dia) { return TorsionBar(dia, std::atan(1.0) * dia * dia); };
    CZemInput input;
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam
    auto* shape = new CSectionShape();
    shape->SetShape(tee ? zem::link::CSectionBuilder::CreateT(800.0, 1000.0, 200.0, 150.0, 0)
                        : zem::link::CSectionBuilder::CreateRectangle(200.0, 300.0, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = tee ? 35.0 : 100.0;
    input.AddData(concrete);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam bottom, top;
    bottom.Main.Dia = tee ? bar(25.0) : TorsionBar(19.0, 283.53);
    top.Main.Dia = tee ? bar(29.0) : TorsionBar(22.0, 380.13);
    bottom.nNum = tee ? 8 : 2;
    top.nNum = tee ? 4 : 2;
    bottom.dCc = tee ? 87.5 : 49.5;
    top.dCc = tee ? 54.4 : 76.0;
    rebar->Rebar.aBot = {bottom};
    rebar->Rebar.aTop = {top};
    if (tee) {
        rebar->Rebar.nLegs = 3;
        rebar->Rebar.Stirrup.Dia = bar(13.0);
        rebar->Rebar.Stirrup.dSpace = 150.0;
    }
    input.AddData(rebar);
    auto* force = new CForce1D();
    force->Fz = vu > 0.0 ? vu : tee ? 414.9e3 : 19.81e3;
    force->My = my;
    input.AddData(force);
    return input;
}

TEST(BeamShearFace, EachLimitOfItsOwnFaceWithoutASign) {
    zem::RegisterDesignCodes();
    zem_us::CRcBeamCalcACI318_19 aci(false);
    CZemResult r, t;
    ASSERT_TRUE(aci.CheckShear(FaceLimitBeam(false, 0.0), r));
    EXPECT_NEAR(Values(r, it::SHEAR_VALUE_Z)[0], 46192.1, 0.1);
    EXPECT_NEAR(Values(r, it::SHEAR_MAX_Z)[1], 269059.4, 0.1);
    EXPECT_NEAR(Values(r, it::SMAX_CODE_SHEAR_Z)[1], 112.0, 1e-9);
    EXPECT_EQ(Values(r, it::ASV_SHEAR_Z)[1], 0.0);
    CZemResult m;
    ASSERT_TRUE(aci.CheckShear(FaceLimitBeam(false, 0.0, 29e3), m));
    EXPECT_NEAR(Values(m, it::ASV_SHEAR_Z)[1], 0.62 * 200.0 / 420.0, 1e-9);
    ASSERT_TRUE(aci.CheckShear(FaceLimitBeam(true, 0.0), t));
    EXPECT_NEAR(Values(t, it::SHEAR_Z)[1], 911695.7, 0.1);
    EXPECT_NEAR(Values(t, it::SMAX_CODE_SHEAR_Z)[1], 236.4, 1e-9);
    EXPECT_NEAR(Values(t, it::SHEAR_MAX_Z)[1], 683094.8, 0.1);
    // a sign given reads its own face: sagging keeps the bottom's limits
    CZemResult sag;
    ASSERT_TRUE(aci.CheckShear(FaceLimitBeam(false, 1e6), sag));
    EXPECT_NEAR(Values(sag, it::SHEAR_MAX_Z)[1], 294187.1, 0.1);
    EXPECT_NEAR(Values(sag, it::SMAX_CODE_SHEAR_Z)[1], 125.25, 1e-9);
    ASSERT_TRUE(aci.CheckShear(FaceLimitBeam(true, 1e6), sag));
    EXPECT_NEAR(Values(sag, it::SMAX_CODE_SHEAR_Z)[1], 456.25, 1e-9);
}

// By an independent script of the clauses: stirrup centreline 45.95 mm in
// (65 − 25.4/2 − 12.7/2), Aoh 156 545.6 mm², ph 1632.4 mm, Ao 133 063.8;
// φTth = 0.75·0.083·√30·240000²/2000 = 9.82 kN·m, so Tu 60 kN·m needs
// torsion reinforcement; At/s = 60e6/(1.5·Ao·420) = 0.7157; Vc (Table
// 22.5.5.1 (b), ρw 0.009471) 163.68 kN, Av/s = (250/0.75 − 163.68)e3/
// (420·535) = 0.7550, so (Av + 2At)/s 2.1865 against 2·126.7/150 = 1.6893;
// Al = 0.7157·1632.4 = 1168.4 mm² (Al,min 146.2) against the skin bars'
// 794.4; the combined stress 2.625 MPa within 0.75(Vc/(bw·d) + 0.66√30)
// = 3.285; φTn 70.81 kN·m. The beam fails by 1.471 (Al), where without Tu
// its shear alone gives 250/407.45 = 0.614.
TEST(AciBeamTorsion, TorsionWithShearByHand) {
    zem::RegisterDesignCodes();
    zem_us::CRcBeamCalcACI318_19 calc(false);
    CZemResult with, without;
    ASSERT_TRUE(calc.CheckShear(TorsionBeam(60e6), with));
    ASSERT_TRUE(calc.CheckShear(TorsionBeam(0.0), without));
    EXPECT_NEAR(Values(with, it::TORSION_AST)[0], 2.1865, 1e-4);
    EXPECT_NEAR(Values(with, it::TORSION_AST)[1], 1.6893, 1e-4);
    EXPECT_NEAR(Values(with, it::TORSION_ASL)[0], 1168.36, 0.01);
    EXPECT_NEAR(Values(with, it::TORSION_ASL)[1], 794.4, 1e-9);
    EXPECT_NEAR(Values(with, it::TORSION_STRESS)[0], 2.6252, 1e-4);
    EXPECT_NEAR(Values(with, it::TORSION_STRESS)[1], 3.2849, 1e-4);
    EXPECT_NEAR(Values(with, it::TORSION)[1], 70.809e6, 1e3);
    EXPECT_NEAR(Values(with, it::TORSION_SMAX_PH)[1], 204.05, 1e-9);
    EXPECT_NEAR(zem_us::CRcBeamCalcACI318_19::ShearRatio(with), 1168.36 / 794.4, 1e-4);
    EXPECT_NEAR(zem_us::CRcBeamCalcACI318_19::ShearRatio(without), 0.6136, 1e-4);
    EXPECT_FALSE(without.IsExist(it::TORSION));
    // the torsion item alone gives the same items
    CZemResult alone;
    ASSERT_TRUE(calc.CheckTorsion(TorsionBeam(60e6), alone));
    EXPECT_EQ(Values(with, it::TORSION_AST), Values(alone, it::TORSION_AST));
    EXPECT_FALSE(alone.IsExist(it::SHEAR_Z));
}

// 9.5.4.1: below φTth = 9.82 kN·m torsion may be neglected: no At, no
// minimums, no spacing limit of 9.7.5.1, and the torsion strength reported
// is at least φTth; the shear's Av/s alone remains.
TEST(AciBeamTorsion, BelowTheThresholdTorsionIsNeglected) {
    zem::RegisterDesignCodes();
    CZemResult r;
    ASSERT_TRUE(zem_us::CRcBeamCalcACI318_19(false).CheckShear(TorsionBeam(9.0e6), r));
    EXPECT_NEAR(Values(r, it::TORSION_AST)[0], 0.7550, 1e-4);
    EXPECT_EQ(0.0, Values(r, it::TORSION_ASL)[0]);
    EXPECT_FALSE(r.IsExist(it::TORSION_SMAX_PH));
    EXPECT_NEAR(zem_us::CRcBeamCalcACI318_19::ShearRatio(r), 0.6136, 1e-4);
}

// 22.7.6.1 (KDS 14 20 22 4.5.4): θ within 30° to 60°. At 15° the KDS
// torsion strength was 2·Ao·At·fyt·cot 15°/s, 3.7 times that at 45°; now
// neither edition gives a torsion verdict outside the range, and 30° is
// taken as it stands (ACI φTn 70.81·cot 30° = 122.64 kN·m).
TEST(BeamTorsionAngle, OutsideThirtyToSixtyDegreesNoVerdict) {
    zem::RegisterDesignCodes();
    zem_us::CRcBeamCalcACI318_19 aci(false);
    zem_kr::CRcBeamCalcKDS41_30_00_2018 kds;
    for (double degrees : {15.0, 29.9, 60.1, 75.0}) {
        SCOPED_TRACE(degrees);
        CZemResult r;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(aci.CheckShear(TorsionBeam(60e6, degrees), r));
        EXPECT_FALSE(kds.CheckTorsion(TorsionBeam(60e6, degrees), r));
        EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("outside 30 to 60 degrees"));
    }
    CZemResult r30;
    ASSERT_TRUE(aci.CheckShear(TorsionBeam(60e6, 30.0), r30));
    EXPECT_NEAR(Values(r30, it::TORSION)[1], 70.809e6 * 1.7320508, 2e3);
    CZemResult k30;
    EXPECT_TRUE(kds.CheckTorsion(TorsionBeam(60e6, 30.0), k30));
}

}  // namespace unit_rc_beam_shear_torsion_test
