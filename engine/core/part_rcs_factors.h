#pragma once
// Interfaces of the reinforced-concrete design-factor parts: stress-block
// factors, strain limits, material strengths and strength reduction
// factors. Each interface offers public non-virtual queries over protected
// virtual rules that the code modules (codes/us, codes/kr) implement, one
// rule per clause. Values are in the design code's own unit system
// (CConcreteCodeRegistry) and taken from the input as given.
#include "core/zem_part.h"
#include "def/kinds_factor.h"
#include "def/types.h"

namespace zem { namespace core {

// Common base: the input the part reads and the optional result sink.
class CPartRcsBase : public IZemPart {
public:
    const zem::def::CZemInput& GetInput() const { return m_input; }

protected:
    CPartRcsBase(const zem::def::CZemInput& input, const CZEMResultBase* result)
        : m_input(input), m_result(result) {}
    // Specified concrete strength of the input's concrete material; false
    // (fck untouched) when the input holds none.
    bool GetInputFck(double& fck) const;
    // Yield strength of the input's main reinforcement (beam, else column
    // reinforcement); false when the input holds none.
    bool GetInputFy(double& fy) const;
    // Stress-strain type of the input (CZemConcStressStrainType), 0 when not given.
    int GetInputStressStrainType() const;
    // Hoop type of the input (CShearHoopType): 2 spiral, otherwise tied.
    bool IsInputSpiral() const;

    const zem::def::CZemInput& m_input;
    const CZEMResultBase* m_result;
};

// Alpha: mean stress of the equivalent rectangular stress block over the
// specified concrete strength.
class IPartEffectiveStrengthFactor : public CPartRcsBase {
public:
    // For the input's concrete (codes whose factor is constant need none).
    double GetValue() const;
    // For a given specified concrete strength.
    double GetValueAt(double fck) const { return CalcAlpha(fck); }

protected:
    using CPartRcsBase::CPartRcsBase;
    // Concrete strength used when the input holds no concrete material.
    virtual double GetDefaultFck() const { return 0.0; }
    virtual double CalcAlpha(double fck) const = 0;
};

// Beta1: depth of the equivalent rectangular stress block over the
// neutral-axis depth.
class IPartEffectiveHeightCompZoneFactor : public CPartRcsBase {
public:
    double GetValue() const;
    double GetValueAt(double fck) const { return CalcBeta1(fck); }

protected:
    using CPartRcsBase::CPartRcsBase;
    virtual double GetDefaultFck() const { return 0.0; }
    virtual double CalcBeta1(double fck) const = 0;
};

// Section classes by the net tensile strain of the extreme tension steel.
enum class enControlType : int {
    Compression_Controlled = 1,
    Transition = 2,
    Tension_Controlled = 3,
};

// Strain limits of a design code.
class IPartEpsilon : public CPartRcsBase {
public:
    // Ultimate concrete compressive strain for concrete strength fck.
    double GetEcuValue(double fck) const { return CalcEcu(fck); }
    // Net tensile strain from which a section is tension-controlled.
    double GetEstValue(double fy, double Es) const { return CalcEst(fy, Es); }
    // Least net tensile strain allowed in flexural members.
    double GetEsminValue(double fy, double Es) const { return CalcEsmin(fy, Es); }
    // Yield strain of the reinforcement.
    double GetEsyValue(double fy, double Es) const { return CalcEsy(fy, Es); }
    // Compression-controlled while εt ≤ εy, tension-controlled from the
    // tension-controlled limit on (inclusive), transition in between.
    enControlType GetControlType(const double& et, const double& fy, const double& Es) const;

protected:
    using CPartRcsBase::CPartRcsBase;
    virtual double CalcEcu(double fck) const = 0;
    virtual double CalcEst(double fy, double Es) const = 0;
    virtual double CalcEsmin(double fy, double Es) const = 0;
    // εy = fy / Es.
    virtual double CalcEsy(double fy, double Es) const;
};

// Material strengths as a design code uses them.
class IPartMaterialStrengthRcs : public CPartRcsBase {
public:
    // Characteristic (specified) yield strength of the input's reinforcement
    // for the result item; 0 when the input holds none.
    double Getfyk(const zem::item::enZemResultItem& item) const { return CalcFyk(item); }
    // Specified concrete strength of the input; 0 when the input holds none.
    double Getfck() const;
    // Yield strength used in design: fy, not more than the code's limit.
    double GetDesignfy(const double& fy, const zem::item::EN_ZEM_ITEM_TYPE& type) const;
    // Concrete strength used in design.
    double GetDesignfc(double fc, const zem::item::EN_ZEM_ITEM_TYPE& type) const { return CalcDesignfc(fc, type); }
    // Modulus of elasticity of the input's concrete by the code's formula.
    double GetCodeEc() const;
    // Largest yield strength that design may use.
    double GetDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const { return CalcDesignfyLim(type); }
    // Largest fy Po takes in the maximum axial strength Pn,max, where the
    // code sets one below its limit for axial force (ACI 318-19 22.4.2.1);
    // 0: none beyond GetDesignfyLim.
    double GetPnMaxfyLim() const { return CalcPnMaxfyLim(); }
    // Largest fy of longitudinal bars resisting flexure and axial force in a
    // member of a special seismic system (special moment frames, special
    // structural walls: ACI 318-19 Table 20.2.2.4(a) 550 MPa, ACI 318-14
    // 420 MPa); 0: the code sets none beyond GetDesignfyLim.
    double GetSpecialSeismicfyLim() const { return CalcSpecialSeismicfyLim(); }
    // Code modulus of elasticity for a given concrete strength.
    double GetCodeEcAt(double fck) const { return CalcEc(fck); }

protected:
    using CPartRcsBase::CPartRcsBase;
    virtual double CalcFyk(const zem::item::enZemResultItem& item) const;
    virtual double CalcDesignfc(double fc, const zem::item::EN_ZEM_ITEM_TYPE&) const { return fc; }
    virtual double CalcDesignfyLim(const zem::item::EN_ZEM_ITEM_TYPE& type) const = 0;
    virtual double CalcPnMaxfyLim() const { return 0.0; }
    virtual double CalcSpecialSeismicfyLim() const { return 0.0; }
    virtual double CalcEc(double fck) const = 0;
};

// Strength reduction factors φ.
class IPartStrengthReductionFactor : public CPartRcsBase {
public:
    // φ of a factor type (compression: of the input's hoop type).
    double GetValue(const zem::def::CSafetyFactor::EN_TYPE& type) const { return CalcPhi(type); }
    // Factor on the nominal axial strength giving Pn,max (tied or spiral).
    double GetPnMaxValue() const { return CalcPnMaxFactor(IsInputSpiral()); }
    // φ of a section whose net tensile strain is et: the compression value
    // up to εy, the tension value from the tension-controlled limit on,
    // linear in between.
    double GetTransitionValue(double et, double fy, double Es) const { return CalcTransition(et, fy, Es); }

protected:
    using CPartRcsBase::CPartRcsBase;
    virtual double CalcPhi(zem::def::CSafetyFactor::EN_TYPE type) const = 0;
    virtual double CalcPnMaxFactor(bool spiral) const = 0;
    virtual double CalcTransition(double et, double fy, double Es) const = 0;
};

} }  // namespace zem::core
