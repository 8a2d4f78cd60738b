#pragma once
// ACI 318-19 reinforced-concrete beam shear, in US units (psi, in, lb) or
// SI units (MPa, mm, N) as the design code id says. Numbers are taken as
// they stand: no conversion between the systems.
#include "core/rc_beam_data.h"
#include "core/zem_code.h"

namespace zem_us {

namespace aci318_19 {

// Coefficients that differ between the US (psi) and SI (MPa) editions.
struct TShearUnits {
    bool bUS = true;
    double dSqrtFc2 = 2.0;       // Table 22.5.5.1 (a): 2 / 0.17
    double dSqrtFc8 = 8.0;       // (b), (c): 8 / 0.66
    double dVcMax = 5.0;         // 22.5.5.1.1: 5 / 0.42
    double dVsMax = 8.0;         // 22.5.1.2: 8 / 0.66
    double dAvMinA = 0.75;       // 9.6.3.4: 0.75√fc' / 0.062√fc'
    double dAvMinB = 50.0;       //          50 / 0.35
    double dSmaxAbs = 24.0;      // 9.7.6.2.2: 24 in / 600 mm
    double dVsHalf = 4.0;        //            4√fc' / 0.33√fc'
    double dAvMinNeed = 1.0;     // 9.6.3.1: φλ√fc' / φ0.083λ√fc'
    double dSizeDepth = 10.0;    // 22.5.5.1.3: 1 + d/10 (in) / 1 + 0.004d (mm)
    double dSqrtFcMax = 100.0;   // 22.5.3.1: √fc' ≤ 100 psi / 8.3 MPa (aci::SqrtFcLimit)
    double dTthCoef = 1.0;       // 22.7.4.1: λ√fc'·Acp²/pcp / 0.083λ√fc'
    double dTthAxial = 4.0;      //           √(1 + Nu/(4Ag·λ√fc')) / 0.33
    double dAlMinSqrt = 5.0;     // 9.6.4.3: 5√fc'·Acp/fy / 0.42
    double dAtMinConst = 25.0;   //          25bw/fyt / 0.175
    double dTorsionSmax = 12.0;  // 9.7.5.1: ph/8 and 12 in / 300 mm
    static TShearUnits For(bool us);
};

// 22.5.5.1.3: size-effect factor λs = √(2/(1 + d/10)) ≤ 1 (d in in);
// SI √(2/(1 + 0.004d)) ≤ 1 (d in mm).
double SizeEffectFactor(const TShearUnits& u, double d);
// 9.6.3.4: Av,min/s = max(0.75√fc', 50)·bw/fyt; fyt not given (no
// stirrups) reads the table's limit, 60000 psi (420 MPa), the least Av,min
// any bar gives, never 0.
double AvMinPerLength(const TShearUnits& u, double fc, double bw, double fyt);
// 22.5.5.1.2: Nu/(6Ag) ≤ 0.05f'c, Nu compression positive.
double AxialStress(double nu, double ag, double fc);
// The member whose Vc is computed, for 22.5.3.2: only beams and concrete
// joist construction with Av ≥ Av,min may take √fc' above the 22.5.3.1
// limit; any other member (a column) keeps the limit.
enum class VcMember { BeamOrJoist, Other };
// Table 22.5.5.1 within 22.5.5.1.1: (b) (8λρw^(1/3)√fc' + Nu/(6Ag))bw·d when
// Av ≥ Av,min, else (c) with λs; never above 5λ√fc'·bw·d nor below 0.
// √fc' at most 100 psi (8.3 MPa) in both terms (22.5.3.1) unless the member
// is a beam or joist with Av ≥ Av,min (22.5.3.2).
double ConcreteShear(const TShearUnits& u, double fc, double lambda, double rhoW, double nu, double ag, double bw,
                     double d, bool avAtLeastMin, VcMember member);
// 22.5.8.5.3: Vs = Av·fyt·d/s.
double StirrupShear(double av, double fyt, double d, double s);
// 22.5.1.2: the section limit Vc + 8√fc'·bw·d.
double SectionShearLimit(const TShearUnits& u, double vc, double fc, double bw, double d);
// 9.7.6.2.2: min(d/2, 24 in), halved when the required Vs (Vu/φ − Vc, as
// Table 9.7.6.2.2 names it; calcbase::SpacingHalvingShear) > 4√fc'·bw·d.
double MaxStirrupSpacing(const TShearUnits& u, double d, double vsRequired, double fc, double bw);
// 9.6.3.1: the shear φλ√fc'·bw·d (SI φ0.083λ√fc'·bw·d) above which the
// minimum shear reinforcement is needed.
double MinimumShearReinforcementThreshold(const TShearUnits& u, double phi, double lambda, double fc, double bw,
                                          double d);
// 9.6.3.1: minimum shear reinforcement needed when Vu > φλ√fc'·bw·d.
bool NeedsMinimumShearReinforcement(const TShearUnits& u, double vu, double phi, double lambda, double fc,
                                    double bw, double d);

// 22.7.4.1, Table 22.7.4.1(a): threshold torsion Tth = λ√fc'·Acp²/pcp
// (SI 0.083λ√fc'), under axial tension (nu < 0, compression positive)
// times √(1 + Nu/(4Ag·λ√fc')) (SI 0.33), 0 once the root's argument falls
// below 0; √fc' at most 100 psi (8.3 MPa, 22.7.2.1). Axial compression,
// which raises Tth, is left out: torsion then counts from the lower
// threshold, the safe side.
double ThresholdTorsion(const TShearUnits& u, double fc, double lambda, double acp, double pcp, double nu, double ag);
// 22.7.7.1(a): the limit of the combined stress of a solid section,
// φ(Vc/(bw·d) + 8√fc') (SI 0.66), √fc' as the section limit of 22.5.1.2
// takes it (22.7.2.1 caps Tth and Tcr, 22.5.3.1 Vc; Vc comes in capped).
double CombinedShearStressLimit(const TShearUnits& u, double phi, double vc, double fc, double bw, double d);
// 9.6.4.3: Al,min = 5√fc'·Acp/fy − max(At/s, 25bw/fyt)·ph·fyt/fy (SI 0.42,
// 0.175; the lesser of (a) and (b)), not below 0; fy and fyt at most
// 60000 psi (420 MPa, Table 20.2.2.4(a)); √fc' uncapped (a minimum). At/s
// is the demand's, the smaller one's minimum being the larger.
double TorsionLongitudinalMin(const TShearUnits& u, double fc, double acp, double fy, double atPerS, double bw,
                              double fyt, double ph);

// Torsion with shear of a beam (22.7, 9.5.4, 9.6.4, 9.7.5) for the shear
// Vu it carries with Vc (both of the shear check), in the result items
// TORSION {Tu, φTn}, TORSION_STRESS {combined stress, limit}, TORSION_AST
// {(Av + 2At)/s required, provided}, TORSION_ASL {Al required, provided}
// and, where torsion reinforcement is required, TORSION_SMAX_PH {s, ph/8}
// and TORSION_SMAX_ABS {s, 12 in / 300 mm}. Below φTth torsion may be
// neglected (9.5.4.1): no At, no minimums, and φTn is reported as at
// least φTth. θ from the shear angle (zem::core::TorsionStrutCotangent).
// False, with the reason, without a closed stirrup with room inside or
// for an angle outside 30° to 60°.
struct TTorsionCheck {
    double dTu = 0.0, dPhiTth = 0.0, dPhiTn = 0.0;
    bool bRequired = false;  // Tu ≥ φTth (9.5.4.1)
};
bool CheckTorsion(const TShearUnits& u, const zem::def::CZemInput& input, const zem::core::TRcBeamData& b, double vu,
                  double vc, double d, zem::def::CZemResult& result, TTorsionCheck* out = nullptr,
                  std::string* why = nullptr);

// 21.2.1 (b): φ for shear.
constexpr double PHI_SHEAR = 0.75;

}  // namespace aci318_19

// Beam flexure and shear check and design of ACI 318-19 (design codes
// 0x04204403 US and 0x04200003 SI). Value layout per result item:
// def/result_items.h.
class CRcBeamCalcACI318_19 : public zem::core::IZemCodeCalc {
public:
    explicit CRcBeamCalcACI318_19(bool us) : m_bUS(us) {}
    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override;
    bool Check(const zem::link::CCalcType& type, const zem::link::TResultInputList& inputs,
               zem::def::CZemResult& result) override;
    // Flexural bars of either sign and stirrups: the lightest candidate of
    // the design criteria that passes its own check, else the one with the
    // least ratio flagged not OK; one entry per item in output type 3.
    bool Design(const zem::link::CCalcType& type, zem::def::enZemMode mode, const zem::link::TResultItemList& items,
                const zem::def::CZemInput& input, zem::def::CZemOutput& output) override;

    // The shear items of one beam into `result`, and where the input gives
    // a torsion Tu the torsion items with them (aci318_19::CheckTorsion);
    // false when the input holds no usable beam.
    bool CheckShear(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
    // The torsion items alone (item 0x1E073040), whatever Tu is.
    bool CheckTorsion(const zem::def::CZemInput& input, zem::def::CZemResult& result) const;
    // The flexure items of one sign (0x04073840 sagging, 0x04073440
    // hogging) into `result`; false when the input holds no usable beam.
    bool CheckFlexure(const zem::def::CZemInput& input, bool positive, zem::def::CZemResult& result) const;
    bool DesignFlexure(const zem::def::CZemInput& input, bool positive, zem::def::CZemOutput& output) const;
    bool DesignShear(const zem::def::CZemInput& input, zem::def::CZemOutput& output) const;
    // Governing ratio of the shear items of CheckShear: strength, section
    // limit, stirrup spacing (9.7.6.2.2), minimum stirrups (9.6.3), and the
    // torsion items where they are set (22.7, 9.6.4, 9.7.5).
    static double ShearRatio(const zem::def::CZemResult& result);

private:
    zem::def::enZemCode GetCode() const;
    // The shear items into `shear` (where given) with the torsion items
    // where Tu is given, and the torsion items into `torsion` (where given).
    bool CheckShearAndTorsion(const zem::def::CZemInput& input, zem::def::CZemResult* shear,
                              zem::def::CZemResult* torsion) const;
    bool m_bUS;
};

class CZemCodeACI318_19 : public zem::core::IZemCode {
public:
    explicit CZemCodeACI318_19(zem::def::enZemCode code) : m_code(code) {}
    zem::def::enZemCode GetCode() const override { return m_code; }
    zem::core::IZemCodeCalc* CreateZemCodeCalc(zem::def::enZem kind, zem::def::enMemb member) const override;
    // 2: P-M curve of the input's column.
    bool GetExpressOutput(zem::def::OutputType type, const zem::def::CZemInput& input,
                          zem::def::CZemOutput& output) const override;

private:
    zem::def::enZemCode m_code;
};

}  // namespace zem_us

namespace zem { namespace us {
// Registers the US design codes of this module with the code factory.
void RegisterDesignCodes();
} }  // namespace zem::us
