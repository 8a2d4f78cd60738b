#pragma once
// AISC 360-16 (LRFD) member strength, one function per clause or equation.
// Units: N, mm, MPa (any consistent set works). Nominal strengths; the
// resistance factors are separate functions.
#include "lib/member_bounds.h"

#include <string>

namespace zem { namespace us { namespace aisc360_16 {

// ---- B4.1 width-to-thickness limits (Table B4.1a/b), λ = b/t or h/tw ----
// Table B4.1 note [a]: kc = 4/√(h/tw), at least 0.35 and at most 0.76.
double FlangeCoefficientKc(double hOverTw);
double LambdaR_FlangeCompressionRolled(double E, double Fy);  // Table B4.1a case 1: 0.56√(E/Fy)
// Table B4.1a case 2, flanges of built-up I-shapes: 0.64√(kc·E/Fy).
double LambdaR_FlangeCompressionBuiltUp(double E, double Fy, double hOverTw);
double LambdaR_WebCompression(double E, double Fy);           // Table B4.1a case 5: 1.49√(E/Fy)
// Table B4.1b case 10 (flanges of rolled I-shapes) and case 13 (flanges of
// every I-shape in flexure about the minor axis): 0.38√(E/Fy) and 1.0√(E/Fy);
// case 11 (flanges of built-up I-shapes) has the same λp.
double LambdaP_FlangeFlexure(double E, double Fy);
double LambdaR_FlangeFlexure(double E, double Fy);
// Table B4.1b case 11, flanges of doubly symmetric built-up I-shapes in
// major-axis flexure: 0.95√(kc·E/FL), FL = 0.7·Fy (note [b], Sxt/Sxc = 1).
double LambdaR_FlangeFlexureBuiltUp(double E, double Fy, double hOverTw);
double LambdaP_WebFlexure(double E, double Fy);               // Table B4.1b case 15: 3.76√(E/Fy)
double LambdaR_WebFlexure(double E, double Fy);               // Table B4.1b case 15: 5.70√(E/Fy)

// ---- Resistance factors ----
constexpr double PHI_T_YIELD = 0.90;    // D2(a)
constexpr double PHI_T_RUPTURE = 0.75;  // D2(b)
constexpr double PHI_C = 0.90;          // E1
constexpr double PHI_B = 0.90;          // F1
constexpr double PHI_V = 0.90;          // G1
constexpr double PHI_V_ROLLED = 1.00;   // G2.1(a): webs of rolled I-shapes only

// ---- Chapter D: tension ----
double TensileYieldingStrength(double Fy, double Ag);  // D2-1: Pn = Fy·Ag
double TensileRuptureStrength(double Fu, double Ae);   // D2-2: Pn = Fu·Ae

// ---- Chapter E: compression ----
// The effective-length factor about one axis as every check reads it (E2):
// a given K (positive, finite) is taken as given. A K not given (0, negative
// or not finite) of a member braced against sway about that axis is 1.0
// (Appendix 7, 7.2.3(a): K = 1.0 in braced frames unless rational analysis
// shows less; C3 alike), the top of its range. A member that may sway has
// none: C3 takes K = 1.0 only under the direct analysis method, the
// effective length method (Appendix 7, 7.2.3(b)) takes K of a sidesway
// buckling analysis, above 1 with no upper end, and the input cannot say
// which method its forces come from. NaN there, `why` (where given) saying
// kEffectiveLengthNotGiven: the buckling about that axis has no verdict.
double EffectiveLengthFactor(double K, bool braced, std::string* why = nullptr);
using zem::lib::kEffectiveLengthNotGiven;
// A member length is given where it is positive and finite; 0 (and anything
// else) says the caller gave none. A member without its length has no
// member-buckling verdict about that axis: no length is read as no buckling.
bool IsLengthGiven(double L);
// E2: Lc = K·L about one axis, K read by EffectiveLengthFactor; NaN where
// the length is not given (IsLengthGiven) or K is none.
double EffectiveLength(double K, double L, bool braced);
// E3-4: Fe = π²E/(Lc/r)²; +infinity when Lc/r is zero (no member buckling).
double ElasticBucklingStress(double E, double slenderness);
// E3-2 / E3-3: Fcr from Fy and Fe (Fcr = Fy when Fe is infinite).
double FlexuralBucklingStress(double Fy, double Fe);
// ---- E4: torsional and flexural-torsional buckling ----
// G over E as Chapter E gives them in SI (E4: G = 77 200 MPa; E = 200 000
// MPa), a ratio that holds in any consistent units.
constexpr double G_OVER_E = 77200.0 / 200000.0;
// E4-2: Fe of a doubly symmetric member twisting about its shear centre,
// (π²E·Cw/Lcz² + G·J)/(Ix + Iy); Lcz = Kz·Lz, the effective length for
// torsional buckling.
double TorsionalBucklingStress(double E, double G, double Cw, double J, double Lcz, double Ix, double Iy);
// E4-9: ro² = xo² + yo² + (Ix + Iy)/Ag, about the shear centre (xo, yo).
double PolarRadiusSquared(double xo, double yo, double Ix, double Iy, double Ag);
// E4-8: H = 1 − (xo² + yo²)/ro².
double FlexuralConstantH(double xo, double yo, double ro2);
// E4-7: Fez = (π²E·Cw/Lcz² + G·J)/(Ag·ro²).
double TorsionalBucklingStressFez(double E, double G, double Cw, double J, double Lcz, double Ag, double ro2);
// E4-3: Fe of a singly symmetric member twisting about its shear centre, y
// the axis of symmetry (Fey of E4-6, E3-4 about y; Fex in its place where x
// is the axis of symmetry): (Fey + Fez)/(2H)·[1 − √(1 − 4·Fey·Fez·H/(Fey + Fez)²)].
double FlexuralTorsionalBucklingStress(double Fey, double Fez, double H);

// Table E7.1 coefficients.
constexpr double E7_C1_STIFFENED = 0.18, E7_C2_STIFFENED = 1.31;  // case (a), e.g. I-section webs
constexpr double E7_C1_OTHER = 0.22, E7_C2_OTHER = 1.49;          // case (c), e.g. I-section flanges
// E7-2 / E7-3 with E7-5: effective width of an element of width b and
// slenderness λ whose limit is λr, at the member stress Fcr.
double EffectiveWidth(double b, double lambda, double lambdaR, double Fy, double Fcr, double c1, double c2);
double CompressiveStrength(double Fcr, double Ae);  // E3-1 / E7-1: Pn = Fcr·Ae

// ---- Chapter F: flexure ----
double PlasticMoment(double Fy, double Z);                      // F2-1: Mp = Fy·Zx
double LimitingLengthLp(double ry, double E, double Fy);        // F2-5
double LimitingLengthLr(double rts, double E, double Fy, double J, double c, double Sx, double ho);  // F2-6
// F2-2 to F2-4: lateral-torsional buckling; Mp when Lb ≤ Lp.
double LateralTorsionalBucklingMoment(double Cb, double Mp, double Fy, double Sx, double Lb, double Lp, double Lr,
                                      double E, double rts, double J, double c, double ho);
// F3-1 / F3-2: compression flange local buckling (noncompact or slender
// flange, compact web); Mp when the flange is compact.
double FlangeLocalBucklingMoment(double Mp, double Fy, double Sx, double lambda, double lambdaPf, double lambdaRf,
                                 double E, double hOverTw);
double MinorAxisYieldMoment(double Fy, double Zy, double Sy);   // F6-1: min(Fy·Zy, 1.6·Fy·Sy)
// F6-2 to F6-4: flange local buckling about the minor axis.
double MinorAxisFlangeLocalBucklingMoment(double Mp, double Fy, double Sy, double lambda, double lambdaPf,
                                          double lambdaRf, double E);

// ---- Chapter G: shear ----
constexpr double KV_UNSTIFFENED_WEB = 5.34;  // G2.1(b)(2)(i)
constexpr double KV_FLANGE = 1.2;            // G6
// G2.1(a): webs of rolled I-shapes with h/tw ≤ 2.24√(E/Fy) take φv = 1.0 and Cv1 = 1.0.
bool IsRolledWebShearYielding(double hOverTw, double E, double Fy);
double WebShearCoefficientCv1(double hOverTw, double kv, double E, double Fy);  // G2-3 / G2-4
double ShearBucklingCoefficientCv2(double hOverTw, double kv, double E, double Fy);  // G2-9 to G2-11
double ShearStrength(double Fy, double Aw, double Cv);  // G2-1 (Cv1), G6-1 (Cv2): Vn = 0.6·Fy·Aw·Cv

// ---- Chapter H: combined forces ----
// H1-1a (Pr/Pc ≥ 0.2) or H1-1b; `equation` receives 1 or 2.
double InteractionH1(double PrPc, double MrxMcx, double MryMcy, int* equation = nullptr);

// ---- Doubly symmetric I-section without fillets ----
struct ISection {
    double d, bf, tf, tw;          // input
    double h, ho, A, Ix, Iy, Sx, Sy, Zx, Zy, rx, ry, J, Cw, rts;
};
// Properties from d, bf, tf, tw; false when the dimensions do not form an
// I-section (not positive and finite, or 2·tf ≥ d, or tw > bf).
bool MakeISection(double d, double bf, double tf, double tw, ISection& out);

} } }
