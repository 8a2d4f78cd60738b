#include "base/matl_db.h"

#include "def/input_refusal.h"
#include "lib/catalogue_name.h"
#include "lib/number_text.h"
#include "platform/textconv.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr double kKsi = 6.894757;     // MPa per ksi
constexpr double kInch = 25.4;        // mm per inch

enum Product { EXTRUSION, SHEET_PLATE, DRAWN_TUBE, PIPE, ROD_BAR, NO_PRODUCT };

// Aluminum Design Manual 2005, Specification Table 3.3-1 (US customary):
// minimum mechanical properties of aluminium alloys, ksi; thickness range
// in inches (upper bound inclusive).
struct AluRow {
    const wchar_t* alloyTemper;
    Product product;
    double tMin, tMax;                  // in
    double Ftu, Fty, Fcy, Fsu;          // ksi
    double E;                           // ksi (compressive modulus)
    double Ftuw, Ftyw, Fcyw;            // ksi, welded
};

const AluRow kAluminium[] = {
    {L"3003-H14", SHEET_PLATE, 0.009, 1.000, 20, 17, 14, 12, 10100, 14, 5, 5},
    // 5052-H32 and -H34 sheet & plate: no thickness limit ("All").
    {L"5052-H32", SHEET_PLATE, 0.000, 99.0, 31, 23, 21, 19, 10200, 25, 9.5, 9.5},
    {L"5052-H34", SHEET_PLATE, 0.000, 99.0, 34, 26, 24, 20, 10200, 25, 9.5, 9.5},
    {L"5083-H116", SHEET_PLATE, 0.063, 1.500, 44, 31, 26, 26, 10400, 40, 24, 24},
    {L"5086-H116", SHEET_PLATE, 0.063, 2.000, 40, 28, 26, 24, 10400, 35, 19, 19},
    {L"6005-T5", EXTRUSION, 0.000, 1.000, 38, 35, 35, 24, 10100, 24, 13, 13},
    {L"6061-T6", EXTRUSION, 0.000, 99.0, 38, 35, 35, 24, 10100, 24, 15, 15},
    {L"6061-T6", SHEET_PLATE, 0.010, 4.000, 42, 35, 35, 27, 10100, 24, 15, 15},
    {L"6061-T651", SHEET_PLATE, 0.010, 4.000, 42, 35, 35, 27, 10100, 24, 15, 15},
    {L"6061-T6", DRAWN_TUBE, 0.025, 0.500, 42, 35, 35, 27, 10100, 24, 15, 15},
    {L"6061-T6", PIPE, 0.000, 0.990, 38, 35, 35, 24, 10100, 24, 15, 15},
    {L"6061-T6", ROD_BAR, 0.000, 8.000, 42, 35, 35, 25, 10100, 24, 15, 15},
    {L"6063-T5", EXTRUSION, 0.000, 0.500, 22, 16, 16, 13, 10100, 17, 8, 8},
    {L"6063-T5", EXTRUSION, 0.501, 1.000, 21, 15, 15, 12, 10100, 17, 8, 8},
    {L"6063-T6", EXTRUSION, 0.000, 99.0, 30, 25, 25, 19, 10100, 17, 11, 11},
    {L"6063-T6", PIPE, 0.000, 99.0, 30, 25, 25, 19, 10100, 17, 11, 11},
    {L"6351-T5", EXTRUSION, 0.000, 1.000, 38, 35, 35, 24, 10100, 24, 15, 15},
};

// The names a standard of the Aluminum Association's tables is given by,
// each taken exactly as written here (catalogue names, lib/catalogue_name.h):
// " AA", "aa" or "AA-X" name none of them.
constexpr const wchar_t* kAluminiumStandards[] = {L"AA", L"ADM", L"ADM 2005", L"Aluminum Association",
                                                  L"Aluminium Association"};

// The product names of ADM Table 3.3-1 and their short forms, each taken
// exactly: "EXTRUSIONS" or " Extrusions" is no product.
struct ProductName {
    const wchar_t* name;
    Product product;
};
constexpr ProductName kProducts[] = {
    {L"Extrusions", EXTRUSION},  {L"Extrusion", EXTRUSION},      {L"Sheet & Plate", SHEET_PLATE},
    {L"Sheet", SHEET_PLATE},     {L"Plate", SHEET_PLATE},        {L"Drawn Tube", DRAWN_TUBE},
    {L"Tube", DRAWN_TUBE},       {L"Pipe", PIPE},                {L"Rolled Rod & Bar", ROD_BAR},
    {L"Rod & Bar", ROD_BAR},     {L"Rod", ROD_BAR},              {L"Bar", ROD_BAR},
};

bool IsAluminiumStandard(const CString& standard) {
    for (const wchar_t* name : kAluminiumStandards)
        if (standard.str() == name) return true;
    return false;
}

Product ProductOf(const CString& product) {
    for (const ProductName& p : kProducts)
        if (product.str() == p.name) return p.product;
    return NO_PRODUCT;
}

// Whether a part tIn inches thick takes the row's strengths. The bounds are
// read as the table states them, to three decimals of an inch, with no
// tolerance either way: up to and with tMax (a part past it takes the next
// row, or none, never the thinner row's strength), from tMin on. A row that
// continues another of the same alloy-temper and product ("0.501-1.000"
// after "up thru 0.500") starts right past the other's bound: its three
// decimals round "over 0.500", so a part between the two stated bounds
// takes the thicker row, the lesser strength (a gap of one unit of the third
// decimal: below 0.0015 in).
bool InRowRange(const AluRow& row, double tIn) {
    if (!(tIn <= row.tMax)) return false;
    if (tIn >= row.tMin) return true;
    for (const AluRow& prev : kAluminium)
        if (&prev != &row && prev.product == row.product && std::wstring_view(prev.alloyTemper) == row.alloyTemper &&
            prev.tMax < row.tMin && row.tMin - prev.tMax < 0.0015 && tIn > prev.tMax)
            return true;
    return false;
}

}  // namespace

bool CZemMatlDB::IsArtificiallyAged(const CString& grade) {
    const std::wstring& g = grade.str();
    const size_t dash = g.find(L"-T");
    if (dash == std::wstring::npos || dash + 2 >= g.size()) return false;
    const wchar_t digit = g[dash + 2];
    return digit >= L'5' && digit <= L'9';
}

bool CZemMatlDB::GetAluminumMatlData(const CString& standard, const CString& grade, const CString& product,
                                     const double& thickness, T_ZEM_MATL_ALUMINUM& matl, bool /*welded*/) const {
    matl = T_ZEM_MATL_ALUMINUM();
    if (!IsAluminiumStandard(standard)) return false;
    const Product kind = ProductOf(product);
    // The alloy-temper is a catalogue name, taken exactly (lib/catalogue_name.h).
    const std::wstring& alloy = grade.str();
    if (kind == NO_PRODUCT || !(thickness > 0.0)) return false;
    const double tIn = thickness / kInch;
    for (const AluRow& row : kAluminium) {
        if (row.product != kind || alloy != row.alloyTemper) continue;
        if (!InRowRange(row, tIn)) continue;
        matl.strName = row.alloyTemper;
        matl.dE = row.E * kKsi;
        matl.dPoisson = 0.33;
        matl.dDensity = 2700.0;
        matl.dAlpha = 23.4e-6;
        matl.dG = matl.dE / (2.0 * (1.0 + matl.dPoisson));
        matl.dFtu = row.Ftu * kKsi;
        matl.dFty = row.Fty * kKsi;
        matl.dFcy = row.Fcy * kKsi;
        matl.dFsu = row.Fsu * kKsi;
        matl.dFtuw = row.Ftuw * kKsi;
        matl.dFtyw = row.Ftyw * kKsi;
        matl.dFcyw = row.Fcyw * kKsi;
        return true;
    }
    return false;
}

bool CZemMatlDB::GetAluminumMemberMatlData(const CString& standard, const CString& grade, const CString& product,
                                           std::initializer_list<double> thicknesses,
                                           T_ZEM_MATL_ALUMINUM& matl) const {
    matl = T_ZEM_MATL_ALUMINUM();
    double thickest = 0.0;
    for (double t : thicknesses) {
        T_ZEM_MATL_ALUMINUM part;
        if (!GetAluminumMatlData(standard, grade, product, t, part, false)) return false;
        thickest = std::max(thickest, t);
    }
    return thickest > 0.0 && GetAluminumMatlData(standard, grade, product, thickest, matl, false);
}

std::string CZemMatlDB::AluminumPartsOutsideTable(const CString& standard, const CString& grade,
                                                   const CString& product, double tf, double tw) {
    const Product kind = ProductOf(product);
    if (!IsAluminiumStandard(standard) || kind == NO_PRODUCT) return "";
    double tMin = 0.0, tMax = 0.0;  // in, as the table gives them
    bool found = false;
    for (const AluRow& row : kAluminium) {
        if (row.product != kind || grade.str() != row.alloyTemper) continue;
        tMin = found ? std::min(tMin, row.tMin) : row.tMin;
        tMax = found ? std::max(tMax, row.tMax) : row.tMax;
        found = true;
    }
    if (!found) return "";
    const CZemMatlDB db;
    T_ZEM_MATL_ALUMINUM part;
    std::string outside;
    const std::pair<const char*, double> parts[] = {{"flange", tf}, {"web", tw}};
    for (const auto& p : parts)
        if (!db.GetAluminumMatlData(standard, grade, product, p.second, part, false))
            outside += std::string(outside.empty() ? "" : " and ") + "the " + p.first + " " + zem::lib::NumberText(p.second) + " mm";
    if (outside.empty()) return "";
    char range[96];
    std::snprintf(range, sizeof range, "%.3f to %.3f in (%.5g to %.5g mm)", tMin, tMax, tMin * kInch, tMax * kInch);
    return "aluminium " + zem::platform::WideToUtf8(grade.str()) + " " + zem::platform::WideToUtf8(product.str()) +
           ": Table 3.3-1 gives its strengths for parts " + range + " thick, not for " + outside +
           " (a member's strength is that of its thickest part)";
}

void CZemMatlDB::ValidateAluminumMemberThickness(const CString& standard, const CString& grade, const CString& product,
                                                 double tf, double tw) {
    using zem::def::EInput;
    const std::string why = AluminumPartsOutsideTable(standard, grade, product, tf, tw);
    if (!why.empty())
        throw zem::def::CInputRefusal({EInput::Section, EInput::AluminiumAlloy, EInput::AluminiumProduct}, why);
}

std::vector<std::wstring_view> CZemMatlDB::AluminumStandardNames() {
    return std::vector<std::wstring_view>(std::begin(kAluminiumStandards), std::end(kAluminiumStandards));
}

std::vector<std::wstring_view> CZemMatlDB::AluminumProductNames() {
    std::vector<std::wstring_view> names;
    for (const ProductName& p : kProducts) names.emplace_back(p.name);
    return names;
}

std::vector<std::wstring_view> CZemMatlDB::AluminumAlloyNames() {
    std::vector<std::wstring_view> names;
    for (const AluRow& row : kAluminium) names.emplace_back(row.alloyTemper);
    return names;
}

void CZemMatlDB::ValidateAluminumNames(const CString& standard, const CString& grade, const CString& product) {
    using zem::def::CInputRefusal;
    using zem::def::EInput;
    using zem::lib::QuotedName;
    if (!IsAluminiumStandard(standard))
        throw CInputRefusal({EInput::AluminiumStandard},
                            "aluminium standard " + QuotedName(standard.str()) +
                                " is not one the material table is given by (the Aluminum Association's Table 3.3-1)" +
                                zem::lib::DidYouMean(standard.str(), AluminumStandardNames()));
    bool alloyHeld = false;
    for (const AluRow& row : kAluminium) alloyHeld = alloyHeld || grade.str() == row.alloyTemper;
    if (!alloyHeld)
        throw CInputRefusal({EInput::AluminiumAlloy}, "aluminium alloy-temper " + QuotedName(grade.str()) +
                                                          " is not in the material table (Aluminum Specification 2005 "
                                                          "Table 3.3-1)" +
                                                          zem::lib::DidYouMean(grade.str(), AluminumAlloyNames()));
    const Product kind = ProductOf(product);
    if (kind == NO_PRODUCT)
        throw CInputRefusal({EInput::AluminiumProduct}, "aluminium product " + QuotedName(product.str()) +
                                                            " is not a product of the material table" +
                                                            zem::lib::DidYouMean(product.str(), AluminumProductNames()));
    for (const AluRow& row : kAluminium)
        if (row.product == kind && grade.str() == row.alloyTemper) return;
    std::string made;  // the products the table gives the alloy-temper in
    for (const ProductName& p : kProducts) {
        bool rowOf = false;
        for (const AluRow& row : kAluminium) rowOf = rowOf || (row.product == p.product && grade.str() == row.alloyTemper);
        // one name a product: the first of its names in the list
        bool first = true;
        for (const ProductName& q : kProducts) {
            if (&q == &p) break;
            if (q.product == p.product) first = false;
        }
        if (rowOf && first) made += (made.empty() ? "" : ", ") + QuotedName(p.name);
    }
    throw CInputRefusal({EInput::AluminiumProduct, EInput::AluminiumAlloy},
                        "the material table gives aluminium alloy-temper " + QuotedName(grade.str()) + " no strengths as " +
                            QuotedName(product.str()) + " (it holds it as " + made + ")");
}
