#pragma once
// EN 1992-1-1:2004 rules, one function per clause or equation. Units: N, mm,
// MPa. Nationally determined parameters are arguments: the code module reads
// them from its annex table (codes/eu/en1992_annex.h).
namespace std_eu { namespace en1992 {

// Table 3.1: mean axial tensile strength fctm.
double Fctm(double dFck);
// 3.1.8(1) (3.23): mean flexural tensile strength
// fctm,fl = max((1.6 − h/1000) fctm, fctm), h the member depth in mm.
double FctmFl(double dFctm, double dH);
// 3.1.6(1)P (3.15): design compressive strength fcd = αcc fck / γc.
double Fcd(double dAlphaCC, double dFck, double dGammaC);
// 3.2.7(2), Figure 3.8: design yield strength fyd = fyk / γs. A yield
// strength that is not positive and finite, or a partial factor below 1.0
// (Table 2.1N) or not finite, raises std::invalid_argument.
double Fyd(double dFyk, double dGammaS);

// 6.2.2(1): size factor k = 1 + √(200/d) ≤ 2.0 (d in mm).
double ShearSizeFactor(double dD);
// 6.2.2(1): ρl = Asl / (bw d) ≤ 0.02.
double ShearRhoL(double dAsl, double dBw, double dD);
// 6.2.2(1): σcp = NEd / Ac < 0.2 fcd (compression positive).
double ShearSigmaCp(double dNEd, double dAc, double dFcd);
// 6.2.2(1) (6.3N): vmin = coef · k^1.5 · fck^0.5.
double ShearVmin(double dCoef, double dK, double dFck);
// 6.2.2(1) (6.2a, 6.2b): VRd,c = max(CRd,c k (100 ρl fck)^(1/3), vmin) bw d
// + k1 σcp bw d, not below 0 (a strong axial tension leaves a resistance of
// 0, never a negative one).
double ShearVRdc(double dCRdc, double dK, double dRhoL, double dFck, double dVmin, double dK1, double dSigmaCp,
                 double dBw, double dD);
// 6.2.3(3) (6.6N): ν = 0.6 (1 − fck/250).
double ShearNu(double dFck);
// 6.2.3(3) (6.9): VRd,max = αcw bw z ν1 fcd / (cot θ + tan θ).
double ShearVRdMax(double dAlphaCw, double dBw, double dZ, double dNu1, double dFcd, double dCotTheta);
// 6.2.3(3) (6.8): VRd,s = (Asw/s) z fywd cot θ.
double ShearVRds(double dAswOverS, double dZ, double dFywd, double dCotTheta);
// (6.8) solved for the reinforcement: Asw/s = VEd / (z fywd cot θ).
double ShearAswOverSRequired(double dVEd, double dZ, double dFywd, double dCotTheta);
// Angles within this many degrees of a limit of cot θ are taken at the
// limit (an angle typed as 21.8° for cot θ = 2.5, whose angle is 21.8014°).
constexpr double kStrutAngleTolerance = 0.01;
// 6.2.3(2): cot θ of a strut angle in degrees, within [min, max] (6.7N); an
// angle within kStrutAngleTolerance of a limit gives the limit. Any other
// angle outside the limits, or outside 0° … 90°, raises
// std::invalid_argument naming the limits the check applies.
double ShearCotTheta(double dDegree, double dMin, double dMax);
// DIN EN 1992-1-1/NA 6.2.3(2) (6.7aDE): the upper limit of cot θ of members
// with shear reinforcement, (1.2 + 1.4 σcd/fcd) / (1 − VRd,cc/VEd), with
// (6.7bDE) VRd,cc = c 0.48 fck^(1/3) (1 − 1.2 σcd/fcd) bw z, c = 0.5, σcd =
// NEd/Ac (compression positive); not above dCap (3.0) and not below dMin
// (the least cot θ, 1.0). VEd ≤ VRd,cc leaves only the cap; a VEd not given
// (≤ 0) takes the least bound any VEd gives, 1.2 + 1.4 σcd/fcd.
double ShearCotThetaMaxDE(double dFck, double dSigmaCd, double dFcd, double dBw, double dZ, double dVEd,
                          double dMin, double dCap);
// 2.4.2.4(1), Table 2.1N: a material partial factor (γc, γs) the input gives
// replaces the annex's; a given factor that is not finite or lies below
// 1.0 raises std::invalid_argument naming it (szName), never falls back to
// the annex's value in silence.
double MaterialPartialFactor(bool bGiven, double dGiven, double dAnnex, const char* szName);
// A yield strength fyk (MPa) of bars or links: positive and finite, else
// std::invalid_argument naming the clause that reads it (szClause).
double YieldStrength(double dFyk, const char* szClause);

// 7.3.3(2) Table 7.3N: maximum bar spacing for crack control, by steel
// stress σs (MPa) and crack width wk (0.4, 0.3 or 0.2 mm), interpolated
// linearly between the rows; NaN beyond the table (σs > 360 MPa, or no value
// for that width).
double CrackBarSpacingMax(double dSigmaS, double dWk);

// 8.2(2): minimum clear distance between bars (or layers),
// max(k1 φ, dg + k2, 20 mm).
double BarClearDistanceMin(double dK1, double dK2, double dDia, double dDg);

// The largest aggregate size d_g (mm) 8.2(2) takes where the concrete does
// not give it: a larger aggregate only raises the least distance, so the
// largest size of ordinary structural concrete, 32 mm, beyond which EN
// 1992-1-1 asks for its own provision (4.4.1.2(3) Table 4.2, note: the
// bond cover c_min,b + 5 mm for a nominal maximum aggregate over 32 mm).
double LargestAggregateNotGiven();

// 9.2.2(6) (9.6N): maximum longitudinal spacing of shear assemblies,
// s_l,max = factor · d (1 + cot α).
double StirrupSpacingMax(double dFactor, double dD, double dCotAlpha);
// 9.5.3(3): maximum spacing of column ties,
// s_cl,tmax = min(factor · φl,min, least dimension, cap).
double TieSpacingMax(double dFactor, double dDiaMin, double dLeastDimension, double dCap);

// 5.8.3.1(1): relative normal force n = NEd / (Ac fcd).
double SlendernessRelativeForce(double dNEd, double dAc, double dFcd);
// 5.8.3.1(1) (5.13N): λlim = 20 A B C / √n.
double SlendernessLimit(double dA, double dB, double dC, double dN);
// 5.8.3.2(1): slenderness λ = l0 / i.
double Slenderness(double dL0, double dI);

} }  // namespace std_eu::en1992
