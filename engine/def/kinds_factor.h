#pragma once
// Input kinds: partial and safety factors, lengths, slenderness, seismic.
#include "def/input.h"

#include <string>

namespace zem { namespace def {

// A factor or length that is either given (bFlag, dValue) or taken from
// the design code. Where a kind says so, the flag means "automatic".
struct TFactorEntry {
    int nIndex = 0;
    bool bFlag = false;
    double dValue = 0.0;
};

// Partial factors: entry 1 γc, 4 γs, 9 γM0, 10 γM1.
struct CPartialFactor : TInput<CPartialFactor, 0x14200009> {
    TFactorEntry aEntry[15];
    CPartialFactor() {
        for (int i = 0; i < 15; ++i) aEntry[i].nIndex = i;
    }
};

struct CPartialFactorBS : TInput<CPartialFactorBS, 0x10000019> {
    double dGammaM = 0.0;
    double dGammaMc = 0.0;
    double dGammaF3 = 0.0;
};

// Strength reduction (safety) factors.
struct CSafetyFactor : TInput<CSafetyFactor, 0x13E00006> {
    // Entry index of each factor type.
    enum EN_TYPE : int {
        TYPE_COMPRESSION = 0,
        TYPE_TENSION = 1,
        TYPE_BENDING = 2,
        TYPE_SHEAR = 3,
        TYPE_TORSION = 4,
        TYPE_JOINT = 5,
    };
    TFactorEntry aEntry[9];
    CSafetyFactor() {
        for (int i = 0; i < 9; ++i) aEntry[i].nIndex = i;
    }
    // Examples: 1 every factor from the design code.
    IInput* CreateExample(enExample index) const override {
        if (index == 0) return Create();
        if (index != 1) return nullptr;
        auto* e = new CSafetyFactor();
        for (auto& entry : e->aEntry) entry.bFlag = true;
        return e;
    }
};

// Limiting slenderness ratios of members: entry 0 compression members
// (KL/r), entry 1 tension members (L/r). An entry with bFlag set gives its
// limit in dValue, and a given limit of 0 or less means no limit; without
// bFlag the design code's recommendation applies (AISC 360-16 E2 and D1
// user notes: 200 and 300).
struct CLimitSlendernessRatio : TInput<CLimitSlendernessRatio, 0x14000008> {
    TFactorEntry aEntry[2];
    CLimitSlendernessRatio() {
        for (int i = 0; i < 2; ++i) aEntry[i].nIndex = i;
    }
};

struct CLightWeightFactorDef : TInput<CLightWeightFactorDef, 0x10000016> {
    bool bLambda = false;
    double dLambda = 1.0;
};

struct CSlendernessApproximation : TInput<CSlendernessApproximation, 0x20000006> {
    bool bApproximation = false;
};

struct CSlendernessFactorBS : TInput<CSlendernessFactorBS, 0x1000001A> {
    double dEta = 0.0;
};

struct CEffectiveLength : TInput<CEffectiveLength, 0x13A00002> {
    double dKy = 1.0;
    double dKz = 1.0;

    // The one reading of a concrete member's effective-length factor about z
    // (aboutZ) or y, braced or not about that axis (CZemBraced::IsBraced):
    // the given k where it lies in the range its clause allows, at least 0.5
    // for a braced member (the nonsway chart, ACI 318-19 R6.2.5.1; EN
    // 1992-1-1 (5.15)) and at least 1.0 for a sway member (ACI 318-19
    // R6.2.5.1, EN 1992-1-1 (5.16)); a k above the range lengthens the member
    // and is kept. Without a record a braced member takes k = 1.0 (ACI
    // 318-19 6.6.4.4.3, the top of its range), a sway member none: its k
    // comes from the frame. NaN, with the reason in `why`, where there is no
    // k to take.
    static double FactorAbout(const CEffectiveLength* record, bool aboutZ, bool braced, std::string* why = nullptr);
};

struct CEffectiveLengthBS : TInput<CEffectiveLengthBS, 0x1000001B> {
    double dLe = 0.0;
};

// Unbraced lengths (mm): 0 Ly, 1 Lz, 2 Lb, 3 the effective length for
// torsional buckling, between points braced against twist (AISC 360-16 E4:
// Lcz = Kz·Lz, the factor in it).
struct CUnbracedLength : TInput<CUnbracedLength, 0x13900001> {
    TFactorEntry aEntry[4];

    // The one reading of a concrete member's unbraced length lu of bending
    // about z (aboutZ, entry 1) or y (entry 0): the given length where it is
    // positive and finite, else 0 (not given). No other length stands in for
    // it: the member's own length may be a part of a longer unbraced column
    // (ACI 318-19 6.2.3: lu is the clear distance between members capable of
    // giving lateral support).
    static double LengthAbout(const CUnbracedLength* record, bool aboutZ) {
        const double lu = record ? record->aEntry[aboutZ ? 1 : 0].dValue : 0.0;
        return lu > 0.0 && lu < 1.0e300 ? lu : 0.0;
    }
};

// Whether the member is braced against sidesway in the plane of its bending
// about y (bBracedY) or z (bBracedZ).
struct CZemBraced : TInput<CZemBraced, 0x1000001F> {
    bool bBracedY = false;
    bool bBracedZ = false;

    // The one reading of bracing every part takes: braced about z (aboutZ)
    // or y only where a record says so; a member with no record is unbraced,
    // a sway member (ACI 318-19 6.6.4.3: a story is nonsway only where shown
    // so), the safe side, with the slenderness limit 22 and the sway
    // magnifier.
    static bool IsBraced(const CZemBraced* record, bool aboutZ) {
        return record && (aboutZ ? record->bBracedZ : record->bBracedY);
    }
};

// The storey of a sway member (ACI 318-19 6.6.4.6.2, ACI 318-08 10.10.7.4,
// KDS 14 20 20 4.3.8), for bending about y (index 0) and about z (index 1):
// the stability index Q of (6.6.4.4.1) for the sway magnifier of (a), and
// the storey's total factored vertical load ΣPu with the sum of the critical
// buckling loads ΣPc of its sway-resisting columns for (b). A figure that
// is not positive and finite is not given.
struct CStoreySway : TInput<CStoreySway, 0x10000020> {
    double adQ[2] = {0.0, 0.0};
    double adSumPu[2] = {0.0, 0.0};
    double adSumPc[2] = {0.0, 0.0};
};

struct CEquivalentMoment : TInput<CEquivalentMoment, 0xC1C00021> {
    bool bUser = false;
    double dCmy = 1.0;
    double dCmz = 1.0;
};

// Moment magnifiers: 0 B1y, 1 B1z, 2 B2y, 3 B2z; the flag means automatic.
struct CMomentMagnifier : TInput<CMomentMagnifier, 0xC1D00022> {
    TFactorEntry aEntry[4];
};

struct CSeismicProperty : TInput<CSeismicProperty, 0x13F00007> {
    bool bSeismic = false;
    bool bSeismicAux = false;  // companion flag kept with bSeismic; no rule reads it
    int SystemType = 0;  // 0 none, 1 special, 2 intermediate, 3 ordinary moment frame
    int nVeOption = 0;
    double dShearFTA1 = 0.0;
    double dShearFTA2 = 0.0;
    double dShearStrengthContribution = 0.0;
    int BEMethod = 2;  // 0 displacement, 1 stress, 2 not chosen
};

} }  // namespace zem::def
