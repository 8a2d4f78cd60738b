// Torsion with shear of the ACI 318-19 beam check (SI): a beam with a
// torsion Tu never passes the check where the same beam fails the torsion
// rules of 22.7 (threshold 22.7.4.1, section 22.7.7.1, At/s and Al of
// 22.7.6.1, minimums 9.6.4.2 and 9.6.4.3, spacing 9.7.5.1), re-derived here
// from the clauses.
#include "laws.h"

#include "codes/us/aci318_19_rc_beam.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>
#include "non_seismic.h"

namespace props_rc_torsion_aci {

using namespace zem_props;
using namespace zem::def;
namespace it = zem::item;

struct TorsionBeam {
    double b = 0, h = 0, fc = 0, cc = 0, as = 0, fy = 0;
    double ab = 0, s = 0, fyt = 0;  // closed two-leg stirrup
    int skin = 0;                   // skin bars of 198.6 mm² per face
    double vu = 0, tu = 0;
};

void showValue(const TorsionBeam& m, std::ostream& os) {
    os.precision(17);
    os << m.b << " x " << m.h << " fc " << m.fc << " As " << m.as << " at " << m.cc << " fy " << m.fy
       << "; stirrups 2 x " << m.ab << " @ " << m.s << " fyt " << m.fyt << "; skin " << m.skin << " per face; Vu "
       << m.vu << " Tu " << m.tu;
}

// Webs 250 to 800 mm, depths 350 to 1200, f'c 21 to 100 MPa (past the 69
// of 22.7.2.1), bottom bars 0.5 % to 3 % of bw·d at 50 to 80 mm, two top
// bars there too, stirrups D10 to D16 at 75 to 300, fyt and fy past the
// 420 MPa of Table 20.2.2.4(a), 0 to 4 skin bars a face; Vu up to
// 0.6√f'c·bw·d, Tu up to 1.5 times the cracking torsion 0.33√f'c·Acp²/pcp.
rc::Gen<TorsionBeam> GenTorsionBeam() {
    return rc::gen::exec([] {
        TorsionBeam m;
        m.b = *Real(250, 800);
        m.h = *Real(350, 1200);
        m.fc = *Real(21, 100);
        m.cc = *Real(50, 80);
        m.as = *Real(0.005, 0.03) * m.b * (m.h - m.cc);
        m.fy = *OneOf<double>({420.0, 280.0, 500.0, 690.0});
        m.ab = *OneOf<double>({71.33, 126.7, 198.6});
        m.s = *Real(75, 300);
        m.fyt = *OneOf<double>({420.0, 280.0, 550.0});
        m.skin = *rc::gen::inRange(0, 5);
        const double d = m.h - m.cc;
        m.vu = *Real(0, 0.6) * std::sqrt(m.fc) * m.b * d;
        const double acp = m.b * m.h, pcp = 2.0 * (m.b + m.h);
        m.tu = *Real(0, 1.5) * 0.33 * std::sqrt(m.fc) * acp * acp / pcp;
        return m;
    });
}

TDia Round(double area, double fy) {
    TDia d;
    d.Geom.dArea = area;
    d.Geom.dDia = std::sqrt(4.0 * area / M_PI);
    d.Matl = TDiaMatl(fy, 200000.0);
    return d;
}

CZemInput Fill(const TorsionBeam& m) {
    CZemInput input;
    zem_test_fixtures::AddNonSeismic(input);  // a gravity beam
    auto* shape = new CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 0));
    input.AddData(shape);
    auto* concrete = new CMaterialConcrete();
    concrete->Strength = m.fc;
    input.AddData(concrete);
    auto* rebar = new CSectionRebarBeam();
    TMainRebarBeam bottom, top;
    bottom.Main.Dia = Round(m.as / 4.0, m.fy);
    bottom.nNum = 4;
    top.Main.Dia = Round(m.as / 4.0, m.fy);
    top.nNum = 2;
    bottom.dCc = top.dCc = m.cc;
    rebar->Rebar.aBot = {bottom};
    rebar->Rebar.aTop = {top};
    rebar->Rebar.nLegs = 2;
    rebar->Rebar.Stirrup.Dia = Round(m.ab, m.fyt);
    rebar->Rebar.Stirrup.dSpace = m.s;
    rebar->Rebar.Skin.Main.Dia = Round(198.6, m.fy);
    rebar->Rebar.Skin.nNum = m.skin;
    input.AddData(rebar);
    auto* force = new CForce1D();
    force->Fz = m.vu;
    force->Mx = m.tu;
    input.AddData(force);
    return input;
}

double First(const CZemResult& r, it::enZemResultItem item, int i) {
    const auto* data = dynamic_cast<const TResult<double>*>(r.GetData(item));
    RC_ASSERT(Present(data));
    std::vector<double> v;
    data->GetValues(v);
    RC_ASSERT(v.size() > static_cast<std::size_t>(i));
    return v[i];
}

// The largest demand-over-capacity ratio of the torsion rules (SI), with
// the check's own Vc (the shear laws hold it to Table 22.5.5.1).
double TorsionRulesRatio(const TorsionBeam& m, double vc) {
    const double phi = 0.75, d = m.h - m.cc, bw = m.b;
    const double fyt = std::min(m.fyt, 420.0), fy = std::min(m.fy, 420.0);
    const double acp = m.b * m.h, pcp = 2.0 * (m.b + m.h);
    const double phiTth = phi * 0.083 * std::min(std::sqrt(m.fc), 8.3) * acp * acp / pcp;  // 22.7.4.1, 22.7.2.1
    if (m.tu < phiTth) return 0.0;  // 9.5.4.1: may be neglected
    const double dbMain = std::sqrt(4.0 * m.as / 4.0 / M_PI), dbStirrup = std::sqrt(4.0 * m.ab / M_PI);
    const double axis = m.cc - dbMain / 2.0 - dbStirrup / 2.0;
    const double x1 = m.b - 2.0 * axis, y1 = m.h - 2.0 * axis;
    const double aoh = x1 * y1, ph = 2.0 * (x1 + y1), ao = 0.85 * aoh;
    const double at = m.tu / (phi * 2.0 * ao * fyt);                            // 22.7.6.1(a), θ 45°
    const double av = std::max(0.0, m.vu / phi - vc) / (fyt * d);               // 22.5.10.1
    const double minTrans = std::max(0.062 * std::sqrt(m.fc), 0.35) * bw / fyt;  // 9.6.4.2
    const double trans = std::max(av + 2.0 * at, minTrans) / (2.0 * m.ab / m.s);
    const double alMin = 0.42 * std::sqrt(m.fc) * acp / fy - std::max(at, 0.175 * bw / fyt) * ph * fyt / fy;
    const double al = std::max(at * ph * fyt / fy, alMin);                      // 22.7.6.1(b), 9.6.4.3
    const double alUse = 2.0 * m.skin * 198.6;
    const double stress = std::hypot(m.vu / (bw * d), m.tu * ph / (1.7 * aoh * aoh));
    const double limit = phi * (vc / (bw * d) + 0.66 * std::sqrt(m.fc));        // 22.7.7.1
    const double spacing = m.s / std::min(ph / 8.0, 300.0);                     // 9.7.5.1
    return std::max({trans, alUse > 0.0 ? al / alUse : (al > 0.0 ? 1e30 : 0.0), stress / limit, spacing});
}

RC_GTEST_PROP(RcBeamTorsionACI, NeverPassesWhereTheTorsionRulesFail, ()) {
    const TorsionBeam m = *GenTorsionBeam();
    zem::RegisterDesignCodes();
    CZemResult r;
    RC_ASSERT(zem_us::CRcBeamCalcACI318_19(false).CheckShear(Fill(m), r));
    const double vc = First(r, it::SHEAR_VALUE_Z, 0) / 0.75;
    const double rules = TorsionRulesRatio(m, vc);
    const double ratio = zem_us::CRcBeamCalcACI318_19::ShearRatio(r);
    RC_TAG(rules > 1.0 ? "torsion rules fail" : rules > 0.0 ? "torsion reinforcement suffices" : "below the threshold");
    RC_LOG() << "check " << ratio << " torsion rules " << rules << std::endl;
    RC_ASSERT(ratio >= rules * (1.0 - 1e-9));
}

}  // namespace props_rc_torsion_aci
