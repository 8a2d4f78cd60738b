// Beam and column strength with every bar at its own strength, stress and
// depth, the axial force a beam carries, and the limits the designs check.
// Hand values: an independent strain-compatibility solution in python (every
// row of bars at its own depth, area, fy and Es, fs = Es·0.003·(c − d)/c
// within ±fy, less 0.85·f'c once the block passes the row; the axial force in
// the equilibrium, Mn about the gross centroid), quoted beside each figure.
// KS bars: D22 387.1, D25 506.7, D29 642.4, D32 794.2 mm².
#include "calcbase/rc_beam_flexure.h"
#include "calcbase/rc_column_check.h"
#include "calcbase/rc_wall_section.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_beam_design.h"
#include "codes/us/aci318_19_rc_column.h"
#include "core/calculator_helper.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_input.h"
#include "lib/tol/tolerance.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "../property/non_seismic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace unit_flexure_bars_axial_test {

using namespace zem::def;
namespace it = zem::item;

const auto kKds = static_cast<enZemCode>(0x00400001);
const auto kAciSI = static_cast<enZemCode>(0x04200003);

struct TBar {
    double dia, area;
};
constexpr TBar kD22{22.2, 387.1}, kD25{25.4, 506.7}, kD29{28.6, 642.4}, kD32{31.8, 794.2};

struct TRow {
    TBar bar;
    int n;
    double cc;          // bar centre from its face
    double fy = 400.0;  // the row's steel
};

TDia Dia(const TBar& bar, double fy) {
    TDia d;
    d.Geom.dDia = bar.dia;
    d.Geom.dArea = bar.area;
    d.Matl.dFy = fy;
    d.Matl.dEs = 200000.0;
    return d;
}

TMainRebarBeam Row(const TRow& r) {
    TMainRebarBeam row;
    row.Main.Dia = Dia(r.bar, r.fy);
    row.nNum = r.n;
    row.dCc = r.cc;
    return row;
}

// A b × h rectangle, bottom rows in tension under Mu (sagging), compression
// bars counted, Fx as the files give it (tension positive).
void FillBeam(CZemInput& input, double b, double h, double fc, const std::vector<TRow>& bottom,
              const std::vector<TRow>& top, double mu, double fx = 0.0) {
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(b, h, 1));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = fc;
    input.AddData(c);
    auto* option = new CCheckOption();
    option->bConsiderCompositeRebar = true;
    input.AddData(option);
    auto* r = new CSectionRebarBeam();
    for (const TRow& row : bottom) r->Rebar.aBot.push_back(Row(row));
    for (const TRow& row : top) r->Rebar.aTop.push_back(Row(row));
    r->Rebar.Stirrup.Dia = Dia({9.53, 71.33}, 400.0);
    r->Rebar.Stirrup.dSpace = 150.0;
    r->Rebar.nLegs = 2;
    input.AddData(r);
    auto* force = new CForce1D();
    force->Fx = fx;
    input.AddData(force);
    auto* flex = new CForceFlex();
    flex->dMomentPos = mu;
    input.AddData(flex);
    zem_test_fixtures::AddNonSeismic(input);
}

double Value(const CZemResult& r, it::enZemResultItem item, int k) { return r.GetValue(item, k); }

// KDS check of the beam: its flexure items; false where it gives no verdict.
bool KdsCheck(const CZemInput& input, CZemResult& r) {
    zem::RegisterDesignCodes();
    return zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckFlexure(input, true, r);
}

// --- 1. The axial force a beam carries --------------------------------------

// 300 × 500, 3 D25 at d 440 (no top bars), f'c 28, fy 420: by hand
//  Nu 0: c 105.197, φMn 227.133 (ACI 318-19), 214.515 (KDS, φ 0.85);
//  Nu 500 kN tension: a 19.390, Mn about the centroid 154.572 kN·m, φMn
//   139.115 (ACI), 131.387 (KDS), εt 0.054866;
//  Pu 300 kN compression: with it φMn 264.818 (ACI) / 250.106 (KDS), above
//   the beam's flexure alone, so that is taken (227.133 / 214.515), with
//   the strain of the reading with it, 0.005537;
//  Pu 3 000 kN ≥ 0.10·f'c·Ag = 420 kN: no beam verdict (a column);
//  Nu 700 kN tension > fy·As = 638.4 kN: no depth balances, no verdict.
TEST(BeamAxialForce, TheEquilibriumCarriesTheAxialForce) {
    zem::RegisterDesignCodes();
    const struct {
        double fx, aci, kds, et;  // Fx tension-positive; φMn in kN·m (0: no verdict)
    } cases[] = {{0.0, 227.133, 214.515, 0.009548},
                 {500e3, 139.115, 131.387, 0.054866},
                 {-300e3, 227.133, 214.515, 0.005537},
                 {-3000e3, 0.0, 0.0, 0.0},
                 {700e3, 0.0, 0.0, 0.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "Fx " << k.fx);
        CZemInput input;
        FillBeam(input, 300.0, 500.0, 28.0, {{kD25, 3, 60.0, 420.0}}, {}, 100e6, k.fx);
        zem_us::aci318_19::TBeamFlexure f;
        std::string why;
        CZemResult r;
        const bool aci = zem_us::aci318_19::BeamFlexure(kAciSI, input, true, f, &why);
        const bool kds = KdsCheck(input, r);
        if (k.aci == 0.0) {
            EXPECT_FALSE(aci);
            EXPECT_FALSE(kds);
            EXPECT_NE(std::string::npos, why.find(k.fx < 0.0 ? "column" : "tension")) << why;
            continue;
        }
        ASSERT_TRUE(aci) << why;
        ASSERT_TRUE(kds);
        // the check stops at a 0.1 % force balance
        EXPECT_NEAR(k.aci * 1e6, f.dPhiMn, 0.001 * k.aci * 1e6);
        EXPECT_NEAR(k.kds * 1e6, Value(r, it::BEND_POS, 1), 0.001 * k.kds * 1e6);
        // εt at the check's 0.1 % balance: within 1 % where c is small
        EXPECT_NEAR(k.et, f.dEpsT, 0.01 * k.et);
        EXPECT_NEAR(k.et, Value(r, it::STRAIN_BEND_POS, 1), 0.01 * k.et);
    }
}

// The net tensile strain lies within 0.1 % of its equilibrium, well inside
// the check's resolution (1.5 %, CZEMTolerance): under a large axial tension
// the block is small and the 0.1 % force balance is met over a wide stretch
// of c.
// 300 × 400, f'c 24, fy 420, 7 D25 at d 340, no top bars, Nu = 0.9·As·fy =
// 1 340.728 kN tension: c 28.637, εt 0.0326182 (the bars as points, by
// bisection to the last digit; the first trial within the balance, c
// 28.125, read 0.0332667, 2.0 % off); ACI 318-19 and KDS alike.
TEST(BeamAxialForce, NetTensileStrainWithinTheResolution) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, 300.0, 400.0, 24.0, {{kD25, 7, 60.0, 420.0}}, {}, 10e6, 0.9 * 7 * kD25.area * 420.0);
    const double et = 0.0326182, tol = 0.001 * et;
    ASSERT_LT(tol, zem::lib::tol::CZEMTolerance::GetFlexureCheckResolution() * et);
    zem_us::aci318_19::TBeamFlexure f;
    std::string why;
    ASSERT_TRUE(zem_us::aci318_19::BeamFlexure(kAciSI, input, true, f, &why)) << why;
    EXPECT_NEAR(et, f.dEpsT, tol);
    CZemResult r;
    ASSERT_TRUE(KdsCheck(input, r));
    EXPECT_NEAR(et, Value(r, it::STRAIN_BEND_POS, 1), tol);
}

// --- 2. Each bar at its own fy, within the edition's limit -------------------

// KDS, 400 × 600, fck 27: 4 D25 at 60 mm (fy 600) and 4 D25 at 110.4 mm (fy
// 400) from the bottom, in either order: each row at its own fy φMn
// 548.151 kN·m, εt 0.0032369 < εt,min 2·600/200000 = 0.006: fails. (Read
// from the first row alone: 557.224 at εt 0.0029129 with 600 for both, or
// 578.392 at εt 0.0047961 with 400, which passed a strain limit of 0.004.)
TEST(BarYieldStrength, EachRowAtItsOwnFyWhateverTheOrder) {
    const TRow outer{kD25, 4, 60.0, 600.0}, inner{kD25, 4, 110.4, 400.0};
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "inner row first" : "outer row first");
        CZemInput input;
        FillBeam(input, 400.0, 600.0, 27.0, swapped ? std::vector<TRow>{inner, outer} : std::vector<TRow>{outer, inner},
                 {}, 500e6);
        CZemResult r;
        ASSERT_TRUE(KdsCheck(input, r));
        EXPECT_NEAR(548.151e6, Value(r, it::BEND_POS, 1), 0.001 * 548.151e6);
        EXPECT_NEAR(0.006, Value(r, it::STRAIN_BEND_POS, 0), 1e-12);
        EXPECT_NEAR(0.0032369, Value(r, it::STRAIN_BEND_POS, 1), 0.003 * 0.0032369);
    }
}

// The edition's limit of fy in flexure (KDS 600 MPa; ACI 318-19 Table
// 20.2.2.4(a) 690 MPa): KDS 400 × 600, fck 30, 3 D22 at 60 mm of fy 700 is
// read at 600, φMn 299.593 kN·m (at 700: 345.591); ACI 318-19 the same beam
// at 830 MPa is read at 690, and equals the beam of 690 MPa bars.
TEST(BarYieldStrength, FlexureTakesTheEditionsLimitOfFy) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, 400.0, 600.0, 30.0, {{kD22, 3, 60.0, 700.0}}, {}, 100e6);
    CZemResult r;
    ASSERT_TRUE(KdsCheck(input, r));
    EXPECT_NEAR(299.593e6, Value(r, it::BEND_POS, 1), 0.001 * 299.593e6);
    zem_us::aci318_19::TBeamFlexure at830, at690;
    CZemInput strong, limit;
    FillBeam(strong, 400.0, 600.0, 30.0, {{kD22, 3, 60.0, 830.0}}, {}, 100e6);
    FillBeam(limit, 400.0, 600.0, 30.0, {{kD22, 3, 60.0, 690.0}}, {}, 100e6);
    ASSERT_TRUE(zem_us::aci318_19::BeamFlexure(kAciSI, strong, true, at830));
    ASSERT_TRUE(zem_us::aci318_19::BeamFlexure(kAciSI, limit, true, at690));
    EXPECT_DOUBLE_EQ(at690.dPhiMn, at830.dPhiMn);
    EXPECT_DOUBLE_EQ(at690.dEpsTMin, at830.dEpsTMin);
    EXPECT_DOUBLE_EQ(at690.dRhoMin, at830.dRhoMin);
}

// Longitudinal bars of a special seismic system are held to that system's
// limit of fy in flexure and axial strength (ACI 318-19 Table 20.2.2.4(a)
// 550 MPa; ACI 318-14 420 MPa): ACI 318-19, 400 × 600, f'c 30, 3 D22 at 60
// mm of 690 MPa in a special moment frame reads as the beam of 550 MPa
// bars, in an intermediate frame as 690. Without the seismic record, or
// declared seismic without its frame class, either limit may hold and
// neither reading is always the weaker (a lower fy may raise φ): no verdict,
// saying why; bars within 550 MPa read alike under every class and keep
// theirs. A 500 × 500 column, f'c 30, 12 D25 of 500 MPa in a special frame
// under ACI 318M-14: φPn,max 0.52·(6 219 949.8 + 420·6 080.4) = 4 562.333
// kN (at 500: 4 815.274); without the record no P-M section.
TEST(BarYieldStrength, SpecialSeismicSystemsTakeTheirLimitOfFy) {
    zem::RegisterDesignCodes();
    enum Record { None, Outside, Seismic };
    // φMn, or -1 where refused (the reason in `why`)
    const auto beam = [](double fy, Record record, int system, std::string* why = nullptr, double b = 400.0,
                         TRow bars = {kD22, 3, 60.0, 0.0}) {
        auto input = std::make_unique<CZemInput>();
        bars.fy = fy;
        FillBeam(*input, b, 600.0, 30.0, {bars}, {}, 100e6);
        input->DeleteData(CSeismicProperty::kType);
        if (record != None) {
            auto* p = new CSeismicProperty();
            p->bSeismic = record == Seismic;
            p->SystemType = system;
            input->AddData(p);
        }
        zem_us::aci318_19::TBeamFlexure f;
        std::string reason;
        if (!zem_us::aci318_19::BeamFlexure(kAciSI, *input, true, f, &reason)) {
            if (why) *why = reason;
            return -1.0;
        }
        return f.dPhiMn;
    };
    const double at550 = beam(550.0, Outside, 0), at690 = beam(690.0, Outside, 0);
    ASSERT_GT(at690, at550 * 1.05);
    EXPECT_DOUBLE_EQ(at550, beam(690.0, Seismic, 1));  // special moment frame
    EXPECT_DOUBLE_EQ(at690, beam(690.0, Seismic, 2));  // intermediate moment frame
    EXPECT_DOUBLE_EQ(at550, beam(550.0, None, 0));     // within the limit: alike
    for (const auto& [record, missing] : {std::pair{None, "no seismic record"},
                                          std::pair{Seismic, "without its frame class"}}) {
        std::string why;
        EXPECT_EQ(-1.0, beam(690.0, record, 0, &why));
        EXPECT_NE(std::string::npos, why.find(missing)) << why;
        EXPECT_NE(std::string::npos, why.find("limit of fy")) << why;
    }
    // Nor is either limit the safe one: 300 × 600, f'c 30, 4 D25 at 60 (d 540,
    // β1 0.83571): at 690 MPa a = 182.81, c = 218.75, εt 0.004406, φ 0.72965,
    // φMn = 0.72965·627.357 = 457.753 kN·m; at 550 a = 145.72, εt 0.006291,
    // tension-controlled, φMn = 0.9·520.741 = 468.667: here the special
    // system's limit gives the stronger beam, above the weaker.
    const TRow heavy{kD25, 4, 60.0, 0.0};
    EXPECT_NEAR(457.753e6, beam(690.0, Seismic, 2, nullptr, 300.0, heavy), 1e-3 * 457.753e6);
    EXPECT_NEAR(468.667e6, beam(690.0, Seismic, 1, nullptr, 300.0, heavy), 1e-3 * 468.667e6);

    CZemInput column;
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(500.0, 500.0, 1));
    column.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = 30.0;
    column.AddData(c);
    auto* bars = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Dia(kD25, 500.0);
    set.dCc = 62.5;
    set.nRow = set.nCol = 4;
    bars->Rebar.aMain = {set};
    column.AddData(bars);
    auto* p = new CSeismicProperty();
    p->bSeismic = true;
    p->SystemType = 1;
    column.AddData(p);
    const auto aci318m14 = static_cast<enZemCode>(0x04200002);
    const auto pm = zem::calcbase::MakeColumnPM(aci318m14, column);
    ASSERT_TRUE(pm);
    EXPECT_NEAR(4562.333256e3, pm->GetPhiPnMax(), 1e-6);
    p->SystemType = 3;  // ordinary frame: 500 MPa
    const auto ordinary = zem::calcbase::MakeColumnPM(aci318m14, column);
    ASSERT_TRUE(ordinary);
    EXPECT_NEAR(0.52 * (6219949.8 + 500.0 * 6080.4), ordinary->GetPhiPnMax(), 1e-6);
    column.DeleteData(CSeismicProperty::kType);
    std::string why;
    EXPECT_FALSE(zem::calcbase::MakeColumnPM(aci318m14, column, &why));
    EXPECT_NE(std::string::npos, why.find("no seismic record")) << why;
}

// A 500 × 500 column, 12 D25 at 62.5 mm, as two sets of bars (KDS fck 30):
// φPn,max = 0.52·(0.85·30·(250 000 − 6 080.4) + 506.7·Σfy):
//  eight bars of 400 and four of 600, either set first: 0.52·(6 219 949.8 +
//  2 837 520) = 4 709.884 kN (the first set's fy for all gave 4 499.1 or
//  5 131.5);
//  all of 700 MPa: read at 600, 5 131.459 kN (at 700: 5 447.6);
// ACI 318M-19 (f'c 30): Po of Pn,max takes fy at most 550 MPa (22.4.2.1),
// below the 690 of axial force: bars of 830 or of 690 MPa 0.52·(6 219 949.8
// + 550·6 080.4) = 4 973.368 kN (at 690: 5 416.021), of 420 MPa 4 562.333.
TEST(BarYieldStrength, ColumnAxialStrengthEachBarAtItsOwnCappedFy) {
    zem::RegisterDesignCodes();
    const auto column = [](double fc, const std::vector<TMainRebarColumn>& sets) {
        auto input = std::make_unique<CZemInput>();
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(500.0, 500.0, 1));
        input->AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = fc;
        input->AddData(c);
        auto* r = new CSectionRebarColumn();
        r->Rebar.aMain = sets;
        input->AddData(r);
        zem_test_fixtures::AddNonSeismic(*input);
        return input;
    };
    const auto set = [](int nRow, int nCol, double fy) {
        TMainRebarColumn s;
        s.Dia = Dia(kD25, fy);
        s.dCc = 62.5;
        s.nRow = nRow;
        s.nCol = nCol;
        return s;
    };
    const struct {
        enZemCode code;
        std::vector<TMainRebarColumn> sets;
        double phiPnMax;  // kN
    } cases[] = {{kKds, {set(3, 3, 400.0), set(2, 2, 600.0)}, 4709.884296},
                 {kKds, {set(2, 2, 600.0), set(3, 3, 400.0)}, 4709.884296},
                 {kKds, {set(4, 4, 700.0)}, 5131.458696},
                 {kAciSI, {set(4, 4, 830.0)}, 4973.368296},
                 {kAciSI, {set(4, 4, 690.0)}, 4973.368296},
                 {kAciSI, {set(4, 4, 420.0)}, 4562.333256}};
    for (const auto& k : cases) {
        const auto input = column(30.0, k.sets);
        std::string why;
        const auto pm = zem::calcbase::MakeColumnPM(k.code, *input, &why);
        ASSERT_TRUE(pm) << why;
        ASSERT_EQ(12u, pm->GetSection().aBar.size());
        EXPECT_NEAR(k.phiPnMax * 1e3, pm->GetPhiPnMax(), 1e-6);
    }
    // φ by the strain of the extreme tension bar's own steel (ACI 318-19
    // 21.2.2): corners of 400 MPa with the 3 × 3 set's middle bars of 600
    // between them on each face; bending about y, the bottom face's bars at
    // d_t = 437.5 (corners and middles), the largest fy there 600: at c =
    // 187.5, εt = 0.003·250/187.5 = 0.004, φ = 0.65 + 0.25·(0.004 −
    // 0.003)/0.003 = 0.73333 (with εty of 400 MPa, 0.81667).
    const auto input = column(30.0, {set(2, 2, 400.0), set(3, 3, 600.0)});
    const auto pm = zem::calcbase::MakeColumnPM(kAciSI, *input);
    ASSERT_TRUE(pm);
    const zem::calcbase::TPMPoint p = pm->Solve(187.5, 2.0 * std::atan(1.0));
    EXPECT_NEAR(437.5, p.dDt, 1e-9);
    EXPECT_NEAR(0.004, p.dEpsT, 1e-12);
    EXPECT_NEAR(0.65 + 0.25 / 3.0, p.dPhi, 1e-12);
}

// εty of the strain limits is the largest fy/Es of the tension steel (ACI
// 318-19 21.2.2), not the steel of the largest fy. ACI 318-19, 400 × 600,
// f'c 30: 4 D25 at 60 mm of 500 MPa (Es 200 000, εty 0.0025) and 4 D25 at
// 110.4 mm of 490 MPa (Es 190 000, εty 0.0025789), either order: εt,min =
// 0.0025789 + 0.003 = 0.0055789 (the 500 MPa steel's gave 0.0055).
TEST(BarYieldStrength, StrainLimitsTakeTheLargestYieldStrain) {
    zem::RegisterDesignCodes();
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "inner row first" : "outer row first");
        TRow outer{kD25, 4, 60.0, 500.0}, inner{kD25, 4, 110.4, 490.0};
        CZemInput input;
        FillBeam(input, 400.0, 600.0, 30.0, swapped ? std::vector<TRow>{inner, outer} : std::vector<TRow>{outer, inner},
                 {}, 100e6);
        for (TMainRebarBeam& row : input.GetData<CSectionRebarBeam>()->Rebar.aBot)
            if (row.Main.Dia.Matl.dFy == 490.0) row.Main.Dia.Matl.dEs = 190000.0;
        zem_us::aci318_19::TBeamFlexure f;
        std::string why;
        ASSERT_TRUE(zem_us::aci318_19::BeamFlexure(kAciSI, input, true, f, &why)) << why;
        EXPECT_NEAR(490.0 / 190000.0 + 0.003, f.dEpsTMin, 1e-12);
    }
}

// A column's φ takes εty of the bars in tension, the largest fy/Es of them
// (21.2.2): 500 × 500, f'c 30, corners of 400 MPa (the first set) and four
// side bars of 600 MPa at z = ±93.75 mm (a set of three rows, one column),
// bending about y: at c = 187.5, d_t 437.5, εt = 0.004 at the corners, the
// side bars at 343.75 in tension, εty 0.003: φ = 0.65 + 0.25·(0.004 −
// 0.003)/0.003 = 0.73333 (the extreme corners' 400 MPa gave 0.81667). The
// extreme bars of two steels (corners of 500 MPa, Es 200 000; the 3 × 3
// set's middles of 490 MPa, Es 190 000, εty 0.0025789): φ 0.65 + 0.25·(0.004
// − 0.0025789)/0.003 = 0.76842 (the larger fy's gave 0.775).
TEST(BarYieldStrength, ColumnPhiTakesTheLargestYieldStrainInTension) {
    zem::RegisterDesignCodes();
    const auto set = [](int nRow, int nCol, double fy, double es) {
        TMainRebarColumn s;
        s.Dia = Dia(kD25, fy);
        s.Dia.Matl.dEs = es;
        s.dCc = 62.5;
        s.nRow = nRow;
        s.nCol = nCol;
        return s;
    };
    const struct {
        std::vector<TMainRebarColumn> sets;
        double phi;
    } cases[] = {{{set(2, 2, 400.0, 200000.0), set(3, 1, 600.0, 200000.0)}, 0.65 + 0.25 * (0.004 - 0.003) / 0.003},
                 {{set(2, 2, 500.0, 200000.0), set(3, 3, 490.0, 190000.0)}, 0.65 + 0.25 * (0.004 - 490.0 / 190000.0) / 0.003}};
    for (const auto& k : cases) {
        CZemInput input;
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(500.0, 500.0, 1));
        input.AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = 30.0;
        input.AddData(c);
        auto* r = new CSectionRebarColumn();
        r->Rebar.aMain = k.sets;
        input.AddData(r);
        zem_test_fixtures::AddNonSeismic(input);
        std::string why;
        const auto pm = zem::calcbase::MakeColumnPM(kAciSI, input, &why);
        ASSERT_TRUE(pm) << why;
        const zem::calcbase::TPMPoint p = pm->Solve(187.5, 2.0 * std::atan(1.0));
        EXPECT_NEAR(0.004, p.dEpsT, 1e-12);
        EXPECT_NEAR(k.phi, p.dPhi, 1e-12);
    }
}

// A bar without its steel's fy or Es (0: not given) gets no verdict, naming
// it; never another row's strength or a divide by 0: the beam checks (ACI
// 318-19 and KDS) and the column P-M alike.
TEST(BarYieldStrength, BarsWithoutFyOrEsAreRefused) {
    zem::RegisterDesignCodes();
    for (const bool modulus : {false, true}) {
        SCOPED_TRACE(modulus ? "Es 0" : "fy 0");
        CZemInput input;
        FillBeam(input, 400.0, 600.0, 30.0, {{kD25, 4, 60.0, 400.0}, {kD25, 2, 110.4, 400.0}}, {{kD25, 2, 60.0, 400.0}},
                 100e6);
        TDiaMatl& m = input.GetData<CSectionRebarBeam>()->Rebar.aBot[1].Main.Dia.Matl;
        (modulus ? m.dEs : m.dFy) = 0.0;
        zem_us::aci318_19::TBeamFlexure f;
        std::string why;
        EXPECT_FALSE(zem_us::aci318_19::BeamFlexure(kAciSI, input, true, f, &why));
        EXPECT_NE(std::string::npos, why.find(modulus ? "modulus (Es 0)" : "yield strength (fy 0)")) << why;
        CZemResult r;
        EXPECT_FALSE(KdsCheck(input, r));

        CZemInput column;
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(500.0, 500.0, 1));
        column.AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = 30.0;
        column.AddData(c);
        auto* bars = new CSectionRebarColumn();
        TMainRebarColumn corners;
        corners.Dia = Dia(kD25, 400.0);
        corners.dCc = 62.5;
        corners.nRow = corners.nCol = 2;
        TMainRebarColumn middles = corners;
        middles.nRow = middles.nCol = 3;
        (modulus ? middles.Dia.Matl.dEs : middles.Dia.Matl.dFy) = 0.0;
        bars->Rebar.aMain = {corners, middles};
        column.AddData(bars);
        for (const enZemCode code : {kKds, kAciSI}) {
            why.clear();
            EXPECT_FALSE(zem::calcbase::MakeColumnPM(code, column, &why));
            EXPECT_NE(std::string::npos, why.find(modulus ? "modulus (Es 0)" : "yield strength (fy 0)")) << why;
        }

        // a wall, 200 × 3000, its vertical bars D13 at 300 without fy or Es
        CZemInput wallInput;
        auto* wallShape = new CSectionShape();
        wallShape->SetShape(zem::link::CSectionBuilder::CreateRectangle(200.0, 3000.0, 1));
        wallInput.AddData(wallShape);
        auto* wc = new CMaterialConcrete();
        wc->Strength = 30.0;
        wallInput.AddData(wc);
        CRebarWall wall;
        wall.Vertical.Dia = Dia({12.7, 126.7}, 400.0);
        (modulus ? wall.Vertical.Dia.Matl.dEs : wall.Vertical.Dia.Matl.dFy) = 0.0;
        wall.Vertical.dCc = 50.0;
        wall.Vertical.dSpace = 300.0;
        zem::calcbase::TPMSection section;
        why.clear();
        EXPECT_FALSE(zem::calcbase::BuildWallPMSection(wallInput, wall, section, &why));
        EXPECT_NE(std::string::npos, why.find(modulus ? "modulus (Es 0)" : "yield strength (fy 0)")) << why;
    }
}

// --- 3. Compression rows at their own depths --------------------------------

// KDS 250 × 600, fck 24, fy 400: tension 2/3/3 D32 at 50/106.8/163.6 mm
// from the bottom, compression 3 D29 at 50 and 3 D32 at 106.8 mm from the
// top: each row at its own depth c 243.552, φMn 775.227 kN·m, εt 0.0037747
// < 0.004: fails (the compression rows lumped at their centroid read 816.247
// at εt 0.0043194, which passed).
TEST(CompressionRows, EachAtItsOwnDepth) {
    CZemInput input;
    FillBeam(input, 250.0, 600.0, 24.0, {{kD32, 2, 50.0}, {kD32, 3, 106.8}, {kD32, 3, 163.6}},
             {{kD29, 3, 50.0}, {kD32, 3, 106.8}}, 700e6);
    CZemResult r;
    ASSERT_TRUE(KdsCheck(input, r));
    EXPECT_NEAR(775.227e6, Value(r, it::BEND_POS, 1), 0.001 * 775.227e6);
    EXPECT_NEAR(0.004, Value(r, it::STRAIN_BEND_POS, 0), 1e-12);
    EXPECT_NEAR(0.0037747, Value(r, it::STRAIN_BEND_POS, 1), 0.003 * 0.0037747);
}

// A row of the bottom bars that the block reaches displaces its concrete as
// a compression bar does. ACI 318-19, 300 × 500, f'c 28, fy 420: 4 D32 at
// 60 mm and 4 D32 at 430 mm from the bottom (70 from the top): c 112.924,
// a 95.985 > 70, εt 0.0086893, φMn 457.881 kN·m, the same read as bottom or
// as top bars; without the displaced concrete c would be 108.467, εt
// 0.0091696.
TEST(CompressionRows, ATensionRowInsideTheBlockDisplacesConcrete) {
    zem::RegisterDesignCodes();
    for (const bool asTop : {false, true}) {
        SCOPED_TRACE(asTop ? "given as top bars" : "given as bottom bars");
        CZemInput input;
        const TRow outer{kD32, 4, 60.0, 420.0}, high{kD32, 4, asTop ? 70.0 : 430.0, 420.0};
        FillBeam(input, 300.0, 500.0, 28.0, asTop ? std::vector<TRow>{outer} : std::vector<TRow>{outer, high},
                 asTop ? std::vector<TRow>{high} : std::vector<TRow>{}, 100e6);
        zem_us::aci318_19::TBeamFlexure f;
        ASSERT_TRUE(zem_us::aci318_19::BeamFlexure(kAciSI, input, true, f));
        EXPECT_NEAR(457.881e6, f.dPhiMn, 0.001 * 457.881e6);
        EXPECT_NEAR(0.0086893, f.dEpsT, 0.003 * 0.0086893);
    }
}

// --- 4. Limits the checks and designs read ----------------------------------

// Crack control reads the row nearest the tension face (KDS 14 20 50 4.2.3,
// ACI 318-19 24.3.2): 600 wide, indoors (an exposure record of 0, kcr 280;
// without one, exposed, 210), 2 D25 at 60 and 2 D25 at 110.4 mm, fy 400,
// fs = 266.67: the outer row's bars 600 − 120 = 480 apart against KDS
// 375·(280/fs) − 2.5·47.3 = 275.5 (ACI 380·(280/fs) − 2.5·47.3 = 280.75):
// both fail (the rows' mean cover and all four bars gave 143.2 ≤ 212.5).
TEST(BeamLimits, CrackSpacingOfTheOuterRow) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, 600.0, 500.0, 24.0, {{kD25, 2, 60.0}, {kD25, 2, 110.4}}, {}, 100e6);
    input.AddData(new CBarExposureCondition());
    CZemResult r;
    ASSERT_TRUE(KdsCheck(input, r));
    EXPECT_NEAR(480.0, Value(r, it::SMAX_CRACK_POS, 0), 1e-9);
    EXPECT_NEAR(275.5, Value(r, it::SMAX_CRACK_POS, 1), 1e-9);
    EXPECT_GT(zem_kr::CRcBeamCalcKDS41_30_00_2018::FlexureRatio(r, true), 1.0);
    zem_us::aci318_19::TBeamFlexure f;
    ASSERT_TRUE(zem_us::aci318_19::BeamFlexure(kAciSI, input, true, f));
    EXPECT_NEAR(480.0, f.dSpacing, 1e-9);
    EXPECT_NEAR(280.75, f.dSpacingMax, 1e-9);
}

// Crack control takes fs = (2/3)fy of the bars of the row nearest the
// tension face, each row its own steel (ACI 318-19 24.3.2.1, KDS 14 20 50
// 4.2.3), at either face, whatever order the rows are given in. 600 wide,
// fck 24, D25 rows at 110.4 mm (given first) and at 60 mm (cc 47.3) from
// each face: bottom 400 and 500 MPa, top 500 and 600 MPa, indoors (κcr 280):
//  sagging, fs = 333.33: ACI min(380·0.84 − 118.25, 300·0.84) = 200.95,
//   KDS min(375·0.84 − 118.25, 252) = 196.75;
//  hogging, fs = 400: ACI min(266 − 118.25, 210) = 147.75, KDS 144.25.
// (The first bottom row's 400 MPa for both faces gave 280.75 and 275.5.)
TEST(BeamLimits, CrackSpacingTakesTheOuterRowsOwnSteel) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, 600.0, 500.0, 24.0, {{kD25, 2, 110.4, 400.0}, {kD25, 2, 60.0, 500.0}},
             {{kD25, 2, 110.4, 500.0}, {kD25, 2, 60.0, 600.0}}, 100e6);
    input.AddData(new CBarExposureCondition());  // indoors
    const struct {
        bool positive;
        it::enZemResultItem item;
        double aci, kds;
    } faces[] = {{true, it::SMAX_CRACK_POS, 200.95, 196.75}, {false, it::SMAX_CRACK_NEG, 147.75, 144.25}};
    for (const auto& k : faces) {
        SCOPED_TRACE(k.positive ? "sagging" : "hogging");
        zem_us::aci318_19::TBeamFlexure f;
        std::string why;
        ASSERT_TRUE(zem_us::aci318_19::BeamFlexure(kAciSI, input, k.positive, f, &why)) << why;
        EXPECT_NEAR(k.aci, f.dSpacingMax, 1e-9);
        CZemResult r;
        ASSERT_TRUE(zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckFlexure(input, k.positive, r));
        EXPECT_NEAR(k.kds, Value(r, k.item, 1), 1e-9);
        // the spacing calculator reads the same row
        zem::core::CCalculatorHelper aci(kAciSI, input, nullptr), kds(kKds, input, nullptr);
        EXPECT_NEAR(k.aci, aci.GetSmax()->GetSmaxBeamCrack(k.item), 1e-9);
        EXPECT_NEAR(k.kds, kds.GetSmax()->GetSmaxBeamCrack(k.item), 1e-9);
    }
}

// The least steel of a T with its flange in tension is taken over min(bf,
// 2bw) (ACI 318-19 9.6.1.2 for a statically determinate beam; the input
// does not say whether the beam is, so the larger minimum), over bw with the
// flange in compression. T 1200 × 600, flange 150, web 300, f'c 28, fy 420,
// 3 D25 at 60 mm from either face: ρmin on bw max(0.25√28, 1.4)/420 =
// 0.0033333 sagging, twice that, 0.0066667, hogging (min(1200, 600)/300);
// KDS alike (fck 28).
TEST(BeamLimits, LeastSteelOfAFlangeInTension) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, 300.0, 600.0, 28.0, {{kD25, 3, 60.0, 420.0}}, {{kD25, 3, 60.0, 420.0}}, 100e6);
    input.GetData<CSectionShape>()->SetShape(zem::link::CSectionBuilder::CreateT(1200.0, 600.0, 300.0, 150.0, 1));
    for (const bool positive : {true, false}) {
        SCOPED_TRACE(positive ? "sagging, flange in compression" : "hogging, flange in tension");
        const double rhoMin = (positive ? 1.0 : 2.0) * 1.4 / 420.0;
        zem_us::aci318_19::TBeamFlexure f;
        std::string why;
        ASSERT_TRUE(zem_us::aci318_19::BeamFlexure(kAciSI, input, positive, f, &why)) << why;
        EXPECT_NEAR(rhoMin, f.dRhoMin, 1e-12);
        CZemResult r;
        ASSERT_TRUE(zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckFlexure(input, positive, r));
        EXPECT_NEAR(rhoMin, Value(r, positive ? it::RHO_BEND_POS : it::RHO_BEND_NEG, 2), 1e-12);
    }
}

// The KDS design picks no set its check fails: 600 × 500, fck 24, fy 400,
// indoors (kcr 280), Mu 200 kN·m, D32 at 60 mm from the faces. 2 D32 carry it (φMn 223.6 kN·m)
// but 480 mm apart against 375·(280/266.67) − 2.5·44.1 = 283.5: the design
// takes 3 D32 (240 mm), where it once took 2 D32.
TEST(BeamLimits, KdsDesignPassesItsOwnCrackSpacing) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, 600.0, 500.0, 24.0, {{kD32, 2, 60.0}}, {{kD32, 2, 60.0}}, 200e6);
    input.AddData(new CBarExposureCondition());
    auto* crit = new CDesignCriteriaBeam();
    crit->aMainDia = {Dia(kD32, 400.0)};
    crit->aSubDia = {Dia({9.53, 71.33}, 400.0)};
    crit->aSpaces = {150.0};
    crit->nLegs = 2;
    crit->nMaxLayer = 1;
    crit->dBotCc = crit->dTopCc = 60.0;
    input.AddData(crit);
    zem::link::TResultItemList items;
    items.push_back(it::BEND_POS);
    CZemOutput output;
    zem_kr::CRcBeamCalcKDS41_30_00_2018 calc;
    EXPECT_TRUE(calc.Design(zem::link::CCalcType(kKds, ZEM_RC, MEMB_BEAM), ZEM_MODE_DESIGN, items, input, output));
    const auto* est = dynamic_cast<const CEstimateResult*>(output.GetData(OUTPUT_ESTIMATE));
    ASSERT_TRUE(est);
    const CEstimateResultData& e = est->GetResult(it::BEND_POS).at(0);
    EXPECT_TRUE(e.IsOK());
    const CRebarBeam& bars = e.GetRebar<CSectionRebarBeam>()->GetRebar();
    EXPECT_EQ(3, bars.GetBotNum());
    // and its own check passes the set
    CSectionRebarBeam chosen;
    chosen.SetRebar(bars);
    CShallowCopyZemInput trial(input);
    trial.ReplaceData(&chosen);
    CZemResult r;
    ASSERT_TRUE(KdsCheck(trial, r));
    EXPECT_LE(zem_kr::CRcBeamCalcKDS41_30_00_2018::FlexureRatio(r, true), 1.0);
    EXPECT_NEAR(283.5, Value(r, it::SMAX_CRACK_POS, 1), 1e-9);
}

// One least clear spacing of a layer's bars per edition, the spacing
// calculator's: max(25 mm, db, 4/3 · 25 mm aggregate) (ACI 318-19 25.2.1,
// KDS 14 20 50), in the KDS and the ACI 318-19 (SI) designs alike (the KDS
// design once took max(25, db)).
TEST(BeamLimits, LeastClearSpacingOneRulePerEdition) {
    const auto aci = zem_us::aci318_19::TFlexureUnits::For(false);
    for (const double db : {19.1, 25.4, 28.6, 35.8}) {
        SCOPED_TRACE(db);
        const double clear = std::max(db, 100.0 / 3.0);
        EXPECT_NEAR(clear, zem_kr::kds2018::MinClearSpacing(db), 1e-12);
        EXPECT_NEAR(clear, zem_us::aci318_19::MinClearSpacing(aci, db), 1e-12);
    }
}

// A spiral column has at least six bars (ACI 318-19 10.7.3.1): 500 mm
// round, f'c 28, bars of D25, D29 and D32 at 62.5 mm, Pu 1 000 kN, M 50
// kN·m: with ties the lightest passing set is 4 D25 (2 026.8 ≥ 0.01·Ag =
// 1 963.5 mm²), in a spiral 6 D25, and where the hoop is not given (no
// record, -1, or its type left at 0) 6 D25, as a spiral may be. A short
// braced column: lu 2.5 m, k·lu/r = 2500/125 = 20 within 22, slenderness
// neglected.
TEST(BeamLimits, SpiralColumnDesignTakesSixBars) {
    zem::RegisterDesignCodes();
    for (const int hoop : {1, 2, 0, -1}) {
        SCOPED_TRACE(testing::Message() << "hoop " << hoop);
        CZemInput input;
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateCircle(250.0, 1));
        input.AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = 28.0;
        input.AddData(c);
        if (hoop >= 0) {
            auto* ht = new CShearHoopType();
            ht->nType = hoop;
            input.AddData(ht);
        }
        auto* f = new CForce1D();
        f->Fx = -1000e3;
        f->My = 50e6;
        input.AddData(f);
        auto* lu = new CUnbracedLength();
        lu->aEntry[0].dValue = lu->aEntry[1].dValue = 2500.0;
        input.AddData(lu);
        auto* braced = new CZemBraced();
        braced->bBracedY = braced->bBracedZ = true;
        input.AddData(braced);
        auto* crit = new CDesignCriteriaColumn();
        crit->aMain = {{0.0, Dia(kD25, 420.0)}, {0.0, Dia(kD29, 420.0)}, {0.0, Dia(kD32, 420.0)}};
        crit->aTie = {Dia({9.53, 71.33}, 420.0)};
        crit->aSpaces = {150.0};
        crit->nLegY = crit->nLegZ = 2;
        crit->dCover = 62.5;
        input.AddData(crit);
        zem_us::CRcColumnCalcACI318_19 calc(kAciSI);
        CZemOutput out;
        ASSERT_TRUE(calc.DesignPM(input, out));
        const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
        ASSERT_TRUE(est);
        const CEstimateResultData& e = est->GetResult(it::PM_CHECK).at(0);
        EXPECT_TRUE(e.IsOK());
        const TMainRebarColumn& set = e.GetRebar<CSectionRebarColumn>()->GetRebar().aMain.at(0);
        EXPECT_EQ(hoop == 1 ? 4 : 6, set.nRow);
        EXPECT_DOUBLE_EQ(kD25.area, set.Dia.GetArea());
    }
}

// The column check counts the longitudinal bars against the least number
// (ACI 318-19 10.7.3.1; KDS the same): {least, provided}. 500 mm round,
// f'c 28, D25 at 62.5 mm, Pu 1 000 kN: 4 bars in ties {4, 4} pass, in a
// spiral {6, 4} fail; 6 in a spiral pass; a 500 × 500 rectangle with two
// bars (one row of two) {4, 2} fails. Where the hoop is not given (no
// record, -1, or its type 0) the column may be spiral: 6, so 4 bars fail
// {6, 4} round or rectangular.
TEST(BeamLimits, ColumnCheckCountsTheLeastBars) {
    zem::RegisterDesignCodes();
    const struct {
        bool round;
        int hoop, nRow, nCol;
        double least, provided;
    } cases[] = {{true, 1, 4, 1, 4.0, 4.0}, {true, 2, 4, 1, 6.0, 4.0}, {true, 2, 6, 1, 6.0, 6.0},
                 {false, 1, 1, 2, 4.0, 2.0}, {true, 0, 4, 1, 6.0, 4.0},  {false, -1, 2, 2, 6.0, 4.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.round ? "round, " : "rectangle, ") << k.nRow * k.nCol << " bars, hoop "
                                        << k.hoop);
        CZemInput input;
        auto* shape = new CSectionShape();
        shape->SetShape(k.round ? zem::link::CSectionBuilder::CreateCircle(250.0, 1)
                                : zem::link::CSectionBuilder::CreateRectangle(500.0, 500.0, 1));
        input.AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = 28.0;
        input.AddData(c);
        if (k.hoop >= 0) {
            auto* ht = new CShearHoopType();
            ht->nType = k.hoop;
            input.AddData(ht);
        }
        auto* f = new CForce1D();
        f->Fx = -1000e3;
        input.AddData(f);
        auto* r = new CSectionRebarColumn();
        TMainRebarColumn set;
        set.Dia = Dia(kD25, 420.0);
        set.dCc = 62.5;
        set.nRow = k.nRow;
        set.nCol = k.nCol;
        r->Rebar.aMain = {set};
        input.AddData(r);
        for (const unsigned c : {0x00400001u, 0x04200003u, 0x04200002u, 0x04200001u, 0x04200000u, 0x20200000u}) {
            const auto code = static_cast<enZemCode>(c);  // KDS 2018, ACI 318M-19, -14, -11, -08, Thai 2021
            CZemResult result;
            std::string why;
            ASSERT_TRUE(zem::calcbase::CheckColumnPM(code, input, 0.01, 0.08, result, &why)) << why;
            EXPECT_DOUBLE_EQ(k.least, Value(result, it::BARS_COLUMN, 0));
            EXPECT_DOUBLE_EQ(k.provided, Value(result, it::BARS_COLUMN, 1));
        }
    }
}

// A slab face with a demand and no bars fails: m_x = m_y 5, m_xy 12 kN·m/m
// with bottom bars only (D13 at 200, 30 mm to their axis, 200 mm slab):
// Wood–Armer puts 7 kN·m/m on each top layer (|m_xy| − m), which the check
// reports against φMn 0; the bottom layers carry 17 kN·m/m.
TEST(BeamLimits, SlabFaceWithDemandAndNoBarsFails) {
    zem::RegisterDesignCodes();
    auto* rebar = new CSectionRebar2D();
    TDia d13 = Dia({12.7, 126.7}, 400.0);
    for (auto* list : {&rebar->aBotX, &rebar->aBotY}) {
        TMainRebar2D row;
        row.Main.Dia = d13;
        row.dCover = 30.0;
        row.dSpace = 200.0;
        list->assign(1, row);
    }
    CZemInput input;
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(1000.0, 200.0, 0));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = 24.0;
    input.AddData(c);
    input.AddData(rebar);
    auto* force = new CForce2D();
    force->Mx = force->My = 5000.0;
    force->Mxy = 12000.0;
    input.AddData(force);
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    CZemResult r;
    ASSERT_TRUE(calc.CheckFlexure(input, r));
    for (const it::enZemResultItem top : {it::SLAB_BEND_X_TOP, it::SLAB_BEND_Y_TOP}) {
        const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(top));
        ASSERT_TRUE(v) << "no item for a face with a demand";
        EXPECT_DOUBLE_EQ(7000.0, v->GetResult(0));
        EXPECT_DOUBLE_EQ(0.0, v->GetResult(1));
        EXPECT_GT(it::CZemItemUtil::GetRepVal(*v), 1.0);
    }
    EXPECT_DOUBLE_EQ(17000.0, Value(r, it::SLAB_BEND_X_BOT, 0));
}

// The slab check judges the least steel and the least net tensile strain
// of each layer that carries a demand (KDS 14 20 50 4.6, KDS 14 20 20
// 4.1.2): {ρmin, ρ} and {εt,min, εt}. fck 24, fy 400, m_x 5 kN·m/m on the
// bottom x layer:
//  h 200, D10 at 300, 30 mm to the axis: ρ = 0.23777/170 = 0.0013986 below
//   ρmin = 0.0020·200/170 = 0.0023529: fails;
//  h 150, D22 at 150, 40 mm to the axis: c = 2.58067·400/(0.85·24·0.85) =
//   59.531, εt = 0.003·(110 − 59.531)/59.531 = 0.0025434 below 0.004: fails.
TEST(BeamLimits, SlabLayerLeastSteelAndStrain) {
    zem::RegisterDesignCodes();
    const struct {
        double h;
        TBar bar;
        double space, cover, rhoMin, rho, et;
        bool rhoFails, strainFails;
    } cases[] = {{200.0, {9.53, 71.33}, 300.0, 30.0, 0.0020 * 200.0 / 170.0, 71.33 / 300.0 / 170.0, 0.0, true, false},
                 {150.0, kD22, 150.0, 40.0, 0.0020 * 150.0 / 110.0, 387.1 / 150.0 / 110.0, 0.0025434, false, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.h);
        auto* rebar = new CSectionRebar2D();
        TMainRebar2D row;
        row.Main.Dia = Dia(k.bar, 400.0);
        row.dCover = k.cover;
        row.dSpace = k.space;
        rebar->aBotX.assign(1, row);
        CZemInput input;
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(1000.0, k.h, 0));
        input.AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = 24.0;
        input.AddData(c);
        input.AddData(rebar);
        auto* force = new CForce2D();
        force->Mx = 5000.0;
        input.AddData(force);
        CZemResult r;
        ASSERT_TRUE(zem_kr::CRcSlabCalcKDS41_30_00_2018().CheckFlexure(input, r));
        EXPECT_NEAR(k.rhoMin, Value(r, it::SLAB_RHOMIN_X_BOT, 0), 1e-12);
        EXPECT_NEAR(k.rho, Value(r, it::SLAB_RHOMIN_X_BOT, 1), 1e-12);
        EXPECT_NEAR(0.004, Value(r, it::SLAB_STRAIN_X_BOT, 0), 1e-12);
        if (k.et > 0.0) EXPECT_NEAR(k.et, Value(r, it::SLAB_STRAIN_X_BOT, 1), 0.015 * k.et);
        const auto rep = [&](it::enZemResultItem item) {
            const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(item));
            EXPECT_TRUE(v) << "no item " << std::hex << static_cast<unsigned>(item);
            return v ? it::CZemItemUtil::GetRepVal(*v) : 0.0;
        };
        EXPECT_EQ(k.rhoFails, rep(it::SLAB_RHOMIN_X_BOT) > 1.0);
        EXPECT_EQ(k.strainFails, rep(it::SLAB_STRAIN_X_BOT) > 1.0);
    }
}

// The shrinkage and temperature steel of a slab (KDS 14 20 50 4.6) is
// checked in a direction no moment bends: h 200, fy 400, m_y 5 kN·m/m (the
// bottom y layer, D13 at 200, carries it), no moment about the x layers, so
// the x layers together must reach 0.0020·b·h = 0.4 mm²/mm:
//  D10 at 300 top and bottom: 2·71.33/300/200 = 0.0023777 on b·h: passes;
//  D10 at 300 bottom only: 71.33/300/200 = 0.0011888: fails (it passed,
//   with no least steel asked where no demand acts);
//  no x bars: {0.0020, 0} in the bottom x item: fails.
TEST(BeamLimits, SlabLeastSteelInADirectionWithoutDemand) {
    zem::RegisterDesignCodes();
    const struct {
        bool top, bottom;
        double rho;
        bool fails;
    } cases[] = {{true, true, 2.0 * 71.33 / 300.0 / 200.0, false},
                 {false, true, 71.33 / 300.0 / 200.0, true},
                 {false, false, 0.0, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "top " << k.top << ", bottom " << k.bottom);
        auto* rebar = new CSectionRebar2D();
        TMainRebar2D row;
        row.Main.Dia = Dia({9.53, 71.33}, 400.0);
        row.dCover = 30.0;
        row.dSpace = 300.0;
        if (k.top) rebar->aTopX.assign(1, row);
        if (k.bottom) rebar->aBotX.assign(1, row);
        row.Main.Dia = Dia({12.7, 126.7}, 400.0);
        row.dCover = 45.0;
        row.dSpace = 200.0;
        rebar->aBotY.assign(1, row);
        CZemInput input;
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(1000.0, 200.0, 0));
        input.AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = 24.0;
        input.AddData(c);
        input.AddData(rebar);
        auto* force = new CForce2D();
        force->My = 5000.0;
        input.AddData(force);
        CZemResult r;
        ASSERT_TRUE(zem_kr::CRcSlabCalcKDS41_30_00_2018().CheckFlexure(input, r));
        const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(it::SLAB_RHOMIN_X_BOT));
        ASSERT_TRUE(v) << "no least-steel item in the x direction";
        EXPECT_NEAR(0.0020, v->GetResult(0), 1e-12);
        EXPECT_NEAR(k.rho, v->GetResult(1), 1e-12);
        EXPECT_EQ(k.fails, it::CZemItemUtil::GetRepVal(*v) > 1.0);
        if (k.top) EXPECT_NEAR(k.rho, Value(r, it::SLAB_RHOMIN_X_TOP, 1), 1e-12);
        // the y direction carries its moment: its own least steel on d
        EXPECT_NEAR(0.0020 * 200.0 / 155.0, Value(r, it::SLAB_RHOMIN_Y_BOT, 0), 1e-12);
    }
}

}  // namespace unit_flexure_bars_axial_test
