// Reinforced-concrete slabs on a strip of unit width (meshed-slab element):
// the flexural strength of each bar layer and the two-way (punching) shear
// strength at a column, under every concrete code that offers a slab check.
// Only KDS 41 30 00:2018 does (KDS 14 20 20 flexure, KDS 14 20 22 4.11
// two-way shear); ACI 318, the Thai and Taiwan codes and EN 1992-1-1 offer
// no slab check or punching calculation.
#include "laws.h"
#include "silent_inputs.h"

#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "def/estimate_result.h"
#include "lib/tol/tolerance.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_result.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <cmath>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace props_rc_slab {

using namespace zem_props;
namespace def = zem::def;
namespace it = zem::item;
using C = def::CSlabColumnLocation;

struct Slab {
    double h = 0, fck = 0, fy = 0;
    double ab = 0, s = 0;          // top bars of both directions: area and spacing
    double coverX = 0, coverY = 0; // to the bar axis
    int location = 0, shape = 0;
    double c1 = 0, c2 = 0;
    int run = C::EDGE_RUN_UNKNOWN;  // the way an edge column's free edge runs
    double sx = 0, sy = 0, mx = 0, my = 0, mxy = 0;  // N/mm, N mm/mm
};

void showValue(const Slab& m, std::ostream& os) {
    os.precision(17);
    os << "KDS 41 30 00:2018 slab h " << m.h << " fck " << m.fck << " fy " << m.fy << " top Ab " << m.ab << " @ "
       << m.s << " cover x " << m.coverX << " y " << m.coverY << " column loc " << m.location << " shape "
       << m.shape << " " << m.c1 << " x " << m.c2 << " edge run " << m.run << " Sx " << m.sx << " Sy " << m.sy << " Mx " << m.mx << " My "
       << m.my << " Mxy " << m.mxy;
}

// Slabs 120 to 400 mm thick, fck 21 to 65 MPa, bars of 300 to 500 MPa from
// D10 to D25 at 100 to 300 mm (KDS 14 20 70's 2h and 300 mm), the x layer's
// axis 30 to 60 mm in, the y layer one bar further; a rectangular (250 to
// 1000 mm a side) or round column at an interior, edge or corner position
// (an edge's way along x, along y or not given); shear flows and moments of
// either sign up to well past the strength.
rc::Gen<Slab> GenSlab() {
    return rc::gen::exec([] {
        Slab m;
        m.h = *Real(120, 400);
        m.fck = *Real(21, 65);
        m.fy = *Real(300, 500);
        m.ab = *OneOf<double>({71.33, 126.7, 198.6, 286.5, 387.1, 506.7});
        m.s = *Real(100, 300);
        m.coverX = *Real(30, 60);
        m.coverY = m.coverX + std::sqrt(4.0 * m.ab / 3.141592653589793);
        m.location = *rc::gen::inRange(0, 3);
        m.shape = *OneOf<int>({C::SHAPE_RECT, C::SHAPE_CIRCLE});
        m.c1 = *Real(250, 1000);
        m.c2 = *Real(250, 1000);
        m.run = *rc::gen::inRange(0, 3);
        m.sx = *Real(-300, 300);
        m.sy = *Real(-300, 300);
        m.mx = *Real(-300, 300) * 1000.0;
        m.my = *Real(-300, 300) * 1000.0;
        m.mxy = *Real(-100, 100) * 1000.0;
        return m;
    });
}

std::unique_ptr<def::CZemInput> Input(const Slab& m, bool column = true) {
    std::unique_ptr<def::CZemInput> input(new def::CZemInput());
    auto* shape = new def::CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(1000.0, m.h, 0));
    input->AddData(shape);
    auto* concrete = new def::CMaterialConcrete();
    concrete->Strength = m.fck;
    input->AddData(concrete);
    auto* rebar = new def::CSectionRebar2D();
    def::TMainRebar2D row;
    row.Main.Dia = def::TDia(def::TDiaGeom(m.ab, 0.0, std::sqrt(4.0 * m.ab / 3.141592653589793)),
                             def::TDiaMatl(m.fy, 200000.0), L"D");
    row.dSpace = m.s;
    row.dCover = m.coverX;
    rebar->aTopX.assign(1, row);
    rebar->aBotX.assign(1, row);
    row.dCover = m.coverY;
    rebar->aTopY.assign(1, row);
    rebar->aBotY.assign(1, row);
    input->AddData(rebar);
    auto* force = new def::CForce2D();
    force->Sx = m.sx;
    force->Sy = m.sy;
    force->Mx = m.mx;
    force->My = m.my;
    force->Mxy = m.mxy;
    input->AddData(force);
    if (column) {
        auto* c = new C();
        c->nLocation = m.location;
        c->nShape = m.shape;
        c->dC1 = m.c1;
        c->dC2 = m.shape == C::SHAPE_RECT ? m.c2 : 0.0;
        c->nEdgeRun = m.run;
        input->AddData(c);
    }
    return input;
}

std::vector<double> Values(const def::CZemResult& r, it::enZemResultItem item) {
    const auto* v = dynamic_cast<const def::TResult<double>*>(r.GetData(item));
    return v ? v->Values() : std::vector<double>();
}

// {Vu, φVc, b0, d} of the two-way shear check.
std::vector<double> TwoWay(const Slab& m) {
    zem::RegisterDesignCodes();
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    def::CZemResult r;
    RC_ASSERT(calc.CheckTwoWayShear(*Input(m), r));
    const std::vector<double> v = Values(r, it::SLAB_TWO_WAY_SHEAR);
    RC_ASSERT(v.size() == 4u);
    return v;
}
double PhiVc(const Slab& m) { return TwoWay(m)[1]; }

// {Mu, φMn} of each bar layer (top x, top y, bottom x, bottom y), per mm.
std::vector<std::vector<double>> Flexure(const Slab& m) {
    zem::RegisterDesignCodes();
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    def::CZemResult r;
    RC_ASSERT(calc.CheckFlexure(*Input(m, false), r));
    std::vector<std::vector<double>> out;
    for (auto item : {it::SLAB_BEND_X_TOP, it::SLAB_BEND_Y_TOP, it::SLAB_BEND_X_BOT, it::SLAB_BEND_Y_BOT}) {
        out.push_back(Values(r, item));
        RC_ASSERT(out.back().size() == 2u);
    }
    return out;
}
double PhiMnTopX(const Slab& m) { return Flexure(m)[0][1]; }

// The slab with the way its edge runs given: the drawn way, or where none is
// drawn one of the two.
Slab WithKnownEdgeRun(Slab m) {
    if (m.run == C::EDGE_RUN_UNKNOWN) m.run = *OneOf<int>({C::EDGE_RUN_Y, C::EDGE_RUN_X});
    return m;
}

// φVc, b0 and d are finite and positive and do not depend on the shear
// flows or the moments where the way an edge runs is known; Vu is finite,
// non-negative and never falls as the loads grow (KDS 14 20 22 4.11.2, the
// strength of the section).
RC_GTEST_PROP(RcSlabTwoWayShear, FiniteAndIndependentOfTheLoad, ()) {
    const Slab drawn = *GenSlab();
    const Slab m = WithKnownEdgeRun(drawn);
    const std::vector<double> a = TwoWay(m);
    for (double v : a) RC_ASSERT(FiniteNonNegative(v));
    RC_ASSERT(a[1] > 0.0 && a[2] > 0.0 && a[3] > 0.0);
    Slab n = m;
    const double k[] = {*Real(-3, 3), *Real(-3, 3), *Real(-3, 3), *Real(-3, 3)};
    n.sx *= k[0], n.sy *= k[1], n.mx *= k[2], n.my *= k[3];
    const std::vector<double> b = TwoWay(n);
    RC_ASSERT(Near(a[1], b[1]) && Near(a[2], b[2]) && Near(a[3], b[3]));
    RC_ASSERT_FALSE(FirstDrop(
        [&](double t) {
            Slab l = drawn;
            l.sx *= t, l.sy *= t, l.mx *= t, l.my *= t;
            return TwoWay(l)[0];
        },
        0.0, 3.0, 6));
}

// An edge column whose edge's way is not given is checked both ways and
// the worse governs: its values are those of the way with the larger
// Vu/φVc.
RC_GTEST_PROP(RcSlabTwoWayShear, EdgeOfUnknownWayTakesTheWorse, ()) {
    Slab m = *GenSlab();
    m.location = C::LOC_EDGE;
    m.run = C::EDGE_RUN_UNKNOWN;
    const std::vector<double> worst = TwoWay(m);
    Slab y = m, x = m;
    y.run = C::EDGE_RUN_Y, x.run = C::EDGE_RUN_X;
    const std::vector<double> a = TwoWay(y), b = TwoWay(x);
    const std::vector<double>& expect = a[0] / a[1] >= b[0] / b[1] ? a : b;
    for (int i = 0; i < 4; ++i) RC_ASSERT(Near(worst[i], expect[i]));
}

// The check is the same when the whole problem turns a quarter round (the
// plan mirrored in the line x = y): the column's sizes, the way its edge
// runs, the shear flows, the moments and the top bars of the two
// directions trade places.
RC_GTEST_PROP(RcSlabTwoWayShear, SameUnderAQuarterTurn, ()) {
    const Slab m = *GenSlab();
    Slab t = m;
    if (m.shape == C::SHAPE_RECT) std::swap(t.c1, t.c2);
    std::swap(t.sx, t.sy);
    std::swap(t.mx, t.my);
    std::swap(t.coverX, t.coverY);
    t.run = m.run == C::EDGE_RUN_X ? C::EDGE_RUN_Y : m.run == C::EDGE_RUN_Y ? C::EDGE_RUN_X : m.run;
    const std::vector<double> a = TwoWay(m), b = TwoWay(t);
    for (int i = 0; i < 4; ++i) RC_ASSERT(Near(a[i], b[i]));
}

// More top bars (closer or larger), a thicker slab, stronger concrete or a
// larger column never lower φVc. (The bar ratio enters through cu/d of
// 4.11.2, which peaks at ρ/fck = 1/576: the ratio is taken at most there,
// so more bars never weaken the slab.)
RC_GTEST_PROP(RcSlabTwoWayShear, MonotoneWhereThePhysicsIs, ()) {
    const Slab m = WithKnownEdgeRun(*GenSlab());
    const auto along = [&m](double Slab::*field, double lo, double hi, bool down) {
        return FirstDrop(
            [&](double v) {
                Slab n = m;
                n.*field = down ? hi - (v - lo) : v;
                return PhiVc(n);
            },
            lo, hi, 8);
    };
    RC_ASSERT_FALSE(along(&Slab::s, 100.0, 300.0, true));
    RC_ASSERT_FALSE(along(&Slab::ab, 71.33, 506.7, false));
    RC_ASSERT_FALSE(along(&Slab::h, std::max(120.0, m.coverY + 60.0), 400.0, false));
    RC_ASSERT_FALSE(along(&Slab::fck, 21.0, 65.0, false));
    RC_ASSERT_FALSE(along(&Slab::c1, 250.0, 1000.0, false));
    RC_ASSERT_FALSE(along(&Slab::c2, 250.0, 1000.0, false));
}

// A small change of the bars, the thickness, the concrete or the column
// moves φVc by a small amount: the caps of 4.11.2 (ks ≤ 1.1, kbo ≤ 1.25, ρ
// at most 0.03 and fck/576, vc ≤ 0.58·fck·cu/d) all meet their equations,
// so no step is allowed.
RC_GTEST_PROP(RcSlabTwoWayShear, Continuous, ()) {
    const Slab m = WithKnownEdgeRun(*GenSlab());
    const int which = *rc::gen::inRange(0, 5);
    double Slab::*fields[] = {&Slab::s, &Slab::ab, &Slab::h, &Slab::fck, &Slab::c1};
    const double lo[] = {100, 71.33, std::max(120.0, m.coverY + 60.0), 21, 250}, hi[] = {300, 506.7, 400, 65, 1000};
    const auto value = [&](double v) {
        Slab n = m;
        n.*fields[which] = v;
        return PhiVc(n);
    };
    const auto step = FindStep(value, [](double) { return std::string(); }, lo[which], hi[which]);
    if (step) RC_FAIL("unlisted step: " + step->Describe());
}

// The check refuses a slab it cannot judge and says why.
TEST(RcSlabTwoWayShear, RefusalSaysWhy) {
    Slab m;
    m.h = 250, m.fck = 24, m.fy = 400, m.ab = 71.33, m.s = 100, m.coverX = 50, m.coverY = 60;
    m.location = C::LOC_INTERIOR, m.shape = C::SHAPE_RECT, m.c1 = m.c2 = 500, m.sx = 30;
    struct Row {
        const char* says;
        void (*spoil)(def::CZemInput&);
    } rows[] = {
        {"no column", [](def::CZemInput& in) { in.DeleteData(C::kType); }},
        {"shear reinforcement", [](def::CZemInput& in) {
             auto* bars = new def::CSlabShearReinforcement();
             bars->dAvy = 100.0;
             in.AddData(bars);
         }},
        {"no top bars", [](def::CZemInput& in) { in.GetData<def::CSectionRebar2D>()->aTopY.clear(); }},
        {"no concrete", [](def::CZemInput& in) { in.DeleteData(def::CMaterialConcrete::kType); }},
    };
    zem::RegisterDesignCodes();
    for (const Row& row : rows) {
        auto input = Input(m);
        row.spoil(*input);
        zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
        def::CZemResult r;
        testing::internal::CaptureStderr();
        const bool done = calc.CheckTwoWayShear(*input, r);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(done) << row.says;
        EXPECT_NE(std::string::npos, said.find(row.says)) << said;
    }
}

// Each layer's φMn per unit width is finite and positive and does not
// depend on the moments; a larger moment never gives a smaller demand.
RC_GTEST_PROP(RcSlabFlexure, FiniteAndIndependentOfTheMoments, ()) {
    const Slab m = *GenSlab();
    const auto a = Flexure(m);
    for (const auto& layer : a) RC_ASSERT(FiniteNonNegative(layer[0]) && std::isfinite(layer[1]) && layer[1] > 0.0);
    Slab n = m;
    n.mx *= *Real(-3, 3), n.my *= *Real(-3, 3), n.mxy *= *Real(-3, 3);
    const auto b = Flexure(n);
    for (int i = 0; i < 4; ++i) RC_ASSERT(Near(a[i][1], b[i][1]));
    RC_ASSERT_FALSE(FirstDrop(
        [&](double t) {
            Slab l = m;
            l.mx *= t, l.my *= t, l.mxy *= t;
            double worst = 0.0;
            for (const auto& layer : Flexure(l)) worst = std::max(worst, layer[0] / layer[1]);
            return worst;
        },
        0.0, 3.0, 6));
}

// The top x layer's strip (StripFlexure, the one coding of the check, the
// design and the required area) on the exact equilibrium, or as the check
// reads it.
zem_kr::kds2018slab::TStripFlexure StripTopX(const Slab& m, bool exact = true) {
    zem::RegisterDesignCodes();
    def::CZemInput none;
    zem::core::CZemPartHelper parts(static_cast<def::enZemCode>(0x00400001), none, nullptr);
    return zem_kr::kds2018slab::StripFlexure(parts, 1.0, m.h, m.h - m.coverX, m.ab / m.s, m.fck, m.fy, 200000.0,
                                             exact);
}

// More bars, a thicker slab or stronger concrete never lower Mn of the
// strip, nor φMn, with one exception the clause states: in the transition
// zone φ falls as εt does (KDS 14 20 20, φ linear in εt between εy and
// 0.005, as ACI 318-19 Table 21.2.2), and φMn may fall with more bars there
// (found: 240.36 mm slab, fck 40.92, fy 431.81, bars of 3.871 mm²/mm at d
// 174.59 carry 212 090 N·mm/mm, a little more area less); a drop of φMn
// with more bars is allowed only where φ is below its tension-controlled
// 0.85. A small change of one input moves φMn by a small amount. The laws
// are held on the exact equilibrium; the check prints its own reading of
// the strip, which lies within the check's resolution of it
// (CZEMTolerance::GetFlexureCheckResolution()).
RC_GTEST_PROP(RcSlabFlexure, MonotoneAndContinuous, ()) {
    const Slab m = *GenSlab();
    const double hLo = std::max(120.0, m.coverY + 60.0);
    const auto at = [&m](double Slab::*field, double lo, double hi, bool down, double v) {
        Slab n = m;
        n.*field = down ? hi - (v - lo) : v;
        return n;
    };
    const auto along = [&](double Slab::*field, double lo, double hi, bool down, bool mnOnly) {
        return FirstDrop(
            [&](double v) {
                const Slab n = at(field, lo, hi, down, v);
                return mnOnly ? StripTopX(n).dMn : StripTopX(n).GetPhiMn();
            },
            lo, hi, 8);
    };
    RC_ASSERT_FALSE(along(&Slab::s, 100.0, 300.0, true, true));
    if (const auto x = along(&Slab::s, 100.0, 300.0, true, false)) {
        const auto strip = StripTopX(at(&Slab::s, 100.0, 300.0, true, *x));
        RC_LOG() << "phi Mn falls with more bars at s " << 400.0 - *x << ", phi " << strip.dPhi << std::endl;
        RC_ASSERT(strip.dPhi < 0.85 - 1e-12);
    }
    const double exact = StripTopX(m).GetPhiMn(), printed = PhiMnTopX(m);
    RC_ASSERT(Near(printed, StripTopX(m, false).GetPhiMn()));
    RC_ASSERT(std::fabs(printed - exact) <= zem::lib::tol::CZEMTolerance::GetFlexureCheckResolution() * exact);
    RC_ASSERT_FALSE(along(&Slab::h, hLo, 400.0, false, false));
    RC_ASSERT_FALSE(along(&Slab::fck, 21.0, 65.0, false, false));
    const int which = *rc::gen::inRange(0, 3);
    double Slab::*fields[] = {&Slab::s, &Slab::h, &Slab::fck};
    const double lo[] = {100, hLo, 21}, hi[] = {300, 400, 65};
    const auto value = [&](double v) {
        Slab n = m;
        n.*fields[which] = v;
        return StripTopX(n).GetPhiMn();
    };
    const auto step = FindStep(value, [](double) { return std::string(); }, lo[which], hi[which]);
    if (step) RC_FAIL("unlisted step: " + step->Describe());
}

// A design passes its own check: each layer the slab design marks as
// passing, put into the slab and checked, carries its moment within the
// ratio limits (KDS 14 20 20, ρmin of KDS 14 20 50) and the spacing limit
// (KDS 14 20 70); the check's required area carries the moment wherever it
// lies under the ratio limit.
RC_GTEST_PROP(RcSlabFlexure, ADesignPassesItsCheck, ()) {
    const Slab m = *GenSlab();
    zem::RegisterDesignCodes();
    std::unique_ptr<def::CZemInput> input = Input(m, false);
    auto* criteria = new def::CDesignCriteriaSlab();
    for (double ab : {71.33, 126.7, 198.6, 286.5, 387.1, 506.7})
        criteria->aDia.push_back(def::TDia(def::TDiaGeom(ab, 0.0, std::sqrt(4.0 * ab / 3.141592653589793)),
                                           def::TDiaMatl(m.fy, 200000.0), L"D"));
    criteria->aSpace = {100.0, 150.0, 200.0, 250.0, 300.0};
    const double covers[4] = {m.coverX, m.coverY, m.coverX, m.coverY};
    for (int i = 0; i < 4; ++i) criteria->aCover[i] = covers[i];
    input->AddData(criteria);
    const it::enZemResultItem bend[4] = {it::SLAB_BEND_X_TOP, it::SLAB_BEND_Y_TOP, it::SLAB_BEND_X_BOT,
                                         it::SLAB_BEND_Y_BOT};
    const it::enZemResultItem rho[4] = {it::SLAB_RHO_X_TOP, it::SLAB_RHO_Y_TOP, it::SLAB_RHO_X_BOT,
                                        it::SLAB_RHO_Y_BOT};
    const it::enZemResultItem as[4] = {it::SLAB_AS_X_TOP, it::SLAB_AS_Y_TOP, it::SLAB_AS_X_BOT, it::SLAB_AS_Y_BOT};
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    def::CZemOutput output;
    const zem::link::TResultItemList items(std::begin(bend), std::end(bend));
    calc.Design(zem::link::CCalcType(static_cast<def::enZemCode>(0x00400001), def::ZEM_RC, def::MEMB_SLAB),
                def::ZEM_MODE_DESIGN, items, *input, output);
    const auto* estimate = dynamic_cast<const def::CEstimateResult*>(output.GetData(def::OUTPUT_ESTIMATE));
    RC_ASSERT(Present(estimate));
    for (int layer = 0; layer < 4; ++layer) {
        const def::CEstimateResultArray entries = estimate->GetResult(bend[layer]);
        RC_ASSERT(entries.size() == 2u);
        const auto* designed = entries[1].GetRebar<def::CSectionRebar2D>();
        RC_ASSERT(Present(designed));
        def::CZemInput checked(*input);
        checked.DeleteData(def::CSectionRebar2D::kType);
        checked.CopyFrom(designed);
        def::CZemResult r;
        RC_ASSERT(calc.CheckFlexure(checked, r));
        const std::vector<double> b = Values(r, bend[layer]), p = Values(r, rho[layer]), a = Values(r, as[layer]);
        RC_ASSERT(b.size() == 2u && p.size() == 3u && a.size() == 2u);
        RC_LOG() << "layer " << layer << ": Mu " << b[0] << ", phi Mn " << b[1] << ", rho " << p[0] << " in ["
                 << p[2] << ", " << p[1] << "], As req " << a[0] << std::endl;
        if (entries[1].IsOK()) {
            RC_ASSERT(b[1] >= b[0]);
            RC_ASSERT(p[0] >= p[2] && p[0] <= p[1]);
            RC_ASSERT(a[0] <= a[1] * (1 + 1e-12));
        }
        const double d = m.h - covers[layer];
        if (a[0] < 1000.0 * p[1] * d * (1 - 1e-9)) {
            zem::core::CZemPartHelper parts(static_cast<def::enZemCode>(0x00400001), checked, nullptr);
            RC_ASSERT(zem_kr::kds2018slab::StripFlexure(parts, 1.0, m.h, d, a[0] / 1000.0, m.fck, m.fy, 200000.0)
                          .GetPhiMn() >= b[0]);
        }
    }
}

// The check never passes a layer below its least steel nor beyond its
// spacing: its ratio item shows ρ < ρmin exactly where As < ρmin,g·b·h
// (ρmin,g 0.0020 up to fy 400 MPa, 0.0020·400/fy above, at least 0.0014;
// KDS 14 20 50 4.6 at the tension face, ACI 318-19 8.6.1.1), its spacing
// item s > s max exactly where s > min(2h, 300 mm) (KDS 14 20 70).
RC_GTEST_PROP(RcSlabFlexure, NeverPassesBelowTheLeastSteelOrBeyondTheSpacing, ()) {
    Slab m = *GenSlab();
    m.s = *Real(100, 400);
    zem::RegisterDesignCodes();
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    def::CZemResult r;
    RC_ASSERT(calc.CheckFlexure(*Input(m, false), r));
    const double rhoMinGross = m.fy <= 400.0 ? 0.0020 : std::max(0.0014, 0.0020 * 400.0 / m.fy);
    const bool enough = m.ab / m.s >= rhoMinGross * m.h;
    const bool spaced = m.s <= std::min(2.0 * m.h, 300.0);
    const it::enZemResultItem rho[4] = {it::SLAB_RHO_X_TOP, it::SLAB_RHO_Y_TOP, it::SLAB_RHO_X_BOT,
                                        it::SLAB_RHO_Y_BOT};
    const it::enZemResultItem space[4] = {it::SLAB_SMAX_X_TOP, it::SLAB_SMAX_Y_TOP, it::SLAB_SMAX_X_BOT,
                                          it::SLAB_SMAX_Y_BOT};
    for (int layer = 0; layer < 4; ++layer) {
        const std::vector<double> p = Values(r, rho[layer]), sp = Values(r, space[layer]);
        RC_ASSERT(p.size() == 3u && sp.size() == 2u);
        RC_LOG() << "layer " << layer << ": rho " << p[0] << " min " << p[2] << ", s " << sp[0] << " max " << sp[1]
                 << std::endl;
        // A hair's margin either side of the boundary, where rounding decides.
        if (std::fabs(m.ab / m.s / (rhoMinGross * m.h) - 1.0) > 1e-12) RC_ASSERT((p[0] >= p[2]) == enough);
        RC_ASSERT((sp[0] <= sp[1]) == spaced);
    }
}

// ------------------------------------------------------------ silent inputs
// The law of silent inputs (silent_inputs.h) on the slab checks: without the
// element's forces no flexure or two-way shear verdict (any force may act);
// an edge column whose free edge's way is not given at least as severe as
// either way; a lightweight concrete (1 500 to 2 100 kg/m³) without its
// factor as severe as 0.75 and 0.85 (ACI 318-14 Table 19.2.4.2, the
// aggregate not given); the long-term deflection without the sustained
// share at least as severe as any share of (0, 1], and without ξ as any ξ of
// ACI 318-19 Table 24.2.4.1.3 (1.0 at 3 months to 2.0 at five years and
// more); the x bars without their cover (0) at least as severe as a cover of
// 25 to 80 mm to their axis (KDS 14 20 50 4.3: 20 mm and more to the bar's
// face), or no verdict for their layers and the two-way shear.
struct SilentSlab {
    Slab m;
    bool forces = true;
    double density = 0.0, lambda = 0.0;
    double sustained = 0.0;  // 0: not given
    double xi = 0.0;         // 0: not given
    double immediate = 0.0, span = 0.0;
};

void showValue(const SilentSlab& s, std::ostream& os) {
    showValue(s.m, os);
    os << "; immediate deflection " << s.immediate << " span " << s.span;
}

std::optional<double> Ratio(const def::CZemResult& r, it::enZemResultItem item) {
    const std::vector<double> v = Values(r, item);
    if (v.size() < 2u) return std::nullopt;
    return v[1] > 0.0 ? v[0] / v[1] : (v[0] > 0.0 ? std::numeric_limits<double>::infinity() : 0.0);
}

// The items of flexure and two-way shear (`strength`) and of deflection.
Verdicts SlabVerdicts(const SilentSlab& s, bool strength, bool deflection) {
    zem::RegisterDesignCodes();
    auto input = Input(s.m);
    if (!s.forces) input->DeleteData(def::CForce2D::kType);
    if (s.density > 0.0) {
        input->DeleteData(def::CMaterialConcrete::kType);
        auto* concrete = new def::CMaterialConcrete();
        concrete->Strength = s.m.fck;
        concrete->dDensity = s.density;
        input->AddData(concrete);
    }
    if (s.lambda > 0.0) {
        auto* lw = new def::CLightWeightFactorDef();
        lw->bLambda = true;
        lw->dLambda = s.lambda;
        input->AddData(lw);
    }
    auto* param = new def::CDeflectionParameter();
    param->bCheck = true;
    param->dShortLimit = 360.0;
    param->dLongLimit = 240.0;
    param->dSustainRatio = s.sustained;
    if (s.xi > 0.0) param->TimeFactor = def::TDeflectionTimeFactor(def::TDeflectionTimeFactor::OPTION_USER, s.xi);
    auto* byAnal = new def::CDeflectionMethodParamByAnal();
    byAnal->aDeflection[0] = s.immediate;
    param->pMethod.reset(byAnal);
    input->AddData(param);
    auto* length = new def::CMembLength();
    length->dLength = s.span;
    input->AddData(length);
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    Verdicts v;
    if (strength) {
        def::CZemResult flexure, shear;
        const bool bent = calc.CheckFlexure(*input, flexure);
        const std::pair<it::enZemResultItem, const char*> layers[] = {{it::SLAB_BEND_X_TOP, "flexure top x"},
                                                                      {it::SLAB_BEND_Y_TOP, "flexure top y"},
                                                                      {it::SLAB_BEND_X_BOT, "flexure bottom x"},
                                                                      {it::SLAB_BEND_Y_BOT, "flexure bottom y"}};
        for (const auto& [item, name] : layers) v.Set(name, bent ? Ratio(flexure, item) : std::nullopt);
        const bool sheared = calc.CheckTwoWayShear(*input, shear);
        v.Set("two-way shear", sheared ? Ratio(shear, it::SLAB_TWO_WAY_SHEAR) : std::nullopt);
    }
    if (deflection) {
        def::CZemResult r;
        const bool ran = calc.CheckDeflection(*input, r);
        v.Set("long-term deflection x", ran ? Ratio(r, it::SLAB_DEFL_LONG_1) : std::nullopt);
        v.Set("long-term deflection y", ran ? Ratio(r, it::SLAB_DEFL_LONG_2) : std::nullopt);
    }
    return v;
}

using SlabSet = std::vector<std::pair<std::string, std::function<void(SilentSlab&)>>>;

std::vector<Sample> EachSlab(const SilentSlab& base, const SlabSet& set, bool strength, bool deflection) {
    std::vector<Sample> out;
    for (const auto& [label, apply] : set) {
        SilentSlab s = base;
        apply(s);
        out.push_back({label, SlabVerdicts(s, strength, deflection)});
    }
    return out;
}

RC_GTEST_PROP(SilentInputs, ConcreteSlabKDS2018, ()) {
    SilentSlab s;
    s.m = *GenSlab();
    s.span = *Real(3000, 9000);
    s.immediate = *Real(0.0, 1.5) * s.span / 360.0;
    const double share = *Real(0.05, 1.0);
    const Verdicts whole = SlabVerdicts(s, true, true);
    const auto judged = [&whole](const char* item) {
        const auto at = whole.items.find(item);
        return at != whole.items.end() && at->second.has_value();
    };
    RC_TAG(judged("flexure top x") ? "flexure judged" : "no flexure", judged("two-way shear") ? "shear judged" : "no shear",
           judged("long-term deflection x") ? "deflection judged" : "no deflection");
    AssertSilentInputs({
        {"design forces",
         [&] {
             SilentSlab none = s;
             none.forces = false;
             return SilentMustRefuse("design forces", SlabVerdicts(none, true, false));
         }},
        {"way of the free edge",
         [&] {
             SilentSlab none = s;
             none.m.location = C::LOC_EDGE;
             none.m.run = C::EDGE_RUN_UNKNOWN;
             return SilentBreach("way of the free edge", SlabVerdicts(none, true, false),
                                 EachSlab(none,
                                          SlabSet{{"along y", [](SilentSlab& x) { x.m.run = C::EDGE_RUN_Y; }},
                                                  {"along x", [](SilentSlab& x) { x.m.run = C::EDGE_RUN_X; }}},
                                          true, false),
                                 1e-9);
         }},
        // The column's location not given (the record's default): interior,
        // edge (either way, as drawn) or corner.
        {"column location",
         [&] {
             SilentSlab none = s;
             none.m.location = C::LOC_NOT_GIVEN;
             return SilentBreach("column location", SlabVerdicts(none, true, false),
                                 EachSlab(none,
                                          SlabSet{{"interior", [](SilentSlab& x) { x.m.location = C::LOC_INTERIOR; }},
                                                  {"edge", [](SilentSlab& x) { x.m.location = C::LOC_EDGE; }},
                                                  {"corner", [](SilentSlab& x) { x.m.location = C::LOC_CORNER; }}},
                                          true, false),
                                 1e-9);
         }},
        {"lightweight factor",
         [&] {
             SilentSlab none = s;
             none.density = 1500.0 + 600.0 * std::fmod(s.m.fck, 1.0);
             return SilentBreach("lightweight factor", SlabVerdicts(none, true, false),
                                 EachSlab(none,
                                          SlabSet{{"0.75", [](SilentSlab& x) { x.lambda = 0.75; }},
                                                  {"0.85", [](SilentSlab& x) { x.lambda = 0.85; }}},
                                          true, false));
         }},
        {"sustained share",
         [&] {
             SilentSlab none = s;
             none.sustained = 0.0;
             SlabSet set;
             for (double r : {0.05, 0.3, 0.6, 1.0})
                 set.push_back({std::to_string(r), [r](SilentSlab& x) { x.sustained = r; }});
             return SilentBreach("sustained share", SlabVerdicts(none, false, true), EachSlab(none, set, false, true));
         }},
        {"time factor",
         [&] {
             SilentSlab none = s;
             none.sustained = share;
             none.xi = 0.0;
             SlabSet set;
             for (double xi : {1.0, 1.2, 1.4, 2.0})
                 set.push_back({std::to_string(xi), [xi](SilentSlab& x) { x.xi = xi; }});
             return SilentBreach("time factor", SlabVerdicts(none, false, true), EachSlab(none, set, false, true));
         }},
        {"cover of the x bars",
         [&] {
             SilentSlab none = s;
             none.m.coverX = 0.0;
             SlabSet set;
             for (double c : {25.0, 40.0, 60.0, 80.0})
                 set.push_back({std::to_string(c) + " mm", [c](SilentSlab& x) { x.m.coverX = c; }});
             return SilentBreach("cover of the x bars", SlabVerdicts(none, true, true), EachSlab(none, set, true, true));
         }},
    });
}

// The law of silent inputs on the slab design (CRcSlabCalcKDS41_30_00_2018::
// Design): each layer's verdict is the steel it chooses (mm²/mm; infinite
// where no candidate carries the moment), the more the more severe. Without
// the element's forces no design; a layer without its cover in the design
// criteria (0) at least as much steel as with a cover of 25 to 80 mm to the
// bar axis, or no design of it.
const it::enZemResultItem kDesignLayers[4] = {it::SLAB_BEND_X_TOP, it::SLAB_BEND_Y_TOP, it::SLAB_BEND_X_BOT,
                                              it::SLAB_BEND_Y_BOT};

Verdicts SlabDesignVerdicts(const Slab& m, bool forces, const std::array<double, 4>& covers) {
    zem::RegisterDesignCodes();
    std::unique_ptr<def::CZemInput> input = Input(m, false);
    if (!forces) input->DeleteData(def::CForce2D::kType);
    auto* criteria = new def::CDesignCriteriaSlab();
    for (double ab : {71.33, 126.7, 198.6, 286.5, 387.1, 506.7})
        criteria->aDia.push_back(def::TDia(def::TDiaGeom(ab, 0.0, std::sqrt(4.0 * ab / 3.141592653589793)),
                                           def::TDiaMatl(m.fy, 200000.0), L"D"));
    criteria->aSpace = {100.0, 150.0, 200.0, 250.0, 300.0};
    for (int i = 0; i < 4; ++i) criteria->aCover[i] = covers[i];
    input->AddData(criteria);
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    def::CZemOutput output;
    const zem::link::TResultItemList items(std::begin(kDesignLayers), std::end(kDesignLayers));
    calc.Design(zem::link::CCalcType(static_cast<def::enZemCode>(0x00400001), def::ZEM_RC, def::MEMB_SLAB),
                def::ZEM_MODE_DESIGN, items, *input, output);
    const auto* estimate = dynamic_cast<const def::CEstimateResult*>(output.GetData(def::OUTPUT_ESTIMATE));
    if (!estimate) return Verdicts::Refused("no design");
    Verdicts v;
    const char* names[4] = {"top x", "top y", "bottom x", "bottom y"};
    for (int layer = 0; layer < 4; ++layer) {
        const def::CEstimateResultArray& entries = estimate->GetResult(kDesignLayers[layer]);
        const auto* designed = entries.size() == 2u ? entries[1].GetRebar<def::CSectionRebar2D>() : nullptr;
        if (!designed) {
            v.Set(names[layer], std::nullopt);
            continue;
        }
        const std::vector<def::TMainRebar2D>* lists[4] = {&designed->aTopX, &designed->aTopY, &designed->aBotX,
                                                          &designed->aBotY};
        const def::TMainRebar2D& row = lists[layer]->front();
        v.Set(names[layer], entries[1].IsOK() ? row.Main.Dia.GetArea() / row.dSpace
                                              : std::numeric_limits<double>::infinity());
    }
    return v;
}

RC_GTEST_PROP(SilentInputs, ConcreteSlabDesignKDS2018, ()) {
    const Slab m = *GenSlab();
    const std::array<double, 4> covers = {m.coverX, m.coverY, m.coverX, m.coverY};
    const int layer = *rc::gen::inRange(0, 4);
    AssertSilentInputs({
        {"design forces", [&] { return SilentMustRefuse("design forces", SlabDesignVerdicts(m, false, covers)); }},
        {"cover in the design criteria",
         [&] {
             std::array<double, 4> none = covers;
             none[layer] = 0.0;
             std::vector<Sample> set;
             for (double c : {25.0, 40.0, 60.0, 80.0}) {
                 std::array<double, 4> given = covers;
                 given[layer] = c;
                 set.push_back({std::to_string(c) + " mm", SlabDesignVerdicts(m, true, given)});
             }
             return SilentBreach("cover in the design criteria", SlabDesignVerdicts(m, true, none), set);
         }},
    });
}

}  // namespace props_rc_slab
