// Report_Aluminum_BeamColumn: the workbook it writes, read back with a real
// xlsx reader, carries the check's numbers; bad inputs raise or say so.
#include "report_test_util.h"
#include "test_support.h"
#include "zem_api.h"

#include "codes/us/alu_chk_ag.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

namespace unit_aluminum_report_test {

using report_test::FindRow;
using report_test::ReadWorkbook;
using report_test::ScopedAppData;

namespace {

const char* kSection = R"({"shape": "H", "name": "H 400x200x8x13"})";
const char* kForces = R"({"Nz": {"value": -300, "unit": "kN"}, "Mx": {"value": 120, "unit": "kN.m"},
                          "My": {"value": 8000, "unit": "N.m"}, "Vx": {"value": 5, "unit": "kN"},
                          "Vy": {"value": 90000, "unit": "N"}})";
const char* kLengths = R"({"l_x": {"value": 4, "unit": "m"}, "l_y": {"value": 2000, "unit": "mm"},
                           "l_b": {"value": 2, "unit": "m"}})";
const char* kFactors = R"({"kx": 1.0, "ky": 1.0})";
const char* kCoefficients = R"({"c_mx": 0.85, "c_my": 0.85, "cb": 1.0, "m": 0})";

std::string Report(const char* material, const char* coefficients = kCoefficients) {
    char* path = Report_Aluminum_BeamColumn(material, kSection, kForces, kLengths, kFactors, coefficients);
    std::string s(path);
    delete[] path;
    return s;
}

// The same member built by hand in engine units and checked directly.
ZEMUS_UAAG_RES DirectCheck() {
    ZEMUS_UAAG in;
    in.header.secondGroup.strText[0] = L"AA";
    in.strMatl = L"6061-T6";
    in.strProduct = L"Extrusions";
    const double ksi = 6.894757;
    const double m[8] = {38 * ksi, 35 * ksi, 35 * ksi, 24 * ksi, 24 * ksi, 15 * ksi, 15 * ksi, 10100 * ksi};
    for (int i = 0; i < 8; ++i) in.dMatl[i] = m[i];
    const double dims[4] = {400, 200, 8, 13};
    for (int i = 0; i < 4; ++i) in.section.dDim[i] = dims[i];
    in.dLx = 4000; in.dLy = 2000; in.dLb = 2000; in.dKx = 1; in.dKy = 1;
    ZEMUS_UAAG_LCOM1 lc;
    const double f[10] = {-300e3, 120e6, 8e6, 5e3, 90e3, 0, 0.85, 0.85, 1.0, 0};
    for (int i = 0; i < 10; ++i) lc.dValue[i] = f[i];
    ZemAppendRecordRow(in.arLcom, lc);
    ZEMUS_UAAG_RES res;
    int status = 0;
    ALU_CHK_AG(&in, &res, sizeof(ZEMUS_UAAG), sizeof(ZEMUS_UAAG_RES), &status);
    return res;
}

}  // namespace

TEST(AluminumReport, WorkbookCarriesTheCheck) {
    ScopedAppData appData;
    const std::string path = Report(R"({"code": "AA", "matl": "6061-T6", "product": "Extrusions"})");
    EXPECT_EQ(path, appData.File("test.xlsx"));
    const auto book = ReadWorkbook(path);
    const ZEMUS_UAAG_RES direct = DirectCheck();
    ASSERT_EQ(direct.nStatus, 0);

    const auto& summary = book["Summary"];
    EXPECT_EQ((*FindRow(summary, "Design code"))[1]["s"], "AA-LRFD05");
    EXPECT_EQ((*FindRow(summary, "Alloy-temper"))[1]["s"], "6061-T6");
    const auto* governing = FindRow(summary, "Governing ratio");
    ASSERT_NE(governing, nullptr);
    ASSERT_TRUE((*governing)[1].is_number());
    EXPECT_NEAR((*governing)[1].get<double>(), direct.GetGoverningRatio(), 1e-12);
    EXPECT_NEAR((*FindRow(summary, "Axial ratio"))[1].get<double>(),
                direct.dValue28[ZEMUS_UAAG_RES::AXIAL_RATIO], 1e-12);
    // Vx 5 kN: shear along x has no rule, so the member has no verdict and
    // does not pass, whatever the ratios of the checks made.
    EXPECT_EQ((*FindRow(summary, "Verdict"))[1]["s"],
              std::string("no verdict on the member: shear along x (Vx) not checked: no rule for the flanges' "
                          "outstands. The checks made are ") +
                  (direct.GetGoverningRatio() <= 1.0 ? "all satisfied" : "NOT all satisfied"));
    EXPECT_FALSE(direct.Passes());

    // The fixed section and the converted inputs are shown as used.
    const auto& input = book["Input"];
    EXPECT_EQ((*FindRow(input, "Depth"))[2], 400);
    EXPECT_EQ((*FindRow(input, "Flange thickness"))[2], 13);
    EXPECT_EQ((*FindRow(input, "Unbraced length, x axis"))[2], 4000);
    EXPECT_NEAR((*FindRow(input, "Moment about y"))[2].get<double>(), 8.0, 1e-12);  // 8000 N.m in kN·m

    // Every limit state with its clause, and numeric ratios.
    std::set<std::string> clauses;
    for (const auto& row : book["Limit states"])
        if (row.size() > 1 && row[1].is_object()) clauses.insert(row[1]["s"].get<std::string>());
    for (const char* c : {"3.4.1", "3.4.7", "3.4.8", "3.4.9", "3.4.11", "3.4.15", "3.4.18", "3.4.20"})
        EXPECT_TRUE(clauses.count(c)) << c;
    const auto* shear = FindRow(book["Limit states"], "Shear y (web)");
    ASSERT_NE(shear, nullptr);
    EXPECT_NEAR((*shear)[7].get<double>(), 90.0, 1e-9);  // demand in kN
    EXPECT_NEAR((*shear)[10].get<double>(), direct.dValue28[ZEMUS_UAAG_RES::SHEAR_RATIO], 1e-12);
}

// A member the check leaves without its verdict (a length its forces need
// not given, or a shear along x, which has no rule) has none in the summary,
// naming what is missing, and does not pass, though every check made is
// satisfied; given all it needs, it has one. H 400x200x8x13 6061-T6 under
// Nz −50 kN and Mx 20 kN·m, Lx = Ly = 4 m: governing well below 1.
TEST(AluminumReport, NoVerdictOnTheMemberWithoutWhatItNeeds) {
    ScopedAppData appData;
    const char* material = R"({"code": "AA", "matl": "6061-T6", "product": "Extrusions"})";
    struct Case {
        const char *forces, *lengths, *verdict, *factors = kFactors, *kx = nullptr;  // kx: the input sheet's text, or its number 1
    } cases[] = {
        {R"({"Nz": {"value": -50, "unit": "kN"}, "Mx": {"value": 20, "unit": "kN.m"}, "My": {"value": 0, "unit": "kN.m"}, "Vx": {"value": 0, "unit": "kN"}, "Vy": {"value": 0, "unit": "kN"}})",
         R"({"l_x": {"value": 4, "unit": "m"}, "l_y": {"value": 4, "unit": "m"}, "l_b": {"value": 0, "unit": "m"}})",
         "no verdict on the member: member buckling not checked where a length is 0 (not given): Lb = 0. The "
         "checks made are all satisfied"},
        {R"({"Nz": {"value": -50, "unit": "kN"}, "Mx": {"value": 20, "unit": "kN.m"}, "My": {"value": 0, "unit": "kN.m"}, "Vx": {"value": 1, "unit": "kN"}, "Vy": {"value": 0, "unit": "kN"}})",
         R"({"l_x": {"value": 4, "unit": "m"}, "l_y": {"value": 4, "unit": "m"}, "l_b": {"value": 4, "unit": "m"}})",
         "no verdict on the member: shear along x (Vx) not checked: no rule for the flanges' outstands. The checks "
         "made are all satisfied"},
        {R"({"Nz": {"value": -50, "unit": "kN"}, "Mx": {"value": 20, "unit": "kN.m"}, "My": {"value": 0, "unit": "kN.m"}, "Vx": {"value": 0, "unit": "kN"}, "Vy": {"value": 0, "unit": "kN"}})",
         R"({"l_x": {"value": 4, "unit": "m"}, "l_y": {"value": 4, "unit": "m"}, "l_b": {"value": 4, "unit": "m"}})",
         "OK"},
        // a k of 0 is not given: whether the member is braced is not said,
        // so no k bounds its buckling (3.4.7), and the input sheet says so
        {R"({"Nz": {"value": -50, "unit": "kN"}, "Mx": {"value": 20, "unit": "kN.m"}, "My": {"value": 0, "unit": "kN.m"}, "Vx": {"value": 0, "unit": "kN"}, "Vy": {"value": 0, "unit": "kN"}})",
         R"({"l_x": {"value": 4, "unit": "m"}, "l_y": {"value": 4, "unit": "m"}, "l_b": {"value": 4, "unit": "m"}})",
         "no verdict on the member: member buckling not checked: effective length factor not given: kx = 0. The "
         "checks made are all satisfied",
         R"({"kx": 0, "ky": 1.0})", "not given"},
    };
    for (const Case& c : cases) {
        char* path = Report_Aluminum_BeamColumn(material, kSection, c.forces, c.lengths, c.factors, kCoefficients);
        const auto book = ReadWorkbook(path);
        delete[] path;
        EXPECT_EQ(c.verdict, (*FindRow(book["Summary"], "Verdict"))[1]["s"].get<std::string>()) << c.lengths;
        const auto kx = (*FindRow(book["Input"], "Effective-length factor, x"))[2];
        if (c.kx) EXPECT_EQ(c.kx, kx.is_object() ? kx["s"].get<std::string>() : kx.dump()) << c.factors;
        else EXPECT_EQ(1.0, kx.is_number() ? kx.get<double>() : 0.0) << kx.dump();
        EXPECT_LT((*FindRow(book["Summary"], "Governing ratio"))[1].get<double>(), 0.5);
    }
}

// A material name the table does not hold (names are taken exactly), or an
// alloy-temper the table gives in another product, is refused naming the
// member and the name it resembles, and no workbook is written.
TEST(AluminumReport, UnknownMaterialIsRefusedNamingTheMember) {
    ScopedAppData appData;
    struct Row { const char* material; const char* said; } rows[] = {
        {R"({"code": "AA", "matl": "7075-T6", "product": "Extrusions"})",
         "Report_Aluminum_BeamColumn: argument 'material': material.matl: aluminium alloy-temper \"7075-T6\" is not in "
         "the material table (Aluminum Specification 2005 Table 3.3-1)"},
        {R"({"code": "AA", "matl": " 6061-t6 ", "product": "Extrusions"})",
         "Report_Aluminum_BeamColumn: argument 'material': material.matl: aluminium alloy-temper \" 6061-t6 \" is not in "
         "the material table (Aluminum Specification 2005 Table 3.3-1); did you mean \"6061-T6\"?"},
        // Standards and products are catalogue names too, each alias taken exactly.
        {R"({"code": " AA", "matl": "6061-T6", "product": "Extrusions"})",
         "Report_Aluminum_BeamColumn: argument 'material': material.code: aluminium standard \" AA\" is not one the "
         "material table is given by (the Aluminum Association's Table 3.3-1); did you mean \"AA\"?"},
        {R"({"code": "AA", "matl": "6061-T6", "product": "EXTRUSIONS"})",
         "Report_Aluminum_BeamColumn: argument 'material': material.product: aluminium product \"EXTRUSIONS\" is not a "
         "product of the material table; did you mean \"Extrusions\"?"},
        // 6005-T5 is an extrusion alloy: the table gives it no strengths as pipe.
        {R"({"code": "AA", "matl": "6005-T5", "product": "Pipe"})",
         "Report_Aluminum_BeamColumn: argument 'material': material.product, material.matl: the material table gives "
         "aluminium alloy-temper \"6005-T5\" no strengths as \"Pipe\" (it holds it as \"Extrusions\")"},
    };
    for (const Row& r : rows) {
        try {
            Report(r.material);
            ADD_FAILURE() << "no exception for " << r.material;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(r.said, e.what());
        }
    }
    EXPECT_FALSE(std::filesystem::exists(appData.File("test.xlsx")));
}

// The member's strengths are those of its thickest part (Table 3.3-1 by
// thickness, the ADM's ranges in inches to three decimals), and a member with
// a part outside the table's range is refused, as a steel grade is at a
// thickness it has no strength for. 6063-T5 extrusions: 0.000 to 0.500 in
// Fty = Fcy = 16 ksi, 0.501 to 1.000 in 15 ksi (103.421 MPa); its 14 mm
// (0.551 in) web, not its 12 mm (0.472 in) flange, sets the strength. 6005-T5
// extrusions end at 1.000 in (25.4 mm), 5083-H116 plate starts at 0.063 in
// (1.6002 mm).
TEST(AluminumReport, StrengthOfTheThickestPart) {
    ScopedAppData appData;
    const double ksi = 6.894757;
    struct Row {
        const char* material;
        const char* section;
        double fcy;           // MPa; 0: refused
        const char* refusal;  // the refusal's text where refused
    } rows[] = {
        {R"({"code": "AA", "matl": "6063-T5", "product": "Extrusions"})", R"({"shape": "H", "name": "H 200x100x14x12"})",
         15 * ksi, ""},
        {R"({"code": "AA", "matl": "6063-T5", "product": "Extrusions"})", R"({"shape": "H", "name": "H 200x100x8x12"})",
         16 * ksi, ""},
        {R"({"code": "AA", "matl": "6005-T5", "product": "Extrusions"})", R"({"shape": "H", "name": "H 300x150x30x12"})",
         0, "Report_Aluminum_BeamColumn: argument 'section': section.name, argument 'material': material.matl, "
            "material.product: aluminium 6005-T5 Extrusions: Table 3.3-1 gives its strengths for parts 0.000 to 1.000 in "
            "(0 to 25.4 mm) thick, not for the web 30 mm (a member's strength is that of its thickest part)"},
        {R"({"code": "AA", "matl": "5083-H116", "product": "Sheet & Plate"})", R"({"shape": "H", "name": "H 200x100x1.5x12"})",
         0, "Report_Aluminum_BeamColumn: argument 'section': section.name, argument 'material': material.matl, "
            "material.product: aluminium 5083-H116 Sheet & Plate: Table 3.3-1 gives its strengths for parts 0.063 to "
            "1.500 in (1.6002 to 38.1 mm) thick, not for the web 1.5 mm (a member's strength is that of its thickest part)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.section);
        const auto call = [&] { return Report_Aluminum_BeamColumn(r.material, r.section, kForces, kLengths, kFactors, kCoefficients); };
        if (r.fcy == 0.0) {
            EXPECT_EQ(r.refusal, ThrownText<std::invalid_argument>([&] { delete[] call(); }));
            continue;
        }
        char* path = call();
        const auto book = ReadWorkbook(path);
        delete[] path;
        EXPECT_NEAR(r.fcy, (*FindRow(book["Input"], "Compressive yield strength"))[2].get<double>(), 1e-9);
        EXPECT_EQ("checked", (*FindRow(book["Summary"], "Status"))[1]["s"].get<std::string>());
    }
    // The check itself, given no strengths by a caller of the engine, says why.
    ZEMUS_UAAG in;
    in.header.secondGroup.strText[0] = L"AA";
    in.strMatl = L"6005-T5";
    in.strProduct = L"Extrusions";
    const double dims[4] = {300, 150, 30, 12};
    for (int i = 0; i < 4; ++i) in.section.dDim[i] = dims[i];
    ZemAppendRecordRow(in.arLcom, ZEMUS_UAAG_LCOM1());
    ZEMUS_UAAG_RES res;
    int status = 0;
    EXPECT_FALSE(ALU_CHK_AG(&in, &res, sizeof(ZEMUS_UAAG), sizeof(ZEMUS_UAAG_RES), &status));
    EXPECT_EQ(std::wstring(L"aluminium 6005-T5 Extrusions: Table 3.3-1 gives its strengths for parts 0.000 to 1.000 in "
                           L"(0 to 25.4 mm) thick, not for the web 30 mm (a member's strength is that of its thickest "
                           L"part): no ratios"),
              res.strNote[0].str());
}

TEST(AluminumReport, BadTextsRaiseBeforeAnyFile) {
    ScopedAppData appData;
    const char* material = R"({"code": "AA", "matl": "6061-T6", "product": "Extrusions"})";
    try {
        Report(material, R"({"c_mx": {"value": 1, "unit": "-"}, "c_my": 1, "cb": 1, "m": 0})");
        ADD_FAILURE() << "no exception";
    } catch (const nlohmann::json::type_error& e) {
        EXPECT_EQ(e.id, 302);
        EXPECT_STREQ("Report_Aluminum_BeamColumn: argument 'coefficients': [json.exception.type_error.302] "
                     "coefficients.c_mx: type must be number, but is object",
                     e.what());
    }
    EXPECT_THROW(Report_Aluminum_BeamColumn(material, "[]", kForces, kLengths, kFactors, kCoefficients),
                 nlohmann::json::type_error);
    EXPECT_THROW(Report_Aluminum_BeamColumn(material, kSection, R"({"Nz": {"value": 1, "unit": "kNm"}})", kLengths,
                                            kFactors, kCoefficients),
                 std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(appData.File("test.xlsx")));
}

// Lengths and effective-length factors under the rule of every export, and
// C_b within its formula's range: each of these was checked with an OK
// verdict. The bounds are inclusive; K = 0 stays "not given".
TEST(AluminumReport, MemberDataOutsideItsRangeIsRefused) {
    ScopedAppData appData;
    const char* material = R"({"code": "AA", "matl": "6061-T6", "product": "Extrusions"})";
    const auto cb = [](const char* value) {
        return std::string(R"({"c_mx": 0.85, "c_my": 0.85, "cb": )") + value + R"(, "m": 0})";
    };
    struct Row {
        std::string lengths, factors, coefficients;
        const char* part;
    } rows[] = {
        {kLengths, kFactors, cb("1e308"), "argument 'coefficients': coefficients.cb = 1e+308 lies outside [1, 3]"},
        {kLengths, kFactors, cb("100"), "coefficients.cb = 100"},
        {kLengths, kFactors, cb("0"), "coefficients.cb = 0"},
        {kLengths, kFactors, cb("-1"), "coefficients.cb = -1"},
        {R"({"l_x": {"value": -4, "unit": "m"}, "l_y": {"value": 2, "unit": "m"}, "l_b": {"value": 2, "unit": "m"}})",
         kFactors, kCoefficients, "argument 'lengths': lengths.l_x.value = -4 m (-4000 mm) lies outside [0, 1e+06] mm"},
        {R"({"l_x": {"value": 4, "unit": "m"}, "l_y": {"value": 2, "unit": "m"}, "l_b": {"value": -2, "unit": "m"}})",
         kFactors, kCoefficients, "lengths.l_b.value = -2 m"},
        {kLengths, R"({"kx": -1, "ky": 1.0})", kCoefficients, "argument 'k-factors': factors.kx = -1 lies outside [0, 20]"},
        {kLengths, R"({"kx": 1.0, "ky": 0.1})", kCoefficients, "ky = 0.1"},
        // C_m below what 0.6 - 0.4 M1/M2 can give dropped the amplified
        // moment from (4.1.1-1) with an OK verdict; above 1.0 no diagram
        {kLengths, kFactors, R"({"c_mx": 1e-300, "c_my": 0.85, "cb": 1, "m": 0})",
         "argument 'coefficients': coefficients.c_mx = 1e-300 lies outside [0.2, 1]"},
        {kLengths, kFactors, R"({"c_mx": 0.85, "c_my": 0.19, "cb": 1, "m": 0})", "coefficients.c_my = 0.19"},
        {kLengths, kFactors, R"({"c_mx": 1.5, "c_my": 0.85, "cb": 1, "m": 0})", "coefficients.c_mx = 1.5"},
        // m of 3.4.18 (0 takes the section's own): below the symmetric web's
        // 0.65 it raised the web's design stress; beyond 1.4 no co/cc gives it
        {kLengths, kFactors, R"({"c_mx": 0.85, "c_my": 0.85, "cb": 1, "m": 0.3})",
         "argument 'coefficients': coefficients.m = 0.3 is outside 0.65 ... 1.4"},
        {kLengths, kFactors, R"({"c_mx": 0.85, "c_my": 0.85, "cb": 1, "m": -0.65})", "coefficients.m = -0.65"},
        {kLengths, kFactors, R"({"c_mx": 0.85, "c_my": 0.85, "cb": 1, "m": 1.5})", "coefficients.m = 1.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.part);
        try {
            delete[] Report_Aluminum_BeamColumn(material, kSection, kForces, row.lengths.c_str(), row.factors.c_str(),
                                                row.coefficients.c_str());
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(row.part), std::string::npos) << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(appData.File("test.xlsx")));
    }
    EXPECT_NO_THROW(Report(material, cb("3.0").c_str()));
    EXPECT_NO_THROW(Report(material, R"({"c_mx": 0.2, "c_my": 1.0, "cb": 1, "m": 0})"));
    EXPECT_NO_THROW(Report(material, R"({"c_mx": 0.2, "c_my": 1.0, "cb": 1, "m": 1.4})"));
    EXPECT_NO_THROW(delete[] Report_Aluminum_BeamColumn(material, kSection, kForces, kLengths,
                                                        R"({"kx": 0, "ky": 20})", kCoefficients));
}


}  // namespace unit_aluminum_report_test
