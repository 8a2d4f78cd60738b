// ACI 318-19 capacity design of special moment frames: probable moments
// against hand calculations, the capacity-design shear (18.6.5.1,
// 18.7.6.1.1) and the rule that drops Vc (18.6.5.2, 18.7.6.2.1), through the
// beam and column shear checks.
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_capacity_design.h"
#include "codes/us/aci318_19_rc_column.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "link/calc_type.h"
#include "link/section_builder.h"
#include "link/zem_doc.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "../property/non_seismic.h"

namespace unit_capacity_design_test {

namespace aci = zem_us::aci318_19;
using namespace zem::def;

namespace {

const auto kSI = static_cast<enZemCode>(0x04200003);

TDia Bar(double dia, double area, double fy) {
    TDia d;
    d.Geom.dDia = dia;
    d.Geom.dArea = area;
    d.Matl = TDiaMatl(fy, 200000.0);
    return d;
}

TMainRebarBeam Row(double area, double cc, double fy) {
    TMainRebarBeam row;
    row.Main.Dia = Bar(25.4, area, fy);
    row.dCc = cc;
    row.nNum = 1;
    return row;
}

void AddSection(CZemInput& input, ISectionShape* outline, double fc) {
    zem_test_fixtures::AddNonSeismic(input);  // a gravity member until AddFrame says otherwise
    auto* shape = new CSectionShape();
    shape->SetShape(outline);
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = fc;
    input.AddData(concrete);
}

void AddSection(CZemInput& input, double b, double h, double fc) {
    AddSection(input, zem::link::CSectionBuilder::CreateRectangle(b, h, 0), fc);
}

// A frame of the class SystemType names (1 special, 2 intermediate, 3
// ordinary) resisting earthquake effects.
void AddFrame(CZemInput& input, int systemType) {
    input.DeleteData(CSeismicProperty::kType);
    auto* s = new CSeismicProperty();
    s->bSeismic = true;
    s->SystemType = systemType;
    input.AddData(s);
}

void AddSMF(CZemInput& input) { AddFrame(input, 1); }

// The default beam: 400 × 600, fc' 24, bottom 4 D25 and top 2 D25 at
// 62.23 mm, compression bars counted, D10 stirrups 2 legs at 300, fy 400,
// clear span 5400, Vu 1 kN, Nu 1 kN compression, a sagging moment of
// 1 kN·m (the bottom bars in tension).
void FillBeam(CZemInput& input, double fx = -1000.0) {
    AddSection(input, 400.0, 600.0, 24.0);
    auto* rebar = new CSectionRebarBeam();
    rebar->Rebar.aBot = {Row(4 * 506.7, 62.23, 400.0)};
    rebar->Rebar.aTop = {Row(2 * 506.7, 62.23, 400.0)};
    rebar->Rebar.nLegs = 2;
    rebar->Rebar.Stirrup.Dia = Bar(9.53, 71.33, 400.0);
    rebar->Rebar.Stirrup.dSpace = 300.0;
    input.AddData(rebar);
    auto* option = new CCheckOption();
    option->bConsiderCompositeRebar = true;
    input.AddData(option);
    auto* length = new CMembLength();
    length->dLength = 6000.0;
    length->dNetLengthY = length->dNetLengthZ = 5400.0;
    input.AddData(length);
    auto* f = new CForce1D();
    f->Fx = fx;
    f->Fz = 1000.0;
    f->My = 1.0e6;
    input.AddData(f);
}

// A column b × h with four corner bars of `area` at 60 mm from the faces,
// fc' 28, fy 420, ties D10 two legs at 150, axial force Pu (compression
// positive), clear height 2900.
void FillColumn(CZemInput& input, double b, double h, double area, double pu) {
    AddSection(input, b, h, 28.0);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(25.4, area, 420.0);
    set.dCc = 60.0;
    set.nRow = set.nCol = 2;
    r->Rebar.aMain = {set};
    r->Rebar.Tie.Dia = Bar(9.53, 71.33, 420.0);
    r->Rebar.Tie.dSpace = 150.0;
    r->Rebar.nLegsVer = r->Rebar.nLegsHor = 2;
    input.AddData(r);
    auto* length = new CMembLength();
    length->dLength = 3500.0;
    length->dNetLengthY = length->dNetLengthZ = 2900.0;
    input.AddData(length);
    auto* f = new CForce1D();
    f->Fx = -pu;
    input.AddData(f);
}

// The item's values; a missing item reads as NaNs, so a case indexing it
// fails rather than reads past the end.
std::vector<double> Values(const CZemResult& r, zem::item::enZemResultItem item) {
    std::vector<double> v;
    const auto* t = dynamic_cast<const TResult<double>*>(r.GetData(item));
    if (t) t->GetValues(v);
    if (v.empty()) v.assign(8, std::nan(""));
    return v;
}

}  // namespace

// b 300, d 440 (h 500), As 1500, fc' 28, fy 420 (R18.6.5): T = 1500·1.25·420
// = 787.5 kN, a = T/(0.85·28·300) = 110.29 mm, Mpr = T(d − a/2) = 303.07
// kN·m. The moment calculator balances the forces within 0.1 % of T.
TEST(AciProbableMoment, SinglyReinforcedBeamByHand) {
    zem::RegisterDesignCodes();
    CZemInput input;
    AddSection(input, 300.0, 500.0, 28.0);
    auto* rebar = new CSectionRebarBeam();
    rebar->Rebar.aBot = {Row(1500.0, 60.0, 420.0)};
    input.AddData(rebar);
    double mpr = 0.0;
    ASSERT_TRUE(aci::ProbableMomentBeam(kSI, input, false, mpr));
    EXPECT_NEAR(mpr / 1e6, 303.07, 0.05);
    // no top bars: no hogging strength
    std::string why;
    EXPECT_FALSE(aci::ProbableMomentBeam(kSI, input, true, mpr, &why));
    EXPECT_EQ("no tension bars", why);
}

// A 400 × 400 column with two corner bars on each face at Pu = 0 is the
// doubly reinforced beam of the same bars: the P-M strength with the bars
// at 1.25fy meets the beam's moment calculator (both within its 0.1 %
// force balance); the square gives the same Mpr about y and z; an axial
// force above Po (5.1 MN here) has no Mpr.
TEST(AciProbableMoment, ColumnAtZeroAxialForceIsTheDoublyReinforcedBeam) {
    zem::RegisterDesignCodes();
    CZemInput column;
    FillColumn(column, 400.0, 400.0, 506.7, 0.0);
    double aboutY = 0.0, aboutZ = 0.0;
    ASSERT_TRUE(aci::ProbableMomentColumn(kSI, column, 1, aboutY));
    ASSERT_TRUE(aci::ProbableMomentColumn(kSI, column, 2, aboutZ));
    EXPECT_NEAR(aboutZ / aboutY, 1.0, 1e-9);

    CZemInput beam;
    AddSection(beam, 400.0, 400.0, 28.0);
    auto* rebar = new CSectionRebarBeam();
    rebar->Rebar.aBot = {Row(2 * 506.7, 60.0, 420.0)};
    rebar->Rebar.aTop = {Row(2 * 506.7, 60.0, 420.0)};
    beam.AddData(rebar);
    auto* option = new CCheckOption();
    option->bConsiderCompositeRebar = true;
    beam.AddData(option);
    double mprBeam = 0.0;
    ASSERT_TRUE(aci::ProbableMomentBeam(kSI, beam, false, mprBeam));
    EXPECT_NEAR(aboutY / mprBeam, 1.0, 2e-3);

    CZemInput crushed;
    FillColumn(crushed, 400.0, 400.0, 506.7, 6.0e6);
    std::string why;
    EXPECT_FALSE(aci::ProbableMomentColumn(kSI, crushed, 1, aboutY, &why));
    EXPECT_NE(std::string::npos, why.find("axial"));
}

// Mpr is an upper bound of the moment (R18.6.5): every bar counts, the
// compression bars too, whatever the check option says. 500 × 900, f'c 24,
// bars at 1.25·550 MPa, top 12 × 770 mm² (2.2 % of b·d, d 840), bottom
// 6 × 770 mm², both rows 60 mm from their faces, option off. By an
// independent strain-compatibility solver (bars as points, the block's
// concrete displaced by the compression bars): hogging Mpr 4137.1 kN·m
// (2646.3 with the bottom bars left out), sagging 2490.9 (2173.5); over a
// clear span of 6 m with no gravity shear Ve = 1104.7 kN, where the bars
// left out gave 803.3 kN (27 % low, unsafe).
TEST(AciProbableMoment, EveryBarCountsWhateverTheOption) {
    zem::RegisterDesignCodes();
    CZemInput input;
    AddSection(input, 500.0, 900.0, 24.0);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam top = Row(770.0, 60.0, 550.0), bottom = Row(770.0, 60.0, 550.0);
    top.Main.Dia.Geom.dDia = bottom.Main.Dia.Geom.dDia = 31.3;
    top.nNum = 12;
    bottom.nNum = 6;
    rebar->Rebar.aTop = {top};
    rebar->Rebar.aBot = {bottom};
    input.AddData(rebar);
    auto* option = new CCheckOption();
    option->bConsiderCompositeRebar = false;
    input.AddData(option);
    double neg = 0.0, pos = 0.0;
    ASSERT_TRUE(aci::ProbableMomentBeam(kSI, input, true, neg));
    ASSERT_TRUE(aci::ProbableMomentBeam(kSI, input, false, pos));
    EXPECT_NEAR(neg / 1e6, 4137.1, 4.1);
    EXPECT_NEAR(pos / 1e6, 2490.9, 2.5);
    auto* length = new CMembLength();
    length->dLength = length->dNetLengthY = length->dNetLengthZ = 6000.0;
    input.AddData(length);
    AddSMF(input);
    aci::TCapacityShear ve;
    ASSERT_TRUE(aci::BeamCapacityDesignShear(kSI, input, ve));
    EXPECT_NEAR(ve.dVe / 1e3, 1104.7, 1.1);
}

TEST(AciCapacityShear, ClauseRules) {
    // 18.6.5.1: (256.56 + 493.58) kN·m over 5.4 m plus 1 kN of gravity shear
    EXPECT_NEAR(aci::BeamCapacityShear(256.56e6, 493.58e6, 5400.0, 1000.0), 139914.81, 0.01);
    // 18.7.6.1.1: never below the factored shear
    EXPECT_DOUBLE_EQ(2.0 * 200e6 / 2900.0, aci::ColumnCapacityShear(200e6, 200e6, 2900.0, 1000.0));
    EXPECT_DOUBLE_EQ(500e3, aci::ColumnCapacityShear(200e6, 200e6, 2900.0, 500e3));
    // 18.6.5.2 / 18.7.6.2.1: both conditions, each at its limit (Ag fc'/20 = 288 kN)
    struct Row {
        double vEq, vReq, pu;
        bool noVc;
    };
    const Row rows[] = {{50.0, 100.0, 0.0, true},      {49.9, 100.0, 0.0, false},   {100.0, 100.0, 287999.0, true},
                        {100.0, 100.0, 288000.0, false}, {100.0, 100.0, -1e6, true}};
    for (const Row& r : rows)
        EXPECT_EQ(r.noVc, aci::ConcreteShearNeglected(r.vEq, r.vReq, r.pu, 240000.0, 24.0)) << r.vEq << " " << r.pu;
}

// The default beam: not in a special moment frame it is checked for Vu with
// φ(Vc + Vs) = 187005.92; in one, for Ve = (256.56 + 493.58)/5.4 + 1 =
// 139.92 kN with Vc = 0 (earthquake shear 139.92 − 1 > half, Pu 1 kN <
// 288 kN): φVs = 0.75·2·71.33·400·537.77/300 = 76718.27. Given Mpr replace
// the computed ones; the seismic part of Fz is no gravity shear; above
// Ag fc'/20 of compression Vc counts again.
TEST(AciCapacityShear, BeamShearCheckInASpecialMomentFrame) {
    zem::RegisterDesignCodes();
    zem_us::CRcBeamCalcACI318_19 calc(false);
    CZemInput ordinary;
    FillBeam(ordinary);
    CZemResult r0;
    ASSERT_TRUE(calc.CheckShear(ordinary, r0));
    EXPECT_NEAR(Values(r0, zem::item::SHEAR_Z)[1], 187005.92, 0.01);

    CZemInput smf;
    FillBeam(smf);
    AddSMF(smf);
    double neg = 0.0, pos = 0.0;
    ASSERT_TRUE(aci::ProbableMomentBeam(kSI, smf, true, neg));
    ASSERT_TRUE(aci::ProbableMomentBeam(kSI, smf, false, pos));
    EXPECT_NEAR(neg / 1e6, 256.56, 0.3);
    EXPECT_NEAR(pos / 1e6, 493.58, 0.5);
    CZemResult r1;
    ASSERT_TRUE(calc.CheckShear(smf, r1));
    EXPECT_DOUBLE_EQ((neg + pos) / 5400.0 + 1000.0, Values(r1, zem::item::SHEAR_Z)[0]);
    EXPECT_NEAR(Values(r1, zem::item::SHEAR_Z)[1], 76718.27, 0.01);
    EXPECT_EQ(0.0, Values(r1, zem::item::SHEAR_VALUE_Z)[0]);

    auto* given = new CProbableMomentStrengthBeam();
    given->Mpr.SetMpr(TProbableMomentBeam::MPR_NEGATIVE, 300e6);
    given->Mpr.SetMpr(TProbableMomentBeam::MPR_POSITIVE, 500e6);
    smf.AddData(given);
    smf.GetData<CForce1D>()->dSeis_Fz = 800.0;
    CZemResult r2;
    ASSERT_TRUE(calc.CheckShear(smf, r2));
    EXPECT_DOUBLE_EQ(800e6 / 5400.0 + 200.0, Values(r2, zem::item::SHEAR_Z)[0]);

    CZemInput compressed;
    FillBeam(compressed, -300000.0);
    AddSMF(compressed);
    CZemResult r3;
    ASSERT_TRUE(calc.CheckShear(compressed, r3));
    EXPECT_GT(Values(r3, zem::item::SHEAR_VALUE_Z)[0], 0.0);

    // without a clear span there is no capacity-design shear: the member
    // length (6000, between the joints' centres) is no clear span, and
    // would give (Mpr1 + Mpr2)/6000 in place of /5400, 10 % below
    compressed.GetData<CMembLength>()->dNetLengthY = 0.0;
    compressed.GetData<CMembLength>()->dNetLengthZ = 0.0;
    for (bool record : {true, false}) {
        if (!record) compressed.DeleteData(CMembLength::kType);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(calc.CheckShear(compressed, r3));
        EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("no clear span")) << record;
    }
}

// 18.6.5.2(a) with the earthquake's share of Vu not given: Mpr 300 and 200
// kN·m over 5.4 m, VEq = 92.59 kN, Vu 150 kN. Ve takes Vg = Vu, 92.59 + 150
// = 242.59 kN; the Vc decision takes Vg = 0, max(92.59, 150) = 150 kN, whose
// half 75 kN the earthquake shear passes: Vc = 0 (with Vg = Vu it read half
// of 242.59, 121.30 kN, and kept Vc). A share given (10 kN: Vg 140, Ve
// 232.59, half 116.30 > 92.59) keeps Vc.
TEST(AciCapacityShear, WithoutTheEarthquakesShareVcIsDropped) {
    zem::RegisterDesignCodes();
    zem_us::CRcBeamCalcACI318_19 calc(false);
    CZemInput smf;
    FillBeam(smf);
    AddSMF(smf);
    auto* given = new CProbableMomentStrengthBeam();
    given->Mpr.SetMpr(TProbableMomentBeam::MPR_NEGATIVE, 300e6);
    given->Mpr.SetMpr(TProbableMomentBeam::MPR_POSITIVE, 200e6);
    smf.AddData(given);
    smf.GetData<CForce1D>()->Fz = 150e3;
    CZemResult r;
    ASSERT_TRUE(calc.CheckShear(smf, r));
    EXPECT_NEAR(Values(r, zem::item::SHEAR_Z)[0], 500e6 / 5400.0 + 150e3, 1e-6);
    EXPECT_EQ(0.0, Values(r, zem::item::SHEAR_VALUE_Z)[0]);
    EXPECT_NEAR(Values(r, zem::item::SHEAR_Z)[1], 76718.27, 0.01);

    smf.GetData<CForce1D>()->dSeis_Fz = 10e3;
    CZemResult shared;
    ASSERT_TRUE(calc.CheckShear(smf, shared));
    EXPECT_NEAR(Values(shared, zem::item::SHEAR_Z)[0], 500e6 / 5400.0 + 140e3, 1e-6);
    EXPECT_GT(Values(shared, zem::item::SHEAR_VALUE_Z)[0], 0.0);
}

// A column of a special moment frame with Mpr about z of 200 kN·m given:
// shear along y takes Ve = 2·200/2.9 = 137.93 kN with Vc = 0; a factored
// shear of 500 kN governs instead, and then the earthquake share is under
// half and Vc counts.
TEST(AciCapacityShear, ColumnShearAlongEachAxis) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillColumn(input, 400.0, 600.0, 506.7, 10000.0);
    AddSMF(input);
    auto* given = new CProbableMomentStrengthColumn();
    given->Mpr.SetMpr(TProbableMomentColumn::MPR_ABOUT_Z, 200e6);
    input.AddData(given);
    aci::TColumnShear v;
    ASSERT_TRUE(aci::ColumnShear(input, 1, false, v));
    EXPECT_DOUBLE_EQ(400e6 / 2900.0, v.dVu);
    EXPECT_EQ(0.0, v.dPhiVc);
    // about y none is given: computed from the section, the largest over
    // its P-M curve, never below the Mpr at the column's own Pu
    aci::TColumnShear z;
    ASSERT_TRUE(aci::ColumnShear(input, 2, false, z));
    double mprY = 0.0;
    ASSERT_TRUE(aci::ProbableMomentColumn(kSI, input, 1, mprY));
    aci::TProbableMomentPeak peak;
    ASSERT_TRUE(aci::PeakProbableMomentColumn(kSI, input, 1, peak));
    EXPECT_DOUBLE_EQ(2.0 * peak.dMpr / 2900.0, z.dVu);
    EXPECT_GT(peak.dMpr, mprY);
    EXPECT_TRUE(z.bCapacity && z.capacity.bPeak);
    // the given Mpr about z is taken as it stands
    EXPECT_FALSE(v.capacity.bPeak);
    EXPECT_EQ(200e6, v.capacity.dMpr);

    input.GetData<CForce1D>()->Fy = 500e3;
    ASSERT_TRUE(aci::ColumnShear(input, 1, false, v));
    EXPECT_EQ(500e3, v.dVu);
    EXPECT_GT(v.dPhiVc, 0.0);
}

// 18.7.6.1.1 over the column's axial range. 500 x 500, f'c 28, twelve
// D25 (506.7 mm2) four a face at 65 mm from the faces, fy 420 (1.25 fy =
// 525), clear height 2.9 m, Pu 500 kN. By strain compatibility (python:
// the block 0.85 f'c beta1 c with beta1 0.85, eps_cu 0.003, Es 200 GPa,
// the concrete the bars displace taken off): Mpr at Pn = 500 kN is
// 632.115 kN m, Ve = 2 * 632.115/2.9 = 435.94 kN; the largest Mpr over the
// curve is 723.746 kN m with the displaced concrete by the share of each
// bar inside the block, as the engine takes it (723.61 with whole bars
// displaced), at c = 232.0 mm, Pn = 1993.56 kN, Ve = 499.135 kN, 14 %
// more. The check takes the largest, whatever Pu, and says so in its
// item {Ve, 2Mpr/lu, Mpr, Pn there, 1}.
TEST(AciCapacityShear, AColumnTakesTheLargestMprOfItsCurve) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillColumn(input, 500.0, 500.0, 506.7, 500.0e3);
    auto* bars = input.GetData<CSectionRebarColumn>();
    bars->Rebar.aMain.front().nRow = bars->Rebar.aMain.front().nCol = 4;
    bars->Rebar.aMain.front().dCc = 65.0;
    double atPu = 0.0;
    ASSERT_TRUE(aci::ProbableMomentColumn(kSI, input, 1, atPu));
    EXPECT_NEAR(632.115e6, atPu, 0.01e6);
    aci::TProbableMomentPeak peak;
    ASSERT_TRUE(aci::PeakProbableMomentColumn(kSI, input, 1, peak));
    EXPECT_NEAR(723.746e6, peak.dMpr, 0.01e6);
    EXPECT_NEAR(1993.56e3, peak.dPn, 1.0e3);
    aci::TProbableMomentPeak aboutZ;
    ASSERT_TRUE(aci::PeakProbableMomentColumn(kSI, input, 2, aboutZ));
    EXPECT_NEAR(peak.dMpr / aboutZ.dMpr, 1.0, 1e-9);  // the square alike about z

    AddSMF(input);
    zem_us::CRcColumnCalcACI318_19 calc(kSI);
    zem::link::TResultInputList pairs;
    pairs.Add(zem::item::SHEAR_COLUMN_2, new CShallowCopyZemInput(input));
    CZemResult r;
    ASSERT_TRUE(calc.Check(zem::link::CCalcType(kSI, ZEM_RC, MEMB_COLUMN), pairs, r));
    const std::vector<double> ve = Values(r, aci::VE_COLUMN_2);
    ASSERT_EQ(5u, ve.size());
    EXPECT_NEAR(499.135e3, ve[0], 0.01e3);
    EXPECT_DOUBLE_EQ(2.0 * peak.dMpr / 2900.0, ve[0]);
    EXPECT_EQ(ve[0], ve[1]);
    EXPECT_EQ(peak.dMpr, ve[2]);
    EXPECT_EQ(peak.dPn, ve[3]);
    EXPECT_EQ(1.0, ve[4]);
    EXPECT_EQ(ve[0], Values(r, zem::item::SHEAR_COLUMN_2)[0]);
    // the same column at any other axial force takes the same Ve
    input.GetData<CForce1D>()->Fx = -3.0e6;
    CZemResult r2;
    ASSERT_TRUE(calc.Check(zem::link::CCalcType(kSI, ZEM_RC, MEMB_COLUMN), pairs, r2));
    EXPECT_EQ(ve[0], Values(r2, aci::VE_COLUMN_2)[0]);
}

// A circle D 400 takes its whole area Ag = pi 200^2 = 125 663.71 mm2 (the
// shape draws an inscribed 64-gon of 125 461.94 mm2), fc' 30, eight bars of
// 500 mm2 at 60 mm, no ties, Pu 188 300 N: bw = D, d = 0.8 D = 320
// (22.5.2.2), rho_w of the three bars beyond a line through the centre and
// two bars (the least on either side of any such line; d = 0.8 D stands
// for their centroid) = 1500 / (400 * 320) = 0.01171875 (cube root
// 0.227140; half of all eight gave 0.25),
// lambda_s = sqrt(2 / (1 + 320/250)) = 0.936586 (Table 22.5.5.1 (c)):
// phi Vc = 0.75 (0.66 * 0.936586 * 0.227140 * sqrt(30) + 188 300 / (6 Ag))
// 400 * 320 = 97 802.426 N (105 232.586 with half the bars). In a special moment frame
// with Ve = 2 Mpr / lu from Mpr 100 kN m, Pu lies below Ag fc'/20 =
// 188 495.56 N (above the 64-gon's 188 192.91): Vc = 0 (18.7.6.2.1).
TEST(AciCapacityShear, ACircleColumnTakesItsWholeArea) {
    zem::RegisterDesignCodes();
    CZemInput input;
    AddSection(input, zem::link::CSectionBuilder::CreateCircle(200.0, 0), 30.0);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(25.4, 500.0, 420.0);
    set.dCc = 60.0;
    set.nRow = 8;
    set.nCol = 1;
    r->Rebar.aMain = {set};
    r->Rebar.Tie.Dia = Bar(9.53, 71.33, 420.0);
    r->Rebar.nLegsVer = r->Rebar.nLegsHor = 2;
    input.AddData(r);
    auto* f = new CForce1D();
    f->Fx = -188300.0;
    input.AddData(f);
    aci::TColumnShear v;
    ASSERT_TRUE(aci::ColumnShear(input, 1, false, v));
    EXPECT_NEAR(97802.426, v.dPhiVc, 1e-3);

    AddSMF(input);
    auto* length = new CMembLength();
    length->dLength = length->dNetLengthY = length->dNetLengthZ = 3000.0;
    input.AddData(length);
    auto* given = new CProbableMomentStrengthColumn();
    given->Mpr.SetMpr(TProbableMomentColumn::MPR_ABOUT_Z, 100e6);
    input.AddData(given);
    ASSERT_TRUE(aci::ColumnShear(input, 1, false, v));
    EXPECT_DOUBLE_EQ(200e6 / 3000.0, v.dVu);
    EXPECT_EQ(0.0, v.dPhiVc);
}

namespace {

// A square column 500 × 500, f'c 28, twelve bars of 506.7 mm² (4 × 4 on
// the perimeter) at 65 mm, fy 420, ties D10 two legs at 150; Pu 100 kN;
// clear heights about y and z as given.
void FillFrameColumn(CZemInput& input, double luAboutY, double luAboutZ) {
    AddSection(input, 500.0, 500.0, 28.0);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(25.4, 506.7, 420.0);
    set.dCc = 65.0;
    set.nRow = set.nCol = 4;
    r->Rebar.aMain = {set};
    r->Rebar.Tie.Dia = Bar(9.53, 71.33, 420.0);
    r->Rebar.Tie.dSpace = 150.0;
    r->Rebar.nLegsVer = r->Rebar.nLegsHor = 2;
    input.AddData(r);
    auto* length = new CMembLength();
    length->dLength = 3500.0;
    length->dNetLengthY = luAboutY;
    length->dNetLengthZ = luAboutZ;
    input.AddData(length);
    auto* f = new CForce1D();
    f->Fx = -100e3;
    f->Fy = f->Fz = 100e3;
    input.AddData(f);
}

}  // namespace

// ACI 318-19 18.4.2.3 (intermediate frames): 400 × 600, f'c 28, fy 420,
// bottom 4 × 506.7 mm² and top 3 × 506.7 mm², both 62.5 mm from their
// faces, clear span 5.4 m. By the independent strain-compatibility script
// (every bar, fy, φ = 1): Mn 422.67 kN·m sagging, 321.73 hogging, so
// (a) = 744.40/5.4 + Vg. Vu 150 kN of which 100 kN seismic: (a) 187.85,
// (b) 50 + 2·100 = 250, the lesser 187.85; 40 kN seismic: (a) 247.85,
// (b) 110 + 80 = 190; no seismic part given: (b) not known, (a) 287.85.
// Vc still counts (18.6.5.2 is for special frames only).
TEST(FrameDesignShear, IntermediateBeamTakesTheLesserOfItsTwoBounds) {
    zem::RegisterDesignCodes();
    struct Case {
        double seismic, ve;
    };
    for (const Case c : {Case{100e3, 187.85e3}, Case{40e3, 190.0e3}, Case{0.0, 287.85e3}}) {
        SCOPED_TRACE(c.seismic);
        CZemInput input;
        AddSection(input, 400.0, 600.0, 28.0);
        auto* rebar = new CSectionRebarBeam();
        rebar->Rebar.aBot = {Row(506.7, 62.5, 420.0)};
        rebar->Rebar.aBot[0].nNum = 4;
        rebar->Rebar.aTop = {Row(506.7, 62.5, 420.0)};
        rebar->Rebar.aTop[0].nNum = 3;
        rebar->Rebar.nLegs = 2;
        rebar->Rebar.Stirrup.Dia = Bar(9.53, 71.33, 420.0);
        rebar->Rebar.Stirrup.dSpace = 200.0;
        input.AddData(rebar);
        auto* length = new CMembLength();
        length->dLength = 6000.0;
        length->dNetLengthY = length->dNetLengthZ = 5400.0;
        input.AddData(length);
        auto* f = new CForce1D();
        f->Fz = 150e3;
        f->dSeis_Fz = c.seismic;
        input.AddData(f);
        AddFrame(input, 2);
        aci::TCapacityShear ve;
        ASSERT_TRUE(aci::BeamCapacityDesignShear(kSI, input, ve));
        EXPECT_TRUE(ve.eRule == aci::FrameShearRule::Intermediate);
        EXPECT_NEAR(ve.dVe, c.ve, 0.003 * c.ve);
        CZemResult r;
        ASSERT_TRUE(zem_us::CRcBeamCalcACI318_19(false).CheckShear(input, r));
        EXPECT_DOUBLE_EQ(ve.dVe, Values(r, zem::item::SHEAR_Z)[0]);
        EXPECT_GT(Values(r, zem::item::SHEAR_VALUE_Z)[0], 0.0);
    }
}

// 18.4.3.1(a) and 18.3.3: 2·Mn/lu with the largest Mn over the P-M curve
// (fy, φ = 1; the independent script: 688.22 kN·m near Pn 2544 kN). An
// intermediate frame's column over 2.9 m: 474.63 kN along both axes. An
// ordinary frame's column 1.8 m clear bending about z (shear along y,
// 1.8 m ≤ 5·500) is short: 764.68 kN; 2.9 m clear about y (shear along z,
// above 2.5 m) is not: the factored 100 kN. A special frame's: 2·Mpr/lu
// with the bars at 1.25fy, 723.59 kN·m: 499.03 kN, Vc = 0 (Pu 100 kN <
// Ag·f'c/20 = 350 kN). The KDS 41 30 00:2018 column check takes the same
// (its stress block at fck 28 is ACI's) for a column its record says is not
// in a piloti storey; without the record (KDS 41 17 00, the safe reading) the
// ordinary frame's column takes the intermediate frame's 474.63 kN along z.
TEST(FrameDesignShear, ColumnsOfEachFrameClass) {
    zem::RegisterDesignCodes();
    struct Case {
        int system;
        double luAboutY, luAboutZ, veAlongY, veAlongZ;
        bool noVc;
    };
    const Case cases[] = {{2, 2900.0, 2900.0, 474.63e3, 474.63e3, false},
                          {3, 2900.0, 1800.0, 764.68e3, 100e3, false},
                          {1, 2900.0, 2900.0, 499.03e3, 499.03e3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        CZemInput input;
        FillFrameColumn(input, c.luAboutY, c.luAboutZ);
        AddFrame(input, c.system);
        auto* piloti = new CZemColumnPiloti();
        piloti->PilotiType = 0;
        input.AddData(piloti);
        for (int axis : {1, 2}) {
            SCOPED_TRACE(axis);
            const double expected = axis == 1 ? c.veAlongY : c.veAlongZ;
            aci::TColumnShear v;
            ASSERT_TRUE(aci::ColumnShear(input, axis, false, v));
            EXPECT_NEAR(v.dVu, expected, 0.002 * expected);
            zem_kr::CRcColumnCalcKDS41_30_00_2018 kds;
            CZemResult r;
            ASSERT_TRUE(kds.CheckShear(input, axis, r));
            const auto item = axis == 1 ? zem::item::SHEAR_COLUMN_1 : zem::item::SHEAR_COLUMN_2;
            EXPECT_NEAR(Values(r, item)[0], expected, 0.002 * expected);
            const double phiVc =
                Values(r, axis == 1 ? zem::item::SHEAR_VALUE_COLUMN_1 : zem::item::SHEAR_VALUE_COLUMN_2)[0];
            EXPECT_EQ(c.noVc, phiVc == 0.0);
        }
        if (c.system == 3) {
            input.DeleteData(CZemColumnPiloti::kType);
            CZemResult r;
            ASSERT_TRUE(zem_kr::CRcColumnCalcKDS41_30_00_2018().CheckShear(input, 2, r));
            EXPECT_NEAR(Values(r, zem::item::SHEAR_COLUMN_2)[0], 474.63e3, 0.002 * 474.63e3);
        }
    }
}

// KDS 14 20 80 (as ACI 318-14 18.6.5): a special frame's beam 400 × 700,
// fck 35, d 635, D13 stirrups (126.7 mm²) two legs at 150, fyt 420; Vu
// 300 kN of which 200 kN seismic; Mpr 700 and 500 kN·m given, ln 6.3 m:
// Ve = 1200/6.3 + 100 = 290.48 kN, so Vu governs; its earthquake part
// 190.48 ≥ 300/2 and Pu 0 < Ag·fck/20: Vc = 0. φVn = φVs =
// 0.75·2·126.7·420·635/150 = 337.91 kN, where φVc =
// 0.75·(√35/6)·400·635 = 187.84 kN was counted (525.74).
TEST(FrameDesignShear, KdsSpecialFrameBeamDropsVc) {
    zem::RegisterDesignCodes();
    auto fill = [](CZemInput& input) {
        AddSection(input, 400.0, 700.0, 35.0);
        auto* rebar = new CSectionRebarBeam();
        rebar->Rebar.aBot = {Row(4 * 506.7, 65.0, 400.0)};
        rebar->Rebar.aTop = {Row(2 * 506.7, 65.0, 400.0)};
        rebar->Rebar.nLegs = 2;
        rebar->Rebar.Stirrup.Dia = Bar(12.7, 126.7, 420.0);
        rebar->Rebar.Stirrup.dSpace = 150.0;
        input.AddData(rebar);
        auto* length = new CMembLength();
        length->dLength = 7000.0;
        length->dNetLengthY = length->dNetLengthZ = 6300.0;
        input.AddData(length);
        auto* f = new CForce1D();
        f->Fz = 300e3;
        f->dSeis_Fz = 200e3;
        input.AddData(f);
        auto* given = new CProbableMomentStrengthBeam();
        given->Mpr.SetMpr(TProbableMomentBeam::MPR_NEGATIVE, 700e6);
        given->Mpr.SetMpr(TProbableMomentBeam::MPR_POSITIVE, 500e6);
        input.AddData(given);
    };
    zem_kr::CRcBeamCalcKDS41_30_00_2018 kds;
    CZemInput ordinary, special;
    fill(ordinary);
    fill(special);
    AddSMF(special);
    CZemResult r0, r1;
    ASSERT_TRUE(kds.CheckShear(ordinary, r0));
    ASSERT_TRUE(kds.CheckShear(special, r1));
    EXPECT_NEAR(Values(r0, zem::item::SHEAR_Z)[1], 525.74e3, 10.0);
    EXPECT_DOUBLE_EQ(300e3, Values(r1, zem::item::SHEAR_Z)[0]);
    EXPECT_NEAR(Values(r1, zem::item::SHEAR_Z)[1], 337.91e3, 10.0);
    EXPECT_EQ(0.0, Values(r1, zem::item::SHEAR_VALUE_Z)[0]);
}

}  // namespace unit_capacity_design_test
