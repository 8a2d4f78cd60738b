// Silent inputs of the EN 1992-1-1 calculators (silent_inputs.h): the face
// in tension where the member moment gives no sign (CForce1D My 0), read by
// the effective depth and the tension steel of V_Rd,c and V_Rd,max (6.2.2(1),
// 6.2.3(3)), and the largest aggregate d_g of the least clear distance of
// bars (8.2(2)), under every annex row.
#include "laws.h"
#include "silent_inputs.h"

#include "codes/eu/en1992_annex.h"
#include "core/calculator_helper.h"
#include "core/rc_input_util.h"
#include "def/input_kinds.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace props_silent_en1992 {

using namespace zem_props;
namespace def = zem::def;

const auto kShearZ = static_cast<zem::item::enZemResultItem>(0x06072040u);

// A rectangular beam (mm, MPa) with bars at both faces, each face its own
// area and distance from the face to its bars' centroid; the member moment
// (0: not given) and the largest aggregate (0: not given).
struct Beam {
    unsigned code = 0;
    double b = 0, h = 0, fc = 0;
    double asTop = 0, ccTop = 0, asBot = 0, ccBot = 0;
    double my = 0, dg = 0, bar = 0;
};

void showValue(const Beam& m, std::ostream& os) {
    os.precision(12);
    os << std::hex << m.code << std::dec << " " << m.b << " x " << m.h << " fck " << m.fc << "; top " << m.asTop
       << " at " << m.ccTop << ", bottom " << m.asBot << " at " << m.ccBot << "; My " << m.my << " d_g " << m.dg
       << " bar " << m.bar;
}

// 200 to 1000 by 300 to 1500 mm, C20/25 to C50/60, each face 0.2 % to 2 %
// of b h at 40 to 100 mm, bars of 8 to 40 mm, any annex row.
rc::Gen<Beam> GenBeam() {
    return rc::gen::exec([] {
        Beam m;
        const auto& rows = zem_eu::GetEN1992AnnexTable();
        m.code = 0x08600000u + static_cast<unsigned>(rows[*rc::gen::inRange<std::size_t>(0, rows.size())].nAnnex);
        m.b = *Real(200, 1000);
        m.h = *Real(300, 1500);
        m.fc = *Real(20, 50);
        m.asTop = *Real(0.002, 0.02) * m.b * m.h;
        m.asBot = *Real(0.002, 0.02) * m.b * m.h;
        m.ccTop = *Real(40, 100);
        m.ccBot = *Real(40, 100);
        m.bar = *Real(8, 40);
        return m;
    });
}

def::TMainRebarBeam Row(double area, double cc) {
    def::TMainRebarBeam row;
    row.Main.Dia.Geom = def::TDiaGeom(area, 0.0, 25.0);  // one bar of the face's area
    row.Main.Dia.Matl = def::TDiaMatl(500.0, 200000.0);
    row.dCc = cc;
    row.nNum = 1;
    return row;
}

// V_Rd,c and V_Rd,max at the effective depth and tension steel the engine
// reads from the input (CArrdUtil), as 1/V (the larger, the more severe),
// and the least clear distance of the beam's bars (larger, more severe).
Verdicts Check(const Beam& m) {
    zem::RegisterDesignCodes();
    def::CZemInput input;
    auto* type = new def::CMembType();
    type->Material = def::ZEM_RC;
    type->Element = def::MEMB_BEAM;
    input.AddData(type);
    auto* shape = new def::CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 0));
    input.AddData(shape);
    auto* concrete = new def::CMaterialConcrete();
    concrete->Strength = m.fc;
    concrete->dAggregate = m.dg;
    input.AddData(concrete);
    auto* force = new def::CForce1D();
    force->My = m.my;
    input.AddData(force);
    auto* bars = new def::CSectionRebarBeam();
    bars->GetRebar().aTop.push_back(Row(m.asTop, m.ccTop));
    bars->GetRebar().aBot.push_back(Row(m.asBot, m.ccBot));
    input.AddData(bars);
    const zem::core::CArrdUtil util;
    const double d = util.GetEffectiveDepth(input, kShearZ), as = util.GetTensionSteel(input, kShearZ);
    zem::core::CCalculatorHelper helper(static_cast<def::enZemCode>(m.code), input, nullptr);
    RC_ASSERT(helper.GetShear() != nullptr && helper.GetSmax() != nullptr);
    const double vc = helper.GetShear()->GetVc(kShearZ, 0.0, d, as, nullptr);
    const double vmax = helper.GetShear()->GetVmax(kShearZ, d, nullptr);
    Verdicts v;
    const auto inverse = [](double x) { return std::isnan(x) ? std::optional<double>() : std::optional<double>(1.0 / x); };
    v.Set("1/V_Rd,c", inverse(vc));
    v.Set("1/V_Rd,max", inverse(vmax));
    v.Set("clear distance", helper.GetSmax()->CalcClearDistRebar(m.bar));
    v.Set("layer distance", helper.GetSmax()->CalcLayerDistRebar(m.bar));
    return v;
}

// Without the moment's sign either face may be in tension: V_Rd,c and
// V_Rd,max no larger than with the bottom or the top face in tension. Without
// d_g the least distances at least those of an aggregate of 8 to 32 mm (the
// largest of ordinary concrete, Table 4.2 note).
RC_GTEST_PROP(SilentInputs, EN1992FaceAndAggregate, ()) {
    const Beam m = *GenBeam();
    const auto with = [&m](double my, double dg) {
        Beam s = m;
        s.my = my, s.dg = dg;
        return Check(s);
    };
    AssertSilentInputs({
        {"the moment's sign",
         [&] {
             return SilentBreach("the moment's sign", with(0.0, 20.0),
                                 {{"sagging", with(1.0e6, 20.0)}, {"hogging", with(-1.0e6, 20.0)}});
         }},
        {"largest aggregate",
         [&] {
             std::vector<Sample> set;
             for (double dg : {8.0, 16.0, 20.0, 25.0, 32.0})
                 set.push_back({"d_g " + std::to_string(dg), with(1.0e6, dg)});
             return SilentBreach("largest aggregate", with(1.0e6, 0.0), set);
         }},
    });
}

}  // namespace props_silent_en1992
