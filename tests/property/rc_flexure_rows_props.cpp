// Beams whose tension bars lie in two or three rows, the inner rows short
// of yield at nominal strength, against a strain-compatibility solution
// written here (ACI 318-19 22.2.1.2 / KDS 14 20 20 4.1.1: each row at its
// own depth and strain; compression bars as the check takes them, points
// at d' less alpha f'c once the block passes them). Laws: the beam checks'
// phi Mn is never above it, no beam check or design passes a beam whose
// strain at the extreme row is below its edition's least (ACI 318-19
// 9.3.3.1; KDS 14 20 20 4.1.2), and the probable moment of the
// special-frame checks is never below it at 1.25 fy (ACI 318-19
// 18.6.5.1); each law under every code that has the check (KDS 41 30
// 00:2018, ACI 318-19 in SI and in US units). Rows lumped at their centroid break the
// first and the last; a ratio limit that counts compression bars at fy
// breaks the second.
#include "laws.h"
#include "non_seismic.h"

#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_beam_design.h"
#include "codes/us/aci318_19_rc_capacity_design.h"
#include "core/moment_calculator.h"
#include "core/part_rcs_factors.h"
#include "core/zem_part_helper.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_input.h"
#include "link/calc_type.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace props_rc_flexure_rows {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;

const auto kKds = static_cast<enZemCode>(0x00400001);
const auto kAci = static_cast<enZemCode>(0x04200003);
const auto kAciUS = static_cast<enZemCode>(0x04204403);
// Every code with a beam check and design.
const enZemCode kCodes[] = {kKds, kAci, kAciUS};

struct Row {
    double dia = 0;
    int n = 0;
    double cc = 0;  // bar centre from its face
};

struct Beam {
    double b = 0, h = 0, fc = 0, fy = 0;
    std::vector<Row> tension;  // from the bottom (a sagging moment)
    Row compression;           // from the top
    bool countCompression = true;
    double mm = 1, mpa = 1;  // a millimetre and a megapascal in the beam's units
};

// The beam in inches and psi, as the US id reads its numbers.
Beam ToUS(Beam m) {
    m.mm = 1.0 / kIn;
    m.mpa = 1.0 / kPsi;
    for (double* v : {&m.b, &m.h, &m.compression.dia, &m.compression.cc}) *v *= m.mm;
    for (Row& r : m.tension) r.dia *= m.mm, r.cc *= m.mm;
    m.fc *= m.mpa;
    m.fy *= m.mpa;
    return m;
}

// The beam in the units of the code's check.
Beam For(enZemCode code, const Beam& m) { return code == kAciUS ? ToUS(m) : m; }

// A round bar of the beam's units, Es 200 000 MPa.
TDia BarOf(const Beam& m, double dia, double fy) {
    TDia d = Bar(dia, fy);
    d.Matl.dEs = 200000.0 * m.mpa;
    return d;
}

void showValue(const Beam& m, std::ostream& os) {
    os.precision(17);
    os << m.b << " x " << m.h << " fc " << m.fc << " fy " << m.fy << "; rows";
    for (const Row& r : m.tension) os << " " << r.n << " x " << r.dia << " at " << r.cc;
    os << "; top " << m.compression.n << " x " << m.compression.dia << " at " << m.compression.cc
       << (m.countCompression ? "" : " (not counted)");
}

// 200 to 600 mm wide, 300 to 900 mm deep, f'c 21 to 50 MPa, bars of 400 to
// 600 MPa; two or three rows of 2 to 5 bars of 19 to 32 mm, the outer row
// 40 to 70 mm from the bottom, each further row 25 mm clear and up to
// 100 mm more behind the one before; 0 to 4 top bars of 16 to 29 mm 40 to
// 70 mm from the top. The tension area is scaled so that the inner row
// lies near yield at nominal strength (the neutral axis drawn between 0.2
// and 0.6 of the extreme row's depth, the tension force that balances the
// block there): most draws keep an inner row elastic.
rc::Gen<Beam> GenBeam() {
    return rc::gen::exec([] {
        Beam m;
        m.b = *Real(200, 600);
        m.h = *Real(300, 900);
        m.fc = *Real(21, 50);
        m.fy = *Real(400, 600);
        const int rows = *rc::gen::inRange(2, 4);
        const double dia = *OneOf<double>({19.1, 22.2, 25.4, 28.6, 31.8});
        double cc = *Real(40, 70);
        for (int i = 0; i < rows; ++i) {
            m.tension.push_back({dia, *rc::gen::inRange(2, 6), cc});
            cc += dia + 25.0 + *Real(0, 100);
        }
        m.compression = {*OneOf<double>({15.9, 19.1, 22.2, 25.4, 28.6}), *rc::gen::inRange(0, 5), *Real(40, 70)};
        m.countCompression = *rc::gen::arbitrary<bool>();
        m.h = std::max(m.h, m.tension.back().cc / 0.6);  // the rows in the lower 60 %
        // scale the bar count so that T at fy about balances the block at
        // the drawn neutral-axis depth
        const double dt = m.h - m.tension.front().cc, k = *Real(0.2, 0.6);
        const double target = 0.85 * 0.8 * m.fc * m.b * k * dt / m.fy;
        double as = 0.0;
        for (const Row& r : m.tension) as += r.n * Bar(r.dia, m.fy).GetArea();
        for (Row& r : m.tension) r.n = std::max(1, static_cast<int>(std::lround(r.n * target / as)));
        return m;
    });
}

TMainRebarBeam Bars(const Beam& m, const Row& r) {
    TMainRebarBeam row;
    row.Main.Dia = BarOf(m, r.dia, m.fy);
    row.nNum = r.n;
    row.dCc = r.cc;
    return row;
}

// The member as the beam checks read it, Mu as given (sagging).
void FillBeam(CZemInput& input, const Beam& m, double mu) {
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam: the limit of fy of its own bars
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 1));
    input.AddData(shape);
    auto* c = new CMaterialConcrete();
    c->Strength = m.fc;
    input.AddData(c);
    auto* option = new CCheckOption();
    option->bConsiderCompositeRebar = m.countCompression;
    input.AddData(option);
    auto* r = new CSectionRebarBeam();
    for (const Row& row : m.tension) r->Rebar.aBot.push_back(Bars(m, row));
    if (m.compression.n > 0) r->Rebar.aTop.push_back(Bars(m, m.compression));
    r->Rebar.Stirrup.Dia = BarOf(m, 9.53 * m.mm, 400.0 * m.mpa);
    r->Rebar.Stirrup.dSpace = 150.0 * m.mm;
    r->Rebar.nLegs = 2;
    input.AddData(r);
    auto* flex = new CForceFlex();
    flex->dMomentPos = mu;
    input.AddData(flex);
}

// The beam of the bars a design chose.
Beam WithBars(Beam m, const CRebarBeam& bars) {
    m.tension.clear();
    for (const TMainRebarBeam& r : bars.aBot)
        if (r.nNum > 0) m.tension.push_back({r.Main.Dia.GetDia(), r.nNum, r.dCc});
    m.compression = Row();
    for (const TMainRebarBeam& r : bars.aTop)
        if (r.nNum > 0) m.compression = {r.Main.Dia.GetDia(), r.nNum, r.dCc};
    return m;
}

struct Strength {
    bool ok = false;
    double c = 0, mn = 0, et = 0, phi = 0, etMin = 0;
    bool innerElastic = false;  // a row other than the extreme one short of yield
    double PhiMn() const { return phi * mn; }
};

// Strain compatibility by rows under the code's stress block, phi and
// least strain (its parts); bars at fy·fyFactor. The force balance is
// scanned over the depth for every sign change (compression bars as
// points step it down where the block passes them, so there may be two),
// each root bisected to the last double, and the root of the lower phi Mn
// taken.
Strength Oracle(enZemCode code, const Beam& m, double fyFactor = 1.0) {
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
    const double ecu = epsilon->GetEcuValue(m.fc), fy = m.fy * fyFactor, es = 200000.0 * m.mpa;
    const double ascArea = m.countCompression ? m.compression.n * Bar(m.compression.dia, fy).GetArea() : 0.0;
    const double dc = m.compression.cc, dt = m.h - m.tension.front().cc;
    const auto stress = [&](double e) { return std::max(-fy, std::min(fy, es * e)); };
    const auto force = [&](double c, double* mn) {
        const double a = beta1 * c, cc = alpha * m.fc * m.b * a;
        const double cs = ascArea * (stress(ecu * (c - dc) / c) - (a > dc ? alpha * m.fc : 0.0));
        double t = 0.0, mt = 0.0;
        for (const Row& r : m.tension) {
            const double d = m.h - r.cc, f = r.n * Bar(r.dia, fy).GetArea() * stress(ecu * (d - c) / c);
            t += f;
            mt += f * (d - c);
        }
        if (mn) *mn = cc * (c - a / 2.0) + cs * (c - dc) + mt;
        return cc + cs - t;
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
        s.phi = phi->GetTransitionValue(s.et, fy, es);
        s.etMin = epsilon->GetEsminValue(fy, es);
        for (std::size_t j = 1; j < m.tension.size(); ++j) {
            const double e = ecu * (m.h - m.tension[j].cc - s.c) / s.c;
            s.innerElastic = s.innerElastic || (e > 0.0 && e < fy / es);
        }
        s.ok = true;
        if (!out.ok || s.PhiMn() < out.PhiMn()) out = s;
    }
    return out;
}

double Value(const CZemResult& r, it::enZemResultItem item, int k) {
    const auto* v = dynamic_cast<const TResult<double>*>(r.GetData(item));
    RC_ASSERT(Present(v));
    return v->GetResult(k);
}

// The check of a code: phi Mn, the strain item's rep value {et,min, et}.
struct Check {
    double phiMn = 0, et = 0, strainRatio = 0;
    bool passes = false;  // every verdict of flexure the check gives
};

Check CheckOf(enZemCode code, const Beam& m, double mu) {
    zem::RegisterDesignCodes();
    CZemInput input;
    FillBeam(input, m, mu);
    CZemResult r;
    if (code == kKds) {
        RC_ASSERT(zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckFlexure(input, true, r));
    } else {
        RC_ASSERT(zem_us::CRcBeamCalcACI318_19(code == kAciUS).CheckFlexure(input, true, r));
    }
    Check c;
    c.phiMn = Value(r, it::BEND_POS, 1);
    c.et = Value(r, it::STRAIN_BEND_POS, 1);
    c.strainRatio = it::CZemItemUtil::GetRepVal(*dynamic_cast<const TResult<double>*>(r.GetData(it::STRAIN_BEND_POS)));
    c.passes = c.phiMn >= mu && c.strainRatio <= 1.0;
    if (code != kKds) {
        zem_us::aci318_19::TBeamFlexure f;
        RC_ASSERT(zem_us::aci318_19::BeamFlexure(code, input, true, f));
        c.passes = c.passes && f.GetRatio() <= 1.0;
    }
    return c;
}

// The check's phi Mn is never above the rows' (its 0.1 % force balance
// aside: a relative 2e-3 of phi Mn covers it; the rows lumped at their
// centroid read up to a few per cent above where an inner row stays
// elastic).
RC_GTEST_PROP(RcFlexureRows, CheckNeverAboveTheRows, ()) {
    const Beam drawn = *GenBeam();
    for (const enZemCode code : kCodes) {
        const Beam m = For(code, drawn);
        const Strength o = Oracle(code, m);
        RC_PRE(o.ok);
        RC_TAG(o.innerElastic ? "inner row elastic" : "every row yields");
        const Check c = CheckOf(code, m, 0.0);
        RC_LOG() << "code " << code << ": phi Mn " << c.phiMn << " (rows " << o.PhiMn() << "), et " << c.et
                 << " (rows " << o.et << ")" << std::endl;
        RC_ASSERT(c.phiMn <= o.PhiMn() * (1.0 + 2e-3));
    }
}

// No beam check passes a beam whose strain at the extreme row (by rows) is
// below its edition's least, whatever the demand (one that the check's
// strength carries); and a design flagged OK never picks such bars.
RC_GTEST_PROP(RcFlexureRows, NothingPassesShortOfTheLeastStrain, ()) {
    const Beam drawn = *GenBeam();
    // the designs' demand: up to twice the drawn beam's strength
    const double share = *Real(0.1, 2.0);
    for (const enZemCode code : kCodes) {
        const Beam m = For(code, drawn);
        const Strength o = Oracle(code, m);
        RC_PRE(o.ok);
        RC_TAG(o.et < o.etMin ? "short of the least strain" : "strain met");
        const Check c = CheckOf(code, m, 0.5 * o.PhiMn());
        if (o.et < o.etMin * (1.0 - 0.01)) RC_ASSERT(!c.passes);

        // the design, from bars of the drawn size in up to two layers
        CZemInput input;
        FillBeam(input, m, share * o.PhiMn());
        auto* crit = new CDesignCriteriaBeam();
        crit->aMainDia = {BarOf(m, m.tension.front().dia, m.fy)};
        crit->aSubDia = {BarOf(m, 9.53 * m.mm, 400.0 * m.mpa)};
        crit->aSpaces = {150.0 * m.mm};
        crit->nLegs = 2;
        crit->nMaxLayer = 2;
        crit->dBotCc = m.tension.front().cc;
        crit->dTopCc = m.compression.cc;
        input.AddData(crit);
        zem::link::TResultItemList items;
        items.push_back(it::BEND_POS);
        CZemOutput out;
        if (code == kKds)
            zem_kr::CRcBeamCalcKDS41_30_00_2018().Design(zem::link::CCalcType(code, ZEM_RC, MEMB_BEAM),
                                                        ZEM_MODE_DESIGN, items, input, out);
        else
            zem_us::CRcBeamCalcACI318_19(code == kAciUS).DesignFlexure(input, true, out);
        const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
        if (!est || est->GetResult(it::BEND_POS).size() != 1u) continue;  // no candidate fits the width
        const CEstimateResultData& e = est->GetResult(it::BEND_POS).at(0);
        const auto* bars = e.GetRebar<CSectionRebarBeam>();
        RC_ASSERT(Present(bars));
        const Strength d = Oracle(code, WithBars(m, bars->GetRebar()));
        RC_TAG(e.IsOK() ? "designed OK" : "flagged not OK");
        RC_LOG() << "code " << code << " design OK " << e.IsOK() << ": et " << d.et << " (least " << d.etMin << ")"
                 << std::endl;
        if (e.IsOK()) RC_ASSERT(d.ok && d.et >= d.etMin * (1.0 - 0.01));
    }
}

// The probable moment (phi 1, 1.25 fy) is the rows' equilibrium, never
// below it. The beams here have no top bars: Mpr counts every bar
// whatever the check option, and the round compression bars of the solver
// are not the points here (RcCapacityShear.BeamVeNeverBelowEveryBarCounted
// holds the compression bars to the option's reading).
RC_GTEST_PROP(RcFlexureRows, ProbableMomentNeverBelowTheRows, ()) {
    Beam drawn = *GenBeam();
    drawn.compression.n = 0;
    drawn.countCompression = false;
    for (const enZemCode code : {kAci, kAciUS}) {
        const Beam m = For(code, drawn);
        const Strength o = Oracle(code, m, zem_us::aci318_19::MPR_STEEL_FACTOR);
        RC_PRE(o.ok);
        RC_TAG(o.innerElastic ? "inner row elastic" : "every row yields");
        zem::RegisterDesignCodes();
        CZemInput input;
        FillBeam(input, m, 0.0);
        double mpr = 0.0;
        RC_ASSERT(zem_us::aci318_19::ProbableMomentBeam(code, input, false, mpr, nullptr));
        RC_LOG() << "code " << code << ": Mpr " << mpr << " (rows " << o.mn << ")" << std::endl;
        RC_ASSERT(mpr >= o.mn * (1.0 - 1e-9));
    }
}

}  // namespace props_rc_flexure_rows
