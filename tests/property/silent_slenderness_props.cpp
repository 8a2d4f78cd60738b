// Silent inputs of slenderness (silent_inputs.h): whether a concrete column's
// slenderness may be neglected (ACI 318-19 6.2.5 through the ACI-family
// calculator, EN 1992-1-1 5.8.3.1) and its moment magnifier (ACI 318-19
// 6.6.4.5, 6.6.4.6), under the member's lengths, effective-length factors,
// bracing and end moments.
#include "silent_inputs.h"

#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "def/zem_input.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "std_eu/slenderness_calculator_rcs_eu.h"
#include "std_us/member_slenderness.h"
#include "def/zem_result.h"
#include "std_us/part_moment_magnifier_rcs_us.h"
#include "std_us/slenderness_calculator_rcs_us.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace props_silent_slenderness {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;

// A rectangular column (mm, MPa, N) under an axial compression and end
// moments about y, with its unbraced length, member length, effective-length
// factor and bracing; each of these can be left out.
struct Column {
    double b = 0, h = 0, fc = 0, pu = 0, m2 = 0, r = 0;  // r: M1/M2 of the end moments
    double lu = 0, length = 0, k = 1;
    bool braced = true;
    bool withLu = true, withLength = true, withK = true, withBraced = true, withDiagram = true;
    // the P-M law's: the code's stress unit in MPa and length unit in mm
    // (stresses, lengths and forces are given in them), the hoop record (0
    // none, 1 tie, 2 spiral), the design forces, a record of a member
    // outside a seismic system
    double unit = 1.0, len = 1.0;
    int hoop = 0;
    bool withForces = true, nonSeismic = false;
};

void showValue(const Column& c, std::ostream& os) {
    os.precision(10);
    os << c.b << " x " << c.h << " fc " << c.fc << "; Pu " << c.pu << " M2 " << c.m2 << " M1/M2 " << c.r << "; lu "
       << c.lu << " L " << c.length << " k " << c.k << (c.braced ? " braced" : " sway");
}

rc::Gen<Column> GenColumn() {
    return rc::gen::exec([] {
        Column c;
        c.b = *Real(300, 800);
        c.h = *Real(300, 800);
        c.fc = *Real(21, 50);
        c.pu = *Real(0.05, 0.4) * c.fc * c.b * c.h;
        c.m2 = *Real(0.01, 0.1) * c.fc * c.b * c.h * c.h;
        c.r = *Real(-1.0, 1.0);
        c.length = *Real(2500, 6000);
        c.lu = *Real(0.8, 1.0) * c.length;
        c.braced = *rc::gen::element(false, true);
        c.k = c.braced ? *Real(0.5, 1.0) : *Real(1.0, 2.5);
        return c;
    });
}

std::unique_ptr<CZemInput> Input(const Column& c) {
    auto input = std::make_unique<CZemInput>();
    auto* shape = new CSectionShape();
    const double l = 1.0 / c.len;  // mm to the code's length unit
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(c.b * l, c.h * l, 0));
    input->AddData(shape);
    const double u = 1.0 / c.unit;                     // MPa to the code's stress unit
    const double force = u * l * l, moment = force * l;  // N and N·mm to the code's
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = c.fc * u;
    input->AddData(concrete);
    auto* r = new CSectionRebarColumn();
    TMainRebarColumn set;
    set.Dia = Bar(25.0 * l, 400.0 * u);
    set.Dia.Matl.dEs *= u;
    set.dCc = 60.0 * l;
    set.nRow = set.nCol = 3;
    r->Rebar.aMain = {set};
    input->AddData(r);
    if (c.withForces) {
        auto* f = new CForce1D();
        f->Fx = -c.pu * force;
        f->My = c.m2 * moment;
        input->AddData(f);
    }
    if (c.hoop > 0) {
        auto* hoop = new CShearHoopType();
        hoop->nType = c.hoop;
        input->AddData(hoop);
    }
    if (c.nonSeismic) input->AddData(new CSeismicProperty());  // bSeismic false
    if (c.withDiagram) {
        // one load case: five stations from M1 to M2, a straight line
        auto* member = new CForce1DMember();
        std::array<TForce6, 5> g{};
        for (int i = 0; i < 5; ++i) g[i].v[4] = c.m2 * moment * (c.r + (1.0 - c.r) * i / 4.0);
        member->aGroup = {g};
        input->AddData(member);
    }
    if (c.withLu) {
        auto* u = new CUnbracedLength();
        u->aEntry[0].bFlag = u->aEntry[1].bFlag = true;
        u->aEntry[0].dValue = u->aEntry[1].dValue = c.lu * l;
        input->AddData(u);
    }
    if (c.withLength) {
        auto* m = new CMembLength();
        m->dLength = c.length * l;
        input->AddData(m);
    }
    if (c.withK) {
        auto* k = new CEffectiveLength();
        k->dKy = k->dKz = c.k;
        input->AddData(k);
    }
    if (c.withBraced) {
        auto* b = new CZemBraced();
        b->bBracedY = b->bBracedZ = c.braced;
        input->AddData(b);
    }
    return input;
}

// kl/r over the limit below which slenderness may be neglected: the larger,
// the nearer the column is to needing its moments magnified; and the
// magnifier itself (ACI 318M-19 and KDS 2018; an unstable column, δ
// infinite, is the most severe verdict).
Verdicts Check(const Column& c) {
    zem::RegisterDesignCodes();
    const auto input = Input(c);
    Verdicts v;
    double k = 0, l = 0, r = 0;
    {
        std_us::CSlendernessCalculatorRcsUS us(*input, nullptr);
        const double use = us.GetSlenderUse(it::ZEM_AXIS_Y, k, l, r);
        const double limit = us.GetSlenderLimit(it::ZEM_AXIS_Y);
        v.Set("ACI kl/r over its limit", std::isfinite(use) && limit > 0.0 ? std::optional<double>(use / limit)
                                                                           : std::nullopt);
    }
    {
        std_eu::CSlendernessCalculatorRcsEU eu(nullptr, *input, nullptr);
        const double use = eu.GetSlenderUse(it::ZEM_AXIS_Y, k, l, r);
        const double limit = eu.GetSlenderLimit(static_cast<it::enZemResultItem>(0x2B090040));
        v.Set("EN 1992 lambda over its limit",
              std::isfinite(use) && std::isfinite(limit) && limit > 0.0 ? std::optional<double>(use / limit)
                                                                       : std::nullopt);
    }
    for (unsigned code : {0x04200003u, 0x00400001u}) {
        zem::core::CZemPartHelper helper(static_cast<enZemCode>(code), *input, nullptr);
        const auto* part =
            dynamic_cast<const std_us::IPartMomentMagnifierRcsUS*>(helper.GetPart<zem::core::IPartMomentMagnifier>());
        RC_ASSERT(Present(part));
        const double delta = part->GetDelta(it::ZEM_AXIS_Y, true);
        std::optional<double> d;
        if (!std::isnan(delta)) d = std::isinf(delta) ? 1e300 : delta;
        v.Set(code == 0x04200003u ? "ACI delta" : "KDS delta", d);
    }
    return v;
}

using Set = std::vector<std::pair<std::string, std::function<void(Column&)>>>;

RC_GTEST_PROP(SilentInputs, Slenderness, ()) {
    const Column c = *GenColumn();
    AssertSilentInputs({
        // No end moments: a braced column's end-moment ratio may be any of
        // -1 (double curvature) to 1 (single curvature).
        {"end moments",
         [&] {
             Column none = c;
             none.withDiagram = false;
             Set set;
             for (double r : {-1.0, -0.5, 0.0, 0.5, 1.0})
                 set.push_back({"M1/M2 " + std::to_string(r), [r](Column& s) { s.withDiagram = true, s.r = r; }});
             return SilentBreach("end moments", Check(none), Each(none, Check, set));
         }},
        // No bracing record: braced or not.
        {"bracing",
         [&] {
             Column none = c;
             none.withBraced = false;
             none.k = std::max(none.k, 1.0);  // a k either reading allows
             return SilentBreach("bracing", Check(none),
                                 Each(none, Check, {{"braced", [](Column& s) { s.withBraced = true, s.braced = true; }},
                                             {"sway", [](Column& s) { s.withBraced = true, s.braced = false; }}}));
         }},
        // A braced column without its effective-length factor: 0.5 to 1
        // (ACI 318-19 6.6.4.4.3: k = 1.0 permitted).
        {"effective-length factor of a braced column",
         [&] {
             Column none = c;
             none.braced = true;
             none.withK = false;
             Set set;
             for (double k : {0.5, 0.75, 1.0}) set.push_back({"k " + std::to_string(k), [k](Column& s) { s.withK = true, s.k = k; }});
             return SilentBreach("effective-length factor of a braced column", Check(none), Each(none, Check, set));
         }},
        // The unbraced length of a sway column's magnifier, and the
        // effective-length factor of a sway column, join this law with the
        // one reading of l_u and k every slenderness rule takes (ACI 318-19
        // 6.6.4.4.3: k of a sway member from the frame; 6.2.5: l_u between
        // the restraints).
    });
}

// The slender column's axial-moment check (std_us::CheckSlenderColumnPM: the
// P-M on the moments each axis's slenderness asks) of the ACI-family codes
// with no column check of their own, and of ACI 318-19 in psi, whose column
// check it is: ACI 318M-14, -11 and -08, KDS 41 20 00:2022, Thai 2021,
// Taiwan USD 112 (kgf/cm², cm), ACI 318-19, -14, -11 and -08 (psi, in). A
// column outside a seismic system; without its design forces no verdict;
// without its hoop record at least as severe as tied or spiral; without end
// moments, bracing or a braced column's k at least as severe as any value
// of theirs (the law above).
struct Edition {
    unsigned code;
    const char* name;
    double unit, len;  // the stress unit in MPa, the length unit in mm
};
const Edition kEditions[] = {{0x04200002u, "ACI 318M-14", 1.0, 1.0},
                             {0x04200001u, "ACI 318M-11", 1.0, 1.0},
                             {0x04200000u, "ACI 318M-08", 1.0, 1.0},
                             {0x00200001u, "KDS 41 20 00:2022", 1.0, 1.0},
                             {0x20200000u, "Thai 2021", 1.0, 1.0},
                             {0x1C208200u, "Taiwan USD 112", 0.0980665, 10.0},
                             {0x04204403u, "ACI 318-19", kPsi, kIn},
                             {0x04204402u, "ACI 318-14", kPsi, kIn},
                             {0x04204401u, "ACI 318-11", kPsi, kIn},
                             {0x04204400u, "ACI 318-08", kPsi, kIn}};

Verdicts SlenderPM(unsigned code, const Column& c) {
    zem::RegisterDesignCodes();
    const auto input = Input(c);
    CZemResult r;
    std::string why;
    if (!std_us::CheckSlenderColumnPM(static_cast<enZemCode>(code), *input, 0.01, 0.08, r, &why))
        return Verdicts::Refused(why);
    Verdicts v;
    const auto* data = dynamic_cast<const TResult<double>*>(r.GetData(it::AXIAL_COLUMN));
    std::optional<double> ratio;
    if (data) {
        std::vector<double> values;
        data->GetValues(values);
        if (values.size() > 1u) ratio = values[1] > 0.0 ? values[0] / values[1] : 1e300;
    }
    v.Set("P-M", ratio);
    return v;
}

RC_GTEST_PROP(SilentInputs, SlenderColumnPMEditions, ()) {
    const Edition& e = *rc::gen::elementOf(std::vector<Edition>(std::begin(kEditions), std::end(kEditions)));
    Column c = *GenColumn();
    c.braced = true;  // a sway column without its storey's figures has no verdict
    c.k = std::min(c.k, 1.0);
    c.unit = e.unit, c.len = e.len;
    c.nonSeismic = true;
    c.hoop = *rc::gen::inRange(1, 3);
    RC_LOG() << e.name << std::endl;
    const auto check = [&e](const Column& s) { return SlenderPM(e.code, s); };
    const Verdicts whole = check(c);
    RC_TAG(e.name, whole.WholeRefused() ? "refused" : "judged");
    const auto each = [&check](const Column& base, const Set& set) {
        std::vector<Sample> out;
        for (const auto& [label, apply] : set) {
            Column s = base;
            apply(s);
            out.push_back({label, check(s)});
        }
        return out;
    };
    AssertSilentInputs({
        {"design forces",
         [&] {
             Column none = c;
             none.withForces = false;
             return SilentMustRefuse("design forces", check(none));
         }},
        {"hoop type",
         [&] {
             Column none = c;
             none.hoop = 0;
             return SilentBreach("hoop type", check(none),
                                 each(none, {{"tie", [](Column& s) { s.hoop = 1; }},
                                             {"spiral", [](Column& s) { s.hoop = 2; }}}),
                                 1e-6);
         }},
        {"end moments",
         [&] {
             Column none = c;
             none.withDiagram = false;
             Set set;
             for (double r : {-1.0, -0.5, 0.0, 0.5, 1.0})
                 set.push_back({"M1/M2 " + std::to_string(r), [r](Column& s) { s.withDiagram = true, s.r = r; }});
             return SilentBreach("end moments", check(none), each(none, set), 1e-6);
         }},
        {"bracing",
         [&] {
             Column none = c;
             none.withBraced = false;
             none.k = std::max(none.k, 1.0);
             return SilentBreach("bracing", check(none),
                                 each(none, {{"braced", [](Column& s) { s.withBraced = true, s.braced = true; }},
                                             {"sway", [](Column& s) { s.withBraced = true, s.braced = false; }}}),
                                 1e-6);
         }},
        {"effective-length factor of a braced column",
         [&] {
             Column none = c;
             none.braced = true;
             none.withK = false;
             Set set;
             for (double k : {0.5, 0.75, 1.0})
                 set.push_back({"k " + std::to_string(k), [k](Column& s) { s.withK = true, s.k = k; }});
             return SilentBreach("effective-length factor of a braced column", check(none), each(none, set), 1e-6);
         }},
    });
}

}  // namespace props_silent_slenderness
