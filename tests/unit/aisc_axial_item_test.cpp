// AISC 360-16 axial-strength check item (0x03072040) of the US code module.
#include "codes/us/aisc360_16_code.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace unit_aisc_axial_item_test {

namespace {

using namespace zem;

// W14x90 (AISC Manual Table 1-1): A 26.5 in², rx 6.14, ry 3.70 in.
struct W14x90 {
    def::CZemInput input;
    W14x90(double fy, double fx, double ly, double lz, int making = 1) {
        auto* m = new def::CMaterialSteel();
        m->Steel.dEs = 29.0e6;
        m->Steel.aRows.push_back({1.0, def::TMaterialSteelSingle(fy, 65000.0)});
        auto* p = new def::CSectionProperty();
        p->Area = 26.5, p->Ix = 999.0, p->Iy = 362.0, p->Rox = 6.14, p->Roy = 3.70;
        auto* f = new def::CForce1D();
        f->Fx = fx;
        auto* l = new def::CUnbracedLength();
        l->aEntry[0] = {0, true, ly};
        l->aEntry[1] = {1, true, lz};
        l->aEntry[3] = {3, true, lz};  // Lcz as Lz: E4 does not govern (Manual Table 4-1a)
        auto* s = new def::CSectionShape();
        s->SetShape(link::CSectionBuilder::CreateH(14.5, 14.0, 0.44, 0.71, 14.5, 0.71, 0, 0, making));
        for (def::IInput* i : std::vector<def::IInput*>{m, p, f, l, s, new def::CEffectiveLength()}) input.AddData(i);
    }
    std::vector<double> Run(def::enZemCode code = zem_us::kAISC360_16_LRFD) const {
        std::unique_ptr<core::IZemCode> zemCode(zem_us::CZemCodeFactoryUS().CreateZemCode(code));
        std::unique_ptr<core::IZemCodeCalc> calc(zemCode->CreateZemCodeCalc(def::ZEM_STEEL, def::MEMB_COLUMN));
        def::CZemOutput output;
        std::unique_ptr<core::IPerformItem> item(calc->CreatePerformItem(zem_us::kItemAxialStrength, input, output, nullptr));
        def::CZemResult result;
        std::vector<double> values;
        if (item && item->Calc(result))
            static_cast<const def::TResult<double>*>(result.GetData(zem_us::kItemAxialStrength))->GetValues(values);
        return values;
    }
};

// AISC Manual Table 4-1a, W14x90, Fy 50 ksi, Lc = 15 ft about y:
// Lc/ry = 180/3.70 = 48.65, Fe = π²E/48.65² = 120.9 ksi,
// Fcr = 0.658^(50/120.9)·50 = 42.06 ksi, φcPn = 0.9·42.06·26.5 = 1003 kips.
TEST(AiscAxialItem, FlexuralBucklingE3AgainstTheManual) {
    const std::vector<double> v = W14x90(50000.0, -500000.0, 180.0, 180.0).Run();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[1] / 1000.0, 1003.0, 1.0);
    EXPECT_NEAR(v[0], 500000.0 / v[1], 1e-12);
    // ASD: Pn/Ωc with Ωc = 1.67.
    const std::vector<double> asd = W14x90(50000.0, -500000.0, 180.0, 180.0).Run(zem_us::kAISC360_16_ASD);
    ASSERT_EQ(asd.size(), 2u);
    EXPECT_NEAR(asd[1], v[1] / 0.9 / 1.67, 1e-6);
}

// Tension: D2(a) 0.9·Fy·Ag against D2(b) 0.75·Fu·Ag (Ae = Ag, no holes).
TEST(AiscAxialItem, TensionTakesTheLesserOfYieldingAndRupture) {
    const std::vector<double> v = W14x90(65000.0, 840000.0, 360.0, 180.0).Run();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[1], 0.75 * 65000.0 * 26.5, 1e-6);  // Fu 65 ksi here: rupture governs
    const std::vector<double> y = W14x90(50000.0, 840000.0, 360.0, 180.0).Run();
    EXPECT_NEAR(y[1], 0.9 * 50000.0 * 26.5, 1e-6);
}

// H 400 x 200 x 8 x 13 mm (no fillets), Fy 345 MPa, E 200 000 MPa, as the
// member check reads it: A = 8192 mm², Ix = 229 648 683 mm⁴, Iy = 17 349 291 mm⁴.
// `lengths` holds Ly and Lz (an entry of NaN is left out of the record, and
// no record at all when both are NaN); K the record's Ky and Kz (NaN: none);
// a bracing record of a member braced against sway about both axes when
// `braced`.
std::vector<double> H400(double fx, double ly, double lz, double ky, double kz, bool braced = false) {
    def::CZemInput input;
    auto* m = new def::CMaterialSteel();
    m->Steel.dEs = 200000.0;
    m->Steel.aRows.push_back({40.0, def::TMaterialSteelSingle(345.0, 450.0)});
    auto* p = new def::CSectionProperty();
    p->Area = 8192.0, p->Ix = (200.0 * 400.0 * 400.0 * 400.0 - 192.0 * 374.0 * 374.0 * 374.0) / 12.0;
    p->Iy = 2.0 * 13.0 * 200.0 * 200.0 * 200.0 / 12.0 + 374.0 * 8.0 * 8.0 * 8.0 / 12.0;
    auto* f = new def::CForce1D();
    f->Fx = fx;
    auto* s = new def::CSectionShape();
    s->SetShape(link::CSectionBuilder::CreateH(200, 400, 8, 13, 200, 13, 0, 0, 1));
    for (def::IInput* i : std::vector<def::IInput*>{m, p, f, s}) input.AddData(i);
    if (!std::isnan(ly) || !std::isnan(lz)) {
        auto* l = new def::CUnbracedLength();
        if (!std::isnan(ly)) l->aEntry[0] = {0, true, ly};
        if (!std::isnan(lz)) l->aEntry[1] = {1, true, lz}, l->aEntry[3] = {3, true, lz};  // Lcz as Lz
        input.AddData(l);
    }
    if (braced) {
        auto* b = new def::CZemBraced();
        b->bBracedY = b->bBracedZ = true;
        input.AddData(b);
    }
    if (!std::isnan(ky)) {
        auto* k = new def::CEffectiveLength();
        k->dKy = ky, k->dKz = kz;
        input.AddData(k);
    }
    std::unique_ptr<core::IZemCode> zemCode(zem_us::CZemCodeFactoryUS().CreateZemCode(zem_us::kAISC360_16_LRFD));
    std::unique_ptr<core::IZemCodeCalc> calc(zemCode->CreateZemCodeCalc(def::ZEM_STEEL, def::MEMB_COLUMN));
    def::CZemOutput output;
    std::unique_ptr<core::IPerformItem> item(calc->CreatePerformItem(zem_us::kItemAxialStrength, input, output, nullptr));
    def::CZemResult result;
    std::vector<double> values;
    testing::internal::CaptureStderr();
    if (item && item->Calc(result))
        static_cast<const def::TResult<double>*>(result.GetData(zem_us::kItemAxialStrength))->GetValues(values);
    testing::internal::GetCapturedStderr();
    return values;
}

// E2 as the member check reads it: a K not given (0, or no record) is 1.0
// for a member braced against sway about that axis (Appendix 7, 7.2.3(a)),
// and none for one that may sway (no bracing record: the effective length
// method takes K of a sidesway buckling analysis, above 1), which gets no
// compression strength; a length not given gives none either, never the
// squash load. L = 6 m about both axes: Lc/ry = 6000/46.020 = 130.38, Fe =
// 116.12 MPa, Fcr = 0.877·Fe = 101.84 MPa (E3-3), web effective at Fcr (E7:
// 46.75 ≤ 35.87·√(345/101.84) = 66.0), φPn = 0.9·101.84·8192 = 750.85 kN,
// where K read as 0 gave Fcr = Fy and the squash load 0.9·345·7663.5 =
// 2 379.52 kN, and a sway member's K read as 1.0 gave 750.85 kN.
TEST(AiscAxialItem, FactorNotGivenAndMissingLengthIsNoStrength) {
    const double nan = std::nan("");
    struct Row {
        const char* what;
        double ly, lz, ky, kz;
        bool braced;
        double phiPnKn;  // NaN: no result
    };
    const Row rows[] = {
        {"K = 1", 6000, 6000, 1.0, 1.0, false, 750.846},
        {"K = 0, braced: 1", 6000, 6000, 0.0, 0.0, true, 750.846},
        {"no K record, braced: 1", 6000, 6000, nan, nan, true, 750.846},
        {"K = 0, may sway", 6000, 6000, 0.0, 0.0, false, nan},
        {"no K record, may sway", 6000, 6000, nan, nan, false, nan},
        // Lcx/rx = 12000/167.43 = 71.7 < 130.4
        {"K = 0 about the minor axis only, braced", 6000, 6000, 2.0, 0.0, true, 750.846},
        {"K = 0 about the minor axis only, may sway", 6000, 6000, 2.0, 0.0, false, nan},
        {"no length record", nan, nan, 1.0, 1.0, true, nan},
        {"no length about the minor axis", 6000, nan, 1.0, 1.0, true, nan},
        {"a length of 0 about the major axis", 0, 6000, 1.0, 1.0, true, nan},
    };
    for (const Row& r : rows) {
        const std::vector<double> v = H400(-500000.0, r.ly, r.lz, r.ky, r.kz, r.braced);
        if (std::isnan(r.phiPnKn)) {
            EXPECT_TRUE(v.empty()) << r.what;
            continue;
        }
        ASSERT_EQ(v.size(), 2u) << r.what;
        EXPECT_NEAR(r.phiPnKn, v[1] / 1000.0, 1e-3) << r.what;
    }
    // Tension needs no length: D2, 0.9·345·8192 = 2 543.6 kN.
    const std::vector<double> t = H400(500000.0, nan, nan, nan, nan);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(2543.616, t[1] / 1000.0, 1e-6);
}

// Fy and Fu of the member at its thickest part, whatever its shape, from the
// caller's rows of the grade (S355, EN 10025-2 Table 7: ReH by nominal
// thickness, Rm 470 MPa to 100 mm and 450 MPa to 250 mm); none beyond them.
// Tension (D2): phi Pn = min(0.9 Fy, 0.75 Fu) Ag, Ag 10 000 mm² (the item
// reads the area from the property record).
TEST(AiscAxialItem, StrengthOfTheThickestPartOfEveryShape) {
    const double nan = std::nan("");
    struct Row {
        const char* what;
        def::ISectionShape* shape;
        double phiPnKn;  // NaN: no result
    };
    // Channel 400 x 200 with 90 mm parts: ReH 315 (80 < t <= 100), 0.9·315 = 283.5
    // < 0.75·470 = 352.5 MPa; read at the first step (355) it gave 319.5, 12.7 % more.
    const Row rows[] = {
        {"channel, 90 mm web and flanges", link::CSectionBuilder::CreateC(200, 400, 90, 90, 200, 90, 0, 0, 1), 2835.0},
        {"angle, 20 mm and 30 mm legs", link::CSectionBuilder::CreateL(200, 200, 20, 30, 1), 0.9 * 345.0 * 10.0},
        {"I, 12 mm web and 45 mm flanges", link::CSectionBuilder::CreateH(300, 600, 12, 45, 300, 45, 0, 0, 2),
         0.9 * 335.0 * 10.0},
        {"T, 120 mm flange", link::CSectionBuilder::CreateT(400, 500, 40, 120, 1), 0.9 * 295.0 * 10.0},
        {"pipe, 12 mm wall", link::CSectionBuilder::CreatePipe(200, 12, 1), 0.9 * 355.0 * 10.0},
        {"channel, 260 mm parts: beyond the grade's rows", link::CSectionBuilder::CreateC(800, 1600, 260, 260, 800, 260, 0, 0, 1),
         nan},
    };
    const double tMax[] = {16, 40, 63, 80, 100, 150, 200, 250};
    const double fy[] = {355, 345, 335, 325, 315, 295, 285, 275};
    for (const Row& r : rows) {
        def::CZemInput input;
        auto* m = new def::CMaterialSteel();
        m->Steel.dEs = 200000.0;
        for (int i = 0; i < 8; ++i) m->Steel.aRows.push_back({tMax[i], def::TMaterialSteelSingle(fy[i], i < 5 ? 470.0 : 450.0)});
        auto* p = new def::CSectionProperty();
        p->Area = 10000.0;
        auto* f = new def::CForce1D();
        f->Fx = 1.0e6;
        auto* s = new def::CSectionShape();
        s->SetShape(r.shape);
        for (def::IInput* i : std::vector<def::IInput*>{m, p, f, s}) input.AddData(i);
        std::unique_ptr<core::IZemCode> zemCode(zem_us::CZemCodeFactoryUS().CreateZemCode(zem_us::kAISC360_16_LRFD));
        std::unique_ptr<core::IZemCodeCalc> calc(zemCode->CreateZemCodeCalc(def::ZEM_STEEL, def::MEMB_COLUMN));
        def::CZemOutput output;
        std::unique_ptr<core::IPerformItem> item(calc->CreatePerformItem(zem_us::kItemAxialStrength, input, output, nullptr));
        def::CZemResult result;
        std::vector<double> v;
        testing::internal::CaptureStderr();
        if (item->Calc(result)) static_cast<const def::TResult<double>*>(result.GetData(zem_us::kItemAxialStrength))->GetValues(v);
        const std::string why = testing::internal::GetCapturedStderr();
        if (std::isnan(r.phiPnKn)) {
            EXPECT_TRUE(v.empty()) << r.what;
            EXPECT_NE(std::string::npos, why.find("THICKEST PART")) << why;
            continue;
        }
        ASSERT_EQ(v.size(), 2u) << r.what;
        EXPECT_NEAR(r.phiPnKn, v[1] / 1000.0, 1e-9) << r.what;
    }
}

// E4: every I section twists. The item's Fcr is that of the least of E3's
// Fe about both axes and E4's (E4-2 for equal flanges, E4-3 for flanges
// symmetric about the web), J and Cw of the plates; a member without Lcz
// (the unbraced-length record's entry 3) has no verdict, and a tee, channel
// or angle in compression none at all. By hand (an independent script,
// E 200 000, G 77 200, Fy 345 MPa, built-up flange limits, no element
// slender at these Fcr):
//  - H 400 x 200 x 8 x 13, Lcx = Lcy = 3 m, Lcz = 9 m: J 358 981 mm⁴, Cw =
//    ho²·I1·I2/(I1 + I2) = 6.48999e11 mm⁶, E4-2 Fe = 176.23 MPa below E3's
//    464.49, Fcr 152.04 MPa, φPn 1 120.99 kN (E3 alone 1 813.66 kN); with
//    Lcz = 3 m, E4-2 gives 689 MPa and E3 stands: 1 813.66 kN;
//  - top flange 200 x 13, bottom 100 x 13, web 8, depth 400, all three
//    lengths 3 m: A 6892 mm², Ix 171 774 166, Iy 9 765 957 mm⁴, yo 114.00
//    mm, ro² 39 336.97 mm², H 0.66962, Fey 310.78, Fez 198.04 MPa, E4-3 Fe
//    150.95 MPa, Fcr 132.38 MPa, φPn 821.12 kN (E3 alone 1 332.24 kN).
TEST(AiscAxialItem, TorsionalAndFlexuralTorsionalBucklingE4) {
    const double nan = std::nan("");
    struct Row {
        const char* what;
        def::ISectionShape* shape;
        double A, Ix, Iy, lcz;
        double phiPnKn;  // NaN: no result
    };
    const double hA = 8192.0, hIx = 229648682.67, hIy = 17349290.67;
    const Row rows[] = {
        {"equal flanges, Lcz 9 m: E4-2", link::CSectionBuilder::CreateH(200, 400, 8, 13, 200, 13, 0, 0, 2), hA, hIx,
         hIy, 9000, 1120.9935},
        {"equal flanges, Lcz 3 m: E3", link::CSectionBuilder::CreateH(200, 400, 8, 13, 200, 13, 0, 0, 2), hA, hIx,
         hIy, 3000, 1813.6605},
        {"unequal flanges: E4-3", link::CSectionBuilder::CreateH(200, 400, 8, 13, 100, 13, 0, 0, 2), 6892.0,
         171774166.3, 9765957.3, 3000, 821.1235},
        {"Lcz not given", link::CSectionBuilder::CreateH(200, 400, 8, 13, 200, 13, 0, 0, 2), hA, hIx, hIy, nan, nan},
        {"tee", link::CSectionBuilder::CreateT(200, 200, 10, 15, 1), 4850.0, 1.0e7, 1.0e7, 3000, nan},
        {"channel", link::CSectionBuilder::CreateC(100, 300, 9, 13, 100, 13, 0, 0, 1), 5000.0, 7.0e7, 3.0e6, 3000, nan},
        {"angle", link::CSectionBuilder::CreateL(150, 150, 12, 12, 1), 3500.0, 7.0e6, 7.0e6, 3000, nan},
    };
    for (const Row& r : rows) {
        def::CZemInput input;
        auto* m = new def::CMaterialSteel();
        m->Steel.dEs = 200000.0;
        m->Steel.aRows.push_back({40.0, def::TMaterialSteelSingle(345.0, 450.0)});
        auto* p = new def::CSectionProperty();
        p->Area = r.A, p->Ix = r.Ix, p->Iy = r.Iy;
        auto* f = new def::CForce1D();
        f->Fx = -500000.0;
        auto* l = new def::CUnbracedLength();
        l->aEntry[0] = {0, true, 3000.0};
        l->aEntry[1] = {1, true, 3000.0};
        if (!std::isnan(r.lcz)) l->aEntry[3] = {3, true, r.lcz};
        auto* s = new def::CSectionShape();
        s->SetShape(r.shape);
        // K 1.0 given (the record's own): the lengths are the buckling lengths
        for (def::IInput* i : std::vector<def::IInput*>{m, p, f, l, s, new def::CEffectiveLength()}) input.AddData(i);
        std::unique_ptr<core::IZemCode> zemCode(zem_us::CZemCodeFactoryUS().CreateZemCode(zem_us::kAISC360_16_LRFD));
        std::unique_ptr<core::IZemCodeCalc> calc(zemCode->CreateZemCodeCalc(def::ZEM_STEEL, def::MEMB_COLUMN));
        def::CZemOutput output;
        std::unique_ptr<core::IPerformItem> item(calc->CreatePerformItem(zem_us::kItemAxialStrength, input, output, nullptr));
        def::CZemResult result;
        std::vector<double> v;
        testing::internal::CaptureStderr();
        if (item->Calc(result)) static_cast<const def::TResult<double>*>(result.GetData(zem_us::kItemAxialStrength))->GetValues(v);
        const std::string why = testing::internal::GetCapturedStderr();
        if (std::isnan(r.phiPnKn)) {
            EXPECT_TRUE(v.empty()) << r.what;
            EXPECT_NE(std::string::npos, why.find(std::isnan(r.lcz) ? "(E4) VERDICT" : "NOT COVERED")) << why;
            continue;
        }
        ASSERT_EQ(v.size(), 2u) << r.what;
        EXPECT_NEAR(r.phiPnKn, v[1] / 1000.0, 2e-3) << r.what;
    }
}

TEST(AiscAxialItem, RegisteredCodesAndUnknownItems) {
    RegisterDesignCodes();
    for (const auto code : {zem_us::kAISC360_16_LRFD, zem_us::kAISC360_16_ASD}) {
        std::unique_ptr<core::IZemCode> zemCode(core::CZemCodeFactoryCtrl::CreateZemCode(code));
        ASSERT_NE(zemCode, nullptr);
        EXPECT_EQ(zemCode->CreateZemCodeCalc(def::ZEM_RC, def::MEMB_BEAM), nullptr);
        std::unique_ptr<core::IZemCodeCalc> calc(zemCode->CreateZemCodeCalc(def::ZEM_STEEL, def::MEMB_BEAM));
        def::CZemInput input;
        def::CZemOutput output;
        testing::internal::CaptureStderr();
        EXPECT_EQ(calc->CreatePerformItem(static_cast<item::enZemResultItem>(0x06052040), input, output, nullptr),
                  nullptr);
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(zem_us::CZemCodeFactoryUS().CreateZemCode(static_cast<def::enZemCode>(0x04404402)), nullptr);
}

// Missing inputs give no result rather than a number.
TEST(AiscAxialItem, NoResultWithoutInputs) {
    def::CZemInput empty;
    const zem_us::CDesignPluginAISC360_16_LRFD lrfd;
    zem_us::CPerformAxialStlAISC360_16 item(lrfd, empty);
    def::CZemResult result;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(item.Calc(result));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.IsExist(zem_us::kItemAxialStrength));
}

}  // namespace

}  // namespace unit_aisc_axial_item_test
