#pragma once
// AISC 360-16 as a design code of the engine (US units: lbf, in, psi):
// 0x04404400 LRFD and 0x04404401 ASD. Its code calculation offers the
// member's axial strength as a check item (0x03072040).
#include "core/perform_item.h"
#include "core/zem_code.h"

namespace zem_us {

constexpr zem::def::enZemCode kAISC360_16_LRFD = static_cast<zem::def::enZemCode>(0x04404400u);
constexpr zem::def::enZemCode kAISC360_16_ASD = static_cast<zem::def::enZemCode>(0x04404401u);
constexpr zem::item::enZemResultItem kItemAxialStrength = static_cast<zem::item::enZemResultItem>(0x03072040u);

// The factor on a nominal strength: φ (LRFD, B3.1) or 1/Ω (ASD, B3.2).
class IDesignPluginAISC360_16 {
public:
    virtual ~IDesignPluginAISC360_16() = default;
    virtual double GetTensionYielding() const = 0;  // D2(a)
    virtual double GetTensionRupture() const = 0;   // D2(b)
    virtual double GetCompression() const = 0;      // E1
};

class CDesignPluginAISC360_16_LRFD : public IDesignPluginAISC360_16 {
public:
    double GetTensionYielding() const override { return 0.90; }  // φt
    double GetTensionRupture() const override { return 0.75; }   // φt
    double GetCompression() const override { return 0.90; }      // φc
};

class CDesignPluginAISC360_16_ASD : public IDesignPluginAISC360_16 {
public:
    double GetTensionYielding() const override { return 1.0 / 1.67; }  // Ωt = 1.67
    double GetTensionRupture() const override { return 1.0 / 2.00; }   // Ωt = 2.00
    double GetCompression() const override { return 1.0 / 1.67; }      // Ωc = 1.67
};

// Units of the US-unit edition: forces in lbf, lengths in in, stresses in psi.
class CUnitPluginAISC360U_16 {
public:
    virtual ~CUnitPluginAISC360U_16() = default;
    const wchar_t* GetForceUnit() const { return L"lbf"; }
    const wchar_t* GetLengthUnit() const { return L"in"; }
    const wchar_t* GetStressUnit() const { return L"psi"; }
    // Modulus of elasticity of steel, E = 29 000 ksi (Chapter E nomenclature).
    double GetEs() const { return 29.0e6; }
};

class CZemCodeAISC360_16 : public zem::core::IZemCode {
public:
    explicit CZemCodeAISC360_16(zem::def::enZemCode code) : m_code(code) {}
    zem::def::enZemCode GetCode() const override { return m_code; }
    // A steel beam or column calculation; null for other kinds.
    zem::core::IZemCodeCalc* CreateZemCodeCalc(zem::def::enZem kind, zem::def::enMemb member) const override;

private:
    zem::def::enZemCode m_code;
};

class CZemCodeCalcAISC360_16 : public zem::core::IZemCodeCalc {
public:
    // pCode gives the edition (LRFD or ASD); a null code reads as LRFD.
    explicit CZemCodeCalcAISC360_16(const zem::core::IZemCode* pCode);
    ~CZemCodeCalcAISC360_16() override;

    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override;
    // The axial-strength item (0x03072040); null for other items.
    zem::core::IPerformItem* CreatePerformItem(const zem::item::enZemResultItem& item, const zem::def::CZemInput& input,
                                               zem::def::CZemOutput& output,
                                               const zem::core::CZEMResultBase* pResultBase) const override;
    const IDesignPluginAISC360_16& GetDesignPlugin() const { return *m_pDesign; }

private:
    zem::def::enZemCode m_code;
    const IDesignPluginAISC360_16* m_pDesign;
};

// Axial strength of a steel member, results [Pu/(factor·Pn), factor·Pn]:
// tension (Fx > 0) D2: the lesser of yielding Fy·Ag and rupture Fu·Ae with
// Ae = An·U = Ag (no holes, D3: An = Ag; Table D3.1 case 1: U = 1, the load
// reaches every element); compression (Fx < 0) of I sections, Fcr by E3-2/
// E3-3 of the least of E3's flexural Fe about both axes and E4's torsional
// (E4-2, equal flanges) or flexural-torsional (E4-3, unequal flanges,
// symmetric about the web) Fe, with the E7 effective area (other shapes,
// tees, channels and angles among them, are not covered: no result). Lengths
// Lc = K·L about the major axis (Ly with rx) and the minor axis (Lz with ry),
// each read by aisc360_16::EffectiveLength as the member check reads them: a
// K not given (0) is 1.0; Lcz, the effective length for torsional buckling,
// is the unbraced-length record's entry 3. A compression member whose length
// about either axis, or whose Lcz, is not given (no record, no flag, 0) gets
// no result, saying why, since its buckling has no verdict. J and Cw are the
// property record's where given, else the plates' (thin walls).
class CPerformAxialStlAISC360_16 : public zem::core::IPerformItem {
public:
    CPerformAxialStlAISC360_16(const IDesignPluginAISC360_16& design, const zem::def::CZemInput& input);
    bool Calc(zem::def::CZemResult& result) override;

private:
    const IDesignPluginAISC360_16& m_design;
    const zem::def::CZemInput& m_input;
};

class CZemCodeFactoryUS {
public:
    // A new design code of the US module (the caller's), or null.
    zem::core::IZemCode* CreateZemCode(const zem::def::enZemCode& code) const;
};

// Registers the US module's codes with the design-code factory.
void RegisterAISC360_16();

}  // namespace zem_us
