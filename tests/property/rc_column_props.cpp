// Reinforced-concrete columns: the shear check and tie design of ACI 318-19
// in SI and US units (22.5, 10.7.6.5, 25.7.2.1; in a special moment frame
// the capacity-design shear of 18.7.6), the column checks of KDS 41 30 00:2018 (shear
// by KDS 14 20 22, axial force with moment), and the slender-column moment
// magnifier of ACI 318-19 6.6.4.5.
#include "laws.h"

#include "calcbase/rc_column_check.h"
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_column.h"
#include "codes/us/rcs_rules_aci.h"
#include "core/zem_part_helper.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_input.h"
#include "link/calc_type.h"
#include "link/section_builder.h"
#include "link/zem_doc.h"
#include "report/design_codes.h"
#include "std_us/member_slenderness.h"
#include "std_us/part_moment_magnifier_rcs_us.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "non_seismic.h"

namespace props_rc_column {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;
namespace aci = zem_us::aci318_19;

constexpr unsigned kAci = 0x04200003, kKds = 0x00400001;

using zem_props::Bar;

// A column (N, mm, MPa): a rectangle, or a circle of diameter b = h with
// `rows` bars round it. Forces: nu compression positive, vy and vz the
// shears along the width and the height, my the moment about y. s 0: no
// ties. The ACI 318-19 checks read it in SI or (us) in US units; a column
// of a special moment frame (special) takes the capacity-design shear of
// ACI 318-19 18.7.6 over its clear height lu.
struct Column {
    double b = 0, h = 0, cc = 0, fc = 0, db = 0, dt = 0, fyt = 0, s = 0;
    int rows = 2, cols = 2, legsY = 2, legsZ = 2;
    double nu = 0, vy = 0, vz = 0, my = 0;
    bool round = false, spiral = false, us = false, special = false;
    double lu = 0;
    double Ag() const { return round ? std::atan(1.0) * b * b : b * h; }
    int Bars() const { return round ? rows : 2 * rows + 2 * cols - 4; }
};

void showValue(const Column& c, std::ostream& os) {
    os.precision(17);
    os << (c.round ? "circle " : "") << c.b << " x " << c.h << (c.spiral ? " spiral" : "") << " cc " << c.cc
       << " fc " << c.fc << " bars " << c.rows << "x" << c.cols << " D" << c.db << ", ties D" << c.dt << " fyt "
       << c.fyt << " @ " << c.s << " legs " << c.legsY << "/" << c.legsZ << "; Nu " << c.nu << " Vy " << c.vy
       << " Vz " << c.vz << " My " << c.my << (c.us ? "; in US units" : "");
    if (c.special) os << "; special moment frame, lu " << c.lu;
}

// Columns 250 to 900 mm, rectangles and (a quarter) circles, a quarter
// spirally reinforced, f'c 21 to 90 MPa, grade 420 bars D16 to D36 at 2 to
// 5 a face (6 to 16 round a circle), 45 to 75 mm from the faces; ties D10
// to D16 of grade 420, 500 or 600 at 50 to 400 mm (or none), 2 to 4 legs (a
// circle's hoop 2); axial force from a tension of 0.1 f'c Ag to a
// compression of 0.6 f'c Ag; shears up to about twice what the section
// limit allows. A third are read in US units, a fifth stand in a special
// moment frame with a clear height of 2.5 to 4.5 m.
rc::Gen<Column> GenColumn() {
    return rc::gen::exec([] {
        Column c;
        c.round = *rc::gen::inRange(0, 4) == 0;
        c.spiral = *rc::gen::inRange(0, 4) == 0;
        c.us = *rc::gen::inRange(0, 3) == 0;
        c.special = *rc::gen::inRange(0, 5) == 0;
        c.lu = *Real(2500, 4500);
        c.b = *Real(250, 900);
        c.h = c.round ? c.b : *Real(250, 900);
        c.cc = *Real(45, 75);
        c.fc = *Real(21, 90);
        c.db = *OneOf<double>({15.9, 19.1, 22.2, 25.4, 28.6, 32.3, 35.8});
        c.rows = c.round ? *rc::gen::inRange(6, 17) : *rc::gen::inRange(2, 6);
        c.cols = c.round ? 1 : *rc::gen::inRange(2, 6);
        c.dt = *OneOf<double>({9.53, 12.7, 15.9});
        c.fyt = *OneOf<double>({420.0, 500.0, 600.0});
        c.s = *rc::gen::weightedOneOf<double>({{1, rc::gen::just(0.0)}, {6, Real(50, 400)}});
        c.legsY = c.round ? 2 : *rc::gen::inRange(2, 5);
        c.legsZ = c.round ? 2 : *rc::gen::inRange(2, 5);
        const double ag = c.Ag();
        c.nu = *Real(-0.1, 0.6) * c.fc * ag;
        const double v = std::sqrt(c.fc) * ag;
        c.vy = *Real(0.0, 1.5) * v;
        c.vz = *Real(0.0, 1.5) * v;
        c.my = *Real(0.0, 0.3) * c.fc * ag * c.h;
        return c;
    });
}

// Unit factors of the column's reading: length, stress, force.
struct Units {
    double len = 1, stress = 1, force = 1;
    explicit Units(bool us) {
        if (us) len = kIn, stress = kPsi, force = kLb;
    }
};

TDia Bar(double dia, double fy, const Units& u) {
    TDia d = Bar(dia / u.len, fy / u.stress);
    d.Geom.dArea = std::atan(1.0) * dia * dia / (u.len * u.len);
    d.Matl.dEs = 200000.0 / u.stress;
    return d;
}

// The column as the checks read it, with design criteria of every tie size
// and a range of spacings; in US units where the column says so.
std::unique_ptr<CZemInput> Input(const Column& c) {
    const Units u(c.us);
    auto input = std::make_unique<CZemInput>();
    auto* shape = new CSectionShape();
    shape->SetShape(c.round ? zem::link::CSectionBuilder::CreateCircle(c.b / 2.0 / u.len, 1)
                            : zem::link::CSectionBuilder::CreateRectangle(c.b / u.len, c.h / u.len, 1));
    input->AddData(shape);
    auto* conc = new CMaterialConcrete();
    conc->Strength = c.fc / u.stress;
    input->AddData(conc);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(c.db, 420.0, u);
    set.dCc = c.cc / u.len;
    set.nRow = c.rows;
    set.nCol = c.cols;
    r->Rebar.aMain = {set};
    r->Rebar.Tie.Dia = Bar(c.dt, c.fyt, u);
    r->Rebar.Tie.dSpace = c.s / u.len;
    r->Rebar.nLegsVer = c.legsY;
    r->Rebar.nLegsHor = c.legsZ;
    input->AddData(r);
    auto* f = new CForce1D();
    f->Fx = -c.nu / u.force;
    f->Fy = c.vy / u.force;
    f->Fz = c.vz / u.force;
    f->My = c.my / (u.force * u.len);
    input->AddData(f);
    auto* crit = new CDesignCriteriaColumn();
    crit->aTie = {Bar(9.53, c.fyt, u), Bar(12.7, c.fyt, u), Bar(15.9, c.fyt, u)};
    for (double s : {75.0, 100.0, 150.0, 200.0, 250.0, 300.0}) crit->aSpaces.push_back(s / u.len);
    crit->nLegY = c.legsY;
    crit->nLegZ = c.legsZ;
    crit->dCover = c.cc / u.len;
    input->AddData(crit);
    if (c.spiral) {
        auto* hoop = new CShearHoopType();
        hoop->nType = 2;
        input->AddData(hoop);
    }
    if (c.special) {
        auto* seismic = new CSeismicProperty();
        seismic->bSeismic = true;
        seismic->SystemType = 1;
        input->AddData(seismic);
        auto* length = new CMembLength();
        length->dLength = length->dNetLengthY = length->dNetLengthZ = c.lu / u.len;  // lu the clear height
        input->AddData(length);
    }
    zem_test_fixtures::AddNonSeismic(*input);  // a gravity column unless special
    return input;
}

// The column as the SI-only checks read it (KDS, the moment magnifier):
// SI units, no frame of the ACI seismic chapter.
Column Si(Column c) {
    c.us = false;
    c.special = false;
    return c;
}

// ---------------------------------------------------------------- ACI 318M-19

// Read back in N and mm.
std::optional<aci::TColumnShear> AciShear(const Column& c, int axis) {
    zem::RegisterDesignCodes();  // the capacity design reads the code's P-M parts
    const auto input = Input(c);
    aci::TColumnShear v;
    if (!aci::ColumnShear(*input, axis, c.us, v)) return std::nullopt;
    const Units u(c.us);
    for (double* f : {&v.dVu, &v.dPhiVc, &v.dPhiVs, &v.dPhiVnMax}) *f *= u.force;
    for (double* l : {&v.dS, &v.dSmax, &v.dSreq}) *l *= u.len;
    return v;
}

bool Finite(const aci::TColumnShear& v) {
    return FiniteNonNegative(v.dVu) && FiniteNonNegative(v.dPhiVc) && FiniteNonNegative(v.dPhiVs) &&
           FiniteNonNegative(v.dPhiVnMax) && FiniteNonNegative(v.dSmax) && FiniteNonNegative(v.dSreq) &&
           FiniteNonNegative(v.GetRatio());
}

// d and bw of the axis, as 22.5 reads a rectangle, and a circle (22.5.2.2:
// bw = D, d = 0.8 D).
double Depth(const Column& c, int axis) { return c.round ? 0.8 * c.b : (axis == 1 ? c.b : c.h) - c.cc; }
double Web(const Column& c, int axis) { return c.round ? c.b : axis == 1 ? c.h : c.b; }

// Table 22.5.5.1: whether the ties give Av ≥ Av,min (22.5.5.1 (a)/(b)
// against (c)); and the largest relative step of Vc where that changes:
// (c) differs from (b) only by λs ≤ 1 on the √fc' term, so under
// compression Vc moves by at most 1 − λs of itself; under tension the axial
// term can leave (c) as little as nothing (any step).
State AvMinState(const Column& c, int axis) {
    const int legs = axis == 1 ? c.legsY : c.legsZ;
    const Units m(c.us);
    // 20.2.2.4: fyt at most 420 MPa (60 000 psi)
    const double fyt = std::min(c.fyt / m.stress, zem_us::aci::FyLimit19(it::ITEM_TYPE_SHEAR,
                                                                        c.us ? zem::core::enConcreteUnits::US
                                                                             : zem::core::enConcreteUnits::SI));
    const aci::TShearUnits u = aci::TShearUnits::For(c.us);
    const bool min = c.s > 0.0 && legs * Bar(c.dt, c.fyt, m).GetArea() / (c.s / m.len) >=
                                      aci::AvMinPerLength(u, c.fc / m.stress, Web(c, axis) / m.len, fyt);
    const double ls = aci::SizeEffectFactor(u, Depth(c, axis) / m.len);  // 22.5.5.1.3
    return {min ? "Av >= Av,min" : "Av < Av,min", c.nu >= 0.0 ? 1.0 - ls : 1.0};
}

// 22.5 and 10.7.6.5: every result of an accepted column is finite and not
// negative, and the resistances (φVc, φVs, the section limit of 22.5.1.2)
// do not depend on the shear; the ratio never falls as the shear grows (the
// spacing limit halves above 0.33√fc'·bw·d, 10.7.6.5.2, never the reverse).
RC_GTEST_PROP(AciColumnShear, ResistanceDoesNotDependOnTheShear, ()) {
    Column c = *GenColumn();
    c.special = false;  // (its shear is the capacity design's: its own property)
    const int axis = *rc::gen::inRange(1, 3);
    const auto v = AciShear(c, axis);
    RC_ASSERT(v.has_value());
    RC_ASSERT(Finite(*v));
    const double k = *Real(0.0, 3.0);
    Column ck = c;
    ck.vy *= k;
    ck.vz *= k;
    const auto vk = AciShear(ck, axis);
    RC_ASSERT(vk.has_value());
    RC_ASSERT(Finite(*vk));
    RC_ASSERT(Near(vk->dPhiVc, v->dPhiVc) && Near(vk->dPhiVs, v->dPhiVs) && Near(vk->dPhiVnMax, v->dPhiVnMax));
    // Vu over the strength is a load factor
    if (v->GetPhiVn() > 0.0) RC_ASSERT(ScalesWithTheLoad(v->dVu / v->GetPhiVn(), vk->dVu / vk->GetPhiVn(), k));
    const auto drop = FirstDrop(
        [&](double x) {
            Column cx = c;
            cx.vy *= x;
            cx.vz *= x;
            const auto vx = AciShear(cx, axis);
            return vx ? vx->GetRatio() : std::nan("");
        },
        0.0, 3.0);
    RC_ASSERT(!drop);
}

// Table 22.5.5.1 with 22.5.5.1.2: Nu/(6Ag), capped at 0.05f'c, adds to Vc
// under compression and takes from it under tension: φVc never falls as
// the compression grows, continuously (Vc ≥ 0, the cap of 5λ√fc'·bw·d,
// min and max of continuous terms), and the ratio never grows.
RC_GTEST_PROP(AciColumnShear, MoreCompressionNeverLowersVc, ()) {
    Column c = *GenColumn();
    c.special = false;  // (18.7.6.2.1 drops Vc below Ag f'c/20: its own property)
    const int axis = *rc::gen::inRange(1, 3);
    const double ag = c.Ag(), lo = -0.1 * c.fc * ag, hi = 0.6 * c.fc * ag;
    const auto at = [&](double nu) {
        Column cx = c;
        cx.nu = nu;
        return AciShear(cx, axis);
    };
    const auto vc = [&](double nu) {
        const auto v = at(nu);
        return v ? v->dPhiVc : std::nan("");
    };
    RC_ASSERT(!FirstDrop(vc, lo, hi, 16));
    RC_ASSERT(!FirstDrop([&](double nu) {
        const auto v = at(nu);
        return v ? -v->GetRatio() : std::nan("");
    }, lo, hi, 16));
    const auto step = FindStep([&](double nu) -> Value {
        const auto v = at(nu);
        if (!v) return std::nullopt;
        return v->dPhiVc;
    }, [](double) { return States{}; }, lo, hi);
    if (step) RC_LOG() << step->Describe() << std::endl;
    RC_ASSERT(!step);
}

// 22.5.8.5.3 and Table 22.5.5.1: closer ties never lower φVn = φ(Vc + Vs);
// Vs = Av·fyt·d/s is continuous in s, and Vc steps only where Av/s passes
// Av,min, by no more than λs allows.
RC_GTEST_PROP(AciColumnShear, CloserTiesNeverLowerTheStrength, ()) {
    Column c = *GenColumn();
    c.special = false;  // (its probable moments, costly to read, do not depend on the ties: its own property)
    const int axis = *rc::gen::inRange(1, 3);
    const auto phiVn = [&](double s) -> Value {
        Column cx = c;
        cx.s = s;
        const auto v = AciShear(cx, axis);
        if (!v) return std::nullopt;
        return v->GetPhiVn();
    };
    // from wide to close: q(x) at s = 400 − x
    RC_ASSERT(!FirstDrop([&](double x) { return phiVn(400.0 - x).value_or(std::nan("")); }, 0.0, 350.0, 16));
    const auto step = FindStep([&](double s) { return phiVn(s); },
                               [&](double s) {
                                   Column cx = c;
                                   cx.s = s;
                                   return States{AvMinState(cx, axis)};
                               },
                               50.0, 400.0);
    if (step) RC_LOG() << step->Describe() << std::endl;
    if (step) RC_ASSERT(step->Listed());
}

// 22.5.5.1 and 22.5.3.1: a stronger concrete never lowers φVc while the
// ties stay on one side of Av,min (Av,min grows with √fc', 9.6.3.4, so a
// column may leave (b) for (c): that step is the clause's, bounded by λs);
// √fc' is capped at 8.3 MPa continuously.
RC_GTEST_PROP(AciColumnShear, StrongerConcreteNeverLowersVc, ()) {
    Column c = *GenColumn();
    c.special = false;  // (18.7.6.2.1: Vc dropped below Ag f'c/20, a limit that moves with f'c)
    const int axis = *rc::gen::inRange(1, 3);
    const auto vc = [&](double fc) -> Value {
        Column cx = c;
        cx.fc = fc;
        const auto v = AciShear(cx, axis);
        if (!v) return std::nullopt;
        return v->dPhiVc;
    };
    const auto state = [&](double fc) {
        Column cx = c;
        cx.fc = fc;
        return States{AvMinState(cx, axis)};
    };
    const auto step = FindStep(vc, state, 21.0, 90.0);
    if (step) RC_LOG() << step->Describe() << std::endl;
    if (step) RC_ASSERT(step->Listed());
    if (Text(state(21.0)) == Text(state(90.0)))
        RC_ASSERT(!FirstDrop([&](double fc) { return vc(fc).value_or(std::nan("")); }, 21.0, 90.0, 16));
}

// One column, one answer: the SI and US editions give the same phi Vc,
// phi Vs and section limit within the rounding of the SI constants (0.66,
// 0.42 and d/250 for 8 and 5 sqrt(psi) and d/254; 420 MPa for 60 000 psi:
// 2 % at most) where both take the same row of Table 22.5.5.1. The rounding
// lies in the sqrt(f'c) terms alone (Nu/(6Ag) and its cap are alike), so
// where axial tension takes Vc near 0 it is bounded by 2 % of the largest of
// them, 0.42 sqrt(f'c) bw d (22.5.5.1.1).
RC_GTEST_PROP(AciColumnShear, SIAndUSEditionsAgree, ()) {
    Column si = *GenColumn();
    si.us = false;
    Column us = si;
    us.us = true;
    const int axis = *rc::gen::inRange(1, 3);
    RC_PRE(AvMinState(si, axis).text == AvMinState(us, axis).text);
    const auto a = AciShear(si, axis), b = AciShear(us, axis);
    RC_ASSERT(a.has_value() == b.has_value());
    if (!a) return;
    const double root = 0.02 * aci::PHI_SHEAR * 0.42 * std::sqrt(si.fc) * Web(si, axis) * Depth(si, axis);
    RC_LOG() << "phi Vc " << a->dPhiVc << " / " << b->dPhiVc << ", phi Vs " << a->dPhiVs << " / " << b->dPhiVs
             << ", Vu " << a->dVu << " / " << b->dVu << std::endl;
    RC_ASSERT(Near(a->dPhiVc, b->dPhiVc, 0.02, root));
    RC_ASSERT(Near(a->dPhiVs, b->dPhiVs, 0.02, 1e-6));
    RC_ASSERT(Near(a->dPhiVnMax, b->dPhiVnMax, 0.02, root));
    RC_ASSERT(Near(a->dVu, b->dVu, 1e-9, 1e-6) || si.special);
}

// ACI 318-19 18.7.6: a column of a special moment frame takes the shear Ve
// of its probable moments over its clear height, never less than the
// factored shear (18.7.6.1.1); it keeps the ties' phi Vs; its Vc is the
// ordinary column's where Pu >= Ag f'c/20 (18.7.6.2.1(b)), else nothing
// where Ve is the earthquake shear (above the factored shear, so at least
// half of Ve, 18.7.6.2.1(a)); so its ratio is never below the ordinary
// column's. Refused only where Pu lies beyond the axial strength with
// 1.25 fy the probable moment is read at (tension past 1.25 fy As).
RC_GTEST_PROP(AciColumnShear, ASpecialFrameColumnTakesTheCapacityDesignShear, ()) {
    Column c = *GenColumn();
    c.special = true;
    const int axis = *rc::gen::inRange(1, 3);
    Column o = c;
    o.special = false;
    const auto v = AciShear(c, axis), w = AciShear(o, axis);
    RC_ASSERT(w.has_value());
    const double as = c.Bars() * std::atan(1.0) * c.db * c.db;
    if (!v) {
        RC_ASSERT(c.nu < -1.25 * 420.0 * as * (1 - 1e-9));
        return;
    }
    RC_ASSERT(Finite(*v));
    const double vu = axis == 1 ? c.vy : c.vz;
    RC_LOG() << "Ve " << v->dVu << " (Vu " << vu << "), phi Vc " << v->dPhiVc << " (ordinary " << w->dPhiVc
             << "), ratio " << v->GetRatio() << " (ordinary " << w->GetRatio() << ")" << std::endl;
    RC_ASSERT(v->dVu >= vu * (1 - 1e-12));
    RC_ASSERT(Near(v->dPhiVs, w->dPhiVs));
    if (c.nu >= c.Ag() * c.fc / 20.0) RC_ASSERT(Near(v->dPhiVc, w->dPhiVc));
    else if (v->dVu > vu * (1 + 1e-9)) RC_ASSERT(v->dPhiVc == 0.0);
    RC_ASSERT(v->dPhiVc == 0.0 || Near(v->dPhiVc, w->dPhiVc));
    RC_ASSERT(v->GetRatio() >= w->GetRatio() * (1 - 1e-12));
}

// ACI 318-19 18.7.6.1.1 takes Mpr, the largest over the factored axial
// forces on the column; the input gives one Pu, so the check takes the
// largest over the whole curve: Ve is never below 2 Mpr/lu at any axial
// force the column can take (from a tension of 1.25 fy As to a compression
// of 0.85 f'c (Ag - As) + 1.25 fy As, with the bars at 1.25 fy), wherever
// its own Pu lies.
RC_GTEST_PROP(AciColumnShear, CapacityShearCoversEveryAxialForce, ()) {
    Column c = Si(*GenColumn());
    c.special = true;
    const int axis = *rc::gen::inRange(1, 3);
    const auto v = AciShear(c, axis);
    RC_ASSERT(v.has_value());
    const double as = c.Bars() * std::atan(1.0) * c.db * c.db;
    const double tension = -1.25 * 420.0 * as, po = 0.85 * c.fc * (c.Ag() - as) + 1.25 * 420.0 * as;
    for (int i = 0; i < 3; ++i) {
        Column at = c;
        at.nu = *Real(tension, po);
        const auto input = Input(at);
        double mpr = 0.0;
        if (!aci::ProbableMomentColumn(static_cast<enZemCode>(kAci), *input, axis == 1 ? 2 : 1, mpr)) continue;
        RC_LOG() << "Pu " << at.nu << ": Mpr " << mpr << ", 2 Mpr/lu " << 2.0 * mpr / c.lu << "; Ve " << v->dVu
                 << std::endl;
        RC_ASSERT(v->dVu >= 2.0 * mpr / c.lu * (1.0 - 1e-9));
    }
}

const CEstimateResultData& OnlyEntry(const CZemOutput& out, it::enZemResultItem item) {
    const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
    RC_ASSERT(Present(est));
    const CEstimateResultArray& a = est->GetResult(item);
    RC_ASSERT(a.size() == 1u);
    return a.at(0);
}

// The tie design of each axis: the ties it picks, put back into the
// column, pass the shear check (22.5, 10.7.6.5.2, 25.7.2.1) with the ratio
// it records; no candidate of the criteria with a smaller Av/s passes; a
// design flagged not OK is one no candidate passes.
RC_GTEST_PROP(AciColumnShear, TieDesignPassesItsCheckAndIsTheLightest, ()) {
    const Column c = *GenColumn();
    const int axis = *rc::gen::inRange(1, 3);
    // a special-frame column under more tension than its bars' probable
    // strength is refused (its own property): no ties serve it
    if (c.special) RC_PRE(AciShear(c, axis).has_value());
    zem::RegisterDesignCodes();
    const auto input = Input(c);
    const Units u(c.us);
    zem_us::CRcColumnCalcACI318_19 calc(static_cast<enZemCode>(c.us ? 0x04204403u : kAci));
    CZemOutput out;
    RC_ASSERT(calc.DesignShear(*input, axis, out));
    const CEstimateResultData& e = OnlyEntry(out, axis == 1 ? it::SHEAR_COLUMN_1 : it::SHEAR_COLUMN_2);
    RC_TAG(e.IsOK() ? "designed OK" : "flagged not OK");
    const auto* designed = e.GetRebar<CSectionRebarColumn>();
    RC_ASSERT(Present(designed));
    const TShearDia& tie = designed->GetRebar().Tie;
    Column d = c;
    d.dt = tie.Dia.GetDia() * u.len;
    d.s = tie.dSpace * u.len;
    const auto v = AciShear(d, axis);
    RC_ASSERT(v.has_value());
    RC_LOG() << "designed D" << d.dt << " @ " << d.s << ", ratio " << v->GetRatio() << " (recorded "
             << e.GetRatio() << ")" << std::endl;
    RC_ASSERT(Near(v->GetRatio(), e.GetRatio()));
    RC_ASSERT(e.IsOK() == (v->GetRatio() <= 1.0));
    const auto* crit = input->GetData<CDesignCriteriaColumn>();
    const double chosen = d.dt * d.dt / d.s;
    for (const TDia& t : crit->aTie)
        for (double s : crit->aSpaces) {
            Column x = c;
            x.dt = t.GetDia() * u.len;
            x.s = s * u.len;
            const auto vx = AciShear(x, axis);
            RC_ASSERT(vx.has_value());
            if (vx->GetRatio() <= 1.0) RC_ASSERT((e.IsOK() && x.dt * x.dt / s >= chosen * (1 - 1e-12)));
        }
}

// ---------------------------------------------------------------- KDS 41 30 00:2018

struct KdsShear {
    double vu = 0, phiVc = 0, phiVs = 0, phiVnMax = 0, s = 0, sMax = 0;
};

// Through the column check, as a design program calls it.
std::optional<KdsShear> KdsColumnShear(const Column& c, int axis) {
    const auto input = Input(Si(c));
    zem_kr::CRcColumnCalcKDS41_30_00_2018 calc;
    CZemResult r;
    if (!calc.CheckShear(*input, axis, r)) return std::nullopt;
    KdsShear v;
    const bool y = axis == 1;
    v.vu = r.GetValue(y ? it::SHEAR_COLUMN_1 : it::SHEAR_COLUMN_2, 0);
    v.phiVc = r.GetValue(y ? it::SHEAR_VALUE_COLUMN_1 : it::SHEAR_VALUE_COLUMN_2, 0);
    v.phiVs = r.GetValue(y ? it::SHEAR_VALUE_COLUMN_1 : it::SHEAR_VALUE_COLUMN_2, 1);
    v.phiVnMax = r.GetValue(y ? it::SHEAR_MAX_COLUMN_1 : it::SHEAR_MAX_COLUMN_2, 1);
    v.s = r.GetValue(y ? it::SMAX_COLUMN_Y : it::SMAX_COLUMN_Z, 0);
    v.sMax = r.GetValue(y ? it::SMAX_COLUMN_Y : it::SMAX_COLUMN_Z, 1);
    const double phiVn = r.GetValue(y ? it::SHEAR_COLUMN_1 : it::SHEAR_COLUMN_2, 1);
    RC_ASSERT(Near(phiVn, v.phiVc + v.phiVs));
    return v;
}

bool Finite(const KdsShear& v) {
    return FiniteNonNegative(v.vu) && FiniteNonNegative(v.phiVc) && FiniteNonNegative(v.phiVs) &&
           FiniteNonNegative(v.phiVnMax) && FiniteNonNegative(v.sMax) && v.phiVnMax >= v.phiVc;
}

// A circle is alike about either axis: 22.5.2.2 (KDS 14 20 22 4.2.1(5))
// takes bw = D and d = 0.8 D for shear along y and along z alike, so with
// the same shear and hoop legs both axes give the same strengths and ratio
// (in a special frame the probable moments too, with bars that a quarter
// turn maps onto bars).
RC_GTEST_PROP(AciColumnShear, ACircleIsAlikeAboutEitherAxis, ()) {
    Column c = *GenColumn();
    c.round = true;
    c.h = c.b;
    c.cols = 1;
    c.rows = std::max(c.rows, 6);
    if (c.special) c.rows = 4 * (c.rows / 4);
    c.legsY = c.legsZ = 2;
    c.vz = c.vy;
    const auto y = AciShear(c, 1), z = AciShear(c, 2);
    RC_ASSERT(y.has_value() == z.has_value());
    if (y) {
        RC_ASSERT(Near(y->dPhiVc, z->dPhiVc) && Near(y->dPhiVs, z->dPhiVs) && Near(y->dPhiVnMax, z->dPhiVnMax));
        RC_ASSERT(Near(y->GetRatio(), z->GetRatio()));
    }
    const auto ky = KdsColumnShear(c, 1), kz = KdsColumnShear(c, 2);
    RC_ASSERT(ky.has_value() && kz.has_value());
    RC_ASSERT(Near(ky->phiVc, kz->phiVc) && Near(ky->phiVs, kz->phiVs) && Near(ky->phiVnMax, kz->phiVnMax));
}

// KDS 14 20 22 4.2.1, 4.3.4 and KDS 14 20 50 4.4.2(2): results finite, and
// the resistances independent of the shear; the spacing limit never grows
// as the shear grows (4.3.2 joins the detailing limit where 4.3.3(1) asks
// for shear reinforcement, and halves above (1/3)√fck·bw·d).
RC_GTEST_PROP(KdsColumnShear, ResistanceDoesNotDependOnTheShear, ()) {
    const Column c = *GenColumn();
    const int axis = *rc::gen::inRange(1, 3);
    const auto v = KdsColumnShear(c, axis);
    RC_ASSERT(v.has_value());
    RC_ASSERT(Finite(*v));
    const double k = *Real(0.0, 3.0);
    Column ck = c;
    ck.vy *= k;
    ck.vz *= k;
    const auto vk = KdsColumnShear(ck, axis);
    RC_ASSERT(vk.has_value());
    RC_ASSERT(Finite(*vk));
    RC_ASSERT(Near(vk->vu, k * v->vu, 1e-9, 1e-6));
    RC_ASSERT(Near(vk->phiVc, v->phiVc) && Near(vk->phiVs, v->phiVs) && Near(vk->phiVnMax, v->phiVnMax));
    if (k >= 1.0)
        RC_ASSERT(vk->sMax <= v->sMax);
    else
        RC_ASSERT(vk->sMax >= v->sMax);
}

// KDS 14 20 22 4.3.4: the ties add Av·fyt·d/s at any spacing (fyt at most
// 500 MPa); 4.3.3(1) with 4.3.2(1): wherever the shear asks for shear
// reinforcement (Vu > φVc/2) the spacing limit is at most d/2 and 600 mm,
// so a column whose ties lie beyond it never passes its spacing item.
RC_GTEST_PROP(KdsColumnShear, TiesBeyondTheLimitFailWhereTheShearNeedsThem, ()) {
    const Column c = *GenColumn();
    const int axis = *rc::gen::inRange(1, 3);
    const double d = Depth(c, axis);
    const auto v = KdsColumnShear(c, axis);
    RC_ASSERT(v.has_value());
    const double limit = std::min(d / 2.0, 600.0);
    RC_LOG() << "d " << d << ", s " << c.s << ", phi Vs " << v->phiVs << ", s max " << v->sMax << std::endl;
    if (c.s > 0.0) {
        const int legs = axis == 1 ? c.legsY : c.legsZ;
        const double vs = legs * std::atan(1.0) * c.dt * c.dt * std::min(c.fyt, 500.0) * d / c.s;
        RC_ASSERT(Near(v->phiVs, 0.75 * vs, 1e-9, 1e-6));
    }
    if (v->vu > v->phiVc / 2.0 && c.s > limit) RC_ASSERT(v->s > v->sMax);
}

// KDS 14 20 22 4.2.1 (2), (3): Vc grows with compression (1 + Nu/14Ag) and
// falls with tension (1 + Nu/3.5Ag, not below 0), both 1 at Nu = 0: φVc
// never falls as the compression grows, and has no step. Stronger concrete
// (√fck) and closer ties (Av·fyt·d/s) never lower φVc and φVn.
RC_GTEST_PROP(KdsColumnShear, MonotoneAndContinuous, ()) {
    const Column c = *GenColumn();
    const int axis = *rc::gen::inRange(1, 3);
    const double ag = c.Ag();
    // 0: φVc along Nu; 1: φVn along fck; 2: φVn along 400 − s
    const int which = *rc::gen::inRange(0, 3);
    const double lo[] = {-0.1 * c.fc * ag, 21.0, 0.0}, hi[] = {0.6 * c.fc * ag, 90.0, 350.0};
    const auto q = [&](double x) -> Value {
        Column cx = c;
        if (which == 0) cx.nu = x;
        else if (which == 1) cx.fc = x;
        else cx.s = 400.0 - x;
        const auto v = KdsColumnShear(cx, axis);
        if (!v) return std::nullopt;
        return which == 0 ? v->phiVc : v->phiVc + v->phiVs;
    };
    RC_ASSERT(!FirstDrop([&](double x) { return q(x).value_or(std::nan("")); }, lo[which], hi[which], 16));
    // Nu = 0, where (2) and (3) meet with slopes 1/14 and 1/3.5, lies
    // inside the sweep, a kink, not a step; the ties count at every
    // spacing (4.3.4), and √fck's cap is a kink too: φVn has no step.
    const auto step = FindStep(q, [](double) { return States{}; }, lo[which], hi[which]);
    if (step) RC_LOG() << step->Describe() << std::endl;
    RC_ASSERT(!step);
}

// The KDS column P-M check (KDS 14 20 20 4.1, 4.3.2): the design strength
// on the demand's ray (φPn, φMn) and the ratio limits do not depend on the
// size of the demand, so the demand over the strength is a load factor;
// every result of an accepted column is finite. A short braced column, lu
// five times its least dimension (k·lu/r 17.3 of a rectangle, 20 of a
// circle, within 22): its slenderness is neglected (without lu a column in
// compression gets no verdict).
struct KdsPM {
    double pu = 0, mu = 0, phiPn = 0, phiMn = 0, phiPnMax = 0, rho = 0;
    double Ratio() const { return std::hypot(pu, mu) / std::hypot(phiPn, phiMn); }
};

std::optional<KdsPM> KdsColumnPM(const Column& c) {
    const auto input = Input(Si(c));
    auto* lu = new CUnbracedLength();
    lu->aEntry[0].dValue = lu->aEntry[1].dValue = 5.0 * (c.round ? c.b : std::min(c.b, c.h));
    input->AddData(lu);
    auto* braced = new CZemBraced();
    braced->bBracedY = braced->bBracedZ = true;
    input->AddData(braced);
    zem_kr::CRcColumnCalcKDS41_30_00_2018 calc;
    zem::link::TResultInputList pairs;
    pairs.Add(it::PM_CHECK, new CShallowCopyZemInput(*input));
    CZemResult r;
    if (!calc.Check(zem::link::CCalcType(static_cast<enZemCode>(kKds), ZEM_RC, MEMB_COLUMN), pairs, r))
        return std::nullopt;
    KdsPM p;
    p.pu = r.GetValue(it::AXIAL_COLUMN, 0);
    p.phiPn = r.GetValue(it::AXIAL_COLUMN, 1);
    p.mu = r.GetValue(it::MOMENT_COLUMN, 0);
    p.phiMn = r.GetValue(it::MOMENT_COLUMN, 1);
    p.phiPnMax = r.GetValue(it::PNMAX_COLUMN, 0);
    p.rho = r.GetValue(it::RHO_COLUMN, 0);
    return p;
}

RC_GTEST_PROP(KdsColumnPM, StrengthDoesNotDependOnTheLoad, ()) {
    zem::RegisterDesignCodes();
    const Column c = *GenColumn();
    const auto p = KdsColumnPM(c);
    RC_ASSERT(p.has_value());
    RC_ASSERT(std::isfinite(p->pu) && std::isfinite(p->mu) && std::isfinite(p->phiPn) && std::isfinite(p->phiMn) &&
              FiniteNonNegative(p->phiPnMax) && FiniteNonNegative(p->rho));
    RC_ASSERT(p->phiPn <= p->phiPnMax * (1 + 1e-9));
    RC_PRE(std::hypot(p->pu, p->mu) > 0.0);
    const double k = *Real(0.05, 3.0);
    Column ck = c;
    ck.nu *= k;
    ck.my *= k;
    const auto pk = KdsColumnPM(ck);
    RC_ASSERT(pk.has_value());
    RC_LOG() << "k " << k << ": phiPn " << p->phiPn << " -> " << pk->phiPn << ", phiMn " << p->phiMn << " -> "
             << pk->phiMn << std::endl;
    RC_ASSERT(Near(pk->phiPn, p->phiPn, 1e-6, 1e-3) && Near(pk->phiMn, p->phiMn, 1e-6, 1e-3));
    RC_ASSERT(ScalesWithTheLoad(p->Ratio(), pk->Ratio(), k, 1e-6));
}

// A stronger concrete never lowers the design strength on the demand's ray
// (the stress block grows with fck; φ by εt grows as the neutral axis
// rises), and the strength has no step in fck (the block's factors are
// continuous in fck).
RC_GTEST_PROP(KdsColumnPM, StrongerConcreteNeverLowersTheStrength, ()) {
    zem::RegisterDesignCodes();
    const Column c = *GenColumn();
    RC_PRE(std::hypot(c.nu, c.my) > 0.0);
    const auto strength = [&](double fc) -> Value {
        Column cx = c;
        cx.fc = fc;
        const auto p = KdsColumnPM(cx);
        if (!p) return std::nullopt;
        return std::hypot(p->phiPn, p->phiMn);
    };
    const auto drop = FirstDrop([&](double fc) { return strength(fc).value_or(std::nan("")); }, 21.0, 90.0, 12);
    if (drop) RC_LOG() << "drop at fck " << *drop << std::endl;
    RC_ASSERT(!drop);
    const auto step = FindStep(strength, [](double) { return States{}; }, 21.0, 90.0, 1e-4, 8);
    if (step) RC_LOG() << step->Describe() << std::endl;
    RC_ASSERT(!step);
}

// ---------------------------------------------------------------- moment magnifier

// A braced column about y: k·lu, the end moments m1 = r·m2 (r > 0 single
// curvature), Pu as Column::nu.
// `span`: where not 0, a mid-height station whose moment departs by this
// much from the straight line between the end moments (a transverse load
// between the ends).
struct Slender {
    Column c;
    double klu = 0, m2 = 0, r = 0, span = 0;
};

void showValue(const Slender& m, std::ostream& os) {
    showValue(m.c, os);
    os << "; k lu " << m.klu << " M2 " << m.m2 << " M1/M2 " << m.r;
    if (m.span != 0.0) os << " mid-height off the line by " << m.span;
}

// k·lu from 2 to 40 times the depth (slender and stocky alike), end
// moments of either curvature, Pu from none to beyond 0.75 Pc of most.
rc::Gen<Slender> GenSlender() {
    return rc::gen::exec([] {
        Slender m;
        m.c = *GenColumn();
        m.c.nu = *Real(0.0, 0.5) * m.c.fc * m.c.Ag();
        m.klu = *Real(2.0, 40.0) * m.c.h;
        m.m2 = *Real(0.0, 0.2) * m.c.fc * m.c.Ag() * m.c.h;
        m.r = *Real(-1.0, 1.0);
        return m;
    });
}

// The member's one load case at its five stations: straight from r·M2 to
// M2, the middle station off that line by the span's offset.
CForce1DMember* Stations(const Slender& m) {
    auto* member = new CForce1DMember();
    std::array<TForce6, 5> g{};
    for (int i = 0; i < 5; ++i) g[i].v[4] = m.r * m.m2 + (1.0 - m.r) * m.m2 * i / 4.0;
    g[2].v[4] += m.span;
    member->aGroup = {g};
    return member;
}

struct Magnified {
    double pc = 0, ei = 0, cm = 0, delta = 0, mc = 0, mmin = 0;
};

const auto kMomentY = static_cast<it::enZemResultItem>(0x04053040);

// ACI 318M-19 6.6.4.5 through the code's part: nothing where Pu ≥ 0.75Pc
// (no magnifier exists: δ refused with the reason).
std::optional<Magnified> Magnify(const Slender& m) {
    zem::RegisterDesignCodes();
    auto input = Input(Si(m.c));
    auto* k = new CEffectiveLength();
    k->dKy = 1.0;
    input->AddData(k);
    auto* lu = new CUnbracedLength();
    lu->aEntry[0].dValue = m.klu;
    input->AddData(lu);
    auto* braced = new CZemBraced();
    braced->bBracedY = true;
    input->AddData(braced);
    input->AddData(Stations(m));
    zem::core::CZemPartHelper helper(static_cast<enZemCode>(kAci), *input, nullptr);
    const auto* part = dynamic_cast<const std_us::IPartMomentMagnifierRcsUS*>(
        helper.GetPart<zem::core::IPartMomentMagnifier>());
    RC_ASSERT(Present(part));
    Magnified g;
    const auto y = it::ZEM_AXIS_Y;
    g.pc = part->GetPc(y);
    g.ei = part->GetEI(y);
    g.cm = part->GetCm(y);
    g.delta = part->GetDelta(y, true);
    g.mmin = part->GetMinEccMoment(kMomentY);
    g.mc = part->GetMoment(kMomentY, m.m2);
    if (m.c.nu >= 0.75 * g.pc) {
        RC_ASSERT(std::isnan(g.delta) && std::isnan(g.mc));
        RC_ASSERT(part->GetDeltaRefusal(y, true).find("unstable") != std::string::npos);
        return std::nullopt;
    }
    RC_ASSERT(FiniteNonNegative(g.pc) && FiniteNonNegative(g.ei) && FiniteNonNegative(g.mmin) &&
              FiniteNonNegative(g.mc) && std::isfinite(g.delta) && g.delta >= 1.0);
    RC_ASSERT((g.cm >= 0.2 - 1e-12 && g.cm <= 1.0 + 1e-12));  // 6.6.4.5.3(a)
    RC_ASSERT(Near(g.mc, g.delta * std::max(m.m2, g.mmin)));      // 6.6.4.5.1, 6.6.4.5.4
    return g;
}

// 6.6.4.4.4 and 6.6.4.4.2: EI and Pc are properties of the member, the
// same under any load; the magnified moment is linear in the end moments
// above M2,min (δ depends on Pu, not on M).
RC_GTEST_PROP(AciMomentMagnifier, StiffnessDoesNotDependOnTheLoad, ()) {
    const Slender m = *GenSlender();
    const auto g = Magnify(m);
    RC_PRE(g.has_value());
    Slender k = m;
    const double f = *Real(0.0, 1.0);
    k.c.nu *= f;
    k.m2 *= *Real(0.0, 3.0);
    const auto gk = Magnify(k);
    RC_ASSERT(gk.has_value());
    RC_ASSERT(Near(gk->pc, g->pc) && Near(gk->ei, g->ei) && Near(gk->cm, g->cm));
    if (m.m2 >= g->mmin) {
        Slender twice = m;
        twice.m2 *= 2.0;
        RC_ASSERT(ScalesWithTheLoad(g->mc, Magnify(twice)->mc, 2.0));
    }
}

// 6.6.4.5.2: δ never falls as Pu grows, nor as k·lu grows (Pc falls), nor
// as the end moments go from double to single curvature (Cm grows); it
// never grows with a stronger concrete (Ec, 19.2.2.1) or heavier bars
// (Ise); Mc has no step in Pu (the max of 1 and of M2,min are kinks).
RC_GTEST_PROP(AciMomentMagnifier, MonotoneAndContinuous, ()) {
    const Slender m = *GenSlender();
    const auto g = Magnify(m);
    RC_PRE(g.has_value());
    const auto delta = [&](const std::function<void(Slender&, double)>& set, double sign) {
        return [&m, set, sign](double x) {
            Slender n = m;
            set(n, x);
            const auto h = Magnify(n);
            return h ? sign * h->delta : std::nan("");
        };
    };
    const double puMax = 0.749 * g->pc;
    RC_ASSERT(!FirstDrop(delta([](Slender& n, double p) { n.c.nu = p; }, 1.0), 0.0, std::min(m.c.nu, puMax), 12));
    RC_ASSERT(!FirstDrop(delta([](Slender& n, double l) { n.klu = l; }, 1.0), 0.5 * m.klu, m.klu, 12));
    RC_ASSERT(!FirstDrop(delta([](Slender& n, double r) { n.r = r; }, 1.0), -1.0, 1.0, 12));
    RC_ASSERT(!FirstDrop(delta([](Slender& n, double f) { n.c.fc = f; }, -1.0), m.c.fc, 90.0, 12));
    RC_ASSERT(!FirstDrop(delta([](Slender& n, double d) { n.c.db = d; }, -1.0), m.c.db, 40.0, 12));
    const auto step = FindStep(
        [&](double p) -> Value {
            Slender n = m;
            n.c.nu = p;
            const auto h = Magnify(n);
            if (!h) return std::nullopt;
            return h->mc;
        },
        [](double) { return States{}; }, 0.0, puMax);
    if (step) RC_LOG() << step->Describe() << std::endl;
    RC_ASSERT(!step);
}

// 6.6.4.5.3(b): with a transverse load between the ends Cm = 1.0, so δ is
// never below 1/(1 − Pu/(0.75Pc)), whatever the end moments' ratio.
RC_GTEST_PROP(AciMomentMagnifier, LoadsBetweenTheEndsNeverLowerDeltaBelowCmOne, ()) {
    Slender m = *GenSlender();
    RC_PRE(m.m2 > 0.0);
    m.span = *Real(0.01, 2.0) * m.m2 * *OneOf<double>({1.0, -1.0});
    const auto g = Magnify(m);
    RC_PRE(g.has_value());
    const double floor = std_us::MagnificationFactor(1.0, m.c.nu, g->pc);
    RC_LOG() << "delta " << g->delta << ", with Cm 1 " << floor << std::endl;
    RC_ASSERT(g->delta >= floor * (1.0 - 1e-12));
}

// The slenderness of each axis (ACI 318-19 6.2.5, 6.6.4; std_us::
// AxisSlenderness, which every column and wall check calls), ACI 318M-19
// and KDS 2018 alike, braced or sway (with its storey's figures), either
// axis, the design force's moment anywhere from 0 to M2: where there is a
// verdict the design moment is never below the design force's first-order
// one and keeps its sign; where the member is magnified it is never below
// the member's largest first-order moment (M2 of 6.6.4.5.1, not the design
// force's) and never above 1.4 times the first-order moment (6.2.6, M2 at
// least M2,min); where the slenderness may not be neglected and Pu ≥ 0.75Pc
// (the member's own k braced, k 1.0 along the length of a sway member)
// there is none.
RC_GTEST_PROP(AciMomentMagnifier, DesignMomentNeverBelowFirstOrderAndNoVerdictPastThreeQuartersPc, ()) {
    zem::RegisterDesignCodes();
    Slender m = *GenSlender();
    const bool braced = *rc::gen::arbitrary<bool>();
    const double k = braced ? *Real(0.5, 1.0) : *Real(1.0, 2.5);
    const double sign = *OneOf<double>({1.0, -1.0});
    const double share = *Real(0.0, 1.0);
    auto input = Input(Si(m.c));
    auto* factor = new CEffectiveLength();
    factor->dKy = factor->dKz = k;
    input->AddData(factor);
    auto* lu = new CUnbracedLength();
    lu->aEntry[0].dValue = lu->aEntry[1].dValue = m.klu / k;
    input->AddData(lu);
    if (braced) {
        auto* b = new CZemBraced();
        b->bBracedY = b->bBracedZ = true;
        input->AddData(b);
    } else {
        auto* storey = new CStoreySway();
        for (int i = 0; i < 2; ++i) {
            storey->adSumPu[i] = *Real(1.0, 20.0) * std::max(m.c.nu, 1.0);
            storey->adSumPc[i] = *Real(1.0, 40.0) * storey->adSumPu[i];
        }
        input->AddData(storey);
    }
    input->AddData(Stations(m));
    for (const unsigned code : {kAci, kKds}) {
        zem::core::CZemPartHelper helper(static_cast<enZemCode>(code), *input, nullptr);
        const auto* part = dynamic_cast<const std_us::IPartMomentMagnifierRcsUS*>(
            helper.GetPart<zem::core::IPartMomentMagnifier>());
        RC_ASSERT(Present(part));
        for (const auto axis : {it::ZEM_AXIS_Y, it::ZEM_AXIS_Z}) {
            const double mu = sign * share * m.m2;
            const auto a = std_us::AxisSlenderness(static_cast<enZemCode>(code), *input, axis, mu);
            RC_LOG() << std::hex << code << std::dec << " axis " << axis << " k·lu/r " << a.dKlr << " limit "
                     << a.dLimit << " delta " << a.dDelta << " Mc " << a.dMc << " refused '" << a.sRefusal << "'"
                     << std::endl;
            RC_ASSERT(a.bJudged && std::isfinite(a.dKlr));
            const double pc = braced ? part->GetPc(axis) : part->GetPcAlongLength(axis);
            if (!a.bNeglect && m.c.nu > 0.0 && m.c.nu >= 0.75 * pc) {
                RC_ASSERT(!a.sRefusal.empty());
                continue;
            }
            if (!a.sRefusal.empty()) continue;
            RC_ASSERT(std::isfinite(a.dMc) && a.dDelta >= 1.0);
            RC_ASSERT(std::fabs(a.dMc) >= std::fabs(mu));
            RC_ASSERT(mu == 0.0 || a.dMc * mu > 0.0);
            if (a.bNeglect) continue;
            double largest = std::fabs(mu);
            if (axis == it::ZEM_AXIS_Y) {  // the stations carry moments about y only
                const std::unique_ptr<CForce1DMember> member(Stations(m));
                for (const auto& s : member->aGroup.front()) largest = std::max(largest, std::fabs(s.v[4]));
            }
            const auto item = axis == it::ZEM_AXIS_Y ? kMomentY : static_cast<it::enZemResultItem>(0x04063040);
            const double first = std::max(largest, part->GetMinEccMoment(item));
            RC_ASSERT(std::fabs(a.dMc) >= largest * (1.0 - 1e-12));
            RC_ASSERT(std::fabs(a.dMc) <= 1.4 * first * (1.0 + 1e-12));
            // and at a sway member's ends, δs·M2 (6.6.4.6.1)
            if (!braced && largest > 0.0) RC_ASSERT(part->GetSwayDelta(axis) <= 1.4);
        }
    }
}

}  // namespace props_rc_column
