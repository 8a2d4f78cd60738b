// KDS 41 30 00:2018 two-way (punching) shear of a meshed-slab element at a
// column: critical perimeter, strength stress against hand values, and the
// check's values and refusals.
#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_result.h"
#include "report/design_codes.h"
#include "slab_test_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace unit_slab_two_way_shear_test {

using namespace zem::def;
namespace slab = zem_kr::kds2018slab;
namespace it = zem::item;

namespace {

const double kPi = 4.0 * std::atan(1.0);

CSlabColumnLocation Column(int location, int shape, double c1, double c2) {
    CSlabColumnLocation c;
    c.nLocation = location;
    c.nShape = shape;
    c.dC1 = c1;
    c.dC2 = c2;
    return c;
}

// A 250 mm slab, fck 24, D10 at 100 each face and way at cover 50 (d 200,
// ρ = 71.33/(100·200) = 0.0035665), shear flows Sx 30 and Sy 40 N/mm.
std::unique_ptr<CZemInput> SlabInput() {
    std::unique_ptr<CZemInput> input = slab_test::StripEachFaceAndWay(
        250.0, slab_test::Layer(TDia(TDiaGeom(71.33, 0.0, 9.53), TDiaMatl(400.0, 200000.0), L"D10"), 50.0, 100.0));
    auto* force = new CForce2D();
    force->Sx = 30.0;
    force->Sy = 40.0;
    input->AddData(force);
    return input;
}

}  // namespace

// At d/2 from the faces: 500 × 500 with d 200 gives 4·700 = 2800 inside
// the slab, 2·600 + 700 = 1900 at an edge, 2·600 = 1200 at a corner; a
// Ø500 column π·700, and at an edge (touching the column) the arc of
// radius 350 with x ≥ −250, 2·350·(π − acos(5/7)) = 1656.48 (not half the
// circle, 1099.56); at a corner also y ≥ −250, 350·(3π/2 − 2acos(5/7)) =
// 1106.70 (not a quarter, 549.78).
TEST(SlabTwoWayShear, CriticalPerimeter) {
    using C = CSlabColumnLocation;
    struct Row {
        C column;
        double b0;
    };
    const Row rows[] = {
        {Column(C::LOC_INTERIOR, C::SHAPE_RECT, 500.0, 500.0), 2800.0},
        {Column(C::LOC_INTERIOR, C::SHAPE_RECT, 400.0, 600.0), 2800.0},
        {Column(C::LOC_EDGE, C::SHAPE_RECT, 500.0, 500.0), 1900.0},
        {Column(C::LOC_EDGE, C::SHAPE_RECT, 400.0, 600.0), 2.0 * 500.0 + 800.0},
        {Column(C::LOC_CORNER, C::SHAPE_RECT, 500.0, 500.0), 1200.0},
        {Column(C::LOC_INTERIOR, C::SHAPE_CIRCLE, 500.0, 0.0), kPi * 700.0},
        {Column(C::LOC_EDGE, C::SHAPE_CIRCLE, 500.0, 0.0), 700.0 * (kPi - std::acos(5.0 / 7.0))},
        {Column(C::LOC_CORNER, C::SHAPE_CIRCLE, 500.0, 0.0), 350.0 * (1.5 * kPi - 2.0 * std::acos(5.0 / 7.0))},
        {Column(C::LOC_INTERIOR, C::SHAPE_NONE, 500.0, 500.0), 0.0},  // no column, no perimeter
        {Column(C::LOC_INTERIOR, C::SHAPE_RECT, 500.0, 0.0), 0.0},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(slab::TwoWayCriticalPerimeter(r.column, 200.0), r.b0, 1e-9)
            << r.column.nLocation << " " << r.column.nShape << " " << r.column.dC1 << " x " << r.column.dC2;
}

// vc = λ·ks·kbo·fte·cotψ·(cu/d) by hand:
//  - fck 24, d 200, ρ 0.0035665, b0 2800 inside: fte 0.979796, cotψ
//    √(0.979796·16.979796)/0.979796 = 4.162923, cu/d = 25√(ρ/24) −
//    300ρ/24 = 0.260177, ks = 1.5^0.25 = 1.1067 → 1.1, kbo = 4/√14 =
//    1.069045: vc = 1.247934 MPa;
//  - the same at an edge (b0 1900, αs 1.33): kbo = 4/√(1.33·9.5) =
//    1.125310, vc = 1.313615 MPa;
//  - fck 30, d 400, ρ 0.01, b0 2000 inside: ks = 0.75^0.25 = 0.930605,
//    kbo = 4/√5 = 1.789 → 1.25, fte 1.095445, cotψ 4.388328, cu/d
//    0.356435: vc = 1.993177 MPa; λ 0.75 scales it.
TEST(SlabTwoWayShear, StrengthStressAndItsLimits) {
    using C = CSlabColumnLocation;
    struct Row {
        double fck, lambda, d, rho, b0;
        int location;
        double vc;
    };
    const Row rows[] = {
        {24.0, 1.0, 200.0, 0.0035665, 2800.0, C::LOC_INTERIOR, 1.247934},
        {24.0, 1.0, 200.0, 0.0035665, 1900.0, C::LOC_EDGE, 1.313615},
        {30.0, 1.0, 400.0, 0.01, 2000.0, C::LOC_INTERIOR, 1.993177},
        {30.0, 0.75, 400.0, 0.01, 2000.0, C::LOC_INTERIOR, 0.75 * 1.993177},
        {24.0, 1.0, 200.0, 0.0, 2800.0, C::LOC_INTERIOR, 0.0},  // no tension bars: no compression zone
        // ρ beyond 0.03 counts as 0.03 (cu/d 0.508883, vc 2.440850): at
        // ρ = 0.08 the bare equation would give cu/d 0.443, at fck/144 none.
        {24.0, 1.0, 200.0, 0.03, 2800.0, C::LOC_INTERIOR, 2.440850},
        {24.0, 1.0, 200.0, 0.08, 2800.0, C::LOC_INTERIOR, 2.440850},
        {24.0, 1.0, 200.0, 24.0 / 144.0, 2800.0, C::LOC_INTERIOR, 2.440850},
        // fck 15: the equation peaks at ρ = 15/576 < 0.03 (cu/d 0.520833).
        {15.0, 1.0, 200.0, 0.03, 2800.0, C::LOC_INTERIOR, 1.769399},
        {24.0, 1.0, 200.0, 0.0035665, 0.0, C::LOC_INTERIOR, 0.0},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(slab::TwoWayShearStress(r.fck, r.lambda, r.d, r.rho, r.b0, r.location), r.vc, 1e-6)
            << "fck " << r.fck << " d " << r.d << " b0 " << r.b0;
}

// Jc and c of the critical section by the closed forms of ACI 318-19
// R8.4.4.2.3, d 200:
//  - interior 500 × 500 (b1 = b2 = 700): Jc = d·b1³/6 + b1·d³/6 +
//    d·b2·b1²/2 = 4.6667e10, c = 350, γf = 0.6;
//  - edge (b1 = 600 from the edge, b2 = 700): the centroid b1²/(2b1 + b2)
//    = 189.47 from the inner face, Jc = 2[b1·d³/12 + d·b1³/12 +
//    b1·d(b1/2 − 189.47)²] + b2·d·189.47² = 1.595789e10, c = 600 − 189.47
//    (the free-edge side, the sign of the moment unknown); across it
//    (b1 = 700, b2 = 600): d·700³/12 + 700·d³/12 + 2·d·600·350² =
//    3.558333e10, c = 350;
//  - corner (b1 = b2 = 600): centroid 150 from the inner face, Jc = 600·d³/12
//    + d·600³/12 + 600·d·150² + 600·d·150² = 9.4e9, c = 450;
//  - interior Ø500: d·π·350³, c = 350.
TEST(SlabTwoWayShear, CriticalSectionForMomentTransfer) {
    using C = CSlabColumnLocation;
    struct Row {
        C column;
        int dir;
        double jc, c, b1, b2;
    };
    const double cEdge = 600.0 - 360000.0 / 1900.0;
    const Row rows[] = {
        {Column(C::LOC_INTERIOR, C::SHAPE_RECT, 500.0, 500.0), 0,
         200.0 * std::pow(700.0, 3) / 6.0 + 700.0 * 8e6 / 6.0 + 200.0 * 700.0 * 490000.0 / 2.0, 350.0, 700.0, 700.0},
        {Column(C::LOC_EDGE, C::SHAPE_RECT, 500.0, 500.0), 0, 15957894736.842104, cEdge, 600.0, 700.0},
        {Column(C::LOC_EDGE, C::SHAPE_RECT, 500.0, 500.0), 1, 35583333333.333336, 350.0, 700.0, 600.0},
        {Column(C::LOC_CORNER, C::SHAPE_RECT, 500.0, 500.0), 1, 9.4e9, 450.0, 600.0, 600.0},
        {Column(C::LOC_INTERIOR, C::SHAPE_CIRCLE, 500.0, 0.0), 1, 200.0 * kPi * std::pow(350.0, 3), 350.0, 700.0,
         700.0},
    };
    for (const Row& r : rows) {
        const slab::TTwoWayCriticalSection s = slab::TwoWayCriticalSection(r.column, 200.0);
        EXPECT_NEAR(r.jc, s.adJc[r.dir], 1e-6 * r.jc) << r.column.nLocation << " dir " << r.dir;
        EXPECT_NEAR(r.c, s.adC[r.dir], 1e-9) << r.column.nLocation << " dir " << r.dir;
        EXPECT_NEAR(r.b1, s.adB1[r.dir], 1e-9) << r.column.nLocation << " dir " << r.dir;
        EXPECT_NEAR(r.b2, s.adB2[r.dir], 1e-9) << r.column.nLocation << " dir " << r.dir;
    }
    EXPECT_NEAR(0.6, slab::GammaF(700.0, 700.0), 1e-15);
}

// An edge column (500 × 500, h 250, d 200) under 50 kN·m/m across the edge
// (Mx) and the shear flow of 50 N/mm: γf = 1/(1 + (2/3)√(600/700)) =
// 0.618348; the band 500 + 2·1.5·250 = 1250 carries γf·Msc, so Msc =
// 50000·1250/0.618348 = 101.08 kN·m, γv·Msc·c/Jc = 0.381652·1.010758e8·
// 410.53/1.595789e10 = 0.992386 MPa on top of 50·1900/(1900·200) = 0.25:
// Vu = 1.242386·1900·200 = 472106.8 N against φVc = 0.75·1.313615·1900·200
// = 374380 N, where the shear flow alone (95000 N) passed. My of the same
// size adds 0.309871 MPa over a band of 500 + 1.5·250 (the free edge cuts
// the other side). The moment is taken about the critical section's
// centroid (ACI 318-19 R8.4.4.2.3, KDS 14 20 22 4.11): Vu·e more, e =
// 350 − 189.47 = 160.53 mm from the column's centre across the edge, on
// the safe side |Msc| + Vu·e: 0.381652·95000·160.53·410.53/1.595789e10 =
// 0.149728 MPa more (1.392114; 1.701986 with My; 0.399728 with no moment at
// all, where the shear alone now transfers Vu·e), Vu = 1.392114·1900·200 =
// 529003.5 N. Hand values by a separate script of the section's pieces.
TEST(SlabTwoWayShear, EdgeColumnTransfersMomentByEccentricShear) {
    using C = CSlabColumnLocation;
    const C edge = Column(C::LOC_EDGE, C::SHAPE_RECT, 500.0, 500.0);
    EXPECT_NEAR(1.3921144037168303, slab::TwoWayShearDemandStress(edge, 200.0, 250.0, 95000.0, 50000.0, 0.0), 1e-9);
    EXPECT_NEAR(1.7019858851980805,
                slab::TwoWayShearDemandStress(edge, 200.0, 250.0, 95000.0, -50000.0, 50000.0), 1e-9);
    EXPECT_NEAR(0.3997280830503424, slab::TwoWayShearDemandStress(edge, 200.0, 250.0, 95000.0, 0.0, 0.0), 1e-9);
    EXPECT_NEAR(160.5263157894737, slab::TwoWayCriticalSection(edge, 200.0).adE[0], 1e-9);
    EXPECT_EQ(0.0, slab::TwoWayCriticalSection(edge, 200.0).adE[1]);
    // an interior column's section is centred on it: no Vu·e
    EXPECT_NEAR(0.25 * 1900.0 / 2800.0,
                slab::TwoWayShearDemandStress(Column(C::LOC_INTERIOR, C::SHAPE_RECT, 500.0, 500.0), 200.0, 250.0,
                                              95000.0, 0.0, 0.0),
                1e-12);

    zem::RegisterDesignCodes();
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    auto input = SlabInput();
    input->AddData(new CSlabColumnLocation(edge));
    input->GetData<CForce2D>()->Mx = 50000.0;
    CZemResult result;
    ASSERT_TRUE(calc.CheckTwoWayShear(*input, result));
    const auto* values = dynamic_cast<const TResult<double>*>(result.GetData(it::SLAB_TWO_WAY_SHEAR));
    ASSERT_TRUE(values);
    EXPECT_NEAR(529003.4734123955, values->Values()[0], 1e-6);
    EXPECT_NEAR(0.75 * 1.313615 * 1900.0 * 200.0, values->Values()[1], 0.1);
    EXPECT_GT(values->Values()[0], values->Values()[1]);
}

// An edge column 300 (x) × 500 (y) under the slab of SlabInput (shear flow
// 50 N/mm, d 200, h 250) and My 40 kN·m/m:
//  - edge along y (x = −150): b0 = 2·400 + 700 = 1500, kbo = 4/√(1.33·7.5)
//    → 1.25, vc = 1.459169; My spans along the edge: b1 700, b2 400,
//    γf = 0.531374, band 300 + 375, Jc = d·700³/12 + 700·d³/12 +
//    2·d·400·350² = 2.578333e10, c 350: 0.323237 MPa; the shear's
//    75 kN at e = 143.333 from the column's centre across the edge (b1 400,
//    γv 0.335085, Jc 5.653333e9, c 293.333) adds 0.186905 MPa: vu = 0.25 +
//    0.323237 + 0.186905 = 0.760142 MPa, Vu = 228042.5 N against φVc =
//    328313.1 N;
//  - edge along x (y = −250): b0 = 2·600 + 500 = 1700, kbo = 1.189540,
//    vc = 1.388738; My spans across the edge: b1 600, b2 500, γf 0.577936,
//    band 300 + 750, the centroid 138.235 above the column's centre,
//    Jc = 1.435294e10, c = 388.235: 1.079665 MPa without, 1.213809 MPa
//    with the shear's 85 kN at e = 138.235, Vu = 412695.0 N against φVc =
//    354128.2 N.
// Not told which way the edge runs, the check takes the worse: the second.
// A round column at an edge likewise: the worse way is the one that puts
// the moment across the edge.
TEST(SlabTwoWayShear, EdgeColumnEitherWayRoundTheWorseGoverns) {
    using C = CSlabColumnLocation;
    struct Row {
        int run;
        double vu, phiVc, b0;
    };
    const Row rows[] = {{C::EDGE_RUN_Y, 228042.4663329, 328313.0874566, 1500.0},
                        {C::EDGE_RUN_X, 412695.0033601, 354128.2330974, 1700.0},
                        {C::EDGE_RUN_UNKNOWN, 412695.0033601, 354128.2330974, 1700.0}};
    zem::RegisterDesignCodes();
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    auto check = [&](C column, double mx, double my) {
        auto input = SlabInput();
        input->AddData(new C(column));
        input->GetData<CForce2D>()->Mx = mx;
        input->GetData<CForce2D>()->My = my;
        CZemResult result;
        EXPECT_TRUE(calc.CheckTwoWayShear(*input, result));
        const auto* values = dynamic_cast<const TResult<double>*>(result.GetData(it::SLAB_TWO_WAY_SHEAR));
        return values ? values->Values() : std::vector<double>(4, 0.0);
    };
    for (const Row& r : rows) {
        C column = Column(C::LOC_EDGE, C::SHAPE_RECT, 300.0, 500.0);
        column.nEdgeRun = r.run;
        const std::vector<double> v = check(column, 0.0, 40000.0);
        EXPECT_NEAR(r.vu, v[0], 1e-3) << r.run;
        EXPECT_NEAR(r.phiVc, v[1], 1e-3) << r.run;
        EXPECT_NEAR(r.b0, v[2], 1e-9) << r.run;
    }
    C round = Column(C::LOC_EDGE, C::SHAPE_CIRCLE, 400.0, 0.0);
    const double unknown = check(round, 0.0, 40000.0)[0];
    round.nEdgeRun = C::EDGE_RUN_Y;
    const double along = check(round, 0.0, 40000.0)[0], across = check(round, 40000.0, 0.0)[0];
    EXPECT_GT(across, 1.2 * along);
    round.nEdgeRun = C::EDGE_RUN_X;
    EXPECT_NEAR(across, check(round, 0.0, 40000.0)[0], 1e-6);
    EXPECT_NEAR(across, unknown, 1e-6);
}

// The same 300 × 500 column under My 40 kN·m/m, its location not given
// (the record's default): interior b0 2400, Vu 270972.37 against φVc
// 485252.22 (0.558); the edge's two ways above (0.695, 1.165); a corner
// (αs 2.0, free edges at x = −150 and y = −250): b0 = 400 + 600 = 1000,
// kbo 4/√10 capped at 1.25, vc 1.459169; the shear's 50 kN at e 170 each
// way from the column's centre and My over the band 300 + 375, Vu
// 370085.51 against φVc 218875.39 (1.691), which governs. Hand values by a separate script of
// the section's pieces, which gives the edge's rows above to the last digit.
// A location the record does not define gives no item.
TEST(SlabTwoWayShear, LocationNotGivenTakesTheWorst) {
    using C = CSlabColumnLocation;
    zem::RegisterDesignCodes();
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    auto check = [&](int location) {
        auto input = SlabInput();
        C column = Column(location, C::SHAPE_RECT, 300.0, 500.0);
        input->AddData(new C(column));
        input->GetData<CForce2D>()->My = 40000.0;
        CZemResult result;
        testing::internal::CaptureStderr();
        const bool ran = calc.CheckTwoWayShear(*input, result);
        testing::internal::GetCapturedStderr();
        const auto* values = dynamic_cast<const TResult<double>*>(result.GetData(it::SLAB_TWO_WAY_SHEAR));
        return ran && values ? values->Values() : std::vector<double>();
    };
    EXPECT_EQ(C::LOC_NOT_GIVEN, C().nLocation);
    struct Row {
        int location;
        double vu, phiVc, b0;
    };
    const Row rows[] = {{C::LOC_INTERIOR, 270972.3650978, 485252.2225191, 2400.0},
                        {C::LOC_CORNER, 370085.5081326, 218875.3916377, 1000.0},
                        {C::LOC_NOT_GIVEN, 370085.5081326, 218875.3916377, 1000.0}};
    for (const Row& r : rows) {
        const std::vector<double> v = check(r.location);
        ASSERT_EQ(4u, v.size()) << r.location;
        EXPECT_NEAR(r.vu, v[0], 1e-3) << r.location;
        EXPECT_NEAR(r.phiVc, v[1], 1e-3) << r.location;
        EXPECT_NEAR(r.b0, v[2], 1e-9) << r.location;
    }
    EXPECT_TRUE(check(3).empty());
    EXPECT_EQ(4u, slab::LocationsToCheck(Column(C::LOC_NOT_GIVEN, C::SHAPE_RECT, 300.0, 500.0)).size());
}

// The check on the element: Vu = √(30² + 40²)·2800 = 140000 N,
// φVc = 0.75·1.247934·2800·200 = 524132.3 N; no column, or shear bars,
// give no item and one message.
TEST(SlabTwoWayShear, CheckValuesAndRefusals) {
    zem::RegisterDesignCodes();
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    {
        auto input = SlabInput();
        auto* column = new CSlabColumnLocation(Column(CSlabColumnLocation::LOC_INTERIOR,
                                                      CSlabColumnLocation::SHAPE_RECT, 500.0, 500.0));
        input->AddData(column);
        CZemResult result;
        ASSERT_TRUE(calc.CheckTwoWayShear(*input, result));
        const auto* values = dynamic_cast<const TResult<double>*>(result.GetData(it::SLAB_TWO_WAY_SHEAR));
        ASSERT_TRUE(values);
        const std::vector<double>& v = values->Values();
        ASSERT_EQ(4u, v.size());
        EXPECT_NEAR(v[0], 140000.0, 1e-6);
        EXPECT_NEAR(v[1], 524132.3, 0.1);
        EXPECT_NEAR(v[2], 2800.0, 1e-9);
        EXPECT_NEAR(v[3], 200.0, 1e-9);
    }
    struct Refusal {
        const char* what;
        bool column;
        double av;
        const char* message;
    };
    for (const Refusal& r : {Refusal{"no column", false, 0.0, "no column under the element"},
                             Refusal{"shear bars", true, 71.33, "shear reinforcement is not checked"}}) {
        auto input = SlabInput();
        if (r.column)
            input->AddData(new CSlabColumnLocation(
                Column(CSlabColumnLocation::LOC_INTERIOR, CSlabColumnLocation::SHAPE_RECT, 500.0, 500.0)));
        auto* bars = new CSlabShearReinforcement();
        bars->dAvy = r.av;
        input->AddData(bars);
        CZemResult result;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(calc.CheckTwoWayShear(*input, result)) << r.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(result.IsExist(it::SLAB_TWO_WAY_SHEAR)) << r.what;
        EXPECT_NE(std::string::npos, err.find(r.message)) << r.what << ": " << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << r.what << ": one message, got " << err;
    }
}

}  // namespace unit_slab_two_way_shear_test
