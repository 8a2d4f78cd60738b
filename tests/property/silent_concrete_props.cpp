// Silent inputs of the concrete member checks (silent_inputs.h): beams of
// KDS 41 30 00:2018 and ACI 318M-19 (flexure, shear, torsion), columns of both
// (P-M and shear) and the KDS wall (shear, axial force, boundary elements).
#include "silent_inputs.h"

#include "calcbase/rc_column_check.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds41_30_00_2018_rc_column.h"
#include "codes/kr/kds41_30_00_2018_rc_wall.h"
#include "codes/us/aci318_19_rc_beam.h"
#include "codes/us/aci318_19_rc_column.h"
#include "core/lightweight_factor.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_input.h"
#include "def/zem_result.h"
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

namespace props_silent_concrete {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;

const double kPi = std::acos(-1.0);

// An item of a check's result and the ratio it stands for: value[num] over
// value[den] (demand over strength, required over provided, provided over
// a limit ...).
struct ItemRatio {
    it::enZemResultItem item;
    const char* name;
    int num, den;
};

// Each item of `items` the result holds, as its ratio; an item it does not
// hold (its check refused, or wrote none) is a refused item.
void Read(const CZemResult& r, bool ran, const std::vector<ItemRatio>& items, Verdicts& v) {
    for (const ItemRatio& i : items) {
        std::optional<double> ratio;
        const auto* data = ran ? dynamic_cast<const TResult<double>*>(r.GetData(i.item)) : nullptr;
        if (data) {
            std::vector<double> values;
            data->GetValues(values);
            if (static_cast<int>(values.size()) > std::max(i.num, i.den)) {
                const double a = values[i.num], b = values[i.den];
                ratio = b > 0.0 ? a / b : (a > 0.0 ? std::numeric_limits<double>::infinity() : 0.0);
            }
        }
        v.Set(i.name, ratio);
    }
}

TDia Bar(double dia, double fy) {
    TDia d;
    d.Geom.dDia = dia;
    d.Geom.dArea = kPi / 4.0 * dia * dia;
    d.Matl.dFy = fy;
    d.Matl.dEs = 200000.0;
    return d;
}


// What every concrete member of these laws may leave out.
struct Optional {
    bool forces = true;
    int exposure = -1;          // -1: no exposure record, else its value
    double density = 0.0;       // kg/m³ of the concrete (0: not given)
    double lambda = 0.0;        // the lightweight factor given (0: none)
    bool compressionBars = false;
    bool seismicRecord = true;  // the seismic record given (false: absent)
    bool seismic = false;       // a member of a seismic-force-resisting system
    int system = 0;             // its frame class (0: not given)
    double seismicShare = -1;   // share of Vu from the earthquake (-1: not given)
    int hoop = 0;               // 0 no record, 1 tie, 2 spiral
    int piloti = -1;            // -1 no CZemColumnPiloti, else its PilotiType
    // The code's stress unit in MPa and length unit in mm: the member is
    // drawn in mm, MPa and N and given to the check in its code's units
    // (US customary: psi, in, lbf); a density stays in kg/m³.
    double unit = 1.0, len = 1.0;
    double Stress(double mpa) const { return mpa / unit; }
    double Length(double mm) const { return mm / len; }
    double Force(double n) const { return n / (unit * len * len); }
    double Moment(double nmm) const { return nmm / (unit * len * len * len); }
};

// A bar of mm and MPa in the units of `o`.
TDia Bar(const Optional& o, double dia, double fy) {
    TDia d = Bar(o.Length(dia), o.Stress(fy));
    d.Matl.dEs = o.Stress(200000.0);
    return d;
}

void AddCommon(const Optional& o, double fc, CZemInput& input) {
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = o.Stress(fc);
    concrete->dDensity = o.density;
    input.AddData(concrete);
    if (o.exposure >= 0) {
        auto* e = new CBarExposureCondition();
        e->nExposure = o.exposure;
        input.AddData(e);
    }
    if (o.lambda > 0.0) {
        auto* lw = new CLightWeightFactorDef();
        lw->bLambda = true;
        lw->dLambda = o.lambda;
        input.AddData(lw);
    }
    if (o.compressionBars) {
        auto* option = new CCheckOption();
        option->bConsiderCompositeRebar = true;
        input.AddData(option);
    }
    if (o.seismicRecord) {
        auto* s = new CSeismicProperty();
        s->bSeismic = o.seismic;
        s->SystemType = o.seismic ? o.system : 0;
        input.AddData(s);
    }
    if (o.hoop > 0) {
        auto* h = new CShearHoopType();
        h->nType = o.hoop;
        input.AddData(h);
    }
    if (o.piloti >= 0) {
        auto* p = new CZemColumnPiloti();
        p->PilotiType = o.piloti;
        input.AddData(p);
    }
}

// ---------------------------------------------------------------- beams

// A rectangular beam (mm, MPa, N): bottom and top bars, closed stirrups and
// skin bars, under a sagging moment, shear, torsion and a small axial force.
struct Beam {
    double b = 0, h = 0, fc = 0, fy = 0, fyt = 0;
    double dbBot = 0, dbTop = 0, cc = 0, ds = 0, s = 0;
    int nBot = 0, nTop = 0, legs = 2, skin = 0;
    double mu = 0, vu = 0, tu = 0, nu = 0, ln = 0;
    Optional o;
};

void showValue(const Beam& m, std::ostream& os) {
    os.precision(10);
    os << m.b << " x " << m.h << " fc " << m.fc << " fy " << m.fy << " bottom " << m.nBot << " D" << m.dbBot
       << " top " << m.nTop << " D" << m.dbTop << " cc " << m.cc << " stirrups D" << m.ds << " @ " << m.s
       << " fyt " << m.fyt << " skin " << m.skin << "; Mu " << m.mu << " Vu " << m.vu << " Tu " << m.tu << " Nu "
       << m.nu << " ln " << m.ln;
}

rc::Gen<Beam> GenBeam() {
    return rc::gen::exec([] {
        Beam m;
        m.b = *Real(250, 600);
        m.h = *Real(400, 900);
        m.fc = *Real(21, 50);
        m.fy = *rc::gen::element(400.0, 500.0);
        m.fyt = *rc::gen::element(400.0, 500.0);
        m.dbBot = *rc::gen::element(19.0, 22.0, 25.0, 29.0);
        m.dbTop = *rc::gen::element(16.0, 19.0, 22.0);
        m.cc = *Real(50, 70);
        m.ds = *rc::gen::element(10.0, 13.0);
        m.s = *Real(100, 300);
        m.nBot = *rc::gen::inRange(2, 7);
        m.nTop = *rc::gen::inRange(2, 5);
        m.skin = *rc::gen::inRange(0, 3);
        const double d = m.h - m.cc;
        const double as = m.nBot * kPi / 4.0 * m.dbBot * m.dbBot;
        m.mu = *Real(0.1, 1.0) * 0.9 * as * m.fy * 0.9 * d;
        m.vu = *Real(0.1, 1.0) * 0.5 * std::sqrt(m.fc) * m.b * d;
        m.tu = *Real(0.0, 0.3) * std::sqrt(m.fc) / 12.0 * m.b * m.b * m.h;
        m.nu = *Real(-0.02, 0.02) * m.fc * m.b * m.h;
        // a tension the bottom bars can carry beside the moment: a beam, not
        // a tie (a tension reaching fy As leaves no flexure verdict to test)
        m.nu = std::max(m.nu, -0.5 * as * m.fy);
        m.ln = *Real(4000, 9000);
        return m;
    });
}

std::unique_ptr<CZemInput> BeamInput(const Beam& m) {
    auto input = std::make_unique<CZemInput>();
    auto* shape = new CSectionShape();
    const Optional& o = m.o;
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(o.Length(m.b), o.Length(m.h), 0));
    input->AddData(shape);
    auto* memb = new CMembType();
    memb->Material = ZEM_RC;
    memb->Element = MEMB_BEAM;
    input->AddData(memb);
    AddCommon(m.o, m.fc, *input);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam bot, top;
    bot.Main.Dia = Bar(o, m.dbBot, m.fy);
    bot.dCc = o.Length(m.cc);
    bot.nNum = m.nBot;
    top.Main.Dia = Bar(o, m.dbTop, m.fy);
    top.dCc = o.Length(m.cc);
    top.nNum = m.nTop;
    rebar->Rebar.aBot = {bot};
    rebar->Rebar.aTop = {top};
    rebar->Rebar.nLegs = m.legs;
    rebar->Rebar.Stirrup.Dia = Bar(o, m.ds, m.fyt);
    rebar->Rebar.Stirrup.dSpace = o.Length(m.s);
    rebar->Rebar.Skin.nNum = m.skin;
    rebar->Rebar.Skin.Main.Dia = Bar(o, 13.0, m.fy);
    input->AddData(rebar);
    if (m.o.forces) {
        auto* f = new CForce1D();
        f->My = o.Moment(m.mu);
        f->Fz = o.Force(m.vu);
        f->Mx = o.Moment(m.tu);
        f->Fx = -o.Force(m.nu);
        if (m.o.seismicShare >= 0.0) f->dSeis_Fz = m.o.seismicShare * o.Force(m.vu);
        input->AddData(f);
    }
    auto* length = new CMembLength();
    length->dLength = length->dNetLengthY = length->dNetLengthZ = o.Length(m.ln);
    input->AddData(length);
    return input;
}

const std::vector<ItemRatio> kFlexure = {
    {it::BEND_POS, "flexure +", 0, 1},          {it::BEND_NEG, "flexure -", 0, 1},
    {it::STRAIN_BEND_POS, "least strain +", 0, 1}, {it::STRAIN_BEND_NEG, "least strain -", 0, 1},
    {it::SMAX_CRACK_POS, "crack spacing +", 0, 1}, {it::SMAX_CRACK_NEG, "crack spacing -", 0, 1}};
const std::vector<ItemRatio> kShear = {{it::SHEAR_Z, "shear", 0, 1},
                                       {it::SHEAR_MAX_Z, "shear section limit", 0, 1},
                                       {it::SMAX_SHEAR_Z, "stirrup spacing", 0, 1},
                                       {it::ASV_SHEAR_Z, "least stirrups", 1, 0}};
const std::vector<ItemRatio> kTorsion = {{it::TORSION, "torsion", 0, 1},
                                         {it::TORSION_STRESS, "torsion stress", 0, 1},
                                         {it::TORSION_AST, "torsion transverse steel", 0, 1},
                                         {it::TORSION_ASL, "torsion longitudinal steel", 0, 1}};

Verdicts KdsBeam(const Beam& m) {
    zem::RegisterDesignCodes();  // the code's parts (the limit of fy, the stress block)
    const auto input = BeamInput(m);
    zem_kr::CRcBeamCalcKDS41_30_00_2018 calc;
    Verdicts v;
    for (bool positive : {true, false}) {
        CZemResult r;
        const bool ran = calc.CheckFlexure(*input, positive, r);
        Read(r, ran, {kFlexure[positive ? 0 : 1], kFlexure[positive ? 2 : 3], kFlexure[positive ? 4 : 5]}, v);
    }
    CZemResult shear, torsion;
    Read(shear, calc.CheckShear(*input, shear), kShear, v);
    Read(torsion, calc.CheckTorsion(*input, torsion), kTorsion, v);
    return v;
}

Verdicts AciBeam(const Beam& m) {
    zem::RegisterDesignCodes();
    const auto input = BeamInput(m);
    zem_us::CRcBeamCalcACI318_19 calc(m.o.unit != 1.0);  // the psi edition where the units are US
    Verdicts v;
    for (bool positive : {true, false}) {
        CZemResult r;
        const bool ran = calc.CheckFlexure(*input, positive, r);
        Read(r, ran, {kFlexure[positive ? 0 : 1], kFlexure[positive ? 2 : 3]}, v);
    }
    CZemResult shear;
    Read(shear, calc.CheckShear(*input, shear), kShear, v);
    return v;
}

// The silent inputs every concrete member of these laws shares. `check`
// gives the member's verdicts; `seismicClass` whether the check reads the
// frame class (no seismic record, or a declared seismic member whose class
// is not given).
template <class M>
std::vector<SilentInput> SharedInputs(const M& m, std::function<Verdicts(const M&)> check, bool seismicClass,
                                      bool densityTable) {
    using Set = std::vector<std::pair<std::string, std::function<void(M&)>>>;
    std::vector<SilentInput> inputs = {
        // No design forces: any force the member may carry.
        {"design forces",
         [=] {
             M none = m;
             none.o.forces = false;
             return SilentMustRefuse("design forces", check(none));
         }},
        // No exposure record: indoors (KDS 14 20 50 4.2.3, kcr 280) or
        // exposed (210).
        {"exposure",
         [=] {
             M none = m;
             none.o.exposure = -1;
             return SilentBreach("exposure", check(none),
                                 Each<M>(none, check,
                                         Set{{"interior", [](M& s) { s.o.exposure = 0; }},
                                             {"exposed", [](M& s) { s.o.exposure = 1; }}}));
         }},
        // Lightweight concrete (1 500 to 2 100 kg/m³) without its factor:
        // lambda by the aggregate, 0.75 (all-lightweight) to 0.85
        // (sand-lightweight, ACI 318-14 Table 19.2.4.2); where the edition
        // reads it off the density (ACI 318-19 Table 19.2.4.1(a)), the
        // density's.
        {"lightweight factor",
         [=] {
             M none = m;
             none.o.density = 1500.0 + 600.0 * std::fmod(m.fc, 1.0);
             none.o.lambda = 0.0;
             const double table = zem::core::LightweightFactorOfDensity(none.o.density);
             return SilentBreach("lightweight factor", check(none),
                                 Each<M>(none, check,
                                         densityTable ? Set{{"of the density", [table](M& s) { s.o.lambda = table; }}}
                                                      : Set{{"0.75", [](M& s) { s.o.lambda = 0.75; }},
                                                            {"0.85", [](M& s) { s.o.lambda = 0.85; }}}),
                                 1e-9);
         }},
        // Compression bars counted or not: the check's own option, both
        // readings plausible.
        {"compression-bar option",
         [=] {
             M none = m;
             none.o.compressionBars = false;
             return SilentBreach("compression-bar option", check(none),
                                 Each<M>(none, check, Set{{"on", [](M& s) { s.o.compressionBars = true; }}}), 1e-3);
         }},
    };
    if (seismicClass) {
        // No seismic record: the member may be outside every seismic system
        // or of any frame class.
        inputs.push_back({"seismic record", [=] {
                              M none = m;
                              none.o.seismicRecord = false;
                              return SilentBreach(
                                  "seismic record", check(none),
                                  Each<M>(none, check,
                                          Set{{"no seismic system",
                                               [](M& s) { s.o.seismicRecord = true, s.o.seismic = false; }},
                                              {"special", [](M& s) { s.o.seismicRecord = s.o.seismic = true, s.o.system = 1; }},
                                              {"intermediate",
                                               [](M& s) { s.o.seismicRecord = s.o.seismic = true, s.o.system = 2; }},
                                              {"ordinary",
                                               [](M& s) { s.o.seismicRecord = s.o.seismic = true, s.o.system = 3; }}}));
                          }});
        // A member of a seismic-force-resisting system whose frame class is
        // not given: special, intermediate or ordinary.
        inputs.push_back({"frame class", [=] {
                              M none = m;
                              none.o.seismic = true;
                              none.o.system = 0;
                              return SilentBreach("frame class", check(none),
                                                  Each<M>(none, check,
                                                          Set{{"special", [](M& s) { s.o.system = 1; }},
                                                              {"intermediate", [](M& s) { s.o.system = 2; }},
                                                              {"ordinary", [](M& s) { s.o.system = 3; }}}));
                          }});
    }
    return inputs;
}

// A law tests only the items the check gives a verdict on: the whole member
// (every input given, the forces' sign as drawn) has one for its flexure.
void RequireFlexureVerdict(const Verdicts& v) {
    RC_ASSERT(!v.WholeRefused());
    const auto at = v.items.find("flexure +");
    RC_ASSERT(at != v.items.end() && at->second.has_value());
}

RC_GTEST_PROP(SilentInputs, ConcreteBeamKDS2018, ()) {
    const Beam m = *GenBeam();
    RequireFlexureVerdict(KdsBeam(m));
    AssertSilentInputs(SharedInputs<Beam>(m, KdsBeam, true, false));
}

// ACI 318M-19 members also draw bars of 690 MPa (Grade 100, ACI 318-19
// Table 20.2.2.4(a)), above a special system's limit of 550 MPa, so the
// seismic record's absence is sampled against that limit too.
const std::vector<double> kAciFy = {400.0, 500.0, 690.0};

void AciBeamLaw(Beam m) {
    m.fy = *rc::gen::elementOf(kAciFy);
    RequireFlexureVerdict(AciBeam(m));
    std::vector<SilentInput> inputs = SharedInputs<Beam>(m, AciBeam, true, true);
    // The earthquake's share of Vu of a special moment frame's beam: Vg is
    // the rest (18.6.5.1); not given, Vg is the whole Vu.
    inputs.push_back({"seismic share of the shear", [m] {
                          Beam none = m;
                          none.o.seismic = true;
                          none.o.system = 1;
                          none.o.seismicShare = -1.0;
                          using Set = std::vector<std::pair<std::string, std::function<void(Beam&)>>>;
                          return SilentBreach("seismic share of the shear", AciBeam(none),
                                              Each<Beam>(none, AciBeam,
                                                         Set{{"0", [](Beam& s) { s.o.seismicShare = 0.0; }},
                                                             {"0.5", [](Beam& s) { s.o.seismicShare = 0.5; }},
                                                             {"1", [](Beam& s) { s.o.seismicShare = 1.0; }}}));
                      }});
    AssertSilentInputs(inputs);
}

RC_GTEST_PROP(SilentInputs, ConcreteBeamACI318M19, ()) { AciBeamLaw(*GenBeam()); }

// ACI 318-19 in US customary units (psi, in, lbf): the same beams, given to
// the check in its units.
RC_GTEST_PROP(SilentInputs, ConcreteBeamACI318US19, ()) {
    Beam m = *GenBeam();
    m.o.unit = kPsi, m.o.len = kIn;
    AciBeamLaw(m);
}

// ---------------------------------------------------------------- columns

// A rectangular column with bars on its perimeter and ties, under an axial
// compression, moments about both axes and shears along both.
struct Column {
    double b = 0, h = 0, fc = 0, fy = 0, db = 0, cc = 0, dt = 0, s = 0;
    int rows = 3, cols = 3;
    double pu = 0, my = 0, mz = 0, vy = 0, vz = 0, lu = 0;
    Optional o;
};

void showValue(const Column& c, std::ostream& os) {
    os.precision(10);
    os << c.b << " x " << c.h << " fc " << c.fc << " fy " << c.fy << " bars " << c.rows << "x" << c.cols << " D"
       << c.db << " cc " << c.cc << " ties D" << c.dt << " @ " << c.s << "; Pu " << c.pu << " My " << c.my << " Mz "
       << c.mz << " Vy " << c.vy << " Vz " << c.vz << " lu " << c.lu;
}

rc::Gen<Column> GenColumn() {
    return rc::gen::exec([] {
        Column c;
        c.b = *Real(300, 800);
        c.h = *Real(300, 800);
        c.fc = *Real(21, 60);
        c.fy = *rc::gen::element(400.0, 500.0);
        c.db = *rc::gen::element(19.0, 22.0, 25.0, 29.0);
        c.cc = *Real(50, 70);
        c.dt = *rc::gen::element(10.0, 13.0);
        c.s = *Real(100, 300);
        c.rows = *rc::gen::inRange(2, 5);
        c.cols = *rc::gen::inRange(2, 5);
        const double ag = c.b * c.h;
        c.pu = *Real(0.05, 0.5) * c.fc * ag;
        c.my = *Real(0.0, 0.1) * c.fc * ag * c.h;
        c.mz = *Real(0.0, 0.1) * c.fc * ag * c.b;
        c.vy = *Real(0.0, 0.4) * std::sqrt(c.fc) * ag;
        c.vz = *Real(0.0, 0.4) * std::sqrt(c.fc) * ag;
        c.lu = *Real(2500, 4500);
        return c;
    });
}

std::unique_ptr<CZemInput> ColumnInput(const Column& c) {
    auto input = std::make_unique<CZemInput>();
    auto* shape = new CSectionShape();
    const Optional& o = c.o;
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(o.Length(c.b), o.Length(c.h), 0));
    input->AddData(shape);
    auto* memb = new CMembType();
    memb->Material = ZEM_RC;
    memb->Element = MEMB_COLUMN;
    input->AddData(memb);
    AddCommon(c.o, c.fc, *input);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(o, c.db, c.fy);
    set.dCc = o.Length(c.cc);
    set.nRow = c.rows;
    set.nCol = c.cols;
    r->Rebar.aMain = {set};
    r->Rebar.Tie.Dia = Bar(o, c.dt, 400.0);
    r->Rebar.Tie.dSpace = o.Length(c.s);
    r->Rebar.nLegsVer = r->Rebar.nLegsHor = 2;
    input->AddData(r);
    if (c.o.forces) {
        auto* f = new CForce1D();
        f->Fx = -o.Force(c.pu), f->My = o.Moment(c.my), f->Mz = o.Moment(c.mz), f->Fy = o.Force(c.vy), f->Fz = o.Force(c.vz);
        input->AddData(f);
    }
    auto* length = new CMembLength();
    length->dLength = length->dNetLengthY = length->dNetLengthZ = o.Length(c.lu);
    input->AddData(length);
    return input;
}

const std::vector<ItemRatio> kPM = {{it::AXIAL_COLUMN, "P-M", 0, 1}};
const std::vector<ItemRatio> kColumnShear = {{it::SHEAR_COLUMN_1, "shear y", 0, 1},
                                             {it::SHEAR_COLUMN_2, "shear z", 0, 1},
                                             {it::SHEAR_MAX_COLUMN_1, "shear limit y", 0, 1},
                                             {it::SHEAR_MAX_COLUMN_2, "shear limit z", 0, 1},
                                             {it::SMAX_COLUMN_Y, "tie spacing y", 0, 1},
                                             {it::SMAX_COLUMN_Z, "tie spacing z", 0, 1}};

Verdicts KdsColumn(const Column& c) {
    zem::RegisterDesignCodes();
    const auto input = ColumnInput(c);
    Verdicts v;
    CZemResult pm;
    std::string why;
    Read(pm, zem::calcbase::CheckColumnPM(static_cast<enZemCode>(0x00400001), *input, 0.01, 0.08, pm, &why), kPM, v);
    zem_kr::CRcColumnCalcKDS41_30_00_2018 calc;
    CZemResult shear;
    const bool y = calc.CheckShear(*input, 1, shear);
    Read(shear, y, {kColumnShear[0], kColumnShear[2], kColumnShear[4]}, v);
    const bool z = calc.CheckShear(*input, 2, shear);
    Read(shear, z, {kColumnShear[1], kColumnShear[3], kColumnShear[5]}, v);
    return v;
}

Verdicts AciColumn(const Column& c) {
    zem::RegisterDesignCodes();
    const auto input = ColumnInput(c);
    Verdicts v;
    CZemResult pm;
    std::string why;
    const bool us = c.o.unit != 1.0;  // ACI 318-19 in psi, else ACI 318M-19
    Read(pm,
         zem::calcbase::CheckColumnPM(static_cast<enZemCode>(us ? 0x04204403 : 0x04200003), *input, 0.01, 0.08, pm, &why),
         kPM, v);
    for (int axis : {1, 2}) {
        zem_us::aci318_19::TColumnShear s;
        const bool ran = zem_us::aci318_19::ColumnShear(*input, axis, us, s);
        v.Set(axis == 1 ? "shear y" : "shear z", ran ? std::optional<double>(s.GetRatio()) : std::nullopt);
    }
    return v;
}

std::vector<SilentInput> ColumnInputs(const Column& c, std::function<Verdicts(const Column&)> check, bool aci) {
    std::vector<SilentInput> inputs = SharedInputs<Column>(c, check, true, aci);
    // No hoop record: tied or spiral (the spiral's phi and Pn,max are the
    // larger).
    inputs.push_back({"hoop type", [=] {
                          Column none = c;
                          none.o.hoop = 0;
                          using Set = std::vector<std::pair<std::string, std::function<void(Column&)>>>;
                          return SilentBreach("hoop type", check(none),
                                              Each<Column>(none, check,
                                                           Set{{"tie", [](Column& s) { s.o.hoop = 1; }},
                                                               {"spiral", [](Column& s) { s.o.hoop = 2; }}}),
                                              1e-6);
                      }});
    return inputs;
}

RC_GTEST_PROP(SilentInputs, ConcreteColumnKDS2018, ()) {
    const Column c = *GenColumn();
    std::vector<SilentInput> inputs = ColumnInputs(c, KdsColumn, false);
    // KDS 41 17 00: whether the column stands in a piloti or soft storey, for
    // a column of a frame class drawn (the piloti rules add to an ordinary
    // frame's).
    const int system = *rc::gen::inRange(1, 4);
    inputs.push_back({"piloti record", [c, system] {
                          Column none = c;
                          none.o.seismic = true;
                          none.o.system = system;
                          none.o.piloti = -1;
                          using Set = std::vector<std::pair<std::string, std::function<void(Column&)>>>;
                          return SilentBreach("piloti record", KdsColumn(none),
                                              Each<Column>(none, KdsColumn,
                                                           Set{{"not piloti", [](Column& s) { s.o.piloti = 0; }},
                                                               {"piloti", [](Column& s) { s.o.piloti = 1; }},
                                                               {"soft storey", [](Column& s) { s.o.piloti = 2; }}}));
                      }});
    AssertSilentInputs(inputs);
}

RC_GTEST_PROP(SilentInputs, ConcreteColumnACI318M19, ()) {
    Column c = *GenColumn();
    c.fy = *rc::gen::elementOf(kAciFy);
    AssertSilentInputs(ColumnInputs(c, AciColumn, true));
}

// ACI 318-19 in US customary units (psi, in, lbf).
RC_GTEST_PROP(SilentInputs, ConcreteColumnACI318US19, ()) {
    Column c = *GenColumn();
    c.fy = *rc::gen::elementOf(kAciFy);
    c.o.unit = kPsi, c.o.len = kIn;
    AssertSilentInputs(ColumnInputs(c, AciColumn, true));
}

}  // namespace props_silent_concrete
