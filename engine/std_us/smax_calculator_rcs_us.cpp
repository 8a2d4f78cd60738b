#include "std_us/smax_calculator_rcs_us.h"

#include "calcbase/rc_beam_flexure.h"
#include "core/lightweight_factor.h"
#include "core/rc_beam_data.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "lib/aligned_shape.h"
#include "lib/section_shape_typical.h"
#include "std_us/part_skin_bar_space_limit_rcs_us.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace std_us {

using zem::def::CMaterialConcrete;
using zem::def::CMembType;
using zem::def::CRebarBeam;
using zem::def::CSectionRebarBeam;
using zem::def::CSectionRebarColumn;
using zem::def::CSectionShape;
using zem::def::CZemInput;
using zem::def::MEMB_COLUMN;
using zem::def::TMainRebarColumn;
using zem::def::enZemCode;
namespace it = zem::item;

CSmaxCalculatorRcsUS::CSmaxCalculatorRcsUS(const enZemCode& code, const CZemInput& input,
                                           const zem::core::CZEMResultBase* result, const TRcsUSSpacingRules& rules)
    : m_code(code), m_input(input), m_rules(rules), m_parts(m_code, input, result) {}

namespace {

const zem::lib::IAlignedShape* SmaxOutline(const CZemInput& input) {
    const auto* shape = input.GetData<CSectionShape>();
    return shape && shape->GetShape() ? shape->GetShape()->GetIShape() : nullptr;
}

// Face to main-bar centre of the input's beam (bottom row) or column bars.
double MainBarCover(const CZemInput& input) {
    if (const auto* beam = input.GetData<CSectionRebarBeam>())
        if (!beam->GetRebar().aBot.empty()) return beam->GetRebar().aBot.front().dCc;
    if (const auto* column = input.GetData<CSectionRebarColumn>())
        if (!column->GetRebar().aMain.empty()) return column->GetRebar().aMain.front().dCc;
    return 0.0;
}

}  // namespace

double CSmaxCalculatorRcsUS::Fc() const {
    const auto* concrete = m_input.GetData<CMaterialConcrete>();
    return concrete ? concrete->Strength : 0.0;
}

double CSmaxCalculatorRcsUS::ShearFc() const {
    const double fc = Fc();
    const double cap = m_rules.dSqrtFcMax;
    return cap > 0.0 ? std::min(fc, cap * cap) : fc;
}

double CSmaxCalculatorRcsUS::SectionWidth() const {
    const zem::lib::IAlignedShape* outline = SmaxOutline(m_input);
    return outline ? outline->GetWidth() : 0.0;
}

bool CSmaxCalculatorRcsUS::IsColumn() const {
    const auto* memb = m_input.GetData<CMembType>();
    return memb && memb->Element == MEMB_COLUMN;
}

double CSmaxCalculatorRcsUS::StirrupStrengthNeeded(double dVu, double dVc) const {
    return std::max(0.0, dVu / m_rules.dPhiShear - dVc);
}

bool CSmaxCalculatorRcsUS::NoSpacingServes(double vsReq, double dD) const {
    return vsReq > zem::calcbase::StirrupShearLimit(ShearFc(), SectionWidth(), dD, m_rules.dVsMax);
}

double CSmaxCalculatorRcsUS::CalcSmaxBeam(it::enZemResultItem, double dVu, double dVc, double, double dD) const {
    const double bw = SectionWidth();
    const double vsReq = StirrupStrengthNeeded(dVu, dVc);
    if (NoSpacingServes(vsReq, dD)) return NO_SPACING_SERVES;
    // the input's stirrups: legs × bar, fyt within the code's shear-bar
    // limit (ACI 318-19 Table 20.2.2.4(a); KDS 14 20 22), as the checks take it
    double av = 0.0, fyt = 0.0, spacing = 0.0;
    if (const auto* beam = m_input.GetData<CSectionRebarBeam>()) {
        const CRebarBeam& bars = beam->GetRebar();
        av = bars.nLegs * bars.Stirrup.Dia.GetArea();
        const zem::core::IPartMaterialStrengthRcs* matl = m_parts.GetMaterialStrength();
        const double fy = bars.Stirrup.Dia.Matl.dFy;
        fyt = matl ? matl->GetDesignfy(fy, it::ITEM_TYPE_SHEAR) : fy;
        spacing = bars.Stirrup.dSpace;
    }
    // the Vs the limit halves on, as the code's beam check reads it
    const double vsGiven = spacing > 0.0 ? av * fyt * dD / spacing : 0.0;
    const double vsHalving = zem::calcbase::SpacingHalvingShear(vsReq, vsGiven, m_rules.bHalveOnRequiredVs);
    double s = zem::calcbase::MaxStirrupSpacing(dD, vsHalving, ShearFc(), bw, m_rules.dSmaxAbs, m_rules.dVsHalf);
    if (vsReq > 0.0) {
        const double sReq = av * fyt * dD / vsReq;
        if (sReq > 0.0) s = std::min(s, sReq);
    }
    return s;
}

double CSmaxCalculatorRcsUS::CalcSmaxColumn(const it::enZemResultItem& item, double dVu, double dVc, double dVs,
                                            double dD) const {
    if (item != it::SMAX_COLUMN_Y && item != it::SMAX_COLUMN_Z) return CalcSmaxBeam(item, dVu, dVc, dVs, dD);
    // The ties are the column's shear reinforcement too (ACI 318-19 10.7.6.5.1):
    // past the section limit of 22.5.1.2 no tie spacing serves either.
    if (NoSpacingServes(StirrupStrengthNeeded(dVu, dVc), dD)) return NO_SPACING_SERVES;
    const auto* column = m_input.GetData<CSectionRebarColumn>();
    const zem::lib::IAlignedShape* outline = SmaxOutline(m_input);
    if (!column || !outline) return 0.0;
    double dbMin = 0.0;
    for (const TMainRebarColumn& row : column->GetRebar().aMain)
        if (row.GetNumBars() > 0 && (dbMin == 0.0 || row.Dia.GetDia() < dbMin)) dbMin = row.Dia.GetDia();
    const double tie = column->GetRebar().Tie.Dia.GetDia();
    const double least = std::min(outline->GetWidth(), outline->GetHeight());
    return zem::calcbase::ColumnTieSpacingLimit(dbMin, tie, least);
}

enCaseSmaxUS CSmaxCalculatorRcsUS::GetSmaxCase(const it::EN_ZEM_AXIS_TYPE&, double dVs, double dBw, double dD) const {
    return dVs > m_rules.dVsHalf * std::sqrt(ShearFc()) * dBw * dD ? ExceedVc4 : NotExceedVc4;
}

enStirrupRequired CSmaxCalculatorRcsUS::GetStirrupRequiredType(it::enZemResultItem item, double dVu, double dPhiVc,
                                                              double) const {
    double threshold = 0.5 * dPhiVc;
    if (m_rules.dMinShear > 0.0) {
        const zem::lib::IAlignedShape* outline = SmaxOutline(m_input);
        const double cover = MainBarCover(m_input);
        double bw = 0.0, d = 0.0;
        if (outline) {
            // shear along y: web across the height, depth across the width
            const bool y = it::CZemItemUtil::GetShearAxis(item) == it::ZEM_AXIS_Y;
            bw = y ? outline->GetHeight() : outline->GetWidth();
            d = (y ? outline->GetWidth() : outline->GetHeight()) - cover;
            if (!y && m_input.GetData<CSectionRebarBeam>()) {
                // a beam's d as its shear check reads it: the face the moment
                // puts in tension, without a sign the one of the lower
                // threshold (the shallower; 0, any shear, without bars there)
                zem::core::TRcBeamData faces;
                faces.dH = outline->GetHeight();
                faces.ReadShearFaces(m_input);
                d = faces.LeastOverShearFaces([&](bool top) { return top ? faces.dDTop : faces.dDBot; });
            }
        }
        // A lightweight-concrete factor outside (0, 1] is refused; this
        // answer cannot refuse, so it takes the decision's safe side: the
        // minimum stirrups are due under any shear.
        double lambda = 1.0;
        std::string why;
        if (!zem::core::ReadLightweightFactor(m_input, lambda, &why)) {
            std::fprintf(stderr, "stirrups required :: %s\n", why.c_str());
            lambda = 0.0;
        }
        const double least = m_rules.dPhiShear * m_rules.dMinShear * lambda * std::sqrt(Fc()) * bw * d;
        threshold = m_rules.bMinShearAlsoHalfPhiVc ? std::min(threshold, least) : least;
    }
    if (dVu <= threshold) return Not;
    return dVu <= dPhiVc ? Minimum : Force;
}

double CSmaxCalculatorRcsUS::GetSmaxBeamCrack(const it::enZemResultItem& item) const {
    const auto* skin = m_parts.GetPart<IPartSkinBarSpaceLimitRcsUS>();
    const auto* beam = m_input.GetData<CSectionRebarBeam>();
    if (!skin || !beam) return 0.0;
    // the row nearest the tension face, as the beam checks read it
    const auto* outer = zem::calcbase::CrackControlRow(beam->GetRebar(), item);
    if (!outer) return 0.0;
    const double cc = outer->dCc - outer->Main.Dia.GetRadius();  // clear cover of the tension bars
    const double fs = skin->Getfs(TENS_STRENGTH_TWO_THIRDS_FY, item);
    return skin->CalcSpaceLimit(item, skin->GetSpace(item, fs, cc));
}

double CSmaxCalculatorRcsUS::CalcClearDistRebar(double dDia) const {
    const double aggregate = 4.0 / 3.0 * m_rules.dAggregate;
    // 25.2.3 (columns) asks at least what 25.2.1 (beams) does: a member
    // whose kind is not given (no CMembType) takes the column's
    if (IsColumn() || !m_input.GetData<CMembType>()) return std::max({m_rules.dClearColumn, 1.5 * dDia, aggregate});
    return zem::calcbase::MinClearBarSpacing(m_rules.dClearBeam, dDia, m_rules.dAggregate);
}

double CSmaxCalculatorRcsUS::CalcLayerDistRebar(double dDia) const { return m_rules.dClearLayer + dDia; }

}  // namespace std_us
