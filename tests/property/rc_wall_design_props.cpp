// The bar choice of the ACI 318M-19 wall design (chapter 11 and 22.4.2):
// the pair of distributed vertical and horizontal bars it picks is the
// lightest of the criteria that passes its judgement, and more demand never
// makes it lighter.
#include "laws.h"
#include "silent_inputs.h"

#include "codes/us/aci318_19_rc_wall.h"
#include "def/estimate_result.h"
#include "def/input_kinds.h"
#include "def/kinds_design.h"
#include "def/zem_input.h"
#include "link/calc_type.h"
#include "core/lightweight_factor.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace props_rc_wall_design {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;

const auto kAxialMoment = static_cast<it::enZemResultItem>(0x00030000);

// A wall h thick, lw long, hw high (N, mm, MPa); nu compression positive,
// vu and mu in its plane; the criteria's bar sizes and spacings.
struct Wall {
    double h = 0, lw = 0, hw = 0, fc = 0, fy = 0, nu = 0, vu = 0, mu = 0;
    std::vector<double> dias, spaces;
};

void showValue(const Wall& w, std::ostream& os) {
    os.precision(17);
    os << "h " << w.h << " lw " << w.lw << " hw " << w.hw << " fc " << w.fc << " fy " << w.fy << " Nu " << w.nu
       << " Vu " << w.vu << " Mu " << w.mu << "; bars";
    for (double d : w.dias) os << " D" << d;
    os << " at";
    for (double s : w.spaces) os << " " << s;
}

// Walls 150 to 500 mm thick, 1 to 8 m long, hw/lw either side of 11.5.4.3's
// 1.5 and 2.0 and of 11.6.2's 2.5; f'c 21 to 70 MPa; grade 420 or 500
// bars; axial force from 2 MPa of tension to 8 MPa of compression on the
// gross section; shear and moment from none to beyond the heaviest bars;
// one to three sizes D10 to D25 and spacings 100 to 450 mm in the criteria.
rc::Gen<Wall> GenWall() {
    return rc::gen::exec([] {
        Wall w;
        w.h = *Real(150, 500);
        w.lw = *Real(1000, 8000);
        w.hw = *Real(0.3, 6.0) * w.lw;
        w.fc = *Real(21, 70);
        w.fy = *OneOf<double>({420.0, 500.0});
        const double ag = w.h * w.lw;
        w.nu = *Real(-2, 8) * ag;
        w.vu = *Real(0, 2.5) * ag;
        w.mu = *Real(0, 2.0) * ag * w.lw / 6.0;
        w.dias = *rc::gen::container<std::vector<double>>(*rc::gen::inRange<std::size_t>(1, 4),
                                                           OneOf<double>({9.53, 12.7, 15.9, 19.1, 25.4}));
        w.spaces = *rc::gen::container<std::vector<double>>(*rc::gen::inRange<std::size_t>(1, 4), Real(100, 450));
        return w;
    });
}

std::unique_ptr<CZemInput> Input(const Wall& w, const std::vector<double>& vd, const std::vector<double>& vs,
                                 const std::vector<double>& hd, const std::vector<double>& hs) {
    auto input = std::make_unique<CZemInput>();
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(w.h, w.lw, 0));
    input->AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = w.fc;
    input->AddData(concrete);
    auto* length = new CMembLength();
    length->dLength = w.hw;
    input->AddData(length);
    auto* force = new CForce1D();
    force->Fx = -w.nu;
    force->Fz = w.vu;
    force->My = w.mu;
    input->AddData(force);
    auto* crit = new CDesignCriteriaWall();
    for (double d : vd) crit->aVerticalDia.push_back(Bar(d, w.fy));
    for (double d : hd) crit->aHorizontalDia.push_back(Bar(d, w.fy));
    crit->aVerticalSpace = vs;
    crit->aHorizontalSpace = hs;
    crit->dSideCover = 50.0;
    crit->dCover = 40.0;
    input->AddData(crit);
    return input;
}

// The design's pick: its bars, ρl + ρt, the flag and the ratio.
struct Pick {
    double vd = 0, vs = 0, hd = 0, hs = 0, steel = 0, ratio = 0;
    bool ok = false;
};

Pick Design(const Wall& w, const std::vector<double>& vd, const std::vector<double>& vs,
            const std::vector<double>& hd, const std::vector<double>& hs) {
    zem::RegisterDesignCodes();
    const auto input = Input(w, vd, vs, hd, hs);
    zem_us::CRcWallDesignACI318_19 calc;
    CZemOutput out;
    const bool ok = calc.Design(zem::link::CCalcType(), ZEM_MODE_DESIGN, {kAxialMoment}, *input, out);
    const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
    RC_ASSERT(Present(est));
    const CEstimateResultArray& a = est->GetResult(kAxialMoment);
    RC_ASSERT(a.size() == 1u);
    const auto* r = a.at(0).GetRebar<CMemberRebarWall>();
    RC_ASSERT(Present(r));
    const CRebarWall& bars = r->GetRebar();
    Pick p;
    p.vd = bars.Vertical.Dia.GetDia();
    p.vs = bars.Vertical.dSpace;
    p.hd = bars.Horizontal.Dia.GetDia();
    p.hs = bars.Horizontal.dSpace;
    p.steel = 2.0 * (bars.Vertical.Dia.GetArea() / p.vs + bars.Horizontal.Dia.GetArea() / p.hs) / w.h;
    p.ok = a.at(0).IsOK();
    p.ratio = a.at(0).GetRatio();
    RC_ASSERT(ok == p.ok);
    RC_ASSERT(FiniteNonNegative(p.ratio) && FiniteNonNegative(p.steel));
    return p;
}

// The pick is a pair of the criteria; designed alone it is judged the same;
// no pair of the criteria that passes alone has less steel; a pick flagged
// not OK is one no pair passes, and the heaviest.
RC_GTEST_PROP(AciWallDesign, PicksTheLightestPassingPair, ()) {
    const Wall w = *GenWall();
    const Pick p = Design(w, w.dias, w.spaces, w.dias, w.spaces);
    RC_TAG(p.ok ? "designed OK" : "flagged not OK");
    RC_LOG() << "picked D" << p.vd << " @ " << p.vs << ", D" << p.hd << " @ " << p.hs << ": steel " << p.steel
             << ", ratio " << p.ratio << std::endl;
    const Pick alone = Design(w, {p.vd}, {p.vs}, {p.hd}, {p.hs});
    RC_ASSERT((alone.ok == p.ok && Near(alone.ratio, p.ratio) && Near(alone.steel, p.steel)));
    for (double vd : w.dias)
        for (double vs : w.spaces)
            for (double hd : w.dias)
                for (double hs : w.spaces) {
                    const Pick q = Design(w, {vd}, {vs}, {hd}, {hs});
                    if (q.ok) RC_ASSERT((p.ok && q.steel >= p.steel * (1 - 1e-12)));
                    if (!p.ok) RC_ASSERT(q.steel <= p.steel * (1 + 1e-12));
                }
}

// More in-plane shear and moment (the axial force held) never makes the
// pick lighter: every judgement of a pair grows with the demand (Vu/φVn,
// Mu/φMn, and the minimum ratios of 11.6 above 0.5φVc).
RC_GTEST_PROP(AciWallDesign, MoreDemandNeverLightensThePick, ()) {
    const Wall w = *GenWall();
    const auto steel = [&](double k) {
        Wall x = w;
        x.vu *= k;
        x.mu *= k;
        return Design(x, w.dias, w.spaces, w.dias, w.spaces).steel;
    };
    const auto drop = FirstDrop(steel, 0.0, 2.0, 10);
    if (drop) RC_LOG() << "lighter at k " << *drop << std::endl;
    RC_ASSERT(!drop);
}

// ------------------------------------------------------------ silent inputs
// The law of silent inputs (silent_inputs.h) on the wall design: one pair of
// bars in the criteria, so the design judges that pair alone; its verdict is
// the pair's ratio and its flag (1 where it fails). A braced wall (both
// axes, lu the storey's height) in compression, outside a seismic system
// unless the input drawn says otherwise; without the design forces no
// verdict; without the whole wall's height (CWallParameter) at least as
// severe as at any height from the storey's to 30 m; a lightweight concrete
// without its factor as with the factor of its density (Table 19.2.4.1(a));
// a wall of a seismic-force-resisting system without its class as the worst
// of special, intermediate and ordinary; no bracing record as a braced wall.
struct SilentWall {
    double h = 0, lw = 0, storey = 0, whole = 0, fc = 0, fy = 0, nu = 0, vu = 0, mu = 0;
    double vd = 0, vs = 0, hd = 0, hs = 0;
    bool forces = true, braced = true;
    double density = 0, lambda = 0;
    bool record = true;  // the seismic record given
    bool seismic = false;
    int system = 0;
};

void showValue(const SilentWall& w, std::ostream& os) {
    os.precision(10);
    os << "h " << w.h << " lw " << w.lw << " storey " << w.storey << " whole " << w.whole << " fc " << w.fc << " fy "
       << w.fy << " Nu " << w.nu << " Vu " << w.vu << " Mu " << w.mu << "; vertical D" << w.vd << " @ " << w.vs
       << ", horizontal D" << w.hd << " @ " << w.hs;
}

rc::Gen<SilentWall> GenSilentWall() {
    return rc::gen::exec([] {
        SilentWall w;
        w.h = *Real(150, 400);
        w.lw = *Real(1000, 6000);
        w.storey = *Real(2500, 4500);
        w.whole = w.storey * *Real(1.0, 10.0);
        w.fc = *Real(21, 50);
        w.fy = *OneOf<double>({420.0, 500.0});
        const double ag = w.h * w.lw;
        w.nu = *Real(0.0, 0.15) * w.fc * ag;
        w.vu = *Real(0.0, 0.4) * std::sqrt(w.fc) * ag;
        w.mu = *Real(0.0, 0.15) * w.fc * ag * w.lw / 6.0;
        w.vd = *OneOf<double>({9.53, 12.7, 15.9, 19.1});
        w.hd = *OneOf<double>({9.53, 12.7, 15.9, 19.1});
        w.vs = *Real(150, 450);
        w.hs = *Real(150, 450);
        return w;
    });
}

Verdicts SilentWallDesign(const SilentWall& w) {
    zem::RegisterDesignCodes();
    Wall base;
    base.h = w.h, base.lw = w.lw, base.hw = w.storey, base.fc = w.fc, base.fy = w.fy;
    base.nu = w.nu, base.vu = w.vu, base.mu = w.mu;
    auto input = Input(base, {w.vd}, {w.vs}, {w.hd}, {w.hs});
    if (!w.forces) input->DeleteData(CForce1D::kType);
    if (w.density > 0.0) {
        auto* concrete = new CMaterialConcrete();
        concrete->Strength = w.fc;
        concrete->dDensity = w.density;
        input->DeleteData(CMaterialConcrete::kType);
        input->AddData(concrete);
    }
    if (w.lambda > 0.0) {
        auto* lw = new CLightWeightFactorDef();
        lw->bLambda = true;
        lw->dLambda = w.lambda;
        input->AddData(lw);
    }
    if (w.whole > 0.0) {
        auto* whole = new CWallParameter();
        whole->dWallDimension = w.whole;
        input->AddData(whole);
    }
    if (w.braced) {
        auto* braced = new CZemBraced();
        braced->bBracedY = braced->bBracedZ = true;
        input->AddData(braced);
    }
    auto* lu = new CUnbracedLength();
    lu->aEntry[0].dValue = lu->aEntry[1].dValue = w.storey;
    lu->aEntry[0].bFlag = lu->aEntry[1].bFlag = true;
    input->AddData(lu);
    auto* memb = new CMembType();
    memb->Material = ZEM_RC;
    memb->Element = MEMB_WALL;
    input->AddData(memb);
    if (w.record) {
        auto* seismic = new CSeismicProperty();  // outside a seismic system, or of the class drawn
        seismic->bSeismic = w.seismic;
        seismic->SystemType = w.system;
        input->AddData(seismic);
    }
    zem_us::CRcWallDesignACI318_19 calc;
    CZemOutput out;
    calc.Design(zem::link::CCalcType(), ZEM_MODE_DESIGN, {kAxialMoment}, *input, out);
    const auto* est = dynamic_cast<const CEstimateResult*>(out.GetData(OUTPUT_ESTIMATE));
    if (!est) return Verdicts::Refused("no design");
    const CEstimateResultArray& a = est->GetResult(kAxialMoment);
    if (a.size() != 1u) return Verdicts::Refused("no design");
    Verdicts v;
    v.Set("design ratio", a.at(0).GetRatio());
    v.Set("design flag", a.at(0).IsOK() ? 0.0 : 1.0);
    return v;
}

std::vector<Sample> EachWall(const SilentWall& w,
                             const std::vector<std::pair<std::string, std::function<void(SilentWall&)>>>& set) {
    std::vector<Sample> out;
    for (const auto& [label, apply] : set) {
        SilentWall s = w;
        apply(s);
        out.push_back({label, SilentWallDesign(s)});
    }
    return out;
}

RC_GTEST_PROP(SilentInputs, ConcreteWallDesignACI318M19, ()) {
    const SilentWall w = *GenSilentWall();
    const Verdicts whole = SilentWallDesign(w);
    RC_TAG(whole.WholeRefused() ? "refused" : whole.items.at("design flag") == 0.0 ? "passes" : "fails");
    using Set = std::vector<std::pair<std::string, std::function<void(SilentWall&)>>>;
    AssertSilentInputs({
        {"design forces",
         [&] {
             SilentWall none = w;
             none.forces = false;
             return SilentMustRefuse("design forces", SilentWallDesign(none));
         }},
        {"wall height",
         [&] {
             SilentWall none = w;
             none.whole = 0.0;
             Set heights;
             for (double k : {1.0, 2.0, 5.0})
                 heights.push_back({std::to_string(k * w.storey) + " mm", [k](SilentWall& s) { s.whole = k * s.storey; }});
             heights.push_back({"30 m", [](SilentWall& s) { s.whole = 30000.0; }});
             return SilentBreach("wall height", SilentWallDesign(none), EachWall(none, heights));
         }},
        {"lightweight factor",
         [&] {
             SilentWall none = w;
             none.density = 1500.0 + 600.0 * std::fmod(w.fc, 1.0);
             const double table = zem::core::LightweightFactorOfDensity(none.density);
             return SilentBreach("lightweight factor", SilentWallDesign(none),
                                 EachWall(none, Set{{"of the density", [table](SilentWall& s) { s.lambda = table; }}}));
         }},
        {"seismic record",
         [&] {
             SilentWall none = w;
             none.record = false;
             return SilentBreach(
                 "seismic record", SilentWallDesign(none),
                 EachWall(none, Set{{"no seismic system", [](SilentWall& s) { s.record = true, s.seismic = false; }},
                                    {"special", [](SilentWall& s) { s.record = s.seismic = true, s.system = 1; }},
                                    {"intermediate", [](SilentWall& s) { s.record = s.seismic = true, s.system = 2; }},
                                    {"ordinary", [](SilentWall& s) { s.record = s.seismic = true, s.system = 3; }}}));
         }},
        {"frame class",
         [&] {
             SilentWall none = w;
             none.seismic = true;
             none.system = 0;
             return SilentBreach("frame class", SilentWallDesign(none),
                                 EachWall(none, Set{{"special", [](SilentWall& s) { s.system = 1; }},
                                                    {"intermediate", [](SilentWall& s) { s.system = 2; }},
                                                    {"ordinary", [](SilentWall& s) { s.system = 3; }}}));
         }},
        {"bracing",
         [&] {
             SilentWall none = w;
             none.braced = false;
             return SilentBreach("bracing", SilentWallDesign(none),
                                 EachWall(none, Set{{"braced", [](SilentWall& s) { s.braced = true; }}}));
         }},
    });
}

}  // namespace props_rc_wall_design
