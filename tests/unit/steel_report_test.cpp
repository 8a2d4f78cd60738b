// Report_Steel: the Markdown report holds the checked member, every limit
// state with its clause, and the same ratios as Calc_Steel.
#include "report_test_util.h"
#include "zem_api.h"

#include "report/us_steel_report.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace unit_steel_report_test {

using report_test::ReadText;
using report_test::ScopedAppData;

namespace {

std::string Take(char* text) {
    if (!text) return "<null>";
    std::string s(text);
    delete[] text;
    return s;
}

// Number in the row "| <label> | <number> |" of the report; NaN when absent.
double RowValue(const std::string& md, const std::string& label) {
    const std::regex row("\\| " + label + " \\| ([-0-9.]+|n/a) \\|");
    std::smatch m;
    if (!std::regex_search(md, m, row)) return std::nan("");
    return m[1] == "n/a" ? std::nan("") : std::stod(m[1]);
}

const char* kMaterial = R"({"code": "ASTM", "name": "A992"})";
// A name the section database does not hold, with its dimensions given in mm.
const char* kSection = R"({"shape": "H", "name": "W 16x31", "H": 400, "B": 200, "tw": 8, "tf": 13})";

}  // namespace

TEST(SteelReport, RatiosAndClausesMatchCalcSteel) {
    ScopedAppData appData;
    const char* forces[] = {
        R"({"Fz": {"value": -1000000}, "Mx": {"value": 200000000}, "My": {"value": 10000000},
            "Vx": {"value": 20000}, "Vy": {"value": 300000}})",
        R"({"Fz": {"value": 500, "unit": "kN"}, "Mx": {"value": 50, "unit": "kN.m"}, "My": {"value": 0},
            "Vx": {"value": 0}, "Vy": {"value": 100, "unit": "kN"}})",
        R"({"Fz": {"value": -100, "unit": "kN"}, "Mx": {"value": 350, "unit": "kN.m"}, "My": {"value": 0},
            "Vx": {"value": 0}, "Vy": {"value": 0}})",
    };
    for (const char* force : forces) {
        SCOPED_TRACE(force);
        const auto ratios = nlohmann::json::parse(Take(Calc_Steel(kMaterial, kSection, force)));
        const std::string path = Take(Report_Steel(kMaterial, kSection, force));
        ASSERT_EQ(path, appData.File("test.md"));
        const std::string md = ReadText(path);
        const double axial = ratios["AxialRatio"], moment = ratios["MomentRatio"], shear = ratios["ShearRatio"];
        EXPECT_NEAR(RowValue(md, "Axial ratio"), axial, 5e-5);
        EXPECT_NEAR(RowValue(md, "Moment ratio"), moment, 5e-5);
        EXPECT_NEAR(RowValue(md, "Shear ratio"), shear, 5e-5);
        const double interaction = RowValue(md, "Interaction \\(H1-1\\)");
        EXPECT_NEAR(interaction, ratios["InteractionRatio"].get<double>(), 5e-5);
        // The check's verdict: H1-1 and the shear ratio (axial and moment are parts of H1-1).
        EXPECT_NEAR(RowValue(md, "Governing ratio"), std::max(shear, interaction), 5e-5);
        for (const char* text : {"AISC-LRFD16M", "W 16x31", "400 × 200 × 8 × 13 mm; dimensions from the section text (H, B, tw, tf); read as built-up", "| Yield strength | Fy | 345.0 | MPa |",
                                 "| B4.1a case 2 |", "| B4.1b case 11 |", "| B4.1b case 13 |", "kc = 4/√(h/tw) = 0.585",
                                 "D2(a)", "D2(b)", "E3, E4, E7", "F2, F3", "F6", "G2.1(b)", "G6", "H1-1",
                                 "member buckling not checked", "| Verdict |"})
            EXPECT_NE(md.find(text), std::string::npos) << text;
    }
}

// One verdict: the report's governing ratio is the check's, H1-1 and the
// shear ratio, never the axial ratio H1-1b halves. H 299.368 x 109.172 x
// 21.246 x 8.179 mm A992 (given by its dimensions: built-up), Fz = +174.2 kN:
// A = 2·109.172·8.179 + 283.01·21.246 = 7798.67 mm², Pr/Pc = 174 200 /
// (0.9·345·7798.67) = 0.07194, H1-1b = 0.03597 (the report gave 0.0719).
// IPE 400, a catalogue section of the database, is read as rolled.
TEST(SteelReport, GoverningRatioIsTheVerdictAndTheMakingIsSaid) {
    ScopedAppData appData;
    const char* tension = R"({"Fz": {"value": 174.2, "unit": "kN"}, "Mx": {"value": 0}, "My": {"value": 0},
                              "Vx": {"value": 0}, "Vy": {"value": 0}})";
    const char* section = R"({"shape": "H", "name": "H 299.368x109.172x21.246x8.179"})";
    const std::string md = ReadText(Take(Report_Steel(kMaterial, section, tension)));
    EXPECT_NEAR(0.07194, RowValue(md, "Axial ratio"), 5e-5);
    EXPECT_NEAR(0.03597, RowValue(md, "Governing ratio"), 5e-5);
    EXPECT_NE(md.find("| H1-1b |"), std::string::npos) << md;
    const std::string rolled = ReadText(Take(Report_Steel(kMaterial, R"({"shape": "I", "name": "IPE 400"})", tension)));
    for (const char* text : {"dimensions from the section database (EN 10365:2017); read as rolled, a catalogue "
                             "section (Table B4.1a case 1, B4.1b case 10, G2.1(a))",
                             "| B4.1a case 1 |", "| B4.1b case 10 |", "| G2.1(a) |"})
        EXPECT_NE(rolled.find(text), std::string::npos) << text;
    EXPECT_EQ(rolled.find("kc = "), std::string::npos);
}

TEST(SteelReport, FailedCheckIsReportedNotRatioed) {
    ScopedAppData appData;
    const char* force = R"({"Fz": {"value": -1000}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})";
    // A grade no table holds: Calc_Steel answers null ratios, the report
    // refuses the name as every report export refuses one.
    const char* unknown = R"({"code": "ASTM", "name": "A9999"})";
    EXPECT_EQ(Take(Calc_Steel(unknown, kSection, force)), R"({"AxialRatio":null,"MomentRatio":null,"ShearRatio":null,"InteractionRatio":null})");
    try {
        Take(Report_Steel(unknown, kSection, force));
        ADD_FAILURE() << "a report was written";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("Report_Steel: argument 'material': material.name: steel grade \"A9999\" of standard \"ASTM\" is "
                     "not in the material tables",
                     e.what());
    }
    // A web that is not compact in flexure (h/tw = 974/4 = 243.5 > 5.70 sqrt(E/Fy) = 137): no F2
    // or F3 strength, so the check is not completed and says so.
    const char* slender = R"({"shape": "H", "name": "H 1000x200x4x13"})";
    const char* a992 = R"({"code": "ASTM", "name": "A992"})";
    EXPECT_EQ(Take(Calc_Steel(a992, slender, force)), R"({"AxialRatio":null,"MomentRatio":null,"ShearRatio":null,"InteractionRatio":null})");
    const std::string md = ReadText(Take(Report_Steel(a992, slender, force)));
    EXPECT_NE(md.find("check not completed"), std::string::npos) << md;
    EXPECT_NE(md.find("| Governing ratio | n/a |"), std::string::npos) << md;
    EXPECT_NE(md.find("| Verdict | not checked |"), std::string::npos);
    EXPECT_EQ(md.find("| OK |"), std::string::npos);
}

TEST(SteelReport, UnwritableFolderRaisesWithThePath) {
    ScopedAppData appData;
    const char* force = R"({"Fz": {"value": -1000}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})";
    // A folder where no file can be made, even by the super-user.
    std::string locked = "/proc/self";
    if (::geteuid() != 0) {
        locked = appData.Folder();
        ::chmod(locked.c_str(), 0500);
    }
    ::setenv("XDG_DATA_HOME", locked.c_str(), 1);
    try {
        Take(Report_Steel(kMaterial, kSection, force));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(locked + "/test.md"), std::string::npos) << e.what();
    }
    ::chmod(appData.Folder().c_str(), 0700);
}

TEST(SteelReport, SaysWhereTheSectionCameFromAndWritesNothingForAnUndescribedOne) {
    ScopedAppData appData;
    const char* force = R"({"Fz": {"value": -1000}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})";
    const std::string md = ReadText(Take(Report_Steel(kMaterial, R"({"shape": "I", "name": "IPE 400"})", force)));
    EXPECT_NE(md.find("IPE 400, checked as d × bf × tw × tf = 400 × 180 × 8.6 × 13.5 mm; dimensions from the section "
                      "database (EN 10365:2017)"),
              std::string::npos)
        << md;
    ::unlink(appData.File("test.md").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ("<null>", Take(Report_Steel(kMaterial, R"({"shape": "H", "name": "W 999"})", force)));
    EXPECT_EQ("<null>", Take(Report_Aluminum_BeamColumn(
                            R"({"code": "AA", "matl": "6061-T6", "product": "Extrusions"})", R"({"shape": "H", "name": "W 999"})",
                            R"({"Nz": {"value": -1, "unit": "kN"}, "Mx": {"value": 0, "unit": "kN.m"}, "My": {"value": 0, "unit": "kN.m"},
                                "Vx": {"value": 0, "unit": "kN"}, "Vy": {"value": 0, "unit": "kN"}})",
                            R"({"l_x": {"value": 0, "unit": "m"}, "l_y": {"value": 0, "unit": "m"}, "l_b": {"value": 0, "unit": "m"}})",
                            R"({"kx": 1, "ky": 1})", R"({"c_mx": 1, "c_my": 1, "cb": 1, "m": 0})")));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Report_Steel: section \"W 999\""), std::string::npos) << err;
    EXPECT_NE(err.find("Report_Aluminum_BeamColumn: section \"W 999\""), std::string::npos) << err;
    struct stat st;
    EXPECT_NE(0, ::stat(appData.File("test.md").c_str(), &st));
    EXPECT_NE(0, ::stat(appData.File("test.xlsx").c_str(), &st));
}

// Dimensions of no physical section (a name that spells 1e20 mm, a member of
// -1e70 or 1e-300 mm) are refused before any work: no ratio, no report. A
// 1e20 mm depth reached the report's dimension text as a 64-bit integer
// (undefined behaviour); a 1e-300 mm section got a report whose row said OK.
TEST(SteelReport, DimensionsOfNoPhysicalSectionAreRefusedByTheUsExports) {
    ScopedAppData appData;
    const char* force = R"({"Fz": {"value": -1000, "unit": "kN"}, "Mx": {"value": 200, "unit": "kN.m"},
                           "My": {"value": 10, "unit": "kN.m"}, "Vx": {"value": 20, "unit": "kN"}, "Vy": {"value": 300, "unit": "kN"}})";
    // A dimension given as a member is held by the section's schema, one a
    // name spells by the bounds of every section.
    struct Row {
        const char* section;
        const char* lead;
        const char* what;
    };
    const Row rows[] = {
        {R"({"shape":"H","name":"H 400x200x8x13","tf":-1e70})", "argument 'section': ", "section.tf = -1e+70 lies outside [0.1, 10000]"},
        {R"({"shape":"H","name":"H 100000000000000000000x200x8x13"})",
         "argument 'section': section \"H 100000000000000000000x200x8x13\" (d = 1e+20 mm, bf = 200 mm, tw = 8 mm, tf = 13 mm)",
         "with dimensions from its name: depth H = 1e+20 mm"},
        {R"({"shape":"H","name":"W 1","H":1e-300,"B":1e-300,"tw":1e-300,"tf":1e-300})", "argument 'section': ",
         "section.B = 1e-300 lies outside [0.1, 10000]"},
        {R"({"shape":"H","name":"H 400x200x8x13","tw":1e20})", "argument 'section': ", "section.tw = 1e+20 lies outside [0.1, 10000]"},
    };
    const auto aluminium = [](const char* section) {
        return Report_Aluminum_BeamColumn(
            R"({"code": "AA", "matl": "6061-T6", "product": "Extrusions"})", section,
            R"({"Nz": {"value": -1, "unit": "kN"}, "Mx": {"value": 0, "unit": "kN.m"}, "My": {"value": 0, "unit": "kN.m"},
                "Vx": {"value": 0, "unit": "kN"}, "Vy": {"value": 0, "unit": "kN"}})",
            R"({"l_x": {"value": 0, "unit": "m"}, "l_y": {"value": 0, "unit": "m"}, "l_b": {"value": 0, "unit": "m"}})",
            R"({"kx": 1, "ky": 1})", R"({"c_mx": 1, "c_my": 1, "cb": 1, "m": 0})");
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.section);
        struct Call {
            const char* name;
            std::function<char*()> run;
        };
        const Call calls[] = {{"Calc_Steel", [&] { return Calc_Steel(kMaterial, r.section, force); }},
                              {"Report_Steel", [&] { return Report_Steel(kMaterial, r.section, force); }},
                              {"Report_Aluminum_BeamColumn", [&] { return aluminium(r.section); }}};
        for (const Call& c : calls) {
            try {
                const std::string out = Take(c.run());
                ADD_FAILURE() << c.name << " answered " << out;
            } catch (const std::invalid_argument& e) {
                const std::string what = e.what();
                EXPECT_EQ(0u, what.find(std::string(c.name) + ": " + r.lead)) << what;
                EXPECT_NE(std::string::npos, what.find(r.what)) << what;
            }
        }
    }
    struct stat st;
    EXPECT_NE(0, ::stat(appData.File("test.md").c_str(), &st));
    EXPECT_NE(0, ::stat(appData.File("test.xlsx").c_str(), &st));
}

// The writer states any dimension a record holds, whole numbers without
// decimals, without converting it to an integer type (1e20 mm does not fit
// one: the conversion was undefined behaviour).
TEST(SteelReport, WriterStatesDimensionsBeyondEveryIntegerType) {
    ZEMWORD_US_GUSSG row;
    row.inp.section.strName = L"H";
    const double dims[4] = {1e20, 200.0, 8.5, -1e300};
    for (int i = 0; i < 4; ++i) row.inp.section.dDim[i] = dims[i];
    const std::string md = CZemRprt_US_GUSSG_AISC16M(1).BuildDocument(row).RenderMarkdown();
    EXPECT_NE(std::string::npos, md.find("d × bf × tw × tf = 1e+20 × 200 × 8.5 × -1e+300 mm")) << md;
}

}  // namespace unit_steel_report_test
