// Shear strength of reinforced-concrete beams under the codes of the ACI 318
// family whose beam check computes it (CRcBeamCalcACI318_19::CheckShear in
// SI and US units, CRcBeamCalcKDS41_30_00_2018::CheckShear), and "a stirrup
// design passes the check it was designed for": the beam designs of those
// codes, and the EN 1992-1-1 shear calculator's required Asw/s under every
// annex row.
//
// ACI 318M-08/-11/-14, KDS 41 20 00:2022, Thai 2021 and Taiwan USD 112 offer
// no beam shear check: their ratio calculator takes Vc as an argument
// (GetAvreq2DMemb) and computes none.
#include "laws.h"

#include "codes/eu/en1992_annex.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds_rules.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/rcs_rules_aci.h"
#include "core/calculator_helper.h"
#include "core/rc_beam_data.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/kinds_design.h"
#include "def/result_items.h"
#include "link/section_builder.h"
#include "link/calc_type.h"
#include "link/zem_doc.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include "non_seismic.h"

namespace props_rc_shear_aci {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;
namespace aci = zem_us::aci318_19;

// The beam checks that compute Vc. The member is drawn in mm, MPa and N; the
// US edition gets it in inches, psi and lb, and its results are read back.
struct Code {
    unsigned id;
    const char* name;
    bool aci;  // ACI 318-19, else KDS 41 30 00:2018
    bool us;   // US units
};
const Code kCodes[] = {{0x04200003, "ACI 318M-19", true, false},
                       {0x04204403, "ACI 318-19 (US units)", true, true},
                       {0x00400001, "KDS 41 30 00:2018", false, false}};
constexpr int kCodeCount = 3;

struct Beam {
    int code = 0;
    double b = 0, h = 0, cc = 0, fc = 0, as = 0;  // web, depth, face to bar centre, f'c, tension bars
    int legs = 0;                                 // stirrup legs (0: none)
    double ab = 0, s = 0, fyt = 0;                // one leg's area, spacing, yield strength
    double fy = 420.0;                            // tension bars' yield strength
    double vu = 0, nu = 0;                        // shear; axial force, compression positive
    double lambda = 1.0;                          // lightweight-concrete factor
    double flange = 0, hf = 0;                    // T: flange beyond the web, its thickness (0: rectangle)
    double d() const { return h - cc; }
    double Ag() const { return b * h + flange * hf; }
};

void showValue(const Beam& m, std::ostream& os) {
    os.precision(17);
    os << kCodes[m.code].name << " b " << m.b << " h " << m.h << " cc " << m.cc << " fc " << m.fc << " As " << m.as
       << " fy " << m.fy << " stirrups " << m.legs << " x " << m.ab << " @ " << m.s << " fyt " << m.fyt << " Vu "
       << m.vu << " Nu "
       << m.nu << " lambda " << m.lambda;
    if (m.flange > 0.0) os << " T flange " << m.b + m.flange << " x " << m.hf;
}

// Rectangles and T beams (a third; flanges 100 to 1500 mm beyond the web,
// 80 to 200 mm thick), webs of 200 to 1000 mm, depths 300 to 1500 mm (d up to 1460 mm, where the
// size effect of ACI 318-19 22.5.5.1.3 counts), bars 0.2 % to 4 % of bw d;
// f'c from 21 MPa (ACI 318-19 Table 19.2.1.1) to 100 MPa, past the 69 MPa
// of 22.5.3.1 (KDS to 90 MPa, the end of the KDS 14 20 20 table, past its
// 8.3 MPa cap on √fck); stirrups none or 2 to 4 legs of 10 to 19 mm
// bars at 75 to 600 mm, fyt 280 to 550 MPa (past the 420 MPa of Table
// 20.2.2.4(a)), the bars' fy drawn apart from it, 280 to 690 MPa (past
// the 500 MPa of KDS torsion reinforcement); shear from 0 to past the section limit of 22.5.1.2; an
// axial force (a third of the beams none) from a tension of 0.3 f'c Ag,
// where Vc of Table 22.5.5.1 and of KDS 14 20 22 4.2.1(3) has reached 0 for
// most beams, to a compression of 0.4 f'c Ag, past the 0.05 f'c cap of
// Nu/(6Ag) (22.5.5.1.2) at 0.3 f'c Ag.
constexpr double kNuTension = -0.3, kNuCompression = 0.4;
rc::Gen<Beam> GenBeam() {
    return rc::gen::exec([] {
        Beam m;
        m.b = *Real(200, 1000);
        m.h = *Real(300, 1500);
        m.cc = *Real(40, 100);
        m.fc = *Real(21, 100);
        m.as = *Real(0.002, 0.04) * m.b * m.d();
        m.legs = *OneOf<int>({0, 2, 3, 4});
        m.ab = m.legs > 0 ? *OneOf<double>({71.33, 126.7, 198.6, 286.5}) : 0.0;
        m.s = m.legs > 0 ? *Real(75, 600) : 0.0;
        m.fyt = *OneOf<double>({420.0, 280.0, 400.0, 500.0, 550.0});
        m.fy = *OneOf<double>({420.0, 280.0, 400.0, 500.0, 550.0, 600.0, 690.0});
        m.vu = *Real(0, 1.3) * 0.75 * 1.08 * std::sqrt(m.fc) * m.b * m.d();
        m.lambda = *OneOf<double>({1.0, 0.85, 0.75});
        if (*rc::gen::inRange(0, 3) == 0) {  // a T beam: the web carries the shear, Ag enters Nu/(6Ag)
            m.flange = *Real(100, 1500);
            m.hf = *Real(80, 200);
        }
        m.nu = *rc::gen::weightedOneOf<double>({{1, rc::gen::just(0.0)}, {2, Real(kNuTension, kNuCompression)}}) *
               m.fc * m.Ag();
        return m;
    });
}

double FcMax(const Beam& m) {
    return kCodes[m.code].aci ? 100.0 : 90.0;
}

template <class F>
void EachCode(const Beam& drawn, F f) {
    for (int code = 0; code < kCodeCount; ++code) {
        Beam m = drawn;
        m.code = code;
        m.fc = std::min(m.fc, FcMax(m));
        RC_LOG() << "under " << kCodes[code].name << std::endl;
        f(m);
    }
}

TDia Bar(double dia, double area, double fy) {
    TDia d;
    d.Geom.dDia = dia;
    d.Geom.dArea = area;
    d.Matl.dFy = fy;
    d.Matl.dEs = 200000.0;
    return d;
}

// Unit factors of the member's code: length, area, stress, force.
struct Units {
    double len = 1, area = 1, stress = 1, force = 1;
    explicit Units(bool us) {
        if (!us) return;
        len = kIn, area = kIn * kIn, stress = kPsi, force = kLb;
    }
};

// The beam as the check reads it, in its code's units.
void FillBeam(const Beam& m, CZemInput& input) {
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam
    const Units u(kCodes[m.code].us);
    auto* shape = new CSectionShape();
    if (m.flange > 0.0)
        shape->SetShape(zem::link::CSectionBuilder::CreateT((m.b + m.flange) / u.len, m.h / u.len, m.b / u.len,
                                                            m.hf / u.len, 0));
    else
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b / u.len, m.h / u.len, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = m.fc / u.stress;
    input.AddData(concrete);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam row;
    row.Main.Dia = Bar(25.0 / u.len, m.as / u.area, m.fy / u.stress);
    row.Main.Dia.Matl.dEs = 200000.0 / u.stress;
    row.dCc = m.cc / u.len;
    row.nNum = 1;
    rebar->Rebar.aBot = {row};
    rebar->Rebar.nLegs = m.legs;
    rebar->Rebar.Stirrup.Dia = Bar(std::sqrt(4.0 * m.ab / M_PI) / u.len, m.ab / u.area, m.fyt / u.stress);
    rebar->Rebar.Stirrup.dSpace = m.s / u.len;
    input.AddData(rebar);
    auto* force = new CForce1D();
    force->Fz = m.vu / u.force;
    force->Fx = -m.nu / u.force;
    input.AddData(force);
    auto* lw = new CLightWeightFactorDef();
    lw->bLambda = m.lambda != 1.0;
    lw->dLambda = m.lambda;
    input.AddData(lw);
}

double Value(const CZemResult& r, it::enZemResultItem item, std::size_t i) {
    const auto* data = dynamic_cast<const TResult<double>*>(r.GetData(item));
    RC_ASSERT(Present(data));
    std::vector<double> v;
    data->GetValues(v);
    RC_ASSERT(v.size() > i);
    return v[i];
}

// The check's shear items in mm, N; the ratio of the ACI check
// (strength, section limit, 9.7.6.2.2, 9.6.3), whose items the KDS check
// fills alike (its design judges the same four).
struct Shear {
    double phiVc = 0, phiVs = 0, phiVn = 0, phiVmax = 0, sCode = 0, avs = 0, avMin = 0, ratio = 0;
    bool Finite() const {
        for (double v : {phiVc, phiVs, phiVn, phiVmax, sCode, avs, avMin, ratio})
            if (!FiniteNonNegative(v)) return false;
        return true;
    }
};

Shear ReadShear(const Beam& m, const CZemResult& r) {
    const Units u(kCodes[m.code].us);
    Shear s;
    s.phiVc = Value(r, it::SHEAR_VALUE_Z, 0) * u.force;
    s.phiVs = Value(r, it::SHEAR_VALUE_Z, 1) * u.force;
    s.phiVn = Value(r, it::SHEAR_Z, 1) * u.force;
    s.phiVmax = Value(r, it::SHEAR_MAX_Z, 1) * u.force;
    s.sCode = Value(r, it::SMAX_CODE_SHEAR_Z, 1) * u.len;
    s.avs = Value(r, it::ASV_SHEAR_Z, 0) * u.area / u.len;
    s.avMin = Value(r, it::ASV_SHEAR_Z, 1) * u.area / u.len;
    s.ratio = zem_us::CRcBeamCalcACI318_19::ShearRatio(r);
    return s;
}

bool RunCheck(const Beam& m, const CZemInput& input, CZemResult& r) {
    if (kCodes[m.code].aci) return zem_us::CRcBeamCalcACI318_19(kCodes[m.code].us).CheckShear(input, r);
    return zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckShear(input, r);
}

Shear Check(const Beam& m) {
    CZemInput input;
    FillBeam(m, input);
    CZemResult r;
    RC_ASSERT(RunCheck(m, input, r));
    return ReadShear(m, r);
}

// The clause step of Vc: ACI 318-19 Table 22.5.5.1 takes (b) without the
// size effect where Av >= Av,min (9.6.3.4 with fyt within Table
// 20.2.2.4(a)), (c) with it below. KDS 14 20 22 4.2.1 has no branch.
std::string VcBranch(const Beam& m) {
    if (!kCodes[m.code].aci) return "KDS 14 20 22 4.2.1";
    const Units u(kCodes[m.code].us);
    const auto units = aci::TShearUnits::For(kCodes[m.code].us);
    const double fyt =
        std::min(m.fyt / u.stress,
                 zem_us::aci::FyLimit19(it::ITEM_TYPE_SHEAR, kCodes[m.code].us ? zem::core::enConcreteUnits::US
                                                                               : zem::core::enConcreteUnits::SI));
    const double avs = m.s > 0.0 ? m.legs * m.ab / m.s * u.len / u.area : 0.0;
    return avs >= aci::AvMinPerLength(units, m.fc / u.stress, m.b / u.len, fyt) ? "Table 22.5.5.1 (b), Av >= Av,min"
                                                                                : "Table 22.5.5.1 (c), Av < Av,min";
}

// The steps of the check's ratio along the shear: minimum stirrups due from
// ACI 318-19 9.6.3.1 (Vu > phi 0.083 lambda sqrt(f'c) bw d) or KDS 14 20 22
// 4.3.3(1) (Vu > phi Vc / 2); the spacing limit halved from Vs = 0.33
// sqrt(f'c) bw d (9.7.6.2.2; KDS 4.3.2 (1/3)). Read from the check's own
// items.
std::string RatioRegime(const Shear& s) {
    std::ostringstream o;
    o.precision(12);
    o << (s.avMin > 0.0 ? "minimum stirrups due" : "no minimum") << ", s limit " << s.sCode;
    return o.str();
}

// Every code gives finite, non-negative strengths and ratios for every
// plausible beam and load; phi Vc, phi Vs and the section limit without
// axial force do not depend on the shear.
RC_GTEST_PROP(RcBeamShearACI, FiniteAndTheStrengthIndependentOfTheShear, ()) {
    const Beam drawn = *GenBeam();
    EachCode(drawn, [&](Beam m) {
        const Shear at = Check(m);
        RC_ASSERT(at.Finite());
        Beam none = m;
        none.vu = 0.0;
        const Shear zero = Check(none);
        RC_ASSERT(zero.Finite());
        RC_ASSERT(Near(at.phiVc, zero.phiVc));
        RC_ASSERT(Near(at.phiVs, zero.phiVs));
        RC_ASSERT(Near(at.phiVmax, zero.phiVmax));
        RC_ASSERT(zero.ratio <= 1.0 || m.s > zero.sCode);  // no load fails only the spacing rule
    });
}

// Numbers that describe no beam (a strength, width, bar area or stirrup
// value below 0, a bar row outside the section, a force or strength not
// finite, a lightweight-concrete factor above 1) are refused by the reading every beam check starts with
// (TRcBeamData::FromInput, which names the field; the checks return false
// with it: RcBeamShearChecks.RefuseNumbersThatDescribeNoBeam), never
// answered.
RC_GTEST_PROP(RcBeamShearACI, RefusesNumbersThatDescribeNoBeam, ()) {
    const Beam drawn = *GenBeam();
    const int which = *rc::gen::inRange(0, 9);
    const double bad = *OneOf<double>({-1.0, std::nan(""), HUGE_VAL});
    EachCode(drawn, [&](Beam m) {
        m.legs = std::max(m.legs, 2), m.ab = std::max(m.ab, 71.33), m.s = std::max(m.s, 75.0);
        switch (which) {
        case 0: m.fc = bad == HUGE_VAL ? bad : bad * m.fc; break;
        case 1: m.b = bad == HUGE_VAL ? std::nan("") : bad * m.b; break;
        case 2: m.as = bad * m.as; break;
        case 3: m.cc = bad == -1.0 ? m.h + 1.0 : bad; break;
        case 4: m.s = bad * m.s; break;
        case 5: m.fyt = bad * m.fyt; break;
        case 6: m.vu = bad == -1.0 ? std::nan("") : bad; break;
        case 7: m.lambda = bad == -1.0 ? 1.25 : bad; break;
        default: m.nu = bad == -1.0 ? -HUGE_VAL : bad; break;
        }
        CZemInput input;
        FillBeam(m, input);
        zem::core::TRcBeamData b;
        std::string why;
        RC_ASSERT_FALSE(zem::core::TRcBeamData::FromInput(input, b, &why));
        RC_ASSERT(!why.empty());
    });
}

// One member, one answer: the SI and US editions of ACI 318-19 give the same
// phi Vc, phi Vs and section limit within the rounding of the SI constants
// (0.66 for 8 sqrt(psi) = 0.6643 sqrt(MPa), 0.42 for 5 sqrt(psi), d/250 for
// d/254 in lambda_s, 420 MPa for 60 000 psi = 413.7 MPa: 2 % at most),
// wherever both take the same row of Table 22.5.5.1 (Av,min of 9.6.3.4 is
// rounded too: 0.062 and 0.35 for 0.75 sqrt(psi) and 50 psi). The rounding
// lies in the sqrt(f'c) terms alone (Nu/(6Ag) and its cap 0.05 f'c are
// alike in both), so where axial tension takes Vc near 0 it is bounded by
// 2 % of the largest of them, 0.42 lambda sqrt(f'c) bw d (22.5.5.1.1).
RC_GTEST_PROP(RcBeamShearACI, SIAndUSEditionsAgree, ()) {
    Beam si = *GenBeam();
    si.code = 0;
    Beam us = si;
    us.code = 1;
    RC_PRE(VcBranch(si) == VcBranch(us));
    const Shear a = Check(si), b = Check(us);
    const double root = 0.02 * aci::PHI_SHEAR * 0.42 * si.lambda * std::sqrt(si.fc) * si.b * si.d();
    RC_ASSERT(Near(a.phiVc, b.phiVc, 0.02, root));
    RC_ASSERT(Near(a.phiVs, b.phiVs, 0.02, 1e-6));
    RC_ASSERT(Near(a.phiVmax, b.phiVmax, 0.02, root));
}

// Along one input, q never falls except where the regime changes (a drop
// there is the clause's step and listed by the caller's regime).
std::optional<double> DropOutsideSteps(const std::function<double(double)>& q,
                                       const std::function<std::string(double)>& regime, double lo, double hi,
                                       int n = 12) {
    double prev = q(lo);
    std::string prevRegime = regime(lo);
    for (int i = 1; i <= n; ++i) {
        const double x = lo + (hi - lo) * i / n;
        const double v = q(x);
        const std::string r = regime(x);
        if (v < prev - 1e-9 * std::max(std::fabs(prev), 1e-300) && r == prevRegime) return x;
        prev = v, prevRegime = r;
    }
    return std::nullopt;
}

// More longitudinal steel (ACI 318-19 22.5.5.1 rho_w), a wider web or a
// deeper beam with the same bars and no axial tension (22.5.5.1.3: lambda_s
// d^(2/3) still grows with d), stronger concrete, closer stirrups and less
// tension or more compression never lower phi Vc or phi Vn, nor stronger
// stirrups phi Vn; more shear never lowers the ratio. A drop is allowed only
// where Av passes Av,min (Table 22.5.5.1 (b)/(c)): Av,min of 9.6.3.4 grows
// with f'c and bw. Beyond sqrt(f'c) = 8.3 MPa (100 psi) phi Vc of a beam
// without minimum stirrups stays (22.5.3.1), unless the axial term is at its
// cap 0.05 f'c (22.5.5.1.2), which has no root; the KDS phi Vc of any beam
// stays beyond 8.3 MPa (kds::SqrtFckLimit; its tension term has no root).
RC_GTEST_PROP(RcBeamShearACI, MonotoneWhereThePhysicsIs, ()) {
    const Beam drawn = *GenBeam();
    EachCode(drawn, [&](Beam m) {
        using Field = double Beam::*;
        const auto along = [&m](Field field, bool vc) {
            return [&m, field, vc](double v) {
                Beam n = m;
                n.*field = v;
                const Shear s = Check(n);
                return vc ? s.phiVc : s.phiVn;
            };
        };
        const auto branch = [&m](Field field) {
            return [&m, field](double v) {
                Beam n = m;
                n.*field = v;
                return VcBranch(n);
            };
        };
        const double bd = m.b * m.d();
        RC_ASSERT_FALSE(DropOutsideSteps(along(&Beam::as, true), branch(&Beam::as), 0.002 * bd, 0.04 * bd));
        RC_ASSERT_FALSE(DropOutsideSteps(along(&Beam::fc, true), branch(&Beam::fc), 21.0, FcMax(m)));
        // Under axial tension the term Nu/(6Ag) bw d of Table 22.5.5.1 (and
        // Nu/(3.5Ag) of KDS 14 20 22 4.2.1(3)) grows in size with bw and d
        // as fast as bw d / Ag, faster than the concrete term (bw^(2/3)
        // d^(2/3) lambda_s with the same bars): a wider or deeper member
        // under the same tension may keep less Vc by the clause itself.
        if (m.nu >= 0.0) {
            RC_ASSERT_FALSE(DropOutsideSteps(along(&Beam::b, true), branch(&Beam::b), 200.0, 1000.0));
            RC_ASSERT_FALSE(DropOutsideSteps(along(&Beam::h, true), branch(&Beam::h), 300.0, 1500.0));
        }
        // Closer stirrups: phi Vn may only grow (the branch steps up).
        if (m.legs > 0)
            RC_ASSERT_FALSE(FirstDrop([&](double x) { return along(&Beam::s, false)(675.0 - x); }, 75.0, 600.0));
        // Stronger stirrups: Vs grows up to the fyt limit, Av,min falls.
        if (m.legs > 0) RC_ASSERT_FALSE(FirstDrop(along(&Beam::fyt, false), 280.0, 550.0, 6));
        // Normal-weight concrete is never weaker than lightweight
        // (lambda 0.75 to 1, ACI 318-19 19.2.4).
        RC_ASSERT_FALSE(FirstDrop(along(&Beam::lambda, true), 0.75, 1.0, 4));
        // From the most tension drawn to the most compression: phi Vc
        // never falls.
        RC_ASSERT_FALSE(FirstDrop(along(&Beam::nu, true), kNuTension * m.fc * m.Ag(), kNuCompression * m.fc * m.Ag()));
        // Past Nu = 0.3 f'c Ag the axial term is at its cap 0.05 f'c
        // (22.5.5.1.2): more compression adds nothing. The KDS beam leaves
        // every compression out (its stated conservative choice: the term
        // of KDS 14 20 22 4.2.1(2) only raises Vc).
        const double capped = kCodes[m.code].aci ? 0.3 * m.fc * m.Ag() : 0.0;
        RC_ASSERT(Near(along(&Beam::nu, true)(capped), along(&Beam::nu, true)(kNuCompression * m.fc * m.Ag())));
        // More shear never lowers the ratio.
        const double top = 1.3 * 0.75 * 1.08 * std::sqrt(m.fc) * bd;
        RC_ASSERT_FALSE(FirstDrop(
            [&](double v) {
                Beam n = m;
                n.vu = v;
                return Check(n).ratio;
            },
            0.0, top));
        // the limit of the member's edition: 8.3 MPa, 100 psi
        const double rootLimit = kCodes[m.code].us ? 1e4 * kPsi : 8.3 * 8.3;
        if (!kCodes[m.code].aci || (m.legs == 0 && m.nu / (6.0 * m.Ag()) <= 0.05 * rootLimit)) {
            Beam limit = m;
            limit.fc = rootLimit;
            Beam strong = m;
            strong.fc = std::max(m.fc, limit.fc);
            RC_ASSERT(Near(Check(limit).phiVc, Check(strong).phiVc));
        }
    });
}

// A small change of one input moves phi Vn (along the section, steel,
// concrete, axial force, stirrup spacing and strength, lambda; the fyt
// limit of Table 20.2.2.4(a) is a kink) or the ratio (along the shear) by a
// small amount, except at the steps listed: Table 22.5.5.1 (b)/(c) for phi Vn;
// 9.6.3.1 / KDS 4.3.3(1) and 9.7.6.2.2 / KDS 4.3.2 for the ratio.
RC_GTEST_PROP(RcBeamShearACI, ContinuousExceptAtTheStepsOfTheClauses, ()) {
    const Beam drawn = *GenBeam();
    const int which = *rc::gen::inRange(0, 9);
    EachCode(drawn, [&](Beam m) {
        using Field = double Beam::*;
        const Field fields[] = {&Beam::as, &Beam::fc,  &Beam::b,      &Beam::h, &Beam::nu,
                                &Beam::s,  &Beam::fyt, &Beam::lambda, &Beam::vu};
        const double bd = m.b * m.d();
        const double lo[] = {0.002 * bd, 21.0, 200.0, 300.0, kNuTension * m.fc * m.Ag(), 75.0, 280.0, 0.75, 0.0};
        const double hi[] = {0.04 * bd, FcMax(m), 1000.0, 1500.0, kNuCompression * m.fc * m.Ag(), 600.0, 550.0, 1.0,
                             1.3 * 0.75 * 1.08 * std::sqrt(m.fc) * bd};
        if ((fields[which] == &Beam::s || fields[which] == &Beam::fyt) && m.legs == 0) return;
        const Field f = fields[which];
        const bool ratio = f == &Beam::vu;
        const auto at = [&](double v) {
            Beam n = m;
            n.*f = v;
            return n;
        };
        // A section that axial tension has left without strength (Vc 0 and
        // no stirrups) fails under any shear: its ratio is the check's
        // "none" (1e30) from the first newton on.
        if (ratio && Check(at(0.0)).phiVn == 0.0) {
            RC_ASSERT(Check(at(1e-6 * hi[which])).ratio >= 1e30);
            return;
        }
        const auto value = [&](double v) {
            const Shear s = Check(at(v));
            return ratio ? s.ratio : s.phiVn;
        };
        const auto regime = [&](double v) { return ratio ? RatioRegime(Check(at(v))) : VcBranch(at(v)); };
        const auto step = FindStep(value, regime, lo[which], hi[which], 1e-5, 8);
        if (step && !step->Listed()) RC_FAIL("unlisted step: " + step->Describe());
    });
}

// ---------------------------------------------------------------- designs

// The stirrup design of the beam check (ACI 318-19 DesignShear, the KDS
// beam design): where it flags its pick OK, the picked stirrups put back
// into the check give a ratio of at most 1, and no lighter candidate of the
// criteria passes; where it flags none OK, no candidate passes.
RC_GTEST_PROP(RcBeamShearACI, AStirrupDesignPassesTheCheckItWasDesignedFor, ()) {
    const Beam drawn = *GenBeam();
    const std::vector<double> sizes = *rc::gen::container<std::vector<double>>(
        *rc::gen::inRange<std::size_t>(1, 4), OneOf<double>({71.33, 126.7, 198.6, 286.5}));
    const int legs = *OneOf<int>({2, 3, 4});
    EachCode(drawn, [&](Beam m) {
        const Units u(kCodes[m.code].us);
        CZemInput input;
        FillBeam(m, input);
        auto* criteria = new CDesignCriteriaBeam();
        for (double a : sizes)
            criteria->aSubDia.push_back(Bar(std::sqrt(4.0 * a / M_PI) / u.len, a / u.area, m.fyt / u.stress));
        for (double s : {75.0, 100.0, 125.0, 150.0, 200.0, 250.0, 300.0, 400.0, 600.0})
            criteria->aSpaces.push_back(s / u.len);
        criteria->nLegs = legs;
        criteria->dBotCc = criteria->dTopCc = m.cc / u.len;
        input.AddData(criteria);

        CZemOutput out;
        zem::link::CCalcType type;
        if (kCodes[m.code].aci)
            zem_us::CRcBeamCalcACI318_19(kCodes[m.code].us).DesignShear(input, out);
        else
            zem_kr::CRcBeamCalcKDS41_30_00_2018().Design(type, ZEM_MODE_DESIGN, {it::SHEAR_Z}, input, out);
        const auto* estimate = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
        RC_ASSERT(Present(estimate));
        const CEstimateResultArray& entries = estimate->GetResult(it::SHEAR_Z);
        RC_ASSERT(entries.size() == 1u);
        const CRebarBeam picked = entries[0].GetRebar<CSectionRebarBeam>()->GetRebar();

        const auto ratioOf = [&](const CRebarBeam& bars) {
            CSectionRebarBeam trialBars;
            trialBars.SetRebar(bars);
            CShallowCopyZemInput trial(input);
            trial.ReplaceData(&trialBars);
            CZemResult r;
            RC_ASSERT(RunCheck(m, trial, r));
            return ReadShear(m, r).ratio;
        };
        const double pickedRatio = ratioOf(picked);
        RC_ASSERT(std::isfinite(pickedRatio));
        if (entries[0].IsOK()) RC_ASSERT(pickedRatio <= 1.0 + 1e-12);
        for (double a : sizes)
            for (double s : criteria->aSpaces) {
                CRebarBeam t = picked;
                t.Stirrup.Dia = Bar(std::sqrt(4.0 * a / M_PI) / u.len, a / u.area, m.fyt / u.stress);
                t.Stirrup.dSpace = s;
                if (entries[0].IsOK() && !(t.GetAsv() < picked.GetAsv())) continue;
                if (ratioOf(t) <= 1.0) {
                    std::ostringstream o;
                    o << "candidate " << a << " @ " << s * u.len << " passes, picked " << picked.Stirrup.Dia.GetArea()
                      << " @ " << picked.Stirrup.dSpace * u.len << (entries[0].IsOK() ? " OK" : " not OK");
                    RC_FAIL(o.str());
                }
            }
    });
}

// The shear part of the ratio calculator (ACI 318M-19 and KDS 2018, the
// codes that offer both it and a beam check): Av/s = max(GetAvreq2DMemb
// with the check's Vc of the beam without stirrups, GetAvmin) at the
// check's spacing limit, put back into the check, passes it wherever the
// section can carry the shear (22.5.1.2; KDS 4.3.4(5)). With stirrups the
// check's Vc is never lower (Table 22.5.5.1 (b) >= (c)).
RC_GTEST_PROP(RcBeamShearACI, RatioCalculatorStirrupsPassTheCheck, ()) {
    const Beam drawn = *GenBeam();
    const double ab = *OneOf<double>({71.33, 126.7, 198.6, 286.5});
    const int legs = *OneOf<int>({2, 3, 4});
    zem::RegisterDesignCodes();
    for (int code : {0, 2}) {
        Beam m = drawn;
        m.code = code;
        m.fc = std::min(m.fc, FcMax(m));
        m.legs = 0, m.ab = 0.0, m.s = 0.0;
        RC_LOG() << "under " << kCodes[code].name << std::endl;
        const Shear bare = Check(m);
        if (m.vu > bare.phiVmax) continue;
        CZemInput input;
        FillBeam(m, input);
        zem::core::CCalculatorHelper helper(static_cast<enZemCode>(kCodes[code].id), input, nullptr);
        zem::core::IRhoCalculator* rho = helper.GetRho();
        RC_ASSERT(Present(rho));
        const double phi = kCodes[code].aci ? aci::PHI_SHEAR : zem_kr::kds::PhiShear();
        const double avs = std::max(rho->GetAvreq2DMemb(m.vu, bare.phiVc / phi, m.fyt, m.d()),
                                    rho->GetAvmin(it::ZEM_AXIS_Z, m.fyt, 0.0));
        RC_ASSERT(std::isfinite(avs) && avs > 0.0);
        Beam designed = m;
        designed.legs = legs, designed.ab = ab;
        designed.s = std::min(legs * ab / avs, bare.sCode);
        // KDS 14 20 22 4.3.2(3) halves the spacing limit on the Vs the
        // stirrups give (calcbase::SpacingHalvingShear): within the limit
        // the designed stirrups set (halved once, whatever they give then)
        designed.s = std::min(designed.s, Check(designed).sCode);
        RC_LOG() << "designed s " << designed.s << std::endl;
        RC_ASSERT(Check(designed).ratio <= 1.0 + 1e-9);
    }
}

// ------------------------------------------------ EN 1992-1-1 (every annex row)

struct EcBeam {
    int annex = 0;
    double b = 0, h = 0, d = 0, fck = 0, asl = 0, fywk = 0, ab = 0, vEd = 0;
    double n = 0;      // axial force, tension positive (the input's Fx)
    double theta = 0;  // strut angle in degrees (0: not given, 45)
    int legs = 0;
    bool alongY = false;  // item 0x06052040 (bw = H), else 0x06072040 (bw = W)
};

void showValue(const EcBeam& m, std::ostream& os) {
    os.precision(17);
    os << "EN 1992-1-1 annex " << m.annex << (m.alongY ? " shear along y" : " shear along z") << " b " << m.b << " h "
       << m.h << " d " << m.d << " fck " << m.fck << " Asl " << m.asl << " links " << m.legs << " x " << m.ab
       << " fywk " << m.fywk << " VEd " << m.vEd << " N " << m.n << " theta " << m.theta;
}

const std::vector<int>& Annexes() {
    static const std::vector<int> rows = [] {
        std::vector<int> r;
        for (const auto& row : zem_eu::GetEN1992AnnexTable()) r.push_back(static_cast<int>(row.nAnnex));
        return r;
    }();
    return rows;
}

// Webs 200 to 1000 mm, depths 300 to 1500 mm, C12/15 to C90/105
// (3.1.2(2)P), links B500 class (fyk 400 to 600, Annex C), the shear from 0 to
// beyond VRd,max (the law is asserted up to VRd,max), an axial force of up
// to 0.1 fck Ac either way, strut angles from cot theta 2.5 to 1 (6.2.3(2);
// an angle outside the annex's limits is refused).
rc::Gen<EcBeam> GenEcBeam() {
    return rc::gen::exec([] {
        EcBeam m;
        m.b = *Real(200, 1000);
        m.h = *Real(300, 1500);
        m.d = m.h - *Real(40, 100);
        m.fck = *Real(12, 90);
        m.asl = *Real(0.002, 0.04) * m.b * m.d;
        m.fywk = *OneOf<double>({500.0, 400.0, 550.0, 600.0});
        m.ab = *OneOf<double>({50.27, 78.54, 113.1, 201.1});
        m.legs = *OneOf<int>({2, 3, 4});
        m.alongY = *rc::gen::arbitrary<bool>();
        m.vEd = *Real(0, 1.2) * 0.3 * m.fck / 1.5 * m.b * 0.9 * m.d;  // up to about 1.2 VRd,max at theta 45
        m.n = *Real(-0.1, 0.1) * m.fck * m.b * m.h;
        m.theta = *OneOf<double>({0.0, 21.8, 26.57, 30.0, 35.0, 45.0});
        return m;
    });
}

// Under every annex row the required Asw/s of GetAvreqBeam, taken with the
// drawn links at s = min(legs Ab / (Asw/s), GetSmaxBeam), gives VRd,s
// (GetVs, (6.8)) >= VEd wherever VEd <= VRd,max (6.2.3(3)), and
// Asw >= Asw,min (GetAvmin, 9.2.2(5)); the spacing is within GetSmaxBeam
// (9.2.2(6)).
RC_GTEST_PROP(RcBeamShearEN1992, AStirrupDesignPassesTheCheckItWasDesignedFor, ()) {
    const EcBeam drawn = *GenEcBeam();
    zem::RegisterDesignCodes();
    for (int annex : Annexes()) {
        EcBeam m = drawn;
        m.annex = annex;
        RC_LOG() << "under annex " << annex << std::endl;
        CZemInput input;
        auto* type = new CMembType();
        type->Material = ZEM_RC;
        type->Element = MEMB_BEAM;
        input.AddData(type);
        auto* shape = new CSectionShape();
        shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 0));
        input.AddData(shape);
        auto* concrete = new CMaterialConcrete();
        concrete->Strength = m.fck;
        input.AddData(concrete);
        auto* rebar = new CSectionRebarBeam();
        rebar->Rebar.nLegs = m.legs;
        rebar->Rebar.Stirrup.Dia = Bar(std::sqrt(4.0 * m.ab / M_PI), m.ab, m.fywk);
        input.AddData(rebar);
        auto* force = new CForce1D();
        force->Fy = force->Fz = m.vEd;
        force->Fx = m.n;
        input.AddData(force);
        if (m.theta > 0.0) {
            auto* angle = new CShearAngle();
            angle->dDegree = m.theta;
            input.AddData(angle);
        }
        const auto item = static_cast<it::enZemResultItem>(m.alongY ? 0x06052040u : 0x06072040u);
        const auto code = static_cast<enZemCode>(0x08600000u + static_cast<unsigned>(annex));
        try {
            zem::core::CCalculatorHelper helper(code, input, nullptr);
            zem::core::IShearCalculator* shear = helper.GetShear();
            zem::core::IRhoCalculator* rho = helper.GetRho();
            zem::core::ISmaxCalculator* smax = helper.GetSmax();
            RC_ASSERT(shear && rho && smax);

            const double vRdMax = shear->GetVmax(item, m.d, nullptr);
            const double vRdc = shear->GetVc(item, m.vEd, m.d, m.asl, nullptr);
            double provided = 0.0;
            const double req =
                shear->GetAvreqBeam(item, m.d, m.vEd, 0.0, 100.0, m.ab, m.legs, m.fywk, 0.0, provided, nullptr);
            RC_ASSERT(FiniteNonNegative(vRdMax) && FiniteNonNegative(vRdc));
            RC_ASSERT(std::isfinite(req) && req > 0.0);
            const double sMax = smax->GetSmaxBeam(item, m.vEd, vRdc, vRdMax, m.d, 1.0, m.ab, m.legs, m.fck, nullptr);
            RC_ASSERT(std::isfinite(sMax) && sMax > 0.0);
            const double s = std::min(m.legs * m.ab / req, sMax);
            if (m.vEd <= vRdMax) {
                const double vRds = shear->GetVs(item, m.d, m.ab, m.legs, m.fywk, s, nullptr);
                RC_ASSERT(vRds >= m.vEd * (1.0 - 1e-12));
            }
            const auto axis = m.alongY ? it::ZEM_AXIS_Y : it::ZEM_AXIS_Z;
            RC_ASSERT(m.legs * m.ab >= rho->GetAvmin(axis, m.fywk, s) * (1.0 - 1e-12));
        } catch (const std::invalid_argument& e) {
            // The documented refusal: a strut angle outside the row's limits.
            RC_ASSERT(m.theta > 0.0);
            RC_ASSERT(std::string(e.what()).find("strut angle") != std::string::npos);
        }
    }
}

// The KDS torsion beam of the generator: a closed two-leg stirrup, no axial
// force, lambda 1, fy and fyt as drawn (each on its own);
// 0 to 4 skin bars a face of 10 to 22 mm, of fy.
struct TorsionBeam {
    Beam m;
    int skin = 0;
    double skinDia = 0;
};

void showValue(const TorsionBeam& t, std::ostream& os) {
    showValue(t.m, os);
    os << " skin " << t.skin << " x D" << t.skinDia;
}

rc::Gen<TorsionBeam> GenTorsionBeam() {
    return rc::gen::exec([] {
        TorsionBeam t;
        t.m = *GenBeam();
        t.m.code = 2;
        t.m.fc = std::min(t.m.fc, FcMax(t.m));
        t.m.nu = 0.0;
        t.m.lambda = 1.0;
        t.m.legs = 2;  // the closed stirrup alone (inner legs count for Av only)
        if (t.m.ab == 0.0) t.m.ab = 71.33;
        if (t.m.s == 0.0) t.m.s = 200.0;
        t.m.fyt = *OneOf<double>({280.0, 400.0, 500.0, 550.0, 600.0, 690.0});
        t.skin = *rc::gen::inRange(0, 5);
        t.skinDia = *OneOf<double>({9.53, 12.7, 15.9, 19.1, 22.2});
        return t;
    });
}

CZemResult CheckTorsion(const TorsionBeam& t, double tu) {
    CZemInput input;
    FillBeam(t.m, input);
    auto* rebar = input.GetData<CSectionRebarBeam>();
    rebar->Rebar.Skin.nNum = t.skin;
    rebar->Rebar.Skin.Main.Dia = Bar(t.skinDia, M_PI / 4.0 * t.skinDia * t.skinDia, t.m.fy);
    input.GetData<CForce1D>()->Mx = tu;
    CZemResult r;
    RC_ASSERT(zem_kr::CRcBeamCalcKDS41_30_00_2018().CheckTorsion(input, r));
    return r;
}

// KDS 14 20 22 4.5.5(3) (ACI 318-19 9.6.4.3): wherever torsion reinforcement
// is required (Tu >= phi Tth, 4.5.1(1)) the longitudinal bars asked for are
// at least Al,min = 0.42 sqrt(fck) Acp/fy - (At/s) ph fyt/fy, At/s >= 0.175
// bw/fyt, and the transverse steel at least max(0.0625 sqrt(fck), 0.35)
// bw/fyt (4.5.5(2)). All computed here by the clauses: Tth = (sqrt(fck)/12)
// Acp^2/pcp with sqrt(fck) at most 8.3 MPa (kds::SqrtFckLimit); fy and fyt
// at most 500 MPa (kds::FyLimit); Acp and pcp of a T with each overhang up
// to min(h - hf, 4 hf) (ACI 318-19 9.2.4.4(a)), the web's for Tth where that
// gives the smaller Acp^2/pcp (9.2.4.4(b)), the flanged Acp for Al,min.
// Whatever At/s the clause is read with (the demand's or the stirrups'),
// the minimum is never below the one with the largest. Tu from phi Tth to
// three times it, a third of the draws within 1.14 phi Tth.
RC_GTEST_PROP(KdsBeamTorsion, TheMinimumsHoldWhereTorsionReinforcementIsRequired, ()) {
    const TorsionBeam t = *GenTorsionBeam();
    const Beam& m = t.m;
    const double root = std::min(std::sqrt(m.fc), 8.3);
    const double fy = std::min(m.fy, 500.0), fyt = std::min(m.fyt, 500.0);
    const double half = m.flange > 0.0 && m.hf < m.h ? std::min({m.flange / 2.0, m.h - m.hf, 4.0 * m.hf}) : 0.0;
    const double acpWeb = m.b * m.h, pcpWeb = 2.0 * (m.b + m.h);
    const double acp = acpWeb + 2.0 * half * m.hf, pcp = 2.0 * (m.b + 2.0 * half + m.h);
    const double ratio = std::max(acp * acp / pcp, acpWeb * acpWeb / pcpWeb);
    const double phiTth = 0.75 * root / 12.0 * ratio;
    // above phi Tth, past its rounding; a third just above it, below the
    // threshold sqrt(90) would give (1.14 phi Tth)
    const double tu = phiTth * (1.0 + 1e-9) *
                      *rc::gen::weightedOneOf<double>({{1, Real(1.0, 1.14)}, {2, Real(1.0, 3.0)}});
    // the stirrup axis: bar centre less half the 25 mm bar, half the stirrup
    const double dbs = std::sqrt(4.0 * m.ab / M_PI);
    const double axis = m.cc - 12.5 - dbs / 2.0;
    RC_PRE(m.b - 2.0 * axis > 0.0 && m.h - 2.0 * axis > 0.0);
    const double ph = 2.0 * (m.b + m.h - 4.0 * axis);
    const double aoh = (m.b - 2.0 * axis) * (m.h - 2.0 * axis);
    const double atDemand = tu / (0.75 * 2.0 * 0.85 * aoh * fyt);
    const double atPerS = std::max({atDemand, m.ab / m.s, 0.175 * m.b / fyt});
    const double alMin = 0.42 * std::sqrt(m.fc) * acp / fy - atPerS * ph * fyt / fy;
    RC_LOG() << "Tu " << tu << " (phi Tth " << phiTth << "), Acp " << acp << ", Al,min at least " << alMin
             << std::endl;

    const CZemResult r = CheckTorsion(t, tu);
    const double alUse = 2.0 * t.skin * M_PI / 4.0 * t.skinDia * t.skinDia;
    RC_ASSERT(std::fabs(Value(r, it::TORSION_ASL, 1) - alUse) <= 1e-9 * (1.0 + alUse));
    RC_ASSERT(Value(r, it::TORSION_ASL, 0) >= alMin - 1e-9 * std::fabs(alMin));
    RC_ASSERT(Value(r, it::TORSION_AST, 0) >= std::max(0.0625 * std::sqrt(m.fc), 0.35) * m.b / fyt * (1.0 - 1e-12));
}

// No torsion or shear formula reads fy or fyt above its table's cap (KDS:
// 500 MPa for shear and torsion reinforcement, kds::FyLimit; ACI 318-19
// Table 20.2.2.4(a): 420 MPa, 60 000 psi): bars and stirrups stronger than
// the cap give every torsion and shear item of bars at the cap. fy and fyt
// are drawn apart, so a formula that reads one in place of the other, or
// leaves one uncapped, changes an item.
RC_GTEST_PROP(KdsBeamTorsion, NoFormulaReadsAYieldStrengthAboveItsCap, ()) {
    const TorsionBeam t = *GenTorsionBeam();
    const double tu = *Real(0.0, 0.1) * std::min(std::sqrt(t.m.fc), 8.3) * t.m.b * t.m.b * t.m.h;
    TorsionBeam capped = t;
    capped.m.fy = std::min(t.m.fy, 500.0);
    capped.m.fyt = std::min(t.m.fyt, 500.0);
    const CZemResult a = CheckTorsion(t, tu), b = CheckTorsion(capped, tu);
    for (auto item : {it::TORSION, it::TORSION_STRESS, it::TORSION_AST, it::TORSION_ASL})
        for (std::size_t i = 0; i < 2; ++i) {
            if (item == it::TORSION_ASL && i == 1) continue;  // the skin bars provided, of either fy
            RC_ASSERT(Near(Value(a, item, i), Value(b, item, i), 1e-12, 0.0));
        }
    EachCode(t.m, [&](Beam m) {
        const double cap = kCodes[m.code].aci ? (kCodes[m.code].us ? 60000.0 * kPsi : 420.0) : 500.0;
        Beam n = m;
        n.fyt = std::min(m.fyt, cap);
        n.fy = std::min(m.fy, cap);
        const Shear x = Check(m), y = Check(n);
        RC_ASSERT(Near(x.phiVs, y.phiVs, 1e-12) && Near(x.phiVn, y.phiVn, 1e-12) && Near(x.avMin, y.avMin, 1e-12) &&
                  Near(x.ratio, y.ratio, 1e-12));
    });
}

}  // namespace props_rc_shear_aci
