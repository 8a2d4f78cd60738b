// A broken section database is not a missing section: through every export
// that asks it, a fault of the database (a status, a redirect, a transfer cut
// short, a reply that is no HTTP, a time-out, an answer over the size limit,
// an empty body, an answer that is no record) raises ZEM_SectionDatabaseError
// naming the export, the argument, the member, the section and the fault;
// only HTTP 404 and an empty array are "no record", each export answering it
// as it documents. The faulty answers come from the local service the test
// command starts (tools/section_db_service.py, names "__status_503__" ...).
// And every text is held against its schema before the database is asked.
#include "../property/export_examples.h"
#include "test_support.h"
#include "zem_api.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace unit_section_database_faults_test {

namespace {

// One place of a section name in an export's texts: which example, which
// text, the text with the name in it, and the argument and member naming it.
struct NamePlace {
    std::size_t example;  // in zem_examples::ExportExamples()
    std::size_t text;
    std::string (*withName)(const std::string& name);
    const char* argument;
    const char* path;
};

std::string ISection(const std::string& name) { return R"({"shape": "H", "name": ")" + name + R"("})"; }
std::string Support(const std::string& name) {
    return R"({"matl": {"code": "EN10025", "name": "S275"}, "sect": {"name": ")" + name + R"("}})";
}
std::string Supported(const std::string& name) { return R"({"matl": {"name": "S275"}, "sect": {"name": ")" + name + R"("}})"; }
std::string CompositeBeam(const std::string& name) {
    return R"({"matl": {"code": "EN10025", "name": "S355"}, "sect": {"name": ")" + name + R"("}})";
}

// Every export that asks the database, each place of a name (the bolt
// connection has two).
const NamePlace kPlaces[] = {
    {0, 1, ISection, "section", "section.name"},            // Calc_Steel
    {4, 1, ISection, "section", "section.name"},            // Report_Steel
    {5, 1, ISection, "section", "section.name"},            // Report_EC3_BeamColumn
    {6, 0, Support, "first member", "member1.sect.name"},   // Report_EC3_BoltConnection
    {6, 1, Supported, "second member", "member2.sect.name"},
    {7, 0, CompositeBeam, "beam", "beam.sect.name"},        // Report_EC4_CompositedBeam
    {8, 1, ISection, "section", "section.name"},            // Report_Aluminum_BeamColumn
};

zem_examples::ExportExample WithName(const NamePlace& place, const std::string& name) {
    zem_examples::ExportExample e = zem_examples::ExportExamples().at(place.example);
    e.texts.at(place.text) = place.withName(name);
    return e;
}

// What a call came to: "answered <text>", "null", or the exception's kind and text.
std::string Outcome(const zem_examples::ExportExample& e) {
    try {
        std::unique_ptr<char[]> out(zem_examples::CallExport(e.exportName, e.texts));
        return out ? "answered " + std::string(out.get()) : "null";
    } catch (const ZEM_SectionDatabaseError& x) {
        return std::string("database fault: ") + x.what();
    } catch (const std::invalid_argument& x) {
        return std::string("refused: ") + x.what();
    } catch (const std::exception& x) {
        return std::string("other: ") + x.what();
    }
}

bool ServiceConfigured() { return std::getenv("ZEM_SECTION_DB_URL") && std::getenv("ZEM_SECTION_DB_CA"); }

double SecondsOf(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

TEST(SectionDatabaseFaults, EveryFaultIsOneTypeNamingExportArgumentSectionAndFault) {
    ASSERT_TRUE(ServiceConfigured()) << "run under tools/with_section_db.sh";
    // The total time-out cut to 400 ms, for the service's 10 s stall.
    ScopedEnv timeouts("ZEM_SECTION_DB_TIMEOUTS_MS", "5000,400");
    struct Fault {
        const char* name;
        const char* said;  // what the text says of the fault
    };
    // Every status but 2xx and 404 (the service answers "__status_NNN__"
    // with NNN), the redirect with its target, and every other fault.
    std::vector<Fault> faults;
    std::vector<std::string> names;  // kept for the faults' pointers
    const int statuses[] = {301, 307, 400, 401, 403, 410, 429, 500, 502, 503, 504};
    names.reserve(std::size(statuses));
    std::vector<std::string> saids;
    saids.reserve(std::size(statuses));
    for (const int status : statuses) {
        names.push_back("__status_" + std::to_string(status) + "__");
        saids.push_back("the section database gave no answer: section database answered HTTP " + std::to_string(status) +
                        (status < 400 ? " (a redirect, not followed)" : "") + " (https://");
        faults.push_back({names.back().c_str(), saids.back().c_str()});
    }
    const Fault others[] = {
        {"__redirect__", "section database answered HTTP 302 (a redirect, not followed)"},
        {"__truncated__", "the section database gave no answer: curl_easy_perform() failed: Transferred a partial file"},
        {"__not_http__", "the section database gave no answer: curl_easy_perform() failed: "},
        {"__stall__", "the section database gave no answer: curl_easy_perform() failed: Timeout was reached"},
        {"__huge__", "the section database gave no answer: section database: answer larger than 1048576 bytes refused"},
        {"__huge_chunked__", "the section database gave no answer: section database: answer larger than 1048576 bytes refused"},
        {"__empty_200__", "section database answered HTTP 200 with an empty body"},
        {"__status_204__", "section database answered HTTP 204 with an empty body"},
        {"__nul__", "the section database's answer is no record of it: the answer holds a NUL byte at offset "},
    };
    faults.insert(faults.end(), std::begin(others), std::end(others));
    testing::internal::CaptureStderr();
    for (const NamePlace& place : kPlaces) {
        for (const Fault& fault : faults) {
            const zem_examples::ExportExample e = WithName(place, fault.name);
            SCOPED_TRACE(e.exportName + " " + place.path + " " + fault.name);
            const std::string outcome = Outcome(e);
            const std::string lead = "database fault: " + e.exportName + ": argument '" + place.argument + "': " +
                                     place.path + ": section \"" + fault.name + "\": ";
            EXPECT_EQ(lead, outcome.substr(0, lead.size())) << outcome;
            EXPECT_NE(std::string::npos, outcome.find(fault.said)) << outcome;
        }
    }
    testing::internal::GetCapturedStderr();
}

// "No record" is only an answer that says so (HTTP 404, an empty array):
// Calc_Steel gives null ratios, Report_Steel and Report_Aluminum_BeamColumn
// no report, the Eurocode exports refuse the section, naming where it is.
TEST(SectionDatabaseFaults, OnlyNotFoundAndAnEmptyArrayAreNoRecord) {
    ASSERT_TRUE(ServiceConfigured()) << "run under tools/with_section_db.sh";
    testing::internal::CaptureStderr();
    for (const char* name : {"HD 999x1", "__empty_array__"}) {
        for (const NamePlace& place : kPlaces) {
            const zem_examples::ExportExample e = WithName(place, name);
            SCOPED_TRACE(e.exportName + " " + place.path + " " + name);
            const std::string outcome = Outcome(e);
            if (e.exportName == "Calc_Steel") {
                EXPECT_EQ(R"(answered {"AxialRatio":null,"MomentRatio":null,"ShearRatio":null,"InteractionRatio":null})",
                          outcome);
            } else if (e.exportName == "Report_Steel" || e.exportName == "Report_Aluminum_BeamColumn") {
                EXPECT_EQ("null", outcome);
            } else {
                const std::string lead = "refused: " + e.exportName + ": argument '" + place.argument + "': " +
                                         place.path + ": section \"" + name +
                                         "\": no record of it in the section database (EN 10365:2017, H_Section): ";
                EXPECT_EQ(lead, outcome.substr(0, lead.size())) << outcome;
            }
        }
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("section database answered HTTP 404 (not found)")) << err;
}

// Every text is held against its schema and its bounds, and every name against
// its table, before the database is asked: with the section on a server that
// stalls, a refused text is refused at once, for its own fault, never waiting
// for the server.
TEST(SectionDatabaseFaults, AStallingServerIsNeverAskedForATextItsSchemaRefuses) {
    ASSERT_TRUE(ServiceConfigured()) << "run under tools/with_section_db.sh";
    ScopedEnv timeouts("ZEM_SECTION_DB_TIMEOUTS_MS", "5000,3000");
    struct Row {
        std::size_t place;  // in kPlaces
        std::size_t text;
        const char* refused;
        const char* said;
    };
    const Row rows[] = {
        {0, 2, R"({"Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})",
         "Calc_Steel: argument 'force': "},
        {2, 2, R"({"Mx": {"value": 60, "unit": "kN.m"}, "My": {"value": 0, "unit": "kN.m"}, "Vx": {"value": 0, "unit": "kN"}, "Vy": {"value": 40, "unit": "kN"}})",
         "Report_EC3_BeamColumn: argument 'forces': "},
        {2, 4, R"({"kx": 0.3, "ky": 1.0})", "Report_EC3_BeamColumn: argument 'effective-length factors': factors.kx = 0.3"},
        {4, 5, R"({"matl": {"name": "E42"}, "length": {"value": "6", "unit": "mm"}})", "Report_EC3_BoltConnection: argument 'weld': "},
        {5, 4, R"({"construction": {"value": 2.25, "unit": "kN/m"}, "live": {"value": 9, "unit": "kN/m"}})",
         "Report_EC4_CompositedBeam: argument 'loads': "},
        {6, 2, R"({"Nz": {"value": "-300", "unit": "kN"}, "Mx": {"value": 120, "unit": "kN.m"}, "My": {"value": 8, "unit": "kN.m"}, "Vx": {"value": 0, "unit": "kN"}, "Vy": {"value": 90, "unit": "kN"}})",
         "Report_Aluminum_BeamColumn: argument 'forces': "},
        // A name no table holds, refused as the check refuses it, before the
        // database is asked: grades, the bolt, its class, the filler, the stud.
        {2, 0, R"({"code": "EN10025", "name": "S999"})", "Report_EC3_BeamColumn: argument 'material': material.name: "},
        {2, 0, R"({"code": "ASTM", "name": "A992"})",
         "Report_EC3_BeamColumn: argument 'material': material.name: steel material \"A992\" of standard \"ASTM\" is no EN grade"},
        {3, 1, R"({"matl": {"name": "S999"}, "sect": {"name": "IPE 300"}})",
         "Report_EC3_BoltConnection: argument 'second member': member2.matl.name: "},
        {4, 0, R"({"matl": {"code": "EN10025", "name": "S999"}, "sect": {"name": "HE 500 A"}})",
         "Report_EC3_BoltConnection: argument 'first member': member1.matl.name: "},
        {3, 2, R"({"matl": {"name": "S999"}, "thk": {"value": 10, "unit": "mm"}, "bolt_num": 3})",
         "Report_EC3_BoltConnection: argument 'plate': plate.matl.name: "},
        {3, 4, R"({"matl": {"name": "8.8"}, "name": "m20"})",
         "Report_EC3_BoltConnection: argument 'bolt': bolt.name: bolt \"m20\" is not in the bolt table (M12 to M36); did you mean \"M20\"?"},
        {4, 4, R"({"matl": {"name": "9.9"}, "name": "M20"})", "Report_EC3_BoltConnection: argument 'bolt': bolt.matl.name: bolt class \"9.9\""},
        {3, 5, R"({"matl": {"name": "E43"}, "length": {"value": 6, "unit": "mm"}})",
         "Report_EC3_BoltConnection: argument 'weld': weld.matl.name: weld filler \"E43\""},
        {5, 0, R"({"matl": {"code": "EN10025", "name": "S999"}, "sect": {"name": "__stall__"}})",
         "Report_EC4_CompositedBeam: argument 'beam': beam.matl.name: "},
        {5, 1, R"({"bolt": {"name": "SD2"}, "num": 1, "space": {"value": 150, "unit": "mm"}, "length": {"value": 100, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'studs': studs.bolt.name: stud \"SD2\" is not in the stud table (SD1, "},
        {1, 0, R"({"code": "ASTM", "name": "A99"})",
         "Report_Steel: argument 'material': material.name: steel grade \"A99\" of standard \"ASTM\" is not in the "
         "material tables"},
        {6, 0, R"({"code": "AA", "matl": "7075-T6", "product": "Extrusions"})",
         "Report_Aluminum_BeamColumn: argument 'material': material.matl: aluminium alloy-temper \"7075-T6\""},
        {6, 0, R"({"code": "AA", "matl": "6061-T6", "product": "EXTRUSIONS"})",
         "Report_Aluminum_BeamColumn: argument 'material': material.product: aluminium product \"EXTRUSIONS\""},
    };
    testing::internal::CaptureStderr();
    for (const Row& row : rows) {
        zem_examples::ExportExample e = WithName(kPlaces[row.place], "__stall__");
        e.texts.at(row.text) = row.refused;
        SCOPED_TRACE(e.exportName + " " + row.refused);
        std::string outcome;
        const double seconds = SecondsOf([&] { outcome = Outcome(e); });
        EXPECT_LT(seconds, 1.5) << "the server was asked first";
        EXPECT_EQ(std::string::npos, outcome.find("database")) << outcome;
        EXPECT_NE(std::string::npos, outcome.find(row.said)) << outcome;
    }
    testing::internal::GetCapturedStderr();
}

// Every rule of a check that needs no section's record is made before the
// database is asked, so a database fault never hides its refusal: with the
// sections on a server that answers 503 at once, each such text is refused
// for its own fault, as the check refuses it. A rule that needs a section (a
// weld against the web it joins) waits for the record: the fault is told then.
TEST(SectionDatabaseFaults, RulesThatNeedNoSectionAreMadeBeforeTheDatabaseIsAsked) {
    ASSERT_TRUE(ServiceConfigured()) << "run under tools/with_section_db.sh";
    const std::string down = "__status_503__";
    const zem_examples::ExportExample fin = [&] {
        zem_examples::ExportExample e = WithName(kPlaces[3], down);  // the supporting member
        e.texts.at(1) = Supported(down);
        return e;
    }();
    const zem_examples::ExportExample composite = WithName(kPlaces[5], down);
    struct Row {
        const zem_examples::ExportExample* example;
        std::size_t text;
        std::string refused;
        const char* said;  // the refusal's text, from its start
    };
    const Row rows[] = {
        {&fin, 5, R"({"matl": {"name": "E42"}, "length": {"value": 3, "unit": "mm"}})",
         "Report_EC3_BoltConnection: argument 'weld': weld.length: fin plate: the fillet weld leg 3 mm gives a throat "
         "a = s / sqrt 2 = 2.1213203435596424 mm, below the least throat of 3 mm (EN 1993-1-8 4.5.2(2))"},
        {&fin, 5, R"({"matl": {"name": "E42"}, "length": {"value": 20, "unit": "mm"}})",
         "Report_EC3_BoltConnection: argument 'weld': weld.length: fin plate: the fillet weld leg 20 mm is larger than "
         "the fin plate it joins (10 mm thick)"},
        {&fin, 2, R"({"matl": {"name": "S460"}, "thk": {"value": 210, "unit": "mm"}, "bolt_num": 3})",
         "Report_EC3_BoltConnection: argument 'plate': plate.thk, plate.matl.name: steel material \"S460\": no EN "
         "1993-1-1 strength at thickness 210 mm"},
        {&composite, 1, R"({"bolt": {"name": "SD1"}, "num": 1, "space": {"value": 1000, "unit": "mm"}, "length": {"value": 100, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'studs': studs.space: composite beam check: stud spacing 1000 mm is above "
         "min(6 h_c, 800 mm) = 780 mm"},
        {&composite, 1, R"({"bolt": {"name": "SD1 19"}, "num": 1, "space": {"value": 50, "unit": "mm"}, "length": {"value": 100, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'studs': studs.space: composite beam check: stud spacing 50 mm is below "
         "5 d = 95 mm"},
        {&composite, 1, R"({"bolt": {"name": "SD1 19"}, "num": 1, "space": {"value": 150, "unit": "mm"}, "length": {"value": 50, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'studs': studs.length: composite beam check: stud height h_sc = 50 mm is "
         "less than 3 d = 57 mm"},
        // a stud of no diameter: the least SD1 (10 mm) needs rows 5 d = 50 mm apart
        {&composite, 1, R"({"bolt": {"name": "SD1"}, "num": 1, "space": {"value": 40, "unit": "mm"}, "length": {"value": 100, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'studs': studs.space: composite beam check: stud spacing 40 mm is below "
         "5 d = 50 mm"},
        {&composite, 1, R"({"bolt": {"name": "SD1 19x95"}, "num": 1, "space": {"value": 150, "unit": "mm"}, "length": {"value": 100, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'studs': studs.length, studs.bolt.name: composite beam check: stud height "
         "h_sc = 100 mm after welding is more than the nominal length 95 mm of stud \"SD1 19x95\""},
        {&composite, 1, R"({"bolt": {"name": "SD1"}, "num": 1, "space": {"value": 150, "unit": "mm"}, "length": {"value": 120, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'studs': studs.length, argument 'slab': slab.thickness: composite beam "
         "check: stud height 120 mm does not fit a slab of 130 mm under 20 mm of cover"},
    };
    testing::internal::CaptureStderr();
    for (const Row& row : rows) {
        zem_examples::ExportExample e = *row.example;
        e.texts.at(row.text) = row.refused;
        SCOPED_TRACE(e.exportName + " " + row.refused);
        const std::string outcome = Outcome(e);
        EXPECT_EQ(0u, outcome.find(std::string("refused: ") + row.said)) << outcome;
    }
    // A 13 mm leg on a 15 mm plate is refused against the 12 mm web of the
    // supporting HE 500 A: that needs its record.
    zem_examples::ExportExample e = fin;
    e.texts.at(5) = R"({"matl": {"name": "E42"}, "length": {"value": 13, "unit": "mm"}})";
    e.texts.at(2) = R"({"matl": {"name": "S275"}, "thk": {"value": 15, "unit": "mm"}, "bolt_num": 3})";
    EXPECT_EQ(0u, Outcome(e).find("database fault: Report_EC3_BoltConnection: argument 'first member': "
                                  "member1.sect.name: section \"__status_503__\": the section database gave no answer"))
        << Outcome(e);
    testing::internal::GetCapturedStderr();
}

// The same through every text of every export: a text no schema takes (no
// JSON, a number past a double, an array, an object without its members, a
// member no schema holds) is refused at once while the section sits on a
// stalling server, its refusal led by the export and the argument, an
// unknown member named; the text holding the name, with a member no schema
// holds beside it, likewise.
TEST(SectionDatabaseFaults, EveryTextOfEveryExportIsHeldBeforeTheDatabaseIsAsked) {
    ASSERT_TRUE(ServiceConfigured()) << "run under tools/with_section_db.sh";
    ScopedEnv timeouts("ZEM_SECTION_DB_TIMEOUTS_MS", "5000,3000");
    const std::map<std::string, std::vector<std::string>> arguments = {
        {"Calc_Steel", {"material", "section", "force"}},
        {"Report_Steel", {"material", "section", "force"}},
        {"Report_EC3_BeamColumn",
         {"material", "section", "forces", "lengths", "effective-length factors", "moment coefficients"}},
        {"Report_EC3_BoltConnection", {"first member", "second member", "plate", "connection", "bolt", "weld"}},
        {"Report_EC4_CompositedBeam", {"beam", "studs", "slab", "geometry", "loads"}},
        {"Report_Aluminum_BeamColumn", {"material", "section", "forces", "lengths", "k-factors", "coefficients"}},
    };
    const std::string unknownMember = "\"zz_unknown\": 1";
    const std::vector<std::string> refusedTexts = {"x", "1" + std::string(400, '0'), "[]", "{}",
                                                   "{" + unknownMember + "}"};
    testing::internal::CaptureStderr();
    for (const NamePlace& place : kPlaces) {
        const zem_examples::ExportExample stalled = WithName(place, "__stall__");
        const std::vector<std::string>& names = arguments.at(stalled.exportName);
        ASSERT_EQ(names.size(), stalled.texts.size()) << stalled.exportName;
        for (std::size_t text = 0; text < stalled.texts.size(); ++text) {
            std::vector<std::string> variants = refusedTexts;
            if (text == place.text) {
                // The name stays on the stalling server: an unknown member beside it.
                std::string withMember = stalled.texts[text];
                withMember.insert(withMember.rfind('}'), ", " + unknownMember);
                variants = {withMember};
            }
            for (const std::string& variant : variants) {
                zem_examples::ExportExample e = stalled;
                e.texts[text] = variant;
                SCOPED_TRACE(e.exportName + " (" + place.path + " stalled) text " + std::to_string(text) + " = " +
                             variant.substr(0, 60));
                std::string outcome;
                const double seconds = SecondsOf([&] { outcome = Outcome(e); });
                EXPECT_LT(seconds, 1.5) << "the server was asked first";
                const std::string lead = e.exportName + ": argument '" + names[text] + "': ";
                const std::size_t at = outcome.find(": ") + 2;
                EXPECT_TRUE(outcome.rfind("refused: ", 0) == 0 || outcome.rfind("other: ", 0) == 0) << outcome;
                EXPECT_EQ(lead, outcome.substr(at, lead.size())) << outcome;
                if (variant.find(unknownMember) != std::string::npos)
                    EXPECT_NE(std::string::npos, outcome.find("zz_unknown")) << outcome;
            }
        }
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace unit_section_database_faults_test
