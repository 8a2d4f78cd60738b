#include "codes/us/part_rcs_aci.h"

#include "codes/us/part_skin_bar_aci.h"
#include "core/least_net_tensile_strain.h"
#include "core/zem_part_helper.h"

namespace zem_us {

using zem::core::enConcreteUnits;
using zem::def::CSafetyFactor;

namespace {

const zem::def::enZemCode kThai2021 = static_cast<zem::def::enZemCode>(0x20200000);
const zem::def::enZemCode kTaiwanUSD112 = static_cast<zem::def::enZemCode>(0x1C208200);

}  // namespace

double CPartAlphaRcsUS::CalcAlpha(double) const { return aci::AlphaStressBlock(); }

CPartBeta1RcsACI318::CPartBeta1RcsACI318(int edition, const IUnitPluginACI318* units, const CZemInput& input,
                                         const CZEMResultBase* result)
    : IPartEffectiveHeightCompZoneFactor(input, result), m_nEdition(edition), m_units(units) {}

double CPartBeta1RcsACI318::CalcBeta1(double fck) const {
    return aci::Beta1(fck, m_units ? m_units->GetUnits() : enConcreteUnits::SI, m_nEdition);
}

double CPartBeta1RcsThai_2021::CalcBeta1(double fck) const { return aci::Beta1(fck, enConcreteUnits::SI, 2011); }

double CPartBeta1RcsTWN_USD112::CalcBeta1(double fck) const { return aci::Beta1MKS(fck); }

double CPartEpsilonRcsACI318_08::CalcEcu(double) const { return aci::Ecu(); }
double CPartEpsilonRcsACI318_08::CalcEst(double, double) const { return aci::TensionControlledStrain(); }
double CPartEpsilonRcsACI318_08::CalcEsmin(double fy, double Es) const {
    return zem::core::LeastNetTensileStrain(zem::core::enConcreteFamily::ACI318, 2008, fy, Es);
}
double CPartEpsilonRcsACI318_11::CalcEsmin(double fy, double Es) const {
    return zem::core::LeastNetTensileStrain(zem::core::enConcreteFamily::ACI318, 2011, fy, Es);
}
double CPartEpsilonRcsACI318_14::CalcEsmin(double fy, double Es) const {
    return zem::core::LeastNetTensileStrain(zem::core::enConcreteFamily::ACI318, 2014, fy, Es);
}
double CPartEpsilonRcsThai_2021::CalcEsmin(double fy, double Es) const {
    return zem::core::LeastNetTensileStrain(zem::core::enConcreteFamily::Thai, 2021, fy, Es);
}

double CPartEpsilonRcsACI318_19::CalcEcu(double) const { return aci::Ecu(); }
double CPartEpsilonRcsACI318_19::CalcEst(double fy, double Es) const { return aci::TensionControlledStrain19(fy, Es); }
double CPartEpsilonRcsACI318_19::CalcEsmin(double fy, double Es) const {
    return zem::core::LeastNetTensileStrain(zem::core::enConcreteFamily::ACI318, 2019, fy, Es);
}
double CPartEpsilonRcsTWN_USD112::CalcEsmin(double fy, double Es) const {
    return zem::core::LeastNetTensileStrain(zem::core::enConcreteFamily::Taiwan, 2023, fy, Es);
}

CPartMaterialStrengthRcsUS::CPartMaterialStrengthRcsUS(const IUnitPluginACI318* units, const CZemInput& input,
                                                       const CZEMResultBase* result)
    : IPartMaterialStrengthRcs(input, result), m_units(units) {}

enConcreteUnits CPartMaterialStrengthRcsUS::GetUnits() const {
    return m_units ? m_units->GetUnits() : enConcreteUnits::SI;
}

double CPartMaterialStrengthRcsUS::CalcEc(double fck) const { return aci::Ec(fck, GetUnits()); }

double CPartMaterialStrengthRcsACI318_08::CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const {
    return aci::FyLimit14(type, GetUnits());
}

double CPartMaterialStrengthRcsACI318_11::CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const {
    return aci::FyLimit14(type, GetUnits());
}

double CPartMaterialStrengthRcsACI318_14::CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const {
    return aci::FyLimit14(type, GetUnits());
}

double CPartMaterialStrengthRcsACI318_19::CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const {
    return aci::FyLimit19(type, GetUnits());
}

double CPartMaterialStrengthRcsACI318_19::CalcPnMaxfyLim() const { return aci::PnMaxFyLimit19(GetUnits()); }

// Longitudinal bars of special seismic systems: ACI 318-19 Table
// 20.2.2.4(a) 80 000 psi (550 MPa); ACI 318-14 Table 20.2.2.4(a) and
// 318-11/-08 21.1.5.2 (ASTM A706 Grade 60) 60 000 psi (420 MPa).
double CPartMaterialStrengthRcsACI318_08::CalcSpecialSeismicfyLim() const {
    return aci::SpecialSeismicFyLimit(2008, GetUnits());
}
double CPartMaterialStrengthRcsACI318_11::CalcSpecialSeismicfyLim() const {
    return aci::SpecialSeismicFyLimit(2011, GetUnits());
}
double CPartMaterialStrengthRcsACI318_14::CalcSpecialSeismicfyLim() const {
    return aci::SpecialSeismicFyLimit(2014, GetUnits());
}
double CPartMaterialStrengthRcsACI318_19::CalcSpecialSeismicfyLim() const {
    return aci::SpecialSeismicFyLimit(2019, GetUnits());
}
double CPartMaterialStrengthRcsThai_2021::CalcSpecialSeismicfyLim() const {
    return aci::SpecialSeismicFyLimit(2011, GetUnits());  // its ACI 318-11 basis
}
double CPartMaterialStrengthRcsTWN_USD112::CalcSpecialSeismicfyLim() const {
    return aci::SpecialSeismicFyLimit(2019, GetUnits());  // its ACI 318-19 basis
}

CPartMaterialStrengthRcsThai_2021::CPartMaterialStrengthRcsThai_2021(const CZemInput& input,
                                                                     const CZEMResultBase* result)
    : CPartMaterialStrengthRcsUS(new CCodeUnitGetterACI(kThai2021), input, result) {}

// ACI 318-11 9.4 and 11.4.2, the basis of the Thai 2021 code.
double CPartMaterialStrengthRcsThai_2021::CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const {
    return aci::FyLimit14(type, GetUnits());
}

CPartMaterialStrengthRcsTWN_USD112::CPartMaterialStrengthRcsTWN_USD112(const CZemInput& input,
                                                                       const CZEMResultBase* result)
    : CPartMaterialStrengthRcsUS(new CCodeUnitGetterACI(kTaiwanUSD112), input, result) {}

double CPartMaterialStrengthRcsTWN_USD112::CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const {
    return aci::FyLimit19(type, GetUnits());
}

double CPartMaterialStrengthRcsTWN_USD112::CalcPnMaxfyLim() const { return aci::PnMaxFyLimit19(GetUnits()); }

const aci::TPhiSet& CPartPhiRcsACI318_08::GetSet() const { return aci::PhiSet08(); }

double CPartPhiRcsACI318_08::GetTensionControlledStrain(double, double) const {
    return aci::TensionControlledStrain();
}

double CPartPhiRcsACI318_08::CalcPhi(CSafetyFactor::EN_TYPE type) const {
    const aci::TPhiSet& set = GetSet();
    switch (type) {
    case CSafetyFactor::TYPE_COMPRESSION: return IsInputSpiral() ? set.dSpiral : set.dTied;
    case CSafetyFactor::TYPE_TENSION:
    case CSafetyFactor::TYPE_BENDING: return set.dTension;
    case CSafetyFactor::TYPE_SHEAR:
    case CSafetyFactor::TYPE_TORSION: return set.dShear;
    case CSafetyFactor::TYPE_JOINT: return set.dJoint;
    }
    return 0.0;
}

double CPartPhiRcsACI318_08::CalcPnMaxFactor(bool spiral) const {
    return spiral ? GetSet().dPnMaxSpiral : GetSet().dPnMaxTied;
}

double CPartPhiRcsACI318_08::CalcTransition(double et, double fy, double Es) const {
    const aci::TPhiSet& set = GetSet();
    return aci::TransitionPhi(et, aci::YieldStrain(fy, Es), GetTensionControlledStrain(fy, Es),
                              IsInputSpiral() ? set.dSpiral : set.dTied, set.dTension);
}

const aci::TPhiSet& CPartPhiRcsACI318_11::GetSet() const { return aci::PhiSet11(); }

double CPartPhiRcsACI318_19::GetTensionControlledStrain(double fy, double Es) const {
    return aci::TensionControlledStrain19(fy, Es);
}

// ---------------------------------------------------------------------------
// Registration

namespace {

using zem::core::CZemPartArgs;
using zem::core::CZemPartHelper;

template <class TClass>
std::unique_ptr<TClass> MakeInputPart(const CZemPartArgs& a) {
    return std::make_unique<TClass>(a.input, a.result);
}

template <class TClass>
std::unique_ptr<TClass> MakeUnitPart(const CZemPartArgs& a) {
    return std::make_unique<TClass>(new CCodeUnitGetterACI(a.code), a.input, a.result);
}

template <class TClass, class TPluginUS, class TPluginSI>
std::unique_ptr<TClass> MakeEditionUnitPart(const CZemPartArgs& a) {
    const bool us = CCodeUnitGetterACI(a.code).IsUS();
    if (us) return std::make_unique<TClass>(new TPluginUS(), a.input, a.result);
    return std::make_unique<TClass>(new TPluginSI(), a.input, a.result);
}

std::unique_ptr<CPartBeta1RcsACI318> MakeBeta1(const CZemPartArgs& a) {
    const zem::core::TConcreteCode* entry = zem::core::CConcreteCodeRegistry::Find(a.code);
    return std::make_unique<CPartBeta1RcsACI318>(entry ? entry->nEdition : 2019, new CCodeUnitGetterACI(a.code),
                                                 a.input, a.result);
}

zem::def::enZemCode Id(std::uint32_t v) { return static_cast<zem::def::enZemCode>(v); }

template <class TEpsilon, class TPhi>
void RegisterAciEdition(std::uint32_t si, std::uint32_t us,
                        const CZemPartHelper::Maker<zem::core::IPartMaterialStrengthRcs>& strength) {
    using namespace zem::core;
    for (std::uint32_t id : {si, us}) {
        CZemPartHelper::RegisterPart<IPartEffectiveStrengthFactor>(Id(id), MakeInputPart<CPartAlphaRcsUS>);
        CZemPartHelper::RegisterPart<IPartEffectiveHeightCompZoneFactor>(Id(id), MakeBeta1);
        CZemPartHelper::RegisterPart<IPartEpsilon>(Id(id), MakeInputPart<TEpsilon>);
        CZemPartHelper::RegisterPart<IPartStrengthReductionFactor>(Id(id), MakeInputPart<TPhi>);
        CZemPartHelper::RegisterPart<IPartMaterialStrengthRcs>(Id(id), strength);
    }
}

}  // namespace

void RegisterConcreteParts() {
    using namespace zem::core;
    RegisterSkinBarParts();
    RegisterAciEdition<CPartEpsilonRcsACI318_08, CPartPhiRcsACI318_08>(
        0x04200000, 0x04204400,
        MakeEditionUnitPart<CPartMaterialStrengthRcsACI318_08, CUnitPluginACI318U_08, CUnitPluginACI318M_08>);
    RegisterAciEdition<CPartEpsilonRcsACI318_11, CPartPhiRcsACI318_11>(
        0x04200001, 0x04204401,
        MakeEditionUnitPart<CPartMaterialStrengthRcsACI318_11, CUnitPluginACI318U_11, CUnitPluginACI318M_11>);
    RegisterAciEdition<CPartEpsilonRcsACI318_14, CPartPhiRcsACI318_14>(
        0x04200002, 0x04204402,
        MakeEditionUnitPart<CPartMaterialStrengthRcsACI318_14, CUnitPluginACI318U_14, CUnitPluginACI318M_14>);
    RegisterAciEdition<CPartEpsilonRcsACI318_19, CPartPhiRcsACI318_19>(
        0x04200003, 0x04204403, MakeUnitPart<CPartMaterialStrengthRcsACI318_19>);

    const zem::def::enZemCode thai = kThai2021;
    CZemPartHelper::RegisterPart<IPartEffectiveStrengthFactor>(thai, MakeInputPart<CPartAlphaRcsUS>);
    CZemPartHelper::RegisterPart<IPartEffectiveHeightCompZoneFactor>(thai, MakeInputPart<CPartBeta1RcsThai_2021>);
    CZemPartHelper::RegisterPart<IPartEpsilon>(thai, MakeInputPart<CPartEpsilonRcsThai_2021>);
    CZemPartHelper::RegisterPart<IPartStrengthReductionFactor>(thai, MakeInputPart<CPartPhiRcsThai_2021>);
    CZemPartHelper::RegisterPart<IPartMaterialStrengthRcs>(thai, MakeInputPart<CPartMaterialStrengthRcsThai_2021>);

    const zem::def::enZemCode taiwan = kTaiwanUSD112;
    CZemPartHelper::RegisterPart<IPartEffectiveStrengthFactor>(taiwan, MakeInputPart<CPartAlphaRcsUS>);
    CZemPartHelper::RegisterPart<IPartEffectiveHeightCompZoneFactor>(taiwan, MakeInputPart<CPartBeta1RcsTWN_USD112>);
    CZemPartHelper::RegisterPart<IPartEpsilon>(taiwan, MakeInputPart<CPartEpsilonRcsTWN_USD112>);
    CZemPartHelper::RegisterPart<IPartStrengthReductionFactor>(taiwan, MakeInputPart<CPartPhiRcsTWN_USD112>);
    CZemPartHelper::RegisterPart<IPartMaterialStrengthRcs>(taiwan, MakeInputPart<CPartMaterialStrengthRcsTWN_USD112>);
}

}  // namespace zem_us
