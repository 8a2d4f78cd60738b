// Beams whose rows of bars differ in steel and depth, on both faces, under an
// axial tension, against a strain-compatibility solution written here (ACI
// 318-19 22.2.1.1 and 22.2.1.2, KDS 14 20 20 4.1.1: the axial force in the
// equilibrium, each row at its own depth, strain and yield strength within
// the edition's limit of fy, Table 20.2.2.4(a): 690 MPa or 100 000 psi, KDS
// 600 MPa; every row a point, less alpha f'c once the block passes it; Mn
// about the gross centroid; phi from the extreme row's own steel). Laws,
// under every code that has the beam check (KDS 41 30 00:2018, ACI 318-19 in
// SI and US units):
//  - the check's phi Mn is never above the solution, and under an axial
//    tension never above its own without it;
//  - the answer does not depend on the order of the rows (beams) or of the
//    sets of bars (columns);
//  - no bar counts above the edition's limit of fy: bars above it read as
//    bars at it (beams and columns);
//  - a slab face with a demand and no bars never passes.
// Each row read at the first row's fy, the axial force left out or fy taken
// without its limit break the first; a slab face without bars skipped breaks
// the last.
#include "laws.h"
#include "non_seismic.h"

#include "calcbase/rc_column_check.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_slab.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "core/part_rcs_factors.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "def/item_util.h"
#include "def/result_items.h"
#include "def/zem_input.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace props_rc_flexure_bars {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;

const auto kKds = static_cast<enZemCode>(0x00400001);
const auto kAci = static_cast<enZemCode>(0x04200003);
const auto kAciUS = static_cast<enZemCode>(0x04204403);
const enZemCode kCodes[] = {kKds, kAci, kAciUS};

// The edition's largest fy in flexure and axial force, in its units (KDS 14
// 20 10; ACI 318-19 Table 20.2.2.4(a)).
double FyLimit(enZemCode code) { return code == kKds ? 600.0 : code == kAci ? 690.0 : 100000.0; }

struct Row {
    double dia = 0;
    int n = 0;
    double cc = 0;  // bar centre from its face
    double fy = 0;
};

struct Beam {
    double b = 0, h = 0, fc = 0;
    std::vector<Row> tension;      // from the bottom (a sagging moment)
    std::vector<Row> compression;  // from the top
    double nu = 0;                 // axial tension, positive
    double mm = 1, mpa = 1;        // a millimetre and a megapascal in the beam's units
};

Beam ToUS(Beam m) {
    m.mm = 1.0 / kIn;
    m.mpa = 1.0 / kPsi;
    m.b *= m.mm, m.h *= m.mm, m.fc *= m.mpa, m.nu *= m.mm * m.mm * m.mpa;
    for (auto* rows : {&m.tension, &m.compression})
        for (Row& r : *rows) r.dia *= m.mm, r.cc *= m.mm, r.fy *= m.mpa;
    return m;
}

Beam For(enZemCode code, const Beam& m) { return code == kAciUS ? ToUS(m) : m; }

void showValue(const Beam& m, std::ostream& os) {
    os.precision(17);
    os << m.b << " x " << m.h << " fc " << m.fc << " Nu " << m.nu << "; bottom";
    for (const Row& r : m.tension) os << " " << r.n << " x " << r.dia << " at " << r.cc << " (fy " << r.fy << ")";
    os << "; top";
    for (const Row& r : m.compression) os << " " << r.n << " x " << r.dia << " at " << r.cc << " (fy " << r.fy << ")";
}

double Area(const Beam& m, const Row& r) { return r.n * Bar(r.dia, r.fy).GetArea(); }

// 250 to 600 mm wide, 400 to 900 mm deep, f'c 21 to 50 MPa; two or three
// bottom rows of 2 to 5 bars of 19 to 32 mm, 40 to 70 mm from the bottom and
// each further row 25 mm clear and up to 100 mm more behind, each of its own
// steel (fy 400 to 750 MPa, some above the editions' limits); one or two top
// rows of 0 to 4 bars of 16 to 32 mm, 40 to 70 mm from the top, the second
// 25 to 100 mm behind the first; the bottom area scaled so that the neutral
// axis falls near 0.2 to 0.6 of the extreme row's depth; an axial tension of
// none to 70 % of what the bars carry (a third of the draws none).
rc::Gen<Beam> GenBeam() {
    return rc::gen::exec([] {
        Beam m;
        m.b = *Real(250, 600);
        m.h = *Real(400, 900);
        m.fc = *Real(21, 50);
        const auto fy = [] { return *OneOf<double>({400, 420, 500, 550, 600, 650, 750}); };
        const int rows = *rc::gen::inRange(2, 4);
        const double dia = *OneOf<double>({19.1, 22.2, 25.4, 28.6, 31.8});
        double cc = *Real(40, 70);
        for (int i = 0; i < rows; ++i) {
            m.tension.push_back({dia, *rc::gen::inRange(2, 6), cc, fy()});
            cc += dia + 25.0 + *Real(0, 100);
        }
        double top = *Real(40, 70);
        const int topRows = *rc::gen::inRange(1, 3);
        for (int i = 0; i < topRows; ++i) {
            const double d = *OneOf<double>({15.9, 19.1, 22.2, 25.4, 31.8});
            m.compression.push_back({d, *rc::gen::inRange(0, 5), top, fy()});
            top += d + *Real(25, 100);
        }
        m.h = std::max(m.h, m.tension.back().cc / 0.6);
        const double dt = m.h - m.tension.front().cc, k = *Real(0.2, 0.6);
        double t = 0.0;
        for (const Row& r : m.tension) t += Area(m, r) * r.fy;
        const double target = 0.85 * 0.8 * m.fc * m.b * k * dt;
        for (Row& r : m.tension) r.n = std::max(1, static_cast<int>(std::lround(r.n * target / t)));
        t = 0.0;
        for (const Row& r : m.tension) t += Area(m, r) * std::min(r.fy, 600.0);
        m.nu = *rc::gen::inRange(0, 3) == 0 ? 0.0 : *Real(0.0, 0.7) * t;
        return m;
    });
}

TMainRebarBeam Bars(const Beam& m, const Row& r) {
    TMainRebarBeam row;
    row.Main.Dia = Bar(r.dia, r.fy);
    row.Main.Dia.Matl.dEs = 200000.0 * m.mpa;
    row.nNum = r.n;
    row.dCc = r.cc;
    return row;
}

void FillBeam(CZemInput& input, const Beam& m, double mu) {
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam: the limit of fy of its own bars
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 1));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = m.fc;
    input.AddData(c);
    auto* option = new CCheckOption();
    option->bConsiderCompositeRebar = true;
    input.AddData(option);
    auto* r = new CSectionRebarBeam();
    for (const Row& row : m.tension) r->Rebar.aBot.push_back(Bars(m, row));
    for (const Row& row : m.compression)
        if (row.n > 0) r->Rebar.aTop.push_back(Bars(m, row));
    r->Rebar.Stirrup.Dia = Bar(9.53 * m.mm, 400.0 * m.mpa);
    r->Rebar.Stirrup.dSpace = 150.0 * m.mm;
    r->Rebar.nLegs = 2;
    input.AddData(r);
    auto* force = new CForce1D();
    force->Fx = m.nu;  // tension positive
    input.AddData(force);
    auto* flex = new CForceFlex();
    flex->dMomentPos = mu;
    input.AddData(flex);
}

struct Strength {
    bool ok = false;
    double c = 0, mn = 0, et = 0, phi = 0, etMin = 0;
    double PhiMn() const { return phi * mn; }
};

// Strain compatibility by rows with the axial tension, under the code's
// stress block, phi and least strain (its parts): the balance scanned over
// the depth for every rise through zero (the rows as points step it down
// where the block passes them), each root bisected to the last double, the
// root of the lower phi Mn taken.
Strength Oracle(enZemCode code, const Beam& m) {
    Strength out;
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, m, 0.0);
    zem::core::CZemPartHelper parts(code, input, nullptr);
    const auto* phi = parts.GetStrengthReductionFactor();
    const auto* epsilon = parts.GetEpsilon();
    const auto* alphaPart = parts.GetEffectiveStrengthFactor();
    const auto* beta1Part = parts.GetEffectiveHeightCompZoneFactor();
    RC_ASSERT(phi && epsilon && alphaPart && beta1Part);
    const double alpha = alphaPart->GetValueAt(m.fc), beta1 = beta1Part->GetValueAt(m.fc);
    const double ecu = epsilon->GetEcuValue(m.fc), es = 200000.0 * m.mpa, limit = FyLimit(code);
    struct Point {
        double a, d, fy;
    };
    std::vector<Point> bars;
    double dt = 0.0, fyT = 0.0;  // the extreme row and its steel
    for (const Row& r : m.tension) {
        bars.push_back({Area(m, r), m.h - r.cc, std::min(r.fy, limit)});
        if (m.h - r.cc > dt) dt = m.h - r.cc, fyT = std::min(r.fy, limit);
    }
    for (const Row& r : m.compression)
        if (r.n > 0) bars.push_back({Area(m, r), r.cc, std::min(r.fy, limit)});
    const double pu = -m.nu, yc = m.h / 2.0;
    const auto force = [&](double c, double* mn) {
        const double a = beta1 * c, cc = alpha * m.fc * m.b * a;
        double f = cc, mna = cc * (c - a / 2.0);
        for (const Point& p : bars) {
            const double s = std::max(-p.fy, std::min(p.fy, es * ecu * (c - p.d) / c)) - (a > p.d ? alpha * m.fc : 0.0);
            f += p.a * s;
            mna += p.a * s * (c - p.d);
        }
        if (mn) *mn = mna - (c - yc) * pu;
        return f - pu;
    };
    constexpr int kScan = 4000;
    double prev = force(m.h / kScan, nullptr);
    for (int i = 2; i <= kScan; ++i) {
        double lo = m.h * (i - 1) / kScan, hi = m.h * i / kScan;
        const double next = force(hi, nullptr);
        const bool rise = prev <= 0.0 && next > 0.0;
        prev = next;
        if (!rise) continue;
        for (int k = 0; k < 200; ++k) {
            const double mid = 0.5 * (lo + hi);
            if (mid <= lo || mid >= hi) break;
            (force(mid, nullptr) > 0.0 ? hi : lo) = mid;
        }
        Strength s;
        s.c = 0.5 * (lo + hi);
        force(s.c, &s.mn);
        s.et = ecu * (dt - s.c) / s.c;
        s.phi = phi->GetTransitionValue(s.et, fyT, es);
        s.etMin = epsilon->GetEsminValue(fyT, es);
        s.ok = true;
        if (!out.ok || s.PhiMn() < out.PhiMn()) out = s;
    }
    return out;
}

struct Check {
    bool ok = false;
    double phiMn = 0, et = 0;
};

Check CheckOf(enZemCode code, const Beam& m, double mu) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, m, mu);
    CZemResult r;
    Check c;
    if (code == kKds) {
        c.ok = zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckFlexure(input, true, r);
    } else {
        c.ok = zem_us::CRcBeamCalcACI318_19(code == kAciUS).CheckFlexure(input, true, r);
    }
    if (!c.ok) return c;
    c.phiMn = r.GetValue(it::BEND_POS, 1);
    c.et = r.GetValue(it::STRAIN_BEND_POS, 1);
    return c;
}

// The check's phi Mn never above the rows' (its 0.1 % force balance aside:
// a relative 2e-3 covers it), nor, under an axial tension, above its own
// without it; a beam short of its least strain by the rows never passes.
RC_GTEST_PROP(RcFlexureBars, CheckNeverAboveTheBars, ()) {
    const Beam drawn = *GenBeam();
    for (const enZemCode code : kCodes) {
        const Beam m = For(code, drawn);
        const Strength o = Oracle(code, m);
        RC_PRE(o.ok);
        RC_TAG(m.nu > 0.0 ? "axial tension" : "flexure alone");
        const Check c = CheckOf(code, m, 0.5 * o.PhiMn());
        RC_ASSERT(c.ok);
        RC_LOG() << "code " << code << ": phi Mn " << c.phiMn << " (bars " << o.PhiMn() << "), et " << c.et
                 << " (bars " << o.et << ", least " << o.etMin << ")" << std::endl;
        RC_ASSERT(c.phiMn <= o.PhiMn() * (1.0 + 2e-3));
        if (o.et < o.etMin * (1.0 - 0.01)) RC_ASSERT(c.et < o.etMin);
        if (m.nu > 0.0) {
            Beam alone = m;
            alone.nu = 0.0;
            RC_ASSERT(c.phiMn <= CheckOf(code, alone, 0.0).phiMn * (1.0 + 2e-3));
        }
    }
}

// The rows in another order give the same reading (to the check's balance).
RC_GTEST_PROP(RcFlexureBars, TheOrderOfTheRowsDoesNotMatter, ()) {
    const Beam drawn = *GenBeam();
    Beam turned = drawn;
    std::reverse(turned.tension.begin(), turned.tension.end());
    std::reverse(turned.compression.begin(), turned.compression.end());
    for (const enZemCode code : kCodes) {
        const Check a = CheckOf(code, For(code, drawn), 0.0), b = CheckOf(code, For(code, turned), 0.0);
        RC_ASSERT(a.ok == b.ok);
        if (!a.ok) continue;
        RC_ASSERT(std::fabs(a.phiMn - b.phiMn) <= 2e-3 * a.phiMn);
        RC_ASSERT(std::fabs(a.et - b.et) <= 1e-2 * a.et);
    }
}

// Bars above the edition's limit of fy read as bars at it: the same phi Mn
// and strain, bar for bar.
RC_GTEST_PROP(RcFlexureBars, NoBarAboveTheCappedFy, ()) {
    const Beam drawn = *GenBeam();
    for (const enZemCode code : kCodes) {
        const Beam m = For(code, drawn);
        Beam capped = m;
        for (auto* rows : {&capped.tension, &capped.compression})
            for (Row& r : *rows) r.fy = std::min(r.fy, FyLimit(code));
        const Check a = CheckOf(code, m, 0.0), b = CheckOf(code, capped, 0.0);
        RC_ASSERT(a.ok == b.ok);
        if (a.ok) RC_ASSERT(a.phiMn == b.phiMn && a.et == b.et);
    }
}

// Columns of two sets of bars of different steel (at times above the
// limit), rectangles 400 to 800 mm, f'c 21 to 50: phi Pn,max does not depend
// on which set comes first (up to the order of a sum; the placement rule
// puts a later set between the earlier one's bars, so the order moves the
// bars, not their strength), and every bar counts at most the limit of fy:
// the P-M design capacity on the demand's ray of bars above it is that of
// bars at it.
RC_GTEST_PROP(RcFlexureBars, ColumnSetsInAnyOrderAndCappedFy, ()) {
    const double b = *Real(400, 800), h = *Real(400, 800), fc = *Real(21, 50);
    const double fy1 = *OneOf<double>({400, 500, 600, 700, 830}), fy2 = *OneOf<double>({400, 500, 600, 700, 830});
    const double pu = *Real(-0.05, 0.5) * 0.85 * fc * b * h, mu = *Real(0.0, 0.2) * 0.85 * fc * b * h * h;
    const auto column = [&](double fyA, double fyB, bool swapped) {
        auto input = std::make_unique<CZemInput>();
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(b, h, 1));
        input->AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = fc;
        input->AddData(c);
        zem_test_fixtures::AddNonSeismic(*input);
        TMainRebarColumn corners, middles;
        corners.Dia = Bar(25.4, fyA);
        corners.dCc = middles.dCc = 60.0;
        corners.nRow = corners.nCol = 2;
        middles.Dia = Bar(22.2, fyB);
        middles.nRow = middles.nCol = 3;
        auto* r = new CSectionRebarColumn();
        r->Rebar.aMain = swapped ? std::vector<TMainRebarColumn>{middles, corners}
                                 : std::vector<TMainRebarColumn>{corners, middles};
        input->AddData(r);
        auto* f = new CForce1D();
        f->Fx = -pu;
        f->My = mu;
        input->AddData(f);
        return input;
    };
    zem::RegisterDesignCodes();
    for (const enZemCode code : {kKds, kAci}) {
        const double limit = FyLimit(code);
        const auto a = column(fy1, fy2, false), s = column(fy1, fy2, true);
        const auto c = column(std::min(fy1, limit), std::min(fy2, limit), false);
        const auto pa = zem::calcbase::MakeColumnPM(code, *a), ps = zem::calcbase::MakeColumnPM(code, *s);
        const auto pc = zem::calcbase::MakeColumnPM(code, *c);
        RC_ASSERT(Present(pa) && Present(ps) && Present(pc));
        RC_ASSERT(std::fabs(pa->GetPhiPnMax() - ps->GetPhiPnMax()) <= 1e-12 * pa->GetPhiPnMax());
        RC_ASSERT(pa->GetPhiPnMax() == pc->GetPhiPnMax());
        const auto ca = pa->DesignCapacity(pu, mu, 0.0), cc = pc->DesignCapacity(pu, mu, 0.0);
        RC_ASSERT(ca.dPn == cc.dPn && ca.GetMn() == cc.GetMn());
    }
}

// A slab face with a demand and no bars never passes: the element's moments
// (each of m_x, m_y, m_xy from −60 to 60 kN·m/m) with some of its four
// layers left out; where the slab with all four layers shows a demand on a
// layer, the slab without that layer reports it against no strength.
RC_GTEST_PROP(RcFlexureBars, ASlabFaceWithDemandAndNoBarsNeverPasses, ()) {
    const double mx = *Real(-60e3, 60e3), my = *Real(-60e3, 60e3), mxy = *Real(-60e3, 60e3);
    const int kept = *rc::gen::inRange(0, 15);  // bit i: layer i has bars (not all four)
    const auto slab = [&](int layers) {
        auto input = std::make_unique<CZemInput>();
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(1000.0, 250.0, 0));
        input->AddData(shape);
        auto* c = new CMaterialConcrete();
        c->Strength = 24.0;
        input->AddData(c);
        auto* rebar = new CSectionRebar2D();
        std::vector<TMainRebar2D>* lists[4] = {&rebar->aTopX, &rebar->aTopY, &rebar->aBotX, &rebar->aBotY};
        for (int i = 0; i < 4; ++i) {
            if (!(layers & (1 << i))) continue;
            TMainRebar2D row;
            row.Main.Dia = Bar(12.7, 400.0);
            row.dCover = 40.0;
            row.dSpace = 200.0;
            lists[i]->assign(1, row);
        }
        input->AddData(rebar);
        auto* force = new CForce2D();
        force->Mx = mx, force->My = my, force->Mxy = mxy;
        input->AddData(force);
        return input;
    };
    zem::RegisterDesignCodes();
    zem_kr::CRcSlabCalcKDS41_30_00_2018 calc;
    CZemResult all, some;
    RC_ASSERT(calc.CheckFlexure(*slab(15), all));
    calc.CheckFlexure(*slab(kept), some);
    const it::enZemResultItem bend[4] = {it::SLAB_BEND_X_TOP, it::SLAB_BEND_Y_TOP, it::SLAB_BEND_X_BOT,
                                         it::SLAB_BEND_Y_BOT};
    for (int i = 0; i < 4; ++i) {
        if (kept & (1 << i)) continue;
        const double demand = all.GetValue(bend[i], 0);
        if (!(demand > 0.0)) continue;
        RC_TAG("a face with a demand and no bars");
        const auto* v = dynamic_cast<const TResult<double>*>(some.GetData(bend[i]));
        RC_ASSERT(Present(v));
        RC_ASSERT(v->GetResult(0) == demand);
        RC_ASSERT(it::CZemItemUtil::GetRepVal(*v) > 1.0);
    }
}

}  // namespace props_rc_flexure_bars
