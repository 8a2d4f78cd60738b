#pragma once
// EN 1994-2:2005 composite girders as a design code of the engine
// (0x08A00000), with the stress check of the steel section of a composite
// beam (EN 1993-1-1 6.2.1(5)).
#include "core/national_annex_factory.h"
#include "core/perform_item.h"
#include "core/zem_code.h"

namespace zem::def {
struct CMaterialConcrete;
}

namespace zem_eu {

constexpr zem::def::enZemCode kEN1994_2_2005 = static_cast<zem::def::enZemCode>(0x08A00000u);
constexpr zem::item::enZemResultItem kItemNormalStress = static_cast<zem::item::enZemResultItem>(0x3C076040u);
constexpr zem::item::enZemResultItem kItemShearStress = static_cast<zem::item::enZemResultItem>(0x3D076040u);
constexpr zem::item::enZemResultItem kItemEquivalentStress = static_cast<zem::item::enZemResultItem>(0x3E076040u);

class CZemCodeEN1994_2_2005 : public zem::core::IZemCode {
public:
    zem::def::enZemCode GetCode() const override { return kEN1994_2_2005; }
    // A composite beam calculation; null for other kinds.
    zem::core::IZemCodeCalc* CreateZemCodeCalc(zem::def::enZem kind, zem::def::enMemb member) const override;
};

class CZemCodeCalcEN1994_2_2005 : public zem::core::IZemCodeCalc {
public:
    explicit CZemCodeCalcEN1994_2_2005(const zem::core::IZemCode* pCode);
    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override;
    // The stress items 0x3C/0x3D/0x3E076040 (recommended γM0: the code
    // calculation holds no annex); null for other items.
    zem::core::IPerformItem* CreatePerformItem(const zem::item::enZemResultItem& item, const zem::def::CZemInput& input,
                                               zem::def::CZemOutput& output,
                                               const zem::core::CZEMResultBase* pResultBase) const override;
};

// Stresses in the steel section of a composite beam under the input's
// Force1D (Fx tension positive, acting at the steel section's centroid; Fz
// vertical shear; My sagging positive, about that centroid), with
// the locked-in stresses of CStressSteelCompositeDef added, and their limits.
// Calc writes three items, each [stress, limit]:
//   0x3C076040 |σ|max, fy/γM0
//   0x3D076040 τ in the web, fy/(√3·γM0): |Vz|/Aw (EN 1993-1-1 (6.21),
//              Aw = hw·tw) where each flange has at least 0.6 Aw, else the
//              elastic |Vz| S/(I tw) of the steel I at its neutral axis (6.20)
//   0x3E076040 √(σ² + 3τ²) of those two maxima (6.2.1(5), conservative:
//              the maxima need not meet at one point), fy/γM0
// The section: the steel I of CSteelCompositeSection with its concrete slab
// resting on the top flange. The input does not tell lasting loads from
// short ones, nor the kind of lasting load, nor the creep coefficient: the
// steel stress is the largest over the modular ratios from n0 = Ea/Ec
// (short-term) to nL = n0(1 + ψL·φt) (EN 1994-1-1 5.4.2.2(2), which EN
// 1994-2 5.4.2.2 takes over) with the largest ψL (1.5) and φt (4.0) a deck
// may have (SlabModularRatioRange). Neither end is the safe side for every
// steel stress: a softer slab leaves more of a moment to the steel, but
// under an axial force with the moment a stiffer one may load it more, and
// a stress may peak between them (a grid over the range, its best point
// refined). A caller who knows the load's duration gives its own ratio
// (SetModularRatio). The slab counts where it is in compression: the
// concrete in tension is neglected (cracked section, EN 1994-2 5.4.2.3; no
// reinforcement given), so the slab counts down to the neutral axis when
// that lies in it, whole when it lies below, not at all when the slab's top
// is in tension under the steel alone.
// CStressSteelCompositeDef.aStress: normal stresses locked in by earlier
// stages (the bare steel under the wet concrete, ...): [0..3] in the steel
// at its top fibre, top of web, bottom of web and bottom fibre, added here;
// [4..7] in the slab (concrete top and bottom, top and bottom
// reinforcement), which the steel check does not read. Force1DArray is not
// read.
// fy is the steel's at its thickest plate; γM0 the plug-in's (not owned;
// null: the recommended values, said once). Calc refuses (false, the reason
// on standard error) a missing section, force or steel, a steel section
// that is no I, forces or locked-in stresses that are not finite, and a
// slab without its size or the steel's modulus, or whose concrete has no
// strength; a slab without its concrete takes every concrete it may be
// (SlabModulusRange), and says so.
class CPerformStressStlEN1993 : public zem::core::IPerformItem {
public:
    CPerformStressStlEN1993(const zem::core::INationalPluginStl* pAnnex, zem::item::enZemResultItem item,
                            const zem::def::CZemInput& input, const zem::core::IZemCodeCalc* pCodeCalc,
                            const zem::core::CZEMResultBase* pResultBase);
    bool Calc(zem::def::CZemResult& result) override;
    // The modular ratio Ea/Ec the slab counts with, in place of nL (a
    // short-term load: n0); a ratio that is not positive and finite is
    // refused by Calc.
    void SetModularRatio(double dRatio) { m_dModularRatio = dRatio; m_bRatioGiven = true; }

private:
    const zem::core::INationalPluginStl* m_pAnnex;
    zem::item::enZemResultItem m_item;
    const zem::def::CZemInput& m_input;
    double m_dModularRatio = 0.0;
    bool m_bRatioGiven = false;
};

// EN 1994-1-1 5.4.2.2(2): ψL 1.1 for permanent loads, 0.55 for shrinkage,
// 1.5 for prestressing by imposed deformations. The input does not say
// which kind of load it gives: the largest.
constexpr double PSI_L_LARGEST = 1.5;
// The creep coefficient φt = φ(∞, t0), which no input gives: the top of
// the range a deck slab has (unverified bound). EN 1992-1-1 Annex B
// (B.1)-(B.8), outdoors (RH 80 %): C20/25, h0 200 mm, loaded at 1 day 3.87,
// at 28 days 2.08; C60/75 at 28 days 1.06.
constexpr double PHI_T_LARGEST = 4.0;
// nL = n0(1 + ψL·φt).
double LongTermModularRatio(double dN0, double dPsiL, double dPhiT);

// The short-term modulus a slab's concrete may have, [lo, hi] in MPa; lo 0:
// a slab as soft as none (the steel alone is its limit).
struct TModulusRange {
    double lo, hi;
};
// The concrete's modulus as given (CMaterialConcrete::dEc); else Ecm of EN
// 1992-1-1 Table 3.1, which holds for quartzite aggregates: limestone's is
// 10 % lower, sandstone's 30 %, basalt's 20 % higher (3.1.3(2)), and the
// aggregate is not given: 0.7 to 1.2 Ecm; a lightweight concrete (a density
// given) times ηE (11.3.2(1)). No concrete given: up to basalt's C60/75,
// the highest class EN 1994-2 3.1(2) covers, and down to none (lightweight
// concrete of any density class, EN 1992-1-1 Table 11.1).
TModulusRange SlabModulusRange(const zem::def::CMaterialConcrete* pConcrete);
// The modular ratios Ea/E over that range, from n0 of its stiffest to nL
// (ψL 1.5, φt 4.0) of its softest; hi infinite where the slab may be as soft
// as none.
TModulusRange SlabModularRatioRange(const zem::def::CMaterialConcrete* pConcrete, double dEa);

// EN 1992-1-1 11.3.2(1): ηE = (ρ/2200)², 1 for normal-weight concrete.
double LightweightModulusFactor(double dDensity);

// EN 1992-1-1 Table 3.1: Ecm = 22·((fck + 8)/10)^0.3 GPa, in MPa.
double CalcEcm(double dFck);

// Registers EN 1994-2 with the design-code factory.
void RegisterEN1994_2();

}  // namespace zem_eu
