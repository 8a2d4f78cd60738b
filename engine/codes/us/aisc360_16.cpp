#include "codes/us/aisc360_16.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zem { namespace us { namespace aisc360_16 {

namespace {
constexpr double kPiAisc = 3.14159265358979323846;
double RootEFy(double E, double Fy) { return std::sqrt(E / Fy); }
}  // namespace

double FlangeCoefficientKc(double hOverTw) { return std::min(0.76, std::max(0.35, 4.0 / std::sqrt(hOverTw))); }
double LambdaR_FlangeCompressionRolled(double E, double Fy) { return 0.56 * RootEFy(E, Fy); }
double LambdaR_FlangeCompressionBuiltUp(double E, double Fy, double hOverTw) {
    return 0.64 * std::sqrt(FlangeCoefficientKc(hOverTw) * E / Fy);
}
double LambdaR_FlangeFlexureBuiltUp(double E, double Fy, double hOverTw) {
    return 0.95 * std::sqrt(FlangeCoefficientKc(hOverTw) * E / (0.7 * Fy));
}
double LambdaR_WebCompression(double E, double Fy) { return 1.49 * RootEFy(E, Fy); }
double LambdaP_FlangeFlexure(double E, double Fy) { return 0.38 * RootEFy(E, Fy); }
double LambdaR_FlangeFlexure(double E, double Fy) { return 1.0 * RootEFy(E, Fy); }
double LambdaP_WebFlexure(double E, double Fy) { return 3.76 * RootEFy(E, Fy); }
double LambdaR_WebFlexure(double E, double Fy) { return 5.70 * RootEFy(E, Fy); }

double TensileYieldingStrength(double Fy, double Ag) { return Fy * Ag; }
double TensileRuptureStrength(double Fu, double Ae) { return Fu * Ae; }

double EffectiveLengthFactor(double K, bool braced, std::string* why) {
    return zem::lib::EffectiveLengthFactorByBracing(K, braced, why);
}

bool IsLengthGiven(double L) { return std::isfinite(L) && L > 0.0; }

double EffectiveLength(double K, double L, bool braced) {
    return IsLengthGiven(L) ? EffectiveLengthFactor(K, braced) * L : std::numeric_limits<double>::quiet_NaN();
}

double ElasticBucklingStress(double E, double slenderness) {
    if (slenderness <= 0.0) return std::numeric_limits<double>::infinity();
    return kPiAisc * kPiAisc * E / (slenderness * slenderness);
}

double FlexuralBucklingStress(double Fy, double Fe) {
    if (std::isinf(Fe)) return Fy;
    if (Fy / Fe <= 2.25) return std::pow(0.658, Fy / Fe) * Fy;  // E3-2
    return 0.877 * Fe;                                          // E3-3
}

double TorsionalBucklingStress(double E, double G, double Cw, double J, double Lcz, double Ix, double Iy) {
    return (kPiAisc * kPiAisc * E * Cw / (Lcz * Lcz) + G * J) / (Ix + Iy);  // E4-2
}

double PolarRadiusSquared(double xo, double yo, double Ix, double Iy, double Ag) {
    return xo * xo + yo * yo + (Ix + Iy) / Ag;  // E4-9
}

double FlexuralConstantH(double xo, double yo, double ro2) { return 1.0 - (xo * xo + yo * yo) / ro2; }  // E4-8

double TorsionalBucklingStressFez(double E, double G, double Cw, double J, double Lcz, double Ag, double ro2) {
    return (kPiAisc * kPiAisc * E * Cw / (Lcz * Lcz) + G * J) / (Ag * ro2);  // E4-7
}

double FlexuralTorsionalBucklingStress(double Fey, double Fez, double H) {
    // E4-3 as (Fey + Fez)/(2H)·x/(1 + √(1 − x)), x = 4·Fey·Fez·H/(Fey + Fez)²:
    // the same value without the cancellation of 1 − √(1 − x) for small x.
    const double sum = Fey + Fez;
    const double x = 4.0 * Fey * Fez * H / (sum * sum);
    return 2.0 * Fey * Fez / (sum * (1.0 + std::sqrt(1.0 - x)));
}

double EffectiveWidth(double b, double lambda, double lambdaR, double Fy, double Fcr, double c1, double c2) {
    if (lambda <= lambdaR * std::sqrt(Fy / Fcr)) return b;  // E7-2
    const double Fel = std::pow(c2 * lambdaR / lambda, 2.0) * Fy;  // E7-5
    const double root = std::sqrt(Fel / Fcr);
    // E7-3, at most b: with the rounded c1, c2 of Table E7.1, E7-3 gives
    // 1.0011 b (case (a)) and 1.0016 b (case (c)) just past the limit of
    // E7-2, and an effective width never exceeds the element it stands for.
    return std::min(b, b * (1.0 - c1 * root) * root);
}

double CompressiveStrength(double Fcr, double Ae) { return Fcr * Ae; }

double PlasticMoment(double Fy, double Z) { return Fy * Z; }

double LimitingLengthLp(double ry, double E, double Fy) { return 1.76 * ry * RootEFy(E, Fy); }

double LimitingLengthLr(double rts, double E, double Fy, double J, double c, double Sx, double ho) {
    const double a = J * c / (Sx * ho);
    const double b = 0.7 * Fy / E;
    return 1.95 * rts * E / (0.7 * Fy) * std::sqrt(a + std::sqrt(a * a + 6.76 * b * b));
}

double LateralTorsionalBucklingMoment(double Cb, double Mp, double Fy, double Sx, double Lb, double Lp, double Lr,
                                      double E, double rts, double J, double c, double ho) {
    if (Lb <= Lp) return Mp;
    if (Lb <= Lr)  // F2-2
        return std::min(Mp, Cb * (Mp - (Mp - 0.7 * Fy * Sx) * (Lb - Lp) / (Lr - Lp)));
    const double lr = Lb / rts;  // F2-4
    const double Fcr = Cb * kPiAisc * kPiAisc * E / (lr * lr) * std::sqrt(1.0 + 0.078 * J * c / (Sx * ho) * lr * lr);
    return std::min(Mp, Fcr * Sx);  // F2-3
}

double FlangeLocalBucklingMoment(double Mp, double Fy, double Sx, double lambda, double lambdaPf, double lambdaRf,
                                 double E, double hOverTw) {
    if (lambda <= lambdaPf) return Mp;
    if (lambda <= lambdaRf)  // F3-1
        return Mp - (Mp - 0.7 * Fy * Sx) * (lambda - lambdaPf) / (lambdaRf - lambdaPf);
    return 0.9 * E * FlangeCoefficientKc(hOverTw) * Sx / (lambda * lambda);  // F3-2
}

double MinorAxisYieldMoment(double Fy, double Zy, double Sy) { return std::min(Fy * Zy, 1.6 * Fy * Sy); }

double MinorAxisFlangeLocalBucklingMoment(double Mp, double Fy, double Sy, double lambda, double lambdaPf,
                                          double lambdaRf, double E) {
    if (lambda <= lambdaPf) return Mp;
    if (lambda <= lambdaRf)  // F6-2
        return Mp - (Mp - 0.7 * Fy * Sy) * (lambda - lambdaPf) / (lambdaRf - lambdaPf);
    const double Fcr = 0.69 * E / (lambda * lambda);  // F6-4
    return Fcr * Sy;                                  // F6-3
}

bool IsRolledWebShearYielding(double hOverTw, double E, double Fy) { return hOverTw <= 2.24 * RootEFy(E, Fy); }

double WebShearCoefficientCv1(double hOverTw, double kv, double E, double Fy) {
    const double limit = 1.10 * std::sqrt(kv * E / Fy);
    if (hOverTw <= limit) return 1.0;  // G2-3
    return limit / hOverTw;            // G2-4
}

double ShearBucklingCoefficientCv2(double hOverTw, double kv, double E, double Fy) {
    const double root = std::sqrt(kv * E / Fy);
    if (hOverTw <= 1.10 * root) return 1.0;                        // G2-9
    if (hOverTw <= 1.37 * root) return 1.10 * root / hOverTw;      // G2-10
    return 1.51 * kv * E / (hOverTw * hOverTw * Fy);               // G2-11
}

double ShearStrength(double Fy, double Aw, double Cv) { return 0.6 * Fy * Aw * Cv; }

double InteractionH1(double PrPc, double MrxMcx, double MryMcy, int* equation) {
    if (PrPc >= 0.2) {
        if (equation) *equation = 1;
        return PrPc + 8.0 / 9.0 * (MrxMcx + MryMcy);  // H1-1a
    }
    if (equation) *equation = 2;
    return PrPc / 2.0 + (MrxMcx + MryMcy);  // H1-1b
}

bool MakeISection(double d, double bf, double tf, double tw, ISection& s) {
    for (double v : {d, bf, tf, tw})
        if (!std::isfinite(v) || v <= 0.0) return false;
    if (2.0 * tf >= d || tw > bf) return false;
    s.d = d; s.bf = bf; s.tf = tf; s.tw = tw;
    s.h = d - 2.0 * tf;
    s.ho = d - tf;
    s.A = 2.0 * bf * tf + s.h * tw;
    s.Ix = (bf * d * d * d - (bf - tw) * s.h * s.h * s.h) / 12.0;
    s.Iy = 2.0 * tf * bf * bf * bf / 12.0 + s.h * tw * tw * tw / 12.0;
    s.Sx = s.Ix / (d / 2.0);
    s.Sy = s.Iy / (bf / 2.0);
    s.Zx = bf * tf * (d - tf) + tw * s.h * s.h / 4.0;
    s.Zy = 2.0 * tf * bf * bf / 4.0 + s.h * tw * tw / 4.0;
    s.rx = std::sqrt(s.Ix / s.A);
    s.ry = std::sqrt(s.Iy / s.A);
    s.J = (2.0 * bf * tf * tf * tf + s.ho * tw * tw * tw) / 3.0;
    s.Cw = s.Iy * s.ho * s.ho / 4.0;
    s.rts = std::sqrt(std::sqrt(s.Iy * s.Cw) / s.Sx);
    return true;
}

} } }
