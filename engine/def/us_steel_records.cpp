#include "def/us_steel_records.h"

#include <cstring>
#include <type_traits>

void ZEMUS_USSG::Init() {
    header.Init();
    pref.Init();
    section.Init();
    InitOwnFields();
}

void ZEMUS_USSG::InitOwnFields() {
    strText.Empty();
    bFlag = false;
    bFlagB[0] = bFlagB[1] = false;
    strMatl.Empty();
    bLength = false;
    dLx = dLy = dLb = dKx = dKy = dCb = dLcz = 0.0;
    arForce.RemoveAll();
    for (double& d : dValue5) d = 0.0;
    arFactor.RemoveAll();
    nValueA = 0;
    bFlagC[0] = bFlagC[1] = bFlagC[2] = false;
    nValueB = 0;
    bFlagD = false;
    nValueC = 0;
    for (double& d : dValue35) d = 0.0;
    nValueD = 0;
    strTextB.Empty();
    for (double& d : dValue9A) d = 0.0;
    nValue3[0] = nValue3[1] = nValue3[2] = 0;
    bFlagE = false;
    for (double& d : dValue9B) d = 0.0;
    nValueE = 0;
    for (CString& s : strText4) s.Empty();
    arValue.RemoveAll();
}

ZEMUS_USSG& ZEMUS_USSG::operator=(const ZEMUS_USSG& o) {
    if (this == &o) return *this;
    strText = o.strText;
    bFlag = o.bFlag;
    header = o.header;
    bFlagB[0] = o.bFlagB[0];
    bFlagB[1] = o.bFlagB[1];
    pref = o.pref;
    strMatl = o.strMatl;
    bLength = o.bLength;
    dLx = o.dLx; dLy = o.dLy; dLb = o.dLb; dKx = o.dKx; dKy = o.dKy; dCb = o.dCb; dLcz = o.dLcz;
    section = o.section;
    ZemCopyRecordArray(arForce, o.arForce);
    for (int i = 0; i < 5; ++i) dValue5[i] = o.dValue5[i];
    ZemCopyRecordArray(arFactor, o.arFactor);
    nValueA = o.nValueA;
    for (int i = 0; i < 3; ++i) bFlagC[i] = o.bFlagC[i];
    nValueB = o.nValueB;
    bFlagD = o.bFlagD;
    nValueC = o.nValueC;
    for (int i = 0; i < 35; ++i) dValue35[i] = o.dValue35[i];
    nValueD = o.nValueD;
    strTextB = o.strTextB;
    for (int i = 0; i < 9; ++i) dValue9A[i] = o.dValue9A[i];
    for (int i = 0; i < 3; ++i) nValue3[i] = o.nValue3[i];
    bFlagE = o.bFlagE;
    for (int i = 0; i < 9; ++i) dValue9B[i] = o.dValue9B[i];
    nValueE = o.nValueE;
    for (int i = 0; i < 4; ++i) strText4[i] = o.strText4[i];
    ZemCopyRecordArray(arValue, o.arValue);
    return *this;
}

void ZEMUS_USSG_RES::Init() {
    static_assert(std::is_trivially_copyable<ZEMUS_USSG_RES_SECT>::value, "plain block");
    static_assert(std::is_trivially_copyable<ZEMUS_USSG_RES_AXIAL>::value, "plain block");
    static_assert(std::is_trivially_copyable<ZEMUS_USSG_RES_MOMENT>::value, "plain block");
    static_assert(std::is_trivially_copyable<ZEMUS_USSG_RES_SHEAR_AXIS>::value, "plain block");
    dValue = 0.0;
    std::memset(&sect, 0, sizeof sect);
    std::memset(&axial, 0, sizeof axial);
    for (double& d : dMomentHead) d = 0.0;
    std::memset(&momentX, 0, sizeof momentX);
    for (double& d : dMomentTail) d = 0.0;
    std::memset(&momentY, 0, sizeof momentY);
    dPrPc = dInteraction = 0.0;
    nInteractionEq = 0;
    std::memset(&shearY, 0, sizeof shearY);
    std::memset(&shearX, 0, sizeof shearX);
    for (double& d : dShear7) d = 0.0;
    bShearOk = false;
    arDesign.RemoveAll();
    bCompleted = false;
    bMemberBuckling = false;
    nGoverning = 0;
    strNote.Empty();
    arOpenTor.RemoveAll();
}
