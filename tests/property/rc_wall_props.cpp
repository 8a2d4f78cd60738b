// Reinforced-concrete walls: the in-plane shear strength of every concrete
// code that offers a wall (the ACI 318M-19 wall design's φVn, one function
// the design judges its bars by; the KDS 41 30 00:2018 wall check's shear
// item, a special wall by KDS 14 20 80 4.5.4 and any other by KDS 14 20 22
// 4.10), the closed-form in-plane flexural strength of ACI 318M-19 walls
// (Cardenas and Magura's distributed-steel wall), and the ACI 318M-19 wall
// design's bars against a layered section. KDS 41 20 00:2022, the Thai and
// Taiwan codes and EN 1992-1-1 offer no wall check or design.
#include "laws.h"
#include "silent_inputs.h"

#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/us/aci318_19_rc_wall.h"
#include "codes/us/rcs_rules_aci.h"
#include "core/calculator_helper.h"
#include "core/part_rcs_factors.h"
#include "core/zem_code_factory.h"
#include "core/zem_part_helper.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_result.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "std_us/rho_calculator_rcs_us.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

namespace props_rc_wall {

using namespace zem_props;
namespace def = zem::def;
namespace it = zem::item;

enum Code { ACI318_19 = 0, KDS2018 = 1, CODES = 2 };
const char* const kNames[] = {"ACI 318M-19 wall design", "KDS 41 30 00:2018 wall check"};

struct Wall {
    int code = 0;
    bool special = false;  // of a special seismic system (KDS: SystemType 1)
    double h = 0, lw = 0, hw = 0;  // thickness, length, height
    double fc = 0, fy = 0;
    double ab = 0, s = 0;  // horizontal bar area and spacing (two curtains)
    double nu = 0;         // axial force, compression positive
    double vu = 0, mu = 0; // in-plane shear and moment
};

void showValue(const Wall& w, std::ostream& os) {
    os.precision(17);
    os << kNames[w.code] << (w.special ? " special" : "") << " h " << w.h << " lw " << w.lw << " hw " << w.hw
       << " fc " << w.fc << " fy " << w.fy << " Ab " << w.ab << " s " << w.s << " Nu " << w.nu << " Vu " << w.vu
       << " Mu " << w.mu;
}

// Walls of 150 to 600 mm thickness, 1 to 10 m long, 2.5 to 30 m high (hw/lw
// from 0.25 to 30, both sides of ACI 318-19 11.5.4.3's 1.5 and 2.0), f'c 21
// to 65 MPa (ACI 318-19 Table 19.2.1.1; √f'c stays near 22.5.3.1's 8.3 MPa),
// bars of 280 to 500 MPa from D10 to D25 at 100 to 450 mm (11.7.3.1's
// 3h and 450 mm), axial force from 3 MPa of tension to 10 MPa of
// compression on the gross section, shear and moment of either sign.
rc::Gen<Wall> GenWall() {
    return rc::gen::exec([] {
        Wall w;
        w.special = *rc::gen::arbitrary<bool>();
        w.h = *Real(150, 600);
        w.lw = *Real(1000, 10000);
        w.hw = *Real(2500, 30000);
        w.fc = *Real(21, 65);
        w.fy = *Real(280, 500);
        w.ab = *OneOf<double>({71.33, 126.7, 198.6, 286.5, 387.1, 506.7});
        w.s = *Real(100, 450);
        w.nu = *Real(-3, 10) * w.h * w.lw;
        w.vu = *Real(-3, 3) * w.h * w.lw;
        w.mu = *Real(-3, 3) * w.h * w.lw * w.lw / 6.0;
        return w;
    });
}

template <class F>
void EachCode(const Wall& drawn, F f) {
    for (int code = 0; code < CODES; ++code) {
        Wall w = drawn;
        w.code = code;
        RC_LOG() << "under " << kNames[code] << std::endl;
        f(w);
    }
}

double RhoT(const Wall& w) { return 2.0 * w.ab / (w.s * w.h); }

std::unique_ptr<def::CZemInput> KdsInput(const Wall& w) {
    std::unique_ptr<def::CZemInput> input(new def::CZemInput());
    auto* shape = new def::CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(w.h, w.lw, 0));
    input->AddData(shape);
    auto* concrete = new def::CMaterialConcrete();
    concrete->Strength = w.fc;
    input->AddData(concrete);
    auto* memb = new def::CMembType();
    memb->Material = def::ZEM_RC;
    memb->Element = def::MEMB_WALL;
    input->AddData(memb);
    auto* length = new def::CMembLength();
    length->dLength = w.hw;
    input->AddData(length);
    auto* force = new def::CForce1D();
    force->Fx = -w.nu;
    force->Fz = w.vu;
    force->My = w.mu;
    input->AddData(force);
    def::CRebarWall r;
    const def::TDia horizontal(def::TDiaGeom(w.ab, 0.0, std::sqrt(4.0 * w.ab / 3.141592653589793)),
                               def::TDiaMatl(w.fy, 200000.0), L"H");
    r.Vertical.Dia = def::TDia(def::TDiaGeom(126.7, 0.0, 12.7), def::TDiaMatl(w.fy, 200000.0), L"D13");
    r.Vertical.dCc = 50.0;
    r.Vertical.dSpace = 300.0;
    r.Horizontal.Dia = horizontal;
    r.Horizontal.dCc = 40.0;
    r.Horizontal.dSpace = w.s;
    auto* rebar = new def::CMemberRebarWall();
    rebar->SetRebar(r);
    input->AddData(rebar);
    auto* seismic = new def::CSeismicProperty();
    seismic->bSeismic = w.special;
    seismic->SystemType = w.special ? 1 : 0;
    input->AddData(seismic);
    return input;
}

double Item(const def::CZemResult& r, it::enZemResultItem item, int i) {
    const auto* v = dynamic_cast<const def::TResult<double>*>(r.GetData(item));
    return v ? v->GetResult(i) : std::numeric_limits<double>::quiet_NaN();
}

// The in-plane shear values of one wall: φVn, its shares and its cap.
struct Shear {
    double phiVn = 0, v1 = 0, v2 = 0, cap = 0;
};

Shear ShearOf(const Wall& w) {
    Shear s;
    if (w.code == ACI318_19) {
        namespace wall = zem_us::aci318_19_wall;
        // 20.2.2.4: fyt for shear at most 420 MPa, as the design takes it.
        const double fyt = std::min(w.fy, zem_us::aci::FyLimit19(it::ITEM_TYPE_SHEAR, zem::core::enConcreteUnits::SI));
        s.phiVn = wall::DesignShearStrength(w.hw / w.lw, w.nu, 1.0, w.fc, RhoT(w), fyt, w.h, w.lw);
        s.cap = 0.75 * wall::ShearStrengthLimit(w.fc, w.h * w.lw);
        return s;
    }
    zem::RegisterDesignCodes();
    zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
    def::CZemResult r;
    RC_ASSERT(calc.CheckShear(*KdsInput(w), r));
    s.phiVn = Item(r, it::SHEAR_WALL, 1);
    s.v1 = Item(r, it::SHEAR_VALUE_WALL, 0);
    s.v2 = Item(r, it::SHEAR_VALUE_WALL, 1);
    s.cap = Item(r, it::SHEAR_MAX_WALL, 1);
    return s;
}

// Every wall gets a finite, non-negative φVn, its shares and its cap, the
// same whatever the in-plane shear and moment (the strength of the section,
// ACI 318-19 11.5.4.3, KDS 14 20 22 4.10).
RC_GTEST_PROP(RcWallShear, FiniteAndIndependentOfTheLoad, ()) {
    const Wall drawn = *GenWall();
    const double vu = *Real(-5, 5), mu = *Real(-5, 5);
    EachCode(drawn, [&](Wall w) {
        const Shear a = ShearOf(w);
        RC_ASSERT(FiniteNonNegative(a.phiVn) && FiniteNonNegative(a.v1) && FiniteNonNegative(a.v2) &&
                  FiniteNonNegative(a.cap));
        RC_ASSERT(a.phiVn > 0.0);
        RC_ASSERT(Near(a.phiVn, a.v1 + a.v2) || w.code == ACI318_19);
        w.vu *= vu;
        w.mu *= mu;
        const Shear b = ShearOf(w);
        RC_ASSERT(Near(a.phiVn, b.phiVn) && Near(a.v1, b.v1) && Near(a.v2, b.v2) && Near(a.cap, b.cap));
    });
}

// More horizontal steel, stronger concrete, a thicker, longer or lower wall
// never lower φVn; axial tension never raises it (ACI 318-19 11.5.4.4, KDS
// 14 20 22 4.2.1(3)), compression never lowers it.
RC_GTEST_PROP(RcWallShear, MonotoneWhereThePhysicsIs, ()) {
    const Wall drawn = *GenWall();
    EachCode(drawn, [&](Wall w) {
        const auto along = [&w](double Wall::*field, double lo, double hi, bool down) {
            return FirstDrop(
                [&](double v) {
                    Wall n = w;
                    n.*field = down ? hi - (v - lo) : v;
                    return ShearOf(n).phiVn;
                },
                lo, hi, 8);
        };
        RC_ASSERT_FALSE(along(&Wall::s, 100.0, 450.0, true));
        RC_ASSERT_FALSE(along(&Wall::fc, 21.0, 65.0, false));
        RC_ASSERT_FALSE(along(&Wall::h, 150.0, 600.0, false));
        RC_ASSERT_FALSE(along(&Wall::lw, 1000.0, 10000.0, false));
        RC_ASSERT_FALSE(along(&Wall::hw, 2500.0, 30000.0, true));
        const double ag = w.h * w.lw;
        RC_ASSERT_FALSE(along(&Wall::nu, -3.0 * ag, 0.0, false));  // less tension
        RC_ASSERT_FALSE(along(&Wall::nu, 0.0, 10.0 * ag, false));  // more compression
    });
}

// A small change of one input moves φVn by a small amount. The one step the
// clauses state: where the wall passes into net axial tension, αc takes
// ACI 318-19 11.5.4.4's 0.17(1 + 0.29Nu/Ag) in place of the table of
// 11.5.4.3 (from 0.25 for hw/lw ≤ 1.5), and a special KDS wall's concrete
// share takes KDS 14 20 22 4.10 with 4.2.1(3) in place of αc·λ√fck·Acv.
// The table's interpolation between hw/lw 1.5 and 2.0 and the caps of
// 11.5.4.2 are continuous.
RC_GTEST_PROP(RcWallShear, ContinuousExceptAtNetTension, ()) {
    const Wall drawn = *GenWall();
    const int which = *rc::gen::inRange(0, 6);
    EachCode(drawn, [&](Wall w) {
        double Wall::*fields[] = {&Wall::hw, &Wall::fc, &Wall::s, &Wall::h, &Wall::lw, &Wall::nu};
        const double ag = w.h * w.lw;
        const double lo[] = {2500, 21, 100, 150, 1000, -3 * ag}, hi[] = {30000, 65, 450, 600, 10000, 10 * ag};
        const auto at = [&](double v) {
            Wall n = w;
            n.*fields[which] = v;
            return n;
        };
        const auto regime = [&](double v) {
            return at(v).nu < 0.0 ? std::string("net tension (ACI 318-19 11.5.4.4, KDS 14 20 22 4.10)")
                                  : std::string("compression or none");
        };
        const auto step = FindStep([&](double v) { return ShearOf(at(v)).phiVn; }, regime, lo[which], hi[which]);
        if (step && !step->Listed()) RC_FAIL("unlisted step: " + step->Describe());
    });
}

// The wall check refuses an input it cannot judge and says which part is
// missing.
TEST(RcWallShear, KdsRefusalNamesTheMissingPart) {
    Wall w;
    w.h = 250, w.lw = 4000, w.hw = 3000, w.fc = 24, w.fy = 400, w.ab = 71.33, w.s = 200;
    struct Row {
        double fc;
        bool bars;
        const char* names;
    } rows[] = {{0.0, true, "concrete strength"}, {-24.0, true, "concrete strength"}, {24.0, false, "wall reinforcement"}};
    for (const Row& row : rows) {
        Wall v = w;
        v.fc = row.fc;
        std::unique_ptr<def::CZemInput> input = KdsInput(v);
        if (!row.bars) input->DeleteData(def::CMemberRebarWall::kType);
        zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
        def::CZemResult r;
        testing::internal::CaptureStderr();
        const bool done = calc.CheckShear(*input, r);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(done) << row.names;
        EXPECT_NE(std::string::npos, said.find(row.names)) << said;
    }
}

// Closed-form in-plane flexural strength of ACI 318M-19 walls (distributed
// vertical steel, ACI SP-36 as R11.5.4 cites it): finite and non-negative;
// more vertical steel never lowers it; axial tension never raises it;
// continuous in the steel, the concrete and the axial force (the strength
// reaches 0 where c reaches lw or the tension the bars' yield force), but
// for beta1's row change at 55 MPa.
RC_GTEST_PROP(RcWallFlexure, AciDistributedSteelWall, ()) {
    const Wall w = *GenWall();
    const double rhoL = *Real(0.0025, 0.04);
    const auto beta1 = [](double fc) {
        zem::RegisterDesignCodes();
        def::CZemInput input;
        zem::core::CZemPartHelper parts(static_cast<def::enZemCode>(0x04200003), input, nullptr);
        const auto* b = parts.GetEffectiveHeightCompZoneFactor();
        RC_ASSERT(Present(b));
        return b->GetValueAt(fc);
    };
    const double b1 = beta1(w.fc);
    const auto mn = [&](double ast, double fc, double nu, double b) {
        return zem_us::aci318_19_wall::FlexuralStrength(w.lw, w.h, fc, w.fy, ast, nu, b);
    };
    const double ag = w.h * w.lw, ast = rhoL * ag;
    RC_ASSERT(FiniteNonNegative(mn(ast, w.fc, w.nu, b1)));
    RC_ASSERT_FALSE(FirstDrop([&](double a) { return mn(a, w.fc, w.nu, b1); }, 0.0025 * ag, 0.04 * ag));
    RC_ASSERT_FALSE(FirstDrop([&](double n) { return mn(ast, w.fc, n, b1); }, -3.0 * ag, 0.0));
    const int which = *rc::gen::inRange(0, 3);
    const auto value = [&](double v) {
        if (which == 0) return mn(v, w.fc, w.nu, b1);
        if (which == 1) return mn(ast, v, w.nu, beta1(v));
        return mn(ast, w.fc, v, b1);
    };
    const double lo[] = {0.0025 * ag, 21.0, -3.0 * ag}, hi[] = {0.04 * ag, 65.0, 10.0 * ag};
    // beta1 changes row at 55 MPa (Table 22.2.2.4.3: 0.657 below, 0.65 from
    // there). Mn = 0.5 Ast fy lw (1 + Nu / (Ast fy)) (1 - k) with k = c / lw
    // = (omega + alpha) / (2 omega + 0.85 beta1): d ln (1 - k) / d ln beta1 =
    // k / (1 - k) x 0.85 beta1 / (2 omega + 0.85 beta1) <= k / (1 - k); at
    // f'c 55 MPa and Nu <= 10 Ag (alpha <= 0.182 < 0.85 beta1 / 2), k grows
    // with omega towards 1/2 and stays below it, so the elasticity is below 1.
    const auto beta1Row = [which, &w](double v) { return States{Beta1Row(which == 1 ? v : w.fc, 55.0, 1.0)}; };
    const auto step = FindStep([&](double v) -> Value { return value(v); }, beta1Row, lo[which], hi[which]);
    if (step && !step->Listed()) RC_FAIL("unlisted step: " + step->Describe());
}

// The KDS wall check's axial force and in-plane bending: the design
// capacity on the demand's ray (P-M of the wall's section, KDS 14 20 20) is
// finite and does not depend on the load's size where the slenderness may
// be neglected (the moment magnifier of 4.3.8 depends on Pu, so a magnified
// ray moves with the load): the wall braced, held every 6 thicknesses about
// both axes (k·lu/r = 6√12 = 20.8 within 22 out of its plane). A wall in
// compression without an unbraced length gets no verdict.
RC_GTEST_PROP(RcWallFlexure, KdsCapacityOnTheRayIndependentOfTheLoad, ()) {
    Wall w = *GenWall();
    w.code = KDS2018;
    w.nu = *Real(-0.5, 5) * w.h * w.lw;
    const double t = *Real(0.1, 3);
    const auto check = [](const Wall& v) {
        zem::RegisterDesignCodes();
        zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
        def::CZemResult r;
        const std::unique_ptr<def::CZemInput> input = KdsInput(v);
        auto* lu = new def::CUnbracedLength();
        lu->aEntry[0].dValue = lu->aEntry[1].dValue = 6.0 * v.h;
        input->AddData(lu);
        auto* braced = new def::CZemBraced();
        braced->bBracedY = braced->bBracedZ = true;
        input->AddData(braced);
        RC_ASSERT(calc.CheckAxialFlexure(*input, r));
        return r;
    };
    const def::CZemResult a = check(w);
    // the moments first-order: slenderness neglected about both axes
    RC_ASSERT(Item(a, it::SLENDER_NEGLECT_WALL, 0) == 1.0 && Item(a, it::SLENDER_NEGLECT_WALL_Z, 0) == 1.0);
    const double pn = Item(a, it::AXIAL_WALL, 1), mn = Item(a, it::MOMENT_Y_COLUMN, 1);
    RC_ASSERT(std::isfinite(pn) && std::isfinite(mn) && mn >= 0.0);
    Wall n = w;
    n.nu *= t, n.mu *= t, n.vu *= t;
    const def::CZemResult b = check(n);
    RC_ASSERT(Near(pn, Item(b, it::AXIAL_WALL, 1), 1e-6, 1.0) && Near(mn, Item(b, it::MOMENT_Y_COLUMN, 1), 1e-6, 1e3));
}

// ---- ACI 318M-19 wall design against a layered section ----------------------

// A wall to design: its section, concrete, vertical bars' steel and cover,
// and the demand (Vu 0: the law is the one of axial force with bending).
struct DesignCase {
    double h = 0, lw = 0, fc = 0, fy = 0, cover = 0;
    double pu = 0, mu = 0;  // compression positive; in-plane moment
};

void showValue(const DesignCase& w, std::ostream& os) {
    os.precision(17);
    os << "ACI 318M-19 wall design h " << w.h << " lw " << w.lw << " fc " << w.fc << " fy " << w.fy << " cover "
       << w.cover << " Pu " << w.pu << " Mu " << w.mu;
}

const double kVerticalBars[][2] = {{9.53, 71.33}, {12.7, 126.7}, {15.9, 198.6}, {19.1, 286.5}, {22.2, 387.1}};

def::TDia Bar(double dia, double area, double fy) {
    return def::TDia(def::TDiaGeom(area, 0.0, dia), def::TDiaMatl(fy, 200000.0), L"D");
}

// The design of ACI 318M-19 for the wall (criteria: the bars above at 150
// to 400, horizontal D10 or D13 at 150 or 300); false when it gives no entry.
bool DesignWall(const DesignCase& w, def::CRebarWall& rebar, bool& ok) {
    zem::RegisterDesignCodes();
    def::CZemInput input;
    auto* shape = new def::CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(w.h, w.lw, 0));
    input.AddData(shape);
    auto* concrete = new def::CMaterialConcrete();
    concrete->Strength = w.fc;
    input.AddData(concrete);
    auto* force = new def::CForce1D();
    force->Fx = -w.pu;
    force->My = w.mu;
    input.AddData(force);
    auto* criteria = new def::CDesignCriteriaWall();
    for (const auto& b : kVerticalBars) criteria->aVerticalDia.push_back(Bar(b[0], b[1], w.fy));
    criteria->aVerticalSpace = {150.0, 200.0, 300.0, 400.0};
    criteria->aHorizontalDia = {Bar(9.53, 71.33, w.fy), Bar(12.7, 126.7, w.fy)};
    criteria->aHorizontalSpace = {150.0, 300.0};
    criteria->dSideCover = w.cover;
    criteria->dCover = w.cover;
    input.AddData(criteria);
    std::unique_ptr<zem::core::IZemCode> code(
        zem::core::CZemCodeFactoryCtrl::CreateZemCode(static_cast<def::enZemCode>(0x04200003)));
    std::unique_ptr<zem::core::IZemCodeCalc> calc(code->CreateZemCodeCalc(def::ZEM_RC, def::MEMB_WALL));
    const auto item = static_cast<it::enZemResultItem>(0x00030000);
    zem::link::TResultItemList items;
    items.push_back(item);
    def::CZemOutput output;
    ok = calc->Design(zem::link::CCalcType(code->GetCode(), def::ZEM_RC, def::MEMB_WALL), def::ZEM_MODE_DESIGN, items,
                      input, output);
    const auto* estimate = dynamic_cast<const def::CEstimateResult*>(output.GetData(def::OUTPUT_ESTIMATE));
    if (!estimate || estimate->GetResult(item).empty()) return false;
    const def::CEstimateResultData& entry = estimate->GetResult(item).at(0);
    rebar = entry.GetRebar<def::CMemberRebarWall>()->GetRebar();
    ok = ok && entry.IsOK();
    return true;
}

// The wall's section in layers: the stress block 0.85fc' over β1·c
// (ACI 318-19 22.2.2.4), integrated layer by layer along the length, the
// bars of each face equally spaced from cover to cover at most s apart
// (elastic-perfectly plastic, Es 200 GPa; the block's stress deducted over
// the share of each bar's circle it covers), εcu 0.003, φ by the strain of
// the farthest bar (Table 21.2.2), Pn,max = 0.80·Po with φ 0.65 (22.4.2).
struct LayeredWall {
    double h, lw, fc, fy, beta1;
    std::vector<std::pair<double, double>> bars;  // depth from the compressed end, area
    double ast = 0;

    LayeredWall(const DesignCase& w, const def::CRebarWall& r) : h(w.h), lw(w.lw), fc(w.fc), fy(w.fy) {
        beta1 = std::min(0.85, std::max(0.65, 0.85 - 0.05 * (fc - 28.0) / 7.0));
        const double cc = r.Vertical.dCc, run = lw - 2.0 * cc, a = r.Vertical.Dia.GetArea();
        const int gaps = std::max(1, static_cast<int>(std::ceil(run / r.Vertical.dSpace - 1e-9)));
        for (int k = 0; k <= gaps; ++k) bars.emplace_back(cc + run * k / gaps, 2.0 * a);  // two faces
        for (const auto& b : bars) ast += b.second;
    }
    double PhiPnMax() const { return 0.65 * 0.80 * (0.85 * fc * (h * lw - ast) + fy * ast); }
    // φPn and φMn (about the wall's centre) with the neutral axis at depth c.
    std::pair<double, double> Design(double c) const {
        const double block = std::min(beta1 * c, lw);
        const int layers = 400;
        double p = 0.0, m = 0.0;
        for (int i = 0; i < layers; ++i) {
            const double x0 = lw * i / layers, x1 = lw * (i + 1) / layers;
            const double covered = std::max(0.0, std::min(x1, block) - x0);
            if (covered <= 0.0) break;
            const double f = 0.85 * fc * h * covered;
            p += f;
            m += f * (lw / 2.0 - (x0 + covered / 2.0));
        }
        double dt = 0.0;
        const double pi = 4.0 * std::atan(1.0);
        for (const auto& b : bars) {
            const double eps = 0.003 * (c - b.first) / c;
            double f = std::max(-fy, std::min(fy, 200000.0 * eps)) * b.second;
            const double r = std::sqrt(b.second / 2.0 / pi);  // one bar's radius
            const double t = std::max(-1.0, std::min(1.0, (block - b.first) / r));
            f -= 0.85 * fc * b.second * (pi - std::acos(t) + t * std::sqrt(1.0 - t * t)) / pi;
            p += f;
            m += f * (lw / 2.0 - b.first);
            dt = std::max(dt, b.first);
        }
        const double et = 0.003 * (dt - c) / c, ey = fy / 200000.0;
        const double phi = et <= ey ? 0.65 : et >= ey + 0.003 ? 0.90 : 0.65 + 0.25 * (et - ey) / 0.003;
        return {phi * p, phi * m};
    }
    // The largest φMn where the design curve passes φPn = pu (by bisection
    // of the depth between scanned depths), −1 where it does not.
    double PhiMnAt(double pu) const {
        if (pu > PhiPnMax() || pu < -0.9 * fy * ast) return -1.0;
        // from next to pure tension (c → 0, where φMn → 0) to the whole
        // section in compression
        double c0 = 1e-9 * lw;
        auto d0 = Design(c0);
        double best = pu <= d0.first ? 0.0 : -1.0;
        for (int i = 1; i <= 3000; ++i) {
            const double c1 = 1e-9 * lw * std::pow(1e11, i / 3000.0);
            const auto d1 = Design(c1);
            if ((d0.first - pu) * (d1.first - pu) <= 0.0) {
                double a = c0, b = c1, fa = d0.first - pu;
                for (int k = 0; k < 100; ++k) {
                    const double mid = 0.5 * (a + b);
                    const double fm = Design(mid).first - pu;
                    if ((fa <= 0.0) == (fm <= 0.0)) a = mid, fa = fm;
                    else b = mid;
                }
                best = std::max(best, Design(0.5 * (a + b)).second);
            }
            c0 = c1, d0 = d1;
        }
        return best;
    }
};

// Every wall the ACI 318M-19 design passes carries its axial force and
// in-plane moment on the layered section, net tension included (22.4,
// 21.2.2: a wall in tension with bending is tension-controlled, φ 0.90 with
// Pn = Pu/φ, and nothing is left at φPnt).
RC_GTEST_PROP(RcWallDesign, AciPassedWallCarriesItsLoadOnALayeredSection, ()) {
    DesignCase w;
    w.h = *Real(150, 400);
    w.lw = *Real(1000, 6000);
    w.fc = *Real(21, 65);
    w.fy = *Real(280, 500);
    w.cover = *Real(40, 75);
    // The heaviest vertical steel on offer, D22 at 150: the axial force is
    // drawn from near its pure tension to a quarter of the concrete's
    // φPn,max.
    const double astMax = 2.0 * 387.1 * w.lw / 150.0, ag = w.h * w.lw;
    const bool tension = *rc::gen::element(true, false);
    w.pu = tension ? -*Real(0, 0.95) * 0.9 * w.fy * astMax : *Real(0, 0.25) * 0.65 * 0.80 * 0.85 * w.fc * ag;
    w.mu = *Real(0, 0.5) * 0.9 * w.fy * astMax * w.lw / 4.0;
    def::CRebarWall r;
    bool ok = false;
    RC_ASSERT(DesignWall(w, r, ok));
    RC_TAG(ok ? (w.pu < 0.0 ? "passed in net tension" : "passed in compression") : "nothing passes");
    if (!ok) return;
    const LayeredWall section(w, r);
    const double phiMn = section.PhiMnAt(w.pu);
    RC_LOG() << "bars " << r.Vertical.Dia.GetArea() << " at " << r.Vertical.dSpace << ", layered phiMn " << phiMn
             << std::endl;
    RC_ASSERT(phiMn >= 0.0);
    RC_ASSERT(w.mu <= phiMn * (1.0 + 1e-6) + 1e-6 * 0.9 * w.fy * section.ast * w.lw);
}

// ------------------------------------------------------------ silent inputs
// The law of silent inputs (silent_inputs.h) on the KDS 41 30 00:2018 wall
// check: without its design forces the wall gets no shear and no axial
// verdict (any force may act); without the whole wall's height (no wall
// record) its in-plane shear is at least as severe as at any height of 2.5
// to 30 m (alpha_c of the slender wall, 0.17, the least); a special
// wall whose design chose the displacement method of 18.10.6.2 gets no
// boundary-element verdict (delta_u is not in the input); without the
// seismic record (or declared seismic without its class) each item is at
// least as severe as with the record of a wall outside every seismic
// system, of a special, an intermediate or an ordinary system.
Verdicts KdsWallVerdicts(const def::CZemInput& input) {
    zem::RegisterDesignCodes();
    zem_kr::CRcWallCalcKDS41_30_00_2018 calc;
    Verdicts v;
    const auto ratio = [](const def::CZemResult& r, it::enZemResultItem item) -> std::optional<double> {
        const double a = Item(r, item, 0), b = Item(r, item, 1);
        if (std::isnan(a) || std::isnan(b)) return std::nullopt;
        return b > 0.0 ? std::fabs(a) / b : std::numeric_limits<double>::infinity();
    };
    def::CZemResult shear, boundary;
    const bool sheared = calc.CheckShear(input, shear);
    v.Set("in-plane shear", sheared ? ratio(shear, it::SHEAR_WALL) : std::nullopt);
    v.Set("shear limit", sheared ? ratio(shear, it::SHEAR_MAX_WALL) : std::nullopt);
    // the least ratios: required over provided
    const auto least = [&](it::enZemResultItem item) -> std::optional<double> {
        const double need = Item(shear, item, 0), have = Item(shear, item, 1);
        if (!sheared || std::isnan(need) || std::isnan(have)) return std::nullopt;
        return have > 0.0 ? need / have : std::numeric_limits<double>::infinity();
    };
    v.Set("least vertical ratio", least(it::RHO_WALL_VER));
    v.Set("least horizontal ratio", least(it::RHO_WALL_HOR));
    // the boundary elements: the neutral-axis depth over its limit (0 where
    // none is needed)
    v.Set("boundary elements", calc.CheckBoundaryElement(input, boundary) ? ratio(boundary, it::BOUNDARY_C_WALL)
                                                                           : std::nullopt);
    return v;
}

RC_GTEST_PROP(SilentInputs, ConcreteWallKDS2018, ()) {
    Wall w = *GenWall();
    w.code = KDS2018;
    AssertSilentInputs({
        {"design forces",
         [&] {
             auto input = KdsInput(w);
             input->DeleteData(def::CForce1D::kType);
             return SilentMustRefuse("design forces", KdsWallVerdicts(*input));
         }},
        // The whole wall's height (CWallParameter; the member length is the
        // storey's, 2.5 m here): alpha_c of a special wall (KDS 14 20 80
        // 4.5.4) by the greater hw/lw of the two
        {"wall height",
         [&] {
             Wall special = w;
             special.special = true;
             special.hw = 2500.0;
             auto input = KdsInput(special);
             std::vector<Sample> samples;
             for (double hw : {2500.0, 4000.0, 8000.0, 15000.0, 30000.0}) {
                 auto at = KdsInput(special);
                 auto* whole = new def::CWallParameter();
                 whole->dWallDimension = hw;
                 at->AddData(whole);
                 samples.push_back({std::to_string(hw) + " mm", KdsWallVerdicts(*at)});
             }
             return SilentBreach("wall height", KdsWallVerdicts(*input), samples);
         }},
        {"seismic record",
         [&] {
             auto input = KdsInput(w);
             input->DeleteData(def::CSeismicProperty::kType);
             std::vector<Sample> samples;
             for (const auto& [label, seismic, system] :
                  {std::tuple{"outside every seismic system", false, 0}, std::tuple{"special", true, 1},
                   std::tuple{"intermediate", true, 2}, std::tuple{"ordinary", true, 3}}) {
                 auto at = KdsInput(w);
                 auto* s = at->GetData<def::CSeismicProperty>();
                 s->bSeismic = seismic;
                 s->SystemType = system;
                 samples.push_back({label, KdsWallVerdicts(*at)});
             }
             const auto absent = SilentBreach("seismic record", KdsWallVerdicts(*input), samples);
             if (absent) return absent;
             // declared seismic, its class not given
             auto noClass = KdsInput(w);
             noClass->GetData<def::CSeismicProperty>()->bSeismic = true;
             noClass->GetData<def::CSeismicProperty>()->SystemType = 0;
             samples.erase(samples.begin());
             return SilentBreach("frame class", KdsWallVerdicts(*noClass), samples);
         }},
        {"design displacement",
         [&] {
             Wall special = w;
             special.special = true;
             auto input = KdsInput(special);
             auto* seismic = new def::CSeismicProperty();
             seismic->bSeismic = true;
             seismic->SystemType = 1;
             seismic->BEMethod = 0;  // 18.10.6.2 chosen; delta_u not in the input
             input->DeleteData(def::CSeismicProperty::kType);
             input->AddData(seismic);
             Verdicts v = KdsWallVerdicts(*input);
             for (const char* other : {"in-plane shear", "shear limit", "least vertical ratio", "least horizontal ratio"})
                 v.items.erase(other);
             return SilentMustRefuse("design displacement", v);
         }},
    });
}

// The ACI-family ratio calculator (std_us::CRhoCalculatorRcsUS, of ACI
// 318M-19, KDS 41 30 00:2018 and Thai 2021) on a member whose frame class
// the input does not give: each limit the class sets (a special wall's
// least ratios, 18.10.2.1 and 18.10.4.3; the depth of the wall's shear
// section; a special frame column's largest ratio, 18.7.4.1) is at least as
// severe as under any class, outside every seismic system included. The
// least ratios are compared as they stand (the larger the more severe), the
// column's largest ratio as its inverse.
RC_GTEST_PROP(SilentInputs, RatioCalculatorACIFamily, ()) {
    Wall w = *GenWall();
    w.code = KDS2018;  // the wall's input; read here by each code's calculator
    const double phiVc = *Real(0.05, 1.0) * 0.75 * std::sqrt(w.fc) / 6.0 * w.h * w.lw;
    const double vu = *Real(0.0, 3.0) * phiVc;
    const unsigned code = *OneOf<unsigned>({0x04200003u, 0x00400001u, 0x20200000u});
    RC_LOG() << std::hex << code << std::dec << " phiVc " << phiVc << " Vu " << vu << std::endl;
    const auto verdicts = [&](bool record, bool seismic, int system) {
        zem::RegisterDesignCodes();
        auto input = KdsInput(w);
        auto* s = input->GetData<def::CSeismicProperty>();
        s->bSeismic = seismic;
        s->SystemType = system;
        if (!record) input->DeleteData(def::CSeismicProperty::kType);
        zem::core::CCalculatorHelper helper(static_cast<def::enZemCode>(code), *input, nullptr);
        const auto* rho = dynamic_cast<const std_us::CRhoCalculatorRcsUS*>(helper.GetRho());
        RC_ASSERT(rho != nullptr);
        Verdicts v;
        v.Set("least vertical ratio", rho->GetRhominWall(it::RHO_WALL_VER, vu, phiVc, 0.0));
        v.Set("least horizontal ratio", rho->GetRhominWall(it::RHO_WALL_HOR, vu, phiVc, 0.0));
        input->GetData<def::CMembType>()->Element = def::MEMB_COLUMN;
        const double rhoMax = rho->GetRhomax(it::RHO_FLEXURE, w.fy, 200000.0, 0, 0, 0, it::ZEM_SIGN_POSITIVE);
        v.Set("a column's largest ratio", rhoMax > 0.0 ? 1.0 / rhoMax : std::numeric_limits<double>::infinity());
        return v;
    };
    const std::vector<Sample> classes = {{"outside every seismic system", verdicts(true, false, 0)},
                                         {"special", verdicts(true, true, 1)},
                                         {"intermediate", verdicts(true, true, 2)},
                                         {"ordinary", verdicts(true, true, 3)}};
    AssertSilentInputs({
        {"seismic record", [&] { return SilentBreach("seismic record", verdicts(false, false, 0), classes); }},
        {"frame class",
         [&] {
             const std::vector<Sample> seismic(classes.begin() + 1, classes.end());
             return SilentBreach("frame class", verdicts(true, true, 0), seismic);
         }},
    });
}

}  // namespace props_rc_wall
