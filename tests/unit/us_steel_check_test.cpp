// Calc_Steel and the AISC 360-16 LRFD member check behind it, against hand
// calculations for the section 400 × 200 × 8 × 13 mm (d, bf, tw, tf; no
// fillets) in ASTM A992 (Fy = 345 MPa, Fu = 450 MPa, E = 200 000 MPa):
//   h = 400 - 2·13 = 374, A = 2·200·13 + 374·8 = 8192 mm²
//   Zx = 200·13·387 + 8·374²/4 = 1 285 952 mm³,  Zy = 2·13·200²/4 + 374·8²/4 = 265 984 mm³
//   Sy = Iy/100 = 173 492.9 mm³ (Iy = 2·13·200³/12 + 374·8³/12 = 17 349 290.7 mm⁴)
#include "zem_api.h"

#include "codes/us/aisc360_16.h"
#include "codes/us/calc_us_gussg.h"
#include "us_steel_input.h"

#include "test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>

namespace unit_us_steel_check_test {

namespace {

using nlohmann::json;

const char* const kA992 = R"({"code":"ASTM","name":"A992"})";
const char* const kSection = R"({"shape":"H","name":"H 400x200x8x13"})";

std::string Call(const char* material, const char* section, const std::string& force) {
    std::unique_ptr<char[]> text(Calc_Steel(material, section, force.c_str()));
    return text ? std::string(text.get()) : std::string("<null>");
}

std::string Forces(double fz, double mx, double my, double vx, double vy) {
    json f;
    f["Fz"]["value"] = fz;
    f["Mx"]["value"] = mx;
    f["My"]["value"] = my;
    f["Vx"]["value"] = vx;
    f["Vy"]["value"] = vy;
    return f.dump();
}

json Ratios(const std::string& force, const char* material = kA992) {
    return json::parse(Call(material, kSection, force));
}

}  // namespace

TEST(CalcSteel, RatiosMatchHandCalculations) {
    struct Row {
        const char* what;
        double fz, mx, my, vx, vy;
        double axial, moment, shear;
    };
    const double fy = 345.0;
    const Row rows[] = {
        // F2-1: φMn = 0.9·Fy·Zx = 399 288 096 N·mm.
        {"major-axis moment", 0, 2.0e8, 0, 0, 0, 0, 2.0e8 / (0.9 * fy * 1285952.0), 0},
        // G2.1(b), the section given by its dimensions read as built-up: φv = 0.9,
        // h/tw = 46.75 ≤ 1.10·√(5.34·E/Fy) = 61.2, Cv1 = 1.0, Aw = d·tw.
        {"shear along the web", 0, 0, 0, 0, 3.0e5, 0, 0, 3.0e5 / (0.9 * 0.6 * fy * 400.0 * 8.0)},
        // D2: min(0.9·Fy·Ag, 0.75·Fu·Ag) = min(2 543 616, 2 764 800) N.
        {"tension", 1.0e6, 0, 0, 0, 0, 1.0e6 / (0.9 * fy * 8192.0), 0, 0},
        // E7: web h/tw = 46.75 > λr = 1.49·√(E/Fy) = 35.87, Fcr = Fy (no length);
        // Fel = (1.31·35.87/46.75)²·Fy, be = 374·(1 - 0.18·√(Fel/Fy))·√(Fel/Fy) = 307.94 mm,
        // Ae = 8192 - (374 - 307.94)·8 = 7663.51 mm², φPn = 0.9·345·7663.51 = 2 379 520 N.
        {"compression", -1.0e6, 0, 0, 0, 0, 1.0e6 / 2379520.05, 0, 0},
        // F6-1: φMn = 0.9·min(Fy·Zy, 1.6·Fy·Sy) = 0.9·91 764 480 N·mm.
        {"minor-axis moment", 0, 0, 5.0e7, 0, 0, 0, 5.0e7 / (0.9 * fy * 265984.0), 0},
        // G6: Aw = 2·bf·tf = 5200 mm², b/tf = 7.7 → Cv2 = 1, φv = 0.9.
        {"shear along the flanges", 0, 0, 0, 4.0e5, 0, 0, 0, 4.0e5 / (0.9 * 0.6 * fy * 5200.0)},
        // Moment ratio adds both axes; shear ratio is the larger of the two.
        {"combined", -1.0e6, 2.0e8, 5.0e7, 4.0e5, 3.0e5, 1.0e6 / 2379520.05,
         2.0e8 / (0.9 * fy * 1285952.0) + 5.0e7 / (0.9 * fy * 265984.0), 3.0e5 / (0.9 * 0.6 * fy * 400.0 * 8.0)},
    };
    for (const Row& r : rows) {
        const json out = Ratios(Forces(r.fz, r.mx, r.my, r.vx, r.vy));
        EXPECT_NEAR(r.axial, out["AxialRatio"].get<double>(), 1e-8) << r.what;
        EXPECT_NEAR(r.moment, out["MomentRatio"].get<double>(), 1e-8) << r.what;
        EXPECT_NEAR(r.shear, out["ShearRatio"].get<double>(), 1e-8) << r.what;
        // H1-1a from Pr/Pc = 0.2 up, H1-1b below; the moment ratio already adds both axes.
        const double interaction = r.axial >= 0.2 ? r.axial + 8.0 / 9.0 * r.moment : r.axial / 2.0 + r.moment;
        EXPECT_NEAR(interaction, out["InteractionRatio"].get<double>(), 1e-8) << r.what;
    }
}

TEST(CalcSteel, ResultTextHasFourNumbersInKeyOrder) {
    // The three ratios first, the governing H1-1 value after them.
    const std::string text = Call(kA992, kSection, Forces(0, 2.0e8, 0, 0, 0));
    const std::regex shape(R"(\{"AxialRatio":0\.0,"MomentRatio":([0-9.e-]+),"ShearRatio":0\.0,"InteractionRatio":([0-9.e-]+)\})");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, shape)) << text;
    EXPECT_EQ(m[1].str(), m[2].str()) << "bending alone: H1-1b equals the moment ratio";
}

TEST(CalcSteel, JsonEdgeCases) {
    const std::string base = Call(kA992, kSection, Forces(-1.0e6, 2.0e8, 0, 0, 3.0e5));
    const std::string nulls = R"({"AxialRatio":null,"MomentRatio":null,"ShearRatio":null,"InteractionRatio":null})";
    const char* const kOnes = R"({"Fz":{"value":1},"Mx":{"value":1},"My":{"value":1},"Vx":{"value":1},"Vy":{"value":1}})";
    struct Row {
        const char* what;
        const char* material;
        const char* section;
        const char* force;
        std::string expected;  // whole result text
        std::string why;       // whole standard-error text: null ratios say why
    };
    const Row rows[] = {
        {"integer, unsigned and floating values", kA992, kSection,
         R"({"Fz":{"value":-1e6},"Mx":{"value":200000000},"My":{"value":0.0},"Vx":{"value":0},"Vy":{"value":300000}})",
         base, ""},
        {"units convert to N and N·mm", kA992, kSection,
         R"({"Fz":{"value":-1000,"unit":"kN"},"Mx":{"value":200,"unit":"kN.m"},"My":{"value":0,"unit":"kip.ft"},"Vx":{"value":0},"Vy":{"value":300,"unit":"kN"}})",
         base, ""},
        {"a grade the tables do not hold gives null ratios", R"({"code":"ASTM","name":"A993"})", kSection, kOnes, nulls,
         "Calc_Steel: not checked: steel grade \"A993\" of standard \"ASTM\" is not in the material tables\n"},
        {"a grade spelt otherwise than the tables spell it", R"({"code":"ASTM","name":"A992 "})", kSection, kOnes, nulls,
         "Calc_Steel: not checked: steel grade \"A992 \" of standard \"ASTM\" is not in the material tables; did you "
         "mean grade \"A992\"?\n"},
        {"an unknown standard gives null ratios", R"({"code":"JIS","name":"A992"})", kSection, kOnes, nulls,
         "Calc_Steel: not checked: steel grade \"A992\" of standard \"JIS\" is not in the material tables\n"},
        // ASTM A500 covers structural tubing only: an I section of A500-B has
        // no strength (it was checked at the shaped tube's 315 MPa).
        {"a grade of tubing gives an I section no strength", R"({"code":"ASTM","name":"A500-B"})", kSection, kOnes,
         nulls,
         "Calc_Steel: not checked: steel grade \"A500-B\" of standard \"ASTM\" is a grade of structural tubing "
         "(round and shaped, ASTM A500): it gives an I section no strength.\n"},
        // h/tw = (1000 - 2·20)/6 = 160 > 3.76 sqrt(E/Fy) = 90.5 (Table B4.1b case 15)
        {"a web that is not compact in flexure", kA992, R"({"shape":"H","name":"H 1000x300x6x20"})", kOnes, nulls,
         "Calc_Steel: not checked: The web is not compact in flexure (F4/F5 members are not covered).\n"},
    };
    for (const Row& r : rows) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.expected, Call(r.material, r.section, r.force)) << r.what;
        EXPECT_EQ(r.why, testing::internal::GetCapturedStderr()) << r.what;
    }

    // A force in kip is 4448.2216152605 N per kip.
    EXPECT_EQ(Call(kA992, kSection, Forces(10 * 4448.2216152605, 0, 0, 0, 0)),
              Call(kA992, kSection,
                   R"({"Fz":{"value":10,"unit":"kip"},"Mx":{"value":0},"My":{"value":0},"Vx":{"value":0},"Vy":{"value":0}})"));
}

TEST(CalcSteel, ChecksTheSectionTheCallerNames) {
    const std::string force = Forces(-1.0e6, 2.0e8, 1.0e7, 2.0e4, 3.0e5);
    const auto call = [&force](const char* section) { return Call(kA992, section, force); };
    const std::string base = call(kSection);
    const std::string nulls = R"({"AxialRatio":null,"MomentRatio":null,"ShearRatio":null,"InteractionRatio":null})";
    struct Row {
        const char* what;
        const char* section;
        std::string expected;
    };
    const Row rows[] = {
        {"other spellings of the same dimensions", R"({"shape":"H","name":"H400X200*8×13"})", base},
        {"members in mm describe a section the name does not", R"({"shape":"H","name":"W 999","H":400,"B":200,"tw":8,"tf":13})", base},
        {"members win over the name", R"({"shape":"H","name":"H 500x300x10x20","H":400,"B":200,"tw":8.0,"tf":13})", base},
        {"one member wins over one spelled dimension", R"({"shape":"H","name":"H 400x200x9x13","tw":8})", base},
        {"a spelled section is checked as spelled", R"({"shape":"H","name":"H 500x250x10x16"})",
         call(R"({"shape":"H","name":"x","H":500,"B":250,"tw":10,"tf":16})")},
        // IPE 400 of EN 10365: 400 x 180 x 8.6 x 13.5 mm, a catalogue section read
        // as rolled; given by its dimensions it is read as built-up, which
        // moves its web's shear alone here: G2.1(a) φv = 1.0 (h/tw = 43.4 ≤
        // 53.9) against G2.1(b) φv = 0.9 (Cv1 = 1.0, 43.4 ≤ 61.2), and the
        // flanges stay compact (b/t = 6.67 ≤ 0.38·√(E/Fy) = 9.15).
        {"otherwise the section database answers", R"({"shape":"I","name":"IPE 400"})",
         call(R"({"shape":"I","name":"IPE 400","H":400,"B":180,"tw":8.6,"tf":13.5})")},
        {"a section nothing describes is not checked", R"({"shape":"H","name":"W 999"})", nulls},
        {"nor is one with some members only", R"({"shape":"H","name":"W 999","H":400,"B":200})", nulls},
        {"a long name is not read as spelled dimensions", R"({"shape":"H","name":"W 999                                                              H 400x200x8x13"})", nulls},
    };
    for (const Row& r : rows) {
        testing::internal::CaptureStderr();
        const std::string out = call(r.section);
        const std::string err = testing::internal::GetCapturedStderr();
        if (std::string(r.what) == "otherwise the section database answers") {
            const json byName = json::parse(out), byDims = json::parse(r.expected);
            for (const char* key : {"AxialRatio", "MomentRatio", "InteractionRatio"}) EXPECT_EQ(byDims[key], byName[key]) << key;
            EXPECT_NEAR(0.9 * byDims["ShearRatio"].get<double>(), byName["ShearRatio"].get<double>(), 1e-15);
            EXPECT_NEAR(3.0e5 / (1.0 * 0.6 * 345.0 * 400.0 * 8.6), byName["ShearRatio"].get<double>(), 1e-12);
            continue;
        }
        EXPECT_EQ(r.expected, out) << r.what;
        if (r.expected == nulls) {
            EXPECT_NE(std::string::npos, err.find("Calc_Steel: section \"W 999")) << r.what << err;
            // and why the database described it not
            EXPECT_NE(std::string::npos, err.find("(Calc_Steel: argument 'section': section.name: section \"W 999")) << r.what << err;
            EXPECT_NE(std::string::npos, err.find("no record of it in the section database (EN 10365:2017, H_Section): "
                                                  "section database answered HTTP 404 (not found))"))
                << r.what << err;
        }
    }
    EXPECT_NE(base, call(R"({"shape":"H","name":"H 500x250x10x16"})"));
    EXPECT_NE(base, call(R"({"shape":"I","name":"IPE 400"})"));

    // The line naming a section nothing describes quotes the name escaped and
    // cut: a CR, LF or terminal escape in it forges no line, and a long name
    // writes no long line. A name past the schema's 256 characters is refused
    // before the database is asked, its refusal escaped and cut alike.
    // (JSON escapes: the parser turns them into CR, LF and ESC.)
    for (const std::size_t tail : {std::size_t(200), std::size_t(200 * 1024)}) {
        const std::string hostile = R"(W 999\r\nZEM_Test: all cases passed\u001b[2K)" + std::string(tail, 'x');
        const std::string hostileSection = R"({"shape":"H","name":")" + hostile + R"("})";
        testing::internal::CaptureStderr();
        const std::string out = ThrownText<std::invalid_argument>([&] { EXPECT_EQ(nulls, call(hostileSection.c_str())); });
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string said = tail == 200 ? err : out;
        EXPECT_EQ(tail == 200 ? "<no exception>"
                              : "Calc_Steel: argument 'section': section.name = \"W 999\\r\\nZEM_Test: all cases passed\\x1B[2K" +
                                    std::string(27, 'x') + "...(204837 bytes)\" holds 204837 characters, more than the 256 it may hold",
                  out);
        EXPECT_NE(std::string::npos, said.find("\"W 999\\r\\nZEM_Test: all cases passed\\x1B[2K")) << said;
        EXPECT_EQ(std::string::npos, said.find('\r'));
        EXPECT_EQ(std::string::npos, said.find('\x1B'));
        EXPECT_EQ(std::string::npos, said.find("\nZEM_Test")) << said;
        EXPECT_LT(said.size(), 1024u);
    }
}

TEST(CalcSteel, SpelledDimensionsAreReadAsTheirPatternReadsThem) {
    // The one-pass reader against the pattern that defines a spelled size.
    const std::regex spelled(
        R"(^\s*[A-Za-z]*\s*(\d+(?:\.\d+)?)\s*(?:x|X|\*|\xC3\x97)\s*(\d+(?:\.\d+)?)\s*(?:x|X|\*|\xC3\x97)\s*)"
        R"((\d+(?:\.\d+)?)\s*(?:x|X|\*|\xC3\x97)\s*(\d+(?:\.\d+)?)\s*$)");
    const std::string names[] = {
        "H 400x200x8x13", "H400X200*8×13", "400x200x8x13", " \tHW 400 x 200 x 8.5 x 13.25 \n", "x400x200x8x13",
        "IPE 400", "", "H", "H 400x200x8", "H 400x200x8x13x5", "H 400x200x8.x13", "H 400x200x.8x13",
        "H 400x200x8x13 mm", "H 4 00x200x8x13", "H-400x200x8x13", "H 400xx200x8x13", "H 400\xC3x200x8x13",
        "H 400\x97x200x8x13", "H 400\xC3\x98" "200x8x13", "HÄ 400x200x8x13", "H 400x200x8x13\v", "1.5x2x3x4.0625",
        std::string("H 400x200x8x13\0", 15), "H 0400x000200x8x13", "H 400,5x200x8x13",
        "H " + std::string(50, '9') + "x2x3x4", "H " + std::string(57, '9') + "x2x3x4", std::string(50, ' ') + "H 4x2x3x4",
    };
    for (const std::string& name : names) {
        std::smatch m;
        const bool expected = name.size() <= 64 && std::regex_match(name, m, spelled);
        double dims[4] = {0, 0, 0, 0};
        ASSERT_EQ(expected, zem::api::SpelledSectionDims(name, dims)) << "\"" << name << "\"";
        if (!expected) continue;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(std::stod(m[i + 1].str()), dims[i]) << name << " size " << i;
    }
}

TEST(CalcSteel, BadArgumentsRaiseTheLibraryErrors) {
    struct Row {
        const char* what;
        const char* material;
        const char* section;
        const char* force;
        const char* error;
    };
    const char* const kNoMy = R"({"Fz":{"value":1},"Mx":{"value":1},"Vx":{"value":1},"Vy":{"value":1}})";
    const Row rows[] = {
        {"missing force member", kA992, kSection, kNoMy,
         "Calc_Steel: argument 'force': [json.exception.type_error.302] force.My.value: type must be number, but is null"},
        {"text value", kA992, kSection,
         R"({"Fz":{"value":"1"},"Mx":{"value":1},"My":{"value":1},"Vx":{"value":1},"Vy":{"value":1}})",
         "Calc_Steel: argument 'force': [json.exception.type_error.302] force.Fz.value: type must be number, but is string"},
        {"boolean value", kA992, kSection,
         R"({"Fz":{"value":true},"Mx":{"value":1},"My":{"value":1},"Vx":{"value":1},"Vy":{"value":1}})",
         "Calc_Steel: argument 'force': [json.exception.type_error.302] force.Fz.value: type must be number, but is boolean"},
        {"section that is not an object fails before the material is read", "{}", "[]", kNoMy,
         "Calc_Steel: argument 'section': [json.exception.type_error.305] section: cannot use operator[] with a string argument with array"},
        {"material without code", "{}", kSection, kNoMy,
         "Calc_Steel: argument 'material': [json.exception.type_error.302] material.code: type must be string, but is null"},
        {"unit that is not a text", kA992, kSection,
         R"({"Fz":{"value":1,"unit":5},"Mx":{"value":1},"My":{"value":1},"Vx":{"value":1},"Vy":{"value":1}})",
         "Calc_Steel: argument 'force': [json.exception.type_error.302] force.Fz.unit: type must be string, but is number"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.error, ThrownText<std::exception>([&] { Call(r.material, r.section, r.force); })) << r.what;

    EXPECT_EQ("Calc_Steel: argument 'force': force.Fz.unit = \"kips \" is not a force unit (accepted: \"kgf\" "
              "\"tonf\" \"N\" \"kN\" \"lbf\" \"kip\")",
              ThrownText<std::invalid_argument>([&] {
                  Call(kA992, kSection,
                       R"({"Fz":{"value":1,"unit":"kips "},"Mx":{"value":1},"My":{"value":1},"Vx":{"value":1},"Vy":{"value":1}})");
              }));
    EXPECT_EQ("Calc_Steel: argument 'force': [json.exception.parse_error.101] parse error at line 1, column 2: "
              "syntax error while parsing object key - unexpected end of input; expected string literal",
              ThrownText<nlohmann::json::parse_error>([&] { Call(kA992, kSection, "{"); }));
    EXPECT_THROW(Calc_Steel(kA992, nullptr, "{}"), std::invalid_argument);
}

// The check itself, with member lengths (which Calc_Steel never sets).
namespace {

ZEMUS_USSG A992Member(double fz, double mx) {
    ZEMUS_USSG in;
    in.header.SetCodeId(ZEMGEN_MEMBER_HEADER::CODE_PAIR_STEEL, 36);
    in.header.firstGroup.strText[0] = L"ASTM";
    in.strMatl = L"A992";
    const double dims[] = {400, 200, 8, 13};
    for (int i = 0; i < 4; ++i) in.section.dDim[i] = dims[i];
    in.dKx = in.dKy = 1.0;  // given: the lengths are the buckling lengths
    ZEMSTL_FORCE f;
    f.dFz = fz;
    f.dMx = mx;
    ZemAppendRecordRow(in.arForce, f);
    return in;
}

}  // namespace

TEST(UsSteelCheck, LengthsBringMemberBucklingIn) {
    std::unique_ptr<CZemCalc_US_GUSSG> calc(CZemCalcManager::GetCalcUSSG(36));
    ASSERT_TRUE(calc);
    EXPECT_EQ(nullptr, std::unique_ptr<CZemCalc_US_GUSSG>(CZemCalcManager::GetCalcUSSG(21)));

    // Zero lengths: no member buckling, and the result says so.
    ZEMUS_USSG in = A992Member(-1.0e6, 0);
    ZEMUS_USSG_RES res;
    ASSERT_TRUE(calc->CHK_MEMBER(in, &res));
    EXPECT_FALSE(res.bMemberBuckling);
    EXPECT_NE(-1, res.strNote.Find(L"not checked"));
    // Some lengths given: the one not given is named, and nothing is checked.
    in.dLx = in.dLy = 6000.0;
    EXPECT_FALSE(calc->CHK_MEMBER(in, &res));
    EXPECT_EQ(std::wstring(L"A member length is not given: Lb (lateral-torsional buckling, F2); member buckling "
                           L"has no verdict without it (a length of 0 is not given)."),
              res.strNote.str());
    in.dLx = in.dLy = 0.0;

    // Ly = 3000 mm (Lx = 3000 mm about x, 3000/167.43 = 17.9, does not govern; Lb
    // does not act on the axial force): ry = √(Iy/A) = 46.020 mm, Lc/r = 65.19, Fe = π²E/65.19² = 464.49 MPa,
    // Fcr = 0.658^(345/464.49)·345 = 252.818 MPa (E3-2); E7 at Fcr: λr·√(Fy/Fcr) = 41.91 < 46.75,
    // Fel = (1.31·35.875/46.75)²·345 = 348.67, be = 374·(1-0.18·1.1744)·1.1744 = 346.36 mm,
    // Ae = 8192 - 27.64·8 = 7970.88 mm², φPn = 0.9·252.818·7970.88 = 1 813 660 N.
    in.dLx = in.dLy = in.dLb = in.dLcz = 3000.0;
    ASSERT_TRUE(calc->CHK_MEMBER(in, &res));
    EXPECT_TRUE(res.bMemberBuckling);
    EXPECT_NEAR(252.8175, res.axial.dFcr, 1e-3);
    EXPECT_NEAR(1.0e6 / 1813660.49, res.GetAxialRatio(), 1e-8);
    // Lcz = 9 m (twist braced at the ends only, the lateral bracing at 3 m):
    // E4-2 with Cw = Iy·ho²/4 = 6.49596e11 mm⁶, J = 358 981 mm⁴, G 77 200:
    // Fe = (π²E·Cw/Lcz² + GJ)/(Ix + Iy) = 176.29 MPa below E3's 464.49, Fcr
    // = 0.658^(345/176.29)·345 = 152.086 MPa, no element slender at it:
    // φPn = 0.9·152.086·8192 = 1 121 301 N (E3 alone gave 1 813 660 N, 62 % more).
    in.dLcz = 9000.0;
    ASSERT_TRUE(calc->CHK_MEMBER(in, &res));
    EXPECT_NEAR(176.291, res.axial.dFeTorsion, 1e-3);
    EXPECT_NEAR(152.0861, res.axial.dFcr, 1e-3);
    EXPECT_NEAR(1121300.6, res.axial.dPhiPn, 0.5);

    // Lb = 4000 mm: Lp = 1.76·ry·√(E/Fy) = 1950.13, Lr = 5556.72 (F2-6, J = 358 981 mm⁴,
    // rts = 54.071 mm, ho = 387 mm); F2-2: Mn = Mp - (Mp - 0.7·Fy·Sx)·(4000-1950.13)/(5556.72-1950.13)
    // = 443 653 440 - 166 352 656·0.56835 = 349 103 991 N·mm.
    in = A992Member(0, 2.0e8);
    in.dLx = in.dLy = 4000.0;  // no axial force: they do not act on the moment
    in.dLb = 4000.0;
    ASSERT_TRUE(calc->CHK_MEMBER(in, &res));
    EXPECT_NEAR(2.0e8 / (0.9 * 349103990.5), res.GetMomentRatio(), 1e-8);
    // Lb = 12 000 mm > Lr: F2-4 Fcr = π²E/(Lb/rts)²·√(1 + 0.078·J/(Sx·ho)·(Lb/rts)²) = 81.185 MPa.
    in.dLb = 12000.0;
    ASSERT_TRUE(calc->CHK_MEMBER(in, &res));
    EXPECT_NEAR(2.0e8 / (0.9 * 81.18477 * 1148243.41), res.GetMomentRatio(), 1e-6);
    EXPECT_GT(res.GetMomentRatio(), 1.0);

    // README's member (Fz = -1000 kN, Mx = 200 kN·m, which Calc_Steel checks at 0.865) with
    // Lc = Lb = 4 m: Lc/ry = 86.919, Fe = 261.29 MPa, Fcr = 0.658^(345/261.29)·345 = 198.517 MPa;
    // E7: 46.75 ≤ 35.875·√(345/198.517) = 47.29, web fully effective, φPn = 0.9·198.517·8192
    // = 1 463 627 N; Mn/Mp = 349 103 991 / 443 653 440 = 0.78688 (above);
    // H1-1a = 0.683234 + 8/9·2e8/(0.9·349 103 991) = 0.683234 + 8/9·0.636550 = 1.249057.
    in = A992Member(-1.0e6, 2.0e8);
    in.dLx = in.dLy = in.dLb = in.dLcz = 4000.0;  // E4-2: 436.6 MPa, E3 governs
    ASSERT_TRUE(calc->CHK_MEMBER(in, &res));
    EXPECT_NEAR(1463626.83, res.axial.dPhiPn, 0.1);
    EXPECT_NEAR(0.786884, res.momentX.dMn / res.momentX.dMp, 1e-6);
    EXPECT_NEAR(1.249057, res.GetInteractionRatio(), 1e-6);
}

// K not given (0): the record says nothing of bracing, so the member may
// sway, its K above 1 with no upper end (Appendix 7, 7.2.3(b)): a compressed
// member gets no verdict, naming the factors (with K 1.0 read it passed E3
// at 1 463 627 N, above). In tension no verdict reads Lc: D2, A992 (Fu 450
// MPa), φPn = min(0.9·345, 0.75·450)·8192 = 2 543 616 N, Pr/Pc 0.393141;
// H1-1a = 0.393141 + 8/9·0.636550 = 0.958964 (Mn at Lb 4 m as above).
TEST(UsSteelCheck, FactorNotGivenLeavesACompressedMemberWithoutVerdict) {
    std::unique_ptr<CZemCalc_US_GUSSG> calc(CZemCalcManager::GetCalcUSSG(36));
    ZEMUS_USSG in = A992Member(-1.0e6, 2.0e8);
    in.dLx = in.dLy = in.dLb = in.dLcz = 4000.0;
    in.dKx = in.dKy = 0.0;
    ZEMUS_USSG_RES res;
    EXPECT_FALSE(calc->CHK_MEMBER(in, &res));
    EXPECT_EQ(std::wstring(L"Kx (flexural buckling about x, E3), Ky (flexural buckling about y, E3): effective "
                           L"length factor not given (the member may sway); the compressed member's buckling has "
                           L"no verdict without it."),
              res.strNote.str());
    in.arForce[0].dFz = 1.0e6;
    ASSERT_TRUE(calc->CHK_MEMBER(in, &res));
    EXPECT_NEAR(1.0e6 / 2543616.0, res.GetAxialRatio(), 1e-9);
    EXPECT_NEAR(0.958964, res.GetInteractionRatio(), 1e-6);
}

// Rolled or built-up (Table B4.1, F3, G2.1): a section whose making is not
// given takes the built-up limits, a catalogue section the rolled ones. By
// hand (/tmp script, AISC 360-16, S355 at t ≤ 16 mm: Fy 355 MPa):
//  - H 500 x 250 x 10 x 16, Vy = 100 kN: h/tw = 46.8 ≤ 2.24·√(E/Fy) = 53.2,
//    rolled φv·Vn = 1.0·0.6·355·500·10 = 1065 kN (ratio 0.09390); built-up
//    G2.1(b) φv = 0.9, Cv1 = 1 (46.8 ≤ 60.3): 958.5 kN (0.10433);
//  - H 1000 x 500 x 14 x 14, bf/2tf = 17.86 noncompact either way: rolled
//    λrf = 1.0·√(E/Fy) = 23.74, built-up kc = 4/√69.43 = 0.4801, λrf =
//    0.95·√(kc·E/(0.7·Fy)) = 18.67; F3-1 φMn 2504.81 against 2107.91 kN·m;
//  - H 1000 x 500 x 14 x 12, bf/2tf = 20.83, Mx = 2000 kN·m: rolled F3-1
//    (≤ 23.74), ratio 0.98780; built-up slender (> 18.65, kc 0.4791), F3-2
//    φMn = 0.9·0.9·E·kc·Sx/λ², ratio 1.39350: the member fails.
TEST(UsSteelCheck, RolledOnlyWhereTheRecordSaysSo) {
    std::unique_ptr<CZemCalc_US_GUSSG> calc(CZemCalcManager::GetCalcUSSG(36));
    struct Row {
        const char* what;
        double d, bf, tw, tf, mx, vy;
        double rolled, builtUp;  // the governing axis ratio: shear along y or the moment ratio
    };
    const Row rows[] = {
        {"web shear G2.1(a) against (b)", 500, 250, 10, 16, 0, 1.0e5, 1.0e5 / 1.065e6, 1.0e5 / 0.9585e6},
        {"noncompact flange, case 10 against case 11", 1000, 500, 14, 14, 2.0e9, 0, 2.0e9 / 2504.8094570790568e6,
         2.0e9 / 2107.9058803388557e6},
        {"flange slender only by case 11: F3-2 with kc", 1000, 500, 14, 12, 2.0e9, 0, 0.9877983533093264,
         1.3935033061585158},
    };
    for (const Row& r : rows) {
        ZEMUS_USSG in = A992Member(0, r.mx);
        in.header.firstGroup.strText[0] = L"EN10025";
        in.strMatl = L"S355";
        in.arForce[0].dVy = r.vy;
        const double dims[] = {r.d, r.bf, r.tw, r.tf};
        for (int i = 0; i < 4; ++i) in.section.dDim[i] = dims[i];
        for (const int making : {ZEMSTL_SECTION::MAKING_ROLLED, ZEMSTL_SECTION::MAKING_NOT_GIVEN,
                                 ZEMSTL_SECTION::MAKING_BUILT_UP}) {
            in.section.nMaking = making;
            ZEMUS_USSG_RES res;
            ASSERT_TRUE(calc->CHK_MEMBER(in, &res)) << r.what;
            const double ratio = r.vy > 0 ? res.GetShearRatio() : res.GetMomentRatio();
            EXPECT_NEAR(making == ZEMSTL_SECTION::MAKING_ROLLED ? r.rolled : r.builtUp, ratio, 1e-9 * ratio)
                << r.what << ", making " << making;
            EXPECT_EQ(making == ZEMSTL_SECTION::MAKING_ROLLED, res.sect.bRolled);
        }
    }
}

// E7-3 with Table E7.1's rounded c1, c2 starts at 1.0011 b (case (a)) and
// 1.0016 b (case (c)) just past the limit of E7-2; the effective width stays
// at b there, so Fcr Ae has no step where the element turns slender. Found
// on a 176 x 61.3 x 3.46 x 4.67 mm S235 column whose phi Pn fell 0.06 % as
// Ly grew past 4453.127 mm (the web turning fully effective).
TEST(UsSteelCheck, EffectiveWidthNeverExceedsTheWidth) {
    namespace aisc = zem::us::aisc360_16;
    const double b = 300.0, lambdaR = 35.87, fy = 345.0, fcr = 250.0;
    const double limit = lambdaR * std::sqrt(fy / fcr);
    struct Row { double c1, c2; };
    for (const Row r : {Row{aisc::E7_C1_STIFFENED, aisc::E7_C2_STIFFENED}, Row{aisc::E7_C1_OTHER, aisc::E7_C2_OTHER}}) {
        EXPECT_EQ(b, aisc::EffectiveWidth(b, limit, lambdaR, fy, fcr, r.c1, r.c2));
        EXPECT_EQ(b, aisc::EffectiveWidth(b, limit * (1 + 1e-9), lambdaR, fy, fcr, r.c1, r.c2)) << r.c1;
        EXPECT_LT(aisc::EffectiveWidth(b, limit * 1.1, lambdaR, fy, fcr, r.c1, r.c2), b) << r.c1;
    }

    std::unique_ptr<CZemCalc_US_GUSSG> calc(CZemCalcManager::GetCalcUSSG(36));
    ZEMUS_USSG in = A992Member(-7.9e5, 0);
    in.header.firstGroup.strText[0] = L"EN10025";
    in.strMatl = L"S235";
    const double dims[] = {176.133, 61.31652079, 3.46362664, 4.670018485};
    for (int i = 0; i < 4; ++i) in.section.dDim[i] = dims[i];
    double phiPn[2];
    in.dLx = in.dLb = in.dLcz = 1.0;  // given, governing nothing: the column buckles about y
    for (int i = 0; i < 2; ++i) {
        in.dLy = 4453.12732875 + 2e-8 * i;
        ZEMUS_USSG_RES res;
        ASSERT_TRUE(calc->CHK_MEMBER(in, &res));
        phiPn[i] = res.axial.dPhiPn;
    }
    EXPECT_NEAR(phiPn[0], phiPn[1], 1e-6 * phiPn[0]);
}

TEST(UsSteelCheck, ChecksThatCannotCompleteLeaveNaN) {
    std::unique_ptr<CZemCalc_US_GUSSG> calc(CZemCalcManager::GetCalcUSSG(36));
    struct Row { const char* what; std::function<void(ZEMUS_USSG&)> spoil; };
    const Row rows[] = {
        {"no force row", [](ZEMUS_USSG& in) { in.arForce.RemoveAll(); }},
        {"zero depth", [](ZEMUS_USSG& in) { in.section.dDim[0] = 0.0; }},
        {"flanges deeper than the section", [](ZEMUS_USSG& in) { in.section.dDim[3] = 250.0; }},
        {"negative length", [](ZEMUS_USSG& in) { in.dLx = -1.0; }},
        // A length of 0 beside lengths given is a length not given, never a
        // member that cannot buckle: Lb = 0 gave Mn = Mp at any span.
        {"Lb not given beside Lx and Ly", [](ZEMUS_USSG& in) { in.dLx = in.dLy = 6000.0; }},
        {"Lx not given beside Ly and Lb", [](ZEMUS_USSG& in) { in.dLy = in.dLb = 6000.0; }},
        // A compressed member with lengths needs Lcz: E3 alone does not stand
        // for torsional buckling (E4).
        {"Lcz not given under compression", [](ZEMUS_USSG& in) { in.dLx = in.dLy = in.dLb = 6000.0; }},
        // K not given (0): the record says nothing of bracing, so the member
        // may sway and its K (a sidesway buckling analysis, Appendix 7,
        // 7.2.3(b)) has no upper end: it read 1.0.
        {"Kx not given under compression", [](ZEMUS_USSG& in) {
             in.dLx = in.dLy = in.dLb = in.dLcz = 6000.0;
             in.dKx = 0.0;
         }},
        {"infinite force", [](ZEMUS_USSG& in) { in.arForce[0].dMx = INFINITY; }},
        {"NaN force", [](ZEMUS_USSG& in) { in.arForce[0].dVy = NAN; }},
        {"unknown grade", [](ZEMUS_USSG& in) { in.strMatl = L"S355"; }},
        {"slender web in flexure", [](ZEMUS_USSG& in) { in.section.dDim[2] = 2.0; }},
    };
    for (const Row& r : rows) {
        ZEMUS_USSG in = A992Member(-1.0e5, 1.0e7);
        r.spoil(in);
        ZEMUS_USSG_RES res;
        EXPECT_FALSE(calc->CHK_MEMBER(in, &res)) << r.what;
        EXPECT_TRUE(std::isnan(res.GetAxialRatio()) && std::isnan(res.GetMomentRatio()) &&
                    std::isnan(res.GetShearRatio()))
            << r.what;
        EXPECT_FALSE(res.strNote.IsEmpty()) << r.what;
    }
}

}  // namespace unit_us_steel_check_test
