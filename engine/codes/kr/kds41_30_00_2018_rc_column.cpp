#include "codes/kr/kds41_30_00_2018_rc_column.h"

#include "calcbase/rc_beam_flexure.h"
#include "calcbase/rc_column_check.h"
#include "codes/kr/kds41_30_00_2018_rc_beam.h"
#include "codes/kr/kds_rcs_calculators.h"
#include "codes/kr/kds_rules.h"
#include "codes/us/aci318_19_rc_capacity_design.h"
#include "core/lightweight_factor.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "lib/aligned_shape.h"
#include "lib/aligned_shapes.h"
#include "std_us/member_slenderness.h"
#include "std_us/rho_calculator_rcs_us.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zem_kr {

namespace kds2018 {

double ColumnRhoMin() {
    std_us::TRcsUSRatioRules r;
    GetKdsRatioRules(static_cast<zem::def::enZemCode>(0x00400001), r);
    return r.dColumnRhoMin;
}

double ColumnRhoMax(const CZemInput& input) {
    std_us::TRcsUSRatioRules r;
    GetKdsRatioRules(static_cast<zem::def::enZemCode>(0x00400001), r);
    return std_us::ColumnRhoMaxOf(r, input);
}

double ColumnTieSpacingLimit(double dbMainMin, double dbTie, double leastDimension) {
    return zem::calcbase::ColumnTieSpacingLimit(dbMainMin, dbTie, leastDimension);
}

bool ColumnShearReinforcementRequired(double vu, double phiVc) { return vu > phiVc / 2.0; }

}  // namespace kds2018

using zem::def::CForce1D;
using zem::def::CMaterialConcrete;
using zem::def::CRebarColumn;
using zem::def::CSectionRebarColumn;
using zem::def::CSectionShape;
using zem::def::CZemInput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::ZEM_MODE_CHECK;
using zem::def::enZemCode;
using zem::def::enZemMode;
namespace it = zem::item;


int CRcColumnCalcKDS41_30_00_2018::GetInputDataType(enZemMode mode, it::enZemResultItem item,
                                                    std::vector<DataType>& types) const {
    if (mode != ZEM_MODE_CHECK) return 0;
    if (item != it::PM_CHECK && item != it::SHEAR_COLUMN_1 && item != it::SHEAR_COLUMN_2) return 0;
    types = zem::calcbase::GetRcColumnCheckDataTypes();
    if (item != it::PM_CHECK) zem_us::aci318_19::AddCapacityDesignDataTypes(true, types);
    return static_cast<int>(types.size());
}

bool CRcColumnCalcKDS41_30_00_2018::CheckShear(const CZemInput& input, int axis, CZemResult& result) const {
    using namespace kds2018;
    const auto* shape = input.GetData<CSectionShape>();
    const auto* conc = input.GetData<CMaterialConcrete>();
    const auto* rc = input.GetData<CSectionRebarColumn>();
    if (!shape || !shape->GetShape() || !shape->GetShape()->GetIShape() || !conc || !rc ||
        rc->GetRebar().aMain.empty()) {
        std::fprintf(stderr, "KDS 41 30 00 column shear :: no section, concrete or reinforcement\n");
        return false;
    }
    const auto* f = input.GetData<CForce1D>();
    if (!f) {
        std::fprintf(stderr, "KDS 41 30 00 column shear :: no design forces\n");
        return false;
    }
    const zem::lib::IAlignedShape* s = shape->GetShape()->GetIShape();
    const CRebarColumn& bars = rc->GetRebar();
    const double b = s->GetWidth(), h = s->GetHeight();
    const double cc = bars.aMain.front().dCc;
    const bool round = dynamic_cast<const zem::lib::CAlignedShapeCircle*>(s) ||
                       dynamic_cast<const zem::lib::CAlignedShapePipe*>(s);
    // axis 1: shear along y, resisted across the width; axis 2: along z
    double bw = axis == 1 ? h : b;
    double d = (axis == 1 ? b : h) - cc;
    if (round) {
        // circular sections: bw = D, d = 0.8D (KDS 14 20 22 4.2.1(5))
        bw = b;
        d = 0.8 * b;
    }
    const double ag = zem::calcbase::GrossConcreteArea(s);
    double lambda = 1.0;
    std::string why;
    if (!zem::core::ReadLightweightFactor(input, lambda, &why)) {
        std::fprintf(stderr, "KDS 41 30 00 column shear :: %s\n", why.c_str());
        return false;
    }
    const double nu = -f->Fx;
    double vu = std::fabs(axis == 1 ? f->Fy : f->Fz);
    // The design shear of the column's frame (KDS 14 20 80, as ACI 318
    // 18.7.6, 18.4.3.1 and 18.3.3), Vc = 0 in a special frame's column
    // where 18.7.6.2.1 says so
    namespace cd = zem_us::aci318_19;
    cd::TCapacityShear capacity;
    if (!cd::ColumnCapacityDesignShear(static_cast<enZemCode>(0x00400001), input, axis, capacity, &why)) {
        std::fprintf(stderr, "KDS 41 30 00 column shear :: capacity-design shear :: %s\n", why.c_str());
        return false;
    }
    if (capacity.eRule != cd::FrameShearRule::None) vu = capacity.dVe;
    const int legs = axis == 1 ? bars.nLegsVer : bars.nLegsHor;
    const double av = legs * bars.Tie.Dia.GetArea();
    const double fyt = ShearBarYieldLimit(bars.Tie.Dia.Matl.dFy);
    const double sp = bars.Tie.dSpace;
    const double phi = zem_kr::kds::PhiShear();
    const double vc = ag > 0.0 && !capacity.bNoVc ? ConcreteShear(conc->Strength, lambda, bw, d, nu, ag) : 0.0;
    const double vs = StirrupShear(av, fyt, d, sp);
    const double v1 = phi * vc, v2 = phi * vs;
    const double vnMax = phi * SectionShearLimit(vc, conc->Strength, bw, d);
    const double vsReq = std::max(0.0, vu / phi - vc);
    const double sReq = vsReq > 0.0 ? av * fyt * d / vsReq : 0.0;
    double dbMin = bars.aMain.front().Dia.GetDia();
    for (const auto& set : bars.aMain) dbMin = std::min(dbMin, set.Dia.GetDia());
    double sMax = ColumnTieSpacingLimit(dbMin, bars.Tie.Dia.GetDia(), std::min(b, h));
    // Where the shear asks for shear reinforcement the ties are it: the
    // spacing of 4.3.2 as well (d/2 and 600 mm, halved above (1/3)√fck·bw·d)
    if (ColumnShearReinforcementRequired(vu, v1))
        sMax = std::min(sMax, MaxStirrupSpacing(d, vsReq, vs, conc->Strength, bw));

    result.SetValues(axis == 1 ? it::SHEAR_COLUMN_1 : it::SHEAR_COLUMN_2, {vu, v1 + v2});
    result.SetValues(axis == 1 ? it::SHEAR_MAX_COLUMN_1 : it::SHEAR_MAX_COLUMN_2, {vu, vnMax});
    result.SetValues(axis == 1 ? it::SHEAR_VALUE_COLUMN_1 : it::SHEAR_VALUE_COLUMN_2, {v1, v2});
    result.SetValues(axis == 1 ? it::SMAX_COLUMN_Y : it::SMAX_COLUMN_Z, {sp, sMax});
    result.SetValues(axis == 1 ? it::SREQ_COLUMN_1 : it::SREQ_COLUMN_2, {sReq});
    // 4.3.3(1): the least ties where Vu > φVc/2, max(0.0625√fck, 0.35)·bw/fyt
    const double avMin = ColumnShearReinforcementRequired(vu, v1) ? AvMinPerLength(conc->Strength, bw, fyt) : 0.0;
    result.SetValues(axis == 1 ? it::ASV_COLUMN_1 : it::ASV_COLUMN_2, {sp > 0.0 ? av / sp : 0.0, avMin});
    if (capacity.eRule != cd::FrameShearRule::None)
        result.SetValues(axis == 1 ? cd::VE_COLUMN_1 : cd::VE_COLUMN_2,
                         {vu, capacity.dVEarthquake, capacity.dMpr, capacity.dPAtMpr, capacity.bPeak ? 1.0 : 0.0});
    return true;
}

bool CRcColumnCalcKDS41_30_00_2018::Check(const zem::link::CCalcType&, const zem::link::TResultInputList& inputs,
                                          CZemResult& result) {
    bool ok = !inputs.empty();
    for (const auto& pair : inputs) {
        const CZemInput* input = pair.GetData();
        const it::enZemResultItem item = pair.GetEnum();
        bool done = false;
        std::string why;
        if (input && item == it::PM_CHECK) {
            std::string notes;
            done = std_us::CheckSlenderColumnPM(static_cast<enZemCode>(0x00400001), *input, kds2018::ColumnRhoMin(),
                                                kds2018::ColumnRhoMax(*input), result, &why, &notes);
            if (!done) std::fprintf(stderr, "KDS 41 30 00 column P-M :: %s\n", why.c_str());
            if (done && !notes.empty()) std::fprintf(stderr, "KDS 41 30 00 column P-M :: %s\n", notes.c_str());
        } else if (input && item == it::SHEAR_COLUMN_1) {
            done = CheckShear(*input, 1, result);
        } else if (input && item == it::SHEAR_COLUMN_2) {
            done = CheckShear(*input, 2, result);
        } else {
            std::fprintf(stderr, "KDS 41 30 00 column :: NO CHECK OF ITEM 0x%08X\n", static_cast<unsigned>(item));
        }
        ok = done && ok;
    }
    return ok;
}

}  // namespace zem_kr
