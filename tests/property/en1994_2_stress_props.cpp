// EN 1994-2 stresses in the steel of a composite girder (the design code's
// items 0x3C/0x3D/0x3E076040, CPerformStressStlEN1993) on random welded
// plate girders, slabs, grades, national annexes, forces and locked-in
// stresses: the laws of the stresses and their limits.
#include "laws.h"
#include "silent_inputs.h"

#include "codes/eu/en1993_annex.h"
#include "codes/eu/en1994_2_stress.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace props_en1994_2_stress {

using namespace zem_props;

// EN 10025-2/-3 yield strengths of a grade by plate thickness (rows up to
// 16, 40, 63, 80 and 100 mm; the last also beyond).
struct Grade {
    const char* name;
    std::array<double, 5> fy;
};
const std::vector<Grade> kGrades = {{"S235", {235, 225, 215, 215, 215}},
                                    {"S275", {275, 265, 255, 245, 235}},
                                    {"S355", {355, 345, 335, 325, 315}},
                                    {"S420", {420, 400, 390, 370, 360}},
                                    {"S460", {460, 440, 430, 410, 400}}};
const double kRowThk[5] = {16, 40, 63, 80, 100};

struct Girder {
    double H = 0, bt = 0, bb = 0, tw = 0, tft = 0, tfb = 0;  // welded I, flange on top first
    bool slab = true;
    double slabB = 0, slabH = 0, fck = 0;
    bool concrete = true;            // the concrete's record given
    double ec = 0.0, density = 0.0;  // its modulus and density (0: not given, normal-weight)
    std::size_t grade = 0;
    int annex = -1;  // -1: no plug-in (the recommended values), else the row of the annex table
    double fx = 0, fz = 0, my = 0;  // N, N·mm: Fx tension positive, My sagging positive
    bool locked = false;
    std::array<double, 4> lockedStress{};  // MPa at the steel's top, top of web, bottom of web, bottom
};

void showValue(const Girder& g, std::ostream& os) {
    os.precision(17);
    os << "welded I " << g.H << " top " << g.bt << "x" << g.tft << " bottom " << g.bb << "x" << g.tfb << " web "
       << g.tw << " " << kGrades[g.grade].name << " annex " << g.annex;
    if (!g.slab) os << "; no slab";
    else if (g.concrete) os << "; slab " << g.slabB << "x" << g.slabH << " fck " << g.fck << " Ec " << g.ec << " density " << g.density;
    else os << "; slab " << g.slabB << "x" << g.slabH << " of no concrete given";
    os << "; Fx " << g.fx << " Fz " << g.fz << " My " << g.my;
    if (g.locked)
        os << "; locked " << g.lockedStress[0] << " " << g.lockedStress[1] << " " << g.lockedStress[2] << " "
           << g.lockedStress[3];
}

// The steel's elastic section modulus and area (three plates), for scaling
// the forces drawn.
double SteelModulus(const Girder& g) {
    const double hw = g.H - g.tft - g.tfb;
    const double a[3] = {g.bb * g.tfb, g.tw * hw, g.bt * g.tft}, y[3] = {g.tfb / 2, g.tfb + hw / 2, g.H - g.tft / 2};
    const double A = a[0] + a[1] + a[2], yc = (a[0] * y[0] + a[1] * y[1] + a[2] * y[2]) / A;
    const double h[3] = {g.tfb, hw, g.tft};
    double I = 0;
    for (int i = 0; i < 3; ++i) I += a[i] * h[i] * h[i] / 12 + a[i] * (y[i] - yc) * (y[i] - yc);
    return I / std::max(yc, g.H - yc);
}
double SteelArea(const Girder& g) { return g.bb * g.tfb + g.tw * (g.H - g.tft - g.tfb) + g.bt * g.tft; }

// Plate girders of bridges and buildings: depth 300 to 2500 mm, web
// slenderness hw/tw 30 to 180, flanges of either size on top, slabs 150 to
// 350 mm deep and 1 to 4 m wide of C20 to C50 (or none); forces from zero to
// about 1.5 times the steel's elastic resistances of either sign, with or
// without locked-in stresses of up to half fy.
rc::Gen<Girder> GenGirder() {
    return rc::gen::exec([] {
        Girder g;
        g.H = *Real(300, 2500);
        g.tw = std::clamp(g.H / *Real(30, 180), 6.0, 100.0);
        g.bt = std::max(150.0, g.H * *Real(0.2, 0.6)), g.bb = std::max(150.0, g.H * *Real(0.2, 0.7));
        // plates within the grades' rows (up to 100 mm): a thicker one has no fy
        g.tft = std::clamp(g.bt / *Real(8, 30), 8.0, 100.0), g.tfb = std::clamp(g.bb / *Real(8, 30), 8.0, 100.0);
        g.slab = *rc::gen::inRange(0, 8) != 0;
        g.slabB = *Real(1000, 4000), g.slabH = *Real(150, 350), g.fck = *Real(20, 50);
        g.grade = *rc::gen::inRange<std::size_t>(0, kGrades.size());
        g.annex = *rc::gen::inRange(-1, static_cast<int>(zem_eu::GetEN1993AnnexTable().size()));
        const double fy = kGrades[g.grade].fy[0];
        g.my = *Real(-1.5, 1.5) * fy * SteelModulus(g);
        g.fz = *Real(-1.5, 1.5) * fy / std::sqrt(3.0) * g.tw * (g.H - g.tft - g.tfb);
        g.fx = *rc::gen::inRange(0, 3) == 0 ? 0.0 : *Real(-0.5, 0.5) * fy * SteelArea(g);
        g.locked = *rc::gen::inRange(0, 2) == 0;
        if (g.locked)
            for (double& s : g.lockedStress) s = *Real(-0.5, 0.5) * fy;
        return g;
    });
}

std::unique_ptr<zem::def::CZemInput> Input(const Girder& g) {
    using namespace zem::def;
    auto input = std::make_unique<CZemInput>();
    auto* section = new CSteelCompositeSection();
    section->pSteel.reset(zem::link::CSectionBuilder::CreateH(g.bt, g.H, g.tw, g.tft, g.bb, g.tfb, 0.0, 0.0, 2));
    if (g.slab) section->pConcrete.reset(zem::link::CSectionBuilder::CreateRectangle(g.slabB, g.slabH, 2));
    auto* steel = new CMaterialSteel();
    steel->Steel.dEs = 210000.0;
    for (int i = 0; i < 5; ++i) steel->Steel.aRows.push_back({kRowThk[i], TMaterialSteelSingle(kGrades[g.grade].fy[i], 470.0)});
    auto* force = new CForce1D();
    force->Fx = g.fx, force->Fz = g.fz, force->My = g.my;
    for (IInput* i : std::vector<IInput*>{section, steel, force}) input->AddData(i);
    if (g.concrete) {
        auto* concrete = new CMaterialConcrete();
        concrete->Strength = g.fck, concrete->dEc = g.ec, concrete->dDensity = g.density;
        input->AddData(concrete);
    }
    if (g.locked) {
        auto* stress = new CStressSteelCompositeDef();
        for (int i = 0; i < 4; ++i) stress->aStress[i] = g.lockedStress[i];
        input->AddData(stress);
    }
    return input;
}

const zem::item::enZemResultItem kItems[3] = {zem_eu::kItemNormalStress, zem_eu::kItemShearStress,
                                              zem_eu::kItemEquivalentStress};

// [stress, limit] of the three items: normal, shear, equivalent.
using Items = std::array<std::array<double, 2>, 3>;

std::optional<Items> Read(const zem::def::CZemResult& result) {
    Items out;
    for (int i = 0; i < 3; ++i) {
        const auto* r = dynamic_cast<const zem::def::TResult<double>*>(result.GetData(kItems[i]));
        std::vector<double> v;
        if (!r) return std::nullopt;
        r->GetValues(v);
        if (v.size() != 2u) return std::nullopt;
        out[i] = {v[0], v[1]};
    }
    return out;
}

std::unique_ptr<zem_eu::CNationalPluginStlEN1993> Plugin(int annex) {
    if (annex < 0) return nullptr;
    const zem_eu::CEN1993AnnexParams& p = zem_eu::GetEN1993AnnexTable()[annex];
    return std::make_unique<zem_eu::CNationalPluginStlEN1993>(
        static_cast<zem::def::enZemCode>(zem_eu::kEN1993_1_1_2005 + p.nAnnex), p);
}

// The three items as the perform item writes them for `which`, or nothing
// where it refuses the girder.
std::optional<Items> Stresses(const Girder& g, zem::item::enZemResultItem which = zem_eu::kItemEquivalentStress,
                              double modularRatio = 0.0) {
    const auto input = Input(g);
    const auto plugin = Plugin(g.annex);
    zem_eu::CPerformStressStlEN1993 item(plugin.get(), which, *input, nullptr, nullptr);
    if (modularRatio > 0.0) item.SetModularRatio(modularRatio);
    zem::def::CZemResult result;
    if (!item.Calc(result)) return std::nullopt;
    return Read(result);
}

// EN 1993-1-1 6.2.6(5): tau = V/Aw (6.21) where each flange has at least
// 0.6 Aw, else the elastic V S/(I t) (6.20). Where the rule changes tau
// steps up by S hw/I - 1: about 11 % for equal flanges of 0.6 Aw, 18 % with
// the other flange unbounded (the neutral axis at the web's foot: S = 1.1
// Aw hw, I = 0.93 Aw hw^2), a relative step below 0.2.
State ShearRule(const Girder& g) {
    const double aw = g.tw * (g.H - g.tft - g.tfb);
    return std::min(g.bt * g.tft, g.bb * g.tfb) >= 0.6 * aw ? State{"tau (6.21)", 0.2} : State{"tau (6.20)", 0.2};
}

Girder WithoutSlab(Girder g) {
    g.slab = false;
    return g;
}

// Every girder the item takes gives finite stresses, none negative, and
// finite positive limits; the equivalent stress (6.1) holds the normal and
// the shear stress of the other two items, and its limit is theirs.
RC_GTEST_PROP(EN1994_2Stress, FiniteStressesAndOneYieldStrength, ()) {
    const Girder g = *GenGirder();
    const auto s = Stresses(g);
    RC_ASSERT(s.has_value());
    for (const auto& item : *s) {
        RC_ASSERT(FiniteNonNegative(item[0]));
        RC_ASSERT(std::isfinite(item[1]) && item[1] > 0.0);
    }
    const Items& v = *s;
    RC_ASSERT(Near(v[2][0], std::sqrt(v[0][0] * v[0][0] + 3.0 * v[1][0] * v[1][0]), 1e-12));
    RC_ASSERT(Near(v[0][1], v[2][1], 1e-15));
    RC_ASSERT(Near(v[1][1] * std::sqrt(3.0), v[0][1], 1e-12));
    // fy of the grade at one of its rows (EN 1993-1-1 3.2.1), over gamma_M0 of the annex (or 1.0)
    const double gM0 = zem_eu::GetEN1993AnnexParams(Plugin(g.annex).get()).dGammaM0;
    bool aRow = false;
    for (double fy : kGrades[g.grade].fy) aRow = aRow || Near(v[0][1], fy / gM0, 1e-12);
    RC_ASSERT(aRow);
}

// The limits are the steel's: the same whatever the forces, the locked-in
// stresses, the slab and its concrete; and the thickest plate governs fy
// (EN 1993-1-1 Table 3.1 by thickness): never above the fy of a thinner one.
RC_GTEST_PROP(EN1994_2Stress, LimitsDoNotDependOnTheLoadOrTheSlab, ()) {
    const Girder g = *GenGirder();
    Girder o = *GenGirder();
    o.H = g.H, o.bt = g.bt, o.bb = g.bb, o.tw = g.tw, o.tft = g.tft, o.tfb = g.tfb, o.grade = g.grade, o.annex = g.annex;
    const auto a = Stresses(g), b = Stresses(o);
    RC_ASSERT(a && b);
    for (int i = 0; i < 3; ++i) RC_ASSERT((*a)[i][1] == (*b)[i][1]);
    const Girder thin = [&] {
        Girder t = g;
        t.tw = t.tft = t.tfb = 8.0;
        return t;
    }();
    RC_ASSERT((*a)[0][1] <= (*Stresses(thin))[0][1]);
}

// The stresses are linear in the forces where nothing is locked in: k times
// every force, k times each stress (k > 0 keeps the slab's state: the sign
// of its top fibre's stress).
RC_GTEST_PROP(EN1994_2Stress, StressesScaleWithTheLoad, ()) {
    Girder g = *GenGirder();
    g.locked = false;
    const double k = *Real(0.01, 3.0);
    Girder scaled = g;
    scaled.fx *= k, scaled.fz *= k, scaled.my *= k;
    const auto a = Stresses(g), b = Stresses(scaled);
    RC_ASSERT(a && b);
    for (int i = 0; i < 3; ++i) RC_ASSERT(ScalesWithTheLoad((*a)[i][0], (*b)[i][0], k, 1e-9));
}

// More load never lowers a stress where the clause's stress rises with it:
// tau with |Vz|; sigma with |My| without an axial force or locked-in stress
// (then it is |My| times a modulus of the slab's state, which the sign of My
// alone sets); sigma with |Fx| without a moment likewise; the equivalent
// stress with both. A web thicker or deeper never raises tau (EN 1993-1-1
// 6.2.6) while its rule stays (ShearRule: a larger web may take (6.20) in
// place of (6.21), which lies above it).
RC_GTEST_PROP(EN1994_2Stress, MoreLoadNeverLowersAStress, ()) {
    Girder g = *GenGirder();
    const auto at = [&g](double Girder::*f, double v, int item) {
        Girder n = g;
        n.*f = v;
        const auto s = Stresses(n);
        RC_ASSERT(s.has_value());
        return (*s)[item][0];
    };
    const auto never = [&](double Girder::*f, int item) {
        const double x = g.*f, sign = x < 0 ? -1.0 : 1.0, top = std::max(std::fabs(x), 1.0) * 2.0;
        const auto drop = FirstDrop([&](double v) { return at(f, sign * v, item); }, 0.0, top);
        if (drop) RC_FAIL(std::string("item ") + std::to_string(item) + " falls at " + std::to_string(sign * *drop));
    };
    never(&Girder::fz, 1);
    never(&Girder::fz, 2);
    Girder bending = g;
    bending.locked = false, bending.fx = 0.0;
    std::swap(g, bending);
    never(&Girder::my, 0);
    never(&Girder::my, 2);
    g.my = 0.0, g.fx = bending.fx;
    never(&Girder::fx, 0);
    g = bending;
    for (double Girder::*plate : {&Girder::tw, &Girder::H}) {
        const double x = g.*plate;
        if (plate == &Girder::tw && 1.5 * x > kRowThk[4]) continue;  // a web past the grade's rows has no fy
        Girder larger = g;
        larger.*plate = 1.5 * x;
        if (ShearRule(g).text != ShearRule(larger).text) continue;  // the rule changes on the way (Aw grows)
        const auto rise = FirstDrop([&](double v) { return -at(plate, v, 1); }, x, 1.5 * x);
        if (rise) RC_FAIL("tau rises with a larger web at " + std::to_string(*rise));
    }
}

// The input does not tell a lasting load from a short one: a steel stress
// is never below its value with any modular ratio from the short-term n0 =
// Ea/Ecm to the permanent loads' nL = n0(1 + ψL·φt) (EN 1994-2 5.4.2.2; ψL
// 1.1, φt 2.0 here, well inside the range the item takes; Ecm = 22((fck +
// 8)/10)^0.3 GPa, EN 1992-1-1 Table 3.1): at n0, at nL, and at a ratio
// drawn between them. Half the draws put an axial force with the moment,
// where the stiffer slab may load the steel more. SilentInputs.EN1994Stresses
// holds the item to the whole range.
RC_GTEST_PROP(EN1994_2Stress, ASteelStressIsNeverBelowItsValueWithAnyRatioFromN0ToNL, ()) {
    Girder g = *GenGirder();
    g.slab = true;
    if (*rc::gen::arbitrary<bool>()) g.fx = *Real(-0.5, 0.2) * kGrades[g.grade].fy[0] * SteelArea(g);
    const double n0 = 210000.0 / (22000.0 * std::pow((g.fck + 8.0) / 10.0, 0.3)), nL = n0 * (1.0 + 1.1 * 2.0);
    const double between = n0 * std::pow(nL / n0, *Real(0, 1));
    const auto used = Stresses(g);
    RC_ASSERT(used.has_value());
    for (double n : {n0, nL, between}) {
        const auto given = Stresses(g, zem_eu::kItemEquivalentStress, n);
        RC_ASSERT(given.has_value());
        RC_LOG() << "sigma " << (*used)[0][0] << " with n " << n << ": " << (*given)[0][0] << std::endl;
        for (int i = 0; i < 3; ++i) RC_ASSERT((*used)[i][0] >= (*given)[i][0] * (1.0 - 1e-9));
    }
}

// The slab's state as the item takes it: the stresses equal those of the
// steel girder alone where no part of the slab is compressed (EN 1994-2
// 5.4.2.3: the concrete in tension is neglected).
States SlabState(const Girder& g) {
    if (!g.slab) return States{{"no slab"}};
    const auto with = Stresses(g), without = Stresses(WithoutSlab(g));
    const bool neglected = with && without && (*with)[0][0] == (*without)[0][0] && (*with)[2][0] == (*without)[2][0];
    return States{{neglected ? "slab in tension, neglected" : "slab compressed in part or whole"}};
}

// A small change of a force, a plate, the slab or the concrete moves each
// stress by a small amount: where the slab cracks its compressed part
// shrinks to nothing, so there is no step there either (the state is shown,
// no step permitted). fy steps by thickness (Table 3.1) move the limits by
// the fy rows' ratio only.
RC_GTEST_PROP(EN1994_2Stress, StressesAreContinuous, ()) {
    const Girder g = *GenGirder();
    const int which = *rc::gen::inRange(0, 8);
    double Girder::*fields[] = {&Girder::my, &Girder::fx, &Girder::fz, &Girder::tw,
                                &Girder::tft, &Girder::tfb, &Girder::slabH, &Girder::fck};
    const double x = g.*fields[which];
    const double lo = which < 3 ? -std::max(std::fabs(x), 1.0) * 1.5 : x * 0.7;
    const double hi = which < 3 ? std::max(std::fabs(x), 1.0) * 1.5 : x * 1.3;
    const auto with = [&](double v) {
        Girder n = g;
        n.*fields[which] = v;
        return n;
    };
    // A plate thicker than the grade's last row has no strength (refused),
    // which is no step: the segment stays within the rows.
    const auto thickest = [](const Girder& n) { return std::max({n.tw, n.tft, n.tfb}); };
    RC_PRE(thickest(with(lo)) <= kRowThk[4] && thickest(with(hi)) <= kRowThk[4]);
    for (int item = 0; item < 3; ++item)
        for (int part = 0; part < 2; ++part) {
            const auto step = FindStep(
                [&](double v) -> Value {
                    const auto s = Stresses(with(v));
                    return s ? Value((*s)[item][part]) : std::nullopt;
                },
                [&](double v) {
                    const Girder n = with(v);
                    States s = SlabState(n);
                    s.push_back(ShearRule(n));
                    // fy by thickness: the limit follows fy in proportion
                    const auto st = Stresses(n);
                    s.push_back({"fy " + std::to_string(st ? (*st)[0][1] : 0.0), 0.0, st ? (*st)[0][1] : NAN});
                    return s;
                },
                lo, hi);
            if (!step) continue;
            RC_ASSERT(!step->Refused());
            if (!step->Listed()) RC_FAIL("item " + std::to_string(item) + ": " + step->Describe());
        }
}

// What the item cannot check it refuses (false), never giving a number
// that is not finite: forces or locked-in stresses that are not finite, a
// slab without a concrete strength.
RC_GTEST_PROP(EN1994_2Stress, RefusesWhatItCannotCheck, ()) {
    Girder g = *GenGirder();
    g.slab = true;
    const double bad = *OneOf<double>({std::nan(""), HUGE_VAL, -HUGE_VAL});
    const int which = *rc::gen::inRange(0, 5);
    if (which == 0) g.fx = bad;
    if (which == 1) g.fz = bad;
    if (which == 2) g.my = bad;
    if (which == 3) g.locked = true, g.lockedStress[*rc::gen::inRange(0, 4)] = bad;
    if (which == 4) g.fck = *OneOf<double>({std::nan(""), HUGE_VAL, 0.0, -30.0});
    RC_ASSERT_FALSE(Stresses(g).has_value());
}

// The item through the design code's road (the factory's EN 1994-2 code,
// its composite-beam calculation) writes what the item writes, whichever of
// the three items is asked for; the road holds no annex: the recommended
// values.
RC_GTEST_PROP(EN1994_2Stress, TheCodesRoadWritesTheItem, ()) {
    Girder g = *GenGirder();
    g.annex = -1;
    const auto direct = Stresses(g);
    RC_ASSERT(direct.has_value());
    zem::RegisterDesignCodes();
    std::unique_ptr<zem::core::IZemCode> code(zem::core::CZemCodeFactoryCtrl::CreateZemCode(zem_eu::kEN1994_2_2005));
    RC_ASSERT(Present(code));
    std::unique_ptr<zem::core::IZemCodeCalc> calc(code->CreateZemCodeCalc(zem::def::ZEM_COMPOSITE, zem::def::MEMB_BEAM));
    RC_ASSERT(Present(calc));
    const auto input = Input(g);
    for (zem::item::enZemResultItem which : kItems) {
        zem::def::CZemOutput output;
        std::unique_ptr<zem::core::IPerformItem> item(calc->CreatePerformItem(which, *input, output, nullptr));
        RC_ASSERT(Present(item));
        zem::def::CZemResult result;
        RC_ASSERT(item->Calc(result));
        const auto road = Read(result);
        RC_ASSERT(road.has_value());
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) RC_ASSERT((*road)[i][j] == (*direct)[i][j]);
        RC_ASSERT(*Stresses(g, which) == *direct);
    }
}

// The law of silent inputs (silent_inputs.h) on the three stresses, each
// as its ratio to its limit, over girders with a slab (half of them under an
// axial force with the moment):
// - the concrete's record absent: at least the worst of the concretes EN
//   1994-2 3.1(2) covers (C20/25 to C60/75, the moduli of sandstone to
//   basalt aggregates, EN 1992-1-1 3.1.3(2); a lightweight concrete of 800
//   to 2000 kg/m3, 11.3.2(1));
// - the concrete's modulus not given (dEc 0): at least its worst from 0.7
//   to 1.2 times Table 3.1's (3.1.3(2));
// - the load's duration and the creep coefficient (no input): at least the
//   worst over the modular ratios n0 (1 + ψL φt) of EN 1994-1-1 5.4.2.2(2),
//   ψL 0 (short-term), 0.55, 1.1, 1.5 and φt 1.0 to 4.0 (EN 1992-1-1 Annex
//   B for a deck slab outdoors), given to the item.
// The shear stress reads no slab: it holds trivially.
RC_GTEST_PROP(SilentInputs, EN1994Stresses, ()) {
    Girder g = *GenGirder();
    g.slab = true, g.concrete = true, g.ec = 0.0, g.density = 0.0;
    if (*rc::gen::arbitrary<bool>()) g.fx = *Real(-0.5, 0.2) * kGrades[g.grade].fy[0] * SteelArea(g);
    const auto verdicts = [](const Girder& m, double ratio = 0.0) {
        const auto s = Stresses(m, zem_eu::kItemEquivalentStress, ratio);
        if (!s) return Verdicts::Refused("refused");
        Verdicts v;
        const char* names[3] = {"normal stress", "shear stress", "equivalent stress"};
        for (int i = 0; i < 3; ++i) v.Set(names[i], (*s)[i][0] / (*s)[i][1]);
        return v;
    };
    const auto ecm = [](double fck) { return 22000.0 * std::pow((fck + 8.0) / 10.0, 0.3); };
    const auto sample = [&](const std::string& label, const Girder& m, double ratio = 0.0) {
        return Sample{label, verdicts(m, ratio)};
    };
    const double rel = 1e-6;  // the item's search over the ratios resolves a peak to about this
    const Girder drawnEc = [&] {
        Girder m = g;
        m.ec = ecm(g.fck) * *Real(0.7, 1.2);
        return m;
    }();
    AssertSilentInputs({
        {"concrete record",
         [&]() -> std::optional<std::string> {
             Girder none = g;
             none.concrete = false;
             std::vector<Sample> s;
             for (double fck : {20.0, 60.0, g.fck})
                 for (double k : {0.7, 1.0, 1.2}) {
                     Girder c = g;
                     c.fck = fck, c.ec = k * ecm(fck);
                     s.push_back(sample("C" + std::to_string(fck) + " Ec " + std::to_string(c.ec), c));
                 }
             Girder light = g;
             light.density = *Real(800, 2000);
             s.push_back(sample("density " + std::to_string(light.density), light));
             return SilentBreach("concrete record", verdicts(none), s, rel);
         }},
        {"Ec",
         [&]() -> std::optional<std::string> {
             std::vector<Sample> s;
             for (double k : {0.7, 1.2}) {
                 Girder c = g;
                 c.ec = k * ecm(g.fck);
                 s.push_back(sample(std::to_string(c.ec), c));
             }
             s.push_back(sample(std::to_string(drawnEc.ec), drawnEc));
             return SilentBreach("Ec", verdicts(g), s, rel);
         }},
        {"load duration and creep",
         [&]() -> std::optional<std::string> {
             const double n0 = 210000.0 / drawnEc.ec, phiDrawn = *Real(1.0, 4.0);
             std::vector<Sample> s;
             for (double psi : {0.0, 0.55, 1.1, 1.5})
                 for (double phi : {1.0, 4.0, phiDrawn}) {
                     const double n = n0 * (1.0 + psi * phi);
                     s.push_back(sample("psiL " + std::to_string(psi) + " phi " + std::to_string(phi), drawnEc, n));
                 }
             return SilentBreach("load duration and creep", verdicts(drawnEc), s, rel);
         }},
    });
}

}  // namespace props_en1994_2_stress
