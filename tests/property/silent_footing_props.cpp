// Silent inputs of the rigid footing (silent_inputs.h): a column whose plan
// sizes are not given (0). The moment and shear at each column face and the
// two-way shear at d / 2 from the faces are then taken at the column's
// centre line, the longest overhang and the smallest perimeter; the law
// holds each at least its largest over the column sizes a real column may
// have.
#include "silent_inputs.h"

#include "core/zem_force_rigid.h"
#include "def/input_kinds.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace props_silent_footing {

using namespace zem_props;
namespace def = zem::def;

struct Footing {
    double lx = 0, ly = 0, cx = 0, cy = 0;  // plan sizes; column centre from the footing's
    double p = 0, mx = 0, my = 0;           // column load, N and N mm
    double thickness = 0;
};

void showValue(const Footing& f, std::ostream& os) {
    os.precision(12);
    os << "footing " << f.lx << " x " << f.ly << " t " << f.thickness << " column at " << f.cx << ", " << f.cy
       << "; P " << f.p << " MX " << f.mx << " MY " << f.my;
}

// Footings of 1.2 to 5 m a side, 400 to 1200 thick, a column within the
// middle half, a load of 0.2 to 10 MN with a moment up to a sixth of P
// times the side (the load within the kern: the whole base in contact).
rc::Gen<Footing> GenFooting() {
    return rc::gen::exec([] {
        Footing f;
        f.lx = *Real(1200, 5000);
        f.ly = *Real(1200, 5000);
        f.cx = *Real(-0.1, 0.1) * f.lx;
        f.cy = *Real(-0.1, 0.1) * f.ly;
        f.thickness = *Real(400, 1200);
        f.p = *Real(2e5, 1e7);
        f.mx = *Real(-1.0, 1.0) * f.p * f.ly / 12.0;
        f.my = *Real(-1.0, 1.0) * f.p * f.lx / 12.0;
        return f;
    });
}

Verdicts Forces(const Footing& f, double column, double d) {
    def::CZemInput input;
    auto* members = new def::CMemberInfoArray();
    def::CMemberInfo m;
    m.nMemb = 12, m.nSectKind = def::CMemberInfo::SECT_RECT, m.dSize1 = f.lx, m.dSize2 = f.ly;
    members->aMember.push_back(m);
    m.nMemb = 2, m.dSize1 = column, m.dSize2 = column, m.dX = f.cx, m.dY = f.cy;
    members->aMember.push_back(m);
    input.AddData(members);
    auto* weights = new def::CForceConst();
    weights->dGammaFooting = 25e-6;
    input.AddData(weights);
    auto* section = new def::CSection();
    section->dH = f.thickness;
    input.AddData(section);
    def::CNodalLoad load;
    load.adLoad[def::CNodalLoad::FZ] = f.p;
    load.adLoad[def::CNodalLoad::MX] = f.mx;
    load.adLoad[def::CNodalLoad::MY] = f.my;
    zem::core::CZemForceRigidFoundation footing(load, input, false);
    if (!footing.Calc()) return Verdicts::Refused("not calculated");
    std::vector<def::CForce2D> faces;
    footing.GetMomentShearForce(faces);
    Verdicts v;
    const char* names[4] = {"-x", "+x", "-y", "+y"};
    for (std::size_t k = 0; k < faces.size() && k < 4; ++k) {
        v.Set(std::string("moment at face ") + names[k], k < 2 ? faces[k].Mx : faces[k].My);
        v.Set(std::string("shear at face ") + names[k], k < 2 ? faces[k].Sx : faces[k].Sy);
    }
    v.Set("two-way shear", footing.Get2WayShearForce(d));
    return v;
}

RC_GTEST_PROP(SilentInputs, RigidFooting, ()) {
    const Footing f = *GenFooting();
    const double d = *Real(0.5, 0.9) * f.thickness;
    const double most = 0.5 * std::min(f.lx, f.ly);
    std::vector<Sample> set;
    for (double k : {0.05, 0.25, 0.5, 1.0})
        set.push_back({"column " + std::to_string(k * most), Forces(f, k * most, d)});
    RC_ASSERT(!Forces(f, 0.0, d).WholeRefused());
    AssertSilentInputs({{"column size", [&] { return SilentBreach("column size", Forces(f, 0.0, d), set, 1e-9); }}});
}

}  // namespace props_silent_footing
