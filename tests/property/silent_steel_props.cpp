// Silent inputs of the steel checks (silent_inputs.h): the EN 1993-1-1 member
// check of the design code 0x08800000 (lengths, effective-length factors, the
// member's moment diagram, the section's making, the design forces) and the
// AISC 360-16 axial-strength item.
#include "silent_inputs.h"

#include "codes/eu/en1993_member.h"
#include "codes/eu/en1993_member_buckling.h"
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
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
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
    std::array<bool, 3> given{true, true, true};  // the entries of the unbraced lengths flagged
    double ky = 1, kz = 1;
    // braced against sway in the plane of buckling about y (z): a bracing
    // record saying so; neither: no record (a member that may sway)
    bool bracedY = false, bracedZ = false;
    double psi = 1;                          // end-moment ratio of the My diagram
    bool withForces = true, withLength = true, withUnbraced = true, withK = true, withDiagram = true;
};

void showValue(const Member& m, std::ostream& os) {
    os.precision(10);
    os << (m.making == 1 ? "rolled" : m.making == 2 ? "welded" : "making not given") << " I " << m.h << " x " << m.b
       << " x " << m.tw << " x " << m.tf << " r " << m.r << " " << m.grade << "; N " << m.n << " My " << m.my
       << " Mz " << m.mz << " Vz " << m.vz << "; L " << m.length << " Ly/Lz/Lb " << m.unbraced[0] << "/"
       << m.unbraced[1] << "/" << m.unbraced[2] << " ky/kz " << m.ky << "/" << m.kz << " braced y/z "
       << m.bracedY << "/" << m.bracedZ << " psi " << m.psi;
}

// Rolled and welded I sections 150 to 900 mm deep of S235 to S460, in
// compression from 5 to 60 % of N_pl and bending about both axes, members of
// 1 to 12 m, unbraced lengths of a quarter of the member to twice its length
// (the member of the model may be one piece of a longer unbraced length),
// braced against sway about y, z, both or neither, with the effective-length
// factors of their range (KRange).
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
        for (double& l : m.unbraced) l = *Real(0.25, 2.0) * m.length;
        m.bracedY = *rc::gen::arbitrary<bool>();
        m.bracedZ = *rc::gen::arbitrary<bool>();
        m.ky = m.bracedY ? *Real(0.5, 1.0) : *Real(1.0, 3.0);
        m.kz = m.bracedZ ? *Real(0.5, 1.0) : *Real(1.0, 3.0);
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
        for (int i = 0; i < 3; ++i) u->aEntry[i].bFlag = m.given[i], u->aEntry[i].dValue = m.given[i] ? m.unbraced[i] : 0.0;
        input.AddData(u);
    }
    if (m.withK) {
        auto* k = new CEffectiveLength();
        k->dKy = m.ky, k->dKz = m.kz;
        input.AddData(k);
    }
    if (m.bracedY || m.bracedZ) {
        auto* b = new CZemBraced();
        b->bBracedY = m.bracedY, b->bBracedZ = m.bracedZ;
        input.AddData(b);
    }
    if (m.withDiagram) {
        auto* diagram = new CForce1DMember();
        std::array<TForce6, 5> g{};
        for (int i = 0; i < 5; ++i) g[i].v[4] = m.my * (1.0 + (m.psi - 1.0) * i / 4.0);
        diagram->aGroup.push_back(g);
        input.AddData(diagram);
    }
}

// The verdicts of the design code's items.
Verdicts ItemsOf(const zem_eu::CStlMemberCheckEN1993& c) {
    using namespace zem_eu;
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

// The verdicts of the design code's items (recommended values).
Verdicts Check(const Member& m) {
    CZemInput input;
    BuildInput(m, input);
    return ItemsOf(zem_eu::CheckStlMemberEN1993(input, nullptr));
}

double NominalFy(const Member& m) {
    return m.grade == "S235" ? 235 : m.grade == "S275" ? 275 : m.grade == "S355" ? 355 : 460;
}

// The load's height, which no input of the design code or of the EC3
// report gives: a transverse load may act from the flange face below the
// shear centre to the one above (across z, from edge to edge along y). At
// the engine's input a caller that knows its loading gives C1, C2 and z_g;
// the law samples those of every row of ENV 1993-1-1 Tables F.1.1 and
// F.1.2 (k = 1) at heights -H, 0, +H. `tee`: about z, a T of the drawn
// flange over a stem of `stem` b (its major axis z, H = b/2); else the
// drawn I about y (H = h/2).
Verdicts LoadHeightCheck(const Member& m, bool tee, double stem,
                         const std::function<void(zem_eu::CStlMemberInputEN1993&)>& give) {
    const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
    double d[8] = {m.h, m.b, m.tw, m.tf, m.b, m.tf, m.r, 0.0};
    if (tee) d[0] = std::max(stem * m.b, 2.5 * m.tf), d[4] = d[5] = d[6] = 0.0;
    const auto kind = tee ? zem::lib::SECT_KIND_T : zem::lib::SECT_KIND_H;
    const auto making = tee || m.making == 1 ? zem::lib::MAKING_LEFT_BOTTOM : zem::lib::MAKING_CENTROID;
    const std::unique_ptr<zem::lib::IAlignedShape> shape(maker->MakeShape(kind, d, making));
    zem_eu::CStlMemberInputEN1993 in;
    if (!shape || !maker->MakeSectionProperty(kind, d, making, in.prop)) return Verdicts::Refused("no section");
    in.pShape = shape.get();
    in.dFy = NominalFy(m);
    in.dNEd = tee ? 0.0 : m.n, in.dMyEd = tee ? 0.0 : m.my, in.dMzEd = m.mz;
    in.dLcrY = in.dLcrZ = in.dLb = m.length;
    give(in);
    return ItemsOf(zem_eu::CheckStlMemberEN1993(in));
}

// The EC3 report's check of the drawn member as a rolled I, given its c1
// and, where `c2` is not negative, the load's C2 and height z_g.
Verdicts ReportCheck(const Member& m, double c1, double c2, double zg) {
    zem_eu::CEC3MemberInput in;
    in.sect = {m.h, m.b, m.tf, m.tw, m.r};
    in.dFy = NominalFy(m), in.dFu = in.dFy * 1.2;
    in.dNEd = m.n, in.dMyEd = m.my, in.dMzEd = m.mz, in.dVzEd = m.vz;
    in.dLcrY = in.dLcrZ = in.dLt = in.dLb = m.length;
    in.dC1 = c1;
    if (c2 >= 0.0) in.dC2 = c2, in.dZg = zg;
    zem_eu::CEC3MemberResult r;
    try {
        r = zem_eu::CheckMemberEN1993(in);
    } catch (const std::invalid_argument& e) {
        return Verdicts::Refused(e.what());
    }
    Verdicts v;
    const char* names[] = {"axial", "bending y", "bending z", "shear z", "shear y",
                           "6.2.9", "6.3.1", "6.3.2", "6.3.3"};
    for (int i = 0; i < zem_eu::EC3_CHECK_COUNT; ++i)
        v.Set(names[i], r.aNotChecked[i] ? std::nullopt : std::optional<double>(r.aRatio[i]));
    return v;
}

// C1 and C2 of the transverse loads a report's c1 may be read off (k = 1):
// ENV 1993-1-1:1992 Annex F Table F.1.2, and the later tables' values of the
// simply supported uniform load and mid-span point load (unverified: as
// NCCI SN003 is cited for them).
const double kTransverseC1C2[][2] = {{1.132, 0.459}, {1.285, 1.562}, {1.365, 0.553}, {1.565, 1.267},
                                     {1.046, 0.430}, {1.127, 0.454}, {1.348, 0.630}};

// The effective-length factors a member may have about y and z by its
// bracing: 0.5 to 1.0 braced against sway, 1.0 to 3.0 where it may sway;
// every pair of the ends and middles of the two ranges.
std::vector<std::pair<std::string, std::function<void(Member&)>>> KRange(const Member& m) {
    const auto range = [](bool braced) {
        return braced ? std::vector<double>{0.5, 0.75, 1.0} : std::vector<double>{1.0, 2.0, 3.0};
    };
    std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
    for (double ky : range(m.bracedY))
        for (double kz : range(m.bracedZ))
            set.push_back({"K " + std::to_string(ky) + "/" + std::to_string(kz), [ky, kz](Member& s) {
                               s.withK = true, s.ky = ky, s.kz = kz;
                           }});
    return set;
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
                                    s.withUnbraced = true;
                                    s.unbraced = {l, l, l};
                                }});
             return SilentBreach("lengths", Check(none), Each(none, Check, set));
         }},
        // Unbraced lengths not given (no record, or one entry not flagged),
        // the member's length given: the member of the model may be one piece
        // of a longer unbraced length, so the length may be a quarter of the
        // member's to twice it (and more); the member's length does not stand
        // in for it.
        {"unbraced lengths",
         [&] {
             Member none = m;
             const int entry = *rc::gen::inRange(-1, 3);  // -1: no record
             if (entry < 0) none.withUnbraced = false;
             else none.given[entry] = false;
             RC_TAG(entry < 0 ? "no unbraced-length record" : "unbraced length " + std::to_string(entry) + " not given");
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double f : {0.25, 0.5, 1.0, 1.5, 2.0})
                 set.push_back({std::to_string(f) + " L", [f, entry](Member& s) {
                     s.withUnbraced = true;
                     s.given = {true, true, true};
                     for (int i = 0; i < 3; ++i)
                         if (entry < 0 || i == entry) s.unbraced[i] = f * s.length;
                 }});
             // Annex B's k_zy falls as the slenderness about z grows
             // (Table B.2), so (6.62) of a member under little N may grow a
             // little as a length shortens: within 2 %.
             return SilentBreach("unbraced lengths", Check(none), Each(none, Check, set), 0.02);
         }},
        // No effective-length factors: those of the member's bracing, about
        // each axis: a braced member's 0.5 to 1.0 (its ends held against
        // translation), a member that may sway 1.0 to 3.0 (the sway mode,
        // EN 1993-1-1 5.2.2(3)(c), (8): a sway column pinned at its base has
        // K of 2 and more, without bound; 3.0 stands for the range) (KRange)
        {"effective-length factors",
         [&] {
             Member none = m;
             none.withK = false;
             return SilentBreach("effective-length factors", Check(none), Each(none, Check, KRange(none)), 0.02);
         }},
        // Effective-length factors of 0, which stand for "not given".
        {"effective-length factors of 0",
         [&] {
             Member none = m;
             none.ky = none.kz = 0.0;
             return SilentBreach("effective-length factors of 0", Check(none), Each(none, Check, KRange(none)), 0.02);
         }},
        // No moment diagram: any linear diagram of the design moment.
        {"moment diagram",
         [&] {
             Member none = m;
             none.withDiagram = false;
             std::vector<std::pair<std::string, std::function<void(Member&)>>> set;
             for (double psi : {-1.0, -0.75, -0.5, 0.0, 0.5, 1.0})
                 set.push_back({"psi " + std::to_string(psi), [psi](Member& s) { s.withDiagram = true, s.psi = psi; }});
             return SilentBreach("moment diagram", Check(none), Each(none, Check, set));
         }},
        // The load's height, never given, on the design code's road: with no
        // linear diagram, any loading of the tables at any height.
        {"load height",
         [&] {
             const bool tee = *rc::gen::arbitrary<bool>();
             const double stem = *Real(0.15, 0.4);
             const double H = tee ? m.b / 2.0 : m.h / 2.0;
             std::vector<Sample> samples;
             for (const zem_eu::SMomentFactorRow& row : zem_eu::MomentFactorRowsK1())
                 for (double z : row.dC2 > 0.0 ? std::vector<double>{-H, 0.0, H} : std::vector<double>{0.0})
                     samples.push_back({std::string(row.szLoading) + " at z_g " + std::to_string(z),
                                        LoadHeightCheck(m, tee, stem, [&](zem_eu::CStlMemberInputEN1993& in) {
                                            in.bFactorsGiven = true;
                                            (tee ? in.dC1z : in.dC1) = row.dC1;
                                            (tee ? in.dC2z : in.dC2) = row.dC2;
                                            (tee ? in.dZgz : in.dZg) = z;
                                        })});
             RC_TAG(tee ? "load height across z (T)" : "load height across y (I)");
             return SilentBreach(tee ? "load height across z" : "load height",
                                 LoadHeightCheck(m, tee, stem, [](zem_eu::CStlMemberInputEN1993&) {}), samples);
         }},
        // The EC3 report's c1 without its load height: every loading whose C1
        // the c1 may be, to the decimals it is given, at any height.
        {"load height of the report's c1",
         [&] {
             const std::vector<std::pair<double, int>> given = {{1.0, 2},   {1.13, 2},  {1.127, 3}, {1.132, 3}, {1.14, 2},
                                                     {1.29, 2},  {1.35, 2},  {1.348, 3}, {1.36, 2},  {1.37, 2},
                                                     {1.56, 2},  {1.563, 3}, {1.05, 2},  {1.88, 2}};
             const auto [c1, decimals] = *rc::gen::elementOf(given);
             const double half = 0.5 * std::pow(10.0, -decimals) + 1e-9, H = m.h / 2.0;
             std::vector<Sample> samples = {{"end moments", ReportCheck(m, c1, 0.0, H)}};
             for (const auto& row : kTransverseC1C2)
                 if (std::fabs(row[0] - c1) <= half)
                     for (double z : {-H, 0.0, H})
                         samples.push_back({"C2 " + std::to_string(row[1]) + " at z_g " + std::to_string(z),
                                            ReportCheck(m, c1, row[1], z)});
             return SilentBreach("load height of c1 " + std::to_string(c1), ReportCheck(m, c1, -1.0, 0.0), samples);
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
                                 Each(none, Check, {{"rolled", [](Member& s) { s.making = 1; }},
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
