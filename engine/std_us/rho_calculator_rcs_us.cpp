#include "std_us/rho_calculator_rcs_us.h"

#include "calcbase/rc_beam_flexure.h"
#include "calcbase/rc_wall_section.h"
#include "core/flexure_as_req.h"
#include "core/frame_class.h"
#include "core/moment_calculator.h"
#include "core/lightweight_factor.h"
#include "core/part_earthquake_resistance.h"
#include "core/part_rcs_factors.h"
#include "def/input_kinds.h"
#include "def/result_items.h"
#include "lib/aligned_shape.h"
#include "lib/number_text.h"
#include "lib/section_shape_typical.h"
#include "lib/tol/tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace std_us {

using zem::def::CMaterialConcrete;
using zem::def::CMembLength;
using zem::def::CMembType;
using zem::def::CMemberRebarWall;
using zem::def::CRebarBeam;
using zem::def::CRebarRatio;
using zem::def::CSectionRebarBeam;
using zem::def::CSectionShape;
using zem::def::CWallParameter;
using zem::def::CZemInput;
using zem::def::MEMB_COLUMN;
using zem::def::TMainRebarBeam;
using zem::def::TWallBarRow;
using zem::def::enZemCode;
namespace it = zem::item;

CRhoCalculatorRcsUS::CRhoCalculatorRcsUS(const enZemCode& code, const CZemInput& input,
                                         const zem::core::CZEMResultBase* result, const TRcsUSRatioRules& rules)
    : m_code(code), m_input(input), m_rules(rules), m_parts(m_code, input, result) {}

double CRhoCalculatorRcsUS::Fc() const {
    const auto* concrete = m_input.GetData<CMaterialConcrete>();
    return concrete ? concrete->Strength : 0.0;
}

bool CRhoCalculatorRcsUS::IsColumn() const {
    const auto* memb = m_input.GetData<CMembType>();
    return memb && memb->Element == MEMB_COLUMN;
}

bool CRhoCalculatorRcsUS::MemberKindGiven() const { return m_input.GetData<CMembType>() != nullptr; }

// Each decision the frame class sets takes, where the input leaves the
// class unknown (zem::core::MissingFrameClass), the class that is its safe
// side: the special frame's column limit (18.7.4.1, the lower), the special
// wall's rules (18.10.2.1, 18.10.4.3, which only add to chapter 11), the
// shear depth of a wall outside a special system (the shallower).
bool CRhoCalculatorRcsUS::IsSpecialMomentFrame() const {
    return zem::core::ReadFrameClass(m_input) == zem::core::FrameClass::Special;
}

double ColumnRhoMaxOf(const TRcsUSRatioRules& rules, const CZemInput& input) {
    const zem::core::FrameClass c = zem::core::ReadFrameClass(input);
    return c == zem::core::FrameClass::Special || zem::core::IsUnknown(c) ? rules.dColumnRhoMaxSMF
                                                                          : rules.dColumnRhoMax;
}

bool CRhoCalculatorRcsUS::MayBeSpecialWall() const {
    const auto* memb = m_input.GetData<CMembType>();
    if (!memb || memb->Element != zem::def::MEMB_WALL) return false;
    if (zem::core::MissingFrameClass(m_input)) return true;
    const auto* seismic = m_parts.GetEarthquakeResistance();
    return seismic && seismic->IsVeSpecial();
}

double CRhoCalculatorRcsUS::MaxLimit(double rho) const {
    const auto* ratio = m_input.GetData<CRebarRatio>();
    if (ratio && ratio->dRhoMaxLimit > 0.0) return std::min(rho, ratio->dRhoMaxLimit);
    return rho;
}

double CRhoCalculatorRcsUS::GetRhomin(const it::enZemResultItem&, double dFy, double, double, double, double,
                                      double) const {
    if (IsColumn()) return m_rules.dColumnRhoMin;
    // 9.6.1.2 rises with f'c, which has no upper end: without the concrete
    // no least ratio of a flexural member
    const double fc = Fc();
    const double beam = fc > 0.0 ? zem::calcbase::MinFlexuralRatio(fc, dFy, m_rules.dRhoMinSqrt, m_rules.dRhoMinConst)
                                 : std::numeric_limits<double>::quiet_NaN();
    // without the member kind: a beam or a column, the larger least ratio
    if (!MemberKindGiven() && !std::isnan(beam)) return std::max(beam, m_rules.dColumnRhoMin);
    return beam;
}

double CRhoCalculatorRcsUS::GetRhomax(const it::enZemResultItem&, double dFy, double dEs, double, double, double,
                                      it::EN_ZEM_SIGN_TYPE) const {
    if (IsColumn()) return ColumnRhoMax();
    const zem::core::IPartEffectiveStrengthFactor* alpha = m_parts.GetEffectiveStrengthFactor();
    const zem::core::IPartEffectiveHeightCompZoneFactor* beta1 = m_parts.GetEffectiveHeightCompZoneFactor();
    const zem::core::IPartEpsilon* epsilon = m_parts.GetEpsilon();
    if (dFy <= 0.0 || dEs <= 0.0 || !alpha || !beta1 || !epsilon) return 0.0;
    const double fc = Fc();
    const double ecu = epsilon->GetEcuValue(fc);
    const double et = epsilon->GetEsminValue(dFy, dEs);
    // 9.3.3.1: the ratio at which εt reaches its least value
    const double beam = MaxLimit(
        zem::calcbase::MaxTensionRatio(alpha->GetValueAt(fc), beta1->GetValueAt(fc), fc, dFy, ecu, et, 1.0, 0.0, 0.0));
    // without the member kind: a beam or a column, the smaller limit
    return MemberKindGiven() ? beam : std::min(beam, ColumnRhoMax());
}

// A column's limit (ColumnRhoMaxOf: 10.6.1.1, 18.7.4.1) within the input's
// dRhoMaxLimit
double CRhoCalculatorRcsUS::ColumnRhoMax() const {
    return MaxLimit(ColumnRhoMaxOf(m_rules, m_input));
}

double CRhoCalculatorRcsUS::GetAvmin(const it::EN_ZEM_AXIS_TYPE& axis, double dFyt, double) const {
    const auto* shape = m_input.GetData<CSectionShape>();
    if (dFyt <= 0.0 || !shape || !shape->GetShape() || !shape->GetShape()->GetIShape()) return 0.0;
    // 9.6.3.4 rises with f'c: without the concrete no least area
    if (!(Fc() > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    const zem::lib::IAlignedShape* outline = shape->GetShape()->GetIShape();
    const double bw = axis == it::ZEM_AXIS_Y ? outline->GetHeight() : outline->GetWidth();
    return zem::calcbase::MinShearReinforcement(Fc(), bw, ShearBarFy(dFyt), m_rules.dAvMinSqrt, m_rules.dAvMinConst);
}

double CRhoCalculatorRcsUS::GetAvreq2DMemb(double dVu, double dVc, double dFyt, double dD) const {
    if (dFyt <= 0.0 || dD <= 0.0) return 0.0;
    return std::max(0.0, (dVu / m_rules.dPhiShear - dVc) / (ShearBarFy(dFyt) * dD));
}

double CRhoCalculatorRcsUS::LimitedFy(double fy, it::EN_ZEM_ITEM_TYPE type) const {
    // The code's limit on fy of the reinforcement of the item's kind (ACI
    // 318-19 Table 20.2.2.4(a) with 22.7.2.2, KDS 14 20 10 and 14 20 22),
    // from its material part, as the beam checks and the wall ratio take it:
    // a stronger bar designs no less steel than the check asks.
    const zem::core::IPartMaterialStrengthRcs* matl = m_parts.GetMaterialStrength();
    return matl ? matl->GetDesignfy(fy, type) : fy;
}

double CRhoCalculatorRcsUS::ShearBarFy(double dFyt) const { return LimitedFy(dFyt, it::ITEM_TYPE_SHEAR); }

double CRhoCalculatorRcsUS::GetAlreq(double dAtPerS, double dPh, double dFyt, double dFy) const {
    dFy = LimitedFy(dFy, it::ITEM_TYPE_TORSION);
    return dFy > 0.0 ? dAtPerS * dPh * (LimitedFy(dFyt, it::ITEM_TYPE_TORSION) / dFy) : 0.0;
}

double CRhoCalculatorRcsUS::GetAlmin(double dAtPerS, double dPh, double dFyt, double dFy, double dAcp) const {
    dFy = LimitedFy(dFy, it::ITEM_TYPE_TORSION);
    dFyt = LimitedFy(dFyt, it::ITEM_TYPE_TORSION);
    if (dFy <= 0.0 || dFyt <= 0.0) return 0.0;
    // 9.6.4.3 rises with f'c: without the concrete no least area
    if (!(Fc() > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    // bw of 0.175·bw/fyt: the web (a T's flange width would lower Al,min)
    double bw = 0.0, depth = 0.0;
    if (!MemberSection(bw, depth)) bw = 0.0;
    const double at = std::max(dAtPerS, m_rules.dAtMinConst * bw / dFyt);
    return std::max(0.0, m_rules.dAlMinSqrt * std::sqrt(Fc()) * dAcp / dFy - at * dPh * (dFyt / dFy));
}

double CRhoCalculatorRcsUS::GetRhoMaxSeis(const double& dFy) const { return m_rules.fnRhoMaxSeis(dFy, Fc()); }

bool CRhoCalculatorRcsUS::MemberSection(double& b, double& h) const {
    const auto* shape = m_input.GetData<CSectionShape>();
    const zem::lib::IAlignedShape* outline = shape && shape->GetShape() ? shape->GetShape()->GetIShape() : nullptr;
    if (const auto* rect = dynamic_cast<const zem::lib::CAlignedShapeRectangle*>(outline)) {
        b = rect->GetWidth(), h = rect->GetHeight();
        return true;
    }
    // A T: the request names no face, so the compression zone is taken as
    // wide as the web, the narrower of its two possible widths, which asks
    // the larger area (the safe side).
    if (const auto* t = dynamic_cast<const zem::lib::CAlignedShapeT*>(outline)) {
        b = t->GetWebThk(), h = t->GetTotalHeight();
        return true;
    }
    return false;
}

double CRhoCalculatorRcsUS::GetAsreq(zem::core::IAsReq* request) const {
    auto* req = dynamic_cast<zem::core::CFlexureAsReq*>(request);
    if (!req) throw std::invalid_argument("GetAsreq: the request is not a flexural request");
    double b = 0.0, depth = 0.0;
    if (!MemberSection(b, depth) || !(b > 0.0)) throw std::invalid_argument("GetAsreq: the member's section is neither a rectangle nor a T");
    req->SetAsCompressionAdded(0.0);
    // The request is for the member's own section: its h is the member's
    // depth in the bending direction, its d within it.
    const double same = zem::lib::tol::CZEMTolerance::GetMergeTolerance();
    if (std::fabs(req->GetH() - depth) > same)
        throw std::invalid_argument("GetAsreq: the request's h " + zem::lib::NumberText(req->GetH()) +
                                    " differs from the member's depth " + zem::lib::NumberText(depth));
    if (req->GetD() > depth + same)
        throw std::invalid_argument("GetAsreq: the request's d " + zem::lib::NumberText(req->GetD()) +
                                    " exceeds the member's depth " + zem::lib::NumberText(depth));
    zem::core::TFlexureSection s;
    s.dH = req->GetH();
    s.aLayer.push_back({s.dH, b});
    s.dFc = Fc();
    s.dD = s.dDt = req->GetD();
    s.dAsc = std::max(0.0, req->GetAsCompression());
    s.dDc = req->GetCoverCompression();
    // the request names no bar: the compression bars the design adds are of
    // the member's main bar where its input has bars (their circles displace
    // the block's concrete as the block passes them), else points
    if (const auto* rebar = m_input.GetData<CSectionRebarBeam>()) {
        const CRebarBeam& bars = rebar->GetRebar();
        for (const auto* rows : {&bars.aTop, &bars.aBot})
            for (const TMainRebarBeam& row : *rows)
                if (s.dAbc <= 0.0 && row.GetAs() > 0.0) s.dAbc = row.Main.Dia.GetArea();
    }
    s.dFy = LimitedFy(req->GetFy(), it::ITEM_TYPE_FLEXURE);  // the code's limit in flexure, as the beam checks
    s.dEs = req->GetEs();
    if (!(s.dFy > 0.0) || !(s.dEs > 0.0) || !(s.dD > 0.0) || !(s.dD <= s.dH) || !(s.dFc > 0.0))
        throw std::invalid_argument("GetAsreq: fy, Es, d and the concrete strength must be positive, d within h");
    zem::core::TFlexureFactors factors;
    const zem::core::IPartEpsilon* epsilon = m_parts.GetEpsilon();
    const zem::core::IPartStrengthReductionFactor* phi = m_parts.GetStrengthReductionFactor();
    if (!epsilon || !phi || !zem::core::GetFlexureFactors(m_parts, s.dFc, factors))
        throw std::invalid_argument("GetAsreq: the code's stress-block or strength-reduction parts are missing");
    // 9.3.3.1 (beams): εt ≥ εt,min
    const zem::core::TRequiredTension r = zem::core::SolveRequiredTension(
        s, factors, *phi, epsilon->GetEsminValue(s.dFy, s.dEs), std::fabs(req->GetMu()));
    const double as = r.bReached ? r.dAs : std::numeric_limits<double>::infinity();
    req->SetAsCompressionAdded(r.bReached ? r.dAscAdd : 0.0);
    if (req->GetOut()) *req->GetOut() = as;
    return as;
}

double CRhoCalculatorRcsUS::GetRhominWall(const it::enZemResultItem& item, double dVu, double dPhiVc,
                                          double) const {
    const bool vertical = item == it::RHO_WALL_VER;
    const auto* wall = m_input.GetData<CMemberRebarWall>();
    const TWallBarRow* row = wall ? (vertical ? &wall->GetRebar().Vertical : &wall->GetRebar().Horizontal) : nullptr;
    const bool small =
        row && WallSmallBars(row->Dia.GetDia(), row->Dia.Matl.dFy, m_rules.dWallSmallBar, m_rules.dWallSmallBarFy);
    const auto* shape = m_input.GetData<CSectionShape>();
    const zem::lib::IAlignedShape* outline =
        shape && shape->GetShape() ? shape->GetShape()->GetIShape() : nullptr;
    const double h = outline ? outline->GetWidth() : 0.0;
    const double lw = outline ? outline->GetHeight() : 0.0;
    // 18.10.2.1: a special structural wall's least ratios
    double special = 0.0;
    if (MayBeSpecialWall()) {
        double lambda = 1.0;
        zem::core::ReadLightweightFactor(m_input, lambda);
        special = SpecialWallRhoMin(dVu, lambda, Fc(), h * lw, m_rules.dSpecialWallShear,
                                    m_rules.dSpecialWallSqrtFcMax);
    }
    if (!vertical) return std::max(WallRhoMinTransverse(dVu, dPhiVc, small), special);

    const double hwOverLw = zem::calcbase::WallMinimumSteelAspect(m_input, lw);
    const double rhoT = wall && h > 0.0 ? zem::calcbase::WallHorizontalRatio(wall->GetRebar(), h) : 0.0;
    // ρt that strength requires on h·lw (h·0.8lw under ACI 318-11); fyt of the horizontal bars
    // within the code's limit for shear reinforcement, as the wall design takes it.
    const double fyt = ShearBarFy(wall ? wall->GetRebar().Horizontal.Dia.Matl.dFy : 0.0);
    double depth = m_rules.dWallShearDepth;
    if (m_rules.dOrdinaryWallShearDepth > 0.0 && !IsSpecialMomentFrame())
        depth = zem::core::MissingFrameClass(m_input) ? std::min(depth, m_rules.dOrdinaryWallShearDepth)
                                                      : m_rules.dOrdinaryWallShearDepth;
    const double rhoTReq = WallRhoTRequired(dVu, dPhiVc, m_rules.dPhiShear, fyt, h * lw * depth);
    double rho = std::max(WallRhoMinLongitudinal(dVu, dPhiVc, hwOverLw, rhoT, rhoTReq, small), special);
    if (MayBeSpecialWall() && hwOverLw <= 2.0) rho = std::max(rho, rhoT);  // 18.10.4.3
    return rho;
}

double WallRhoTRequired(double vu, double phiVc, double phi, double fyt, double acv) {
    if (!(fyt > 0.0) || !(acv > 0.0) || !(phi > 0.0)) return -1.0;
    return std::max(0.0, vu - phiVc) / (phi * fyt * acv);
}

double WallRhoMinLongitudinal(double vu, double phiVc, double hwOverLw, double rhoT, double rhoTRequired,
                              bool smallBars) {
    if (!(vu > 0.5 * phiVc)) return smallBars ? 0.0012 : 0.0015;  // 11.6.1
    const double rho = std::max(0.0025, 0.0025 + 0.5 * (2.5 - hwOverLw) * (rhoT - 0.0025));  // (11.6.2)
    if (rhoTRequired < 0.0) return rho;
    return std::min(rho, std::max(0.0025, rhoTRequired));
}

double WallRhoMinTransverse(double vu, double phiVc, bool smallBars) {
    if (vu > 0.5 * phiVc) return 0.0025;  // 11.6.2(b)
    return smallBars ? 0.0020 : 0.0025;    // 11.6.1
}

double SpecialWallRhoMin(double vu, double lambda, double fc, double acv, double coef, double sqrtFcMax) {
    double root = std::sqrt(std::max(fc, 0.0));
    if (sqrtFcMax > 0.0) root = std::min(root, sqrtFcMax);
    return vu > coef * lambda * root * acv ? 0.0025 : 0.0;
}

bool WallSmallBars(double db, double fy, double smallBarDia, double smallBarFy) {
    return db <= smallBarDia && fy >= smallBarFy;
}

}  // namespace std_us
