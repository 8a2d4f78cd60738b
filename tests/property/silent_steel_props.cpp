// Silent inputs of the steel checks (silent_inputs.h): the EN 1993-1-1 member
// check of the design code 0x08800000 (lengths, effective-length factors, the
// member's moment diagram, the section's making, the design forces) and the
// AISC 360-16 axial-strength item.
#include "silent_inputs.h"

#include "codes/eu/en1993_member_check.h"
#include "codes/us/aisc360_16_code.h"
#include "core/perform_item.h"
#include "core/zem_code.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "def/zem_input.h"
#include "def/zem_result.h"
#include "lib/sect_prop_maker.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace props_silent_steel {

using namespace zem_props;
using namespace zem::def;

// ---------------------------------------------------------------- EN 1993-1-1

// A rolled or welded I member (mm, N, N mm) of a grade of EN 10025-2, in
// compression and bending about both axes, with its lengths, effective-length
// factors and a linear moment diagram. Each optional input can be left out.
struct Member {
    double h = 0, b = 0, tw = 0, tf = 0, r = 0;
    int making = 1;  // 1 rolled, 2 welded, 0 not given
    std::string grade;
    double n = 0, my = 0, mz = 0, vz = 0;
    double length = 0;                       // member length
    std::array<double, 3> unbraced{};        // Ly, Lz, Lb
    double ky = 1, kz = 1;
    double psi = 1;                          // end-moment ratio of the My diagram
    bool withForces = true, withLength = true, withUnbraced = true, withK = true, withDiagram = true;
};

void showValue(const Member& m, std::ostream& os) {
    os.precision(10);
    os << (m.making == 1 ? "rolled" : m.making == 2 ? "welded" : "making not given") << " I " << m.h << " x " << m.b
       << " x " << m.tw << " x " << m.tf << " r " << m.r << " " << m.grade << "; N " << m.n << " My " << m.my
       << " Mz " << m.mz << " Vz " << m.vz << "; L " << m.length << " Ly/Lz/Lb " << m.unbraced[0] << "/"
       << m.unbraced[1] << "/" << m.unbraced[2] << " ky/kz " << m.ky << "/" << m.kz << " psi " << m.psi;
}

// Rolled and welded I sections 150 to 900 mm deep of S235 to S460, in
// compression from 5 to 60 % of N_pl and bending about both axes, lengths of
// 1 to 12 m with effective-length factors of a nonsway member (0.5 to 1).
rc::Gen<Member> GenMember() {
    return rc::gen::exec([] {
        Member m;
        m.making = *rc::gen::element(1, 2);
        m.h = *Real(150, 900);
        m.b = *Real(0.3, 1.0) * m.h;
        m.tf = *Real(8, 40);
        m.tw = *Real(0.4, 0.8) * m.tf;
        m.r = m.making == 1 ? *Real(0.8, 1.5) * m.tf : 0.0;
        m.grade = *rc::gen::element<std::string>("S235", "S275", "S355", "S460");
        const double area = 2.0 * m.b * m.tf + (m.h - 2.0 * m.tf) * m.tw;
        const double fy = m.grade == "S235" ? 235 : m.grade == "S275" ? 275 : m.grade == "S355" ? 355 : 460;
        m.n = -*Real(0.05, 0.6) * area * fy;
        m.my = *Real(0.0, 0.4) * fy * m.b * m.tf * m.h;
        m.mz = *Real(0.0, 0.15) * fy * m.tf * m.b * m.b / 2.0;
        m.vz = *Real(0.0, 0.3) * fy / std::sqrt(3.0) * m.h * m.tw;
        m.length = *Real(1000, 12000);
        for (double& l : m.unbraced) l = *Real(0.25, 1.0) * m.length;
        m.ky = *Real(0.5, 1.0);
        m.kz = *Real(0.5, 1.0);
        m.psi = *Real(-1.0, 1.0);
        return m;
    });
}

void BuildInput(const Member& m, CZemInput& input) {
    auto* s = new CSectionShape();
    s->SetShape(zem::link::CSectionBuilder::CreateH(m.b, m.h, m.tw, m.tf, m.b, m.tf, m.r, 0.0, m.making));
    input.AddData(s);
    auto* p = new CSectionProperty();
    const double d[8] = {m.h, m.b, m.tw, m.tf, m.b, m.tf, m.r, 0.0};
    zem::lib::IZemSectPropMaker::m_pInstance->MakeSectionProperty(
        zem::lib::SECT_KIND_H, d, m.making == 1 ? zem::lib::MAKING_LEFT_BOTTOM : zem::lib::MAKING_CENTROID, *p);
    input.AddData(p);
    auto* material = new CMaterial();
    material->strName = std::wstring(m.grade.begin(), m.grade.end());
    input.AddData(material);
    auto* steel = new CMaterialSteel();
    steel->Steel.dEs = 210000.0;
    input.AddData(steel);
    if (m.withForces) {
        auto* f = new CForce1D();
        f->Fx = m.n, f->My = m.my, f->Mz = m.mz, f->Fz = m.vz;
        input.AddData(f);
    }
    if (m.withLength) {
        auto* l = new CMembLength();
        l->dLength = m.length;
        input.AddData(l);
    }
    if (m.withUnbraced) {
        auto* u = new CUnbracedLength();
        for (int i = 0; i < 3; ++i) u->aEntry[i].bFlag = true, u->aEntry[i].dValue = m.unbraced[i];
        input.AddData(u);
    }
    if (m.withK) {
        auto* k = new CEffectiveLength();
        k->dKy = m.ky, k->dKz = m.kz;
        input.AddData(k);
    }
    if (m.withDiagram) {
        auto* diagram = new CForce1DMember();
        std::array<TForce6, 5> g{};
        for (int i = 0; i < 5; ++i) g[i].v[4] = m.my * (1.0 + (m.psi - 1.0) * i / 4.0);
        diagram->aGroup.push_back(g);
        input.AddData(diagram);
    }
}

// The verdicts of the design code's items (recommended values).
Verdicts Check(const Member& m) {
    using namespace zem_eu;
    CZemInput input;
    BuildInput(m, input);
    const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(input, nullptr);
    if (!c.bValid) return Verdicts::Refused(c.strWhy);
    Verdicts v;
    const std::pair<zem::item::enZemResultItem, const char*> items[] = {
        {stl_item::AXIAL, "axial (6.2.4, 6.3.1)"}, {stl_item::BEND_Y, "bending y"},
        {stl_item::BEND_Z, "bending z"},           {stl_item::LTB, "LTB (6.3.2)"},
        {stl_item::SHEAR_Z, "shear z"},            {stl_item::INTERACTION, "6.2.9"},
        {stl_item::MEMBER_INTERACTION, "6.3.3"}};
    for (const auto& [item, name] : items) {
        CZemResult result;
        std::optional<double> ratio;
        if (WriteStlMemberItem(c, item, result)) {
            std::vector<double> values;
            dynamic_cast<const TResult<double>*>(result.GetData(item))->GetValues(values);
            if (!values.empty()) ratio = values[0];
        }
        v.Set(name, ratio);
    }
    return v;
}

std::vector<Sample> Each(const Member& m, const std::vector<std::pair<std::string, std::function<void(Member&)>>>& set) {
    std::vector<Sample> out;
    for (const auto& [label, apply] : set) {
        Member s = m;
        apply(s);
        out.push_back({label, Check(s)});
    }
    return out;
}

// Lengths a member between restraints may have: 0.5 to 20 m.
const double kLengths[] = {500.0, 1000.0, 2000.0, 4000.0, 8000.0, 12000.0, 20000.0};

RC_GTEST_PROP(SilentInputs, EN1993Member, ()) {
    zem::RegisterDesignCodes();
    const Member m = *GenMember();
    AssertSilentInputs({
        // No length at all (neither member length nor unbraced lengths): any
        // length a member may have.
        {"lengths",
         [&] {
             Member none = m;
             none.withLength = none.withUnbraced = false;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double l : kLengths)
                 set.push_back({std::to_string(l) + " mm", [l](Member& s) {
                                    s.withLength = true;
                                    s.withUnbraced = false;
                                    s.length = l;
                                }});
             return SilentBreach("lengths", Check(none), Each(none, set));
         }},
        // Unbraced lengths not given: at most the member's length each.
        {"unbraced lengths",
         [&] {
             Member none = m;
             none.withUnbraced = false;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double f : {0.25, 0.5, 1.0})
                 set.push_back({std::to_string(f) + " L", [f](Member& s) {
                     s.withUnbraced = true;
                     s.unbraced = {f * s.length, f * s.length, f * s.length};
                 }});
             // Annex B's k_zy falls as the slenderness about z grows
             // (Table B.2), so (6.62) of a member under little N may grow a
             // little as a length shortens: within 2 %.
             return SilentBreach("unbraced lengths", Check(none), Each(none, set), 0.02);
         }},
        // No effective-length factors: those of a member the analysis's
        // forces leave between restraints, 0.5 to 1.
        {"effective-length factors",
         [&] {
             Member none = m;
             none.withK = false;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double k : {0.5, 0.7, 0.85, 1.0})
                 set.push_back({"K " + std::to_string(k), [k](Member& s) { s.withK = true, s.ky = s.kz = k; }});
             return SilentBreach("effective-length factors", Check(none), Each(none, set), 0.02);
         }},
        // Effective-length factors of 0, which stand for "not given".
        {"effective-length factors of 0",
         [&] {
             Member none = m;
             none.ky = none.kz = 0.0;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double k : {0.5, 1.0})
                 set.push_back({"K " + std::to_string(k), [k](Member& s) { s.withK = true, s.ky = s.kz = k; }});
             return SilentBreach("effective-length factors of 0", Check(none), Each(none, set), 0.02);
         }},
        // No moment diagram: any linear diagram of the design moment.
        {"moment diagram",
         [&] {
             Member none = m;
             none.withDiagram = false;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double psi : {-1.0, -0.75, -0.5, 0.0, 0.5, 1.0})
                 set.push_back({"psi " + std::to_string(psi), [psi](Member& s) { s.withDiagram = true, s.psi = psi; }});
             return SilentBreach("moment diagram", Check(none), Each(none, set));
         }},
        // The section's making not given: rolled or welded.
        {"making",
         [&] {
             Member none = m;
             none.making = 0;
             none.r = 0.0;
             // Annex B Table B.2's k_zy falls as n_z rises, so the worse
             // curve about z may lower (6.62) by a hair (seen: 1e-6 of it):
             // within 2 %, as for the lengths below
             return SilentBreach("making", Check(none),
                                 Each(none, {{"rolled", [](Member& s) { s.making = 1; }},
                                             {"welded", [](Member& s) { s.making = 2; }}}),
                                 0.02);
         }},
        // No design forces: any force the member may carry.
        {"design forces",
         [&] {
             Member none = m;
             none.withForces = false;
             return SilentMustRefuse("design forces", Check(none));
         }},
    });
}

}  // namespace props_silent_steel
