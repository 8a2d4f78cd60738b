#pragma once
// Reinforced-concrete design-factor parts of ACI 318 (SI and US units) and
// of the Thai 2021 and Taiwan USD 112 codes.
//
// Thai 2021 is EIT 011008-21 (standard for reinforced concrete buildings by
// the strength method, first printing November 2021); its publisher states
// that the revision takes ACI 318-11 as its main basis. Where no Thai clause
// text is at hand, every Thai part here and in the calculators takes the
// ACI 318-11 rule. Taiwan USD 112 follows ACI 318-19.
#include "codes/us/rcs_rules_aci.h"
#include "codes/us/unit_plugin_aci.h"
#include "core/part_rcs_factors.h"

#include <memory>

namespace zem_us {

using zem::core::CZEMResultBase;
using zem::def::CZemInput;

// α = 0.85 under every ACI edition, Thai 2021 and Taiwan USD 112.
class CPartAlphaRcsUS : public zem::core::IPartEffectiveStrengthFactor {
public:
    CPartAlphaRcsUS(const CZemInput& input, const CZEMResultBase* result) : IPartEffectiveStrengthFactor(input, result) {}

protected:
    double CalcAlpha(double fck) const override;
};

// β1 of an ACI 318 edition (year) in the unit system of the unit object
// (owned by the part).
class CPartBeta1RcsACI318 : public zem::core::IPartEffectiveHeightCompZoneFactor {
public:
    CPartBeta1RcsACI318(int edition, const IUnitPluginACI318* units, const CZemInput& input,
                        const CZEMResultBase* result);

protected:
    double CalcBeta1(double fck) const override;
    int m_nEdition;
    std::unique_ptr<const IUnitPluginACI318> m_units;
};

// β1 of Thai 2021 (MPa): ACI 318-11 10.2.7.3, 0.85 up to 28 MPa, 0.05 less
// per 7 MPa, not below 0.65. Taiwan USD 112 (kgf/cm²): the ACI 318-19 rule.
class CPartBeta1RcsThai_2021 : public zem::core::IPartEffectiveHeightCompZoneFactor {
public:
    CPartBeta1RcsThai_2021(const CZemInput& input, const CZEMResultBase* result)
        : IPartEffectiveHeightCompZoneFactor(input, result) {}

protected:
    double CalcBeta1(double fck) const override;
};

class CPartBeta1RcsTWN_USD112 : public zem::core::IPartEffectiveHeightCompZoneFactor {
public:
    CPartBeta1RcsTWN_USD112(const CZemInput& input, const CZEMResultBase* result)
        : IPartEffectiveHeightCompZoneFactor(input, result) {}

protected:
    double CalcBeta1(double fck) const override;
};

// Strain limits. ACI 318-08, -11 and -14: tension-controlled from 0.005;
// the least net tensile strain of each edition from the one table
// (zem::core::LeastNetTensileStrain).
class CPartEpsilonRcsACI318_08 : public zem::core::IPartEpsilon {
public:
    CPartEpsilonRcsACI318_08(const CZemInput& input, const CZEMResultBase* result) : IPartEpsilon(input, result) {}

protected:
    double CalcEcu(double fck) const override;
    double CalcEst(double fy, double Es) const override;
    double CalcEsmin(double fy, double Es) const override;
};

class CPartEpsilonRcsACI318_11 : public CPartEpsilonRcsACI318_08 {
public:
    using CPartEpsilonRcsACI318_08::CPartEpsilonRcsACI318_08;

protected:
    double CalcEsmin(double fy, double Es) const override;
};

class CPartEpsilonRcsACI318_14 : public CPartEpsilonRcsACI318_08 {
public:
    using CPartEpsilonRcsACI318_08::CPartEpsilonRcsACI318_08;

protected:
    double CalcEsmin(double fy, double Es) const override;
};

// ACI 318-19: tension-controlled from εty + 0.003, the least net tensile
// strain from the table (εty + 0.003, 9.3.3.1).
class CPartEpsilonRcsACI318_19 : public zem::core::IPartEpsilon {
public:
    CPartEpsilonRcsACI318_19(const CZemInput& input, const CZEMResultBase* result) : IPartEpsilon(input, result) {}

protected:
    double CalcEcu(double fck) const override;
    double CalcEst(double fy, double Es) const override;
    double CalcEsmin(double fy, double Es) const override;
};

// Thai 2021: the strain limits of ACI 318-11 (10.3.4 tension-controlled
// from 0.005; the least net tensile strain from the table's Thai row).
class CPartEpsilonRcsThai_2021 : public CPartEpsilonRcsACI318_11 {
public:
    using CPartEpsilonRcsACI318_11::CPartEpsilonRcsACI318_11;

protected:
    double CalcEsmin(double fy, double Es) const override;
};

// Taiwan USD 112 takes the strain limits of ACI 318-19.
class CPartEpsilonRcsTWN_USD112 : public CPartEpsilonRcsACI318_19 {
public:
    using CPartEpsilonRcsACI318_19::CPartEpsilonRcsACI318_19;

protected:
    double CalcEsmin(double fy, double Es) const override;
};

// Material strengths: fy and f'c as given, fy limited for design, the code
// modulus of the concrete.
class CPartMaterialStrengthRcsUS : public zem::core::IPartMaterialStrengthRcs {
protected:
    CPartMaterialStrengthRcsUS(const IUnitPluginACI318* units, const CZemInput& input, const CZEMResultBase* result);
    zem::core::enConcreteUnits GetUnits() const;
    double CalcEc(double fck) const override;
    std::unique_ptr<const IUnitPluginACI318> m_units;
};

class CPartMaterialStrengthRcsACI318_08 : public CPartMaterialStrengthRcsUS {
public:
    CPartMaterialStrengthRcsACI318_08(const IUnitPluginACI318_08* units, const CZemInput& input,
                                      const CZEMResultBase* result = nullptr)
        : CPartMaterialStrengthRcsUS(units, input, result) {}

protected:
    double CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const override;
    double CalcSpecialSeismicfyLim() const override;
};

class CPartMaterialStrengthRcsACI318_11 : public CPartMaterialStrengthRcsUS {
public:
    CPartMaterialStrengthRcsACI318_11(const IUnitPluginACI318_11* units, const CZemInput& input,
                                      const CZEMResultBase* result = nullptr)
        : CPartMaterialStrengthRcsUS(units, input, result) {}

protected:
    double CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const override;
    double CalcSpecialSeismicfyLim() const override;
};

class CPartMaterialStrengthRcsACI318_14 : public CPartMaterialStrengthRcsUS {
public:
    CPartMaterialStrengthRcsACI318_14(const IUnitPluginACI318_14* units, const CZemInput& input,
                                      const CZEMResultBase* result = nullptr)
        : CPartMaterialStrengthRcsUS(units, input, result) {}

protected:
    double CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const override;
    double CalcSpecialSeismicfyLim() const override;
};

class CPartMaterialStrengthRcsACI318_19 : public CPartMaterialStrengthRcsUS {
public:
    CPartMaterialStrengthRcsACI318_19(const CCodeUnitGetterACI* units, const CZemInput& input,
                                      const CZEMResultBase* result = nullptr)
        : CPartMaterialStrengthRcsUS(units, input, result) {}

protected:
    double CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const override;
    double CalcSpecialSeismicfyLim() const override;
    double CalcPnMaxfyLim() const override;
};

// Thai 2021 (MPa): fy limits of ACI 318-11 (9.4: 550 MPa; 11.4.2: 420 MPa
// for shear and torsion reinforcement), Ec 4700√f'c (8.5.1).
class CPartMaterialStrengthRcsThai_2021 : public CPartMaterialStrengthRcsUS {
public:
    explicit CPartMaterialStrengthRcsThai_2021(const CZemInput& input, const CZEMResultBase* result = nullptr);

protected:
    double CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const override;
    double CalcSpecialSeismicfyLim() const override;
};

// Taiwan USD 112 (kgf/cm²): fy limits of ACI 318-19, Ec 12000√f'c.
class CPartMaterialStrengthRcsTWN_USD112 : public CPartMaterialStrengthRcsUS {
public:
    explicit CPartMaterialStrengthRcsTWN_USD112(const CZemInput& input, const CZEMResultBase* result = nullptr);

protected:
    double CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const override;
    double CalcSpecialSeismicfyLim() const override;
    double CalcPnMaxfyLim() const override;
};

// Strength reduction factors; the hoop type comes from the input's
// CShearHoopType (spiral or tied).
class CPartPhiRcsACI318_08 : public zem::core::IPartStrengthReductionFactor {
public:
    CPartPhiRcsACI318_08(const CZemInput& input, const CZEMResultBase* result)
        : IPartStrengthReductionFactor(input, result) {}

protected:
    virtual const zem_us::aci::TPhiSet& GetSet() const;
    // Net tensile strain from which the section is tension-controlled.
    virtual double GetTensionControlledStrain(double fy, double Es) const;
    double CalcPhi(zem::def::CSafetyFactor::EN_TYPE type) const override;
    double CalcPnMaxFactor(bool spiral) const override;
    double CalcTransition(double et, double fy, double Es) const override;
};

class CPartPhiRcsACI318_11 : public CPartPhiRcsACI318_08 {
public:
    using CPartPhiRcsACI318_08::CPartPhiRcsACI318_08;

protected:
    const zem_us::aci::TPhiSet& GetSet() const override;
};

class CPartPhiRcsACI318_14 : public CPartPhiRcsACI318_11 {
public:
    using CPartPhiRcsACI318_11::CPartPhiRcsACI318_11;
};

class CPartPhiRcsACI318_19 : public CPartPhiRcsACI318_11 {
public:
    using CPartPhiRcsACI318_11::CPartPhiRcsACI318_11;

protected:
    double GetTensionControlledStrain(double fy, double Es) const override;
};

// Thai 2021: the factors of ACI 318-11 9.3 with its transition between
// εty and 0.005 (9.3.2.2).
class CPartPhiRcsThai_2021 : public CPartPhiRcsACI318_11 {
public:
    using CPartPhiRcsACI318_11::CPartPhiRcsACI318_11;
};

class CPartPhiRcsTWN_USD112 : public CPartPhiRcsACI318_19 {
public:
    using CPartPhiRcsACI318_19::CPartPhiRcsACI318_19;
};

// Registers the parts of the ACI 318 (SI and US), Thai 2021 and Taiwan
// USD 112 codes with zem::core::CZemPartHelper.
void RegisterConcreteParts();

}  // namespace zem_us
