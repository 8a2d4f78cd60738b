#include "codes/eu/ec_calcsheet.h"

#include "codes/eu/en1993_member_check.h"
#include "codes/eu/en1993_steel.h"

#include "base/matl_db.h"
#include "def/input_refusal.h"
#include "calcbase/bolt_tool.h"
#include "calcbase/steel_matl.h"
#include "lib/catalogue_name.h"
#include "lib/number_text.h"
#include "lib/ratio_satisfied.h"

#include "platform/textconv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zem::def::CInputRefusal;
using zem::def::EInput;
using zem::def::RefusingAs;

// A caller's name as quoted in a message: short and free of control characters.
std::string Narrow(const CString& s) { return zem::platform::EchoForMessage(zem::platform::WideToUtf8(s.str())); }

const zem_eu::CEN1993AnnexParams& AnnexOf(int codeId) {
    // The calculators' ids carry no annex: the recommended values apply.
    (void)codeId;
    return zem_eu::GetEN1993AnnexParams(0);
}

}  // namespace

void ZemEcValidateSteelGrade(const CString& standard, const CString& grade, EInput gradeInput) {
    CZemMatlDB db;
    T_ZEM_MATL_CODE_STEEL matl;
    matl.strStandard = standard;
    matl.strGrade = grade;
    if (!db.MakeMatlDataSTL(standard) || !db.GetSteelMatlData(standard, grade, matl.matl, false))
        throw CInputRefusal({gradeInput}, ZemUnknownSteelGradeText(standard.str(), grade.str()));
    // EN 1993-1-1 3.2.1 and Table 3.1 give strengths of the EN 10025 grades
    // only: a grade of another standard (ASTM A992) is not taken for one.
    if (!ZemFindSteelGrade(L"EN10025", grade.str()))
        throw CInputRefusal({gradeInput}, "steel material \"" + Narrow(grade) + "\" of standard \"" + Narrow(standard) +
                                              "\" is no EN grade: the EN 1993-1-1 checks take the grades of EN 10025 "
                                              "(standard \"EN10025\")");
}

ZEMEC_MATL_USED ZemEcSteelStrength(const CString& standard, const CString& grade, double thick, EInput gradeInput,
                                   EInput thickInput) {
    ZemEcValidateSteelGrade(standard, grade, gradeInput);
    // The report's caller names a grade and gives no steel rows: Table 3.1
    // (and the product standard beyond it), the rule the design code's check
    // takes where its caller gives none.
    const zem_eu::CSteelStrengthEN1993 s = zem_eu::SteelStrengthEN1993(nullptr, grade.str(), thick);
    ZEMEC_MATL_USED used;
    used.strGrade = grade;
    used.dThick = thick;
    used.dFy = s.dFy;
    used.dFu = s.dFu;
    used.szSource = s.szSource;
    if (!(used.dFy > 0.0) || !(used.dFu > 0.0))
        throw CInputRefusal({thickInput, gradeInput}, "steel material \"" + Narrow(grade) +
                                                          "\": no EN 1993-1-1 strength at thickness " +
                                                          zem::lib::NumberText(thick) + " mm");
    return used;
}

namespace {

// Filler metals of the fillet welds by their strength symbol: covered
// electrodes of EN ISO 2560 (system A) Table 1A, E 35 to E 50, with the
// least yield strength of the weld metal (MPa) 355, 380, 420, 460, 500 and
// the least tensile strength 440, 470, 500, 530, 560.
struct TFiller {
    const wchar_t* name;
    double fy, fu;
};
const TFiller kFillers[] = {
    {L"E35", 355.0, 440.0}, {L"E38", 380.0, 470.0}, {L"E42", 420.0, 500.0}, {L"E46", 460.0, 530.0}, {L"E50", 500.0, 560.0}};

// The filler of that name, null for a name the table does not hold.
const TFiller* WeldFiller(const CString& name) {
    for (const auto& f : kFillers)
        if (name == CString(f.name)) return &f;
    return nullptr;
}

std::vector<std::wstring_view> WeldFillerNames() {
    std::vector<std::wstring_view> names;
    for (const auto& f : kFillers) names.emplace_back(f.name);
    return names;
}

// Nominal yield strength of a grade the calculators' caller names (no steel
// rows): EN 1993-1-1 Table 3.1, t <= 40 mm.
double NominalFy(const CString& grade) { return zem_eu::NominalYieldStrengthEN1993(nullptr, grade.str()); }

// Grade S460 or stronger (the S460 columns of EN 1993-1-1 Table 6.2).
bool IsS460(const CString& grade) { return NominalFy(grade) >= 460.0; }

}  // namespace

// ------------------------------------------------------------------ member

CZemCalc_EC_GESSG::CZemCalc_EC_GESSG(int codeId) : m_codeId(codeId) {}

bool CZemCalc_EC_GESSG::CHK_MEMBER(ZEMEC_USSG& in, ZEMEC_USSG_RES* res, const bool& bSectionOnly) {
    if (!res) throw std::invalid_argument("EN 1993 member check: no result record");
    *res = ZEMEC_USSG_RES();
    const zem_eu::CISection sect = ZemEcSectionDims(in.section);
    zem_eu::ValidateISection(sect, "section from the section database");
    if (in.arForce.GetSize() < 1) throw std::invalid_argument("EN 1993 member check: no force row");

    // Table 3.1 by the thickest element of the section.
    res->matl = ZemEcSteelStrength(in.header.GetMatlStandard(), in.strMatl, std::max(sect.dTf, sect.dTw),
                                   EInput::SteelGrade, EInput::Section);
    res->dE = 210000.0;
    res->dG = res->dE / (2.0 * (1.0 + 0.3));  // 3.2.6(1), nu = 0.3

    const ZEMSTL_FORCE& f = in.arForce[0];
    zem_eu::CEC3MemberInput m;
    m.sect = sect;
    m.dFy = res->matl.dFy;
    m.dFu = res->matl.dFu;
    m.bS460 = IsS460(in.strMatl);
    m.dFyNominal = NominalFy(in.strMatl);
    m.dE = res->dE;
    m.dG = res->dG;
    // Record axes: x strong, y weak; EN axes: y strong, z weak.
    m.dNEd = f.dFz;
    m.dMyEd = f.dMx;
    m.dMzEd = f.dMy;
    m.dVzEd = f.dVy;
    m.dVyEd = f.dVx;
    if (!std::isfinite(in.dKx) || !std::isfinite(in.dKy) || in.dKx < 0.0 || in.dKy < 0.0)
        throw CInputRefusal({EInput::EffectiveLengthFactors}, "EN 1993 member check: effective-length factors must not be negative");
    // The texts say nothing of bracing: a factor of 0 (not given) is that of
    // a member that may sway, none to take (EffectiveLengthFactorEN1993),
    // and the buckling checks it governs get no verdict, as a length of 0
    const double kx = zem_eu::EffectiveLengthFactorEN1993(in.dKx, false);
    const double ky = zem_eu::EffectiveLengthFactorEN1993(in.dKy, false);
    // the host's lengths: one left at 0 is not given
    m.bZeroLengthNotGiven = true;
    m.bFactorNotGivenY = std::isnan(kx), m.bFactorNotGivenZ = std::isnan(ky);
    if (!bSectionOnly) {
        m.dLcrY = m.bFactorNotGivenY ? 0.0 : kx * in.dLx;
        m.dLcrZ = m.bFactorNotGivenZ ? 0.0 : ky * in.dLy;
        m.dLt = in.dLt;
        m.dLb = in.dLb;
    }
    if (in.arFactor.GetSize() > 0) {
        const ZEMEC_USSG_FACTOR& c = in.arFactor[0];
        m.dCmy = c.dCmx;
        m.dCmz = c.dCmy;
        m.dCmLT = c.dCmlt;
        m.dC1 = c.dC1;
        // 6.3.2.3(2) Table 6.6: kc of the psi the factors allow, as the
        // design code's check derives C1, C_m and kc from one psi
        m.dKc = zem_eu::CorrectionFactorKcFromFactors(c.dC1, c.dCmlt);
    }
    for (int i = 0; i < zem_eu::EC3_CHECK_COUNT; ++i) m.aLimit[i] = in.dLimit[i] > 0.0 ? in.dLimit[i] : 1.0;
    const auto& annex = AnnexOf(m_codeId);
    m.pAnnex = &annex;
    res->detail = zem_eu::CheckMemberEN1993(m);

    res->dNEd = m.dNEd;
    res->dMyEd = m.dMyEd;
    res->dMzEd = m.dMzEd;
    res->dVzEd = m.dVzEd;
    res->dVyEd = m.dVyEd;
    res->dLcrY = m.dLcrY;
    res->dLcrZ = m.dLcrZ;
    res->dLt = m.dLt;
    res->dLb = m.dLb;
    res->dC1 = m.dC1 > 0.0 ? m.dC1 : 1.0;
    res->dCmy = m.dCmy > 0.0 ? m.dCmy : 1.0;
    res->dCmz = m.dCmz > 0.0 ? m.dCmz : 1.0;
    res->dCmLT = m.dCmLT > 0.0 ? m.dCmLT : 1.0;
    const int nChecks = bSectionOnly ? zem_eu::EC3_FLEX_BUCKLING : zem_eu::EC3_CHECK_COUNT;
    res->bPass = true;
    res->dMaxRatio = 0.0;
    for (int i = 0; i < nChecks; ++i) {
        ZEMEC_USSG_RES_DESIGN row;
        row.strName = zem_eu::EC3CheckName(i);
        row.strClause = zem_eu::EC3CheckClause(i);
        row.dRatio = res->detail.aRatio[i];
        row.dLimit = res->detail.aLimit[i];
        row.bExempt = res->detail.aExempt[i];
        row.bNotChecked = res->detail.aNotChecked[i];
        if (row.bExempt) row.strNote = zem_eu::EC3ExemptionText(i);
        if (row.bNotChecked) row.strNote = res->detail.aNotCheckedWhy[i];
        // an exempt check, or one without the length it needs, neither fails
        // the member nor governs it
        const bool bVerdict = !row.bExempt && !row.bNotChecked;
        row.bPass = !bVerdict || row.dRatio <= row.dLimit;
        // a check without its length leaves the member without a verdict:
        // not a pass, whatever the checks made say
        res->bPass = res->bPass && row.bPass && !row.bNotChecked;
        if (bVerdict) res->dMaxRatio = std::max(res->dMaxRatio, row.dRatio / row.dLimit);
        ZemAppendRecordRow(res->arDesign, row);
    }
    res->bChecked = true;
    return res->bPass;
}

// ------------------------------------------------------------------ fin plate

void CEC3_Stl_Layout_Tool::CreateCoordinate_HTBolt(ZEMEC_ESBC rec, HTBOLT_COORDINATE_EURO& layout, bool bMirror) {
    layout = HTBOLT_COORDINATE_EURO();
    const CBoltSize* bolt = CZemCalcBase_Bolt_Tool::FindBoltSize(rec.strBoltName);
    if (!bolt || rec.nBolts < 1) return;
    if (rec.section1.dDim[0] > 0.0 && rec.section1.dDim[2] > 0.0)
        RefusingAs(EInput::BoltCount, [&] {
            zem_eu::ValidateBoltsFitWeb(rec.nBolts,
                                        rec.section1.dDim[0] - 2.0 * rec.section1.dDim[2] - 2.0 * std::max(0.0, rec.section1.dDim[4]),
                                        bolt->dDia + bolt->dHoleClear);
        });
    const zem_eu::CFinPlateLayout l = zem_eu::CreateFinPlateLayout(rec.nBolts, bolt->dDia, bolt->dDia + bolt->dHoleClear);
    const double values[] = {l.dD, l.dD0, l.dE1, l.dE2, l.dP1, l.dGap, l.dZ, l.dHp, l.dBp,
                             static_cast<double>(l.nBolts)};
    std::copy(std::begin(values), std::end(values), layout.dValue);
    if (rec.section1.dDim[0] > 0.0 && rec.section1.dDim[2] > 0.0)
        layout.dValue[10] = (rec.section1.dDim[0] - 2.0 * rec.section1.dDim[2] - l.dHp) / 2.0;
    for (int i = 0; i < l.nBolts; ++i) {
        BOLT_COORDINATE c;
        c.dX = l.dZ;
        c.dY = l.dE1 + i * l.dP1;
        ZemAppendRecordRow(layout.arBolt[0], c);
        if (bMirror) {
            c.dX = l.dE2;  // from the beam end
            ZemAppendRecordRow(layout.arBolt[1], c);
        }
    }
    layout.bFlag[0] = true;
}

const CBoltSize* ZemEcBoltSize(const CString& name) {
    const CBoltSize* bolt = CZemCalcBase_Bolt_Tool::FindBoltSize(name);
    if (!bolt)
        throw CInputRefusal({EInput::BoltSize}, "bolt \"" + Narrow(name) + "\" is not in the bolt table (M12 to M36)" +
                                    zem::lib::DidYouMean(name.str(), CZemCalcBase_Bolt_Tool::BoltSizeNames()));
    return bolt;
}

const CBoltClass* ZemEcBoltClass(const CString& name) {
    const CBoltClass* cls = CZemCalcBase_Bolt_Tool::FindBoltClass(name);
    if (!cls)
        throw CInputRefusal({EInput::BoltClass}, "bolt class \"" + Narrow(name) + "\" is not one of 4.6 to 10.9" +
                                    zem::lib::DidYouMean(name.str(), CZemCalcBase_Bolt_Tool::BoltClassNames()));
    return cls;
}

namespace {
const TFiller& ZemEcWeldFiller(const CString& name) {
    const TFiller* f = WeldFiller(name);
    if (!f)
        throw CInputRefusal({EInput::WeldFiller}, "weld filler \"" + Narrow(name) +
                                    "\" is not in the filler table (E35, E38, E42, E46, E50)" +
                                    zem::lib::DidYouMean(name.str(), WeldFillerNames()));
    return *f;
}
}  // namespace

double ZemEcWeldFillerStrength(const CString& name) { return ZemEcWeldFiller(name).fu; }

void ZemEcValidateFinPlateInput(const ZEMEC_ESBC& in) {
    // The names first, then the rules that need no section, each refused as
    // the check refuses it.
    ZemEcBoltSize(in.strBoltName);
    ZemEcBoltClass(in.strBoltGrade);
    ZemEcWeldFillerStrength(in.strWeldMatl);
    const CString& standard = in.header.GetMatlStandard();
    ZemEcValidateSteelGrade(standard, in.matl[0].strName, EInput::BeamGrade);
    ZemEcValidateSteelGrade(standard, in.matl[1].strName, EInput::SupportGrade);
    ZemEcValidateSteelGrade(standard, in.matl[2].strName, EInput::PlateGrade);
    zem_eu::ValidateFinPlateBoltCount(in.nBolts);
    if (!(in.dPlateThk > 0.0) || !std::isfinite(in.dPlateThk))
        throw CInputRefusal({EInput::PlateThickness}, "fin plate: the plate thickness must be positive");
    if (!(in.dWeldLeg > 0.0) || !std::isfinite(in.dWeldLeg))
        throw CInputRefusal({EInput::WeldLeg}, "fin plate: the fillet weld size must be positive");
    zem_eu::ValidateFilletThroat(in.dWeldLeg);
    // A fillet is no larger than the thinner part it joins (see CHK_MEMBER);
    // the fin plate is one of them.
    if (in.dWeldLeg > in.dPlateThk)
        throw CInputRefusal({EInput::WeldLeg}, "fin plate: the fillet weld leg " + zem::lib::NumberText(in.dWeldLeg) +
                                                   " mm is larger than the fin plate it joins (" +
                                                   zem::lib::NumberText(in.dPlateThk) + " mm thick)");
    ZemEcSteelStrength(standard, in.matl[2].strName, in.dPlateThk, EInput::PlateGrade, EInput::PlateThickness);
}

CZemCalc_EC_GESBC::CZemCalc_EC_GESBC(int codeId) : m_codeId(codeId) {}

bool CZemCalc_EC_GESBC::CHK_MEMBER(ZEMEC_ESBC& in, ZEMEC_ESBC_RES* res, bool bSlipResistant) {
    if (!res) throw std::invalid_argument("EN 1993 connection check: no result record");
    *res = ZEMEC_ESBC_RES();
    if (bSlipResistant) {
        res->strMessage = L"Slip-resistant connections (categories B and C) are not covered by this check.";
        return false;
    }
    ZemEcValidateFinPlateInput(in);
    const zem_eu::CISection beam = ZemEcSectionDims(in.section1);
    const zem_eu::CISection support = ZemEcSectionDims(in.section2);
    zem_eu::ValidateISection(beam, "supported beam from the section database");
    zem_eu::ValidateISection(support, "supporting member from the section database");
    const CBoltSize* bolt = ZemEcBoltSize(in.strBoltName);
    const CBoltClass* cls = ZemEcBoltClass(in.strBoltGrade);
    RefusingAs(EInput::BoltCount, [&] {
        zem_eu::ValidateBoltsFitWeb(in.nBolts, beam.dH - 2.0 * beam.dTf - 2.0 * beam.dR, bolt->dDia + bolt->dHoleClear);
    });
    const TFiller& filler = ZemEcWeldFiller(in.strWeldMatl);
    // A fillet is no larger than the thinner part it joins: the fin plate
    // (ZemEcValidateFinPlateInput) or the supporting part it is welded to
    // (the supporting beam's web, the column's flange). A leg beyond that
    // part's thickness adds throat the part cannot load; steel design
    // practice caps the size there (the Japanese and Korean steel design
    // standards: size not more than the thinner base metal; AWS D1.1 Table
    // 7.7 note b: it need not exceed it; SCI P358 sizes a full-strength
    // fin-plate weld from the plate, s = 0.5 tp for S275 to 0.6 tp).
    const bool onWeb = in.nConnKind == 0;
    const double tSupport = zem_eu::SupportPlyThickness(support, onWeb);
    if (in.dWeldLeg > tSupport) {
        throw CInputRefusal({EInput::WeldLeg}, "fin plate: the fillet weld leg " + zem::lib::NumberText(in.dWeldLeg) +
                                                   " mm is larger than the thinner part it joins (" +
                                                   (onWeb ? "the supporting web" : "the column flange") + " " +
                                                   zem::lib::NumberText(tSupport) + " mm)");
    }

    const CString& standard = in.header.GetMatlStandard();
    res->matlBeam = ZemEcSteelStrength(standard, in.matl[0].strName, std::max(beam.dTf, beam.dTw), EInput::BeamGrade,
                                       EInput::BeamSection);
    res->matlSupport = ZemEcSteelStrength(standard, in.matl[1].strName, std::max(support.dTf, support.dTw),
                                          EInput::SupportGrade, EInput::SupportSection);
    res->matlPlate = ZemEcSteelStrength(standard, in.matl[2].strName, in.dPlateThk, EInput::PlateGrade, EInput::PlateThickness);
    res->bolt = *bolt;
    res->boltClass = *cls;

    const auto& annex = AnnexOf(m_codeId);
    const zem_eu::CISectionProps beamProps = zem_eu::CalcISectionProps(beam, annex.dEtaShear);
    // The beam's shear resistance: V_pl,Rd, or V_b,Rd where its web buckles in shear (EN 1993-1-5 5.1(2)).
    res->dVcRdBeam = zem_eu::WebShearResistanceEN1993(beam, beamProps, res->matlBeam.dFy, annex).dVRd;
    // The design shear: the largest of the force rows.
    for (int i = 0; i < in.arForce.GetSize(); ++i) {
        const ZEMEC_ESBC_FORCE1& row = in.arForce[i];
        const double v = row.bFlag ? row.dValue[0] / 100.0 * res->dVcRdBeam : std::fabs(row.dValue[0]);
        if (v > res->dVEd || i == 0) {
            res->dVEd = v;
            res->bCapacityBased = row.bFlag;
            res->dForcePercent = row.bFlag ? row.dValue[0] : 0.0;
        }
    }

    zem_eu::CFinPlateInput fp;
    fp.beam = beam;
    fp.dFyBeam = res->matlBeam.dFy;
    fp.dFuBeam = res->matlBeam.dFu;
    fp.support = support;
    fp.dFySupport = res->matlSupport.dFy;
    fp.dFuSupport = res->matlSupport.dFu;
    fp.bBeamToBeam = onWeb;
    fp.dTp = in.dPlateThk;
    fp.dFyPlate = res->matlPlate.dFy;
    fp.dFuPlate = res->matlPlate.dFu;
    fp.bolt = *bolt;
    fp.boltClass = *cls;
    fp.nBolts = in.nBolts;
    fp.dWeldLeg = in.dWeldLeg;
    // 4.5.3.2(6), 4.2(2): the smaller f_u / beta_w of the fin plate and the
    // supporting part, or an undermatched filler on its own strength.
    const auto part = [](const ZEMEC_MATL_USED& m) {
        return zem_eu::CWeldedPart{m.dFy, m.dFu, NominalFy(m.strGrade)};
    };
    const zem_eu::CFilletWeldStrength weld =
        zem_eu::FilletWeldStrength(part(res->matlPlate), part(res->matlSupport), filler.fy, filler.fu);
    res->dFuWeld = weld.dFu;
    res->dBetaW = weld.dBetaW;
    res->dFyFiller = filler.fy;
    res->dFuFiller = filler.fu;
    res->bFillerUndermatched = weld.bFillerUndermatched;
    res->nWeldGoverning = weld.nGoverning;
    fp.dBetaW = res->dBetaW;
    fp.dFuWeld = res->dFuWeld;
    fp.dVEd = res->dVEd;
    fp.pAnnex = &annex;
    res->detail = zem_eu::CheckFinPlateEN1993(fp);
    res->bPass = res->detail.bPass;
    res->dMaxRatio = res->detail.dMaxRatio;
    res->bChecked = true;
    return res->bPass;
}

// ------------------------------------------------------------------ composite beam

namespace {

ZEMEC_ECCB_RES_DESIGN DesignRow(const wchar_t* name, const wchar_t* clause, int unit, double ed, double rd,
                                double ratio, bool pass) {
    ZEMEC_ECCB_RES_DESIGN row;
    row.strName = name;
    row.strClause = clause;
    row.nUnit = unit;
    row.dEd = ed;
    row.dRd = rd;
    row.dRatio = ratio;
    row.bPass = pass;
    return row;
}

// The stages and the summary rows of the check, as the check computed them.
void FillCompositeStages(const ZEMEC_ECCB_INP& in, ZEMEC_ECCB_RES& res) {
    const zem_eu::CCompositeBeamResult& d = res.detail;
    ZEMEC_ECCB_RES_BFORE_PACK before;
    before.dWG = d.dWConstG;
    before.dWQ = d.dWConstQ;
    before.dWEd = d.dWConstEd;
    before.dMEd = d.dMEdConst;
    before.dVEd = d.dVEdConst;
    before.nSectionClass = d.steel.cls.nSection;
    before.dMcRd = d.steel.dMcyRd;
    before.dMcr = d.steel.dMcr;
    before.dChiLT = d.steel.dChiLTmod;
    before.dMbRd = d.steel.dMbRd;
    before.dVRd = d.steel.dVzRd;
    before.dRatioBending = d.dRatioConstBending;
    before.dRatioShear = d.dRatioConstShear;
    before.dDeflection = d.dDeflConst;
    ZemAppendRecordRow(res.arBefore, before);

    ZEMEC_ECCB_RES_AFTER_PACK after;
    after.dBeff = d.dBeff;
    after.dFcd = d.dFcd;
    after.dNcf = d.dNcf;
    after.dNpla = d.dNpla;
    after.dNcFull = d.full.dNc;
    after.bPnaInSlab = d.full.bPnaInSlab;
    after.dZpl = d.full.dZpl;
    after.dMplRd = d.full.dMpl;
    after.dMplaRd = d.dMplaRd;
    after.dPRd = d.stud.dPRd;
    after.nStudsHalfSpan = d.nStudsHalfSpan;
    after.dNc = d.dNc;
    after.dEta = d.dEta;
    after.dEtaMin = d.dEtaMin;
    after.dMRd = d.dMRd;
    after.dWEd = d.dWEd;
    after.dMEd = d.dMEd;
    after.dVEd = d.dVEd;
    after.dVRd = d.dVRd;
    after.dN0 = d.dN0;
    after.dNL = d.dNL;
    after.dIcomp = d.dIcomp;
    after.dDeflVariable = d.dDeflVar;
    after.dDeflTotal = d.dDeflTotal;
    ZEMBASE_COMPBEAM_PART slab;
    slab.strName = L"Concrete slab";
    slab.dArea = d.dBeff * in.dSlabThk;
    slab.dCentroid = in.dSlabThk / 2.0;
    slab.dPlasticForce = d.dNcf;
    ZemAppendRecordRow(after.arPart, slab);
    ZEMBASE_COMPBEAM_PART steel;
    steel.strName = L"Steel beam";
    steel.dArea = d.props.dA;
    steel.dCentroid = in.dSlabThk + in.section.dDim[0] / 2.0;
    steel.dPlasticForce = d.dNpla;
    ZemAppendRecordRow(after.arPart, steel);
    ZemAppendRecordRow(res.arAfter, after);

    // Each row from the reading that gives the item its worst ratio (or its
    // no-verdict), named where the input left a fact out.
    using Row = ZEMEC_ECCB_RES_DESIGN;
    const zem_eu::CCompositeBeamWorst& w = res.worst;
    const auto row = [&](int item, Row r) {
        // a ratio the same at every reading (the construction stage's) was found at none of them
        if (w.aDepends[item]) r.strReading = CString(zem::platform::Utf8ToWide(w.ReadingText(w.aGoverning[item])).c_str());
        if (!w.aNoVerdict[item].empty()) {
            r.strNoVerdict = CString(zem::platform::Utf8ToWide(w.aNoVerdict[item]).c_str());
            r.bPass = false;
        }
        ZemAppendRecordRow(res.arDesign, r);
    };
    const auto at = [&](int item) -> const zem_eu::CCompositeBeamResult& {
        return w.readings[static_cast<std::size_t>(w.aGoverning[item])].r;
    };
    {
        const zem_eu::CCompositeBeamResult& g = at(zem_eu::COMPOSITE_CONST_BENDING);
        const double rd = g.steel.aExempt[zem_eu::EC3_LTB] ? g.steel.dMyVRd : std::min(g.steel.dMyVRd, g.steel.dMbRd);
        row(zem_eu::COMPOSITE_CONST_BENDING,
            DesignRow(L"Construction stage: bending incl. LTB", L"EN 1993-1-1 6.2.5, 6.3.2", Row::MOMENT, g.dMEdConst, rd,
                      g.dRatioConstBending, zem::lib::RatioSatisfied(g.dRatioConstBending, rd)));
    }
    {
        const zem_eu::CCompositeBeamResult& g = at(zem_eu::COMPOSITE_CONST_SHEAR);
        row(zem_eu::COMPOSITE_CONST_SHEAR,
            DesignRow(L"Construction stage: shear", L"EN 1993-1-1 6.2.6", Row::FORCE, g.dVEdConst, g.steel.dVzRd,
                      g.dRatioConstShear, zem::lib::RatioSatisfied(g.dRatioConstShear, g.steel.dVzRd)));
    }
    {
        const zem_eu::CCompositeBeamResult& g = at(zem_eu::COMPOSITE_BENDING);
        // studs that are not ductile, short of full connection: the steel beam's own M_c,Rd (6.2.1.3(3))
        const bool composite = zem_eu::CompositePlasticResistanceTaken(g.dEta, g.bDuctileStuds);
        row(zem_eu::COMPOSITE_BENDING,
            DesignRow(L"Composite stage: bending", composite ? L"6.2.1.2, 6.2.1.3" : L"6.2.1.3(3); EN 1993-1-1 6.2.5",
                      Row::MOMENT, g.dMEd, g.dMRd, g.dRatioBending, zem::lib::RatioSatisfied(g.dRatioBending, g.dMRd)));
    }
    {
        const zem_eu::CCompositeBeamResult& g = at(zem_eu::COMPOSITE_SHEAR);
        row(zem_eu::COMPOSITE_SHEAR, DesignRow(L"Composite stage: vertical shear", L"6.2.2", Row::FORCE, g.dVEd, g.dVRd,
                                               g.dRatioShear, zem::lib::RatioSatisfied(g.dRatioShear, g.dVRd)));
    }
    {
        const zem_eu::CCompositeBeamResult& g = at(zem_eu::COMPOSITE_CONNECTION);
        row(zem_eu::COMPOSITE_CONNECTION,
            DesignRow(L"Degree of shear connection", L"6.6.1.2", Row::NONE, g.dEtaMin, g.dEta, g.dRatioConnection,
                      zem::lib::RatioSatisfied(g.dRatioConnection, g.dEta)));
    }
    const zem_eu::CCompositeBeamResult& g = at(zem_eu::COMPOSITE_INTER);
    if (!g.bUniformStudsPermitted)
        row(zem_eu::COMPOSITE_INTER,
            DesignRow(L"Uniform studs: bending at L/4 with the studs there", L"6.6.1.3(4), 6.2.1.3(5)", Row::MOMENT,
                      g.dMEdInter, g.dMRdInter, g.dRatioInter, zem::lib::RatioSatisfied(g.dRatioInter, g.dMRdInter)));
}

}  // namespace

ZEMEC_STUD_NAME ZemEcReadStudName(const CString& stud) {
    const std::string name = zem::platform::WideToUtf8(stud.str());
    const std::string type = zem::platform::WideToUtf8(ZEMEC_ECCB_DEFAULTS::szStudType);
    ZEMEC_STUD_NAME read;
    if (name == type) return read;  // the type alone: its diameter is not given
    // [SD1 or SD, then a space or a hyphen] d [x l], in mm (EN ISO 13918's
    // designation: type, d x l)
    static const std::regex kName(R"(^(?:(?:SD1|SD)[ -])?([0-9]+(?:\.[0-9]+)?)(?: ?[xX] ?([0-9]+(?:\.[0-9]+)?))?$)");
    std::smatch m;
    if (std::regex_match(name, m, kName)) {
        read.dDia = std::stod(m[1].str());
        if (m[2].matched) read.dLength = std::stod(m[2].str());
        if (*read.dDia > 0.0 && (!read.dLength || *read.dLength > 0.0)) return read;
    }
    throw CInputRefusal({EInput::StudType}, "stud \"" + Narrow(stud) + "\" is not in the stud table (" + type +
                                                ", or SD1 with its diameter and nominal length in mm: \"SD1 19\", "
                                                "\"SD1 19x100\")" +
                                                zem::lib::DidYouMean(stud.str(), {ZEMEC_ECCB_DEFAULTS::szStudType}));
}


namespace {

// The concrete of the record (matl[2]): null where it names none (not
// given); a name outside EN 1994-1-1 3.1(2)'s classes is refused.
const zem_eu::CCompositeConcrete* CompositeConcreteOf(const ZEMEC_ECCB_INP& in) {
    const std::string name = zem::platform::WideToUtf8(in.matl[2].strName.str());
    if (name.empty()) return nullptr;
    const zem_eu::CCompositeConcrete* c = zem_eu::FindCompositeConcrete(name);
    if (!c)
        throw std::invalid_argument("concrete \"" + Narrow(in.matl[2].strName) +
                                    "\" is not a class EN 1994-1-1 3.1(2) covers (C20/25 to C60/75, EN 1992-1-1 "
                                    "Table 3.1)");
    return c;
}

// The composite check's input as the record gives it, all but the steel
// section and what depends on it (the strength by thickness): one reading for
// the check and for the rules made before the section is fetched.
zem_eu::CCompositeBeamInput CompositeInputOf(const ZEMEC_ECCB_INP& in) {
    zem_eu::CCompositeBeamInput c;
    c.dFyNominal = NominalFy(in.matl[0].strName);  // f_y of (6.12), (6.13)
    c.bS460 = IsS460(in.matl[0].strName);
    // EN 1994-1-1 6.2.1.2(2) names S420 and S460: the grades of nominal
    // f_y at least 420 MPa (f_y by thickness falls below it, 390 for S420
    // past 40 mm, so the grade's nominal value decides).
    c.bS420OrS460 = NominalFy(in.matl[0].strName) >= 420.0;
    c.dSlabThk = in.dSlabThk;
    // the concrete and the stud diameter as given, else the weakest of their
    // ranges (the least diameter: every layout rule refuses only the larger)
    const zem_eu::CCompositeConcrete* concrete = CompositeConcreteOf(in);
    c.dFck = concrete ? concrete->dFck : zem_eu::CompositeConcreteClasses().front().dFck;
    c.dEcm = zem_eu::ECM_AGGREGATE_LEAST *
             (concrete ? concrete->dEcm : zem_eu::CompositeConcreteClasses().front().dEcm);  // aggregate not given
    c.nStudsPerRow = in.nStuds;
    c.dStudSpacing = in.dStud[1];
    c.dStudHeight = in.dStud[2];
    c.dStudDia = ZemEcReadStudName(in.matl[1].strName).dDia.value_or(zem_eu::HeadedStudDiameters().front());
    c.dStudFu = ZEMEC_ECCB_DEFAULTS::dStudFu;
    c.dBeamSpacing = in.dSpacing;
    c.dSpan = in.dSpan;
    c.dLoadConstruction = in.dConstruction;
    c.dLoadLive = in.dLive;
    c.dLoadFinish = in.dFinish;
    return c;
}

}  // namespace

void ZemEcValidateCompositeBeamInput(const ZEMEC_ECCB_INP& in) {
    // The names first, then the rules that need no section, each refused as
    // the check refuses it.
    const ZEMEC_STUD_NAME stud = ZemEcReadStudName(in.matl[1].strName);
    ZemEcValidateSteelGrade(in.header.GetMatlStandard(), in.matl[0].strName, EInput::SteelGrade);
    zem_eu::ValidateCompositeBeamWithoutSection(CompositeInputOf(in));
    // h_sc is the height after welding, which takes some of the stud's
    // nominal length (EN ISO 13918, its burn-off): never more than it
    if (stud.dLength && in.dStud[2] > *stud.dLength)
        throw CInputRefusal({EInput::StudHeight, EInput::StudType},
                            "composite beam check: stud height h_sc = " + zem::lib::NumberText(in.dStud[2]) +
                                " mm after welding is more than the nominal length " +
                                zem::lib::NumberText(*stud.dLength) + " mm of stud \"" + Narrow(in.matl[1].strName) + "\"");
}

CZemCalc_EC_GECCB::CZemCalc_EC_GECCB(int codeId) : m_codeId(codeId) {}

bool CZemCalc_EC_GECCB::CHK_MEMBER(ZEMEC_ECCB_INP& in, ZEMEC_ECCB_RES* res) {
    if (!res) throw std::invalid_argument("EN 1994 composite beam check: no result record");
    *res = ZEMEC_ECCB_RES();
    ZemEcValidateCompositeBeamInput(in);
    const zem_eu::CISection sect = ZemEcSectionDims(in.section);
    zem_eu::ValidateISection(sect, "steel beam from the section database");
    res->matlSteel = ZemEcSteelStrength(in.header.GetMatlStandard(), in.matl[0].strName, std::max(sect.dTf, sect.dTw),
                                        EInput::SteelGrade, EInput::Section);
    res->strStud = in.matl[1].strName;
    res->dStudFu = ZEMEC_ECCB_DEFAULTS::dStudFu;

    zem_eu::CCompositeBeamInput c = CompositeInputOf(in);
    c.sect = sect;
    c.dFy = res->matlSteel.dFy;
    const auto& annex = AnnexOf(m_codeId);
    c.pAnnex = &annex;
    // the concrete class and the stud diameter, where not given, over their ranges
    res->worst = zem_eu::CheckCompositeBeamEN1994Worst(c, CompositeConcreteOf(in), ZemEcReadStudName(in.matl[1].strName).dDia);
    const zem_eu::CCompositeReading& shown = res->worst.readings[static_cast<std::size_t>(res->worst.nShown)];
    res->detail = shown.r;
    res->strConcrete = CString(zem::platform::Utf8ToWide(shown.concrete->szName).c_str());
    res->dFck = shown.concrete->dFck;
    res->dEcm = shown.dEcm;
    res->dStudDia = shown.dStudDia;
    FillCompositeStages(in, *res);
    res->bPass = res->worst.bPass;
    res->dMaxRatio = res->worst.dMaxRatio;
    if (!res->worst.strNoVerdict.empty()) {
        res->strMessage = CString(zem::platform::Utf8ToWide(res->worst.strNoVerdict).c_str());
        return false;
    }
    res->bChecked = true;
    return res->bPass;
}
