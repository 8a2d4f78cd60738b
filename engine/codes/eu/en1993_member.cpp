#include "codes/eu/en1993_member.h"

#include "codes/eu/en1993_member_buckling.h"
#include "codes/eu/en1993_member_check.h"
#include "lib/rolled_section.h"
#include "lib/sect_prop_maker.h"
#include "lib/section_bounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zem_eu {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Floor for the plastic compression ratio in ClassOfInternalPart, so an alpha of 0 or below gives
// very large limits (class 1) instead of a division by zero.
constexpr double kTiny = 1.0e-9;

// Rejects NaN, infinities, zero and negatives alike, since isfinite fails first for NaN and
// infinity.
bool PositiveMember(double v) { return std::isfinite(v) && v > 0.0; }

}  // namespace

// A null szWhat falls back to "section" so the library always gets a label for its message.
void ValidateISection(const CISection& s, const char* szWhat) {
    zem::lib::ValidateISectionDims(s.dH, s.dB, s.dTw, s.dTf, s.dR, szWhat ? szWhat : "section");
}

namespace {

// The rolled I of `s` as the engine's shape (rolled, with its root radius)
// and the property maker's section property.
std::unique_ptr<zem::lib::IAlignedShape> RolledIShape(const CISection& s, zem::def::CSectionProperty& prop) {
    // The maker is a shared static instance; when it is null, no shape is made and the check below
    // throws.
    const zem::lib::IZemSectPropMaker* maker = zem::lib::IZemSectPropMaker::m_pInstance;
    // The eight values follow the maker's SECT_KIND_H layout; the flange width and flange
    // thickness are each passed twice.
    const double dims[8] = {s.dH, s.dB, s.dTw, s.dTf, s.dB, s.dTf, s.dR, 0.0};
    std::unique_ptr<zem::lib::IAlignedShape> shape(
        maker ? maker->MakeShape(zem::lib::SECT_KIND_H, dims, zem::lib::MAKING_LEFT_BOTTOM) : nullptr);
    // The || short-circuits on a null shape, so MakeSectionProperty is never reached through a
    // null maker.
    if (!shape || !maker->MakeSectionProperty(zem::lib::SECT_KIND_H, dims, zem::lib::MAKING_LEFT_BOTTOM, prop))
        throw std::invalid_argument("section: the property maker gives no rolled I of these dimensions");
    return shape;
}

}  // namespace

CISectionProps CalcISectionProps(const CISection& s, double dEta) {
    ValidateISection(s);
    zem::def::CSectionProperty prop;
    // The shape is kept alive only until the shear areas below are taken from it.
    const std::unique_ptr<zem::lib::IAlignedShape> shape = RolledIShape(s, prop);
    CISectionProps p;
    p.dA = prop.Area;
    // The maker's x axis is this code's strong axis y-y and its y axis is z-z, so Ix maps to Iy,
    // Sx to Wel,y and Zx to Wpl,y.
    p.dIy = prop.Ix, p.dIz = prop.Iy;
    p.dWely = prop.Sx, p.dWelz = prop.Sy, p.dWply = prop.Zx, p.dWplz = prop.Zy;
    p.dIt = prop.J, p.dIw = prop.Cw;
    // Radius of gyration sqrt(I/A); for example, I = 1e8 mm^4 and A = 1e4 mm^2 give 100 mm.
    p.diy = std::sqrt(p.dIy / p.dA);
    p.diz = std::sqrt(p.dIz / p.dA);
    // Clear depth between the flanges; for example, h = 300 and tf = 10.7 give 278.6 mm.
    p.dHw = s.dH - 2.0 * s.dTf;
    // The flag selects the shear direction: true gives the area for load parallel to the web,
    // false the area parallel to the flanges.
    p.dAvz = ShearAreaEN1993(*shape, p.dA, dEta, true);
    p.dAvy = ShearAreaEN1993(*shape, p.dA, dEta, false);
    // Table 5.2: widths measured from the root radius
    p.dCf = (s.dB - s.dTw - 2.0 * s.dR) / 2.0;
    p.dCw = p.dHw - 2.0 * s.dR;
    return p;
}

// Requires fy > 0; for example, fy = 355 gives eps = 0.814.
double Epsilon(double dFy) { return std::sqrt(235.0 / dFy); }

// The c/t ratio is compared with three ascending limits, and the first one it does not exceed
// gives the class. For example, with eps = 1, alpha = 1 and psi = 1, the limits are 33, 38 and 42,
// so c/t = 40 is class 3.
int ClassOfInternalPart(double dCt, double dEps, double dAlpha, double dPsi) {
    // Table 5.2 sheet 1, part subject to bending and compression
    double lim1, lim2, lim3;
    if (dAlpha > 0.5) {
        lim1 = 396.0 * dEps / (13.0 * dAlpha - 1.0);
        lim2 = 456.0 * dEps / (13.0 * dAlpha - 1.0);
    } else {
        const double a = std::max(dAlpha, kTiny);
        lim1 = 36.0 * dEps / a;
        lim2 = 41.5 * dEps / a;
    }
    // The class 3 limit switches formula at psi = -1, where stress reversal in the part dominates.
    if (dPsi > -1.0) lim3 = 42.0 * dEps / (0.67 + 0.33 * dPsi);
    else lim3 = 62.0 * dEps * (1.0 - dPsi) * std::sqrt(-dPsi);
    if (dCt <= lim1) return 1;
    if (dCt <= lim2) return 2;
    if (dCt <= lim3) return 3;
    return 4;
}

// For example, psi = 0.5 gives 8.2 / 1.55 = 5.29.
double BucklingFactorInternal(double dPsi) {
    // EN 1993-1-5 Table 4.1
    if (dPsi >= 1.0) return 4.0;
    if (dPsi > 0.0) return 8.2 / (1.05 + dPsi);
    // These exact comparisons return the tabulated values. The neighbouring formula gives 7.81 at
    // psi = 0, and at psi = -1 it gives 23.88, close to the tabulated 23.9.
    if (dPsi == 0.0) return 7.81;
    if (dPsi > -1.0) return 7.81 - 6.29 * dPsi + 9.78 * dPsi * dPsi;
    if (dPsi == -1.0) return 23.9;
    // psi below -1; for example, psi = -2 gives 5.98 * 9 = 53.82.
    return 5.98 * (1.0 - dPsi) * (1.0 - dPsi);
}

double BucklingFactorOutstand(double dPsi) {
    // EN 1993-1-5 Table 4.2, largest compression at the free edge
    if (dPsi >= 1.0) return 0.43;
    // For example, psi = 0 gives 0.57 and psi = -1 gives 0.85.
    return 0.57 - 0.21 * dPsi + 0.07 * dPsi * dPsi;
}

// For example, b/t = 30, eps = 1 and k_sigma = 4 give 30 / 56.8 = 0.528.
double PlateSlenderness(double dB, double dT, double dEps, double dKsigma) {
    // EN 1993-1-5 4.4(2)
    return (dB / dT) / (28.4 * dEps * std::sqrt(dKsigma));
}

double ReductionInternal(double dLambdaP, double dPsi) {
    // EN 1993-1-5 (4.2)
    if (dLambdaP <= 0.5 + std::sqrt(std::max(0.0, 0.085 - 0.055 * dPsi))) return 1.0;
    return std::min(1.0, (dLambdaP - 0.055 * (3.0 + dPsi)) / (dLambdaP * dLambdaP));
}

double ReductionOutstand(double dLambdaP) {
    // EN 1993-1-5 (4.3)
    if (dLambdaP <= 0.748) return 1.0;
    return std::min(1.0, (dLambdaP - 0.188) / (dLambdaP * dLambdaP));
}

double ImperfectionFactor(enBucklingCurve curve) {
    switch (curve) {  // Table 6.1
    case enBucklingCurve::a0: return 0.13;
    case enBucklingCurve::a: return 0.21;
    case enBucklingCurve::b: return 0.34;
    case enBucklingCurve::c: return 0.49;
    case enBucklingCurve::d: return 0.76;
    }
    // A value outside the five enumerators gets curve d's factor.
    return 0.76;
}

const wchar_t* BucklingCurveName(enBucklingCurve curve) {
    switch (curve) {
    case enBucklingCurve::a0: return L"a0";
    case enBucklingCurve::a: return L"a";
    case enBucklingCurve::b: return L"b";
    case enBucklingCurve::c: return L"c";
    case enBucklingCurve::d: return L"d";
    }
    // A value outside the five enumerators gets curve d's name.
    return L"d";
}

std::array<enBucklingCurve, 2> BucklingCurvesRolledI(const CISection& s, bool bS460) {
    using C = enBucklingCurve;  // Table 6.2, rolled sections
    if (s.dH / s.dB > 1.2) {
        if (s.dTf <= 40.0) return bS460 ? std::array<C, 2>{C::a0, C::a0} : std::array<C, 2>{C::a, C::b};
        return bS460 ? std::array<C, 2>{C::a, C::a} : std::array<C, 2>{C::b, C::c};
    }
    if (s.dTf <= 100.0) return bS460 ? std::array<C, 2>{C::a, C::a} : std::array<C, 2>{C::b, C::c};
    return bS460 ? std::array<C, 2>{C::c, C::c} : std::array<C, 2>{C::d, C::d};
}

// For example, lambda = 1 and alpha = 0.34 give phi = 1.136 and chi = 1 / (1.136 + 0.539) = 0.597.
double ReductionFactorFlexural(double dLambda, double dAlpha) {
    // 6.3.1.2(1) (6.49); 6.3.1.2(4): no reduction for lambda <= 0.2
    if (dLambda <= 0.2) return 1.0;
    const double phi = 0.5 * (1.0 + dAlpha * (dLambda - 0.2) + dLambda * dLambda);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - dLambda * dLambda)));
}

// An infinite N_cr from a zero length gives lambda 0, which ReductionFactorFlexural turns into chi
// = 1.
double RelativeSlenderness(double dAfy, double dNcr) {
    if (!std::isfinite(dNcr)) return 0.0;
    return std::sqrt(dAfy / dNcr);
}

double EulerLoad(double dE, double dI, double dL) {
    // A zero or negative length means no buckling, so the load is +inf.
    if (dL <= 0.0) return std::numeric_limits<double>::infinity();
    return kPi * kPi * dE * dI / (dL * dL);
}

double EffectiveLengthFactorEN1993(double dK, bool bBraced, std::string* why) {
    return zem::lib::EffectiveLengthFactorByBracing(dK, bBraced, why);
}

double CriticalMomentLTB(double dE, double dG, double dIz, double dIt, double dIw, double dL, double dC1, double dC2,
                         double dZg, double dC3, double dZj) {
    // ENV 1993-1-1:1992 Annex F (F.2), k = kw = 1
    if (dL <= 0.0) return std::numeric_limits<double>::infinity();
    const double pz = kPi * kPi * dE * dIz / (dL * dL);
    // A positive zg raises c, and the final subtraction then lowers M_cr. With c = 0 (load at the
    // shear centre, doubly symmetric) only the root term remains.
    const double c = dC2 * dZg - dC3 * dZj;
    return dC1 * pz * (std::sqrt(dIw / dIz + dL * dL * dG * dIt / (kPi * kPi * dE * dIz) + c * c) - c);
}

double ReductionFactorLTB(double dLambdaLT, double dAlphaLT, double dLambdaLT0, double dBeta) {
    // 6.3.2.3(1) (6.57); 6.3.2.2(4): no reduction up to lambda_LT,0
    if (dLambdaLT <= dLambdaLT0) return 1.0;
    const double phi = 0.5 * (1.0 + dAlphaLT * (dLambdaLT - dLambdaLT0) + dBeta * dLambdaLT * dLambdaLT);
    const double chi = 1.0 / (phi + std::sqrt(phi * phi - dBeta * dLambdaLT * dLambdaLT));
    // Besides the cap of 1, chi_LT is also capped at 1 / lambda_LT^2.
    return std::min({chi, 1.0, 1.0 / (dLambdaLT * dLambdaLT)});
}

double ModificationFactorLTB(double dLambdaLT, double dKc) {
    // 6.3.2.3(2) (6.58), kc of Table 6.6
    const double kc = std::max(0.0, std::min(1.0, dKc));
    const double d = dLambdaLT - 0.8;
    // For example, kc = 0.94 at lambda_LT = 0.8 gives d = 0 and f = 1 - 0.5 * 0.06 = 0.97. For
    // large d the bracket goes negative, and the min caps f at 1.
    return std::min(1.0, 1.0 - 0.5 * (1.0 - kc) * (1.0 - 2.0 * d * d));
}

// For example, hw = 278.6, tw = 7.1 and eps = 1 give 0.454.
double ShearBucklingSlenderness(double dHw, double dTw, double dEps) {
    // EN 1993-1-5 5.3(3) (5.5): transverse stiffeners at supports only
    return dHw / (86.4 * dTw * dEps);
}

const wchar_t* EC3CheckName(int n) {
    // The array order must match enEC3Check; an index outside 0 to EC3_CHECK_COUNT - 1 gives an
    // empty string.
    static const wchar_t* names[EC3_CHECK_COUNT] = {
        L"Axial force", L"Bending about y-y", L"Bending about z-z", L"Shear along z (web)",
        L"Shear along y (flanges)", L"Combined N + M + V", L"Flexural and torsional buckling",
        L"Lateral-torsional buckling", L"Member interaction N + M"};
    return (n >= 0 && n < EC3_CHECK_COUNT) ? names[n] : L"";
}

const wchar_t* EC3CheckClause(int n) {
    static const wchar_t* clauses[EC3_CHECK_COUNT] = {
        L"6.2.3/6.2.4", L"6.2.5", L"6.2.5", L"6.2.6, EN 1993-1-5 5.2", L"6.2.6",
        L"6.2.8, 6.2.9", L"6.3.1", L"6.3.2", L"6.3.3 (6.61)/(6.62), Annex B"};
    return (n >= 0 && n < EC3_CHECK_COUNT) ? clauses[n] : L"";
}

const wchar_t* EC3ExemptionText(int n) {
    // Only flexural buckling and LTB have an exemption text; every other index gets an empty
    // string.
    if (n == EC3_FLEX_BUCKLING)
        return L"may be left out by 6.3.1.2(4) (lambda <= 0.2 or N_Ed/N_cr <= 0.04): the cross-section check governs, ratio N_Ed/N_c,Rd";
    if (n == EC3_LTB)
        return L"may be left out by 6.3.2.2(4) (lambda_LT <= lambda_LT,0 or M_Ed/M_cr <= lambda_LT,0^2): the bending check governs, ratio M_Ed/M_c,y,Rd";
    return L"";
}

namespace {

// A length a host leaves at 0 is not given. Read as 0 it would be a
// member restrained everywhere (N_cr and M_cr infinite, chi = 1), the
// favourable end of every length: so each buckling check whose force is
// present and whose length is missing gets no verdict, saying which length.
// A buckling length whose effective-length factor is not given
// (bFactorNotGivenY, bFactorNotGivenZ) is missing alike, saying so.
// Without compression 6.3.1 has nothing to check, without M_y,Ed 6.3.2;
// 6.3.3 takes chi_y, chi_z and chi_LT of those two.
void MarkBucklingNotGiven(const CEC3MemberInput& in, bool bSusceptibleToLTB, CEC3MemberResult& r) {
    struct SLength {
        const wchar_t* name;
        double value;
        const wchar_t* factor;  // the factor not given that leaves it 0, or null
    };
    // Lists every entry whose value is not positive, comma-separated. An entry with a factor label
    // reads "name: label why"; one without reads "name = 0".
    const auto missing = [](std::initializer_list<SLength> lengths) {
        std::wstring names;
        for (const auto& l : lengths) {
            if (l.value > 0.0) continue;
            names += (names.empty() ? L"" : L", ") + std::wstring(l.name);
            // The narrow message is widened by copying each char.
            const std::string why = kEffectiveLengthNotGiven;
            names += l.factor ? L": " + std::wstring(l.factor) + L" " + std::wstring(why.begin(), why.end()) : L" = 0";
        }
        return names;
    };
    // The flexural lengths matter only under compression (NEd < 0); under tension or zero force
    // the list stays empty.
    const std::wstring flexural =
        in.dNEd < 0.0 ? missing({{L"L_cr,y", in.dLcrY, in.bFactorNotGivenY ? L"kx" : nullptr},
                                 {L"L_cr,z", in.dLcrZ, in.bFactorNotGivenZ ? L"ky" : nullptr},
                                 {L"L_cr,T", in.dLt, nullptr}})
                      : std::wstring();
    // The LTB length matters only when the engine finds the member susceptible and My,Ed is
    // nonzero.
    const std::wstring lateral =
        bSusceptibleToLTB && in.dMyEd != 0.0 ? missing({{L"L_LT", in.dLb, nullptr}}) : std::wstring();
    // An empty list leaves the check untouched. Otherwise the check is marked not checked and any
    // exemption is cleared, so "not given" overrides "exempt".
    const auto mark = [&r](int check, const std::wstring& names) {
        if (names.empty()) return;
        r.aNotChecked[check] = true;
        r.aExempt[check] = false;
        r.aNotCheckedWhy[check] = L"not checked: no length given (" + names + L")";
    };
    mark(EC3_FLEX_BUCKLING, flexural);
    mark(EC3_LTB, lateral);
    // The interaction check inherits both lists, joined by ", " only when both are non-empty; for
    // example, "L_cr,T = 0, L_LT = 0".
    mark(EC3_INTERACTION, flexural + (flexural.empty() || lateral.empty() ? L"" : L", ") + lateral);
}

}  // namespace

CEC3MemberResult CheckMemberEN1993(const CEC3MemberInput& in) {
    // A null pointer selects the recommended values of GetEN1993AnnexParams(0).
    const CEN1993AnnexParams& na = in.pAnnex ? *in.pAnnex : GetEN1993AnnexParams(0);
    ValidateISection(in.sect);
    if (!PositiveMember(in.dFy) || !PositiveMember(in.dE) || !PositiveMember(in.dG))
        throw std::invalid_argument("EN 1993-1-1 member check: fy, E and G must be positive");
    // Zero lengths pass validation; their meaning is decided later by bZeroLengthNotGiven.
    for (double l : {in.dLcrY, in.dLcrZ, in.dLt, in.dLb})
        if (!std::isfinite(l) || l < 0.0)
            throw std::invalid_argument("EN 1993-1-1 member check: lengths must be finite and not negative");
    for (double f : {in.dNEd, in.dMyEd, in.dMzEd, in.dVzEd, in.dVyEd})
        if (!std::isfinite(f)) throw std::invalid_argument("EN 1993-1-1 member check: forces must be finite");

    // The one EN 1993-1-1 member engine of the design code, on the rolled I
    // with its fillets as the property maker gives it.
    CStlMemberInputEN1993 m;
    // m.pShape is a raw pointer into this unique_ptr, so the shape must outlive the
    // CheckStlMemberEN1993 call below.
    const std::unique_ptr<zem::lib::IAlignedShape> shape = RolledIShape(in.sect, m.prop);
    m.pShape = shape.get();
    m.dFy = in.dFy, m.dE = in.dE, m.dG = in.dG, m.bS460 = in.bS460;
    // eta is taken from the nominal grade strength when one is given, else from dFy.
    m.dGammaM0 = na.dGammaM0, m.dGammaM1 = na.dGammaM1, m.dEta = ShearAreaEta(na.dEtaShear, in.dFyNominal > 0.0 ? in.dFyNominal : in.dFy);
    m.dLambdaLT0 = na.dLambdaLT0, m.dBetaLT = na.dBetaLT;
    m.dNEd = in.dNEd, m.dMyEd = in.dMyEd, m.dMzEd = in.dMzEd, m.dVzEd = in.dVzEd, m.dVyEd = in.dVyEd;
    m.dLcrY = in.dLcrY, m.dLcrZ = in.dLcrZ, m.dLt = in.dLt, m.dLb = in.dLb;
    m.dC1 = in.dC1, m.dC2 = in.dC2, m.dZg = in.dZg, m.dKc = in.dKc;
    m.bFactorsGiven = true;  // the caller's C1 and load height
    // a C1 of a transverse load (Table F.1.2) without its load height: the
    // load on its destabilising side, as the design code takes it
    if (m.dC2 == 0.0 && m.dZg == 0.0) {
        m.dC2 = TransverseLoadFactorC2(m.dC1);
        if (m.dC2 > 0.0) m.dZg = DestabilisingLoadHeight(*shape);
    }
    m.dCmy = in.dCmy, m.dCmz = in.dCmz, m.dCmLT = in.dCmLT;
    const CStlMemberCheckEN1993 c = CheckStlMemberEN1993(m);
    // An engine result that is not valid becomes an exception carrying the engine's reason.
    if (!c.bValid) throw std::invalid_argument("EN 1993-1-1 member check: " + c.strWhy);

    CEC3MemberResult r;
    CISectionProps& p = r.props;
    p.dA = c.dA, p.dIy = c.dIy, p.dIz = c.dIz, p.dWely = c.dWely, p.dWelz = c.dWelz, p.dWply = c.dWply, p.dWplz = c.dWplz;
    p.dIt = c.dIt, p.dIw = c.dIw, p.diy = std::sqrt(c.dIy / c.dA), p.diz = std::sqrt(c.dIz / c.dA);
    p.dHw = in.sect.dH - 2.0 * in.sect.dTf, p.dAvz = c.dAvz, p.dAvy = c.dAvy, p.dCf = c.dCf, p.dCw = c.dCw;
    r.cls.nFlange = c.nFlangeClass, r.cls.nWeb = c.nWebClass, r.cls.nSection = c.nClass;
    r.cls.nSectionN = c.nClassN;
    r.cls.dFlangeCt = c.dFlangeCt, r.cls.dWebCt = c.dWebCt, r.cls.dAlpha = c.dWebAlpha, r.cls.dPsi = c.dWebPsi;
    r.cls.bFlangeCompressed = c.bFlangeCompressed, r.cls.bWebCompressed = c.bWebCompressed;
    // Under compression-alone class 4 the report's A_eff is the engine's dAN, otherwise dAeff.
    r.eff.dAeff = c.nClassN == 4 ? c.dAN : c.dAeff, r.eff.dWeffy = c.dWeffy, r.eff.dWeffz = c.dWeffz, r.eff.deNy = c.deNy, r.eff.deNz = c.deNz;
    r.eff.dRhoFlange = c.dRhoFlange, r.eff.dRhoWeb = c.dRhoWeb;
    r.dEps = c.dEps;
    r.dNplRd = c.dNplRd, r.dNtRd = c.dNplRd, r.dNcRd = c.dNcRd;  // (6.6) without fastener holes
    r.dMcyRd = c.dMcyRd, r.dMczRd = c.dMczRd;
    r.dVplzRd = c.dVplzRd, r.dVplyRd = c.dVplyRd, r.bShearBuckling = c.bShearBucklingZ;
    r.dLambdaW = c.dLambdaW, r.dChiW = c.dChiW, r.dVbwRd = c.dVbwRd, r.dVzRd = c.dVzRd, r.dVyRd = c.dVyRd;
    r.dRhoVz = c.dRhoVz, r.dRhoVy = c.dRhoVy, r.dMyVRd = c.dMyVRd, r.dMzVRd = c.dMzVRd;
    r.dN = c.dN, r.dA = c.dAw, r.dMNyRd = c.dMNyRd, r.dMNzRd = c.dMNzRd, r.dAlphaBi = c.dAlpha, r.dBetaBi = c.dBeta;
    r.bBiaxial641 = c.interaction == enInteractionRule::Biaxial641, r.dCriterion = c.dCriterion;
    r.curveY = c.curveY, r.curveZ = c.curveZ;
    // The lower of the two torsional critical loads is reported.
    r.dNcrY = c.dNcrY, r.dNcrZ = c.dNcrZ, r.dNcrT = std::min(c.dNcrT, c.dNcrTF);
    r.dLambdaY = c.dLambdaY, r.dLambdaZ = c.dLambdaZ, r.dLambdaT = c.dLambdaT;
    r.dChiY = c.dChiY, r.dChiZ = c.dChiZ, r.dChiT = c.dChiT, r.dNbRd = c.dNbRd;
    r.dC2 = c.dC2, r.dZg = c.dZg;
    r.curveLT = c.curveLT, r.dMcr = c.dMcr, r.dLambdaLT = c.dLambdaLT, r.dChiLT = c.dChiLT, r.dF = c.dF;
    // A non-positive input kc is reported as 1.
    r.dChiLTmod = c.dChiLTmod, r.dMbRd = c.dMbRd, r.dKc = in.dKc > 0.0 ? in.dKc : 1.0;
    r.bTorsionalDeformation = c.bTorsionalDeformation;
    // Characteristic resistances are the engine's area and moduli multiplied by fy.
    r.dNRk = c.dAN * c.dFy, r.dMyRk = c.dWy * c.dFy, r.dMzRk = c.dWz * c.dFy;
    r.dKyy = c.dKyy, r.dKyz = c.dKyz, r.dKzy = c.dKzy, r.dKzz = c.dKzz, r.dEq661 = c.dEq661, r.dEq662 = c.dEq662;

    // Splits the axial force into magnitudes; for example, NEd = -500 gives nc = 500 and nt = 0.
    const double nc = std::max(-in.dNEd, 0.0), nt = std::max(in.dNEd, 0.0);
    auto ratio = [](double e, double rd) {
        // A zero resistance under a nonzero force gives +inf, and zero force gives 0; for example,
        // e = -50 and rd = 200 give 0.25.
        return rd > 0.0 ? std::fabs(e) / rd : (e != 0.0 ? std::numeric_limits<double>::infinity() : 0.0);
    };
    r.aRatio[EC3_AXIAL] = nc > 0.0 ? ratio(nc, r.dNcRd) : ratio(nt, r.dNtRd);
    // Bending ratios use the moment resistances already reduced for shear.
    r.aRatio[EC3_BENDING_Y] = ratio(in.dMyEd, r.dMyVRd);
    r.aRatio[EC3_BENDING_Z] = ratio(in.dMzEd, r.dMzVRd);
    r.aRatio[EC3_SHEAR_Z] = ratio(in.dVzEd, r.dVzRd);
    r.aRatio[EC3_SHEAR_Y] = ratio(in.dVyEd, r.dVyRd);
    r.aRatio[EC3_COMBINED] = c.dInteraction;
    // the rows 6.3.1.2(4) and 6.3.2.2(4) let be left out give the design
    // code's item ratios (the cross-section's where exempt)
    r.aRatio[EC3_FLEX_BUCKLING] = BucklingCheckRatio(c);
    // When the LTB rule does not apply, the ratio falls back to My,Ed over M_b,Rd.
    r.aRatio[EC3_LTB] = c.bLTBApplies ? LTBCheckRatio(c) : ratio(in.dMyEd, r.dMbRd);
    r.aRatio[EC3_INTERACTION] = c.dMember;
    r.aLimit = in.aLimit;
    r.aExempt[EC3_FLEX_BUCKLING] = c.bBucklingExempt;
    r.aExempt[EC3_LTB] = c.bLTBApplies && c.bLTBExempt;
    // This runs after the exemptions are set so it can clear them.
    if (in.bZeroLengthNotGiven) MarkBucklingNotGiven(in, c.ltbMethod != enLTBMethod::NotSusceptible, r);
    r.bPass = true;
    // Starting at -1 makes the first checked row take nGoverning. If every row is skipped,
    // nGoverning stays 0 and dMaxRatio stays -1.
    r.dMaxRatio = -1.0;
    for (int i = 0; i < EC3_CHECK_COUNT; ++i) {
        if (r.aExempt[i] || r.aNotChecked[i]) continue;
        // The ratio is scaled by its limit; for example, 0.81 against a limit of 0.9 gives 0.9.
        const double u = r.aRatio[i] / r.aLimit[i];
        // The negated <= also fails a NaN ratio.
        if (!(r.aRatio[i] <= r.aLimit[i])) r.bPass = false;
        // A NaN utilisation also takes over as governing, so it is never hidden behind a finite
        // row.
        if (u > r.dMaxRatio || std::isnan(u)) { r.dMaxRatio = u; r.nGoverning = i; }
    }
    return r;
}

}  // namespace zem_eu
