// Every export argument is read against its schema (schemas/): members the
// export does not read, repeated members, shapes it does not check and units
// of another kind are refused with the member named, never answered.
#include "../property/export_examples.h"
#include "argument_schema.h"
#include "json_args.h"
#include "lib/number_text.h"
#include "report_test_util.h"
#include "zem_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace unit_argument_schema_test {

namespace {

using namespace zem::api;

const char* const kMaterial = R"({"code": "ASTM", "name": "A992"})";
const char* const kSection = R"({"shape": "H", "name": "H 400x200x8x13"})";
const char* const kForce =
    R"({"Fz": {"value": -1000, "unit": "kN"}, "Mx": {"value": 200, "unit": "kN.m"}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 300000}})";

// The refusal's text, or "answered" when the export answered.
template <class Call>
std::string Refusal(Call call) {
    try {
        char* out = call();
        delete[] out;
        return "answered";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

std::string CalcSteel(const char* material, const char* section, const char* force) {
    return Refusal([&] { return Calc_Steel(material, section, force); });
}

// An export's example with one argument's text replaced, and the refusal it
// must give.
struct ArgumentRefusal {
    const char* exportName;
    std::size_t argument;
    const char* text;
    const char* refusal;
};

template <std::size_t N>
void ExpectRefusals(const ArgumentRefusal (&rows)[N]) {
    const std::vector<zem_examples::ExportExample> examples = zem_examples::ExportExamples();
    const auto example = [&](const std::string& name) {
        for (const auto& e : examples)
            if (e.exportName == name) return e;
        throw std::logic_error(name);
    };
    for (const ArgumentRefusal& r : rows) {
        zem_examples::ExportExample e = example(r.exportName);
        e.texts[r.argument] = r.text;
        EXPECT_EQ(r.refusal, Refusal([&] { return zem_examples::CallExport(e.exportName, e.texts); }));
    }
}

}  // namespace

TEST(ArgumentSchemas, EverySchemaFileIsBuiltInAndCompiles) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEM_SOURCE_DIR) + "/schemas"))
        files.insert(entry.path().filename().string());
    std::set<std::string> used;
    for (int i = 0; i < static_cast<int>(SchemaId::Count); ++i) {
        const SchemaId id = static_cast<SchemaId>(i);
        used.insert(SchemaFileName(id));
        EXPECT_NO_THROW(SchemaOf(id)) << SchemaFileName(id);
        EXPECT_TRUE(RootOf(SchemaOf(id)).closed) << SchemaFileName(id);
    }
    EXPECT_EQ(files, used);
}

// The members the issue of misread texts named: each refused, naming the
// argument, the member path and, where one exists, the member it resembles.
TEST(ArgumentSchemas, CalcSteelRefusesAMemberItDoesNotRead) {
    ASSERT_EQ("answered", CalcSteel(kMaterial, kSection, kForce));
    struct Row {
        const char* material;
        const char* section;
        const char* force;
        const char* refusal;
    };
    const Row rows[] = {
        {kMaterial, kSection,
         R"({"Fz": {"value": -1000, "Unit": "kN"}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})",
         "Calc_Steel: argument 'force': unknown member force.Fz.Unit (did you mean force.Fz.unit?)"},
        {kMaterial, kSection,
         R"({"Fz": {"value": -1000, "units": "kN"}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})",
         "Calc_Steel: argument 'force': unknown member force.Fz.units (members here: unit value)"},
        {kMaterial, kSection,
         R"({"Fz": {"value": -1000}, "unit": "kN", "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})",
         "Calc_Steel: argument 'force': unknown member force.unit (members here: Fz Mx My Vx Vy)"},
        {kMaterial, R"({"shape": "H", "name": "H 400x200x8x13", "Tw": 12})", kForce,
         "Calc_Steel: argument 'section': unknown member section.Tw (did you mean section.tw?)"},
        {R"({"code": "ASTM", "name": "A992", "Fy": 100})", kSection, kForce,
         "Calc_Steel: argument 'material': unknown member material.Fy (members here: code name)"},
        {kMaterial, kSection,
         R"({"Fz": {"value": 1}, "Fx": {"value": 5}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})",
         "Calc_Steel: argument 'force': unknown member force.Fx (members here: Fz Mx My Vx Vy)"},
        // Of several, the one at the least path is named, whatever the order.
        {kMaterial, kSection,
         R"({"Vy": {"value": 0, "x": 1}, "Fz": {"value": 1, "Value": 2}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}})",
         "Calc_Steel: argument 'force': unknown member force.Fz.Value (did you mean force.Fz.value?)"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.refusal, CalcSteel(r.material, r.section, r.force));
        EXPECT_EQ(std::string(r.refusal).replace(0, 10, "Report_Steel"),
                  Refusal([&] { return Report_Steel(r.material, r.section, r.force); }));
    }
}

TEST(ArgumentSchemas, ARepeatedMemberIsRefusedNamingIt) {
    EXPECT_EQ("Calc_Steel: argument 'force': member Fz appears twice",
              CalcSteel(kMaterial, kSection,
                        R"({"Fz": {"value": 1}, "Fz": {"value": 2}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})"));
    EXPECT_EQ("Calc_Steel: argument 'force': member Fz.value appears twice",
              CalcSteel(kMaterial, kSection,
                        R"({"Fz": {"value": 1, "value": 2}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})"));
    // Inside a member the schema does not hold, too: the repeat is met first.
    EXPECT_EQ("Calc_Steel: argument 'material': member x.y appears twice",
              CalcSteel(R"({"code": "ASTM", "name": "A992", "x": {"y": 1, "y": 1}})", kSection, kForce));
    // The section database's answer.
    try {
        ParseBounded("section database answer", R"([{"Shape": {"H": 100, "B1": 55, "H": 1000}}])");
        ADD_FAILURE() << "no refusal";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ("section database answer: member [0].Shape.H appears twice", e.what());
    }
    // The same member in two objects is no repeat.
    EXPECT_NO_THROW(ParseBounded("text", R"({"a": {"v": 1}, "b": {"v": 2}, "c": [{"v": 1}, {"v": 2}]})"));
}

TEST(ArgumentSchemas, CalcSteelRefusesAShapeItDoesNotCheck) {
    for (const char* shape : {"T", "C", "Box", "Pipe", "", "h", "H "}) {
        const std::string section = std::string(R"({"shape": ")") + shape + R"(", "name": "H 400x200x8x13"})";
        const std::string refusal = CalcSteel(kMaterial, section.c_str(), kForce);
        EXPECT_EQ(std::string("Calc_Steel: argument 'section': section.shape = \"") + shape +
                      "\" is not a shape this export checks (accepted: \"H\" \"I\")",
                  refusal);
    }
    EXPECT_EQ("answered", CalcSteel(kMaterial, R"({"shape": "I", "name": "H 400x200x8x13"})", kForce));
}

TEST(ArgumentSchemas, AUnitOfAnotherKindIsRefusedNamingMemberAndUnit) {
    const auto force = [](const char* fz, const char* mx) {
        return std::string(R"({"Fz": {"value": 1, "unit": ")") + fz + R"("}, "Mx": {"value": 1, "unit": ")" + mx +
               R"("}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})";
    };
    EXPECT_EQ("answered", CalcSteel(kMaterial, kSection, force("kN", "kN.m").c_str()));
    const std::string moment = CalcSteel(kMaterial, kSection, force("kN", "kN/m").c_str());
    EXPECT_EQ(0u, moment.find("Calc_Steel: argument 'force': force.Mx.unit = \"kN/m\" is not a moment unit")) << moment;
    const std::string axial = CalcSteel(kMaterial, kSection, force("kN.m", "kN.m").c_str());
    EXPECT_EQ(0u, axial.find("Calc_Steel: argument 'force': force.Fz.unit = \"kN.m\" is not a force unit")) << axial;
}

// Every example text of every export is accepted as it stands, the files of
// examples/calc_steel/ among them.
TEST(ArgumentSchemas, EveryExampleIsAccepted) {
    report_test::ScopedAppData appData;
    for (const zem_examples::ExportExample& e : zem_examples::ExportExamples()) {
        std::string outcome;
        try {
            char* out = zem_examples::CallExport(e.exportName, e.texts);
            outcome = out ? "" : "no answer";
            delete[] out;
        } catch (const std::exception& x) {
            outcome = x.what();
        }
        EXPECT_EQ("", outcome) << e.exportName << " " << e.texts[0];
    }
    const auto file = [](const char* name) {
        std::ifstream in(std::string(ZEM_SOURCE_DIR) + "/examples/calc_steel/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string material = file("material.json"), section = file("section.json"), force = file("force.json");
    ASSERT_FALSE(material.empty() || section.empty() || force.empty());
    EXPECT_EQ("answered", CalcSteel(material.c_str(), section.c_str(), force.c_str()));
}

// Of every export, one argument with a member it does not read: refused,
// naming export, argument and member (and the member it resembles).
TEST(ArgumentSchemas, EveryExportRefusesAMemberItDoesNotRead) {
    const ArgumentRefusal rows[] = {
        {"Report_EC3_BeamColumn", 4, R"({"Kx": 1.0, "ky": 1.0})",
         "Report_EC3_BeamColumn: argument 'effective-length factors': unknown member factors.Kx (did you mean factors.kx?)"},
        {"Report_EC3_BeamColumn", 3,
         R"({"l_x": {"value": 4, "unit": "m"}, "l_y": {"value": 4, "unit": "m"}, "L_t": {"value": 4, "unit": "m"}, "l_b": {"value": 4, "unit": "m"}})",
         "Report_EC3_BeamColumn: argument 'lengths': unknown member lengths.L_t (did you mean lengths.l_t?)"},
        {"Report_EC3_BoltConnection", 2, R"({"matl": {"name": "S275"}, "thk": {"value": 10, "unit": "mm"}, "bolt_num": 3, "rows": 2})",
         "Report_EC3_BoltConnection: argument 'plate': unknown member plate.rows (members here: bolt_num matl thk)"},
        {"Report_EC4_CompositedBeam", 2, R"({"thickness": {"value": 130, "unit": "mm"}, "fck": 12})",
         "Report_EC4_CompositedBeam: argument 'slab': unknown member slab.fck (members here: thickness)"},
        {"Report_EC4_CompositedBeam", 1,
         R"({"bolt": {"name": "SD1", "diameter": 22}, "num": 1, "space": {"value": 150, "unit": "mm"}, "length": {"value": 100, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'studs': unknown member studs.bolt.diameter (members here: name)"},
        {"Report_Aluminum_BeamColumn", 0, R"({"code": "AA", "matl": "6061-T6", "product": "Extrusions", "Fy": 100})",
         "Report_Aluminum_BeamColumn: argument 'material': unknown member material.Fy (members here: code matl product)"},
    };
    ExpectRefusals(rows);
}

// Every export that takes a shape refuses one it does not check.
TEST(ArgumentSchemas, EveryExportRefusesAShapeItDoesNotCheck) {
    for (const auto& e : zem_examples::ExportExamples()) {
        for (std::size_t i = 0; i < e.texts.size(); ++i) {
            nlohmann::json text = nlohmann::json::parse(e.texts[i]);
            if (!text.contains("shape")) continue;
            text["shape"] = "T";
            std::vector<std::string> texts = e.texts;
            texts[i] = text.dump();
            const std::string refusal = Refusal([&] { return zem_examples::CallExport(e.exportName, texts); });
            EXPECT_NE(std::string::npos, refusal.find("section.shape = \"T\" is not a shape this export checks"))
                << e.exportName << ": " << refusal;
        }
    }
}


namespace {

// The bounds of every number of every argument, apart from the schemas that
// state them: a measured value's in the least unit of its kind (mm, N, N mm,
// N/m), which is how its schema states them. `whole`: a count.
struct NumberBound {
    SchemaId id;
    const char* path;
    double lowest;
    bool aboveLowest;  // the lowest itself is refused
    double highest;
    bool whole;
};
constexpr double kForceN = 1e10, kMoment = 1e16, kLength = 1e6, kLineLoad = 1e7;
const NumberBound kNumberBounds[] = {
    // Member forces: 10 GN either way, the moment of that force over 1000 m.
    {SchemaId::CalcSteelForce, "force.Fz.value", -kForceN, false, kForceN, false},
    {SchemaId::CalcSteelForce, "force.Mx.value", -kMoment, false, kMoment, false},
    {SchemaId::CalcSteelForce, "force.My.value", -kMoment, false, kMoment, false},
    {SchemaId::CalcSteelForce, "force.Vx.value", -kForceN, false, kForceN, false},
    {SchemaId::CalcSteelForce, "force.Vy.value", -kForceN, false, kForceN, false},
    {SchemaId::Ec3MemberForces, "forces.Fz.value", -kForceN, false, kForceN, false},
    {SchemaId::Ec3MemberForces, "forces.Mx.value", -kMoment, false, kMoment, false},
    {SchemaId::Ec3MemberForces, "forces.My.value", -kMoment, false, kMoment, false},
    {SchemaId::Ec3MemberForces, "forces.Vx.value", -kForceN, false, kForceN, false},
    {SchemaId::Ec3MemberForces, "forces.Vy.value", -kForceN, false, kForceN, false},
    {SchemaId::AluForces, "forces.Nz.value", -kForceN, false, kForceN, false},
    {SchemaId::AluForces, "forces.Mx.value", -kMoment, false, kMoment, false},
    {SchemaId::AluForces, "forces.My.value", -kMoment, false, kMoment, false},
    {SchemaId::AluForces, "forces.Vx.value", -kForceN, false, kForceN, false},
    {SchemaId::AluForces, "forces.Vy.value", -kForceN, false, kForceN, false},
    // Section dimensions: 0.1 mm to 10 m.
    {SchemaId::CalcSteelSection, "section.H", 0.1, false, 10000, false},
    {SchemaId::CalcSteelSection, "section.B", 0.1, false, 10000, false},
    {SchemaId::CalcSteelSection, "section.tw", 0.1, false, 10000, false},
    {SchemaId::CalcSteelSection, "section.tf", 0.1, false, 10000, false},
    {SchemaId::AluSection, "section.H", 0.1, false, 10000, false},
    {SchemaId::AluSection, "section.B", 0.1, false, 10000, false},
    {SchemaId::AluSection, "section.tw", 0.1, false, 10000, false},
    {SchemaId::AluSection, "section.tf", 0.1, false, 10000, false},
    // Member lengths: 0 (no such length) to 1000 m.
    {SchemaId::Ec3MemberLengths, "lengths.l_x.value", 0, false, kLength, false},
    {SchemaId::Ec3MemberLengths, "lengths.l_y.value", 0, false, kLength, false},
    {SchemaId::Ec3MemberLengths, "lengths.l_t.value", 0, false, kLength, false},
    {SchemaId::Ec3MemberLengths, "lengths.l_b.value", 0, false, kLength, false},
    {SchemaId::AluLengths, "lengths.l_x.value", 0, false, kLength, false},
    {SchemaId::AluLengths, "lengths.l_y.value", 0, false, kLength, false},
    {SchemaId::AluLengths, "lengths.l_b.value", 0, false, kLength, false},
    // Effective-length factors: 0 (not given) or up to 20; the moment
    // diagram's factors within the tables and formulas that define them.
    {SchemaId::Ec3MemberFactors, "factors.kx", 0, false, 20, false},
    {SchemaId::Ec3MemberFactors, "factors.ky", 0, false, 20, false},
    {SchemaId::AluFactors, "factors.kx", 0, false, 20, false},
    {SchemaId::AluFactors, "factors.ky", 0, false, 20, false},
    {SchemaId::Ec3MemberCoefficients, "coefficients.c1", 1.0, false, 2.927, false},
    {SchemaId::Ec3MemberCoefficients, "coefficients.c_mx", 0.4, false, 1.0, false},
    {SchemaId::Ec3MemberCoefficients, "coefficients.c_my", 0.4, false, 1.0, false},
    {SchemaId::Ec3MemberCoefficients, "coefficients.c_mlt", 0.4, false, 1.0, false},
    {SchemaId::AluCoefficients, "coefficients.c_mx", 0.2, false, 1.0, false},
    {SchemaId::AluCoefficients, "coefficients.c_my", 0.2, false, 1.0, false},
    {SchemaId::AluCoefficients, "coefficients.cb", 1.0, false, 3.0, false},
    {SchemaId::AluCoefficients, "coefficients.m", 0, false, 1.4, false},
    // The fin plate: up to 250 mm thick (EN 10025-2, -3), a weld leg no
    // larger, 2 to 50 bolts in its line.
    {SchemaId::Ec3BoltPlate, "plate.thk.value", 0, true, 250, false},
    {SchemaId::Ec3BoltPlate, "plate.bolt_num", 2, false, 50, true},
    {SchemaId::Ec3BoltWeld, "weld.length.value", 0, true, 250, false},
    // The composite beam: a slab up to 1 m, studs within it, 1 to 20 a
    // row, spacings and span above 0 and up to 1000 m, gravity loads.
    {SchemaId::Ec4Slab, "slab.thickness.value", 0, true, 1000, false},
    {SchemaId::Ec4Studs, "studs.num", 1, false, 20, true},
    {SchemaId::Ec4Studs, "studs.space.value", 0, true, kLength, false},
    {SchemaId::Ec4Studs, "studs.length.value", 0, true, 1000, false},
    {SchemaId::Ec4Geometry, "geometry.spacing.value", 0, true, kLength, false},
    {SchemaId::Ec4Geometry, "geometry.span.value", 0, true, kLength, false},
    {SchemaId::Ec4Loads, "loads.construction.value", 0, false, kLineLoad, false},
    {SchemaId::Ec4Loads, "loads.live.value", 0, false, kLineLoad, false},
    {SchemaId::Ec4Loads, "loads.finish.value", 0, false, kLineLoad, false},
};

// The export and the place of each argument.
struct ArgumentPlace {
    const char* exportName;
    std::size_t index;
};
ArgumentPlace PlaceOf(SchemaId id) {
    static const std::map<SchemaId, ArgumentPlace> kPlaces = {
        {SchemaId::CalcSteelMaterial, {"Calc_Steel", 0}}, {SchemaId::CalcSteelSection, {"Calc_Steel", 1}},
        {SchemaId::CalcSteelForce, {"Calc_Steel", 2}},
        {SchemaId::Ec3MemberMaterial, {"Report_EC3_BeamColumn", 0}}, {SchemaId::Ec3MemberSection, {"Report_EC3_BeamColumn", 1}},
        {SchemaId::Ec3MemberForces, {"Report_EC3_BeamColumn", 2}}, {SchemaId::Ec3MemberLengths, {"Report_EC3_BeamColumn", 3}},
        {SchemaId::Ec3MemberFactors, {"Report_EC3_BeamColumn", 4}}, {SchemaId::Ec3MemberCoefficients, {"Report_EC3_BeamColumn", 5}},
        {SchemaId::Ec3BoltMember1, {"Report_EC3_BoltConnection", 0}}, {SchemaId::Ec3BoltMember2, {"Report_EC3_BoltConnection", 1}},
        {SchemaId::Ec3BoltPlate, {"Report_EC3_BoltConnection", 2}}, {SchemaId::Ec3BoltConnection, {"Report_EC3_BoltConnection", 3}},
        {SchemaId::Ec3BoltBolt, {"Report_EC3_BoltConnection", 4}}, {SchemaId::Ec3BoltWeld, {"Report_EC3_BoltConnection", 5}},
        {SchemaId::Ec4Beam, {"Report_EC4_CompositedBeam", 0}}, {SchemaId::Ec4Studs, {"Report_EC4_CompositedBeam", 1}},
        {SchemaId::Ec4Slab, {"Report_EC4_CompositedBeam", 2}}, {SchemaId::Ec4Geometry, {"Report_EC4_CompositedBeam", 3}},
        {SchemaId::Ec4Loads, {"Report_EC4_CompositedBeam", 4}},
        {SchemaId::AluMaterial, {"Report_Aluminum_BeamColumn", 0}}, {SchemaId::AluSection, {"Report_Aluminum_BeamColumn", 1}},
        {SchemaId::AluForces, {"Report_Aluminum_BeamColumn", 2}}, {SchemaId::AluLengths, {"Report_Aluminum_BeamColumn", 3}},
        {SchemaId::AluFactors, {"Report_Aluminum_BeamColumn", 4}}, {SchemaId::AluCoefficients, {"Report_Aluminum_BeamColumn", 5}},
    };
    return kPlaces.at(id);
}

// The example text of an argument (the first example of its export).
nlohmann::json ExampleOf(SchemaId id) {
    const ArgumentPlace place = PlaceOf(id);
    for (const zem_examples::ExportExample& e : zem_examples::ExportExamples())
        if (e.exportName == place.exportName) return nlohmann::json::parse(e.texts.at(place.index));
    throw std::logic_error(place.exportName);
}

// Every number of a schema, by path, with the object that holds it.
void NumbersOf(const SchemaNode& node, const std::string& path, const SchemaNode* parent,
               std::map<std::string, const SchemaNode*>& out) {
    if (node.types == SchemaNode::kNumber) out[path] = parent;
    for (std::size_t i = 0; i < node.propertyNames.size(); ++i)
        NumbersOf(*node.properties[i], path + "." + node.propertyNames[i], &node, out);
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    return parts;
}

// The example of `id` with the number at `path` set (and its unit, when it
// has one); the schema's verdict: "" accepted, else the refusal.
std::string Verdict(SchemaId id, const std::string& path, double number, const char* unit) {
    nlohmann::json text = ExampleOf(id);
    const std::vector<std::string> parts = Split(path);
    nlohmann::json* at = &text;
    for (std::size_t i = 1; i < parts.size(); ++i) at = &(*at)[parts[i]];
    *at = number;
    if (unit) text[nlohmann::json::json_pointer("/" + path.substr(path.find('.') + 1, path.rfind('.') - path.find('.') - 1))]["unit"] = unit;
    try {
        ArgumentFaults faults;
        CheckArgument(text, id, "argument", faults);
        faults.Raise();
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

}  // namespace

// Every number of every argument has both bounds, as the table above states
// them: a value just inside each is accepted, the bound itself where it is
// excluded and a value just past it are refused naming the member; a
// measured value is held in its least unit whatever unit it is given in. A
// number the table does not hold (a new member without its bounds) fails.
TEST(ArgumentSchemas, EveryNumberHasBothBoundsOfARealMember) {
    std::map<std::pair<SchemaId, std::string>, const NumberBound*> table;
    for (const NumberBound& b : kNumberBounds) table[{b.id, b.path}] = &b;
    std::size_t seen = 0;
    for (int i = 0; i < static_cast<int>(SchemaId::Count); ++i) {
        const SchemaId id = static_cast<SchemaId>(i);
        std::map<std::string, const SchemaNode*> numbers;
        NumbersOf(RootOf(SchemaOf(id)), TitleOf(SchemaOf(id)), nullptr, numbers);
        for (const auto& [path, parent] : numbers) {
            SCOPED_TRACE(std::string(SchemaFileName(id)) + " " + path);
            const auto found = table.find({id, path});
            ASSERT_NE(table.end(), found) << "a number without its bounds in the table";
            ++seen;
            const NumberBound& b = *found->second;
            const bool measured = parent && parent->measureValue >= 0;
            const char* least = measured ? parent->leastUnit.c_str() : nullptr;
            const auto refused = [&](double v, const char* unit = nullptr) {
                const std::string verdict = Verdict(id, path, v, unit ? unit : least);
                EXPECT_NE(std::string::npos, verdict.find(path + " = ")) << v << " " << verdict;
            };
            const auto accepted = [&](double v, const char* unit = nullptr) {
                EXPECT_EQ("", Verdict(id, path, v, unit ? unit : least)) << v;
            };
            const double down = -std::numeric_limits<double>::infinity(), up = -down;
            // The lowest.
            refused(std::nextafter(b.lowest, down));
            if (b.aboveLowest) {
                refused(b.lowest);
                accepted(std::nextafter(b.lowest, up));
            } else {
                accepted(b.lowest);
            }
            // The highest (always taken in).
            accepted(b.highest);
            refused(std::nextafter(b.highest, up));
            if (b.whole) {
                refused(b.lowest - 1);
                refused(b.highest + 1);
                refused(b.lowest + 0.5);
                accepted(b.lowest + 1);
            } else if (!b.aboveLowest) {
                accepted(std::nextafter(b.lowest, up));
            }
            if (!b.whole) accepted(std::nextafter(b.highest, down));
            // In the largest unit of its kind, the same bounds.
            if (measured) {
                const SchemaNode& units = *parent->properties[parent->measureUnit];
                const std::size_t largest =
                    std::max_element(parent->unitScale.begin(), parent->unitScale.end()) - parent->unitScale.begin();
                const double scale = parent->unitScale[largest];
                ASSERT_GT(scale, 1.0);
                const char* unit = units.texts[largest].c_str();
                accepted(b.highest / scale * (1 - 1e-9), unit);
                refused(b.highest / scale * (1 + 1e-9), unit);
                if (b.lowest < 0) refused(b.lowest / scale * (1 + 1e-9), unit);
            }
        }
    }
    EXPECT_EQ(seen, table.size()) << "a row of the table names no number of any schema";
}

// Through the exports: the texts the issue of unbounded numbers was found
// with, refused naming the member, the number in its shortest exact form.
TEST(ArgumentSchemas, ExportsRefuseNumbersPastTheirBoundsNamingTheMember) {
    report_test::ScopedAppData appData;
    const ArgumentRefusal rows[] = {
        {"Report_EC4_CompositedBeam", 2, R"({"thickness": {"value": 1e12, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'slab': slab.thickness.value = 1e+12 mm lies outside (0, 1000] mm"},
        {"Report_EC4_CompositedBeam", 2, R"({"thickness": {"value": 1e300, "unit": "mm"}})",
         "Report_EC4_CompositedBeam: argument 'slab': slab.thickness.value = 1e+300 mm lies outside (0, 1000] mm"},
        {"Report_EC4_CompositedBeam", 2, R"({"thickness": {"value": 130, "unit": "m"}})",
         "Report_EC4_CompositedBeam: argument 'slab': slab.thickness.value = 130 m (130000 mm) lies outside (0, 1000] mm"},
        {"Report_EC4_CompositedBeam", 4,
         R"({"construction": {"value": 2.25, "unit": "kN/m"}, "live": {"value": 10000.0000001, "unit": "kN/m"}, "finish": {"value": 3, "unit": "kN/m"}})",
         "Report_EC4_CompositedBeam: argument 'loads': loads.live.value = 10000.0000001 kN/m (10000000.000100002 N/m) lies outside [0, 1e+07] N/m"},
        {"Report_EC3_BoltConnection", 2, R"({"matl": {"name": "S275"}, "thk": {"value": 1e300, "unit": "mm"}, "bolt_num": 3})",
         "Report_EC3_BoltConnection: argument 'plate': plate.thk.value = 1e+300 mm lies outside (0, 250] mm"},
        {"Report_EC3_BoltConnection", 2, R"({"matl": {"name": "S275"}, "thk": {"value": 10, "unit": "mm"}, "bolt_num": 0})",
         "Report_EC3_BoltConnection: argument 'plate': plate.bolt_num = 0 lies outside [2, 50]"},
        {"Report_Aluminum_BeamColumn", 5, R"({"c_mx": 0.85, "c_my": 0.85, "cb": 1.0, "m": 3.0000000000000004})",
         "Report_Aluminum_BeamColumn: argument 'coefficients': coefficients.m = 3.0000000000000004 lies outside [0, 1.4]"},
        {"Calc_Steel", 1, R"({"shape": "H", "name": "H 400x200x8x13", "H": 10000.0000001})",
         "Calc_Steel: argument 'section': section.H = 10000.0000001 lies outside [0.1, 10000]"},
        {"Calc_Steel", 2, R"({"Fz": {"value": -1e70}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})",
         "Calc_Steel: argument 'force': force.Fz.value = -1e+70 N lies outside [-1e+10, 1e+10] N"},
        {"Calc_Steel", 2, R"({"Fz": {"value": 0}, "Mx": {"value": 1e13, "unit": "kN.m"}, "My": {"value": 0}, "Vx": {"value": 0}, "Vy": {"value": 0}})",
         "Calc_Steel: argument 'force': force.Mx.value = 1e+13 kN.m (1e+19 N.mm) lies outside [-1e+16, 1e+16] N.mm"},
        {"Report_Steel", 2, R"({"Fz": {"value": 0}, "Mx": {"value": 0}, "My": {"value": 0}, "Vx": {"value": -10000001, "unit": "kN"}, "Vy": {"value": 0}})",
         "Report_Steel: argument 'force': force.Vx.value = -10000001 kN (-10000001000 N) lies outside [-1e+10, 1e+10] N"},
    };
    ExpectRefusals(rows);
}

// Every refusal, the JSON library's among them, opens with the export and the
// argument and names the member: a parse error of the weld text (the library
// names neither), a type error, a number past a double, an unknown
// connection type, a factor out of its range, a member shorter than deep.
// A literal the library quotes is escaped and cut to 32 bytes (a 400-digit number was
// quoted whole, 461 bytes).
TEST(ArgumentSchemas, EveryRefusalOpensWithTheExportAndTheArgument) {
    report_test::ScopedAppData appData;
    const std::string digits400 = "1" + std::string(399, '0');
    const struct {
        const char* exportName;
        std::size_t argument;
        std::string text;
        std::string refusal;
    } rows[] = {
        {"Report_EC3_BoltConnection", 5, "x",
         "Report_EC3_BoltConnection: argument 'weld': [json.exception.parse_error.101] parse error at line 1, column 1: "
         "syntax error while parsing value - invalid literal; last read: 'x'"},
        {"Report_EC3_BoltConnection", 5, R"({"matl": {"name": 42}, "length": {"value": 6, "unit": "mm"}})",
         "Report_EC3_BoltConnection: argument 'weld': [json.exception.type_error.302] weld.matl.name: type must be string, "
         "but is number"},
        {"Report_EC3_BeamColumn", 4, R"({"kx": )" + digits400 + R"(, "ky": 1.0})",
         "Report_EC3_BeamColumn: argument 'effective-length factors': [json.exception.out_of_range.406] number overflow "
         "parsing '" + digits400.substr(0, 32) + "...(400 bytes)'"},
        // The literal is the caller's bytes: a right-to-left override in it is
        // shown as its escape, short or long, before the library's "; expected".
        {"Report_EC3_BoltConnection", 5, "\"\xE2\x80\xAE" "evil",
         "Report_EC3_BoltConnection: argument 'weld': [json.exception.parse_error.101] parse error at line 1, column 9: "
         "syntax error while parsing value - invalid string: missing closing quote; last read: '\"\\u202Eevil'"},
        {"Report_EC3_BoltConnection", 5, "{\"matl\" \"\xE2\x80\xAE" + std::string(40, 'y'),
         "Report_EC3_BoltConnection: argument 'weld': [json.exception.parse_error.101] parse error at line 1, column 53: "
         "syntax error while parsing object separator - invalid string: missing closing quote; last read: '\"\\u202E" +
             std::string(28, 'y') + "...(44 bytes)'; expected ':'"},
        {"Report_EC3_BoltConnection", 3, R"({"type": "End Plate"})",
         "Report_EC3_BoltConnection: argument 'connection': connection.type: unknown connection type \"End Plate\"; "
         "accepted: \"Fin Plate - Beam to Beam\", \"Fin Plate - Beam to Column\""},
        {"Report_EC3_BeamColumn", 4, R"({"kx": 0.3, "ky": 1.0})",
         "Report_EC3_BeamColumn: argument 'effective-length factors': factors.kx = 0.3 is outside 0.5 ... 20 (0: not given)"},
        {"Report_Aluminum_BeamColumn", 5, R"({"c_mx": 0.85, "c_my": 0.85, "cb": 1.0, "m": 0.3999999999999999})",
         "Report_Aluminum_BeamColumn: argument 'coefficients': coefficients.m = 0.3999999999999999 is outside 0.65 ... 1.4 "
         "(3.4.18: m = 1.15 + co/(2 cc), -1 <= co/cc < 1/2)"},
        {"Report_Aluminum_BeamColumn", 3,
         R"({"l_x": {"value": 300, "unit": "mm"}, "l_y": {"value": 200, "unit": "mm"}, "l_b": {"value": 0, "unit": "m"}})",
         "Report_Aluminum_BeamColumn: argument 'lengths': lengths.l_x = 300 mm, the member's longest length, is shorter "
         "than its section is deep (400 mm)"},
    };
    for (const auto& r : rows) {
        zem_examples::ExportExample e;
        for (const auto& example : zem_examples::ExportExamples())
            if (example.exportName == r.exportName) e = example;
        e.texts.at(r.argument) = r.text;
        try {
            delete[] zem_examples::CallExport(e.exportName, e.texts);
            ADD_FAILURE() << r.text << ": answered";
        } catch (const std::exception& x) {
            EXPECT_EQ(r.refusal, x.what());
        }
    }
}

// The names the aluminium workbook writes are bounded in their schemas (256
// characters, counted as characters, not bytes): one past it is refused by
// the schema naming the member (it was refused only by the workbook's
// writer, a std::runtime_error); 256 two-byte characters are taken.
TEST(ArgumentSchemas, AnAluminiumNamePastItsBoundIsRefusedNamingIt) {
    report_test::ScopedAppData appData;
    zem_examples::ExportExample e = zem_examples::ExportExamples().at(8);
    ASSERT_EQ("Report_Aluminum_BeamColumn", e.exportName);
    const std::string long257(257, 'x');
    std::string accented256;
    for (int i = 0; i < 256; ++i) accented256 += "\xC3\xA9";
    const auto call = [&](std::size_t text, const std::string& value) {
        std::vector<std::string> texts = e.texts;
        texts[text] = value;
        return Refusal([&] { return zem_examples::CallExport(e.exportName, texts); });
    };
    EXPECT_EQ("Report_Aluminum_BeamColumn: argument 'material': material.matl = \"" + std::string(64, 'x') +
                  "...(257 bytes)\" holds 257 characters, more than the 256 it may hold",
              call(0, R"({"code": "AA", "matl": ")" + long257 + R"(", "product": "Extrusions"})"));
    EXPECT_EQ("Report_Aluminum_BeamColumn: argument 'section': section.name = \"" + std::string(64, 'x') +
                  "...(257 bytes)\" holds 257 characters, more than the 256 it may hold",
              call(1, R"({"shape": "H", "name": ")" + long257 + R"(", "H": 400, "B": 200, "tw": 8, "tf": 13})"));
    EXPECT_EQ("answered", call(1, R"({"shape": "H", "name": ")" + accented256 + R"(", "H": 400, "B": 200, "tw": 8, "tf": 13})"));
}

// Numbers in messages: the shortest text that reads back as the same double.
TEST(ArgumentSchemas, MessagesQuoteNumbersInTheirShortestExactForm) {
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {1e300, "1e+300"},  {1e-320, "1e-320"}, {10000.0000001, "10000.0000001"}, {3.0000000000000004, "3.0000000000000004"},
        {10000, "10000"},   {0.1, "0.1"},       {-4000, "-4000"},                  {1e6, "1e+06"},
        {std::numeric_limits<double>::infinity(), "inf"}, {std::nan(""), "nan"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.text, zem::lib::NumberText(r.value));
        if (std::isfinite(r.value)) EXPECT_EQ(r.value, std::strtod(zem::lib::NumberText(r.value).c_str(), nullptr));
    }
    // An engine refusal behind an export: a stud spacing of 1e-320 mm.
    report_test::ScopedAppData appData;
    std::vector<std::string> texts;
    for (const auto& e : zem_examples::ExportExamples())
        if (e.exportName == "Report_EC4_CompositedBeam") texts = e.texts;
    texts[1] = R"({"bolt": {"name": "SD1"}, "num": 1, "space": {"value": 1e-320, "unit": "mm"}, "length": {"value": 100, "unit": "mm"}})";
    const std::string refusal = Refusal([&] { return zem_examples::CallExport("Report_EC4_CompositedBeam", texts); });
    EXPECT_NE(std::string::npos, refusal.find("stud spacing 1e-320 mm is below 5 d")) << refusal;
}

}  // namespace unit_argument_schema_test
