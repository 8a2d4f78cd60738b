// Slab strip flexure, long-term deflection factor, Wood–Armer moments, the
// KDS 41 30 00:2018 slab layer design and beam design against hand values.
#include "calcbase/slab_design_moments.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "core/zem_code_factory.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "lib/tol/tolerance.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "slab_test_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include "../property/non_seismic.h"

namespace unit_slab_design_test {

using namespace zem::def;
namespace slab = zem_kr::kds2018slab;
namespace it = zem::item;

namespace {

const enZemCode kKds = static_cast<enZemCode>(0x00400001);

TDia Bar(double dia, double area) { return TDia(TDiaGeom(area, 0.0, dia), TDiaMatl(400.0, 200000.0), L"D"); }

// A 250 mm slab, fck 24, D10 at 100 each face and way at cover 50 (d 200),
// design criteria D10/D13/D16 at 100..300 with cover 62.233 to the bar axis.
std::unique_ptr<CZemInput> SlabInput(double mx, double my, double mxy, double fx = 0.0) {
    std::unique_ptr<CZemInput> input =
        slab_test::StripEachFaceAndWay(250.0, slab_test::Layer(Bar(9.53, 71.33), 50.0, 100.0));
    auto* force = new CForce2D();
    force->Mx = mx;
    force->My = my;
    force->Mxy = mxy;
    force->Fx = fx;
    input->AddData(force);
    auto* criteria = new CDesignCriteriaSlab();
    criteria->aDia = {Bar(9.53, 71.33), Bar(12.7, 126.7), Bar(15.9, 198.6)};
    criteria->aSpace = {100.0, 150.0, 200.0, 250.0, 300.0};
    for (double& c : criteria->aCover) c = 62.233;
    input->AddData(criteria);
    return input;
}

// Designs the bottom x layer; entries of the item.
CEstimateResultArray DesignBottomX(const CZemInput& input, bool* ok = nullptr) {
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    CZemOutput output;
    zem::link::TResultItemList items;
    items.push_back(it::SLAB_BEND_X_BOT);
    const bool done = calc.Design(zem::link::CCalcType(kKds, ZEM_RC, MEMB_SLAB), ZEM_MODE_DESIGN, items, input, output);
    if (ok) *ok = done;
    const auto* estimate = dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE));
    return estimate ? estimate->GetResult(it::SLAB_BEND_X_BOT) : CEstimateResultArray();
}

}  // namespace

// D13 at 200 (0.6335 mm²/mm), d 160, h 200, fck 24, fy 400:
// a = 0.6335·400/(0.85·24) = 12.42 mm, Mn = 0.6335·400·(160 − 6.21)
// = 38971 N·mm/mm, tension-controlled, φMn = 0.85·Mn = 33126 N·mm/mm; a
// strip one metre wide carries 1000 times as much.
TEST(SlabStripFlexure, HandValueAndStripWidth) {
    zem::RegisterDesignCodes();
    CZemInput input;
    zem::core::CZemPartHelper parts(kKds, input, nullptr);
    const slab::TStripFlexure perMm = slab::StripFlexure(parts, 1.0, 200.0, 160.0, 126.7 / 200.0, 24.0, 400.0, 2e5);
    ASSERT_TRUE(perMm.bValid);
    EXPECT_NEAR(perMm.dMn, 38971.0, 0.001 * 38971.0);
    EXPECT_DOUBLE_EQ(0.85, perMm.dPhi);
    EXPECT_NEAR(perMm.GetPhiMn(), 33126.0, 0.001 * 33126.0);
    const slab::TStripFlexure perM = slab::StripFlexure(parts, 1000.0, 200.0, 160.0, 126.7 / 200.0, 24.0, 400.0, 2e5);
    EXPECT_NEAR(perM.dMn / 1000.0, perMm.dMn, 1e-6 * perMm.dMn);
    // No bars or a depth outside the slab: no strength.
    EXPECT_FALSE(slab::StripFlexure(parts, 1.0, 200.0, 160.0, 0.0, 24.0, 400.0, 2e5).bValid);
    EXPECT_FALSE(slab::StripFlexure(parts, 1.0, 200.0, 210.0, 0.5, 24.0, 400.0, 2e5).bValid);
}

// ACI 318-19 24.2.4.1.1 with ρ' 0.005 (1 + 50ρ' = 1.25).
TEST(SlabDeflection, LongTermFactorTable) {
    const struct { double xi, lambda; } rows[] = {{2.0, 1.6}, {1.4, 1.12}, {1.2, 0.96}, {1.0, 0.8}};
    for (const auto& r : rows) EXPECT_NEAR(slab::LongTermFactor(r.xi, 0.005), r.lambda, 1e-12) << r.xi;
    EXPECT_DOUBLE_EQ(2.0, slab::LongTermFactor(2.0, 0.0));
}

// The suites' slab (MeshedSlab.json): D10 at 100 on each face at cover 50
// (d 200), span 5 m, immediate deflection 0.002 mm, ξ 1.4, half the load
// sustained. ρ' = 0.7133/200 = 0.0035665 on b·d, λΔ = 1.4/1.178325 =
// 1.188127; the long-term deflection is λΔ·0.5·0.002 + 0.5·0.002 =
// 0.0021881 mm. A share that is not given (0) takes the safe side
// max(λΔ, 1)·0.002, here λΔ·0.002.
TEST(SlabDeflection, LongTermOfTheSustainedShareOnBD) {
    for (const double share : {0.5, 0.0}) {
        SCOPED_TRACE(share);
        std::unique_ptr<CZemInput> input = SlabInput(0.0, 0.0, 0.0);
        auto* length = new CMembLength();
        length->dLength = 5000.0;
        input->AddData(length);
        auto* param = new CDeflectionParameter();
        param->dShortLimit = param->dLongLimit = 360.0;
        param->dSustainRatio = share;
        param->SetTimeFactor(TDeflectionTimeFactor(TDeflectionTimeFactor::OPTION_USER, 1.4));
        auto* byAnal = new CDeflectionMethodParamByAnal();
        for (double& d : byAnal->aDeflection) d = 0.002;
        param->pMethod.reset(byAnal);
        input->AddData(param);
        zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
        CZemResult result;
        ASSERT_TRUE(calc.CheckDeflection(*input, result));
        const auto& v = dynamic_cast<const TResult<double>*>(result.GetData(it::SLAB_DEFL_LONG_1))->Values();
        const double lambda = 1.4 / (1.0 + 50.0 * 71.33 / 100.0 / 200.0);
        EXPECT_NEAR(lambda, 1.1881272145, 1e-10);
        EXPECT_NEAR(v.at(0), share > 0.0 ? 0.0021881272 : lambda * 0.002, 1e-10);
        EXPECT_NEAR(v.at(1), 5000.0 / 360.0, 1e-12);
    }
    EXPECT_DOUBLE_EQ(0.002, slab::LongTermDeflection(0.002, 1.0, 1.0));
}

// λΔ·r·Δi + (1 − r)·Δi for a share r in (0, 1]; a share not known (0, out
// of range, NaN) takes max(λΔ, 1)·Δi, never less than the immediate
// deflection and without a jump below the given shares when λΔ < 1.
TEST(SlabDeflection, LongTermDeflectionOfAShareNotKnownTakesTheSafeSide) {
    const struct { double r, lambda, expected; } rows[] = {
        {0.25, 0.8, 0.8 * 0.25 * 2.0 + 0.75 * 2.0},  // 1.9: given, λΔ < 1
        {1.0, 0.8, 1.6},                              // given: all sustained
        {0.0, 0.8, 2.0},                              // not known, λΔ < 1: Δi
        {-0.5, 0.8, 2.0},
        {1.5, 0.8, 2.0},
        {std::nan(""), 0.8, 2.0},
        {0.0, 1.6, 3.2},  // not known, λΔ ≥ 1: λΔ·Δi
        {2.0, 1.6, 3.2},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(slab::LongTermDeflection(2.0, row.r, row.lambda), row.expected, 1e-12) << row.r << ' ' << row.lambda;
}

TEST(SlabDetailing, MinimumRatioAndSpacing) {
    EXPECT_DOUBLE_EQ(0.0020, slab::RhoMinGross(400.0));
    EXPECT_DOUBLE_EQ(0.0016, slab::RhoMinGross(500.0));  // 0.002·400/500
    EXPECT_DOUBLE_EQ(0.0014, slab::RhoMinGross(700.0));  // at least 0.0014
    EXPECT_DOUBLE_EQ(300.0, slab::MaxBarSpacing(250.0));
    EXPECT_DOUBLE_EQ(240.0, slab::MaxBarSpacing(120.0));
}

TEST(SlabWoodArmer, FaceMomentsAndCorrections) {
    const struct {
        double mx, my, mxy, botX, botY, topX, topY;
    } rows[] = {
        // Sagging both ways: no top layer.
        {20.0, 10.0, 5.0, 25.0, 15.0, 0.0, 0.0},
        // Twist alone: each layer |mxy|.
        {0.0, 0.0, 5.0, 5.0, 5.0, 5.0, 5.0},
        // my + |mxy| < 0 at the bottom: my* = 0, mx* = mx + |mxy²/my| = 20 + 25/10;
        // top: mx* = −20 + 5 < 0 → 0, my* = 10 + 25/20 (magnitudes).
        {20.0, -10.0, 5.0, 22.5, 0.0, 0.0, 11.25},
        // Hogging both ways mirrors the first row.
        {-20.0, -10.0, 5.0, 0.0, 0.0, 25.0, 15.0},
    };
    for (const auto& r : rows) {
        const zem::calcbase::TWoodArmerMoments m = zem::calcbase::WoodArmerMoments(r.mx, r.my, r.mxy);
        EXPECT_DOUBLE_EQ(r.botX, m.dBotX) << r.mx << " " << r.my << " " << r.mxy;
        EXPECT_DOUBLE_EQ(r.botY, m.dBotY) << r.mx << " " << r.my << " " << r.mxy;
        EXPECT_DOUBLE_EQ(r.topX, m.dTopX) << r.mx << " " << r.my << " " << r.mxy;
        EXPECT_DOUBLE_EQ(r.topY, m.dTopY) << r.mx << " " << r.my << " " << r.mxy;
    }
}

// Entry 0 the layer as modelled, entry 1 the design with the criteria's
// cover. Wood–Armer 52301 + 6649 = 58950 N·mm/mm at d 187.767: D13 at 150
// (φMn 51545) falls short, D16 at 200 (60106) is the lightest that passes.
TEST(SlabLayerDesign, LightestPassingCandidate) {
    zem::RegisterDesignCodes();
    bool ok = false;
    const CEstimateResultArray entries = DesignBottomX(*SlabInput(52301.07, 52301.07, 6648.58), &ok);
    ASSERT_EQ(2u, entries.size());
    EXPECT_TRUE(ok);
    const auto* modelled = entries[0].GetRebar<CSectionRebar2D>();
    const auto* designed = entries[1].GetRebar<CSectionRebar2D>();
    ASSERT_TRUE(modelled && designed);
    EXPECT_DOUBLE_EQ(50.0, modelled->aBotX.at(0).dCover);
    EXPECT_FALSE(entries[0].IsOK());  // D10 at 100 carries 46808 only
    const TMainRebar2D& row = designed->aBotX.at(0);
    EXPECT_DOUBLE_EQ(198.6, row.Main.Dia.GetArea());
    EXPECT_DOUBLE_EQ(200.0, row.dSpace);
    EXPECT_DOUBLE_EQ(62.233, row.dCover);
    EXPECT_TRUE(entries[1].IsOK());
    EXPECT_LE(entries[1].GetRatio(), 1.0);
    // The other layers keep their modelled bars.
    EXPECT_DOUBLE_EQ(100.0, designed->aTopX.at(0).dSpace);

    // The next lighter candidates fail their own check.
    CZemInput empty;
    zem::core::CZemPartHelper parts(kKds, empty, nullptr);
    const double d = 250.0 - 62.233;
    EXPECT_LT(slab::StripFlexure(parts, 1.0, 250.0, d, 126.7 / 150.0, 24.0, 400.0, 2e5).GetPhiMn(), 58949.65);
    EXPECT_LT(slab::StripFlexure(parts, 1.0, 250.0, d, 198.6 / 250.0, 24.0, 400.0, 2e5).GetPhiMn(), 58949.65);
}

TEST(SlabLayerDesign, MoreMomentNeverLessSteel) {
    zem::RegisterDesignCodes();
    double lastArea = 0.0;
    for (double mu = 0.0; mu <= 70000.0; mu += 5000.0) {
        const CEstimateResultArray entries = DesignBottomX(*SlabInput(mu, 0.0, 0.0));
        ASSERT_EQ(2u, entries.size()) << mu;
        const TMainRebar2D& row = entries[1].GetRebar<CSectionRebar2D>()->aBotX.at(0);
        const double area = row.Main.Dia.GetArea() / row.dSpace;
        EXPECT_GE(area, lastArea) << mu;
        lastArea = area;
    }
}

// A cover of 0 puts the bars at the slab's face: the cover is not given and
// the layer has no depth, so neither its design nor its check gives a
// verdict, where d = h was read. 250 mm slab, Mx 52.3 kN·m/m: the design
// chose D13 at 200 (0.6335 mm²/mm, a = 12.42 mm, φMn = 0.85·0.6335·400·
// (250 − 6.21) = 52507 N·mm/mm), where the criteria's cover 62.233 takes
// D16 at 200 (0.993 mm²/mm); the check passed D10 at 100 at d 250 (φMn =
// 0.85·0.7133·400·(250 − 6.99) = 58937), which a cover of 50 fails (46808).
TEST(SlabLayerDesign, ACoverOfZeroIsNotGiven) {
    zem::RegisterDesignCodes();
    std::unique_ptr<CZemInput> input = SlabInput(52301.07, 0.0, 0.0);
    input->GetData<CDesignCriteriaSlab>()->aCover[2] = 0.0;
    bool ok = true;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(DesignBottomX(*input, &ok).empty());
    EXPECT_FALSE(ok);
    input->GetData<CSectionRebar2D>()->aBotX.at(0).dCover = 0.0;
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    CZemResult r;
    calc.CheckFlexure(*input, r);
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("layer 3 has no cover"));
    EXPECT_EQ(nullptr, r.GetData(it::SLAB_BEND_X_BOT));
    EXPECT_NE(nullptr, r.GetData(it::SLAB_BEND_Y_BOT));
}

// Nothing carries 200 kN·m/m: the strongest candidate, flagged; membrane
// tension flags a design sized for bending alone.
TEST(SlabLayerDesign, FailuresAreReportedNotDropped) {
    zem::RegisterDesignCodes();
    bool ok = true;
    CEstimateResultArray entries = DesignBottomX(*SlabInput(200000.0, 0.0, 0.0), &ok);
    ASSERT_EQ(2u, entries.size());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(entries[1].IsOK());
    const TMainRebar2D& row = entries[1].GetRebar<CSectionRebar2D>()->aBotX.at(0);
    EXPECT_DOUBLE_EQ(198.6, row.Main.Dia.GetArea());
    EXPECT_DOUBLE_EQ(100.0, row.dSpace);
    EXPECT_GT(entries[1].GetRatio(), 1.0);

    entries = DesignBottomX(*SlabInput(10000.0, 0.0, 0.0, 9201.0), &ok);
    ASSERT_EQ(2u, entries.size());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(entries[1].IsOK());
    entries = DesignBottomX(*SlabInput(10000.0, 0.0, 0.0, -9201.0), &ok);
    EXPECT_TRUE(ok);
}

// The cut line's moment (N·mm over its length) per unit length designs one
// layer across the line: bottom bars for sagging, top bars for hogging, with
// that list's criteria cover; one entry.
TEST(SlabCutlineDesign, OneLayerOnTheTensionFace) {
    zem::RegisterDesignCodes();
    for (double force : {30.0e6, -30.0e6}) {
        SCOPED_TRACE(force);
        std::unique_ptr<CZemInput> input = SlabInput(0.0, 0.0, 0.0);
        auto* info = new CCutlineInfo();
        info->dForce = force;  // 30 kN·m over 1 m: 30000 N·mm/mm
        info->dLength = 1000.0;
        input->AddData(info);
        zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
        zem::link::TResultItemList items;
        items.push_back(it::SLAB_CUTLINE_BEND);
        CZemOutput output;
        EXPECT_TRUE(calc.Design(zem::link::CCalcType(kKds, ZEM_RC, MEMB_SLAB), ZEM_MODE_DESIGN, items, *input,
                                output));
        const CEstimateResultArray& entries =
            dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE))->GetResult(it::SLAB_CUTLINE_BEND);
        ASSERT_EQ(1u, entries.size());
        EXPECT_TRUE(entries[0].IsOK());
        const CSectionRebar2D* r = entries[0].GetRebar<CSectionRebar2D>();
        ASSERT_TRUE(r);
        const std::vector<TMainRebar2D>& used = force > 0.0 ? r->aBotX : r->aTopX;
        const std::vector<TMainRebar2D>& other = force > 0.0 ? r->aTopX : r->aBotX;
        ASSERT_EQ(1u, used.size());
        EXPECT_TRUE(other.empty());
        EXPECT_DOUBLE_EQ(62.233, used[0].dCover);
        // The chosen layer carries the moment per millimetre of line.
        CZemInput empty;
        zem::core::CZemPartHelper parts(kKds, empty, nullptr);
        EXPECT_GE(slab::StripFlexure(parts, 1.0, 250.0, 250.0 - 62.233,
                                     used[0].Main.Dia.GetArea() / used[0].dSpace, 24.0, 400.0, 2e5)
                      .GetPhiMn(),
                  30000.0);
    }
}

namespace {
// A strip h deep with bottom x bars only (cover to the axis), fy 400,
// fck 24, under Mx = 1 kN·m/m.
std::unique_ptr<CZemInput> StripInput(double h, double cover, const TDia& bar, double space) {
    auto* rebar = new CSectionRebar2D();
    rebar->aBotX.assign(1, slab_test::Layer(bar, cover, space));
    std::unique_ptr<CZemInput> input = slab_test::Strip(h, rebar);
    auto* force = new CForce2D();
    force->Mx = 1000.0;
    input->AddData(force);
    return input;
}
}  // namespace

// Least steel 0.0020·b·h at the tension face (fy 400; KDS 14 20 50 4.6,
// ACI 318-19 8.6.1.1) and bars at most min(2h, 300 mm) apart, by hand:
//  h 200, d 170, D10 at 400: 178.3 mm²/m against 400 (0.45), s 400 > 300;
//  h 200, D10 at 150: 475.5 ≥ 400, s 150; h 200, D13 at 300: 422.3, s 300;
//  h 120, d 90, D10 at 250: 285.3 ≥ 240, s 250 > 2h = 240.
// The rho item gives ρ = As/(b·d) against ρmin = 0.0020·h/d (0.0023529 at
// h 200, d 170), so ρ ≥ ρmin just where As ≥ 0.0020·b·h.
TEST(SlabStripCheck, LeastSteelAndSpacing) {
    zem::RegisterDesignCodes();
    const struct {
        double h, cover;
        TDia bar;
        double space;
        bool enough, spaced;
    } rows[] = {{200.0, 30.0, Bar(9.53, 71.33), 400.0, false, false},
                {200.0, 30.0, Bar(9.53, 71.33), 150.0, true, true},
                {200.0, 30.0, Bar(12.7, 126.7), 300.0, true, true},
                {120.0, 30.0, Bar(9.53, 71.33), 250.0, true, false}};
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "h " << r.h << ", bar " << r.bar.GetArea() << " at " << r.space);
        CZemResult result;
        ASSERT_TRUE(calc.CheckFlexure(*StripInput(r.h, r.cover, r.bar, r.space), result));
        const auto& rho = dynamic_cast<const TResult<double>*>(result.GetData(it::SLAB_RHO_X_BOT))->Values();
        const auto& sp = dynamic_cast<const TResult<double>*>(result.GetData(it::SLAB_SMAX_X_BOT))->Values();
        ASSERT_EQ(3u, rho.size());
        ASSERT_EQ(2u, sp.size());
        const double d = r.h - r.cover;
        EXPECT_NEAR(0.0020 * r.h / d, rho[2], 1e-15);
        EXPECT_NEAR(r.bar.GetArea() / r.space / d, rho[0], 1e-15);
        EXPECT_EQ(r.enough, rho[0] >= rho[2]);
        EXPECT_DOUBLE_EQ(r.space, sp[0]);
        EXPECT_DOUBLE_EQ(std::min(2.0 * r.h, 300.0), sp[1]);
        EXPECT_EQ(r.spaced, sp[0] <= sp[1]);
    }
}

// Mu 1 kN·m/m on the 250 mm slab: the least steel 0.0020·1000·250 = 500
// mm²/m governs; of D10/D13/D16 at 100..300 the lightest holding it is D13
// at 250 (506.8 mm²/m; D10 at 150 gives 475.5).
TEST(SlabLayerDesign, LeastSteelGovernsASmallMoment) {
    zem::RegisterDesignCodes();
    bool ok = false;
    const CEstimateResultArray entries = DesignBottomX(*SlabInput(1000.0, 0.0, 0.0), &ok);
    ASSERT_EQ(2u, entries.size());
    EXPECT_TRUE(ok);
    const TMainRebar2D& row = entries[1].GetRebar<CSectionRebar2D>()->aBotX.at(0);
    EXPECT_DOUBLE_EQ(126.7, row.Main.Dia.GetArea());
    EXPECT_DOUBLE_EQ(250.0, row.dSpace);
}

// The strip check reports the layer's Wood–Armer moment and the bar area it
// needs: Mx 20, Mxy 5 kN·m/m gives 25 kN·m/m on the bottom x layer, which
// needs less than the 713.3 mm²/m provided and more than 0.
TEST(SlabStripCheck, DemandAndRequiredArea) {
    zem::RegisterDesignCodes();
    std::unique_ptr<CZemInput> input = SlabInput(20000.0, 10000.0, 5000.0);
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    CZemResult result;
    ASSERT_TRUE(calc.CheckFlexure(*input, result));
    auto value = [&](it::enZemResultItem item, int i) {
        return dynamic_cast<const TResult<double>*>(result.GetData(item))->Values().at(i);
    };
    EXPECT_DOUBLE_EQ(25000.0, value(it::SLAB_BEND_X_BOT, 0));
    EXPECT_DOUBLE_EQ(15000.0, value(it::SLAB_BEND_Y_BOT, 0));
    EXPECT_DOUBLE_EQ(0.0, value(it::SLAB_BEND_X_TOP, 0));
    const double asReq = value(it::SLAB_AS_X_BOT, 0);
    EXPECT_GT(asReq, 0.0);
    EXPECT_LT(asReq, value(it::SLAB_AS_X_BOT, 1));
    // The required area just carries the moment: on the exact equilibrium,
    // up to the step that makes the check's reading carry it too.
    CZemInput empty;
    zem::core::CZemPartHelper parts(kKds, empty, nullptr);
    const double exact =
        slab::StripFlexure(parts, 1.0, 250.0, 200.0, asReq / 1000.0, 24.0, 400.0, 2e5, true).GetPhiMn();
    EXPECT_GE(exact, 25000.0);
    EXPECT_LE(exact, 25000.0 * (1.0 + zem::lib::tol::CZEMTolerance::GetFlexureCheckResolution()));
    EXPECT_GE(slab::StripFlexure(parts, 1.0, 250.0, 200.0, asReq / 1000.0, 24.0, 400.0, 2e5).GetPhiMn(), 25000.0);
    EXPECT_DOUBLE_EQ(0.0, value(it::SLAB_AS_X_TOP, 0));
}

// The required area is the smallest that carries the moment, and bars that
// pass are never asked for more. Two slabs with top y bars of 387.1 mm² at
// 100 (3.871 mm²/mm), both in the transition zone of φ (KDS 14 20 20, φ
// linear in εt), where φMn may fall as bars are added:
//  - 240.36 mm, fck 40.92, fy 431.81, d 174.59, My 212064.0 N·mm/mm (φMn
//    212064.67): a bisection over the whole ratio range once gave 3.875,
//    past the dip above 3.871;
//  - 258.43 mm, fck 29.15, fy 398.79, d 194.27, My 211971.0 (φMn
//    211971.67): the search once gave 3.881 for bars that pass.
// (The moments sit just under the bars' exact φMn; a reading of φMn at a
// 0.1 % force balance gave 212090 and 212047.x, above the equilibrium.)
TEST(SlabStripCheck, RequiredAreaIsTheSmallestThatCarriesTheMoment) {
    struct Row {
        double h, fck, fy, cover, mu;
    } rows[] = {{240.35996, 40.916688, 431.8106, 65.765256572560574, 212064.0},
                {258.42836, 29.152672000000003, 398.78499999999997, 64.15827881258204, 211971.0}};
    zem::RegisterDesignCodes();
    for (const Row& r : rows) {
        std::unique_ptr<CZemInput> input = SlabInput(0.0, -r.mu, 0.0);
        input->GetData<CMaterialConcrete>()->Strength = r.fck;
        input->DeleteData(CSectionShape::kType);
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(1000.0, r.h, 0));
        input->AddData(shape);
        TMainRebar2D row;
        row.Main.Dia = TDia(TDiaGeom(387.1, 0.0, 22.2), TDiaMatl(r.fy, 200000.0), L"D22");
        row.dSpace = 100.0;
        row.dCover = r.cover;
        input->GetData<CSectionRebar2D>()->aTopY.assign(1, row);
        zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
        CZemResult result;
        ASSERT_TRUE(calc.CheckFlexure(*input, result));
        auto value = [&](it::enZemResultItem item, int i) {
            return dynamic_cast<const TResult<double>*>(result.GetData(item))->Values().at(i);
        };
        EXPECT_NEAR(r.mu, value(it::SLAB_BEND_Y_TOP, 0), 1e-6);
        EXPECT_GE(value(it::SLAB_BEND_Y_TOP, 1), r.mu) << r.h;
        const double asReq = value(it::SLAB_AS_Y_TOP, 0) / 1000.0;
        EXPECT_LE(asReq, 3.871) << r.h;
        CZemInput empty;
        zem::core::CZemPartHelper parts(kKds, empty, nullptr);
        const auto strip = [&](double a) {
            return slab::StripFlexure(parts, 1.0, r.h, r.h - r.cover, a, r.fck, r.fy, 2e5);
        };
        EXPECT_LT(strip(3.871).dPhi, 0.85) << r.h;
        EXPECT_GE(strip(asReq).GetPhiMn(), r.mu) << r.h;
    }
}

// The required area is printed per metre; the figure, read back per mm,
// carries the moment. The area's φMn lies within an ulp of Mu, and the
// strip's reading is not monotone at that scale, so an area next to it
// (asReq·1000/1000, or that figure rounded up) could read an ulp short; the
// search runs on the printed figure itself. Slabs as designed, each layer
// checked: (a) h 216.15, fck 32.216, fy 348.48, Mx −83 932.8, My −300 000,
// Mxy −65 245 (top x: Mu 149 178 N·mm/mm by Wood–Armer, short when read
// back rounded to nearest); (b) h 143.81, fck 23.972, fy 340.54, Mx 32 504.4,
// My −112 328.4, Mxy −5 681.4 (bottom x: Mu 32 791.8, short though rounded
// up).
TEST(SlabStripCheck, TheRequiredAreaPrintedPerMetreCarriesTheMoment) {
    zem::RegisterDesignCodes();
    struct TSlabCase {
        double h, fck, fy, coverX, coverY, mx, my, mxy;
    };
    const TSlabCase cases[] = {
        {216.14920000000001, 32.216127999999998, 348.48219999999998, 31.57122, 41.101182052702995,
         -83932.800000000017, -300000.0, -65245.000000000007},
        {143.8098, 23.972464000000002, 340.5412, 46.005899999999997, 55.535862052702996, 32504.400000000031,
         -112328.39999999999, -5681.399999999996},
    };
    const it::enZemResultItem bend[4] = {it::SLAB_BEND_X_TOP, it::SLAB_BEND_Y_TOP, it::SLAB_BEND_X_BOT,
                                         it::SLAB_BEND_Y_BOT};
    const it::enZemResultItem as[4] = {it::SLAB_AS_X_TOP, it::SLAB_AS_Y_TOP, it::SLAB_AS_X_BOT, it::SLAB_AS_Y_BOT};
    const it::enZemResultItem rho[4] = {it::SLAB_RHO_X_TOP, it::SLAB_RHO_Y_TOP, it::SLAB_RHO_X_BOT,
                                        it::SLAB_RHO_Y_BOT};
    for (const TSlabCase& k : cases) {
        const double covers[4] = {k.coverX, k.coverY, k.coverX, k.coverY};
        std::unique_ptr<CZemInput> input = SlabInput(k.mx, k.my, k.mxy);
        input->GetData<CMaterialConcrete>()->Strength = k.fck;
        input->DeleteData(CSectionShape::kType);
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(1000.0, k.h, 0));
        input->AddData(shape);
        auto* rebar = input->GetData<CSectionRebar2D>();
        auto* force = input->GetData<CForce2D>();
        force->Sx = force->Sy = -300.0;
        std::vector<TMainRebar2D>* lists[4] = {&rebar->aTopX, &rebar->aTopY, &rebar->aBotX, &rebar->aBotY};
        for (int i = 0; i < 4; ++i) {
            lists[i]->front().Main.Dia = TDia(TDiaGeom(71.33, 0.0, std::sqrt(4.0 * 71.33 / 3.141592653589793)),
                                              TDiaMatl(k.fy, 200000.0), L"D");
            lists[i]->front().dCover = covers[i];
        }
        auto* criteria = input->GetData<CDesignCriteriaSlab>();
        criteria->aDia.clear();
        for (double ab : {71.33, 126.7, 198.6, 286.5, 387.1, 506.7})
            criteria->aDia.push_back(TDia(TDiaGeom(ab, 0.0, std::sqrt(4.0 * ab / 3.141592653589793)),
                                          TDiaMatl(k.fy, 200000.0), L"D"));
        for (int i = 0; i < 4; ++i) criteria->aCover[i] = covers[i];
        zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
        CZemOutput output;
        const zem::link::TResultItemList items(std::begin(bend), std::end(bend));
        calc.Design(zem::link::CCalcType(kKds, ZEM_RC, MEMB_SLAB), ZEM_MODE_DESIGN, items, *input, output);
        const auto* estimate = dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE));
        ASSERT_NE(nullptr, estimate);
        for (int layer = 0; layer < 4; ++layer) {
            const CEstimateResultArray entries = estimate->GetResult(bend[layer]);
            ASSERT_EQ(2u, entries.size());
            const auto* designed = entries[1].GetRebar<CSectionRebar2D>();
            ASSERT_NE(nullptr, designed);
            CZemInput checked(*input);
            checked.DeleteData(CSectionRebar2D::kType);
            checked.CopyFrom(designed);
            CZemResult result;
            ASSERT_TRUE(calc.CheckFlexure(checked, result));
            const auto value = [&](it::enZemResultItem item, int i) {
                return dynamic_cast<const TResult<double>*>(result.GetData(item))->Values().at(i);
            };
            const double mu = value(bend[layer], 0);
            const double asReq = value(as[layer], 0) / 1000.0;
            const double d = k.h - covers[layer];
            // a moment past the largest φMn below the ratio limit asks for the limit's area
            if (mu <= 0.0 || asReq >= value(rho[layer], 1) * d * (1 - 1e-9)) continue;
            zem::core::CZemPartHelper parts(kKds, checked, nullptr);
            EXPECT_GE(slab::StripFlexure(parts, 1.0, k.h, d, asReq, k.fck, k.fy, 2e5).GetPhiMn(), mu)
                << "h " << k.h << ", layer " << layer;
        }
    }
}

// KDS 41 30 00:2018 beam design, 400 × 600, fck 24, bars at 62.23 from the
// faces, D16..D29 in up to two layers.
namespace {

TDia KsBar(double dia, double area) { return TDia(TDiaGeom(area, 0.0, dia), TDiaMatl(400.0, 200000.0), L"D"); }

std::unique_ptr<CZemInput> BeamInput(double muPos, double muNeg, double vu) {
    std::unique_ptr<CZemInput> input(new CZemInput());
    zem_test_fixtures::AddNonSeismic(*input);  // a gravity beam
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(400.0, 600.0, 0));
    input->AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = 24.0;
    input->AddData(concrete);
    auto* option = new CCheckOption();
    option->bConsiderCompositeRebar = true;
    input->AddData(option);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam row;
    row.Main.Dia = KsBar(25.4, 506.7);
    row.dCc = 62.23;
    row.nNum = 4;
    rebar->Rebar.aBot = {row};
    row.nNum = 2;
    rebar->Rebar.aTop = {row};
    rebar->Rebar.nLegs = 2;
    rebar->Rebar.Stirrup.Dia = KsBar(9.53, 71.33);
    rebar->Rebar.Stirrup.dSpace = 300.0;
    input->AddData(rebar);
    auto* force = new CForce1D();
    force->Fz = vu;
    input->AddData(force);
    auto* flex = new CForceFlex();
    flex->dMomentPos = muPos;
    flex->dMomentNeg = -muNeg;
    input->AddData(flex);
    auto* criteria = new CDesignCriteriaBeam();
    criteria->aMainDia = {KsBar(15.9, 198.6), KsBar(19.1, 286.5), KsBar(22.2, 387.1), KsBar(25.4, 506.7),
                          KsBar(28.6, 642.4)};
    criteria->aSubDia = {KsBar(9.53, 71.33), KsBar(12.7, 126.7), KsBar(15.9, 198.6)};
    criteria->aSpaces = {100.0, 150.0, 200.0, 250.0, 300.0};
    criteria->nLegs = 2;
    criteria->nMaxLayer = 2;
    criteria->dTopCc = criteria->dBotCc = 62.23;
    input->AddData(criteria);
    return input;
}

const CEstimateResultData* DesignBeam(const CZemInput& input, it::enZemResultItem item, bool* ok,
                                      CZemOutput& output) {
    zem_kr::CRcBeamCalcKDS41_30_00_2018 calc;
    zem::link::TResultItemList items;
    items.push_back(item);
    *ok = calc.Design(zem::link::CCalcType(kKds, ZEM_RC, MEMB_BEAM), ZEM_MODE_DESIGN, items, input, output);
    const auto* estimate = dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE));
    if (!estimate || estimate->GetResult(item).empty()) return nullptr;
    return &estimate->GetResult(item).at(0);
}

double PhiMn(const CZemInput& input, const CRebarBeam& rebar, bool positive) {
    CShallowCopyZemInput trial(input);
    CSectionRebarBeam bars;
    bars.SetRebar(rebar);
    trial.ReplaceData(&bars);
    CZemResult result;
    zem_kr::CRcBeamCalcKDS41_30_00_2018 calc;
    if (!calc.CheckFlexure(trial, positive, result)) return 0.0;
    return dynamic_cast<const TResult<double>*>(result.GetData(positive ? it::BEND_POS : it::BEND_NEG))->Values()[1];
}

}  // namespace

TEST(KdsBeamDesign, LayersAndSpacingPerLayer) {
    // 400 − 2·62.23 = 275.54 between outer centres: clear spacing max(25,
    // db, 4/3 · 25 mm aggregate) = 33.33 mm for these bars.
    EXPECT_EQ(6, zem_kr::kds2018::BarsPerLayer(275.54, 19.1));  // 5·52.43 = 262.2
    EXPECT_EQ(5, zem_kr::kds2018::BarsPerLayer(275.54, 25.4));  // 4·58.73 = 234.9
    EXPECT_EQ(5, zem_kr::kds2018::BarsPerLayer(275.54, 28.6));  // 4·61.93 = 247.7
    EXPECT_EQ(1, zem_kr::kds2018::BarsPerLayer(20.0, 19.1));
}

// Each design passes its own check and a lighter bar set of the criteria
// fails; more moment never means less steel; the compression face takes
// two bars of the chosen size; flexure designs carry no stirrup.
TEST(KdsBeamDesign, FlexureLightestPassing) {
    zem::RegisterDesignCodes();
    double lastArea = 0.0;
    for (double mu = 50e6; mu <= 600e6; mu += 50e6) {
        SCOPED_TRACE(mu);
        const std::unique_ptr<CZemInput> input = BeamInput(mu, 0.0, 1000.0);
        CZemOutput output;
        bool ok = false;
        const CEstimateResultData* entry = DesignBeam(*input, it::BEND_POS, &ok, output);
        ASSERT_TRUE(entry);
        const CRebarBeam& r = entry->GetRebar<CSectionRebarBeam>()->GetRebar();
        EXPECT_TRUE(ok);
        EXPECT_TRUE(entry->IsOK());
        EXPECT_GE(PhiMn(*input, r, true), mu);
        EXPECT_GE(r.GetBotAs(), lastArea);
        lastArea = r.GetBotAs();
        EXPECT_EQ(2, r.GetTopNum());
        EXPECT_EQ(r.aTop.at(0).Main.Dia.GetArea(), r.aBot.at(0).Main.Dia.GetArea());
        EXPECT_EQ(0.0, r.GetAsv());
        // One bar fewer of the same size fails (strength or minimum ratio).
        CRebarBeam lighter = r;
        lighter.aBot.back().nNum -= 1;
        if (lighter.aBot.back().nNum == 0) lighter.aBot.pop_back();
        if (lighter.GetBotNum() >= 2 && PhiMn(*input, lighter, true) >= mu)
            EXPECT_LT(lighter.GetBotAs() / (400.0 * 537.77), 0.0035);
    }
}

// Two bars 400 − 2·62.23 = 275.54 mm apart exceed the crack control of
// KDS 14 20 50 4.2.3 (fs 266.7: 393.75 − 2.5·(62.23 − db/2), 258.1 for D16
// to 265.9 for D22), so 2 D22 (774.2 mm², the lightest set meeting
// ρmin·b·d = 752.9 mm², once chosen) fail their check; 4 D16 (794.4 mm²,
// 91.8 mm apart) are the lightest that pass, and carry a hogging
// 120 kN·m; the other face takes two bars of the size, 397.2 mm².
TEST(KdsBeamDesign, MinimumRatioGovernsSmallMoments) {
    zem::RegisterDesignCodes();
    const std::unique_ptr<CZemInput> input = BeamInput(0.0, 120e6, 1000.0);
    CZemOutput output;
    bool ok = false;
    const CEstimateResultData* entry = DesignBeam(*input, it::BEND_NEG, &ok, output);
    ASSERT_TRUE(entry && ok);
    const CRebarBeam& r = entry->GetRebar<CSectionRebarBeam>()->GetRebar();
    EXPECT_EQ(4, r.GetTopNum());
    EXPECT_NEAR(794.4, r.GetTopAs(), 1e-9);
    EXPECT_NEAR(397.2, r.GetBotAs(), 1e-9);
}

// Nothing of the criteria carries 2000 kN·m: the strongest trial, flagged.
// Stirrups: the least Av/s that passes; a heavy shear asks for more.
TEST(KdsBeamDesign, OverloadAndStirrups) {
    zem::RegisterDesignCodes();
    {
        const std::unique_ptr<CZemInput> input = BeamInput(2000e6, 0.0, 1000.0);
        CZemOutput output;
        bool ok = true;
        const CEstimateResultData* entry = DesignBeam(*input, it::BEND_POS, &ok, output);
        ASSERT_TRUE(entry);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(entry->IsOK());
        EXPECT_GT(entry->GetRatio(), 1.0);
    }
    double light = 0.0;
    for (double vu : {1000.0, 400e3}) {
        const std::unique_ptr<CZemInput> input = BeamInput(0.0, 0.0, vu);
        CZemOutput output;
        bool ok = false;
        const CEstimateResultData* entry = DesignBeam(*input, it::SHEAR_Z, &ok, output);
        ASSERT_TRUE(entry && ok);
        const CRebarBeam& r = entry->GetRebar<CSectionRebarBeam>()->GetRebar();
        EXPECT_EQ(4, r.GetBotNum());  // the main bars as modelled
        EXPECT_GT(r.GetAsv(), light);
        light = r.GetAsv();
    }
}

// The stirrup design reads the beam check's Vc: Vu 150 kN with no axial
// force needs only the minimum steel, D10 at 250 (0.5706 mm²/mm, s ≤ d/2
// = 268.9); 500 kN of axial tension lowers Vc to 71.09 kN, and
// (150/0.75 − 71.09) kN/(400·537.77) = 0.599 mm²/mm takes D10 at 200.
TEST(KdsBeamDesign, StirrupsUnderAxialTension) {
    zem::RegisterDesignCodes();
    for (const double tension : {0.0, 500e3}) {
        SCOPED_TRACE(tension);
        const std::unique_ptr<CZemInput> input = BeamInput(0.0, 0.0, 150e3);
        const_cast<CForce1D*>(input->GetData<CForce1D>())->Fx = tension;
        CZemOutput output;
        bool ok = false;
        const CEstimateResultData* entry = DesignBeam(*input, it::SHEAR_Z, &ok, output);
        ASSERT_TRUE(entry && ok);
        const CRebarBeam& r = entry->GetRebar<CSectionRebarBeam>()->GetRebar();
        EXPECT_NEAR(r.GetAsv(), 2.0 * 71.33 / (tension > 0.0 ? 200.0 : 250.0), 1e-12);
    }
}

}  // namespace unit_slab_design_test
