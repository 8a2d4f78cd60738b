#pragma once
// Bar spacings of the ACI 318 family (ACI 318, KDS 41, Taiwan USD 112):
// stirrup and tie spacing limits, the stirrup requirement, crack-control
// spacing and clear distances between bars. The code module hands in its
// numbers (TRcsUSSpacingRules); f'c, the section and the bars come from
// the input, numbers as they stand.
#include "core/calculator_helper.h"
#include "core/zem_part_helper.h"

namespace std_us {

// Whether the stirrup strength a section needs passes the limit at which
// the spacing limit halves (ACI 318-19 9.7.6.2.2: 4√f'c·bw·d in psi).
enum enCaseSmaxUS : int {
    ExceedVc4 = 4,
    NotExceedVc4 = 5,
};

// Shear reinforcement a demand calls for.
enum enStirrupRequired : int {
    Not = 0,      // none
    Minimum = 1,  // the minimum area
    Force = 2,    // designed for the demand
};

struct TRcsUSSpacingRules {
    double dPhiShear = 0.75;   // 21.2.1(b)
    double dSmaxAbs = 600.0;   // 9.7.6.2.2: d/2 and 600 mm (24 in)
    double dVsHalf = 0.33;     //   halved when Vs > 0.33√f'c·bw·d
    double dVsMax = 0.66;      // 22.5.1.2: Vs ≤ 0.66√f'c·bw·d
    // The Vs the spacing halves on: the required one (ACI 318-14/-19 Table
    // 9.7.6.2.2), else the larger of it and the stirrups' own (ACI 318-11
    // 11.4.5.3, KDS 14 20 22 4.3.2(3); calcbase::SpacingHalvingShear).
    bool bHalveOnRequiredVs = true;
    // Stirrups needed above φ·dMinShear·λ·√f'c·bw·d (ACI 318-19 9.6.3.1,
    // SI 0.083); 0 means above 0.5φVc (ACI 318-14 9.6.3.1, KDS).
    double dMinShear = 0.0;
    // With dMinShear set, needed also above 0.5φVc: a code whose text for
    // the threshold is not at hand takes the lower of both (Taiwan USD 112).
    bool bMinShearAlsoHalfPhiVc = false;
    // Where above 0, the largest √f'c of the section limit and the spacing
    // threshold above (a code whose cap on √f'c reaches them: ACI 318-11
    // 11.1.2, for the whole shear chapter; KDS 14 20 22, kds::SqrtFckLimit);
    // 0: √f'c as it stands (ACI 318-14/-19 cap Vc alone, 22.5.3.1).
    double dSqrtFcMax = 0.0;
    // Clear distances (25.2.1, 25.2.2, 25.2.3) and the nominal maximum
    // aggregate size they refer to.
    double dClearBeam = 25.0;
    double dClearColumn = 40.0;
    double dClearLayer = 25.0;
    double dAggregate = 25.0;
};

class CSmaxCalculatorRcsUS : public zem::core::ISmaxCalculator {
public:
    // The spacing answered when no stirrup or tie spacing can carry the
    // shear: a sentinel of 1 mm, which every real spacing exceeds, so a
    // check against it fails and a design stops. The spacing cases of ACI
    // 318M-14/-19 and KDS 2018/2022 (beam and column, dSmax2) expect 1.0
    // where Vs passes 22.5.1.2; before, 0 (and 305.6 for the ACI 318M-19 tie
    // item, the tie spacing whatever the shear); now 1.0.
    static constexpr double NO_SPACING_SERVES = 1.0;

    CSmaxCalculatorRcsUS(const zem::def::enZemCode& code, const zem::def::CZemInput& input,
                         const zem::core::CZEMResultBase* result, const TRcsUSSpacingRules& rules);

    // Stirrup spacing limit, (item, Vu, Vc, -, d): the stirrup strength
    // needed is Vs = Vu/φ − Vc; the limit is min(d/2, 600 mm), halved when
    // that Vs or the one the input's beam stirrups give (legs × bar × fyt ×
    // d/s) passes 0.33√f'c·bw·d, and not above the spacing at which the
    // input's stirrups give the Vs needed. NO_SPACING_SERVES
    // (1 mm) when Vs passes the section limit 0.66√f'c·bw·d (22.5.1.2): no
    // spacing serves, and any real spacing fails against 1 mm. bw is the
    // section width, f'c the input's.
    double CalcSmaxBeam(zem::item::enZemResultItem item, double dVu, double dVc, double dVs, double dD) const;
    // Column: for the tie items 0x50154040 and 0x50164040 the tie spacing of
    // 25.7.2.1, min(16 main-bar diameters, 48 tie diameters, least section
    // dimension) from the input's column bars, or NO_SPACING_SERVES when the
    // shear (Vu, Vc, d as for CalcSmaxBeam) passes the section limit; for
    // any other item as CalcSmaxBeam.
    double CalcSmaxColumn(const zem::item::enZemResultItem& item, double dVu, double dVc, double dVs,
                          double dD) const;
    // (axis, Vs, bw, d): whether Vs passes 0.33√f'c·bw·d.
    enCaseSmaxUS GetSmaxCase(const zem::item::EN_ZEM_AXIS_TYPE& axis, double dVs, double dBw, double dD) const;
    // (item, Vu, φVc, -): none up to the threshold of the rules (bw and d of
    // the input, across the item's axis), the minimum up to φVc, designed
    // above.
    enStirrupRequired GetStirrupRequiredType(zem::item::enZemResultItem item, double dVu, double dPhiVc,
                                             double dArg) const;

    // Crack-control spacing of the tension bars of the item's moment sign
    // (24.3.2, fs = (2/3)fy), by the code's skin-bar spacing part.
    double GetSmaxBeamCrack(const zem::item::enZemResultItem& item) const override;
    // 25.2.1: max(25 mm, db, (4/3)·aggregate); columns (when the input's
    // member is a column, or no CMembType gives its kind) 25.2.3:
    // max(40 mm, 1.5db, (4/3)·aggregate).
    double CalcClearDistRebar(double dDia) const override;
    // 25.2.2: centre distance of bar layers, 25 mm clear plus db.
    double CalcLayerDistRebar(double dDia) const override;

    const TRcsUSSpacingRules& GetRules() const { return m_rules; }

private:
    // Vs = Vu/φ − Vc, not below 0 (22.5.1.1, 22.5.10.1).
    double StirrupStrengthNeeded(double dVu, double dVc) const;
    // Whether Vs passes the section limit dVsMax·√f'c·bw·d (22.5.1.2).
    bool NoSpacingServes(double vsReq, double dD) const;
    double Fc() const;
    // f'c whose root the section limit and the spacing threshold take: Fc(),
    // its root at most dSqrtFcMax where that is set.
    double ShearFc() const;
    double SectionWidth() const;
    bool IsColumn() const;

    zem::def::enZemCode m_code;
    const zem::def::CZemInput& m_input;
    TRcsUSSpacingRules m_rules;
    zem::core::CZemPartHelper m_parts;
};

}  // namespace std_us
