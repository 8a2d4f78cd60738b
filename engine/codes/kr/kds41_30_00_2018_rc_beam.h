#pragma once
// KDS 41 30 00:2018 reinforced-concrete beam checks (flexure, shear,
// torsion), with the member rules of KDS 14 20 20 / 14 20 22 that it refers
// to. Units: N, mm, MPa.
#include "core/rc_beam_data.h"
#include "core/zem_code.h"

namespace zem_kr {

namespace kds2018 {

// Maximum tension reinforcement of a singly reinforced flexural member with
// one row: the ratio at which εt reaches εt,min, α·β1·(fck/fy)·εcu/(εcu +
// εt,min) (KDS 14 20 20 4.1.2; zem::calcbase::MaxTensionRatio, whose
// SectionMaxTensionRatio the beam check reports for its rows and
// compression bars). The beam's verdict is the strain itself (εt against
// εt,min), not this ratio.
double RhoMax(double alpha, double beta1, double fck, double fy, double ecu, double etMin);
// 4.2.2: ρmin = max(0.25√fck, 1.4)/fy.
double RhoMin(double fck, double fy);

// KDS 14 20 22 4.2.1: Vc = (1/6)λ√fck·bw·d (1), times 1 + Nu/(14Ag) under
// axial compression Nu > 0 (2), times 1 + Nu/(3.5Ag) under axial tension
// Nu < 0, not below 0 (3). The one coding of the clause: beam and column
// checks, their designs and the torsion check call it.
// `countCompression` false leaves the compression term out for every
// compressive force (no threshold): Vc then stays at the value of (1),
// which never exceeds the clause's, a conservative choice. Tension is
// always counted. √fck at most kds::SqrtFckLimit() (kds::CappedSqrtFck).
double ConcreteShear(double fck, double lambda, double bw, double d, double nu, double ag,
                     bool countCompression = true);
// KDS 14 20 22 4.3.1: fyt of shear and torsion reinforcement taken at most
// 500 MPa (kds::FyLimit).
double ShearBarYieldLimit(double fyt);
// 4.3.4: Vs = Av·fyt·d/s.
double StirrupShear(double av, double fyt, double d, double s);
// 4.3.4(5): Vs ≤ (2/3)√fck·bw·d, so the section limit Vc + (2/3)√fck·bw·d.
// Here and in the spacing limit √fck is the capped one (kds::CappedSqrtFck).
double SectionShearLimit(double vc, double fck, double bw, double d);
// 4.3.2: s ≤ min(d/2, 600), halved when Vs > (1/3)√fck·bw·d, Vs the
// strength the stirrups provide by the notation, the larger of it and the
// strength needed (calcbase::SpacingHalvingShear).
double MaxStirrupSpacing(double d, double vsRequired, double vsProvided, double fck, double bw);
// 4.3.3: Av,min/s = max(0.0625√fck, 0.35)·bw/fyt; fyt not given (no
// stirrups) reads the table's limit, 500 MPa, the least Av,min any bar
// gives, never 0.
double AvMinPerLength(double fck, double bw, double fyt);

// Torsion (KDS 14 20 22 4.5, θ from the shear angle).
struct TTorsionSection {
    double dAoh = 0.0;  // area inside the stirrup centreline
    double dPh = 0.0;   // its perimeter
    double dAo = 0.0;   // 0.85·Aoh (4.5.4(3))
};
TTorsionSection TorsionSection(double b, double h, double stirrupAxisCover);
// 4.5.4(2): Tn = 2·Ao·At·fyt·cotθ/s.
double TorsionStrength(double ao, double at, double fyt, double s, double cotTheta);
// 4.5.3(1): combined stress √((Vu/(bw·d))² + (Tu·ph/(1.7Aoh²))²) and its
// limit φ(Vc/(bw·d) + (2/3)√fck), √fck capped (kds::CappedSqrtFck).
double CombinedShearStress(double vu, double tu, double bw, double d, double ph, double aoh);
double CombinedShearStressLimit(double phi, double vc, double fck, double bw, double d);
// 4.5.4(3): Al = (At/s)·ph·(fyt/fy)·cot²θ, fy and fyt each at most the
// table's limit for torsion reinforcement, 500 MPa (kds::FyLimit; ACI 318-19
// 22.7.2.2): a stronger bar counts as one of 500 MPa.
double TorsionLongitudinal(double atPerS, double ph, double fyt, double fy, double cotTheta);
// 4.5.1(1): threshold torsion Tth = (λ√fck/12)·(Acp²/pcp), under axial
// tension (nu < 0, compression positive) times √(1 + 3Nu/(Ag·λ√fck)), 0
// once the root's argument falls below 0; √fck capped in both places
// (kds::CappedSqrtFck; ACI 318-19 22.7.2.1). Axial compression, which raises
// Tth, is left out (so torsion reinforcement is asked for at the lower
// threshold: conservative), as the beam's Vc leaves it out.
double ThresholdTorsion(double fck, double lambda, double acp, double pcp, double nu, double ag);
// Torsion reinforcement is required where Tu ≥ φTth (4.5.1(1)); a member
// without torsion needs none.
bool TorsionReinforcementRequired(double tu, double phiTth);
// 4.5.5(3) (ACI 318-19 9.6.4.3): Al,min = 0.42√fck·Acp/fy − (At/s)·ph·fyt/fy
// with At/s not taken below 0.175·bw/fyt; never below 0. The At/s is the
// demand's (Tu/(2φ·Ao·fyt·cotθ)), not the stirrups' provided area: the
// smaller At/s gives the larger minimum, the safe side where the clause
// names no reading. fy and fyt at most 500 MPa as in TorsionLongitudinal;
// √fck is not capped (a cap would lower the minimum).
double TorsionLongitudinalMin(double fck, double acp, double fy, double atPerS, double bw, double fyt, double ph);
// Transverse steel for shear and torsion together, as (demand, provided)
// per unit length. At is one leg of the closed stirrup (4.5.4(2)), so only
// the two legs along the perimeter count for torsion; legs inside them
// (crossties, inner stirrups) count for Av alone (ACI 318-19 R9.5.4.3). The
// legs as a whole carry Av/s + 2At/s, the outer two at least 2At/s; the
// pair with the larger ratio is returned (the whole set while the outer
// legs suffice). `legs`: every vertical leg at spacing s, each of `abPerS`
// = Ab/s. `minPerS`: the least (Av + 2At)/s of 4.5.5(2) where torsion
// reinforcement is required, max(0.0625√fck, 0.35)·bw/fyt (AvMinPerLength),
// a floor of the whole set's demand; 0 where none is required.
struct TTransverseSteel {
    double dReq = 0.0;
    double dUse = 0.0;
};
TTransverseSteel TorsionTransverseSteel(double avReqPerS, double atReqPerS, int legs, double abPerS,
                                        double minPerS = 0.0);
// 4.5.6(1): closed stirrups at s ≤ min(ph/8, 300 mm).
constexpr double TORSION_SMAX_ABS = 300.0;

// KDS 14 20 50 bar spacing (ACI 318-19 25.2.1): clear distance between
// parallel bars of a layer at least 25 mm, the bar diameter and 4/3 of the
// nominal maximum aggregate size, taken 25 mm as the KDS spacing
// calculator's rules state it (not an input): max(25, db, 33.3) mm.
double MinClearSpacing(double db);
// KDS 14 20 50 bar spacing (ACI 318-19 25.2.2): bars of the upper layer
// straight above the lower, clear distance between layers at least 25 mm.
constexpr double LAYER_CLEAR_SPACING = 25.0;
// Bars of one diameter that fit in one layer between outer bar centres
// `centreWidth` apart.
int BarsPerLayer(double centreWidth, double db);

}  // namespace kds2018

// Beam check of KDS 41 30 00:2018 (design code 0x00400001): flexure at
// either sign, shear and torsion. The stress block, strain limits, φ and the
// crack-control spacing come from the code's parts (CZemPartHelper). Value
// layout: def/result_items.h.
class CRcBeamCalcKDS41_30_00_2018 : public zem::core::IZemCodeCalc {
public:
    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override;
    bool Check(const zem::link::CCalcType& type, const zem::link::TResultInputList& inputs,
               zem::def::CZemResult& result) override;

    // Designs flexure at either sign (the lightest bars of the criteria
    // that pass the flexure check) and stirrups (the least shear steel per
    // length that passes the shear check); entry 0 of each item's array.
    bool Design(const zem::link::CCalcType& type, zem::def::enZemMode mode, const zem::link::TResultItemList& items,
                const zem::def::CZemInput& input, zem::def::CZemOutput& output) override;

    bool CheckFlexure(const zem::def::CZemInput& input, bool positive, zem::def::CZemResult& result) const;
    // The governing demand over capacity of a flexure check's items in
    // `result` for the sign: Mu/φMn, ρmin/ρ, εt,min/εt and the crack-control
    // spacing s/s max; above 1 the check fails the beam. The design passes
    // no set above 1.
    static double FlexureRatio(const zem::def::CZemResult& result, bool positive);
    bool CheckShear(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
    bool CheckTorsion(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
};

class CZemCodeKDS41_30_00_2018 : public zem::core::IZemCode {
public:
    zem::def::enZemCode GetCode() const override { return static_cast<zem::def::enZemCode>(0x00400001); }
    zem::core::IZemCodeCalc* CreateZemCodeCalc(zem::def::enZem kind, zem::def::enMemb member) const override;
    // 2: P-M curve of the input's column.
    bool GetExpressOutput(zem::def::OutputType type, const zem::def::CZemInput& input,
                          zem::def::CZemOutput& output) const override;
};

}  // namespace zem_kr

namespace zem { namespace kr {
// Registers the Korean design codes of this module with the code factory.
void RegisterDesignCodes();
} }  // namespace zem::kr
