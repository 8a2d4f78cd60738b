#include "std_eu/en1992_rules.h"

#include "lib/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

namespace std_eu { namespace en1992 {

namespace {

// Refusals quote numbers in their shortest exact form.
std::string NumberText(double v) { return zem::lib::NumberText(v); }

}  // namespace

double Fctm(double dFck) {
    // Table 3.1: 0.30 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm/10) above,
    // fcm = fck + 8 MPa.
    if (dFck <= 50.0) return 0.3 * std::pow(dFck, 2.0 / 3.0);
    return 2.12 * std::log(1.0 + (dFck + 8.0) / 10.0);
}

double FctmFl(double dFctm, double dH) { return std::max((1.6 - dH / 1000.0) * dFctm, dFctm); }

double Fcd(double dAlphaCC, double dFck, double dGammaC) { return dAlphaCC * dFck / dGammaC; }

double Fyd(double dFyk, double dGammaS) {
    // fyk is a strength (positive); γs is a material partial factor, at
    // least 1.0 (Table 2.1N: 1.15 persistent and transient, 1.0 accidental).
    YieldStrength(dFyk, "3.2.7(2)");
    if (!(std::isfinite(dGammaS) && dGammaS >= 1.0))
        throw std::invalid_argument("EN 1992-1-1 3.2.7(2): partial factor gamma_s = " + NumberText(dGammaS) +
                                    " is not a finite factor of at least 1.0");
    return dFyk / dGammaS;
}

double MaterialPartialFactor(bool bGiven, double dGiven, double dAnnex, const char* szName) {
    if (!bGiven) return dAnnex;
    // Table 2.1N: 1.5 and 1.15 persistent and transient, 1.2 and 1.0
    // accidental; a factor below 1.0 would raise the strength above its
    // characteristic value.
    if (!(std::isfinite(dGiven) && dGiven >= 1.0))
        throw std::invalid_argument(std::string("EN 1992-1-1 2.4.2.4(1): the given partial factor ") + szName + " = " +
                                    NumberText(dGiven) + " is not a finite factor of at least 1.0");
    return dGiven;
}

double YieldStrength(double dFyk, const char* szClause) {
    if (!(std::isfinite(dFyk) && dFyk > 0.0))
        throw std::invalid_argument(std::string("EN 1992-1-1 ") + szClause + ": fyk = " + NumberText(dFyk) +
                                    " MPa is not a positive yield strength");
    return dFyk;
}

double ShearSizeFactor(double dD) { return std::min(1.0 + std::sqrt(200.0 / dD), 2.0); }

double ShearRhoL(double dAsl, double dBw, double dD) { return std::min(dAsl / (dBw * dD), 0.02); }

double ShearSigmaCp(double dNEd, double dAc, double dFcd) { return std::min(dNEd / dAc, 0.2 * dFcd); }

double ShearVmin(double dCoef, double dK, double dFck) { return dCoef * std::pow(dK, 1.5) * std::sqrt(dFck); }

double ShearVRdc(double dCRdc, double dK, double dRhoL, double dFck, double dVmin, double dK1, double dSigmaCp,
                 double dBw, double dD) {
    const double v = std::max(dCRdc * dK * std::cbrt(100.0 * dRhoL * dFck), dVmin);
    return std::max(0.0, v * dBw * dD + dK1 * dSigmaCp * dBw * dD);
}

double ShearNu(double dFck) { return 0.6 * (1.0 - dFck / 250.0); }

double ShearVRdMax(double dAlphaCw, double dBw, double dZ, double dNu1, double dFcd, double dCotTheta) {
    return dAlphaCw * dBw * dZ * dNu1 * dFcd / (dCotTheta + 1.0 / dCotTheta);
}

double ShearVRds(double dAswOverS, double dZ, double dFywd, double dCotTheta) {
    return dAswOverS * dZ * dFywd * dCotTheta;
}

double ShearAswOverSRequired(double dVEd, double dZ, double dFywd, double dCotTheta) {
    return dVEd / (dZ * dFywd * dCotTheta);
}

namespace {
double Degrees(double dRadians) { return dRadians * 45.0 / std::atan(1.0); }
std::string AngleText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}
}  // namespace

double ShearCotTheta(double dDegree, double dMin, double dMax) {
    // The strut angles of the limits: θ = atan(1/cot θ).
    const double thetaLow = Degrees(std::atan(1.0 / dMax));
    const double thetaHigh = Degrees(std::atan(1.0 / dMin));
    // Angles are typed to a hundredth of a degree at best (21.8° for
    // cot θ = 2.5, whose angle is 21.8014°): an angle within kStrutAngleTolerance
    // of a limit is taken at the limit; any other angle outside the limits
    // is not a strut angle the clause allows and is refused, never moved to
    // a limit in silence.
    const bool inRange = dDegree > 0.0 && dDegree < 90.0 && dDegree >= thetaLow - kStrutAngleTolerance &&
                         dDegree <= thetaHigh + kStrutAngleTolerance;
    if (!inRange || !(dMax >= dMin))
        throw std::invalid_argument("EN 1992-1-1 6.2.3(2): strut angle theta = " + NumberText(dDegree) +
                                    " degrees is outside " + NumberText(dMin) + " <= cot theta <= " + NumberText(dMax) +
                                    " (theta from " + AngleText(thetaLow) + " to " + AngleText(thetaHigh) +
                                    " degrees; an angle within " + NumberText(kStrutAngleTolerance) +
                                    " degrees of a limit is taken at the limit)");
    const double cot = 1.0 / std::tan(dDegree * std::atan(1.0) / 45.0);
    return std::min(std::max(cot, dMin), dMax);
}

double ShearCotThetaMaxDE(double dFck, double dSigmaCd, double dFcd, double dBw, double dZ, double dVEd,
                          double dMin, double dCap) {
    const double ratio = dSigmaCd / dFcd;
    // (6.7bDE) with c = 0.5.
    const double vRdcc = 0.5 * 0.48 * std::cbrt(dFck) * (1.0 - 1.2 * ratio) * dBw * dZ;
    const double top = 1.2 + 1.4 * ratio;
    double bound = top;  // VEd not given: the bound as VEd grows without end, the least it can be
    if (dVEd > 0.0) {
        // While VEd ≤ VRd,cc the denominator of (6.7aDE) is not positive
        // and only the cap applies.
        if (dVEd <= vRdcc) return dCap;
        bound = top / (1.0 - vRdcc / dVEd);
    }
    return std::min(std::max(bound, dMin), dCap);
}

double CrackBarSpacingMax(double dSigmaS, double dWk) {
    // Table 7.3N; rows σs 160 … 360 MPa, columns wk 0.4, 0.3, 0.2 mm; a
    // negative entry has no value.
    static const double kSigma[] = {160.0, 200.0, 240.0, 280.0, 320.0, 360.0};
    static const double kSpacing[][3] = {{300, 300, 200}, {300, 250, 150}, {250, 200, 100},
                                         {200, 150, 50},  {150, 100, -1},  {100, 50, -1}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int col = -1;
    if (std::fabs(dWk - 0.4) < 1e-9) col = 0;
    if (std::fabs(dWk - 0.3) < 1e-9) col = 1;
    if (std::fabs(dWk - 0.2) < 1e-9) col = 2;
    if (col < 0 || !(dSigmaS <= 360.0)) return nan;
    if (dSigmaS <= kSigma[0]) return kSpacing[0][col];
    for (int i = 1; i < 6; ++i) {
        if (dSigmaS <= kSigma[i]) {
            const double a = kSpacing[i - 1][col], b = kSpacing[i][col];
            if (a < 0.0 || b < 0.0) return nan;
            return a + (b - a) * (dSigmaS - kSigma[i - 1]) / (kSigma[i] - kSigma[i - 1]);
        }
    }
    return nan;
}

double BarClearDistanceMin(double dK1, double dK2, double dDia, double dDg) {
    return std::max(std::max(dK1 * dDia, dDg + dK2), 20.0);
}

double LargestAggregateNotGiven() { return 32.0; }

double StirrupSpacingMax(double dFactor, double dD, double dCotAlpha) { return dFactor * dD * (1.0 + dCotAlpha); }

double TieSpacingMax(double dFactor, double dDiaMin, double dLeastDimension, double dCap) {
    return std::min(std::min(dFactor * dDiaMin, dLeastDimension), dCap);
}

double SlendernessRelativeForce(double dNEd, double dAc, double dFcd) { return dNEd / (dAc * dFcd); }

double SlendernessLimit(double dA, double dB, double dC, double dN) { return 20.0 * dA * dB * dC / std::sqrt(dN); }

double Slenderness(double dL0, double dI) { return dL0 / dI; }

} }  // namespace std_eu::en1992
