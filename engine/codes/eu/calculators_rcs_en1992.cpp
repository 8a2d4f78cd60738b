#include "codes/eu/calculators_rcs_en1992.h"

#include "core/rc_input_util.h"
#include "def/kinds_factor.h"
#include "def/kinds_force.h"
#include "def/kinds_member.h"
#include "def/kinds_rebar.h"
#include "lib/aligned_shape.h"
#include "std_eu/en1992_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

namespace zem_eu {

namespace r = std_eu::en1992;
using zem::item::EN_ZEM_AXIS_TYPE;
using zem::item::enZemResultItem;

namespace {

// A factor of the input when given (checked: finite, at least 1.0), else
// the annex's (2.4.2.4(1)).
double GivenOr(const zem::def::TFactorEntry& entry, double dAnnex, const char* szName) {
    return r::MaterialPartialFactor(entry.bFlag, entry.dValue, dAnnex, szName);
}

}  // namespace

CEN1992MemberData::CEN1992MemberData(const zem::def::enZemCode& code, const zem::def::CZemInput& input) {
    pRow = &GetEN1992AnnexParams(zem::core::CNationalAnnexFactoryCtrl::GetAnnexIndex(code));
    dGammaC = pRow->dGammaC;
    dGammaS = pRow->dGammaS;
    if (const auto* factor = input.GetData<zem::def::CPartialFactor>()) {
        dGammaC = GivenOr(factor->aEntry[1], dGammaC, "gamma_c");
        dGammaS = GivenOr(factor->aEntry[4], dGammaS, "gamma_s");
    }
    dDg = r::LargestAggregateNotGiven();
    if (const auto* concrete = input.GetData<zem::def::CMaterialConcrete>()) {
        dFck = concrete->Strength;
        if (concrete->dAggregate > 0.0) dDg = concrete->dAggregate;
    }
    if (const auto* shape = input.GetData<zem::def::CSectionShape>()) {
        if (shape->GetShape() && shape->GetShape()->GetIShape()) {
            const zem::lib::IAlignedShape* outline = shape->GetShape()->GetIShape();
            dWidth = outline->GetWidth();
            dHeight = outline->GetHeight();
            dAc = outline->GetProp(zem::lib::PROP_AREA);
        }
    }
    if (const auto* type = input.GetData<zem::def::CMembType>()) {
        bKindGiven = true;
        bColumn = type->Element == zem::def::MEMB_COLUMN;
    }
    if (const auto* force = input.GetData<zem::def::CForce1D>()) {
        bForces = true;
        dNEd = -force->Fx;
        dVEdY = std::fabs(force->Fy);
        dVEdZ = std::fabs(force->Fz);
    }
    const double degree = input.GetData<zem::def::CShearAngle>() ? input.GetData<zem::def::CShearAngle>()->dDegree : 0.0;
    // 0 is the record's default, no angle given: 45°; any other angle is checked.
    dDegree = degree != 0.0 ? degree : 45.0;
    dCotTheta = r::ShearCotTheta(dDegree, pRow->dCotThetaMin, pRow->dCotThetaMax);
}

double CEN1992MemberData::GetVEd(const enZemResultItem& item) const {
    return zem::item::CZemItemUtil::GetShearAxis(item) == zem::item::ZEM_AXIS_Y ? dVEdY : dVEdZ;
}

double CEN1992MemberData::GetMemberCotTheta(double dVEd, double dBw, double dZ, double dNEd, double dGivenCot,
                                            double* pBound) const {
    if (pBound) *pBound = 0.0;
    if (pRow->eCotThetaMax != enCotThetaMaxForm::GermanVRdcc && !(dGivenCot > 0.0)) return dCotTheta;
    // The angle asked for (a given cot θ as the angle it stands for) within
    // the row's fixed limits; beyond them it is refused. A cot θ the caller
    // gives is kept as given when it lies within the limits.
    const double asked =
        dGivenCot > 0.0
            ? (dGivenCot >= pRow->dCotThetaMin && dGivenCot <= pRow->dCotThetaMax
                   ? dGivenCot
                   : r::ShearCotTheta(std::atan(1.0 / dGivenCot) * 45.0 / std::atan(1.0), pRow->dCotThetaMin,
                                      pRow->dCotThetaMax))
            : dCotTheta;
    if (pRow->eCotThetaMax != enCotThetaMaxForm::GermanVRdcc) return asked;
    // DIN EN 1992-1-1/NA 6.2.3(2) (6.7aDE), σcd = NEd/Ac with fcd of the
    // flexure and axial-load αcc. The bound moves with VEd, which a caller
    // cannot know when choosing the angle: an angle beyond it is checked at
    // the bound (the steeper strut, the safe side of the request), and
    // pBound says so.
    const double sigmaCd = dAc > 0.0 ? dNEd / dAc : 0.0;
    const double upper = r::ShearCotThetaMaxDE(dFck, sigmaCd, r::Fcd(pRow->dAlphaCC, dFck, dGammaC), dBw, dZ,
                                               std::fabs(dVEd), pRow->dCotThetaMin, pRow->dCotThetaMax);
    // an angle typed within the tolerance of the bound is the bound
    const double thetaBound = std::atan(1.0 / upper) * 45.0 / std::atan(1.0);
    const double thetaAsked = std::atan(1.0 / asked) * 45.0 / std::atan(1.0);
    if (asked <= upper) return asked;
    if (thetaAsked >= thetaBound - r::kStrutAngleTolerance) return upper;
    if (pBound) *pBound = upper;
    return upper;
}

double CEN1992MemberData::GetBw(const EN_ZEM_AXIS_TYPE& axis) const {
    return axis == zem::item::ZEM_AXIS_Y ? dHeight : dWidth;
}

double CEN1992MemberData::GetBw(const enZemResultItem& item) const {
    return GetBw(zem::item::CZemItemUtil::GetShearAxis(item));
}

namespace {

// EHE-08 39.1: mean tensile strength fct,m = 0.30 fck^(2/3) up to fck =
// 50 MPa, 0.58 fck^(1/2) above; the Spanish code's own value, above EN
// 1992-1-1 Table 3.1's 2.12 ln(1 + fcm/10) beyond C50/60.
double FctmEHE08(double dFck) { return dFck <= 50.0 ? 0.3 * std::pow(dFck, 2.0 / 3.0) : 0.58 * std::sqrt(dFck); }

}  // namespace

double CEN1992MemberData::GetRhoWMin(double dFckUsed, double dFyk) const {
    r::YieldStrength(dFyk, "9.2.2(5)");
    // 9.2.2(5): (9.5N) 0.08 √fck / fyk, or the annex's form.
    switch (pRow->eRhoWMin) {
        case enRhoWMinForm::SqrtFckOverFyk: return pRow->dRhoWMinCoef * std::sqrt(dFckUsed) / dFyk;
        case enRhoWMinForm::FctmOverFyd: return pRow->dRhoWMinCoef * r::Fctm(dFckUsed) / r::Fyd(dFyk, dGammaS);
        case enRhoWMinForm::FctmOverFyk: return pRow->dRhoWMinCoef * r::Fctm(dFckUsed) / dFyk;
        case enRhoWMinForm::SaferOfRecommendedAndFctmOverFydCapped: {
            const double fywd = std::min(r::Fyd(dFyk, dGammaS), pRow->dRhoWMinFydCap);
            // EHE-08 44.2.3.4.1 reads the fct,m of EHE-08 39.1.
            return std::max(0.08 * std::sqrt(dFckUsed) / dFyk, pRow->dRhoWMinCoef * FctmEHE08(dFckUsed) / fywd);
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// ---------------------------------------------------------------- ratios

CRhoCalculatorRcsEN1992::CRhoCalculatorRcsEN1992(const zem::def::enZemCode& code, const zem::def::CZemInput& input)
    : m_data(code, input) {}

double CRhoCalculatorRcsEN1992::GetRhowmin(double dFck, double dFyk) const { return m_data.GetRhoWMin(dFck, dFyk); }

double CRhoCalculatorRcsEN1992::ColumnAsMin(double dFy) const {
    // 9.5.2(2): As,min = max(k |NEd| / fyd, c Ac), fyd at most the row's cap.
    // Without the member force NEd may be anything: no value (NaN), not
    // the c Ac of NEd 0.
    if (!m_data.bForces) return std::numeric_limits<double>::quiet_NaN();
    const CEN1992AnnexParams& row = *m_data.pRow;
    double fyd = r::Fyd(dFy, m_data.dGammaS);
    if (row.dColFydCap > 0.0) fyd = std::min(fyd, row.dColFydCap);
    return std::max(row.dColNEdFactor * std::fabs(m_data.dNEd) / fyd, row.dColAcRatio * m_data.dAc);
}

double CRhoCalculatorRcsEN1992::BeamAsMin(double dFy, double dD, double dFck) const {
    // 9.2.1.1(1) for a rectangle of width bt = W and depth h, effective
    // depth d.
    const CEN1992AnnexParams& row = *m_data.pRow;
    r::YieldStrength(dFy, "9.2.1.1(1)");
    const double fck = m_data.dFck > 0.0 ? m_data.dFck : dFck;
    const double b = m_data.dWidth;
    const double h = m_data.dHeight;
    const double d = dD;
    if (!(b > 0.0) || !(d > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    const double wc = b * h * h / 6.0;  // elastic modulus of the gross rectangle
    switch (row.eBeamRhoMin) {
        case enBeamRhoMinForm::FctmOverFyk:  // (9.1N)
            return std::max(row.dBeamRhoMinCoef * r::Fctm(fck) / dFy, row.dBeamRhoMinFloor) * b * d;
        case enBeamRhoMinForm::SqrtFckOverFyk: return row.dBeamRhoMinCoef * std::sqrt(fck) / dFy * b * d;
        case enBeamRhoMinForm::CrackingMomentFyk:
            // Mcr = fctm Wc carried at σs = fyk on the lever arm z = 0.9 d
            // (the approximation of 6.2.3(1)).
            return r::Fctm(fck) * wc / (0.9 * d * dFy);
        case enBeamRhoMinForm::CrackingMomentFyd:
            // (W/z) fctm,fl / fyd with z = 0.8 h.
            return wc / (0.8 * h) * r::FctmFl(r::Fctm(fck), h) / r::Fyd(dFy, m_data.dGammaS);
        case enBeamRhoMinForm::NotOffered:
            throw std::logic_error(std::string("EN 1992-1-1 9.2.1.1(1): the beam minimum of annex ") +
                                   std::to_string(row.nAnnex) +
                                   " needs the ULS design of the section, which this query does not carry");
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// A member whose kind is not given (no CMembType) may be a beam or a
// column: each limit the stricter of the two readings.
double CRhoCalculatorRcsEN1992::GetRhomin(const enZemResultItem&, double dFy, double, double dD, double,
                                          double, double dFck) const {
    // Columns: As,min / Ac (9.5.2(2)); beams: As,min / (bt d) (9.2.1.1(1)).
    if (m_data.bColumn) return ColumnAsMin(dFy) / m_data.dAc;
    const double beam = BeamAsMin(dFy, dD, dFck) / (m_data.dWidth * dD);
    if (m_data.bKindGiven || std::isnan(beam)) return beam;
    const double column = ColumnAsMin(dFy) / m_data.dAc;
    return std::isnan(column) ? column : std::max(beam, column);
}

double CRhoCalculatorRcsEN1992::GetRhomax(const enZemResultItem&, double, double, double, double, double,
                                          zem::item::EN_ZEM_SIGN_TYPE) const {
    // 9.2.1.1(3) beams, 9.5.2(3) columns: As,max as a ratio of Ac.
    if (!m_data.bKindGiven) return std::min(m_data.pRow->dColRhoMax, m_data.pRow->dBeamRhoMax);
    return m_data.bColumn ? m_data.pRow->dColRhoMax : m_data.pRow->dBeamRhoMax;
}

double CRhoCalculatorRcsEN1992::GetAsmin(const enZemResultItem&, double dFy, double, double dD, double, double,
                                         double dFck) const {
    if (m_data.bColumn) return ColumnAsMin(dFy);
    const double beam = BeamAsMin(dFy, dD, dFck);
    if (m_data.bKindGiven || std::isnan(beam)) return beam;
    const double column = ColumnAsMin(dFy);
    return std::isnan(column) ? column : std::max(beam, column);
}

double CRhoCalculatorRcsEN1992::GetAvmin(const EN_ZEM_AXIS_TYPE& axis, double dFyk, double dSpace) const {
    // 9.2.2(5) (9.4): Asw,min = ρw,min s bw sin α, vertical links.
    return m_data.GetRhoWMin(m_data.dFck, dFyk) * dSpace * m_data.GetBw(axis);
}

double CRhoCalculatorRcsEN1992::GetAvreq2DMemb(double dVEd, double dVRdMax, double dFywk, double dZ) const {
    // (6.8) with cot θ of the strut angle, or the annex's simplified value,
    // which holds for bending without axial tension: under tension (NEd < 0)
    // the least cot θ of the row, the most reinforcement 6.2.3(2) can ask.
    // Beyond VRd,max (6.9) the struts fail whatever the links: +∞.
    r::YieldStrength(dFywk, "6.2.3(3)");
    if (std::fabs(dVEd) > dVRdMax) return std::numeric_limits<double>::infinity();
    double cotTheta = m_data.dCotTheta;
    if (m_data.pRow->eCotTheta2D == enCotTheta2D::Fixed)
        cotTheta = m_data.dNEd < 0.0 ? m_data.pRow->dCotThetaMin : m_data.pRow->dCotTheta2D;
    return r::ShearAswOverSRequired(std::fabs(dVEd), dZ, r::Fyd(dFywk, m_data.dGammaS), cotTheta);
}

// ---------------------------------------------------------------- shear

CShearCalculatorRcsEN1992::CShearCalculatorRcsEN1992(const zem::def::enZemCode& code, const zem::def::CZemInput& input)
    : m_data(code, input) {}

double CShearCalculatorRcsEN1992::GetCotTheta(const enZemResultItem& item, double dVEd, double dD,
                                              zem::core::TExtraParam_Vc* pExtra) const {
    // 6.2.3(2) with the annex's bound, for the strut angle of the input or
    // the cot θ the caller gives; the axial force as it is (σcd of (6.7aDE)
    // enters both ways, so no sign of it is left out).
    const double nEd = pExtra ? pExtra->dNEd : m_data.dNEd;
    double bound = 0.0;
    const double cot =
        m_data.GetMemberCotTheta(dVEd, GetBw(item, pExtra), 0.9 * dD, nEd, pExtra ? pExtra->dCotTheta : 0.0, &bound);
    if (pExtra)
        pExtra->dCotThetaAtBound = bound;
    else if (bound > 0.0)
        std::fprintf(stderr,
                     "EN 1992-1-1 6.2.3(2) :: the strut angle asked for lies beyond the bound (6.7aDE) at VEd %.6g "
                     "N: checked at cot theta %.6g\n",
                     std::fabs(dVEd), bound);
    return cot;
}

double CShearCalculatorRcsEN1992::GetBw(const enZemResultItem& item, const zem::core::TExtraParam_Vc* pExtra) const {
    return pExtra && pExtra->dBw > 0.0 ? pExtra->dBw : m_data.GetBw(item);
}

double CShearCalculatorRcsEN1992::GetVc(const enZemResultItem& item, double, double dD, double dAsl,
                                        zem::core::TExtraParam_Vc* pExtra) const {
    const CEN1992AnnexParams& row = *m_data.pRow;
    const double fck = m_data.dFck;
    const double bw = GetBw(item, pExtra);
    // 6.2.2(1): σcp = NEd/Ac for any member. A beam drops a compressive
    // NEd, which only raises VRd,c (a stated conservative choice); a
    // tensile NEd always counts. Columns take the force as it is.
    double nEd = m_data.bColumn ? m_data.dNEd : std::min(m_data.dNEd, 0.0);
    if (pExtra) nEd = pExtra->dNEd;
    // Without the axial force (neither the input's forces nor the caller's)
    // a tension may lower VRd,c to nothing: no value.
    else if (!m_data.bForces) return std::numeric_limits<double>::quiet_NaN();
    const double k = r::ShearSizeFactor(dD);
    double coef = row.dVminCoef;
    if (row.dVminCoefDeep > 0.0)
        coef += (row.dVminCoefDeep - row.dVminCoef) * std::min(std::max((dD - 600.0) / 200.0, 0.0), 1.0);
    if (row.bVminOverGammaC) coef /= m_data.dGammaC;
    const double vmin = r::ShearVmin(coef, k, row.dVminFckCap > 0.0 ? std::min(fck, row.dVminFckCap) : fck);
    const double sigmaCp = r::ShearSigmaCp(nEd, m_data.dAc, r::Fcd(row.dAlphaCC, fck, m_data.dGammaC));
    return r::ShearVRdc(row.dCRdc / m_data.dGammaC, k, r::ShearRhoL(dAsl, bw, dD), fck, vmin, row.dK1, sigmaCp, bw,
                        dD);
}

double CShearCalculatorRcsEN1992::GetVs(const enZemResultItem& item, double dD, double dBarArea, double dLegs,
                                        double dFywk, double dSpace, zem::core::TExtraParam_Vc* pExtra) const {
    return r::ShearVRds(dLegs * dBarArea / dSpace, 0.9 * dD, r::Fyd(dFywk, m_data.dGammaS),
                        GetCotTheta(item, m_data.GetVEd(item), dD, pExtra));
}

double CShearCalculatorRcsEN1992::GetVn(double dVEd, double dVc, double dVs) const {
    // 6.2.1(3): no shear reinforcement is needed while VEd ≤ VRd,c; 6.2.1(2)
    // and 6.2.3(1): otherwise VRd = VRd,s.
    return std::fabs(dVEd) <= dVc ? dVc : dVs;
}

double CShearCalculatorRcsEN1992::GetVmax(const enZemResultItem& item, double dD,
                                          zem::core::TExtraParam_Vc* pExtra) const {
    const CEN1992AnnexParams& row = *m_data.pRow;
    const double fck = m_data.dFck;
    double nu1 = r::ShearNu(fck);  // 6.2.3(3) NOTE 1: ν1 = ν (6.6N)
    if (row.eNu1 == enNu1Form::Fixed) nu1 = row.dNu1;
    if (row.eNu1 == enNu1Form::FixedNu2) nu1 = row.dNu1 * std::min(1.1 - fck / 500.0, 1.0);
    // 6.2.3(3) NOTE 3: αcw = 1 for non-prestressed structures.
    return r::ShearVRdMax(1.0, GetBw(item, pExtra), 0.9 * dD, nu1, r::Fcd(row.dAlphaCCOther, fck, m_data.dGammaC),
                          GetCotTheta(item, m_data.GetVEd(item), dD, pExtra));
}

double CShearCalculatorRcsEN1992::GetAvreqBeam(const enZemResultItem& item, double dD, double dVEd, double,
                                               double dSpace, double dBarArea, double dLegs, double dFywk,
                                               double dRhoMin, double& dAvProvided,
                                               zem::core::TExtraParam_Vc* pExtra) const {
    dAvProvided = dSpace > 0.0 ? dLegs * dBarArea / dSpace : 0.0;
    const double required = r::ShearAswOverSRequired(std::fabs(dVEd), 0.9 * dD, r::Fyd(dFywk, m_data.dGammaS),
                                                     GetCotTheta(item, dVEd, dD, pExtra));
    // 9.2.2(5): not less than ρw,min bw (the code's or the caller's, the larger).
    const double rhoMin = std::max(dRhoMin, m_data.GetRhoWMin(m_data.dFck, dFywk));
    return std::max(required, rhoMin * GetBw(item, pExtra));
}

double CShearCalculatorRcsEN1992::GetAvreqColumn(const enZemResultItem& item, double dD, double dVEd, double,
                                                 double dSpace, double dBarArea, double dLegs, double dFywk,
                                                 double& dAvProvided, zem::core::TExtraParam_Vc* pExtra) const {
    dAvProvided = dSpace > 0.0 ? dLegs * dBarArea / dSpace : 0.0;
    return r::ShearAswOverSRequired(std::fabs(dVEd), 0.9 * dD, r::Fyd(dFywk, m_data.dGammaS),
                                    GetCotTheta(item, dVEd, dD, pExtra));
}

// ---------------------------------------------------------------- spacing

CSmaxCalculatorRcsEN1992::CSmaxCalculatorRcsEN1992(const zem::def::enZemCode& code, const zem::def::CZemInput& input)
    : m_data(code, input), m_input(input) {}

double CSmaxCalculatorRcsEN1992::GetSmaxBeam(const enZemResultItem&, double dVEd, double, double dVRdMax, double dD,
                                             double dSinAlpha, double dBarArea, double dLegs, double dFck,
                                             zem::core::TExtraParam_Vc*) const {
    const CEN1992AnnexParams& row = *m_data.pRow;
    const double sinAlpha = dSinAlpha > 0.0 ? std::min(dSinAlpha, 1.0) : 1.0;
    const double cotAlpha = std::sqrt(1.0 - sinAlpha * sinAlpha) / sinAlpha;
    // 9.2.2(6) (9.6N), or the annex's form.
    double slMax = r::StirrupSpacingMax(row.dSlMaxFactor, dD, cotAlpha);
    if (row.dSlMaxCap > 0.0) slMax = std::min(slMax, row.dSlMaxCap);
    const double h = m_data.dHeight;
    if (row.eSlMax == enSlMaxForm::FrenchShallow && h > 0.0 && h <= 250.0) slMax = 0.9 * dD;
    if (row.eSlMax == enSlMaxForm::GermanShear && h > 0.0) {
        // By the shear utilisation; without VRd,max the strictest row.
        const double use = dVRdMax > 0.0 ? std::fabs(dVEd) / dVRdMax : 1.0;
        const double cap = m_data.dFck > 50.0 ? 200.0 : 300.0;
        if (use <= 0.3) slMax = std::min(0.7 * h, cap);
        else if (use <= 0.6) slMax = std::min(0.5 * h, cap);
        else slMax = std::min(0.25 * h, 200.0);
    }
    if (row.eSlMax == enSlMaxForm::SpanishShear) {
        // EHE-08 44.2.3.4.1 by Vrd/Vu1 (VEd/VRd,max), each band at most the
        // recommended (9.6N); without VRd,max the strictest band.
        const double use = dVRdMax > 0.0 ? std::fabs(dVEd) / dVRdMax : 1.0;
        double band = std::min(r::StirrupSpacingMax(0.30, dD, cotAlpha), 300.0);
        if (use <= 0.2) band = std::min(r::StirrupSpacingMax(0.75, dD, cotAlpha), 600.0);
        else if (use <= 2.0 / 3.0) band = std::min(r::StirrupSpacingMax(0.60, dD, cotAlpha), 450.0);
        slMax = std::min(slMax, band);
    }
    // 9.2.2(5) (9.4): ρw = Asw / (s bw sin α) ≥ ρw,min; the links' fyk is
    // the beam's bar strength. Without it the ρw,min limit cannot be taken,
    // and it is never dropped: GetRhoWMin refuses a fyk that is absent (0)
    // or not positive.
    double fyk = 0.0;
    if (const auto* bars = m_input.GetData<zem::def::CSectionRebarBeam>()) fyk = bars->GetRebar().Stirrup.Dia.Matl.dFy;
    const double sRho = dLegs * dBarArea / (m_data.GetRhoWMin(dFck, fyk) * m_data.dWidth * sinAlpha);
    return std::min(slMax, sRho);
}

double CSmaxCalculatorRcsEN1992::GetSmaxColumn(const enZemResultItem&, double, double,
                                               zem::core::TExtraParam_Vc*) const {
    double diaMin = 0.0;
    if (const auto* bars = m_input.GetData<zem::def::CSectionRebarColumn>())
        for (const auto& row : bars->GetRebar().aMain)
            if (row.Dia.GetDia() > 0.0 && (diaMin == 0.0 || row.Dia.GetDia() < diaMin)) diaMin = row.Dia.GetDia();
    if (diaMin <= 0.0) return std::numeric_limits<double>::quiet_NaN();
    return r::TieSpacingMax(m_data.pRow->dSclFactor, diaMin, std::min(m_data.dWidth, m_data.dHeight),
                            m_data.pRow->dSclCap);
}

double CSmaxCalculatorRcsEN1992::GetSmaxBeamCrack(const enZemResultItem& item) const {
    const auto* bars = m_input.GetData<zem::def::CSectionRebarBeam>();
    if (!bars) return std::numeric_limits<double>::quiet_NaN();
    const double as = zem::core::CArrdUtil().GetTensionSteel(m_input, item);
    const double d = zem::core::CArrdUtil().GetEffectiveDepth(m_input, item);
    // without the moment the steel stress may be any: no limit
    const auto* force = m_input.GetData<zem::def::CForce1D>();
    if (!force) return std::numeric_limits<double>::quiet_NaN();
    const double moment = std::fabs(force->My);
    double sigmaS = 0.0;
    if (moment > 0.0 && as > 0.0 && d > 0.0) {
        // Cracked elastic section (7.1(2)), rectangular compression zone:
        // αe = Es/Ecm, x from b x²/2 = αe As (d − x), σs = M / (As (d − x/3)).
        // Ecm = 22 (fcm/10)^0.3 GPa, fcm = fck + 8 (Table 3.1).
        double es = 200000.0;  // 3.2.7(4)
        for (const auto& row : bars->GetRebar().aBot)
            if (row.Main.Dia.Matl.dEs > 0.0) es = row.Main.Dia.Matl.dEs;
        const double ecm = 22000.0 * std::pow((m_data.dFck + 8.0) / 10.0, 0.3);
        const double ae = es / ecm;
        const double b = m_data.dWidth;
        const double x = (-ae * as + std::sqrt(ae * as * ae * as + 2.0 * b * ae * as * d)) / b;
        sigmaS = moment / (as * (d - x / 3.0));
    }
    // 7.3.3(2), Table 7.3N at the row's w_max (7.3.1(5)): the input names
    // no exposure class, so the strictest value for reinforced members.
    return r::CrackBarSpacingMax(sigmaS, m_data.pRow->dWMax);
}

double CSmaxCalculatorRcsEN1992::CalcClearDistRebar(double dDia) const {
    return r::BarClearDistanceMin(m_data.pRow->dDistK1, m_data.pRow->dDistK2, dDia, m_data.dDg);
}

double CSmaxCalculatorRcsEN1992::CalcLayerDistRebar(double dDia) const {
    // 8.2(2) applies to the vertical distance between layers as well.
    return r::BarClearDistanceMin(m_data.pRow->dDistK1, m_data.pRow->dDistK2, dDia, m_data.dDg);
}

bool RegisterEN1992Calculators() {
    using zem::core::CCalculatorHelper;
    bool all = true;
    for (const auto& row : GetEN1992AnnexTable()) {
        const auto code = static_cast<zem::def::enZemCode>(kEN1992_1_1_2004 + static_cast<unsigned>(row.nAnnex));
        all &= CCalculatorHelper::RegisterRho(
            code, [](const zem::def::enZemCode& c, const zem::def::CZemInput& in, const zem::core::CZEMResultBase*)
                      -> zem::core::IRhoCalculator* { return new CRhoCalculatorRcsEN1992(c, in); });
        all &= CCalculatorHelper::RegisterShear(
            code, [](const zem::def::enZemCode& c, const zem::def::CZemInput& in, const zem::core::CZEMResultBase*)
                      -> zem::core::IShearCalculator* { return new CShearCalculatorRcsEN1992(c, in); });
        all &= CCalculatorHelper::RegisterSmax(
            code, [](const zem::def::enZemCode& c, const zem::def::CZemInput& in, const zem::core::CZEMResultBase*)
                      -> zem::core::ISmaxCalculator* { return new CSmaxCalculatorRcsEN1992(c, in); });
    }
    return all;
}

}  // namespace zem_eu
