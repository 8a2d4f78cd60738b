// The Eurocode report exports end to end against the local section database:
// the numbers of the hand calculations in the reports, the reading order and
// errors of the JSON texts, and failures of the section database.
#include "zem_api.h"

#include "report_test_util.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace unit_ec_reports_test {

using report_test::ReadText;
using report_test::ScopedAppData;

namespace {

std::string Take(char* text) {
    if (!text) throw std::runtime_error("no result text");
    std::string s(text);
    delete[] text;
    return s;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A second section-database service serving `csv` (and the answers of the
// JSON object `answers` as they stand, by name), with the certificate of the
// running one; points ZEM_SECTION_DB_URL at it while it lives.
class ScopedSectionService {
public:
    explicit ScopedSectionService(const std::string& csv, const std::string& answers = "{}") {
        const char* ca = std::getenv("ZEM_SECTION_DB_CA");
        const char* url = std::getenv("ZEM_SECTION_DB_URL");
        if (!ca || !url) throw std::runtime_error("the tests run under tools/with_section_db.sh");
        m_oldUrl = url;
        char folder[] = "/tmp/zem-ec-db-XXXXXX";
        if (!::mkdtemp(folder)) throw std::runtime_error("mkdtemp failed");
        m_folder = folder;
        std::ofstream(m_folder + "/sections.csv") << csv;
        std::ofstream(m_folder + "/answers.json") << answers;
        const std::string ready = m_folder + "/port";
        const std::string state = std::filesystem::path(ca).parent_path().string();
        const std::string script = std::string(ZEM_SOURCE_DIR) + "/tools/section_db_service.py";
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execlp("python3", "python3", script.c_str(), "--port", "0", "--state-dir", state.c_str(), "--data",
                     (m_folder + "/sections.csv").c_str(), "--answers", (m_folder + "/answers.json").c_str(),
                     "--ready-file", ready.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // A loaded machine may take many seconds to start python; wait while
        // the service lives, up to a minute.
        bool exited = false;
        for (int i = 0; i < 1200 && !std::filesystem::exists(ready); ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                exited = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::string port = exited ? std::string() : ReadText(ready);
        if (port.empty()) {
            // The destructor does not run for a constructor that throws: end
            // the service here, or it outlives the test holding its output.
            if (!exited && m_pid > 0) {
                ::kill(m_pid, SIGTERM);
                ::waitpid(m_pid, nullptr, 0);
            }
            std::error_code ec;
            std::filesystem::remove_all(m_folder, ec);
            throw std::runtime_error("second section service did not start");
        }
        ::setenv("ZEM_SECTION_DB_URL", ("https://127.0.0.1:" + port + "/backend/wgsd/dbase/sections/codes/").c_str(), 1);
    }
    ~ScopedSectionService() {
        ::setenv("ZEM_SECTION_DB_URL", m_oldUrl.c_str(), 1);
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

private:
    std::string m_folder, m_oldUrl;
    pid_t m_pid = -1;
};

struct MemberTexts {
    std::string material = R"({"code":"EN10025","name":"S235"})";
    std::string section = R"({"shape":"H","name":"HD 260x54.1"})";
    std::string forces = R"({"Fz":{"value":-300,"unit":"kN"},"Mx":{"value":60,"unit":"kN.m"},)"
                         R"("My":{"value":0,"unit":"kN.m"},"Vx":{"value":0,"unit":"kN"},"Vy":{"value":40,"unit":"kN"}})";
    std::string lengths = R"({"l_x":{"value":4,"unit":"m"},"l_y":{"value":4000,"unit":"mm"},)"
                          R"("l_t":{"value":4,"unit":"m"},"l_b":{"value":400,"unit":"cm"}})";
    std::string factors = R"({"kx":1.0,"ky":1.0})";
    std::string coefficients = R"({"c1":1.0,"c_mx":1.0,"c_my":1.0,"c_mlt":1.0})";
    char* Run() const {
        return Report_EC3_BeamColumn(material.c_str(), section.c_str(), forces.c_str(), lengths.c_str(),
                                     factors.c_str(), coefficients.c_str());
    }
};

struct BoltTexts {
    std::string member1 = R"({"matl":{"code":"EN10025","name":"S275"},"sect":{"name":"HE 500 A"}})";
    std::string member2 = R"({"matl":{"name":"S275"},"sect":{"name":"IPE 300"}})";
    std::string plate = R"({"matl":{"name":"S275"},"thk":{"value":10,"unit":"mm"},"bolt_num":3})";
    std::string connection = R"({"type":"Fin Plate - Beam to Beam"})";
    std::string bolt = R"({"matl":{"name":"8.8"},"name":"M20"})";
    std::string weld = R"({"matl":{"name":"E42"},"length":{"value":6,"unit":"mm"}})";
    char* Run() const {
        return Report_EC3_BoltConnection(member1.c_str(), member2.c_str(), plate.c_str(), connection.c_str(),
                                         bolt.c_str(), weld.c_str());
    }
};

struct CompositeTexts {
    std::string beam = R"({"matl":{"code":"EN10025","name":"S355"},"sect":{"name":"IPE 400"}})";
    std::string studs = R"({"bolt":{"name":"SD1 19"},"num":1,"space":{"value":150,"unit":"mm"},"length":{"value":100,"unit":"mm"}})";
    std::string slab = R"({"thickness":{"value":130,"unit":"mm"}})";
    std::string geometry = R"({"spacing":{"value":3,"unit":"m"},"span":{"value":9,"unit":"m"}})";
    std::string loads = R"({"construction":{"value":2.25,"unit":"kN/m"},"live":{"value":9,"unit":"kN/m"},)"
                        R"("finish":{"value":3,"unit":"N/mm"}})";
    char* Run() const {
        return Report_EC4_CompositedBeam(beam.c_str(), studs.c_str(), slab.c_str(), geometry.c_str(), loads.c_str());
    }
};

}  // namespace

// The member of the hand calculation in en1993_member_test (HD 260x54.1 S235,
// -300 kN, 60 kNm, 40 kN, 4 m), given in mixed units, with the root radius
// r = 24 mm the database gives:
//   A = 6402.5 + (4 - pi) 24^2 = 6896.94 mm2, Nc,Rd = 1620.78 kN
//   Iy = 7980.57 cm4 (fillets at hw/2 - 0.2234 r), Wel,y = 654.15 cm3, Mc,y,Rd = 153.72 kNm
//   flange c/t = (260 - 6.5 - 48)/2/9.5 = 10.82 -> class 3; web c/t = 177/6.5 = 27.23 -> class 1
//   Iz = 2788.05 cm4, It = 30.31 cm4, Iw = 382.58e3 cm6: chi_z = 0.74323, Nb,Rd = 1204.61 kN;
//   chi_y = 0.928 by (6.49) (NEd/Ncr,y = 0.029 <= 0.04 would let y-y buckling be ignored,
//   6.3.1.2(4), but the resistance is the equation's);
//   Mcr = 517.12 kNm (G = E/2.6), lambda_LT = 0.545, chi_LT = 0.941 (6.57), Mb,Rd = 144.68 kNm;
//   MEd/Mcr = 0.116 <= lambda_LT,0^2 = 0.16: the LTB check may be left out (6.3.2.2(4)), and the
//   report says so beside it
//   Table B.2 class 3: kyy = 1.047, kzy = 0.989; (6.61) = 0.1995 + 1.047*0.4147 = 0.634,
//   (6.62) = 0.2490 + 0.989*0.4147 = 0.659; the row's utilisation in load factor form, k_yy and
//   k_zy following N_Ed times s: (6.62)(s) = 0.6637 s - 0.00456 s^2 = 1 at s = 1.522 (r 0.657),
//   (6.61)(s) = 0.6142 s + 0.0195 s^2 = 1 at s = 1.552 (0.644): 0.657
TEST(EC3MemberReport, ReportsTheHandCalculation) {
    ScopedAppData appData;
    const std::string path = Take(MemberTexts().Run());
    EXPECT_EQ(appData.File("test.md"), path);
    const std::string md = ReadText(path);
    EXPECT_TRUE(Has(md, "Eurocode3:05")) << md;
    EXPECT_TRUE(Has(md, "TW = 6.5 mm, r = R1 = 24.0 mm")) << md;
    EXPECT_TRUE(Has(md, "Section properties (with root fillets, r = 24.0 mm)")) << md;
    EXPECT_TRUE(Has(md, "| A | 6896.9 | mm2 |")) << md;
    EXPECT_TRUE(Has(md, "| I_t | 30.31 | cm4 |")) << md;
    EXPECT_TRUE(Has(md, "| Flange outstand | 10.82 |")) << md;
    EXPECT_TRUE(Has(md, "| Section |  |  | Class 3 |")) << md;
    EXPECT_TRUE(Has(md, "| N_c,Rd | (6.10)/(6.11) | 1620.78 | kN |")) << md;
    EXPECT_TRUE(Has(md, "| M_c,y,Rd | (6.13)-(6.15) | 153.72 | kNm |")) << md;
    EXPECT_TRUE(Has(md, "N_b,Rd = chi_min A fy / gamma_M1 = 1204.61 kN")) << md;
    EXPECT_TRUE(Has(md, "M_cr = 517.12 kNm")) << md;
    // c1 1.0 names end moments: no transverse load, the C2 term has nothing to act on
    EXPECT_TRUE(Has(md, "c1 of end moments: no transverse load")) << md;
    EXPECT_TRUE(Has(md, "chi_LT = 0.941 (6.57)")) << md;
    EXPECT_TRUE(Has(md, "M_b,Rd = chi_LT,mod W_y fy / gamma_M1 = 144.68 kNm (6.55). The check may be left out by 6.3.2.2(4)")) << md;
    // the row the clause lets be left out gives the bending check's ratio,
    // M_Ed/M_c,y,Rd = 60/153.72, as the design code's item does
    EXPECT_TRUE(Has(md, "| Lateral-torsional buckling | 6.3.2 | 0.390 | 1.00 | not required | may be left out by 6.3.2.2(4)")) << md;
    EXPECT_TRUE(Has(md, "(6.61) = 0.634, (6.62) = 0.659")) << md;
    EXPECT_TRUE(Has(md, "| Member interaction N + M | 6.3.3 (6.61)/(6.62), Annex B | 0.657 | 1.00 | OK |  |")) << md;
}

// An answer without a root radius (R1 = 0) keeps the three-plate section of
// en1993_member_test and says so.
TEST(EC3MemberReport, SectionWithoutRootRadiusIsThreePlates) {
    ScopedAppData appData;
    ScopedSectionService service(
        "series,name,h_mm,b_mm,tw_mm,tf_mm,r_mm,mass_kg_per_m,area_cm2\n"
        "HD,HD 260x54.1,244,260,6.5,9.5,0,54.1,69.0\n");
    const std::string md = ReadText(Take(MemberTexts().Run()));
    EXPECT_TRUE(Has(md, "The database gives no root radius R1")) << md;
    EXPECT_TRUE(Has(md, "root fillets are not included")) << md;
    EXPECT_TRUE(Has(md, "Section properties (without fillets)")) << md;
    EXPECT_TRUE(Has(md, "| N_c,Rd | (6.10)/(6.11) | 1504.59 | kN |")) << md;
    EXPECT_TRUE(Has(md, "| M_c,y,Rd | (6.13)-(6.15) | 142.77 | kNm |")) << md;
    EXPECT_TRUE(Has(md, "(6.61) = 0.685, (6.62) = 0.705")) << md;  // as en1993_member_test
}

// The export gives kc of Table 6.6 from the user's moment factors, as the
// design code's check derives it from the diagram: IPE 400 S355 at 6 m under
// end moments 200 and 0 kN·m (psi = 0: c1 1.879, c_mx = c_mlt 0.6) gets
// kc = 1/1.33 and M_b,Rd = 321.6 kN·m (hand values in en1993_member_paths_test);
// f = 1 gave 286.2 kN·m. With c_mlt 1.0 the factors name no common psi and
// kc stays 1 (the larger psi, the safe side).
TEST(EC3MemberReport, KcFromTheMomentFactors) {
    ScopedAppData appData;
    MemberTexts t;
    t.material = R"({"code":"EN10025","name":"S355"})";
    t.section = R"({"shape":"H","name":"IPE 400"})";
    t.forces = R"({"Fz":{"value":0,"unit":"kN"},"Mx":{"value":200,"unit":"kN.m"},)"
               R"("My":{"value":0,"unit":"kN.m"},"Vx":{"value":0,"unit":"kN"},"Vy":{"value":300,"unit":"kN"}})";
    t.lengths = R"({"l_x":{"value":6,"unit":"m"},"l_y":{"value":6,"unit":"m"},)"
                R"("l_t":{"value":6,"unit":"m"},"l_b":{"value":6,"unit":"m"}})";
    t.coefficients = R"({"c1":1.879,"c_mx":0.6,"c_my":1.0,"c_mlt":0.6})";
    std::string md = ReadText(Take(t.Run()));
    EXPECT_TRUE(Has(md, "k_c = 0.752 (Table 6.6)")) << md;
    EXPECT_TRUE(Has(md, "M_b,Rd = chi_LT,mod W_y fy / gamma_M1 = 321.60 kNm")) << md;
    t.coefficients = R"({"c1":1.879,"c_mx":0.6,"c_my":1.0,"c_mlt":1.0})";
    md = ReadText(Take(t.Run()));
    EXPECT_TRUE(Has(md, "k_c = 1.000 (Table 6.6), f = 1.000")) << md;
    EXPECT_TRUE(Has(md, "M_b,Rd = chi_LT,mod W_y fy / gamma_M1 = 286.19 kNm")) << md;
}

// A c1 of a transverse load (ENV 1993-1-1 Table F.1.2, k = 1) without its
// load height, which the texts never give: M_cr takes the load on its
// destabilising side, the top flange of a gravity load, z_g = h/2. IPE 600
// S355 at l_b 4 m (I_z 3387 cm4, I_t 165.4 cm4, I_w 2846e3 cm6, G = E/2.6;
// python): c1 1.132 of the uniform load, C2 0.459, z_g 300 mm: M_cr =
// 1130.35 kN·m (1680.42 with the load at the shear centre); c1 1.0 of uniform
// moment has no transverse load: 1484.47 kN·m.
TEST(EC3MemberReport, ATransverseLoadActsOnItsDestabilisingSide) {
    ScopedAppData appData;
    MemberTexts t;
    t.material = R"({"code":"EN10025","name":"S355"})";
    t.section = R"({"shape":"H","name":"IPE 600"})";
    t.forces = R"({"Fz":{"value":0,"unit":"kN"},"Mx":{"value":400,"unit":"kN.m"},)"
               R"("My":{"value":0,"unit":"kN.m"},"Vx":{"value":0,"unit":"kN"},"Vy":{"value":100,"unit":"kN"}})";
    t.lengths = R"({"l_x":{"value":4,"unit":"m"},"l_y":{"value":4,"unit":"m"},)"
                R"("l_t":{"value":4,"unit":"m"},"l_b":{"value":4,"unit":"m"}})";
    t.coefficients = R"({"c1":1.132,"c_mx":1.0,"c_my":1.0,"c_mlt":1.0})";
    std::string md = ReadText(Take(t.Run()));
    EXPECT_TRUE(Has(md, "M_cr = 1130.3")) << md;
    EXPECT_TRUE(Has(md, "a transverse load (C2 = 0.459) on its destabilising side, z_g = 300.0 mm")) << md;
    t.coefficients = R"({"c1":1.0,"c_mx":1.0,"c_my":1.0,"c_mlt":1.0})";
    md = ReadText(Take(t.Run()));
    EXPECT_TRUE(Has(md, "M_cr = 1484.4")) << md;
    EXPECT_TRUE(Has(md, "c1 of end moments: no transverse load")) << md;
    // A c1 within two-decimal rounding of a row of Table F.1.2 may be that
    // load, or a later table's: the largest C2 of the rows it may round from
    // (python, (F.2), as above, with the catalogue's rounded I_t and I_w:
    // the report's own plates give M_cr within 1e-4 of it). 1.56 rounds from
    // 1.563 (psi = 1/4) and 1.565 (point load, ends fixed): C2 1.267; 1.563
    // to three decimals is the end-moment row.
    struct Case { const char* c1; double mcr; const char* reading; };
    const Case cases[] = {
        {"1.13", 1128.357, "a transverse load (C2 = 0.459)"},   // 1677.45 read as end moments
        {"1.36", 1258.593, "a transverse load (C2 = 0.553)"},   // 2018.88
        // 1.348 of the later tables' mid-span point load (C2 0.630), rounded
        {"1.35", 1176.042, "a transverse load (C2 = 0.630)"},   // 2004.03
        {"1.56", 881.381, "a transverse load (C2 = 1.267)"},    // 2315.77
        {"1.563", 2320.224, "c1 of end moments: no transverse load"},
    };
    for (const Case& c : cases) {
        t.coefficients = std::string(R"({"c1":)") + c.c1 + R"(,"c_mx":1.0,"c_my":1.0,"c_mlt":1.0})";
        md = ReadText(Take(t.Run()));
        const std::size_t at = md.find("M_cr = ");
        ASSERT_NE(std::string::npos, at) << md;
        EXPECT_NEAR(c.mcr, std::stod(md.substr(at + 7)), 1e-4 * c.mcr) << c.c1 << "\n" << md;
        EXPECT_TRUE(Has(md, c.reading)) << c.c1 << "\n" << md;
    }
}

// A rolled section past Table 3.1's last column (t > 80 mm) takes fy of its
// product standard (3.2.1(1)a): HD 400x744 S355, tf = 88.9 mm, EN 10025-2
// Table 7 at 80 < t <= 100 mm: fy = 315, fu = 470 MPa.
//   A = 2·432·88.9 + (498 − 2·88.9)·55.6 + (4 − π)·15² = 94805.9 mm²
//   flange c/t = (432 − 55.6 − 30)/2/88.9 = 1.95: class 1
//   N_pl,Rd = 94805.9 · 315 = 29863.85 kN
TEST(EC3MemberReport, SectionsThickerThanTable31TakeTheProductStandard) {
    ScopedAppData appData;
    MemberTexts t;
    t.material = R"({"code":"EN10025","name":"S355"})";
    t.section = R"({"shape":"H","name":"HD 400x744"})";
    const std::string md = ReadText(Take(t.Run()));
    EXPECT_TRUE(Has(md, "EN 10025-2 Table 7; S420, S460 the lesser of EN 10025-3 and -4 Table 4), t = 88.9 mm): fy | 315.0 | MPa |")) << md;
    EXPECT_TRUE(Has(md, "| fu | 470.0 | MPa |")) << md;
    EXPECT_TRUE(Has(md, "| A | 94805.9 | mm2 |")) << md;
    EXPECT_TRUE(Has(md, "| N_pl,Rd = A fy / gamma_M0 | (6.6) | 29863.85 | kN |")) << md;
}

TEST(EC3MemberReport, ReadErrorsLeaveBeforeTheCheck) {
    ScopedAppData appData;
    MemberTexts t;
    t.forces = R"({"Fz":{"value":-300,"unit":"kN"},"Mx":{"value":60}})";  // "Mx" lacks "unit"
    try {
        t.Run();
        FAIL() << "no exception";
    } catch (const nlohmann::json::type_error& e) {
        EXPECT_EQ(302, e.id);
        EXPECT_STREQ("Report_EC3_BeamColumn: argument 'forces': [json.exception.type_error.302] forces.Mx.unit: type "
                     "must be string, but is null",
                     e.what());
    }
    struct Row { std::string MemberTexts::*field; std::string text; } rows[] = {
        {&MemberTexts::factors, R"({"kx":true,"ky":1})"},          // 302 boolean
        {&MemberTexts::lengths, R"([])"},                          // 305 on an array
        {&MemberTexts::coefficients, R"({"c1":1,"c_mx":1,"c_my":1,"c_mlt":1,})"},  // parse error
    };
    for (const Row& row : rows) {
        MemberTexts bad;
        bad.*(row.field) = row.text;
        EXPECT_THROW(bad.Run(), nlohmann::json::exception) << row.text;
    }
    MemberTexts unit;
    unit.lengths = R"({"l_x":{"value":4,"unit":"furlong"},"l_y":{"value":4,"unit":"m"},"l_t":{"value":4,"unit":"m"},"l_b":{"value":4,"unit":"m"}})";
    EXPECT_THROW(unit.Run(), std::invalid_argument);
    // Grades: one the tables lack, one of another standard (EN 1993-1-1
    // Table 3.1 holds the EN 10025 grades), one the tables spell otherwise.
    struct GradeRow { const char* material; const char* message; } grades[] = {
        {R"({"code":"EN10025","name":"S999"})", "steel grade \"S999\" of standard \"EN10025\" is not in the material tables"},
        {R"({"code":"ASTM","name":"A992"})", "steel material \"A992\" of standard \"ASTM\" is no EN grade"},
        {R"({"code":"EN10025","name":"s355"})",
         "steel grade \"s355\" of standard \"EN10025\" is not in the material tables; did you mean grade \"S355\"?"},
        {R"({"code":"en10025 ","name":"S355"})",
         "steel grade \"S355\" of standard \"en10025 \" is not in the material tables; did you mean standard \"EN10025\"?"},
    };
    for (const GradeRow& g : grades) {
        MemberTexts grade;
        grade.material = g.material;
        const std::string text = ThrownText<std::invalid_argument>([&] { grade.Run(); });
        EXPECT_TRUE(Has(text, g.message)) << text;
    }
    EXPECT_FALSE(std::filesystem::exists(appData.File("test.md")));
}

// Sections the database does not hold or answers badly, and an unreachable
// database, raise instead of reporting zeros: a section it does not hold as
// a refusal, a database that cannot be reached as ZEM_SectionDatabaseError.
TEST(EC3MemberReport, SectionDatabaseFailuresRaise) {
    ScopedAppData appData;
    // The refusal names the export, the argument, the member, the section and why no record came.
    MemberTexts missing;
    missing.section = R"({"shape":"H","name":"HD 999x1"})";
    EXPECT_EQ("Report_EC3_BeamColumn: argument 'section': section.name: section \"HD 999x1\": no record of it in "
              "the section database (EN 10365:2017, H_Section): section database answered HTTP 404 (not found)",
              ThrownText<std::invalid_argument>([&] { missing.Run(); }));
    {
        ScopedEnv unreachable("ZEM_SECTION_DB_URL", "https://127.0.0.1:9/backend/wgsd/dbase/sections/codes/");
        const std::string member = ThrownText<ZEM_SectionDatabaseError>([] { MemberTexts().Run(); });
        EXPECT_TRUE(Has(member, "section.name: section \"HD 260x54.1\": the section database gave no answer: "
                                "curl_easy_perform() failed"))
            << member;
        EXPECT_TRUE(Has(ThrownText<ZEM_SectionDatabaseError>([] { BoltTexts().Run(); }), "member1.sect.name: section \"HE 500 A\""));
        EXPECT_TRUE(Has(ThrownText<ZEM_SectionDatabaseError>([] { CompositeTexts().Run(); }), "beam.sect.name: section \"IPE 400\""));
    }
    EXPECT_FALSE(std::filesystem::exists(appData.File("test.md")));
    EXPECT_FALSE(std::filesystem::exists(appData.File("test.xlsx")));
}

// Dimensions that describe no I section are refused before any check.
TEST(EC3MemberReport, ImplausibleSectionDimensionsRaise) {
    ScopedAppData appData;
    ScopedSectionService service(
        "series,name,h_mm,b_mm,tw_mm,tf_mm,r_mm,mass_kg_per_m,area_cm2\n"
        "HD,THICK FLANGES,100,260,6.5,50,24,1,1\n"    // 2 TF1 = H
        "HD,WIDE WEB,244,6,6.5,9.5,24,1,1\n"          // TW > B1
        "HD,ZERO,0,260,6.5,9.5,24,1,1\n"
        "HD,HUGE FILLETS,244,260,6.5,9.5,120,1,1\n"  // 2 TF1 + 2 R1 > H
        "HD,TINY,1e-300,1e-300,1e-300,1e-300,0,1,1\n"   // no physical size
        "HD,VAST,1e20,260,6.5,9.5,24,1,1\n"
        "HD,HD 260x54.1,244,260,6.5,9.5,24,54.1,69.0\n"
        "HE,HE 500 A,490,300,12.0,23.0,27,155.0,198.0\n");
    for (const char* name : {"THICK FLANGES", "WIDE WEB", "ZERO", "HUGE FILLETS", "TINY", "VAST"}) {
        MemberTexts m;
        m.section = std::string(R"({"shape":"H","name":")") + name + R"("})";
        EXPECT_THROW(m.Run(), ZEM_SectionDatabaseError) << name;
        BoltTexts b;
        b.member2 = std::string(R"({"matl":{"name":"S275"},"sect":{"name":")") + name + R"("}})";
        EXPECT_THROW(b.Run(), ZEM_SectionDatabaseError) << name;
        CompositeTexts c;
        c.beam = std::string(R"({"matl":{"code":"EN10025","name":"S355"},"sect":{"name":")") + name + R"("}})";
        EXPECT_THROW(c.Run(), ZEM_SectionDatabaseError) << name;
    }
    EXPECT_NO_THROW(Take(MemberTexts().Run()));
    EXPECT_FALSE(std::filesystem::exists(appData.File("test.xlsx")));
}

// A record is checked before use: it is the section asked for, doubly
// symmetric (every check takes it so), with a root radius of at least 0.
TEST(EC3MemberReport, ASectionRecordIsCheckedBeforeUse) {
    ScopedAppData appData;
    const auto record = [](const char* name, const char* shape) {
        return std::string("[{") + (name ? std::string(R"("Name": ")") + name + R"(", )" : "") + R"("Shape": )" +
               shape + "}]";
    };
    const std::string hd = R"({"H": 244, "B1": 260, "TW": 6.5, "TF1": 9.5, "B2": 260, "TF2": 9.5, "R1": 24})";
    const std::string answers =
        std::string("{") + R"("HE 1000 M": )" +
        record("IPE 100", R"({"H": 100, "B1": 55, "TW": 4.1, "TF1": 5.7, "B2": 55, "TF2": 5.7, "R1": 7})") +
        R"(, "NO NAME": )" + record(nullptr, hd.c_str()) +
        R"(, "MONO B": )" + record("MONO B", R"({"H": 244, "B1": 260, "TW": 6.5, "TF1": 9.5, "B2": 200, "TF2": 9.5})") +
        R"(, "MONO TF": )" + record("MONO TF", R"({"H": 244, "B1": 260, "TW": 6.5, "TF1": 9.5, "B2": 260, "TF2": 12})") +
        R"(, "R NEG": )" + record("R NEG", R"({"H": 244, "B1": 260, "TW": 6.5, "TF1": 9.5, "R1": -3})") +
        R"(, "R TEXT": )" + record("R TEXT", R"({"H": 244, "B1": 260, "TW": 6.5, "TF1": 9.5, "R1": "24"})") +
        R"(, "HD OK": )" + record("HD OK", hd.c_str()) + "}";
    ScopedSectionService service("series,name,h_mm,b_mm,tw_mm,tf_mm,r_mm,mass_kg_per_m,area_cm2\n", answers);
    const struct {
        const char* name;
        const char* refusal;
    } rows[] = {
        {"HE 1000 M", R"(section "HE 1000 M": the section database's answer is no record of it: the answer names "IPE 100")"},
        {"NO NAME", R"(section "NO NAME": the section database's answer is no record of it: the answer names no section)"},
        {"MONO B", "B2 = 200 differs from B1 = 260"},
        {"MONO TF", "TF2 = 12 differs from TF1 = 9.5"},
        {"R NEG", "root radius R1 = -3 is no length"},
        {"R TEXT", R"(root radius R1 = "24" is no length)"},
    };
    for (const auto& row : rows) {
        MemberTexts m;
        m.section = std::string(R"({"shape":"H","name":")") + row.name + R"("})";
        try {
            Take(m.Run());
            ADD_FAILURE() << row.name << ": a report was written";
        } catch (const ZEM_SectionDatabaseError& e) {
            EXPECT_TRUE(Has(e.what(), row.refusal)) << e.what();
        }
        // The US export refuses it too, rather than taking it as no section.
        EXPECT_THROW(Take(Calc_Steel(R"({"code":"ASTM","name":"A992"})",
                                     (std::string(R"({"shape":"H","name":")") + row.name + R"("})").c_str(),
                                     R"({"Fz":{"value":-1000},"Mx":{"value":0},"My":{"value":0},"Vx":{"value":0},"Vy":{"value":0}})")),
                     ZEM_SectionDatabaseError)
            << row.name;
    }
    MemberTexts ok;
    ok.section = R"({"shape":"H","name":"HD OK"})";
    EXPECT_NO_THROW(Take(ok.Run()));
}

// The member checks take a bar: a member shorter than its section is deep
// is refused, naming both.
TEST(EC3MemberReport, AMemberShorterThanItsDepthIsRefused) {
    ScopedAppData appData;
    MemberTexts m;  // HD 260x54.1: h = 244 mm
    m.lengths = R"({"l_x":{"value":0.2,"unit":"m"},"l_y":{"value":0,"unit":"m"},"l_t":{"value":240,"unit":"mm"},"l_b":{"value":0,"unit":"m"}})";
    try {
        Take(m.Run());
        ADD_FAILURE() << "a report was written";
    } catch (const std::invalid_argument& e) {
        EXPECT_TRUE(Has(e.what(), "Report_EC3_BeamColumn: argument 'lengths': lengths.l_t = 240 mm, the member's longest "
                                  "length, is shorter than its section is deep (244 mm)"))
            << e.what();
    }
    m.lengths = R"({"l_x":{"value":0.25,"unit":"m"},"l_y":{"value":0,"unit":"m"},"l_t":{"value":0,"unit":"mm"},"l_b":{"value":0,"unit":"m"}})";
    EXPECT_NO_THROW(Take(m.Run()));
    CompositeTexts c;  // IPE 400: h = 400 mm
    c.geometry = R"({"spacing":{"value":3,"unit":"m"},"span":{"value":0.39,"unit":"m"}})";
    EXPECT_THROW(Take(c.Run()), std::invalid_argument);
}

// A length left at 0 is a length not given: the buckling check it governs
// gives no verdict where its force is present, and the report says which
// length is missing rather than read 0 as a member restrained everywhere
// (N_cr and M_cr infinite or 0, chi 1). The hand calculation's member
// (HD 260x54.1 S235, -300 kN, 60 kNm, 40 kN).
TEST(EC3MemberReport, ALengthLeftAtZeroGivesNoBucklingVerdict) {
    ScopedAppData appData;
    MemberTexts m;
    m.lengths = R"({"l_x":{"value":0,"unit":"m"},"l_y":{"value":0,"unit":"m"},"l_t":{"value":0,"unit":"m"},"l_b":{"value":0,"unit":"m"}})";
    std::string md = ReadText(Take(m.Run()));
    EXPECT_TRUE(Has(md, "Result: no verdict on the member: member buckling not checked where a length is 0 (not "
                        "given): Flexural and torsional buckling (6.3.1), Lateral-torsional buckling (6.3.2), Member "
                        "interaction N + M (6.3.3 (6.61)/(6.62), Annex B). The checks made are all satisfied; governing: "))
        << md;
    EXPECT_FALSE(Has(md, "satisfies all checks")) << md;
    EXPECT_TRUE(Has(md, "| Flexural and torsional buckling | 6.3.1 | - | 1.00 | not checked | not checked: no length "
                        "given (L_cr,y = 0, L_cr,z = 0, L_cr,T = 0) |"))
        << md;
    EXPECT_TRUE(Has(md, "| Lateral-torsional buckling | 6.3.2 | - | 1.00 | not checked | not checked: no length given (L_LT = 0) |"))
        << md;
    EXPECT_TRUE(Has(md, "Lateral-torsional buckling (6.3.2): not checked: no length given (L_LT = 0); no verdict.")) << md;
    EXPECT_FALSE(Has(md, "M_cr =")) << md;
    EXPECT_FALSE(Has(md, "chi_LT =")) << md;
    EXPECT_FALSE(Has(md, "N_b,Rd =")) << md;

    // Only the length between lateral restraints missing: 6.3.1 keeps its
    // verdict (N_b,Rd of the hand calculation), 6.3.2 and 6.3.3 give none.
    m.lengths = R"({"l_x":{"value":4,"unit":"m"},"l_y":{"value":4,"unit":"m"},"l_t":{"value":4,"unit":"m"},"l_b":{"value":0,"unit":"m"}})";
    md = ReadText(Take(m.Run()));
    EXPECT_TRUE(Has(md, "N_b,Rd = chi_min A fy / gamma_M1 = 1204.61 kN")) << md;
    EXPECT_TRUE(Has(md, "| Member interaction N + M | 6.3.3 (6.61)/(6.62), Annex B | - | 1.00 | not checked | not "
                        "checked: no length given (L_LT = 0) |"))
        << md;

    // No compression: 6.3.1 has nothing to check whatever its lengths, and
    // 6.3.3 needs only chi_LT.
    m.forces = R"({"Fz":{"value":0,"unit":"kN"},"Mx":{"value":60,"unit":"kN.m"},"My":{"value":0,"unit":"kN.m"},"Vx":{"value":0,"unit":"kN"},"Vy":{"value":40,"unit":"kN"}})";
    m.lengths = R"({"l_x":{"value":0,"unit":"m"},"l_y":{"value":0,"unit":"m"},"l_t":{"value":0,"unit":"m"},"l_b":{"value":4,"unit":"m"}})";
    md = ReadText(Take(m.Run()));
    EXPECT_TRUE(Has(md, "Result: the member satisfies all checks;")) << md;
    EXPECT_TRUE(Has(md, "| Flexural and torsional buckling | 6.3.1 | 0.000 | 1.00 | not required |")) << md;
    EXPECT_TRUE(Has(md, "M_cr = 517.12 kNm")) << md;
}

// The texts say nothing of bracing: an effective-length factor left at 0
// is not given, and the member may sway, whose K (EN 1993-1-1 5.2.2(3)(c),
// (8): the sway mode's buckling length) has no upper end. So, as for a
// length of 0, the buckling checks it governs get no verdict under
// compression, saying so (it read 1.0: N_b,Rd 1204.61 kN at 4 m); the
// lateral-torsional buckling, which reads L_LT alone, keeps its verdict.
// The hand calculation's member (HD 260x54.1 S235, -300 kN, 60 kNm, 40 kN).
TEST(EC3MemberReport, AFactorLeftAtZeroGivesNoBucklingVerdict) {
    ScopedAppData appData;
    MemberTexts m;
    m.lengths = R"({"l_x":{"value":4,"unit":"m"},"l_y":{"value":4,"unit":"m"},"l_t":{"value":4,"unit":"m"},"l_b":{"value":4,"unit":"m"}})";
    m.factors = R"({"kx":0,"ky":1.0})";
    std::string md = ReadText(Take(m.Run()));
    EXPECT_TRUE(Has(md, "| Flexural and torsional buckling | 6.3.1 | - | 1.00 | not checked | not checked: no length "
                        "given (L_cr,y: kx effective length factor not given (the member may sway)) |"))
        << md;
    EXPECT_TRUE(Has(md, "| Member interaction N + M | 6.3.3 (6.61)/(6.62), Annex B | - | 1.00 | not checked | not "
                        "checked: no length given (L_cr,y: kx effective length factor not given (the member may sway)) |"))
        << md;
    EXPECT_TRUE(Has(md, "| L_cr,y = kx l_x | not given | mm |")) << md;
    EXPECT_TRUE(Has(md, "M_cr = ")) << md;
    EXPECT_FALSE(Has(md, "N_b,Rd =")) << md;

    // No compression: neither check reads the factor.
    m.forces = R"({"Fz":{"value":0,"unit":"kN"},"Mx":{"value":60,"unit":"kN.m"},"My":{"value":0,"unit":"kN.m"},"Vx":{"value":0,"unit":"kN"},"Vy":{"value":40,"unit":"kN"}})";
    md = ReadText(Take(m.Run()));
    EXPECT_TRUE(Has(md, "Result: the member satisfies all checks;")) << md;
}

// A fillet weld's leg no larger than the thinner part it joins: the fin
// plate, or the part of the support it is welded to (HE 500 A: web 12 mm
// for a beam-to-beam connection, flange 23 mm for a beam-to-column one), and
// no smaller than a 3 mm throat (EN 1993-1-8 4.5.2(2): a leg of 3 sqrt 2 = 4.24 mm).
TEST(EC3BoltReport, AWeldLegLargerThanTheThinnerPartJoinedIsRefused) {
    struct Row {
        const char* type;
        double plate, leg;
        const char* refusal;  // empty: accepted
    };
    const Row rows[] = {
        {"Fin Plate - Beam to Beam", 15, 13, "fillet weld leg 13 mm is larger than the thinner part it joins (the supporting web 12 mm)"},
        {"Fin Plate - Beam to Beam", 15, 12, ""},
        {"Fin Plate - Beam to Beam", 6, 6.5, "fillet weld leg 6.5 mm is larger than the fin plate it joins (6 mm thick)"},
        {"Fin Plate - Beam to Column", 10, 9.5, ""},
        {"Fin Plate - Beam to Column", 8, 8.5, "fillet weld leg 8.5 mm is larger than the fin plate it joins (8 mm thick)"},
        {"Fin Plate - Beam to Column", 25, 24, "fillet weld leg 24 mm is larger than the thinner part it joins (the column flange 23 mm)"},
        {"Fin Plate - Beam to Beam", 10, 3, "fin plate: the fillet weld leg 3 mm gives a throat a = s / sqrt 2 = 2.1213203435596424 mm, below the least throat of 3 mm (EN 1993-1-8 4.5.2(2))"},
        {"Fin Plate - Beam to Column", 10, 4.25, ""},
    };
    ScopedAppData appData;
    for (const Row& r : rows) {
        BoltTexts b;
        b.connection = std::string(R"({"type":")") + r.type + R"("})";
        b.plate = R"({"matl":{"name":"S275"},"thk":{"value":)" + std::to_string(r.plate) + R"(,"unit":"mm"},"bolt_num":3})";
        b.weld = R"({"matl":{"name":"E42"},"length":{"value":)" + std::to_string(r.leg) + R"(,"unit":"mm"}})";
        SCOPED_TRACE(std::string(r.type) + ", plate " + std::to_string(r.plate) + ", leg " + std::to_string(r.leg));
        if (!*r.refusal) {
            EXPECT_NO_THROW(Take(b.Run()));
            continue;
        }
        try {
            Take(b.Run());
            ADD_FAILURE() << "a report was written";
        } catch (const std::invalid_argument& e) {
            EXPECT_TRUE(Has(e.what(), r.refusal)) << e.what();
        }
    }
}

// An answer holding a NUL byte is refused, not read up to the NUL: the
// service's "__nul__" is HD 260x54.1 followed by a NUL and more text.
TEST(EC3MemberReport, AnAnswerWithANulByteIsRefused) {
    ScopedAppData appData;
    MemberTexts m;
    m.section = R"({"shape":"H","name":"__nul__"})";
    try {
        Take(m.Run());
        ADD_FAILURE() << "a report was written";
    } catch (const ZEM_SectionDatabaseError& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("holds a NUL byte at offset")) << e.what();
    }
    // The US export refuses it alike (every export: SectionRecords below).
    EXPECT_THROW(Take(Calc_Steel(R"({"code":"ASTM","name":"A992"})", R"({"shape":"H","name":"__nul__"})",
                                 R"({"Fz":{"value":-1000},"Mx":{"value":0},"My":{"value":0},"Vx":{"value":0},"Vy":{"value":0}})")),
                 ZEM_SectionDatabaseError);
    EXPECT_FALSE(std::filesystem::exists(appData.File("test.md")));
}

// The engine's refusals reach the caller naming the export, the argument
// and the member that held the value, as the schema's refusals do. Each row
// changes one text of an accepted example; the refusal starts with `start`
// and holds the check's own words `says`.
TEST(EngineRefusals, NameTheExportTheArgumentAndTheMember) {
    ScopedAppData appData;
    struct Row {
        std::function<char*()> call;
        const char* start;
        const char* says;
    };
    BoltTexts weld, throat, bolts, bolt, filler, plateGrade, bolt1, deep;
    weld.weld = R"({"matl":{"name":"E42"},"length":{"value":11,"unit":"mm"}})";  // the fin plate is 10 mm
    throat.weld = R"({"matl":{"name":"E42"},"length":{"value":4,"unit":"mm"}})";  // a = 4 / sqrt 2 = 2.83 mm < 3 mm
    deep.member2 = R"({"matl":{"name":"S275"},"sect":{"name":"IPE 600"}})";  // 600 mm deep on HE 500 A's 390 mm of web
    bolts.plate = R"({"matl":{"name":"S275"},"thk":{"value":10,"unit":"mm"},"bolt_num":4})";  // 3 fit IPE 300's web
    bolt1.plate = R"({"matl":{"name":"S275"},"thk":{"value":10,"unit":"mm"},"bolt_num":0})";
    bolt.bolt = R"({"matl":{"name":"8.8"},"name":"M99"})";
    filler.weld = R"({"matl":{"name":"E99"},"length":{"value":6,"unit":"mm"}})";
    plateGrade.plate = R"({"matl":{"name":"A992"},"thk":{"value":10,"unit":"mm"},"bolt_num":3})";
    MemberTexts grade;
    grade.material = R"({"code":"EN10025","name":"A992"})";
    CompositeTexts spacing, tall, narrow, crowded;
    spacing.studs = R"({"bolt":{"name":"SD1 19"},"num":1,"space":{"value":80,"unit":"mm"},"length":{"value":100,"unit":"mm"}})";
    tall.studs = R"({"bolt":{"name":"SD1 19"},"num":1,"space":{"value":150,"unit":"mm"},"length":{"value":120,"unit":"mm"}})";
    narrow.geometry = R"({"spacing":{"value":0.1,"unit":"m"},"span":{"value":9,"unit":"m"}})";
    crowded.studs = R"({"bolt":{"name":"SD1 19"},"num":9,"space":{"value":150,"unit":"mm"},"length":{"value":100,"unit":"mm"}})";
    const Row rows[] = {
        {[&] { return weld.Run(); }, "Report_EC3_BoltConnection: argument 'weld': weld.length: ", "fillet weld leg"},
        {[&] { return throat.Run(); }, "Report_EC3_BoltConnection: argument 'weld': weld.length: ", "least throat of 3 mm"},
        {[&] { return deep.Run(); },
         "Report_EC3_BoltConnection: argument 'second member': member2.sect.name, argument 'first member': member1.sect.name: ",
         "does not fit the web of the supporting beam"},
        {[&] { return bolts.Run(); }, "Report_EC3_BoltConnection: argument 'plate': plate.bolt_num: ", "do not fit the web"},
        {[&] { return bolt1.Run(); }, "Report_EC3_BoltConnection: argument 'plate': plate.bolt_num", ""},
        {[&] { return bolt.Run(); }, "Report_EC3_BoltConnection: argument 'bolt': bolt.name", "M99"},
        {[&] { return filler.Run(); }, "Report_EC3_BoltConnection: argument 'weld': weld.matl.name", "E99"},
        {[&] { return plateGrade.Run(); }, "Report_EC3_BoltConnection: argument 'plate': plate.matl.name: ", "A992"},
        {[&] { return grade.Run(); }, "Report_EC3_BeamColumn: argument 'material': material.name: ", "A992"},
        {[&] { return spacing.Run(); }, "Report_EC4_CompositedBeam: argument 'studs': studs.space: ", "stud spacing"},
        {[&] { return tall.Run(); },
         "Report_EC4_CompositedBeam: argument 'studs': studs.length, argument 'slab': slab.thickness: ", "does not fit a slab"},
        {[&] { return narrow.Run(); }, "Report_EC4_CompositedBeam: argument 'geometry': geometry.spacing: ", "beam spacing"},
        {[&] { return crowded.Run(); }, "Report_EC4_CompositedBeam: argument 'studs': studs.num: ", "studs per row do not fit"},
    };
    // Each row is refused naming its export, argument and member, and no
    // report file is left behind.
    auto expectRefusals = [&](const auto& table) {
        for (const Row& row : table) {
            const std::string refusal = ThrownText<std::invalid_argument>([&] { Take(row.call()); });
            EXPECT_EQ(0u, refusal.find(row.start)) << refusal;
            EXPECT_TRUE(Has(refusal, row.says)) << refusal;
        }
        EXPECT_FALSE(std::filesystem::exists(appData.File("test.md")));
        EXPECT_FALSE(std::filesystem::exists(appData.File("test.xlsx")));
    };
    expectRefusals(rows);

    // A grade with no strength at the thickness of the part: S460 is given to
    // 200 mm (EN 10025-3, -4 by the grade table's steps), S275 to 250 mm. The
    // plate's thickness is its own member; a member's is its section's
    // thickest part, here a record with 210 mm flanges.
    ScopedSectionService service("series,name,h_mm,b_mm,tw_mm,tf_mm,r_mm,mass_kg_per_m,area_cm2\n"
                                 "IPE,IPE 300,300.0,150,7.1,10.7,15,42.2,53.8\n"
                                 "HE,HE 500 A,490,300,12.0,23.0,27,155.0,198.0\n",
                                 R"({"THICK": [{"Name": "THICK", "Shape": {"H": 1000, "B1": 600, "TW": 120, "TF1": 210, "R1": 30}}]})");
    BoltTexts thickPlate, thickBeam, thickSupport, plate200;
    thickPlate.plate = R"({"matl":{"name":"S460"},"thk":{"value":210,"unit":"mm"},"bolt_num":3})";
    plate200.plate = R"({"matl":{"name":"S460"},"thk":{"value":200,"unit":"mm"},"bolt_num":3})";
    thickBeam.member2 = R"({"matl":{"name":"S460"},"sect":{"name":"THICK"}})";
    thickSupport.member1 = R"({"matl":{"code":"EN10025","name":"S460"},"sect":{"name":"THICK"}})";
    MemberTexts thickMember;
    thickMember.material = R"({"code":"EN10025","name":"S460"})";
    thickMember.section = R"({"shape":"H","name":"THICK"})";
    CompositeTexts thickComposite;
    thickComposite.beam = R"({"matl":{"code":"EN10025","name":"S460"},"sect":{"name":"THICK"}})";
    const Row thick[] = {
        {[&] { return thickPlate.Run(); }, "Report_EC3_BoltConnection: argument 'plate': plate.thk, plate.matl.name: ",
         "steel material \"S460\": no EN 1993-1-1 strength at thickness 210 mm"},
        {[&] { return thickBeam.Run(); },
         "Report_EC3_BoltConnection: argument 'second member': member2.sect.name, member2.matl.name: ", "at thickness 210 mm"},
        {[&] { return thickSupport.Run(); },
         "Report_EC3_BoltConnection: argument 'first member': member1.sect.name, member1.matl.name: ", "at thickness 210 mm"},
        {[&] { return thickMember.Run(); }, "Report_EC3_BeamColumn: argument 'section': section.name, argument 'material': material.name: ",
         "at thickness 210 mm"},
        {[&] { return thickComposite.Run(); }, "Report_EC4_CompositedBeam: argument 'beam': beam.sect.name, beam.matl.name: ",
         "at thickness 210 mm"},
    };
    expectRefusals(thick);
    EXPECT_NO_THROW(Take(plate200.Run()));  // the grade's last step
}

namespace {

// What an export did with a call: the exception it raised (its kind and
// text) or that it returned, and what.
std::string Outcome(const std::function<char*()>& call) {
    try {
        char* text = call();
        if (!text) return "returned null";
        delete[] text;
        return "returned a text";
    } catch (const ZEM_SectionDatabaseError& e) {
        return std::string("database fault: ") + e.what();
    } catch (const nlohmann::json::exception& e) {
        return std::string("json exception ") + std::to_string(e.id) + ": " + e.what();
    } catch (const std::invalid_argument& e) {
        return std::string("invalid_argument: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("other exception: ") + e.what();
    }
}

// The outcome of each of the six exports asking the section database for `name`.
std::vector<std::pair<std::string, std::string>> EveryExportAsks(const std::string& name) {
    const std::string usSection = R"({"shape":"H","name":")" + name + R"("})";
    const char* usForce = R"({"Fz":{"value":-1000},"Mx":{"value":0},"My":{"value":0},"Vx":{"value":0},"Vy":{"value":0}})";
    MemberTexts member;
    member.section = usSection;
    BoltTexts bolt;
    bolt.member1 = R"({"matl":{"code":"EN10025","name":"S275"},"sect":{"name":")" + name + R"("}})";
    CompositeTexts composite;
    composite.beam = R"({"matl":{"code":"EN10025","name":"S355"},"sect":{"name":")" + name + R"("}})";
    testing::internal::CaptureStderr();  // the US exports' line for a section nothing describes
    std::vector<std::pair<std::string, std::string>> out = {
        {"Calc_Steel", Outcome([&] { return Calc_Steel(R"({"code":"ASTM","name":"A992"})", usSection.c_str(), usForce); })},
        {"Report_Steel", Outcome([&] { return Report_Steel(R"({"code":"ASTM","name":"A992"})", usSection.c_str(), usForce); })},
        {"Report_Aluminum_BeamColumn", Outcome([&] {
             return Report_Aluminum_BeamColumn(
                 R"({"code":"AA","matl":"6061-T6","product":"Extrusions"})", usSection.c_str(),
                 R"({"Nz":{"value":-300,"unit":"kN"},"Mx":{"value":0,"unit":"kN.m"},"My":{"value":0,"unit":"kN.m"},)"
                 R"("Vx":{"value":0,"unit":"kN"},"Vy":{"value":0,"unit":"kN"}})",
                 R"({"l_x":{"value":4,"unit":"m"},"l_y":{"value":4,"unit":"m"},"l_b":{"value":4,"unit":"m"}})",
                 R"({"kx":1.0,"ky":1.0})", R"({"c_mx":0.85,"c_my":0.85,"cb":1.0,"m":0})");
         })},
        {"Report_EC3_BeamColumn", Outcome([&] { return member.Run(); })},
        {"Report_EC3_BoltConnection", Outcome([&] { return bolt.Run(); })},
        {"Report_EC4_CompositedBeam", Outcome([&] { return composite.Run(); })},
    };
    testing::internal::GetCapturedStderr();
    return out;
}

}  // namespace

// A malformed record is one fault, of one kind and one text on every export
// but for the export, argument and member that lead it, never taken as no
// record; a section the database does not hold stays "no record": null
// ratios or no report from the US and aluminium exports, the documented
// refusal from the Eurocode ones.
TEST(SectionRecords, AMalformedRecordIsRefusedAlikeByEveryExport) {
    ScopedAppData appData;
    std::string nested = R"({"Name": "NESTED", "Shape": {"H": 400, "B1": 180, "TW": 8.6, "TF1": 13.5}, "deep": )";
    for (int i = 0; i < 71; ++i) nested += "[";
    for (int i = 0; i < 71; ++i) nested += "]";
    nested += "}";
    const std::string answers = std::string("{") +
        R"("NESTED": [)" + nested + "], " +
        R"("H TEXT": [{"Name": "H TEXT", "Shape": {"H": "400", "B1": 180, "TW": 8.6, "TF1": 13.5}}], )" +
        R"("SHAPE ARRAY": [{"Name": "SHAPE ARRAY", "Shape": [400, 180, 8.6, 13.5]}], )" +
        R"("BARE TEXT": "IPE 400", )" +
        R"("NO TW": [{"Name": "NO TW", "Shape": {"H": 400, "B1": 180, "TF1": 13.5}}], )" +
        // R1 = 1000 mm leaves no flat web on H 400 x 180 x 8.6 x 13.5 (2 TF1 + 2 R1 > H)
        R"("ROOT TOO LARGE": [{"Name": "ROOT TOO LARGE", "Shape": {"H": 400, "B1": 180, "TW": 8.6, "TF1": 13.5, "R1": 1000}}], )" +
        R"("FITS": [{"Name": "FITS", "Shape": {"H": 400, "B1": 180, "TW": 8.6, "TF1": 13.5, "R1": 21}}]})";
    // IPE 300: the supported beam of the connection; HD 260x54.1: what "__nul__" answers.
    ScopedSectionService service("series,name,h_mm,b_mm,tw_mm,tf_mm,r_mm,mass_kg_per_m,area_cm2\n"
                                 "IPE,IPE 300,300,150,7.1,10.7,15,42.2,53.8\n"
                                 "HD,HD 260x54.1,244,260,6.5,9.5,24,54.1,69.0\n",
                                 answers);
    // Where each export holds the name: argument and member.
    const std::map<std::string, std::string> where = {
        {"Calc_Steel", "argument 'section': section.name"},
        {"Report_Steel", "argument 'section': section.name"},
        {"Report_Aluminum_BeamColumn", "argument 'section': section.name"},
        {"Report_EC3_BeamColumn", "argument 'section': section.name"},
        {"Report_EC3_BoltConnection", "argument 'first member': member1.sect.name"},
        {"Report_EC4_CompositedBeam", "argument 'beam': beam.sect.name"},
    };
    const struct {
        const char* name;
        const char* fault;  // what every export says of the answer
    } rows[] = {
        {"NESTED", "the answer: JSON nested deeper than 64 levels"},
        {"__nul__", "the answer holds a NUL byte at offset 176"},
        {"H TEXT", "[json.exception.type_error.302] answer[0].Shape.H: type must be number, but is string"},
        {"SHAPE ARRAY", "[json.exception.type_error.305] answer[0].Shape: cannot use operator[] with a string argument with array"},
        {"BARE TEXT", "the answer is no array of records (JSON string)"},
        {"NO TW", "[json.exception.type_error.302] answer[0].Shape.TW: type must be number, but is null"},
        {"ROOT TOO LARGE", "the answer: root radius r leaves no flat web or flange outstand"},
    };
    for (const auto& row : rows) {
        for (const auto& [exportName, outcome] : EveryExportAsks(row.name))
            EXPECT_EQ("database fault: " + exportName + ": " + where.at(exportName) + ": section \"" + row.name +
                          "\": the section database's answer is no record of it: " + row.fault,
                      outcome)
                << row.name;
    }
    // The record that fits is checked by every export.
    for (const auto& [exportName, outcome] : EveryExportAsks("FITS"))
        EXPECT_EQ("returned a text", outcome) << exportName;
    // No record of the section.
    const std::vector<std::pair<std::string, std::string>> missing = EveryExportAsks("HD 999x1");
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const std::string noRecord = "invalid_argument: " + missing[i].first + ": " + where.at(missing[i].first) +
                                     R"(: section "HD 999x1": no record of it in the section database )"
                                     R"((EN 10365:2017, H_Section): section database answered HTTP 404 (not found))";
        EXPECT_EQ(i == 0 ? "returned a text" : i < 3 ? "returned null" : noRecord, missing[i].second) << missing[i].first;
    }
    const std::string ratios = Take(Calc_Steel(R"({"code":"ASTM","name":"A992"})", R"({"shape":"H","name":"HD 999x1"})",
                                               R"({"Fz":{"value":-1000},"Mx":{"value":0},"My":{"value":0},"Vx":{"value":0},"Vy":{"value":0}})"));
    EXPECT_EQ(R"({"AxialRatio":null,"MomentRatio":null,"ShearRatio":null,"InteractionRatio":null})", ratios);
}

// The connection of the hand calculation in en1993_connection_test: IPE 300 on
// HE 500 A, 3 x M20 8.8, 10 mm plate, 8 mm welds, V_Ed = 30 % Vc,Rd, with
// the root fillets of IPE 300 (r = 15): Av,z = 5381.2 - 3210 + (7.1 + 30) 10.7 =
// 2568.2 mm2, Vc,Rd = 2568.2 * 275/sqrt 3 = 407.75 kN, V_Ed = 122.33 kN.
TEST(EC3BoltReport, ReportsTheHandCalculationAndTheBuiltInForce) {
    ScopedAppData appData;
    const std::string md = ReadText(Take(BoltTexts().Run()));
    // The built-in force is the first thing the report says.
    const size_t force = md.find("DESIGN FORCE: built-in capacity-based design shear V_Ed = 30.0 % of the shear resistance");
    ASSERT_NE(std::string::npos, force) << md;
    EXPECT_LT(force, md.find("Design code"));
    EXPECT_TRUE(Has(md, "= 30.0 % x 407.75 kN = 122.33 kN")) << md;
    EXPECT_TRUE(Has(md, "it is NOT a load")) << md;
    EXPECT_TRUE(Has(md, "| Bolt group shear | EN 1993-1-8 3.6.1, Table 3.4, 3.8 | 182.60 | 122.33 | 0.670 | OK |")) << md;
    EXPECT_TRUE(Has(md, "| Bearing on the beam web | EN 1993-1-8 Table 3.4 | 172.52 | 122.33 | 0.709 | OK |")) << md;
    EXPECT_TRUE(Has(md, "| Beam web shear (gross and net) | EN 1993-1-1 6.2.6, EN 1993-1-5 5.2 | 407.75 | 122.33 | 0.300 | OK |")) << md;
    EXPECT_TRUE(Has(md, "| Fin plate block tearing | EN 1993-1-8 3.10.2 (3.10) | 264.88 |")) << md;
    // 6 mm legs, a = 4.243, l_w = 230 - 2a = 221.51 mm (EN 1993-1-8 4.5.1(1)):
    // 430 / (sqrt 3 x 0.85 x 1.25) x 4.243 = 991.32 N/mm over (1/(2 l_w), 3 x 55 / l_w^2)
    // 244.77 kN (the whole 230 mm gave 260.74)
    EXPECT_TRUE(Has(md, "| Fillet welds | EN 1993-1-8 4.5.1, 4.5.3.3 | 244.77 |")) << md;
    EXPECT_TRUE(Has(md, "| weld effective length l_w = h_p - 2 a (4.5.1(1)) (mm) | 221.51 |")) << md;
    EXPECT_TRUE(Has(md, "web of the supporting beam")) << md;
    EXPECT_TRUE(Has(md, "3 x M20 class 8.8")) << md;
    EXPECT_TRUE(Has(md, "| e1 (vertical edge) | 45.0 |")) << md;
    EXPECT_TRUE(Has(md, "| p1 (pitch) | 70.0 |")) << md;
    EXPECT_TRUE(Has(md, "head k = 13.0, nut s = 32.0, nut m = 16.0, washer d2 = 37.0, h = 4.0 mm")) << md;
}

// A grade named without its delivery condition ("S460", not S460N or
// S460M) takes the lesser of EN 1993-1-1 Table 3.1's EN 10025-3 and -4 rows:
// HE 600x399 (648 x 315 x 30 x 54, r 27) S460 on the flange of HE 500 A,
// its 54 mm flange f_y 430, f_u 530 (the N row's 540 was taken). Bearing on
// its 30 mm web, 3 x M20 8.8 (d0 22, e1 = e2 = 45, p1 = 70, z = 55), by hand:
// vertical k1 2.5, alpha_b 70/66 - 0.25 = 0.81061: F_b 2.5 x 0.81061 x 530 x
// 20 x 30 / 1.25 = 515.55 kN; horizontal alpha_b 45/66: 433.64 kN; beta =
// 6 x 55 / (3 x 4 x 70) = 0.39286: 3 / sqrt((1/515.55)^2 + (3 beta/433.64)^2) =
// 898.46 kN (915.41 with 540).
TEST(EC3BoltReport, AGradeWithoutItsDeliveryTakesTheLesserStrength) {
    ScopedAppData appData;
    BoltTexts t;
    t.member2 = R"({"matl":{"name":"S460"},"sect":{"name":"HE 600x399"}})";
    t.connection = R"({"type":"Fin Plate - Beam to Column"})";
    const std::string md = ReadText(Take(t.Run()));
    EXPECT_TRUE(Has(md, "| Supported beam | S460 | 54.0 | 430 | 530 |")) << md;
    EXPECT_TRUE(Has(md, "| Bearing on the beam web | EN 1993-1-8 Table 3.4 | 898.46 |")) << md;
}

TEST(EC3BoltReport, ConnectionTypeBoltsAndCounts) {
    ScopedAppData appData;
    struct Row { std::string type; const char* expect; } types[] = {
        {"Fin Plate - Beam to Beam", "web of the supporting beam"},
        {"Fin Plate - Beam to Column", "flange of the supporting column"},
        {"fin plate - beam to beam", nullptr},
        {"End Plate", nullptr},
        {"", nullptr},
    };
    for (const Row& row : types) {
        BoltTexts t;
        t.connection = R"({"type":")" + row.type + R"("})";
        if (row.expect) {
            EXPECT_TRUE(Has(ReadText(Take(t.Run())), row.expect)) << row.type;
            continue;
        }
        try {  // an unknown type is refused, never taken as the other kind
            delete[] t.Run();
            ADD_FAILURE() << row.type;
        } catch (const std::invalid_argument& e) {
            EXPECT_TRUE(Has(e.what(), "accepted: \"Fin Plate - Beam to Beam\", \"Fin Plate - Beam to Column\"")) << e.what();
        }
    }
    struct Bad { std::string BoltTexts::*field; std::string text; } bad[] = {
        {&BoltTexts::bolt, R"({"matl":{"name":"8.8"},"name":"M14"})"},       // no such bolt in the table
        {&BoltTexts::bolt, R"({"matl":{"name":"12.9"},"name":"M20"})"},      // no such class
        {&BoltTexts::plate, R"({"matl":{"name":"S275"},"thk":{"value":10,"unit":"mm"},"bolt_num":0})"},
        {&BoltTexts::plate, R"({"matl":{"name":"S275"},"thk":{"value":0,"unit":"mm"},"bolt_num":3})"},
        {&BoltTexts::weld, R"({"matl":{"name":"E42"},"length":{"value":-8,"unit":"mm"}})"},
    };
    for (const Bad& row : bad) {
        BoltTexts t;
        t.*(row.field) = row.text;
        EXPECT_THROW(t.Run(), std::invalid_argument) << row.text;
    }
    BoltTexts big;
    big.plate = R"({"matl":{"name":"S275"},"thk":{"value":10,"unit":"mm"},"bolt_num":1e12})";
    EXPECT_THROW(big.Run(), std::invalid_argument);
}

TEST(EC3BoltReport, ABoltCountBeyondTheWebIsRefusedBeforeAnyWork) {
    ScopedAppData appData;
    // IPE 300: 248.6 mm of flat web (300 - 2 x 10.7 - 2 x 15), M20 in 22 mm
    // holes: e1 = 45, p1 = 70 mm, so 90 + 2 x 70 = 230 mm holds three bolts, not four.
    for (const char* count : {"4", "50"}) {
        BoltTexts t;
        t.plate = std::string(R"({"matl":{"name":"S275"},"thk":{"value":10,"unit":"mm"},"bolt_num":)") + count + "}";
        const auto t0 = std::chrono::steady_clock::now();
        try {
            delete[] t.Run();
            ADD_FAILURE() << count;
        } catch (const std::invalid_argument& e) {
            EXPECT_TRUE(Has(e.what(), "bolts do not fit the web of the supported beam")) << e.what();
            EXPECT_TRUE(Has(e.what(), "at most 3 fit")) << e.what();
        }
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 2.0) << count;
        EXPECT_FALSE(std::filesystem::exists(appData.File("test.md"))) << count;
    }
}

TEST(EC4CompositeReport, StudLayoutsNoBeamCanHoldWriteNoReport) {
    ScopedAppData appData;
    for (const char* studs : {R"({"bolt":{"name":"SD1"},"num":1,"space":{"value":1e-6,"unit":"mm"},"length":{"value":100,"unit":"mm"}})",
                              R"({"bolt":{"name":"SD1"},"num":1e9,"space":{"value":150,"unit":"mm"},"length":{"value":100,"unit":"mm"}})",
                              // 50 mm of a 19 mm stud: h_sc / d < 3 (EN 1994-1-1 6.6.3.1(1))
                              R"({"bolt":{"name":"SD1 19"},"num":1,"space":{"value":150,"unit":"mm"},"length":{"value":50,"unit":"mm"}})",
                              // SD1 of no diameter: rows 40 mm apart hold none, 5 d of the least (10 mm) is 50 (6.6.5.7(4))
                              R"({"bolt":{"name":"SD1"},"num":1,"space":{"value":40,"unit":"mm"},"length":{"value":100,"unit":"mm"}})",
                              // the nominal length of "SD1 19x95" is less than the height after welding
                              R"({"bolt":{"name":"SD1 19x95"},"num":1,"space":{"value":150,"unit":"mm"},"length":{"value":100,"unit":"mm"}})"}) {
        CompositeTexts t;
        t.studs = studs;
        EXPECT_THROW(delete[] t.Run(), std::invalid_argument) << studs;
        EXPECT_FALSE(std::filesystem::exists(appData.File("test.xlsx"))) << studs;
    }
}

// The beam of the hand calculation in en1994_compbeam_test, read back from the
// workbook, with the root fillets of IPE 400 (r = 21) and studs "SD1 19"; the
// concrete's class not given, C20/25 gives every composite ratio its worst
// (python of the clauses, each class of C20/25 to C60/75), its aggregate not
// given either: E_cm 0.7 x 30000 = 21000 MPa (sandstone, EN 1992-1-1 3.1.3(2)):
//   A = 8067.8 + (4 - pi) 21^2 = 8446.41 mm2, Npl,a = 2998.46 kN < Nc,f = 0.85*13.333*2250*130 = 3315.00 kN
//   x = 2998457/(0.85*13.333*2250) = 117.587 mm, Mpl,Rd = 2998.46*(130 + 200 - 58.79) = 813.20 kNm
//   P_Rd = 0.29*19^2*sqrt(20*21000)/1.25 = 54.277 kN (Table 3.1's E_cm: 64.874); eta = 30*54.277/2998.46 = 0.54305
//   Wpl,y = 1307.15 cm3, Mpl,a,Rd = 464.04 kNm; MRd = 464.04 + (813.20 - 464.04)*0.54305 = 653.65 kNm
//   wEd = 1.35*(0.65037 + 9.75 + 3) + 1.5*9 = 31.590 N/mm, MEd = 319.85 kNm (ratio 0.4893; at 30000 MPa 0.4631)
//   degree of connection: eta_min (6.12) 1 - (0.75 - 0.03*9) = 0.52 at 9 m, 0.52 / 0.54305 = 0.9575 (at 30000 MPa 0.8011)
//   construction: the fresh concrete 10.14 N/mm variable (EN 1991-1-6 Table 4.2),
//   wEd = 1.35*0.65037 + 1.5*(10.14 + 2.25) = 19.463 N/mm, MEd = 197.06 kNm;
//   Iz = 1317.82 cm4, It = 51.08 cm4, Iw = 490.05e3 cm6: Mcr = 121.56 kNm, lambda_LT = 1.9538,
//   chi_LT = 0.25719, Mb,Rd = 119.35 kNm (ratio 1.6511)
TEST(EC4CompositeReport, WorkbookHoldsTheHandCalculation) {
    ScopedAppData appData;
    const std::string path = Take(CompositeTexts().Run());
    EXPECT_EQ(appData.File("test.xlsx"), path);
    const auto book = report_test::ReadWorkbook(path);
    ASSERT_TRUE(book.contains("Composite stage")) << book.dump();
    const auto* mpl = report_test::FindRow(book["Composite stage"], "M_pl,Rd (full connection)");
    ASSERT_NE(nullptr, mpl);
    EXPECT_NEAR(813.20, (*mpl)[2].get<double>(), 0.005);
    const auto* mrd = report_test::FindRow(book["Composite stage"], "M_Rd (partial connection, linear)");
    ASSERT_NE(nullptr, mrd);
    EXPECT_NEAR(653.65, (*mrd)[2].get<double>(), 0.005);
    const auto* beff = report_test::FindRow(book["Composite stage"], "b_eff = 2 min(L/8, spacing/2)");
    ASSERT_NE(nullptr, beff);
    EXPECT_NEAR(2250.0, (*beff)[2].get<double>(), 1e-9);
    const auto* prd = report_test::FindRow(book["Shear connection"], "P_Rd");
    ASSERT_NE(nullptr, prd);
    EXPECT_NEAR(54.28, (*prd)[2].get<double>(), 0.005);
    const auto* bend = report_test::FindRow(book["Summary"], "Composite stage: bending");
    ASSERT_NE(nullptr, bend);
    EXPECT_NEAR(319.85, (*bend)[2].get<double>(), 0.005);
    EXPECT_NEAR(0.4893, (*bend)[5].get<double>(), 0.0005);
    EXPECT_EQ("C20/25", (*bend)[7]["s"].get<std::string>());  // found at
    const auto* connection = report_test::FindRow(book["Summary"], "Degree of shear connection");
    ASSERT_NE(nullptr, connection);
    EXPECT_NEAR(0.9575, (*connection)[5].get<double>(), 0.0005);
    EXPECT_EQ("C20/25", (*connection)[7]["s"].get<std::string>());
    // eta reads from the printed slab forces: N_c / N_c,full = 1628.32 / 2998.46
    const auto* ncFull = report_test::FindRow(book["Shear connection"], "N_c,full (slab force at full connection)");
    const auto* nc = report_test::FindRow(book["Shear connection"], "N_c = n P_Rd (at most N_c,full)");
    const auto* eta = report_test::FindRow(book["Shear connection"], "eta = N_c / N_c,full");
    ASSERT_TRUE(ncFull && nc && eta);
    EXPECT_NEAR(2998.46, (*ncFull)[2].get<double>(), 0.005);
    EXPECT_NEAR((*eta)[2].get<double>(), (*nc)[2].get<double>() / (*ncFull)[2].get<double>(), 0.0005);
    // construction stage: the wet concrete on the top flange, M_b,Rd 119.35 against 197.06 kNm
    const auto* construction = report_test::FindRow(book["Summary"], "Construction stage: bending incl. LTB");
    ASSERT_NE(nullptr, construction);
    EXPECT_NEAR(197.06, (*construction)[2].get<double>(), 0.005);
    EXPECT_NEAR(119.35, (*construction)[3].get<double>(), 0.005);
    EXPECT_NEAR(1.6511, (*construction)[5].get<double>(), 0.0005);
    // the slab's longitudinal shear is the designer's, and says so
    const auto* slabShear = report_test::FindRow(book["Assumptions"], "Longitudinal shear in the slab");
    ASSERT_NE(nullptr, slabShear);
    EXPECT_EQ("not checked", (*slabShear)[1]["s"].get<std::string>());
    const auto* radius = report_test::FindRow(book["Input"], "Root radius r (R1; 0: no fillets)");
    ASSERT_NE(nullptr, radius);
    EXPECT_NEAR(21.0, (*radius)[1].get<double>(), 1e-9);
    ASSERT_TRUE(book.contains("Assumptions"));
    const auto* concrete = report_test::FindRow(book["Assumptions"], "Concrete grade");
    ASSERT_NE(nullptr, concrete);
    EXPECT_EQ("not given: each of C20/25, C25/30, C30/37, C35/45, C40/50, C45/55, C50/60, C55/67, C60/75",
              (*concrete)[1]["s"].get<std::string>());
    const auto* stud = report_test::FindRow(book["Assumptions"], "Stud diameter d");
    ASSERT_NE(nullptr, stud);
    EXPECT_NEAR(19.0, (*stud)[1].get<double>(), 1e-9);
    // the modulus the stages read: sandstone's 0.7 E_cm, the aggregate not given
    const auto* modulus = report_test::FindRow(book["Assumptions"], "f_ck, E_cm of the sheets' stages (C20/25)");
    ASSERT_NE(nullptr, modulus);
    EXPECT_EQ("20.0, 21000", (*modulus)[1]["s"].get<std::string>());
}

// A stud named by its type alone ("SD1") leaves its diameter open: SD1 is
// made in 10 to 25 mm (EN ISO 13918), and 6.6.3.1(1) gives P_Rd for 16 to 25
// mm only, so the least diameters count for nothing. IPE 300 S355 under a 120
// mm slab, span 8 m, beams 3 m apart, one stud 100 high a row at 200, loads
// 2.25 / 9 / 3 kN/m (python of the clauses):
//   M_Ed = (1.35 (0.4143 + 9 + 3) + 1.5 x 9) 8^2 / 8 = 242.08 kNm, M_pl,a,Rd = 628.4 cm3 x 355 = 223.07 kNm
//   as it was read, C25/30 and 19 mm: P_Rd 73.73 kN, eta 0.77191, M_Rd 399.31 kNm: bending 0.6062,
//     connection 0.49 / 0.77191 = 0.6348, both OK
//   "SD1 19", the class not given: C20/25 gives both their worst; its aggregate not given, E_cm 0.7 x 30000
//     (EN 1992-1-1 3.1.3(2)): P_Rd 54.28 kN, eta 0.56825, M_Rd 343.66 kNm, 0.7044 and 0.49 / 0.56825 = 0.8623
//     (Table 3.1's E_cm: P_Rd 64.87, 0.6592 and 0.7214)
//   "SD1": at d = 10 mm (and 13) the studs count for nothing: M_Rd = 223.07 kNm, bending 1.0852 NOT OK,
//     the degree of connection without a verdict
TEST(EC4CompositeReport, AStudOfNoDiameterTakesTheWorstItIsMadeIn) {
    ScopedAppData appData;
    const auto run = [&](const char* stud) {
        CompositeTexts t;
        t.beam = R"({"matl":{"code":"EN10025","name":"S355"},"sect":{"name":"IPE 300"}})";
        t.studs = std::string(R"({"bolt":{"name":")") + stud +
                  R"("},"num":1,"space":{"value":200,"unit":"mm"},"length":{"value":100,"unit":"mm"}})";
        t.slab = R"({"thickness":{"value":120,"unit":"mm"}})";
        t.geometry = R"({"spacing":{"value":3,"unit":"m"},"span":{"value":8,"unit":"m"}})";
        return report_test::ReadWorkbook(Take(t.Run()));
    };
    struct Row { const char* stud; double bending, connection; const char* bendingAt; const char* connectionAt; } rows[] = {
        {"SD1 19", 0.7044, 0.8623, "C20/25", "C20/25"},
        {"19x100", 0.7044, 0.8623, "C20/25", "C20/25"},
        {"SD1", 1.0852, NAN, "C20/25, d = 10 mm", "C20/25, d = 10 mm"},
    };
    for (const Row& row : rows) {
        const auto book = run(row.stud);
        const auto* bend = report_test::FindRow(book["Summary"], "Composite stage: bending");
        const auto* conn = report_test::FindRow(book["Summary"], "Degree of shear connection");
        ASSERT_TRUE(bend && conn) << row.stud;
        EXPECT_NEAR(row.bending, (*bend)[5].get<double>(), 0.00005) << row.stud;
        EXPECT_EQ(row.bendingAt, (*bend)[7]["s"].get<std::string>()) << row.stud;
        EXPECT_EQ(row.connectionAt, (*conn)[7]["s"].get<std::string>()) << row.stud;
        if (std::isnan(row.connection)) {
            EXPECT_EQ("no verdict", (*conn)[6]["s"].get<std::string>()) << row.stud;
            const std::string summary = book["Summary"].dump();
            EXPECT_TRUE(Has(summary, "Result: no verdict on the beam: Degree of shear connection: concrete class and stud diameter not given; with C20/25, d = 10 mm: "
                                     "studs of d = 10 mm: EN 1994-1-1 6.6.3.1(1)")) << summary;
        } else {
            EXPECT_NEAR(row.connection, (*conn)[5].get<double>(), 0.00005) << row.stud;
        }
    }
}

TEST(EC4CompositeReport, UnitsAndCounts) {
    ScopedAppData appData;
    // The same loads in kip/ft give the same design moment as in kN/m.
    CompositeTexts kip;
    const double kipPerFt = 14.593902937206364;  // kN/m
    kip.loads = R"({"construction":{"value":)" + std::to_string(2.25 / kipPerFt) + R"(,"unit":"kip/ft"},"live":{"value":)" +
                std::to_string(9.0 / kipPerFt) + R"(,"unit":"kip/ft"},"finish":{"value":)" + std::to_string(3.0 / kipPerFt) +
                R"(,"unit":"kip/ft"}})";
    const auto book = report_test::ReadWorkbook(Take(kip.Run()));
    const auto* bend = report_test::FindRow(book["Summary"], "Composite stage: bending");
    ASSERT_NE(nullptr, bend);
    EXPECT_NEAR(319.85, (*bend)[2].get<double>(), 0.01);
    // one stud per row every 150 mm: 30 in the half span
    const auto* n = report_test::FindRow(book["Shear connection"], "Studs in half span");
    ASSERT_NE(nullptr, n);
    EXPECT_NEAR(30.0, (*n)[2].get<double>(), 1e-9);
    // a load given with a moment unit is refused only when it names no unit
    CompositeTexts bad;
    bad.loads = R"({"construction":{"value":1,"unit":"kNm"},"live":{"value":1,"unit":"kN/m"},"finish":{"value":1,"unit":"kN/m"}})";
    EXPECT_THROW(bad.Run(), std::invalid_argument);
    CompositeTexts negative;
    negative.studs = R"({"bolt":{"name":"SD1"},"num":-2,"space":{"value":150,"unit":"mm"},"length":{"value":100,"unit":"mm"}})";
    EXPECT_THROW(negative.Run(), std::invalid_argument);
    CompositeTexts zeroSpan;
    zeroSpan.geometry = R"({"spacing":{"value":3,"unit":"m"},"span":{"value":0,"unit":"m"}})";
    EXPECT_THROW(zeroSpan.Run(), std::invalid_argument);
}

namespace {

// Runs an export that must refuse its input: the exception of type E, its
// text holding `part`, and no report written.
template <class E, class Texts>
void ExpectRefused(const Texts& texts, const std::string& part, const ScopedAppData& appData, const char* file) {
    try {
        delete[] texts.Run();
        ADD_FAILURE() << "accepted; expected: " << part;
    } catch (const E& e) {
        EXPECT_TRUE(Has(e.what(), part)) << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "other exception: " << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(appData.File(file))) << part;
}

}  // namespace

// A fin plate fits its support: IPE 300 on the web of HD 260x54.1 (225 mm
// between its flanges, 177 mm between its root fillets) has no room for the
// 230 mm plate of 3 x M20 nor for the 300 mm beam; on the flange of HD 260x54.1
// as a column it is checked.
TEST(EC3BoltReport, APlateDeeperThanTheSupportingWebIsRefused) {
    ScopedAppData appData;
    BoltTexts t;
    t.member1 = R"({"matl":{"code":"EN10025","name":"S275"},"sect":{"name":"HD 260x54.1"}})";
    ExpectRefused<std::invalid_argument>(t,
                                         "fin plate: the plate, 230 mm deep (3 bolts), does not fit the web of the "
                                         "supporting beam: 225 mm between its flanges, 177 mm between its root fillets",
                                         appData, "test.md");
    t.connection = R"({"type":"Fin Plate - Beam to Column"})";
    EXPECT_TRUE(Has(ReadText(Take(t.Run())), "flange of the supporting column"));
}

// A count is read as the number written: 2^32 + 3 is not 3 bolts, true is not
// 1, 2.9 is not 2 (each of these was checked as the smaller count).
TEST(EC3BoltReport, CountsThatAreNotWholeNumbersOfTheirRangeAreRefused) {
    ScopedAppData appData;
    const auto plate = [](const char* n) {
        return std::string(R"({"matl":{"name":"S275"},"thk":{"value":10,"unit":"mm"},"bolt_num":)") + n + "}";
    };
    // one bolt is no fin plate (EN 1993-1-8 3.12(1): no polar moment for the eccentricity)
    for (const char* n : {"-4294967293", "4294967299", "1e+12", "2.9", "0", "-1", "1", "51"}) {
        BoltTexts t;
        t.plate = plate(n);
        ExpectRefused<std::invalid_argument>(t, std::string("plate.bolt_num = ") + n, appData, "test.md");
    }
    BoltTexts boolean;
    boolean.plate = plate("true");
    ExpectRefused<std::invalid_argument>(boolean, "Report_EC3_BoltConnection: argument 'plate': plate.bolt_num", appData, "test.md");
    BoltTexts whole;
    whole.plate = plate("3.0");
    EXPECT_TRUE(Has(ReadText(Take(whole.Run())), "3 x M20 class 8.8"));
}

TEST(EC4CompositeReport, CountsThatAreNotWholeNumbersOfTheirRangeAreRefused) {
    ScopedAppData appData;
    const auto studs = [](const char* n) {
        return std::string(R"({"bolt":{"name":"SD1"},"num":)") + n +
               R"(,"space":{"value":150,"unit":"mm"},"length":{"value":100,"unit":"mm"}})";
    };
    // no studs: no shear connection, no composite beam (EN 1994-1-1 6.6.1.1(1)P)
    for (const char* n : {"4294967297", "1.9", "0", "21"}) {
        CompositeTexts t;
        t.studs = studs(n);
        ExpectRefused<std::invalid_argument>(t, std::string("studs.num = ") + n, appData, "test.xlsx");
    }
    CompositeTexts boolean;
    boolean.studs = studs("true");
    ExpectRefused<std::invalid_argument>(boolean, "Report_EC4_CompositedBeam: argument 'studs': studs.num", appData, "test.xlsx");
}

// The lengths, effective-length factors and moment factors of the member
// report within the ranges that define them; the bounds are inclusive.
TEST(EC3MemberReport, MemberDataOutsideItsRangeIsRefused) {
    ScopedAppData appData;
    const auto coefficients = [](const char* c1, const char* cmx) {
        return std::string(R"({"c1":)") + c1 + R"(,"c_mx":)" + cmx + R"(,"c_my":1.0,"c_mlt":1.0})";
    };
    struct Row {
        std::string MemberTexts::*field;
        std::string text;
        const char* part;
    } rows[] = {
        {&MemberTexts::coefficients, coefficients("1e308", "1.0"), "coefficients.c1 = 1e+308 lies outside [1, 2.927]"},
        {&MemberTexts::coefficients, coefficients("100", "1.0"), "coefficients.c1 = 100"},
        {&MemberTexts::coefficients, coefficients("0", "1.0"), "coefficients.c1 = 0"},
        {&MemberTexts::coefficients, coefficients("-1", "1.0"), "coefficients.c1 = -1"},
        {&MemberTexts::coefficients, coefficients("0.99", "1.0"), "coefficients.c1 = 0.99"},
        {&MemberTexts::coefficients, coefficients("1.0", "1e-300"), "coefficients.c_mx = 1e-300 lies outside [0.4, 1]"},
        {&MemberTexts::coefficients, coefficients("1.0", "0"), "coefficients.c_mx = 0"},
        {&MemberTexts::coefficients, coefficients("1.0", "0.39"), "coefficients.c_mx = 0.39"},
        {&MemberTexts::coefficients, coefficients("1.0", "1.01"), "coefficients.c_mx = 1.01"},
        {&MemberTexts::coefficients, R"({"c1":1.0,"c_mx":1.0,"c_my":1.0,"c_mlt":-1})", "coefficients.c_mlt = -1"},
        {&MemberTexts::lengths,
         R"({"l_x":{"value":-4,"unit":"m"},"l_y":{"value":4,"unit":"m"},"l_t":{"value":4,"unit":"m"},"l_b":{"value":4,"unit":"m"}})",
         "argument 'lengths': lengths.l_x.value = -4 m (-4000 mm) lies outside [0, 1e+06] mm"},
        {&MemberTexts::lengths,
         R"({"l_x":{"value":4,"unit":"m"},"l_y":{"value":4,"unit":"m"},"l_t":{"value":4,"unit":"m"},"l_b":{"value":1e300,"unit":"m"}})",
         "lengths.l_b.value = 1e+300 m (1e+303 mm)"},
        {&MemberTexts::factors, R"({"kx":-1,"ky":1.0})", "argument 'effective-length factors': factors.kx = -1 lies outside [0, 20]"},
        {&MemberTexts::factors, R"({"kx":1.0,"ky":1e-300})", "ky = 1e-300"},
        {&MemberTexts::factors, R"({"kx":1e308,"ky":1.0})", "factors.kx = 1e+308"},
    };
    for (const Row& row : rows) {
        MemberTexts t;
        t.*(row.field) = row.text;
        ExpectRefused<std::invalid_argument>(t, row.part, appData, "test.md");
    }
    // The ends of each range are members: C1 of psi = -3/4, C_m = 0.4, K = 0 (not given) and 0.5.
    MemberTexts edge;
    edge.coefficients = R"({"c1":2.927,"c_mx":0.4,"c_my":0.4,"c_mlt":0.4})";
    edge.factors = R"({"kx":0,"ky":0.5})";
    EXPECT_NO_THROW(delete[] edge.Run());
}

// A slab that holds no stud under its cover, beams closer than a flange
// width, and stud or filler names that no table holds: each was reported as
// satisfying every check.
TEST(EC4CompositeReport, SlabsSpacingsAndStudsNoBeamCanHaveAreRefused) {
    ScopedAppData appData;
    const auto studs = [](const char* name, const char* length) {
        return std::string(R"({"bolt":{"name":")") + name + R"("},"num":1,"space":{"value":150,"unit":"mm"},"length":{"value":)" +
               length + R"(,"unit":"mm"}})";
    };
    struct Row {
        std::string CompositeTexts::*field;
        std::string text;
        const char* part;
    } rows[] = {
        {&CompositeTexts::slab, R"({"thickness":{"value":1,"unit":"mm"}})", "does not fit a slab of 1 mm"},
        {&CompositeTexts::slab, R"({"thickness":{"value":1e-300,"unit":"mm"}})", "does not fit a slab"},
        {&CompositeTexts::slab, R"({"thickness":{"value":119.9,"unit":"mm"}})", "under 20 mm of cover"},
        {&CompositeTexts::studs, studs("SD1", "10000"), "studs.length.value = 10000 mm lies outside (0, 1000] mm"},
        {&CompositeTexts::studs, studs("SD1", "999"), "stud height 999 mm does not fit a slab of 130 mm"},
        {&CompositeTexts::geometry, R"({"spacing":{"value":1e-300,"unit":"m"},"span":{"value":9,"unit":"m"}})",
         "is less than the flange width b = 180 mm"},
        {&CompositeTexts::geometry, R"({"spacing":{"value":-3,"unit":"m"},"span":{"value":9,"unit":"m"}})",
         "argument 'geometry': geometry.spacing.value = -3 m (-3000 mm) lies outside (0, 1e+06] mm"},
        {&CompositeTexts::geometry, R"({"spacing":{"value":3,"unit":"m"},"span":{"value":1e300,"unit":"m"}})",
         "geometry.span.value = 1e+300 m (1e+303 mm)"},
        {&CompositeTexts::studs, studs("SD99", "100"), "stud \"SD99\" is not in the stud table (SD1, or SD1 with its diameter"},
        {&CompositeTexts::studs, studs("SD1 x100", "100"), "stud \"SD1 x100\" is not in the stud table"},
        {&CompositeTexts::studs, studs("SD1 0", "100"), "stud \"SD1 0\" is not in the stud table"},
        {&CompositeTexts::studs, studs("M20", "100"), "stud \"M20\""},
        {&CompositeTexts::studs, studs("", "100"), "stud \"\""},
    };
    for (const Row& row : rows) {
        CompositeTexts t;
        t.*(row.field) = row.text;
        ExpectRefused<std::invalid_argument>(t, row.part, appData, "test.xlsx");
    }
    // The least slab for 100 mm studs: 100 + 20 mm.
    CompositeTexts least;
    least.slab = R"({"thickness":{"value":120,"unit":"mm"}})";
    EXPECT_NO_THROW(delete[] least.Run());
}

TEST(EC3BoltReport, WeldFillersTheTableDoesNotHoldAreRefused) {
    ScopedAppData appData;
    struct Row { const char* filler; const char* like; } rows[] = {
        {"E99", ""}, {"", ""}, {"e42", "; did you mean \"E42\"?"}, {"E42 ", "; did you mean \"E42\"?"}};
    for (const Row& r : rows) {
        BoltTexts t;
        t.weld = std::string(R"({"matl":{"name":")") + r.filler + R"("},"length":{"value":6,"unit":"mm"}})";
        ExpectRefused<std::invalid_argument>(
            t, std::string("weld filler \"") + r.filler + "\" is not in the filler table (E35, E38, E42, E46, E50)" + r.like,
            appData, "test.md");
    }
    BoltTexts strongest;
    strongest.weld = R"({"matl":{"name":"E50"},"length":{"value":6,"unit":"mm"}})";
    EXPECT_TRUE(Has(ReadText(Take(strongest.Run())), "filler E50"));
}

// Catalogue names are taken as the tables spell them: a name in another
// case, with spaces around or with more text is refused, naming the text and
// the name it resembles.
TEST(EC3BoltReport, CatalogueNamesAreTakenExactly) {
    ScopedAppData appData;
    struct Row { std::string BoltTexts::*field; const char* text; const char* part; } rows[] = {
        {&BoltTexts::bolt, R"({"matl":{"name":"8.8"},"name":" M20"})",
         "bolt \" M20\" is not in the bolt table (M12 to M36); did you mean \"M20\"?"},
        {&BoltTexts::bolt, R"({"matl":{"name":"8.8"},"name":"m20"})", "bolt \"m20\" is not in the bolt table (M12 to M36); did you mean \"M20\"?"},
        {&BoltTexts::bolt, R"({"matl":{"name":"8.8"},"name":"M20.9"})", "bolt \"M20.9\" is not in the bolt table (M12 to M36)"},
        {&BoltTexts::bolt, R"({"matl":{"name":"8.8"},"name":"M20x2.5"})", "bolt \"M20x2.5\" is not in the bolt table (M12 to M36)"},
        {&BoltTexts::bolt, R"({"matl":{"name":"8.8"},"name":"HV M20x60 10.9"})", "bolt \"HV M20x60 10.9\" is not in the bolt table"},
        {&BoltTexts::bolt, R"({"matl":{"name":"Grade 8.8"},"name":"M20"})", "bolt class \"Grade 8.8\" is not one of 4.6 to 10.9"},
        {&BoltTexts::bolt, R"({"matl":{"name":" 8.8"},"name":"M20"})",
         "bolt class \" 8.8\" is not one of 4.6 to 10.9; did you mean \"8.8\"?"},
        {&BoltTexts::member2, R"({"matl":{"name":"S275 "},"sect":{"name":"IPE 300"}})",
         "steel grade \"S275 \" of standard \"EN10025\" is not in the material tables; did you mean grade \"S275\"?"},
    };
    for (const Row& row : rows) {
        BoltTexts t;
        t.*(row.field) = row.text;
        ExpectRefused<std::invalid_argument>(t, row.part, appData, "test.md");
    }
    CompositeTexts stud;
    stud.studs = R"({"bolt":{"name":"sd1"},"num":1,"space":{"value":150,"unit":"mm"},"length":{"value":100,"unit":"mm"}})";
    ExpectRefused<std::invalid_argument>(stud, "stud \"sd1\" is not in the stud table (SD1, or SD1 with its diameter and nominal length in mm: \"SD1 19\", \"SD1 19x100\"); did you mean \"SD1\"?", appData,
                                         "test.xlsx");
}

// EN 1993-1-8 4.2(2): the weld resistance of 4.5.3 takes fu of the weaker
// part joined for a filler at least as strong; an E35 (least tensile
// strength 440 MPa, EN ISO 2560-A Table 1A) on S355 parts gives its own 440,
// not the parts' 490 (the material table's fu of the S355 joined); on S275
// (430) the parts still govern.
TEST(EC3BoltReport, AWeakerFillerLimitsTheWeldStrength) {
    ScopedAppData appData;
    auto weldFu = [](const char* grade, const char* filler) {
        BoltTexts t;
        t.member1 = std::string(R"({"matl":{"code":"EN10025","name":")") + grade + R"("},"sect":{"name":"HE 500 A"}})";
        t.member2 = std::string(R"({"matl":{"name":")") + grade + R"("},"sect":{"name":"IPE 300"}})";
        t.plate = std::string(R"({"matl":{"name":")") + grade + R"("},"thk":{"value":10,"unit":"mm"},"bolt_num":3})";
        t.weld = std::string(R"({"matl":{"name":")") + filler + R"("},"length":{"value":6,"unit":"mm"}})";
        const std::string md = ReadText(Take(t.Run()));
        const size_t at = md.find("): fu = ");
        return at == std::string::npos ? std::string() : md.substr(at + 8, 3);
    };
    EXPECT_EQ("440", weldFu("S355", "E35"));
    EXPECT_EQ("490", weldFu("S355", "E50"));  // the parts, E50 being stronger
    EXPECT_EQ("430", weldFu("S275", "E35"));
}


}  // namespace unit_ec_reports_test
