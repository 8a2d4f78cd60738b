#pragma once
// Code-independent pieces of the reinforced-concrete beam flexure checks
// and designs of the ACI 318 family (ACI 318, KDS 41): the ratio limits in
// the form the codes share and the layout of trial tension bars.
#include "core/moment_calculator.h"
#include "def/rebar.h"

#include <vector>

namespace zem { namespace calcbase {

// Minimum flexural ratio max(kSqrt·√fc, kConst)/fy (ACI 318-19 9.6.1.2:
// SI 0.25 and 1.4, US 3 and 200; KDS 14 20 20 4.2.2 as the SI form).
double MinFlexuralRatio(double fc, double fy, double kSqrt, double kConst);

// The width As,min is taken over, as a multiple of the web bw the ratios are
// given on: ACI 318-19 9.6.1.2 takes bw, and for a statically determinate
// beam with a flange in tension the smaller of bf and 2bw. The input does
// not say whether the beam is statically determinate, so a flange in tension
// (a T under a negative moment) takes min(bf, 2bw), never below bw (the
// larger minimum); KDS 14 20 20 the same way (its wording unverified).
// 1 for a rectangle or a flange in compression.
double MinSteelWidthFactor(double bw, double bf, bool flangeInTension);

// Maximum tension ratio ρ = As/(b·d) of a flexural member: the ratio at
// which the net tensile strain of the extreme row (depth dt) reaches εt,min,
// the neutral axis at c = εcu·dt/(εcu + εt,min), the stress block α·fc over
// β1·c, α·β1·(fc/fy)·εcu/(εcu + εt,min)·dt/d, plus the compression bars'
// ρ'·fs'/fy (the doubly reinforced form of ACI 318-99 10.3.3) with fs' the
// stress their strain gives at that c, never more than fy (fsCompression is
// taken within ±fy). Every tension bar is taken at fy: a row short of yield
// there would carry less and allow more area, so the ratio is never above
// the one the strain allows. Singly reinforced with one row: dtOverD 1,
// rhoCompression 0.
double MaxTensionRatio(double alpha, double beta1, double fc, double fy, double ecu, double etMin, double dtOverD,
                       double rhoCompression, double fsCompression);

// Stress of compression bars at depth dc where the extreme tension row at
// depth dt reaches εt,min: Es·εcu·(c − dc)/c within ±fy, c = εcu·dt/(εcu +
// εt,min) (strain compatibility, ACI 318-19 22.2.1.2; KDS 14 20 20 4.1.1).
double CompressionStressAtLeastStrain(double fy, double es, double ecu, double etMin, double dt, double dc);

// MaxTensionRatio of a beam section of width b: its rows' dt and d, each
// compression row at its own depth at the stress of
// CompressionStressAtLeastStrain within its own fy.
double SectionMaxTensionRatio(const zem::core::TFlexureSection& s, const zem::core::TFlexureFactors& f, double etMin,
                              double b);

// Minimum shear reinforcement Av,min/s = max(kSqrt·√fc, kConst)·bw/fyt
// (ACI 318-19 9.6.3.4: SI 0.062 and 0.35, US 0.75 and 50; KDS 14 20 22
// 4.3.3: 0.0625 and 0.35); 0 without fyt.
double MinShearReinforcement(double fc, double bw, double fyt, double kSqrt, double kConst);

// The Vs the stirrup spacing limit halves on. ACI 318-14 and 318-19
// (Tables 9.7.6.2.2 and 10.7.6.5.2) name the required Vs, Vu/φ − Vc
// (requiredVs). ACI 318-11 11.4.5.3 and KDS 14 20 22 4.3.2(3) name Vs,
// which their notation defines as the strength the shear reinforcement
// provides, Av·fyt·d/s: there the larger of the two (the provided one
// wherever the stirrups carry the demand; vsProvided 0 without stirrups).
double SpacingHalvingShear(double vsRequired, double vsProvided, bool requiredVs);

// Largest stirrup spacing: min(d/2, sAbs), halved once vs (the reading of
// SpacingHalvingShear) passes kHalf·√fc·bw·d (ACI 318-19 9.7.6.2.2 and
// 10.7.6.5.2: SI 600 mm and 0.33; KDS 14 20 22 4.3.2: 600 mm and 1/3).
double MaxStirrupSpacing(double d, double vs, double fc, double bw, double sAbs, double kHalf);

// Largest stirrup strength that counts: Vs ≤ kMax·√fc·bw·d (ACI 318-19
// 22.5.1.2: SI 0.66; KDS 14 20 22 4.3.4(5): 2/3).
double StirrupShearLimit(double fc, double bw, double d, double kMax);

// The outline a T's torsion counts: the web bw × h with each flange
// overhang (flange width bf, thickness hf, symmetric about the web) taken up
// to min(h − hf, 4hf) (ACI 318-19 9.2.4.4(a) with 8.4.1.8; KDS 14 20 22
// 4.5.1 likewise). Acp is its area, pcp its perimeter, 2(bw + 2·overhang +
// h). A rectangle (bf ≤ bw or hf not inside (0, h)) gives the web's.
struct TTorsionOutline {
    double dAcp = 0.0;
    double dPcp = 0.0;
    double Ratio() const { return dPcp > 0.0 ? dAcp * dAcp / dPcp : 0.0; }  // Acp²/pcp
};
TTorsionOutline FlangedTorsionOutline(double bw, double h, double bf, double hf);
// The outline of the threshold torsion (ACI 318-19 22.7.4.1 with 9.2.4.4):
// the flanged one, unless its Acp²/pcp is below the web's, where the
// overhangs are left out (9.2.4.4(b)).
TTorsionOutline ThresholdTorsionOutline(double bw, double h, double bf, double hf);

// The closed stirrup of a rectangular web b × h whose centreline lies
// `axisCover` inside the faces: Aoh the area inside it, ph its perimeter,
// Ao = 0.85·Aoh (ACI 318-19 22.7.6.1.1; KDS 14 20 22 4.5.4(3)); all 0 when
// no area is left inside.
struct TClosedStirrupSection {
    double dAoh = 0.0;
    double dPh = 0.0;
    double dAo = 0.0;
};
TClosedStirrupSection ClosedStirrupSection(double b, double h, double axisCover);
// Tn = 2·Ao·At·fyt·cotθ/s (ACI 318-19 22.7.6.1(a); KDS 14 20 22 4.5.4(2)).
double ClosedStirrupTorsion(double ao, double at, double fyt, double s, double cotTheta);
// Combined shear stress of a solid section √((Vu/(bw·d))² +
// (Tu·ph/(1.7·Aoh²))²) (ACI 318-19 22.7.7.1(a); KDS 14 20 22 4.5.3(1)).
double CombinedShearStress(double vu, double tu, double bw, double d, double ph, double aoh);
// Al = (At/s)·ph·(fyt/fy)·cot²θ (ACI 318-19 22.7.6.1(b); KDS 14 20 22
// 4.5.4(3)), fy and fyt as the caller limits them; 0 without fy.
double TorsionLongitudinalSteel(double atPerS, double ph, double fyt, double fy, double cotTheta);
// Transverse steel for shear and torsion together, as (demand, provided)
// per unit length. At is one leg of the closed stirrup, so only the two
// legs along the perimeter count for torsion; legs inside them (crossties,
// inner stirrups) count for Av alone (ACI 318-19 R9.5.4.3). The legs as a
// whole carry Av/s + 2At/s, the outer two at least 2At/s; the pair with
// the larger ratio is returned (the whole set while the outer legs
// suffice). `legs`: every vertical leg at spacing s, each of `abPerS` =
// Ab/s. `minPerS`: the least (Av + 2At)/s where torsion reinforcement is
// required (ACI 318-19 9.6.4.2, KDS 14 20 22 4.5.5(2)), a floor of the
// whole set's demand; 0 where none is required.
struct TTransverseSteel {
    double dReq = 0.0;
    double dUse = 0.0;
};
TTransverseSteel TorsionTransverseSteel(double avReqPerS, double atReqPerS, int legs, double abPerS,
                                        double minPerS = 0.0);

// Column ties: at most 16 main-bar diameters, 48 tie diameters and the
// least dimension of the section (ACI 318-19 25.7.2.1; KDS 14 20 50 4.4.2).
double ColumnTieSpacingLimit(double dbMainMin, double dbTie, double leastDimension);

// Least clear distance between parallel bars of a beam's layer: max(clear,
// db, (4/3)·aggregate) (ACI 318-19 25.2.1: 25 mm (1 in); KDS 14 20 50 the
// same; the nominal maximum aggregate size is not an input and is taken as
// the rules of each code's spacing calculator state it, 25 mm (1 in)).
double MinClearBarSpacing(double clear, double db, double aggregate);

// Bars of one diameter that fit in one layer between outer bar centres
// `centreWidth` apart with clear distance `clear` between them.
int BarsPerLayer(double centreWidth, double db, double clear);

// The row of bars nearest the face they are measured from (the least face
// distance of the rows with bars); null without bars. The crack-control
// spacing is that row's (ACI 318-19 24.3.2, KDS 14 20 50 4.2.3: the bars
// closest to the tension face).
const zem::def::TMainRebarBeam* OuterRow(const std::vector<zem::def::TMainRebarBeam>& rows);
// The row crack control reads for a result item: the top face's outer row
// for the negative-moment items (BEND_NEG, SMAX_CRACK_NEG: the top face in
// tension), the bottom face's for any other; null without bars there.
const zem::def::TMainRebarBeam* CrackControlRow(const zem::def::CRebarBeam& bars, zem::item::enZemResultItem item);
// Centre spacing of a row's bars across a width b: (b − 2·cc)/(n − 1), 0
// for one bar.
double RowBarSpacing(double b, const zem::def::TMainRebarBeam& row);

// Rows of n tension bars of one diameter: lower layers full first
// (`perLayer` bars), each further layer one bar diameter plus `layerClear`
// further from the face than the one before; `cc` is the distance from the
// face to the centre of the first layer.
std::vector<zem::def::TMainRebarBeam> LayeredBars(const zem::def::TDia& bar, int n, int perLayer, double cc,
                                                  double layerClear);

} }  // namespace zem::calcbase
