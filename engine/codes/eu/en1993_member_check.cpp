#include "codes/eu/en1993_member_check.h"

#include "codes/eu/part_section_property_stl_en1993.h"
#include "codes/eu/sect_classification_calculator_stl_en1993.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace zem_eu {

namespace {

namespace it = stl_item;

// The one reading of an unbraced length of the member check: entry 0 L_y
// (buckling about y), 1 L_z (about z, and the torsional mode with it), 2 L_b
// (between lateral restraints of the compression flange). Only the record
// gives it: the member of the analysis model may be one piece of a longer
// unbraced length (its end nodes need not hold it laterally or out of
// plane), so the member's length (CMembLength) never stands in for it
// (L_cr of EN 1993-1-1 6.3.1.3(1) is the buckling length in its plane, M_cr
// of 6.3.2.2(2) takes the lateral restraints into account, neither the
// length of a piece of the model). An entry flagged with 0 is given: no
// such length, the member restrained along it (no buckling in that mode).
struct SUnbracedLength {
    bool bGiven = false;  // the record holds the entry, flagged
    double dValue = 0.0;  // the length where given (0: restrained along the member)
};

SUnbracedLength UnbracedLengthEN1993(const zem::def::CUnbracedLength* u, int i) {
    SUnbracedLength l;
    if (u && u->aEntry[i].bFlag) l.bGiven = true, l.dValue = u->aEntry[i].dValue;
    return l;
}

}  // namespace

CStlMemberCheckEN1993 CheckStlMemberEN1993(const CStlMemberInputEN1993& in) {
    CStlMemberCheckEN1993 r;
    if (!in.pShape) return r.strWhy = "no section shape", r;
    const zem::def::CSectionProperty& prop = in.prop;
    if (!(prop.Area > 0.0) || !std::isfinite(prop.Area)) return r.strWhy = "no section property", r;
    if (!(in.dFy > 0.0) || !std::isfinite(in.dFy)) return r.strWhy = "no yield strength", r;
    if (!(in.dE > 0.0) || !std::isfinite(in.dE)) return r.strWhy = "no modulus of elasticity", r;
    for (double f : {in.dNEd, in.dMyEd, in.dMzEd, in.dVyEd, in.dVzEd, in.dTEd, in.dLcrY, in.dLcrZ, in.dLt, in.dLb})
        if (!std::isfinite(f)) return r.strWhy = "forces and lengths must be finite", r;
    if (in.dLcrY < 0.0 || in.dLcrZ < 0.0 || in.dLb < 0.0) return r.strWhy = "lengths must not be negative", r;
    const zem::lib::IAlignedShape& shape = *in.pShape;
    r.family = FamilyOf(shape);
    r.fab = FabricationOf(shape);
    const SDims d = DimsOf(shape);
    r.dRootRadius = d.r;

    r.dFy = in.dFy;
    r.dE = in.dE;
    r.dG = in.dG > 0.0 ? in.dG : in.dE / (2.0 * (1.0 + 0.3));  // 3.2.6(1), nu = 0.3
    r.dEps = Epsilon(r.dFy);
    r.dGammaM0 = in.dGammaM0, r.dGammaM1 = in.dGammaM1, r.dEta = in.dEta;
    r.dNEd = in.dNEd, r.dMyEd = in.dMyEd, r.dMzEd = in.dMzEd, r.dVyEd = in.dVyEd, r.dVzEd = in.dVzEd, r.dTEd = in.dTEd;

    // 5.5, 6.2: the plates and what the cross-section resists; 6.3: the member
    CPlateModel model;
    if (!MakePlateModel(shape, model)) return r.strWhy = "section shape of no known kind", r;
    SectionPropertiesEN1993(shape, model, prop, r);
    if (r.family == enStlFamily::Tube && r.nClass == 4) {
        // Table 5.2 sheet 3 classifies tubes up to d/t = 90 eps^2; the
        // local buckling of a thinner wall is of EN 1993-1-6, not made here
        char why[200];
        std::snprintf(why, sizeof why,
                      "circular hollow section d/t = %.1f above 90 eps^2 = %.1f: outside Table 5.2 (its shell "
                      "buckling is of EN 1993-1-6, not checked): no verdict",
                      model.dTubeD / model.dTubeT, 90.0 * r.dEps * r.dEps);
        return r.strWhy = why, r;
    }
    r.bDoublySymmetric = IsDoublySymmetric(shape);
    SectionResistancesEN1993(shape, model, d, r);
    SectionInteractionEN1993(shape, model, d, r);
    FlexuralBucklingEN1993(in, shape, model, d, r);
    BuiltUpMemberEN1993(in, shape, r);
    LateralTorsionalBucklingEN1993(in, shape, d, r);
    MemberInteractionEN1993(in, model, r);
    r.bValid = true;
    return r;
}

CStlMemberCheckEN1993 CheckStlMemberEN1993(const zem::def::CZemInput& input,
                                           const zem::core::INationalPluginStl* pAnnex) {
    using namespace zem::def;
    CStlMemberInputEN1993 in;
    const auto* pShape = input.GetData<CSectionShape>();
    const auto* pProp = input.GetData<CSectionProperty>();
    const auto* pSteel = input.GetData<CMaterialSteel>();
    CStlMemberCheckEN1993 bad;
    if (!pShape || !pShape->GetShape() || !pShape->GetShape()->GetIShape()) return bad.strWhy = "no section shape", bad;
    if (!pProp || !(pProp->Area > 0.0)) return bad.strWhy = "no section property", bad;
    in.pShape = pShape->GetShape()->GetIShape();
    in.prop = *pProp;

    // fy of the thickest plate (3.2.1), as the classification reads it: the
    // steel rows where the input gives them, else Table 3.1 of its grade
    CSectClassificationCalculatorStlEN1993 cls(nullptr, nullptr, input, zem::item::enZemResultItem(-1), nullptr);
    cls.ClassifySection();
    in.dFy = cls.GetFy();
    if (!(in.dFy > 0.0)) return bad.strWhy = "no steel: neither steel rows nor a grade of EN 1993-1-1 Table 3.1 at this thickness", bad;
    in.bS460 = SteelNominalYieldStrength(input) >= 460.0;
    in.dE = pSteel && pSteel->Steel.dEs > 0.0 ? pSteel->Steel.dEs : 210000.0;  // 3.2.6(1)
    const CEN1993AnnexParams& ndp = GetEN1993AnnexParams(pAnnex);
    in.dGammaM0 = pAnnex ? pAnnex->GetGammaM0() : ndp.dGammaM0;
    in.dGammaM1 = pAnnex ? pAnnex->GetGammaM1() : ndp.dGammaM1;
    // EN 1993-1-5 5.1(2): eta by the grade's nominal f_y (1.0 above S460)
    in.dEta = ShearAreaEta(pAnnex ? pAnnex->GetEta() : ndp.dEtaShear, SteelNominalYieldStrength(input));
    in.dLambdaLT0 = pAnnex ? pAnnex->GetLambdaLT0() : ndp.dLambdaLT0;
    in.dBetaLT = pAnnex ? pAnnex->GetBetaLT() : ndp.dBetaLT;
    // without the design forces any force may act: no verdict
    const auto* f = input.GetData<CForce1D>();
    if (!f) return bad.strWhy = "no design forces", bad;
    in.dNEd = f->Fx, in.dMyEd = f->My, in.dMzEd = f->Mz, in.dVyEd = f->Fy, in.dVzEd = f->Fz, in.dTEd = f->Mx;

    // buckling lengths Ly (strong axis), Lz, Lb: each the unbraced length
    // the record gives (UnbracedLengthEN1993), never the member's length. The
    // effective-length factors as EffectiveLengthFactorEN1993 reads them: no
    // record, or a factor of 0 (lib/member_bounds.h), is one not given, 1.0
    // for a member braced against sway in that plane (CZemBraced::IsBraced),
    // none for one that may sway (its length is left at 0 and its buckling
    // items under compression give no verdict, below). The member's length
    // stays the length along which its moment diagram is sampled.
    const auto* pUnb = input.GetData<CUnbracedLength>();
    const auto* pLen = input.GetData<CMembLength>();
    const auto* pK = input.GetData<CEffectiveLength>();
    const auto* pBraced = input.GetData<CZemBraced>();
    const double L = pLen && pLen->dLength > 0.0 ? pLen->dLength : 0.0;
    const double Ky = EffectiveLengthFactorEN1993(pK ? pK->dKy : 0.0, CZemBraced::IsBraced(pBraced, false));
    const double Kz = EffectiveLengthFactorEN1993(pK ? pK->dKz : 0.0, CZemBraced::IsBraced(pBraced, true));
    std::string factorsNotGiven;
    if (std::isnan(Ky)) factorsNotGiven = "about y";
    if (std::isnan(Kz)) factorsNotGiven += (factorsNotGiven.empty() ? "" : " and ") + std::string("about z");
    const SUnbracedLength lenY = UnbracedLengthEN1993(pUnb, 0), lenZ = UnbracedLengthEN1993(pUnb, 1),
                          lenB = UnbracedLengthEN1993(pUnb, 2);
    in.dLcrY = std::isnan(Ky) ? 0.0 : Ky * lenY.dValue;
    in.dLcrZ = std::isnan(Kz) ? 0.0 : Kz * lenZ.dValue;
    in.dLb = lenB.dValue;
    // the stretches between points braced across the plane of bending about
    // y (C_my) and about z (C_mz), Annex B Table B.3
    const double stretchY = lenY.dValue, stretchZ = lenZ.dValue;

    // C1, kc and Cm from the moment diagrams of the load cases, over the
    // stretch between the restraints each reads: C1, C_mLT and kc between
    // lateral restraints (L_b), C_my and C_mz between the points braced
    // across their planes. The input does not place the restraints, so each
    // takes the most uniform stretch of its length (StretchPsi). The design
    // forces above do not say which case they come from, so every case
    // counts and each factor takes its safe side over them: the least C1,
    // the largest kc and Cm (a diagram that is not linear gives 1.0 to
    // each, as none).
    const bool givenY = lenY.bGiven && lenY.dValue > 0.0, givenZ = lenZ.bGiven && lenZ.dValue > 0.0,
               givenB = lenB.bGiven && lenB.dValue > 0.0;
    if (const auto* pMember = input.GetData<CForce1DMember>()) {
        bool first = true;
        for (const auto& g : pMember->aGroup) {
            std::array<double, 5> my{}, mz{};
            for (int i = 0; i < 5; ++i) my[i] = g[i].v[4], mz[i] = g[i].v[5];
            double psiY = 2.0, psiZ = 2.0;  // 2: not linear
            MomentFactorC1(my, &psiY);
            MomentFactorC1(mz, &psiZ);
            double c1 = 1.0, c1z = 1.0, cmy = 1.0, cmz = 1.0, cmlt = 1.0;
            SPsiRange lt;
            if (psiY <= 1.0) {
                lt = StretchPsi(my[0], my[4], L, in.dLb);
                c1 = std::min(MomentFactorC1OfPsi(lt.dHi), MomentFactorC1OfPsi(lt.dLo));
                cmlt = EquivalentMomentFactorLinear(lt.dHi);
                cmy = EquivalentMomentFactorLinear(StretchPsi(my[0], my[4], L, stretchY).dHi);
            }
            if (psiZ <= 1.0) {
                const SPsiRange z = StretchPsi(mz[0], mz[4], L, in.dLb);
                c1z = std::min(MomentFactorC1OfPsi(z.dHi), MomentFactorC1OfPsi(z.dLo));
                cmz = EquivalentMomentFactorLinear(StretchPsi(mz[0], mz[4], L, stretchZ).dHi);
            }
            // A stretch the input does not give (no unbraced length: the
            // restraints are not placed) may be any part of the member, the
            // shortest the most uniform (psi -> 1): C_my, C_mz and C_mLT
            // take 1.0, their largest, as the buckling lengths take the
            // member's, their longest; each decision its own safe side
            if (!givenY) cmy = 1.0;
            if (!givenZ) cmz = 1.0;
            if (!givenB) cmlt = 1.0;
            // kc from the factors of the stretch, the EC3 report's rule (it
            // knows the member by these factors alone)
            const double kc = CorrectionFactorKcFromFactors(c1, cmlt);
            in.dC1z = first ? c1z : std::min(in.dC1z, c1z);
            if (psiZ <= 1.0) {
                const SPsiRange z = StretchPsi(mz[0], mz[4], L, in.dLb);
                in.bPsiKnownZ = first || in.bPsiKnownZ;
                in.dPsiMinZ = first ? z.dLo : std::min(in.dPsiMinZ, z.dLo);
                in.dPsiMaxZ = first ? z.dHi : std::max(in.dPsiMaxZ, z.dHi);
            } else {
                in.bPsiKnownZ = false;
            }
            in.dC1 = first ? c1 : std::min(in.dC1, c1);
            in.dKc = first ? kc : std::max(in.dKc, kc);
            in.dCmy = first ? cmy : std::max(in.dCmy, cmy);
            in.dCmLT = first ? cmlt : std::max(in.dCmLT, cmlt);
            in.dCmz = first ? cmz : std::max(in.dCmz, cmz);
            // C3: the range of psi over the cases and the stretches, known
            // only when every case's diagram is linear
            if (psiY <= 1.0) {
                in.bPsiKnown = first || in.bPsiKnown;
                in.dPsiMin = first ? lt.dLo : std::min(in.dPsiMin, lt.dLo);
                in.dPsiMax = first ? lt.dHi : std::max(in.dPsiMax, lt.dHi);
            } else {
                in.bPsiKnown = false;
            }
            first = false;
        }
    }
    // Annex B Table B.3: a member with a sway buckling mode takes C_my (C_mz)
    // = 0.9. A member without a bracing record is a sway member, as
    // everywhere in the engine (CZemBraced::IsBraced); its one buckling
    // length cannot tell the sway mode from its own, so C_m is never below
    // the value of its own diagram either (the larger, the safe side).
    if (!CZemBraced::IsBraced(pBraced, false)) in.dCmy = std::max(in.dCmy, 0.9);
    if (!CZemBraced::IsBraced(pBraced, true)) in.dCmz = std::max(in.dCmz, 0.9);
    CStlMemberCheckEN1993 r = CheckStlMemberEN1993(in);
    // A mode whose unbraced length the record does not give may be of any
    // length, longer than the member's too: its checks give no verdict (read
    // as 0 it would be no buckling at all). Flexural and torsional buckling
    // under compression read L_y and L_z, lateral-torsional buckling L_b,
    // the member interaction all three.
    if (r.bValid) {
        std::string flexural, lateral;
        if (!lenY.bGiven) flexural += "L_cr,y";
        if (!lenZ.bGiven) flexural += std::string(flexural.empty() ? "" : ", ") + "L_cr,z";
        // 6.3.2.1(2): a section not susceptible reads no L_b
        if (!lenB.bGiven && r.ltbMethod != enLTBMethod::NotSusceptible) lateral = "L_b";
        r.bBucklingNotChecked = !flexural.empty();
        r.bLTBLengthNotGiven = !lateral.empty();
        const std::string missing = flexural + (flexural.empty() || lateral.empty() ? "" : ", ") + lateral;
        if (!missing.empty())
            r.strNotChecked = (r.strNotChecked.empty() ? "" : r.strNotChecked + "; ") +
                              "member buckling not checked: no unbraced length given (" + missing +
                              "; the member's length does not stand in)";
    }
    if (r.bValid && !factorsNotGiven.empty()) {
        r.bFactorNotGiven = true;
        r.strNotChecked = (r.strNotChecked.empty() ? "" : r.strNotChecked + "; ") +
                          "flexural buckling and the member interaction under compression not checked " +
                          factorsNotGiven + ": " + kEffectiveLengthNotGiven;
    }
    return r;
}

namespace {

double RatioOf(double e, double rd) {
    if (rd > 0.0) return std::fabs(e) / rd;
    return e != 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double BucklingCheckRatio(const CStlMemberCheckEN1993& c) {
    const double nc = std::max(0.0, -c.dNEd);
    return c.bBucklingExempt ? RatioOf(nc, c.dNcRd) : RatioOf(nc, c.dNbRd);
}

namespace {

// The LTB ratio about z of a section whose major axis is z (0 where none).
double LTBzRatio(const CStlMemberCheckEN1993& c) {
    if (!c.bLTBAboutZ) return 0.0;
    return c.bLTBzExempt ? RatioOf(c.dMLTzEd, c.dMcLTzRd) : RatioOf(c.dMLTzEd, c.dMbzRd);
}

bool LTBzGoverns(const CStlMemberCheckEN1993& c) {
    const double y = c.bLTBApplies && c.bLTBExempt ? RatioOf(c.dMLTEd, c.dMcLTRd) : RatioOf(c.dMLTEd, c.dMbRd);
    return c.bLTBAboutZ && LTBzRatio(c) > y;
}

}  // namespace

double LTBCheckRatio(const CStlMemberCheckEN1993& c) {
    const double y = c.bLTBApplies && c.bLTBExempt ? RatioOf(c.dMLTEd, c.dMcLTRd) : RatioOf(c.dMLTEd, c.dMbRd);
    return std::max(y, LTBzRatio(c));
}

bool WriteStlMemberItem(const CStlMemberCheckEN1993& c, zem::item::enZemResultItem item, zem::def::CZemResult& result) {
    auto ratio = [](double e, double rd) { return rd > 0.0 ? std::fabs(e) / rd : 0.0; };
    const unsigned base = static_cast<unsigned>(item) & ~1u;
    switch (base) {
    case static_cast<unsigned>(it::AXIAL): {
        // tension: 6.2.3; compression: Nb,Rd of (6.47) whatever the force;
        // where 6.3.1.2(4) lets the buckling check be left out, the ratio is
        // the cross-section's, NEd/Nc,Rd
        if (c.dNEd > 0.0) result.SetValues(item, {ratio(c.dNEd, c.dNplRd), c.dNplRd});
        else if (c.bBucklingNotChecked || c.bFactorNotGiven) return false;  // no L_cr,y or L_cr,z: N_b,Rd not known
        else result.SetValues(item, {BucklingCheckRatio(c), c.dNbRd});
        return true;
    }
    case static_cast<unsigned>(it::BEND_Y): result.SetValues(item, {ratio(c.dMyEd, c.dMcyRd), c.dMcyRd}); return true;
    case static_cast<unsigned>(it::BEND_Z): result.SetValues(item, {ratio(c.dMzEd, c.dMczRd), c.dMczRd}); return true;
    case static_cast<unsigned>(it::LTB):
        // Mb,Rd of (6.55) whatever the moment; where 6.3.2.2(4) lets the
        // check be left out, the ratio is the bending check's, MEd/Mc,y,Rd.
        // No LTB (not susceptible, 6.3.2.1(2), or no unrestrained length): 0.
        // An angle under a moment off its major axis: not checked, no verdict
        if (c.bLTBNotChecked || c.bLTBLengthNotGiven) return false;
        if (!c.bLTBApplies) result.SetValues(item, {0.0, 0.0});
        else result.SetValues(item, {LTBCheckRatio(c), LTBzGoverns(c) ? c.dMbzRd : c.dMbRd});
        return true;
    case static_cast<unsigned>(it::SHEAR_Y):
    case static_cast<unsigned>(it::SHEAR_Z): {
        // under a torque no rule gives V_pl,T,Rd of this section: no verdict
        if (c.bShearNotChecked) return false;
        const bool y = base == static_cast<unsigned>(it::SHEAR_Y);
        result.SetValues(item, {ratio(y ? c.dVyEd : c.dVzEd, y ? c.dVyRd : c.dVzRd), y ? c.dVyRd : c.dVzRd});
        return true;
    }
    case static_cast<unsigned>(it::TORSION):
        // no torque: no torsion check, reported as 0
        result.SetValues(item, {0.0, 0.0});
        return c.dTEd == 0.0;
    case static_cast<unsigned>(it::INTERACTION):
        // 6.2.8 reads V_pl,T,Rd wherever a shear acts
        if (c.bShearNotChecked && (c.dVyEd != 0.0 || c.dVzEd != 0.0)) return false;
        result.SetValues(item, {c.dInteraction, 1.0});
        return true;
    case static_cast<unsigned>(it::MEMBER_INTERACTION):
        // it reads chi_LT: no verdict where LTB was not checked either
        if (c.bMemberNotChecked || c.bLTBNotChecked || c.bBucklingNotChecked || c.bLTBLengthNotGiven) return false;
        if (c.bFactorNotGiven && c.dNEd < 0.0) return false;
        result.SetValues(item, {c.dMember, c.dEq661, c.dEq662});
        return true;
    default: return false;
    }
}

namespace {

bool IsMemberItem(zem::item::enZemResultItem item) {
    zem::def::CZemResult scratch;
    CStlMemberCheckEN1993 none;
    return WriteStlMemberItem(none, item, scratch) || (static_cast<unsigned>(item) & ~1u) == static_cast<unsigned>(it::TORSION);
}

const std::vector<zem::def::DataType>& MemberDataTypes() {
    static const std::vector<zem::def::DataType> types = {
        0x30000001, 0x30000002, 0x33100004, 0x13B00003, 0x33300007, 0x3340000D, 0x14200009, 0x40000001,
        0x40000008, 0x40000007, 0x30000013, 0x1170002C, 0x13A00002, 0x13900001, 0xA0000001, 0x4000000A,
        0x1000001F};
    return types;
}

class CStlPerformItemEN1993 : public zem::core::IPerformItem {
public:
    CStlPerformItemEN1993(zem::def::enZemCode code, zem::item::enZemResultItem item, const zem::def::CZemInput& input)
        : m_code(code), m_item(item), m_input(input) {}
    bool Calc(zem::def::CZemResult& result) override {
        std::unique_ptr<zem::core::INationalPlugin> annex(zem::core::CNationalAnnexFactoryCtrl::CreateNationalAnnex(m_code));
        const CStlMemberCheckEN1993 c =
            CheckStlMemberEN1993(m_input, dynamic_cast<const zem::core::INationalPluginStl*>(annex.get()));
        if (!c.bValid) {
            std::fprintf(stderr, "EN 1993-1-1 member :: %s\n", c.strWhy.c_str());
            return false;
        }
        const bool written = WriteStlMemberItem(c, m_item, result);
        if (!written && !c.strNotChecked.empty()) std::fprintf(stderr, "EN 1993-1-1 member :: %s\n", c.strNotChecked.c_str());
        return written;
    }

private:
    zem::def::enZemCode m_code;
    zem::item::enZemResultItem m_item;
    const zem::def::CZemInput& m_input;
};

class CStlMemberCalcEN1993 : public zem::core::IZemCodeCalc {
public:
    explicit CStlMemberCalcEN1993(zem::def::enZemCode code) : m_code(code) {}
    int GetInputDataType(zem::def::enZemMode mode, zem::item::enZemResultItem item,
                         std::vector<zem::def::DataType>& types) const override {
        if (mode != zem::def::ZEM_MODE_CHECK || !IsMemberItem(item)) return 0;
        types = MemberDataTypes();
        return static_cast<int>(types.size());
    }
    bool Check(const zem::link::CCalcType&, const zem::link::TResultInputList& inputs,
               zem::def::CZemResult& result) override {
        bool ok = !inputs.empty();
        for (const auto& pair : inputs) {
            const zem::def::CZemInput* input = pair.GetData();
            if (!input) {
                ok = false;
                continue;
            }
            CStlPerformItemEN1993 item(m_code, pair.GetEnum(), *input);
            ok = item.Calc(result) && ok;
        }
        return ok;
    }
    zem::core::IPerformItem* CreatePerformItem(const zem::item::enZemResultItem& item, const zem::def::CZemInput& input,
                                               zem::def::CZemOutput&, const zem::core::CZEMResultBase*) const override {
        if (!IsMemberItem(item)) return nullptr;
        return new CStlPerformItemEN1993(m_code, item, input);
    }

private:
    zem::def::enZemCode m_code;
};

class CZemCodeEN1993 : public zem::core::IZemCode {
public:
    explicit CZemCodeEN1993(zem::def::enZemCode code) : m_code(code) {}
    zem::def::enZemCode GetCode() const override { return m_code; }
    zem::core::IZemCodeCalc* CreateZemCodeCalc(zem::def::enZem kind, zem::def::enMemb member) const override {
        if (kind != zem::def::ZEM_STEEL || (member != zem::def::MEMB_BEAM && member != zem::def::MEMB_COLUMN))
            return nullptr;
        return new CStlMemberCalcEN1993(m_code);
    }

private:
    zem::def::enZemCode m_code;
};

}  // namespace

void RegisterEN1993MemberCheck() {
    for (unsigned annex = 0; annex <= 30; ++annex) {
        if (annex > 23 && annex != 30) continue;
        const auto code = static_cast<zem::def::enZemCode>(0x08800000u + annex);
        zem::core::CZemCodeFactoryCtrl::Register(code, [code] { return new CZemCodeEN1993(code); });
    }
}

}  // namespace zem_eu
