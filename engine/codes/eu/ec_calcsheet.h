#pragma once
// Eurocode calculators of the report exports: EN 1993-1-1 member check,
// EN 1993-1-8 fin-plate connection with its bolt layout tool, and the
// EN 1994-1-1 composite beam. Each fills its result record from its input
// record; invalid input (section dimensions, unknown materials or bolts,
// non-positive lengths where one is needed) raises std::invalid_argument.
#include "codes/eu/ec_records.h"
#include "def/input_refusal.h"

#include <optional>

// Strengths of a steel part: grade of `standard` at nominal thickness `thick`
// under EN 1993-1-1 Table 3.1. Raises zem::def::CInputRefusal: of `gradeInput`
// naming the standard and grade when the tables do not hold them, of
// `thickInput` and `gradeInput` when the grade has no strength at that
// thickness (S460 is given to 200 mm).
ZEMEC_MATL_USED ZemEcSteelStrength(const CString& standard, const CString& grade, double thick,
                                   zem::def::EInput gradeInput = zem::def::EInput::SteelGrade,
                                   zem::def::EInput thickInput = zem::def::EInput::Section);

// The refusals of a grade that need no thickness (ZemEcSteelStrength's
// first): a grade the tables of `standard` do not hold, and a grade of no
// EN 10025 standard (EN 1993-1-1 3.2.1, Table 3.1), each of `gradeInput`.
void ZemEcValidateSteelGrade(const CString& standard, const CString& grade,
                             zem::def::EInput gradeInput = zem::def::EInput::SteelGrade);

// The fin-plate check's tables by name, each refusing a name it does not
// hold (CInputRefusal of the bolt size, the bolt class, the weld filler):
// the bolt (M12 to M36), its class (4.6 to 10.9, EN 1993-1-8 Table 3.1) and
// the filler's least tensile strength (E35 to E50, EN ISO 2560 Table 1A).
const CBoltSize* ZemEcBoltSize(const CString& name);
const CBoltClass* ZemEcBoltClass(const CString& name);
double ZemEcWeldFillerStrength(const CString& name);
// A stud of the composite beam check by its name: the one stud type the
// check describes (SD1 of EN ISO 13918), named by its type alone ("SD1",
// diameter not given) or with its shank diameter and, after an "x", its
// nominal length ("SD1 19", "SD1 19x100", "SD 19", "19", "19x100"). Any other
// name is refused (CInputRefusal of the stud type).
struct ZEMEC_STUD_NAME {
    std::optional<double> dDia;     // mm; none: the name gives none
    std::optional<double> dLength;  // nominal length before welding, mm
};
ZEMEC_STUD_NAME ZemEcReadStudName(const CString& stud);

// Every refusal of a check that needs no section's record, made as the
// check makes it (the check makes them first): the exports make them before
// the section database is asked, so that a refused text never waits for it
// and a fault of the database never hides its refusal. The fin plate: every
// name a table must hold (the three grades, the bolt, its class, the weld
// filler), the bolt count, the plate thickness and the weld leg, the weld's
// throat (EN 1993-1-8 4.5.2(2)), a leg no larger than the fin plate, and the
// plate grade's strength at the plate's thickness; the composite beam: the
// grade and the stud type, and zem_eu::ValidateCompositeBeamWithoutSection
// (the slab, the studs, their spacing, the span and the loads).
void ZemEcValidateFinPlateInput(const ZEMEC_ESBC& in);
void ZemEcValidateCompositeBeamInput(const ZEMEC_ECCB_INP& in);

class CZemCalc_EC_GESSG {
public:
    explicit CZemCalc_EC_GESSG(int codeId);
    virtual ~CZemCalc_EC_GESSG() = default;
    // EN 1993-1-1 check of one member under its first force row.
    // bSectionOnly: true checks the cross-section only (6.2), false also the
    // member's stability (6.3). The axial force is tension positive.
    bool CHK_MEMBER(ZEMEC_USSG& in, ZEMEC_USSG_RES* res, const bool& bSectionOnly);

private:
    int m_codeId;
};

class CEC3_Stl_Layout_Tool {
public:
    CEC3_Stl_Layout_Tool() = default;
    virtual ~CEC3_Stl_Layout_Tool() = default;
    // Lays out the record's bolts in one vertical line of the fin plate from
    // the bolt named in the record (its designation), whatever the record's
    // bolt dimensions hold. bMirror: also fill the second bolt array with the
    // bolts as seen from the beam web. Leaves the layout unmade (bFlag[0]
    // false) when the designation names no bolt of the table or the count is
    // not positive.
    void CreateCoordinate_HTBolt(ZEMEC_ESBC rec, HTBOLT_COORDINATE_EURO& layout, bool bMirror);
};

class CZemCalc_EC_GESBC {
public:
    explicit CZemCalc_EC_GESBC(int codeId);
    virtual ~CZemCalc_EC_GESBC() = default;
    // EN 1993-1-8 check of the fin-plate connection, bearing type (category
    // A). bSlipResistant true asks for a slip-resistant connection, which
    // this calculator does not cover: the result then says so and the call
    // returns false.
    bool CHK_MEMBER(ZEMEC_ESBC& in, ZEMEC_ESBC_RES* res, bool bSlipResistant);

private:
    int m_codeId;
};

// The one stud type of the composite beam check and its material. The
// concrete's class and the stud's diameter, where the input does not give
// them, take every value of their ranges (zem_eu::CheckCompositeBeamEN1994Worst).
struct ZEMEC_ECCB_DEFAULTS {
    static constexpr double dStudFu = 450.0;                  // EN ISO 13918 SD1 (S235J2+C450)
    static constexpr const wchar_t* szStudType = L"SD1";      // the one stud type of the table
};

class CZemCalc_EC_GECCB {
public:
    explicit CZemCalc_EC_GECCB(int codeId);
    virtual ~CZemCalc_EC_GECCB() = default;
    bool CHK_MEMBER(ZEMEC_ECCB_INP& in, ZEMEC_ECCB_RES* res);

private:
    int m_codeId;
};
