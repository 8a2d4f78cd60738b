// ACI 318-19 beam flexure check and designs, SI and US editions: each
// designed set passes its own check and every lighter candidate of the
// criteria fails it; a demand beyond every candidate gives the candidate
// with the least ratio, flagged not OK.
#include <gtest/gtest.h>

#include <cmath>

#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_beam_design.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_input.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "../property/non_seismic.h"

namespace unit_beam_design_aci_test {

using namespace zem::def;
namespace aci = zem_us::aci318_19;
namespace it = zem::item;

namespace {

TDia Bar(double dia, double area, double fy, double es) {
    TDia d;
    d.Geom.dDia = dia;
    d.Geom.dArea = area;
    d.Matl.dFy = fy;
    d.Matl.dEs = es;
    return d;
}

// A 400 × 600 mm beam, fc' 28 MPa, fy 420 MPa, bars 62.5 mm from the faces
// (SI); or 16 × 24 in, fc' 4000 psi, fy 60000 psi, bars 2.5 in from the
// faces (US). Moments and shear as given, in N·mm and N or lb·in and lb.
void FillBeam(CZemInput& input, bool us, double mPos, double mNeg, double vu) {
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam
    const double b = us ? 16.0 : 400.0, h = us ? 24.0 : 600.0, cc = us ? 2.5 : 62.5;
    const double fy = us ? 60000.0 : 420.0, es = us ? 29.0e6 : 200000.0;
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(b, h, 1));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = us ? 4000.0 : 28.0;
    input.AddData(c);
    auto* option = new CCheckOption();
    option->bConsiderCompositeRebar = true;
    input.AddData(option);
    const TDia main = us ? Bar(1.0, 0.79, fy, es) : Bar(25.4, 506.7, fy, es);
    const TDia tie = us ? Bar(0.375, 0.11, fy, es) : Bar(9.53, 71.33, fy, es);
    auto* r = new CSectionRebarBeam();
    TMainRebarBeam row;
    row.Main.Dia = main;
    row.dCc = cc;
    row.nNum = 2;
    r->Rebar.aTop = {row};
    r->Rebar.aBot = {row};
    r->Rebar.Stirrup.Dia = tie;
    r->Rebar.Stirrup.dSpace = us ? 10.0 : 250.0;
    r->Rebar.nLegs = 2;
    input.AddData(r);
    auto* f = new CForce1D();
    f->Fz = vu;
    input.AddData(f);
    auto* flex = new CForceFlex();
    flex->dMomentPos = mPos;
    flex->dMomentNeg = -mNeg;
    input.AddData(flex);
    auto* crit = new CDesignCriteriaBeam();
    if (us)
        crit->aMainDia = {Bar(0.75, 0.44, fy, es), Bar(0.875, 0.60, fy, es), Bar(1.0, 0.79, fy, es),
                          Bar(1.128, 1.00, fy, es)};
    else
        crit->aMainDia = {Bar(19.1, 286.5, fy, es), Bar(22.2, 387.1, fy, es), Bar(25.4, 506.7, fy, es),
                          Bar(28.6, 642.4, fy, es)};
    crit->aSubDia = us ? std::vector<TDia>{tie, Bar(0.5, 0.20, fy, es)}
                       : std::vector<TDia>{tie, Bar(12.7, 126.7, fy, es)};
    crit->aSpaces = us ? std::vector<double>{4.0, 6.0, 8.0, 10.0, 12.0}
                       : std::vector<double>{100.0, 150.0, 200.0, 250.0, 300.0};
    crit->nLegs = 2;
    crit->nMaxLayer = 2;
    crit->dTopCc = crit->dBotCc = cc;
    input.AddData(crit);
}

enZemCode Code(bool us) { return static_cast<enZemCode>(us ? 0x04204403 : 0x04200003); }

const CEstimateResultData& OnlyEntry(const CZemOutput& out, it::enZemResultItem item) {
    const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
    if (!est) throw std::runtime_error("no estimate");
    const CEstimateResultArray& a = est->GetResult(item);
    if (a.size() != 1u) throw std::runtime_error("not one entry");
    return a.at(0);
}

// The flexure check of the input's beam with `bars` in place of its own.
bool FlexureWith(const CZemInput& input, bool us, bool positive, const CRebarBeam& bars, aci::TBeamFlexure& f) {
    CSectionRebarBeam probe;
    probe.SetRebar(bars);
    CShallowCopyZemInput trial(input);
    trial.ReplaceData(&probe);
    return aci::BeamFlexure(Code(us), trial, positive, f);
}

double FlexureRatio(const CZemInput& input, bool us, bool positive, const CRebarBeam& bars) {
    aci::TBeamFlexure f;
    EXPECT_TRUE(FlexureWith(input, us, positive, bars, f));
    return f.GetRatio();
}

double ShearRatio(const CZemInput& input, bool us, const CRebarBeam& bars) {
    CSectionRebarBeam probe;
    probe.SetRebar(bars);
    CShallowCopyZemInput trial(input);
    trial.ReplaceData(&probe);
    zem_us::CRcBeamCalcACI318_19 calc(us);
    CZemResult r;
    EXPECT_TRUE(calc.CheckShear(trial, r));
    return zem_us::CRcBeamCalcACI318_19::ShearRatio(r);
}

}  // namespace

TEST(BeamDesignACI318_19, FlexureCheckValues) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, false, 250.0e6, 120.0e6, 1000.0);
    zem_us::CRcBeamCalcACI318_19 calc(false);
    CZemResult r;
    ASSERT_TRUE(calc.CheckFlexure(input, true, r));
    auto v = [&](it::enZemResultItem i, int k) { return dynamic_cast<TResult<double>*>(r.GetData(i))->GetResult(k); };
    // 2 D25 at d = 537.5: a = 1013.4·420/(0.85·28·400) = 44.71 mm,
    // φMn = 0.9·1013.4·420·(537.5 − a/2) with the top bars nearly
    // unstressed; demand 250 kN·m
    EXPECT_DOUBLE_EQ(250.0e6, v(it::BEND_POS, 0));
    EXPECT_NEAR(0.9 * 1013.4 * 420.0 * (537.5 - 44.71 / 2.0), v(it::BEND_POS, 1), 0.01 * v(it::BEND_POS, 1));
    EXPECT_DOUBLE_EQ(0.9, v(it::PHI_BEND_POS, 0));
    EXPECT_DOUBLE_EQ(1013.4 / (400.0 * 537.5), v(it::RHO_BEND_POS, 0));
    EXPECT_DOUBLE_EQ(1.4 / 420.0, v(it::RHO_BEND_POS, 2));  // 9.6.1.2: 0.25√28 = 1.32 < 1.4
    // 9.3.3.1: εt = εty + 0.003 = 0.0051 at c = 0.003/0.0081·d = 199.074,
    // plus the top bars' ratio at the stress their strain gives there,
    // 200000·0.003·(199.074 − 62.5)/199.074 = 411.628 MPa (short of fy)
    EXPECT_NEAR(0.85 * 0.85 * 28.0 / 420.0 * 3.0 / 8.1 + 1013.4 / (400.0 * 537.5) * 411.628 / 420.0,
                v(it::RHO_BEND_POS, 1), 1e-8);
    // 24.3.2: fs = 280, cc = 62.5 − 12.7: min(380 − 2.5·49.8, 300)
    EXPECT_DOUBLE_EQ(400.0 - 125.0, v(it::SMAX_CRACK_POS, 0));
    EXPECT_NEAR(380.0 - 2.5 * 49.8, v(it::SMAX_CRACK_POS, 1), 1e-9);
}

// ACI 318-19 9.3.3.1 asks εt ≥ εty + 0.003 of a beam: 0.0051 at fy 420
// (ACI 318-14's 0.004 is not this edition's). 10 D25 (5067 mm²) at the
// bottom of the 400 × 600 beam, 2 D25 at the top, points: the balance by
// hand (a separate script of 22.2) is at c = 213.375, εt = 0.003·(537.5 −
// c)/c = 0.0045571, which 0.004 would pass; ρ = 0.023567 against ρmax =
// 0.85·0.85·28/420·0.003/0.0081 + 1013.4/(400·537.5)·411.628/420 =
// 0.022459 (the top bars at the stress of εt = 0.0051: c = 199.074).
TEST(BeamDesignACI318_19, LeastNetTensileStrainIsYieldStrainPlus0003) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, false, 1.0e6, 0.0, 1000.0);
    CRebarBeam bars = input.GetData<CSectionRebarBeam>()->GetRebar();
    bars.aBot[0].nNum = 10;
    aci::TBeamFlexure f;
    ASSERT_TRUE(FlexureWith(input, false, true, bars, f));
    EXPECT_NEAR(0.0051, f.dEpsTMin, 1e-15);
    EXPECT_NEAR(0.0045571, f.dEpsT, 0.001 * 0.0045571);  // the check's reading stops at a 0.1 % balance
    EXPECT_NEAR(0.0224590, f.dRhoMax, 1e-7);
    EXPECT_GT(f.GetRatio(), 1.0);
    EXPECT_NEAR(0.0051 / f.dEpsT, f.GetRatio(), 1e-12);
}

// The flexure design at either sign, SI and US: the lightest passing bars
// of the criteria; minimum ratio (small moments) and strength govern.
TEST(BeamDesignACI318_19, FlexureLightestPassing) {
    zem::RegisterDesignCodes();
    struct TCase {
        bool us, positive;
        double m;
    } cases[] = {{false, true, 250.0e6}, {false, false, 60.0e6}, {false, true, 600.0e6},
                 {true, true, 2.4e6},    {true, false, 0.5e6}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.us ? "US " : "SI ") << (c.positive ? "+" : "-") << c.m);
        CZemInput input;
        FillBeam(input, c.us, c.positive ? c.m : 0.0, c.positive ? 0.0 : c.m, 1000.0);
        zem_us::CRcBeamCalcACI318_19 calc(c.us);
        CZemOutput out;
        ASSERT_TRUE(calc.DesignFlexure(input, c.positive, out));
        const CEstimateResultData& e = OnlyEntry(out, c.positive ? it::BEND_POS : it::BEND_NEG);
        ASSERT_TRUE(e.IsOK());
        const CRebarBeam& designed = e.GetRebar<CSectionRebarBeam>()->GetRebar();
        EXPECT_LE(FlexureRatio(input, c.us, c.positive, designed), 1.0);
        const double as = designed.GetAs(c.positive ? it::ZEM_SIGN_POSITIVE : it::ZEM_SIGN_NEGATIVE);
        const auto candidates = aci::FlexureCandidates(aci::TFlexureUnits::For(c.us),
                                                       *input.GetData<CDesignCriteriaBeam>(),
                                                       input.GetData<CSectionRebarBeam>()->GetRebar(),
                                                       c.us ? 16.0 : 400.0, c.positive);
        int lighter = 0;
        for (const CRebarBeam& t : candidates) {
            if (t.GetAs(c.positive ? it::ZEM_SIGN_POSITIVE : it::ZEM_SIGN_NEGATIVE) >= as) break;
            ++lighter;
            EXPECT_GT(FlexureRatio(input, c.us, c.positive, t), 1.0) << lighter;
        }
        EXPECT_GT(lighter, 0);
    }
}

TEST(BeamDesignACI318_19, FlexureBeyondEveryCandidateIsFlaggedNotOK) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, false, 2000.0e6, 0.0, 1000.0);
    zem_us::CRcBeamCalcACI318_19 calc(false);
    CZemOutput out;
    ASSERT_TRUE(calc.DesignFlexure(input, true, out));
    const CEstimateResultData& e = OnlyEntry(out, it::BEND_POS);
    EXPECT_FALSE(e.IsOK());
    EXPECT_GT(e.GetRatio(), 1.0);
    const CRebarBeam& designed = e.GetRebar<CSectionRebarBeam>()->GetRebar();
    const double least = FlexureRatio(input, false, true, designed);
    for (const CRebarBeam& t : aci::FlexureCandidates(aci::TFlexureUnits::For(false),
                                                      *input.GetData<CDesignCriteriaBeam>(),
                                                      input.GetData<CSectionRebarBeam>()->GetRebar(), 400.0, true))
        EXPECT_GE(FlexureRatio(input, false, true, t), least);
}

// Stirrups: strength governs at a large shear, the spacing limit d/2 of
// 9.7.6.2.2 at a small one (D10 at 300 > 268.75 fails, 250 passes).
TEST(BeamDesignACI318_19, StirrupsLightestPassing) {
    zem::RegisterDesignCodes();
    struct TCase {
        bool us;
        double vu;
    } cases[] = {{false, 1000.0}, {false, 450.0e3}, {true, 90.0e3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.us ? "US " : "SI ") << c.vu);
        CZemInput input;
        FillBeam(input, c.us, 100.0, 100.0, c.vu);
        zem_us::CRcBeamCalcACI318_19 calc(c.us);
        CZemOutput out;
        ASSERT_TRUE(calc.DesignShear(input, out));
        const CEstimateResultData& e = OnlyEntry(out, it::SHEAR_Z);
        ASSERT_TRUE(e.IsOK());
        const CRebarBeam& designed = e.GetRebar<CSectionRebarBeam>()->GetRebar();
        EXPECT_LE(ShearRatio(input, c.us, designed), 1.0);
        int lighter = 0;
        for (const CRebarBeam& t : aci::StirrupCandidates(*input.GetData<CDesignCriteriaBeam>(),
                                                          input.GetData<CSectionRebarBeam>()->GetRebar())) {
            if (t.GetAsv() >= designed.GetAsv()) break;
            ++lighter;
            EXPECT_GT(ShearRatio(input, c.us, t), 1.0) << lighter;
        }
        EXPECT_GT(lighter, 0);
    }
}

}  // namespace unit_beam_design_aci_test
