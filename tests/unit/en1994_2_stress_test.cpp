// Steel stresses of a composite girder (EN 1994-2 code calculation).
#include "codes/eu/en1993_annex.h"
#include "codes/eu/en1994_2_stress.h"
#include "def/input_kinds.h"
#include "lib/section_shape_typical.h"
#include "link/section_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace unit_en1994_2_stress_test {

namespace {

using namespace zem;

// Welded I 400 × 200 × 8 × 13 under a 1200 × 150 slab of C24; S355.
struct Girder {
    def::CZemInput input;
    explicit Girder(double my, double vz = 0.0, double locked = 0.0) {
        auto* section = new def::CSteelCompositeSection();
        section->pSteel.reset(new def::TSectionShape<lib::CAlignedShapeISymY>(
            lib::CAlignedShapeISymY(400, 200, 200, 8, 13, 13, lib::CAlign2D(), lib::MAKING_CENTROID)));
        section->pConcrete.reset(link::CSectionBuilder::CreateRectangle(1200, 150, 2));
        auto* steel = new def::CMaterialSteel();
        steel->Steel.dEs = 210000.0;
        steel->Steel.aRows.push_back({40.0, def::TMaterialSteelSingle(355.0, 470.0)});
        auto* concrete = new def::CMaterialConcrete();
        concrete->Strength = 24.0;
        auto* force = new def::CForce1D();
        force->My = my, force->Fz = vz;
        auto* stress = new def::CStressSteelCompositeDef();
        for (int i = 0; i < 4; ++i) stress->aStress[i] = locked;
        for (def::IInput* i : std::vector<def::IInput*>{section, steel, concrete, force, stress}) input.AddData(i);
    }
    std::vector<double> Item(std::uint32_t id, const core::INationalPluginStl* annex = nullptr,
                             double ratio = std::nan("")) const {
        zem_eu::CPerformStressStlEN1993 item(annex, zem_eu::kItemEquivalentStress, input, nullptr, nullptr);
        if (!std::isnan(ratio)) item.SetModularRatio(ratio);
        def::CZemResult result;
        std::vector<double> v;
        testing::internal::CaptureStderr();
        if (item.Calc(result))
            static_cast<const def::TResult<double>*>(result.GetData(static_cast<item::enZemResultItem>(id)))->GetValues(v);
        testing::internal::GetCapturedStderr();
        return v;
    }
};

const double kIsteel = (200.0 * 400 * 400 * 400 - 192.0 * 374 * 374 * 374) / 12.0;

// Hogging: the slab's top is in tension, so it is neglected and the steel
// alone carries M: σ = M·200/I. Sagging: the slab in compression helps, the
// bottom fibre stress is below the steel-alone value.
TEST(EN1994_2Stress, CrackedUnderHoggingCompositeUnderSagging) {
    const double m = 1.0e8;
    EXPECT_NEAR(Girder(-m).Item(0x3C076040)[0], m * 200.0 / kIsteel, 1e-9);
    const double sagging = Girder(m).Item(0x3C076040)[0];
    EXPECT_LT(sagging, m * 200.0 / kIsteel);
    EXPECT_GT(sagging, 0.5 * m * 200.0 / kIsteel);
    // Locked-in stresses add; τ = V/(hw·tw); the von Mises value of both.
    const Girder g(0.0, 2992.0, 100.0);
    EXPECT_NEAR(g.Item(0x3C076040)[0], 100.0, 1e-12);
    EXPECT_NEAR(g.Item(0x3D076040)[0], 1.0, 1e-12);
    EXPECT_NEAR(g.Item(0x3E076040)[0], std::sqrt(10003.0), 1e-9);
}

// Sagging 100 kNm: the cracked section's neutral axis lies in the slab, and
// the concrete below it, in tension, is neglected (EN 1994-2 5.4.2.3):
//   n0 = 210000 / Ecm(24) = 210000 / 31187.0 = 6.7336, b/n0 = 178.21 mm
//   (b/n0) x^2 / 2 = As (550 - x - 200), As = 8192: x = 139.2 mm < 150
//   Icr = (b/n0) x^3/3 + Is + As (350 - x)^2, sigma_bottom = M (550 - x)/Icr
// (the whole slab counted, its lowest 10.8 mm in tension, gave less).
// (A load of short duration: the caller gives n0.)
TEST(EN1994_2Stress, ConcreteInTensionIsNeglected) {
    const double m = 1.0e8, n0 = 210000.0 / zem_eu::CalcEcm(24.0), bc = 1200.0 / n0, as = 8192.0;
    const double x = (-as + std::sqrt(as * as + 2.0 * bc * as * 350.0)) / bc;
    ASSERT_GT(x, 130.0);
    ASSERT_LT(x, 150.0);
    const double icr = bc * x * x * x / 3.0 + kIsteel + as * (350.0 - x) * (350.0 - x);
    EXPECT_NEAR(Girder(m).Item(0x3C076040, nullptr, n0)[0], m * (550.0 - x) / icr, 1e-9 * m * (550.0 - x) / icr);
}

// EN 1994-2 5.4.2.2 (EN 1994-1-1 5.4.2.2(2)): the input does not tell a
// lasting load from a short one, nor its kind (ψL 0.55 to 1.5), nor φt (1
// to 4): the steel stresses take the worst ratio up to nL = n0(1 + 1.5·4.0)
// = 7·n0, the softer slab that leaves more to the steel under bending
// alone. Ecm is the input's modulus where it gives one; else Table 3.1's
// (quartzite) from 0.7 to 1.2 times (the aggregate, EN 1992-1-1 3.1.3(2)):
// n from n0/1.2 to 7·n0/0.7 = 10·n0. By hand (python, the transformed
// section with the slab counted down to the neutral axis or whole), bottom
// fibre under sagging My:
//  400 girder above, 1e8 N·mm: n0 6.7337 (Ecm 31187): 54.4889 MPa (axis in
//    the slab at 139.2 mm); 10·n0 67.3367: 69.1479 (φt 2.0 and ψL 1.1 of
//    permanent loads alone gave 3.2·n0: 60.7140); given Ec 30000: n 7 to
//    49, 66.5689 at 49;
//  welded I 1200 × 400 × 12 × 25 under a 2500 × 250 slab of C30, 3e9
//    N·mm: n0 6.3953: 154.3314 MPa; 10·n0: 183.6039 MPa (+19 %).
TEST(EN1994_2Stress, SteelStressesTakeTheLongTermModularRatio) {
    EXPECT_DOUBLE_EQ(7.0 * 7.0, zem_eu::LongTermModularRatio(7.0, zem_eu::PSI_L_LARGEST, zem_eu::PHI_T_LARGEST));
    EXPECT_NEAR(Girder(1.0e8).Item(0x3C076040)[0], 69.147861, 1e-5);
    Girder given(1.0e8);
    given.input.GetData<def::CMaterialConcrete>()->dEc = 30000.0;
    EXPECT_NEAR(given.Item(0x3C076040)[0], 66.568856, 1e-5);
    EXPECT_NEAR(given.Item(0x3C076040, nullptr, 7.0)[0], 54.670393, 1e-5);

    Girder deep(3.0e9);
    auto* section = new def::CSteelCompositeSection();
    section->pSteel.reset(new def::TSectionShape<lib::CAlignedShapeISymY>(
        lib::CAlignedShapeISymY(1200, 400, 400, 12, 25, 25, lib::CAlign2D(), lib::MAKING_CENTROID)));
    section->pConcrete.reset(link::CSectionBuilder::CreateRectangle(2500, 250, 2));
    deep.input.DeleteData(def::CSteelCompositeSection::kType);
    deep.input.AddData(section);
    deep.input.GetData<def::CMaterialConcrete>()->Strength = 30.0;
    EXPECT_NEAR(deep.Item(0x3C076040)[0], 183.603930, 1e-5);
    EXPECT_NEAR(deep.Item(0x3C076040, nullptr, 210000.0 / zem_eu::CalcEcm(30.0))[0], 154.331415, 1e-5);
    // A ratio that is no ratio is refused.
    EXPECT_TRUE(deep.Item(0x3C076040, nullptr, 0.0).empty());
}

// Under an axial force with the moment neither ratio is the safe side of
// every steel stress: the item takes the largest over n0/1.2 to 10·n0. By
// hand (python, the same transformed section scanned over 3001 ratios
// spaced in log, the best refined by golden section; S355 rows as above):
//  welded I 2000 × 500 × 18 × 25, slab 3000 × 300 of C40 (Ecm 35 220, n0
//    5.9624), Fx −10 251 kN, My 5164 kN·m: 95.9846 MPa with 3.2·n0,
//    112.2760 with n0, 178.0504 with 10·n0, the largest;
//  welded I 800 (top 300 × 20, bottom 400 × 25, web 12), slab 3000 × 250
//    of C30 (n0 6.3953), Fx −8000 kN, My 1000 kN·m: 281.6456 with n0,
//    281.8138 with 3.2·n0, 284.0646 at n = 11.70 between them.
TEST(EN1994_2Stress, SteelStressesTakeTheWorstRatioFromN0ToNL) {
    const struct {
        double H, bt, bb, tw, tft, tfb, slabB, slabH, fck, fx, my, atN0, atNL, worst;
    } rows[] = {
        {2000, 500, 500, 18, 25, 25, 3000, 300, 40, -10251.0e3, 5164.0e6, 112.276048, 95.984620, 178.050364},
        {800, 300, 400, 12, 20, 25, 3000, 250, 30, -8000.0e3, 1000.0e6, 281.645594, 281.813830, 284.064624},
    };
    for (const auto& r : rows) {
        Girder g(r.my);
        auto* section = new def::CSteelCompositeSection();
        section->pSteel.reset(new def::TSectionShape<lib::CAlignedShapeISymY>(
            lib::CAlignedShapeISymY(r.H, r.bt, r.bb, r.tw, r.tft, r.tfb, lib::CAlign2D(), lib::MAKING_CENTROID)));
        section->pConcrete.reset(link::CSectionBuilder::CreateRectangle(r.slabB, r.slabH, 2));
        g.input.DeleteData(def::CSteelCompositeSection::kType);
        g.input.AddData(section);
        g.input.GetData<def::CMaterialConcrete>()->Strength = r.fck;
        g.input.GetData<def::CForce1D>()->Fx = r.fx;
        const double n0 = 210000.0 / zem_eu::CalcEcm(r.fck), nL = 3.2 * n0;  // φt 2.0, ψL 1.1
        EXPECT_NEAR(r.atN0, g.Item(0x3C076040, nullptr, n0)[0], 1e-5) << r.H;
        EXPECT_NEAR(r.atNL, g.Item(0x3C076040, nullptr, nL)[0], 1e-5) << r.H;
        EXPECT_NEAR(r.worst, g.Item(0x3C076040)[0], 1e-5) << r.H;
    }
}

// A slab without its concrete may be of any concrete EN 1994-2 3.1(2)
// covers, lightweight of any density among them: the stiffest is basalt's
// C60/75 (Ecm 1.2 × 39 100 MPa, EN 1992-1-1 3.1.3(2), n 4.4757), the
// softest none at all. The steel alone is not the safe side: welded I 1800
// (top 750 × 30, bottom 380 × 14, web 30) under a 3300 × 260 slab, Fx
// −8900 kN, My −66.5 kN·m: the compression below the composite centroid
// bends the steel, 153.9485 MPa at n 4.4757 (python, as above, the largest
// over 4000 stiffnesses evenly from none to that), where the steel alone
// (the reading before) gives 112.7611.
TEST(EN1994_2Stress, ASlabWithoutItsConcreteTakesEveryConcrete) {
    Girder g(-66.5e6);
    auto* section = new def::CSteelCompositeSection();
    section->pSteel.reset(new def::TSectionShape<lib::CAlignedShapeISymY>(
        lib::CAlignedShapeISymY(1800, 750, 380, 30, 30, 14, lib::CAlign2D(), lib::MAKING_CENTROID)));
    section->pConcrete.reset(link::CSectionBuilder::CreateRectangle(3300, 260, 2));
    g.input.DeleteData(def::CSteelCompositeSection::kType);
    g.input.AddData(section);
    g.input.DeleteData(def::CMaterialConcrete::kType);
    g.input.GetData<def::CForce1D>()->Fx = -8900.0e3;
    EXPECT_NEAR(g.Item(0x3C076040)[0], 153.948454, 1e-5);
    EXPECT_NEAR(g.Item(0x3C076040, nullptr, 1.0e12)[0], 112.761136, 1e-5);
}

// A web heavier than its flanges: 1000 x 200 x 40 x 20 (Af = 4000 mm2 below
// 0.6 Aw = 0.6 x 960 x 40 = 23040 mm2) may not take tau = V/Aw (EN 1993-1-1
// 6.2.6(5)); the elastic (6.20) at the neutral axis (mid-depth):
//   I = (200 x 1000^3 - 160 x 960^3)/12 = 4.87085e9 mm4,
//   S = 4000 x 490 + 40 x 480^2/2 = 6.568e6 mm3, tau = V S/(I tw)
// for V = 1 MN: 33.711 MPa against V/Aw = 26.042 MPa.
TEST(EN1994_2Stress, ShearStressOfAHeavyWebIsTheElasticOne) {
    Girder g(0.0, 1.0e6);
    auto* section = new def::CSteelCompositeSection();
    section->pSteel.reset(new def::TSectionShape<lib::CAlignedShapeISymY>(
        lib::CAlignedShapeISymY(1000, 200, 200, 40, 20, 20, lib::CAlign2D(), lib::MAKING_CENTROID)));
    g.input.DeleteData(def::CSteelCompositeSection::kType);
    g.input.AddData(section);
    const double i = (200.0 * 1e9 - 160.0 * 960.0 * 960.0 * 960.0) / 12.0, first = 4000.0 * 490.0 + 40.0 * 480.0 * 480.0 / 2.0;
    EXPECT_NEAR(g.Item(0x3D076040)[0], 1.0e6 * first / (i * 40.0), 1e-9);
}

TEST(EN1994_2Stress, LimitsFromTheAnnex) {
    const Girder g(0.0);
    EXPECT_NEAR(g.Item(0x3C076040)[1], 355.0, 1e-12);  // no annex: γM0 = 1.0
    EXPECT_NEAR(g.Item(0x3D076040)[1], 355.0 / std::sqrt(3.0), 1e-12);
    const zem_eu::CNationalPluginStlEN1993 ita(static_cast<def::enZemCode>(0x08800006), zem_eu::GetEN1993AnnexParams(6));
    EXPECT_NEAR(g.Item(0x3E076040, &ita)[1], 355.0 / 1.05, 1e-12);
}

// EN 1992-1-1 Table 3.1: C30/37 33 GPa, C25/30 31 GPa (rounded in the table).
TEST(EN1994_2Stress, SecantModulusOfConcrete) {
    EXPECT_NEAR(zem_eu::CalcEcm(30.0), 33000.0, 200.0);
    EXPECT_NEAR(zem_eu::CalcEcm(25.0), 31000.0, 500.0);
}

}  // namespace

}  // namespace unit_en1994_2_stress_test
