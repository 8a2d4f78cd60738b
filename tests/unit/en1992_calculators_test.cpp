// EN 1992-1-1 rules against hand calculations and the code tables, the
// annex table, and the calculators and parts every EN 1992 code id and
// NTC 2018 yield.
#include "codes/eu/calculators_rcs_en1992.h"
#include "codes/eu/en1992_annex.h"
#include "codes/eu/part_gamma_rcs_en1992.h"
#include "codes/eu/slenderness_calculator_rcs_en1992.h"
#include "codes/it/ntc2018_annex.h"
#include "codes/it/part_gamma_rcs_ntc2018.h"
#include "core/calculator_helper.h"
#include "core/national_annex_factory.h"
#include "core/rc_input_util.h"
#include "core/zem_part_helper.h"
#include "def/kinds_factor.h"
#include "def/kinds_factor_eu.h"
#include "def/kinds_force.h"
#include "def/kinds_member.h"
#include "def/kinds_rebar.h"
#include "link/section_builder.h"
#include "report/design_codes.h"
#include "std_eu/en1992_rules.h"

#include <gtest/gtest.h>

#include <utility>

#include <stdexcept>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace unit_en1992_calculators_test {

namespace {

using namespace zem;
namespace r = std_eu::en1992;

def::enZemCode EN1992(int annex) { return static_cast<def::enZemCode>(0x08600000u + static_cast<unsigned>(annex)); }

void AddBeam(def::CZemInput& input, double fx, int element, double b = 400.0, double h = 600.0, double fck = 24.0);

TEST(EN1992Rules, FctmMatchesTable31) {
    // Table 3.1 lists fctm rounded to 0.1 MPa.
    EXPECT_NEAR(r::Fctm(20.0), 2.2, 0.05);
    EXPECT_NEAR(r::Fctm(30.0), 2.9, 0.05);
    EXPECT_NEAR(r::Fctm(50.0), 4.1, 0.05);
    EXPECT_NEAR(r::Fctm(60.0), 4.4, 0.05);  // 2.12 ln(1 + 68/10) above C50/60
}

TEST(EN1992Rules, CrackSpacingTable73N) {
    struct Row {
        double sigma, wk, spacing;
    };
    const Row rows[] = {{160, 0.4, 300}, {160, 0.3, 300}, {160, 0.2, 200}, {200, 0.4, 300}, {240, 0.3, 200},
                        {280, 0.2, 50},  {320, 0.4, 150}, {360, 0.3, 50},  {100, 0.4, 300},
                        // halfway between rows: linear interpolation
                        {220, 0.4, 275}, {300, 0.3, 125}};
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(r::CrackBarSpacingMax(row.sigma, row.wk), row.spacing) << row.sigma << " MPa, wk " << row.wk;
    // No value: beyond 360 MPa, a width the table lacks, wk 0.2 above 280 MPa.
    EXPECT_TRUE(std::isnan(r::CrackBarSpacingMax(400.0, 0.4)));
    EXPECT_TRUE(std::isnan(r::CrackBarSpacingMax(200.0, 0.25)));
    EXPECT_TRUE(std::isnan(r::CrackBarSpacingMax(300.0, 0.2)));
}

TEST(EN1992Rules, ShearResistanceByHand) {
    // fck 30, d 500, bw 300, ρl 1 %, recommended values:
    // k = 1 + √(200/500) = 1.6325; CRd,c = 0.18/1.5 = 0.12;
    // 0.12 · 1.6325 · (100 · 0.01 · 30)^(1/3) = 0.12 · 1.6325 · 3.1072 = 0.6087 MPa
    // vmin = 0.035 · 2.0858 · 5.4772 = 0.3998 MPa, so the first term governs;
    // VRd,c = 0.6087 · 300 · 500 = 91.3 kN.
    const double k = r::ShearSizeFactor(500.0);
    EXPECT_NEAR(k, 1.632, 5e-4);
    const double vmin = r::ShearVmin(0.035, k, 30.0);
    EXPECT_NEAR(vmin, 0.3998, 1e-4);
    EXPECT_NEAR(r::ShearVRdc(0.12, k, 0.01, 30.0, vmin, 0.15, 0.0, 300.0, 500.0), 91300.0, 100.0);
    // An axial compression of 1 MPa adds k1 σcp bw d = 0.15 · 1 · 300 · 500.
    EXPECT_NEAR(r::ShearVRdc(0.12, k, 0.01, 30.0, vmin, 0.15, 1.0, 300.0, 500.0) -
                    r::ShearVRdc(0.12, k, 0.01, 30.0, vmin, 0.15, 0.0, 300.0, 500.0),
                22500.0, 1e-6);
    // ρl is capped at 0.02, k at 2.0, σcp at 0.2 fcd.
    EXPECT_DOUBLE_EQ(r::ShearRhoL(5000.0, 300.0, 500.0), 0.02);
    EXPECT_DOUBLE_EQ(r::ShearSizeFactor(100.0), 2.0);
    EXPECT_DOUBLE_EQ(r::ShearSigmaCp(1e6, 1e5, 20.0), 4.0);
    // ν1 = 0.6 (1 − 30/250) = 0.528; VRd,max at θ = 45°:
    // 1 · 300 · 450 · 0.528 · 20 / 2 = 712.8 kN.
    EXPECT_NEAR(r::ShearNu(30.0), 0.528, 1e-12);
    EXPECT_NEAR(r::ShearVRdMax(1.0, 300.0, 450.0, 0.528, 20.0, 1.0), 712800.0, 1e-6);
    // (6.8) and its inverse: 1 mm²/mm at z 450, fywd 434.78 carries 195.65 kN.
    EXPECT_NEAR(r::ShearVRds(1.0, 450.0, 500.0 / 1.15, 1.0), 195652.17, 0.01);
    EXPECT_NEAR(r::ShearAswOverSRequired(195652.17391304348, 450.0, 500.0 / 1.15, 1.0), 1.0, 1e-12);
    // cot θ of a strut angle within the annex's range (21.8° … 45° for 1 ≤ cot θ ≤ 2.5).
    EXPECT_NEAR(r::ShearCotTheta(45.0, 1.0, 2.5), 1.0, 1e-12);
    EXPECT_NEAR(r::ShearCotTheta(30.0, 1.0, 2.5), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(r::ShearCotTheta(std::atan(1.0 / 2.5) * 180.0 / std::acos(-1.0), 1.0, 2.5), 2.5, 1e-12);
}

TEST(EN1992Rules, InputsOutsideTheClausesAreRefused) {
    // 3.2.7(2): fyd of a positive fyk and γs ≥ 1.0 (Table 2.1N: 1.0 accidental).
    EXPECT_NEAR(r::Fyd(500.0, 1.15), 434.7826, 1e-4);
    EXPECT_DOUBLE_EQ(r::Fyd(500.0, 1.0), 500.0);
    const double nan = std::nan(""), inf = INFINITY;
    const std::pair<double, double> badFyd[] = {{-500.0, 1.15}, {0.0, 1.15}, {nan, 1.15}, {inf, 1.15},
                                                {500.0, -1.15}, {500.0, 0.0}, {500.0, 0.9}, {500.0, nan}};
    for (const auto& [fyk, gamma] : badFyd) {
        try {
            r::Fyd(fyk, gamma);
            ADD_FAILURE() << "fyk " << fyk << ", gamma_s " << gamma << " taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find("EN 1992-1-1 3.2.7(2)")) << e.what();
        }
    }
    // 6.2.3(2): an angle outside the annex's limits is refused, never moved
    // to a limit (100° was read as 45°, 15° as cot θ = 2.5); 0.02° past a
    // limit is outside. The message names the limits the check applies.
    for (const double degree : {100.0, 15.0, 60.0, 90.0, 0.0, -30.0, nan, 21.78, 45.02}) {
        try {
            r::ShearCotTheta(degree, 1.0, 2.5);
            ADD_FAILURE() << degree << " degrees taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find("outside 1 <= cot theta <= 2.5 (theta from 21.80 to "
                                                                    "45.00 degrees; an angle within 0.01 degrees of a "
                                                                    "limit is taken at the limit)"))
                << e.what();
        }
    }
    // 2.4.2.4(1): a given γc or γs is finite and at least 1.0 (γc = 0.5
    // would triple VRd,c); a factor not given is the annex's.
    EXPECT_DOUBLE_EQ(r::MaterialPartialFactor(true, 1.2, 1.5, "gamma_c"), 1.2);
    EXPECT_DOUBLE_EQ(r::MaterialPartialFactor(false, 0.0, 1.5, "gamma_c"), 1.5);
    for (const double bad : {0.5, 0.0, -1.15, 0.99, nan, inf}) {
        try {
            r::MaterialPartialFactor(true, bad, 1.15, "gamma_s");
            ADD_FAILURE() << "gamma_s " << bad << " taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find("EN 1992-1-1 2.4.2.4(1): the given partial factor gamma_s"))
                << e.what();
        }
    }
}

// Angles as engineers type them: within 0.01° of a limit the limit is
// taken (21.8° has cot θ 2.50018, 18.43° 3.0009, 45.01° 0.99965).
TEST(EN1992Rules, StrutAnglesWithinAHundredthOfADegreeOfALimitAreTheLimit) {
    struct Row {
        double degree, min, max, cot;
    };
    const Row rows[] = {{21.8, 1.0, 2.5, 2.5}, {18.43, 1.0, 3.0, 3.0}, {45.01, 1.0, 2.5, 1.0}, {26.56, 1.0, 2.0, 2.0}};
    for (const Row& row : rows) EXPECT_DOUBLE_EQ(r::ShearCotTheta(row.degree, row.min, row.max), row.cot) << row.degree;
}

// DIN EN 1992-1-1/NA (6.7aDE), (6.7bDE), by hand: C30, bw 300, z = 0.9 · 500,
// σcd 0: VRd,cc = 0.5 · 0.48 · 30^(1/3) · 300 · 450 = 100674 N;
// VEd 400 kN: 1.2 / (1 − 100674/400000) = 1.6036.
TEST(EN1992Rules, GermanStrutAngleBoundByHand) {
    const double fcd = 0.85 * 30.0 / 1.5;
    EXPECT_NEAR(r::ShearCotThetaMaxDE(30.0, 0.0, fcd, 300.0, 450.0, 400.0e3, 1.0, 3.0), 1.6036, 1e-4);
    // VEd up to VRd,cc: only the cap 3.0.
    EXPECT_DOUBLE_EQ(r::ShearCotThetaMaxDE(30.0, 0.0, fcd, 300.0, 450.0, 90.0e3, 1.0, 3.0), 3.0);
    // VEd not given: the least bound any VEd gives, 1.2 + 1.4 σcd/fcd.
    EXPECT_DOUBLE_EQ(r::ShearCotThetaMaxDE(30.0, 0.0, fcd, 300.0, 450.0, 0.0, 1.0, 3.0), 1.2);
    EXPECT_NEAR(r::ShearCotThetaMaxDE(30.0, 1.7, fcd, 300.0, 450.0, 0.0, 1.0, 3.0), 1.34, 1e-12);
    // An axial tension of 5 MPa (σcd/fcd = −0.2941): 0.7882 / (1 −
    // 136206/400000) = 1.1952; without VEd 0.7882, below the least cot θ: 1.0.
    EXPECT_NEAR(r::ShearCotThetaMaxDE(30.0, -5.0, fcd, 300.0, 450.0, 400.0e3, 1.0, 3.0), 1.1952, 1e-4);
    EXPECT_DOUBLE_EQ(r::ShearCotThetaMaxDE(30.0, -5.0, fcd, 300.0, 450.0, 0.0, 1.0, 3.0), 1.0);
}

TEST(EN1992Rules, SlendernessAndSpacingByHand) {
    // 5.8.3.1(1): λlim = 20 · 0.7 · 1.1 · 0.7 / √0.5 = 10.78 / 0.7071 = 15.25.
    EXPECT_NEAR(r::SlendernessLimit(0.7, 1.1, 0.7, 0.5), 15.245, 5e-4);
    EXPECT_DOUBLE_EQ(r::SlendernessRelativeForce(1.0e6, 1.0e5, 20.0), 0.5);
    EXPECT_DOUBLE_EQ(r::Slenderness(6000.0, 100.0), 60.0);
    // 8.2(2): max(φ, dg + 5, 20): 32 mm bars, 20 mm bars, small bars.
    EXPECT_DOUBLE_EQ(r::BarClearDistanceMin(1.0, 5.0, 32.0, 20.0), 32.0);
    EXPECT_DOUBLE_EQ(r::BarClearDistanceMin(1.0, 5.0, 12.7, 20.0), 25.0);
    EXPECT_DOUBLE_EQ(r::BarClearDistanceMin(1.0, 5.0, 10.0, 10.0), 20.0);
    // 9.5.3(3): the least of 20 φ, the least dimension and 400 mm.
    EXPECT_DOUBLE_EQ(r::TieSpacingMax(20.0, 16.0, 400.0, 400.0), 320.0);
    EXPECT_DOUBLE_EQ(r::TieSpacingMax(20.0, 25.0, 300.0, 400.0), 300.0);
    EXPECT_DOUBLE_EQ(r::TieSpacingMax(20.0, 25.0, 600.0, 400.0), 400.0);
    // 9.2.2(6): 0.75 d for vertical links.
    EXPECT_DOUBLE_EQ(r::StirrupSpacingMax(0.75, 500.0, 0.0), 375.0);
}

// 8.2(2) through the calculator: d_g is the concrete's largest aggregate
// (CMaterialConcrete dAggregate); not given (0), 32 mm, the largest of
// ordinary concrete (Table 4.2 note), which no smaller aggregate exceeds:
// a 12.7 mm bar max(12.7, 32 + 5, 20) = 37 mm, where a 20 mm aggregate
// gives 25 and a 10 mm one 20; a 40 mm bar 40 whatever the aggregate.
// Recommended k1 1, k2 5, beam and column alike, bars and layers alike.
TEST(EN1992Calculators, ClearDistanceTakesTheLargestAggregateWhereNotGiven) {
    RegisterDesignCodes();
    const struct {
        double dg, dia, distance;
    } rows[] = {{0.0, 12.7, 37.0}, {20.0, 12.7, 25.0}, {10.0, 12.7, 20.0}, {0.0, 40.0, 40.0}, {16.0, 40.0, 40.0}};
    for (const int element : {def::MEMB_BEAM, def::MEMB_COLUMN})
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "element " << element << ", d_g " << row.dg << ", bar " << row.dia);
            def::CZemInput input;
            AddBeam(input, 0.0, element);
            input.GetData<def::CMaterialConcrete>()->dAggregate = row.dg;
            core::CCalculatorHelper helper(EN1992(0), input, nullptr);
            EXPECT_DOUBLE_EQ(row.distance, helper.GetSmax()->CalcClearDistRebar(row.dia));
            EXPECT_DOUBLE_EQ(row.distance, helper.GetSmax()->CalcLayerDistRebar(row.dia));
        }
}

TEST(EN1992Annex, RowsFollowTheAnnexOrderAndCarrySources) {
    const char* names[] = {"Recommended values", "MYS", "POL", "SGP", "GBR", "IRL", "ITA", "AUT",
                           "BEL",                "CYP", "CZE", "DNK", "NLD", "FIN", "FRA", "DEU",
                           "GRC",                "LUX", "NOR", "ROU", "SVK", "SVN", "ESP", "SWE"};
    const auto& table = zem_eu::GetEN1992AnnexTable();
    ASSERT_EQ(table.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(table[i].nAnnex, i);
        const std::wstring name = table[i].szName;
        EXPECT_EQ(name, std::wstring(names[i], names[i] + std::string(names[i]).size()));
        for (int c = 0; c < zem_eu::CELL_COUNT; ++c) {
            ASSERT_NE(table[i].aSource[c], nullptr) << names[i] << " " << zem_eu::GetEN1992CellName(c);
            const std::string source = table[i].aSource[c];
            // Each cell says where it comes from: the EN text, a check of the
            // annex, or "unverified" with what was searched.
            EXPECT_TRUE(source.rfind("EN 1992-1-1", 0) == 0 || source.rfind("checked: ", 0) == 0 ||
                        (source.rfind("unverified", 0) == 0 && source.find("search") != std::string::npos) ||
                        source.find("peer library") != std::string::npos)
                << names[i] << " " << zem_eu::GetEN1992CellName(c) << ": " << source;
            EXPECT_EQ(zem_eu::IsEN1992CellUnverified(table[i], c), source.rfind("unverified", 0) == 0);
        }
    }
    // An annex the table lacks gives the recommended values with a one-line
    // message; an annex it holds gives its row and no message.
    EXPECT_EQ(zem_eu::FindEN1992AnnexParams(30), nullptr);
    std::string message = "stale";
    EXPECT_EQ(zem_eu::GetEN1992AnnexParams(30, &message).nAnnex, 0);
    EXPECT_NE(message.find("30"), std::string::npos);
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_EQ(zem_eu::GetEN1992AnnexParams(15, &message).nAnnex, 15);
    EXPECT_TRUE(message.empty());
}

// The documented table of unverified EN 1992-1-1 cells lists each unverified
// cell in the one column its source names ("recommended kept", "carried
// over", "safer of two sources") and no cell that was checked.
TEST(EN1992Annex, ReadmeTableOfUnverifiedCellsMatchesTheSources) {
    std::ifstream readme(std::string(ZEM_SOURCE_DIR) + "/docs/engine/eurocode-concrete.md");
    ASSERT_TRUE(readme.good());
    const auto& table = zem_eu::GetEN1992AnnexTable();
    std::set<std::string> annexRows;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const std::wstring name = table[i].szName;
        annexRows.insert(std::string(name.begin(), name.end()));
    }
    // "-", "every annex row", "all rows but A, B and C", or "A, B (note), C".
    const auto rowsOf = [&](std::string text) {
        std::string plain;
        int depth = 0;
        for (const char ch : text) {
            depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
            if (depth == 0 && ch != ')') plain += ch;
        }
        std::set<std::string> named;
        std::istringstream words(plain);
        for (std::string word; words >> word;) {
            while (!word.empty() && (word.back() == ',')) word.pop_back();
            if (annexRows.count(word)) named.insert(word);
        }
        if (plain.find("every annex row") != std::string::npos) return annexRows;
        if (plain.find("all rows but") == std::string::npos) return named;
        std::set<std::string> rest;
        for (const auto& row : annexRows)
            if (!named.count(row)) rest.insert(row);
        return rest;
    };
    std::map<std::string, std::vector<std::set<std::string>>> listed;  // clause -> the three columns
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.find("| cell | recommended kept | carried over | safer of two sources |") != std::string::npos) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.find('|') == std::string::npos) break;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string field; std::getline(cells, field, '|');) fields.push_back(field);
        if (fields.size() < 5 || fields[1].find("---") != std::string::npos) continue;
        std::istringstream first(fields[1]);
        std::string clause;
        first >> clause;
        listed[clause] = {rowsOf(fields[2]), rowsOf(fields[3]), rowsOf(fields[4])};
    }
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(zem_eu::CELL_COUNT));
    for (std::size_t i = 1; i < table.size(); ++i) {
        const std::wstring wide = table[i].szName;
        const std::string name(wide.begin(), wide.end());
        for (int c = 0; c < zem_eu::CELL_COUNT; ++c) {
            const std::string cellName = zem_eu::GetEN1992CellName(c);
            const std::string clause = cellName.substr(0, cellName.find(' '));
            ASSERT_TRUE(listed.count(clause)) << cellName;
            const std::string source = table[i].aSource[c];
            int expected = -1;  // checked: in no column
            if (zem_eu::IsEN1992CellUnverified(table[i], c))
                expected = source.find("the safer of") != std::string::npos          ? 2
                           : source.rfind("unverified: recommended", 0) == 0 ? 0
                                                                               : 1;
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(listed[clause][column].count(name) == 1, column == expected)
                    << name << " " << cellName << ", column " << column << ": " << source;
        }
    }
}

TEST(EN1992Annex, PublishedValuesOfTheAnnexes) {
    // NA to BS EN 1992-1-1 3.1.6(1)P: 0.85 in flexure and axial load, 1.0 otherwise.
    // SS EN 1992-1-1 NA the same; MS EN 1992-1-1 NA 0.85 in flexure and
    // axial load (its other value not confirmed, 1.0 kept).
    for (int annex : {4, 3, 1}) {
        const auto& row = zem_eu::GetEN1992AnnexParams(annex);
        EXPECT_DOUBLE_EQ(row.dAlphaCC, 0.85) << annex;
        EXPECT_DOUBLE_EQ(row.dAlphaCCOther, 1.0) << annex;
        EXPECT_FALSE(zem_eu::IsEN1992CellUnverified(row, zem_eu::CELL_ALPHA_CC)) << annex;
    }
    // DIN EN 1992-1-1/NA: αcc 0.85, ρw,min = 0.16 fctm/fyk (with fyk, not
    // fyd), the robustness minimum of beams, beams 0.08 Ac.
    const auto& deu = zem_eu::GetEN1992AnnexParams(15);
    EXPECT_DOUBLE_EQ(deu.dAlphaCC, 0.85);
    EXPECT_EQ(deu.eRhoWMin, zem_eu::enRhoWMinForm::FctmOverFyk);
    EXPECT_DOUBLE_EQ(deu.dRhoWMinCoef, 0.16);
    EXPECT_EQ(deu.eBeamRhoMin, zem_eu::enBeamRhoMinForm::CrackingMomentFyk);
    EXPECT_DOUBLE_EQ(deu.dBeamRhoMax, 0.08);
    def::CZemInput input;
    AddBeam(input, 0.0, def::MEMB_BEAM);
    // 0.16 · 0.3 · 24^(2/3) / 400 = 0.000998 (fyd would give 0.001148).
    EXPECT_NEAR(zem_eu::CRhoCalculatorRcsEN1992(EN1992(15), input).GetRhowmin(24.0, 400.0), 0.16 * r::Fctm(24.0) / 400.0,
                1e-15);
    // ÖNORM B 1992-1-1 9.2.2(5): 0.15 fctm/fyd.
    EXPECT_NEAR(zem_eu::CRhoCalculatorRcsEN1992(EN1992(7), input).GetRhowmin(24.0, 400.0),
                0.15 * r::Fctm(24.0) / (400.0 / 1.15), 1e-15);
    // No annex row leaves a minimum at "none": every beam rule gives an area
    // or refuses (the Dutch row).
    for (const auto& row : zem_eu::GetEN1992AnnexTable()) EXPECT_GT(row.dColAcRatio, 0.0) << row.nAnnex;
}

// The default beam of the suites, built by hand: 400 × 600, C24, 4 D25
// bottom and 2 D25 top at 62.23 mm, D10 links, axial force as given (and
// another section or concrete when asked).
void AddBeam(def::CZemInput& input, double fx, int element, double b, double h, double fck) {
    auto* type = new def::CMembType();
    type->Material = def::ZEM_RC;
    type->Element = element;
    input.AddData(type);
    auto* shape = new def::CSectionShape();
    shape->SetShape(link::CSectionBuilder::CreateRectangle(b, h, 0));
    input.AddData(shape);
    auto* concrete = new def::CMaterialConcrete();
    concrete->Strength = fck;
    input.AddData(concrete);
    auto* force = new def::CForce1D();
    force->Fx = fx;
    input.AddData(force);
    auto* bars = new def::CSectionRebarBeam();
    def::TMainRebarBeam bottom, top;
    bottom.Main.Dia.Geom = def::TDiaGeom(506.7, 0.0, 25.4);
    bottom.Main.Dia.Matl = def::TDiaMatl(400.0, 200000.0);
    bottom.dCc = 62.23;
    bottom.nNum = 4;
    top = bottom;
    top.nNum = 2;
    bars->GetRebar().aBot.push_back(bottom);
    bars->GetRebar().aTop.push_back(top);
    bars->GetRebar().Stirrup.Dia.Matl = def::TDiaMatl(400.0, 200000.0);
    input.AddData(bars);
}

// 7.3.3(2), Table 7.3N at w_max = 0.3 mm (Table 7.1N, the stricter
// recommended value for reinforced members; the input names no exposure).
// The beam of AddBeam (400 x 600, fck 24, 4 D25 = 2026.8 mm2 at d 537.77,
// Es 200 GPa): Ecm = 22 (32/10)^0.3 = 31186.57 MPa, alpha_e = 6.41302,
// x = 157.256 mm, z = d - x/3 = 485.351363 mm (python, cracked elastic
// section); My = sigma_s As z gives sigma_s 200, 240 and 280 MPa at 196.742,
// 236.090 and 275.439 kN m: s max 250, 200 and 150 mm (at 0.4 mm: 300,
// 250, 200), under every annex row (each keeps 0.3 mm, unverified).
TEST(EN1992Calculators, CrackSpacingAtTheStricterRecommendedWidth) {
    RegisterDesignCodes();
    const double as = 4.0 * 506.7, z = 485.351363;
    const auto item = static_cast<item::enZemResultItem>(0x04073840u);
    const struct {
        double sigma, s;
    } rows[] = {{200.0, 250.0}, {240.0, 200.0}, {280.0, 150.0}};
    for (const auto& annex : zem_eu::GetEN1992AnnexTable()) {
        SCOPED_TRACE(annex.nAnnex);
        EXPECT_EQ(0.3, annex.dWMax);
        for (const auto& row : rows) {
            def::CZemInput input;
            AddBeam(input, 0.0, def::MEMB_BEAM);
            input.GetData<def::CForce1D>()->My = row.sigma * as * z;
            core::CCalculatorHelper helper(EN1992(annex.nAnnex), input, nullptr);
            ASSERT_NE(helper.GetSmax(), nullptr);
            EXPECT_NEAR(row.s, helper.GetSmax()->GetSmaxBeamCrack(item), 1e-4) << row.sigma << " MPa";
        }
    }
}

// Laws: the allowed spacing of Table 7.3N never grows as wk shrinks (no
// value, NaN, allows none), at every steel stress; and the beam's limit is
// never above the table's at the stricter recommended width, 0.3 mm, under
// any annex row, at any stress up to 360 MPa.
TEST(EN1992Calculators, CrackSpacingNeverGrowsAsTheWidthShrinks) {
    RegisterDesignCodes();
    const auto allowed = [](double sigma, double wk) {
        const double s = r::CrackBarSpacingMax(sigma, wk);
        return std::isnan(s) ? 0.0 : s;
    };
    for (double sigma = 0.0; sigma <= 400.0; sigma += 2.5) {
        EXPECT_LE(allowed(sigma, 0.3), allowed(sigma, 0.4)) << sigma;
        EXPECT_LE(allowed(sigma, 0.2), allowed(sigma, 0.3)) << sigma;
    }
    const double as = 4.0 * 506.7, z = 485.351363;
    const auto item = static_cast<item::enZemResultItem>(0x04073840u);
    for (const auto& annex : zem_eu::GetEN1992AnnexTable())
        for (double sigma = 5.0; sigma <= 360.0; sigma += 5.0) {
            def::CZemInput input;
            AddBeam(input, 0.0, def::MEMB_BEAM);
            input.GetData<def::CForce1D>()->My = sigma * as * z;
            core::CCalculatorHelper helper(EN1992(annex.nAnnex), input, nullptr);
            const double s = helper.GetSmax()->GetSmaxBeamCrack(item);
            EXPECT_FALSE(s > allowed(sigma, 0.3) + 1e-3) << annex.nAnnex << ", " << sigma << " MPa: " << s;
        }
}

// The face in tension follows the moment: the beam of AddBeam with its top
// bars (2 D25, 1013.4 mm²) moved to 50 mm from the face (d 550), the bottom
// 4 D25 (2026.8 mm²) at 62.23 (d 537.77). Sagging reads the bottom bars,
// hogging the top. With no moment (My 0) either face may be in tension, and
// each decision takes its own least favourable face: d 537.77 of the bottom,
// A_sl 1013.4 of the top (V_Rd,c grows with both, 6.2.2(1)).
TEST(EN1992Calculators, EffectiveDepthAndTensionBarsFollowTheMoment) {
    def::CZemInput input;
    AddBeam(input, 0.0, def::MEMB_BEAM);
    input.GetData<def::CSectionRebarBeam>()->GetRebar().aTop.at(0).dCc = 50.0;
    const auto z = static_cast<item::enZemResultItem>(0x06072040u);
    const core::CArrdUtil util;
    const struct {
        double my;
        item::EN_ZEM_SIGN_TYPE sign;
        double d, as;
    } rows[] = {{250.0e6, item::ZEM_SIGN_POSITIVE, 537.77, 2026.8},
                {-120.0e6, item::ZEM_SIGN_NEGATIVE, 550.0, 1013.4},
                {0.0, item::ZEM_SIGN_NONE, 537.77, 1013.4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.my);
        input.GetData<def::CForce1D>()->My = row.my;
        EXPECT_EQ(core::CTempInputUtil::GetSignByMoment1D(input), row.sign);
        EXPECT_NEAR(util.GetEffectiveDepth(input, z), row.d, 1e-9);
        EXPECT_NEAR(util.GetTensionSteel(input, z), row.as, 1e-9);
    }
    // A face without bars gives no d: the other face's. It may still be the
    // face in tension, with no tension steel: A_sl 0, and V_Rd,c falls to
    // v_min b d (6.2.2(1): 0.035 k^1.5 fck^0.5 = 0.350224 MPa, 75 336.4 N
    // for 400 x 537.77), where the bottom 4 D25 gave 117 510 N.
    input.GetData<def::CSectionRebarBeam>()->GetRebar().aTop.clear();
    EXPECT_NEAR(util.GetEffectiveDepth(input, z), 537.77, 1e-9);
    EXPECT_EQ(util.GetTensionSteel(input, z), 0.0);
}

TEST(EN1992Calculators, BeamShearCountsTensionButNotCompression) {
    RegisterDesignCodes();
    const auto y = static_cast<item::enZemResultItem>(0x06052040u);
    def::CZemInput compressed, plain, pulled;
    AddBeam(compressed, -240000.0, def::MEMB_BEAM);  // 1 MPa compression
    AddBeam(plain, 0.0, def::MEMB_BEAM);
    AddBeam(pulled, 240000.0, def::MEMB_BEAM);       // 1 MPa tension
    const zem_eu::CShearCalculatorRcsEN1992 c(EN1992(0), compressed), p(EN1992(0), plain), t(EN1992(0), pulled);
    const double vc = p.GetVc(y, 0.0, 300.0, 142.66, nullptr);
    EXPECT_DOUBLE_EQ(c.GetVc(y, 0.0, 300.0, 142.66, nullptr), vc);
    // k1 σcp bw d = 0.15 · (−1) · 600 · 300
    EXPECT_NEAR(t.GetVc(y, 0.0, 300.0, 142.66, nullptr) - vc, -27000.0, 1e-6);
    // A column takes the compression: + 0.15 · 1 · 600 · 300.
    def::CZemInput column;
    AddBeam(column, -240000.0, def::MEMB_COLUMN);
    const zem_eu::CShearCalculatorRcsEN1992 col(EN1992(0), column);
    EXPECT_NEAR(col.GetVc(y, 0.0, 300.0, 142.66, nullptr) - vc, 27000.0, 1e-6);
    // VRd = VRd,c while VEd ≤ VRd,c, else VRd,s (6.2.1(3), 6.2.3(1)).
    EXPECT_DOUBLE_EQ(p.GetVn(vc, vc, 1.0), vc);
    EXPECT_DOUBLE_EQ(p.GetVn(vc + 1.0, vc, 1.0), 1.0);
    // Without the forces NEd may be any tension, which lowers VRd,c to
    // nothing: no value (it read NEd 0, vc); the caller's NEd stands in.
    def::CZemInput silent;
    AddBeam(silent, 0.0, def::MEMB_BEAM);
    silent.DeleteData(def::CForce1D::kType);
    const zem_eu::CShearCalculatorRcsEN1992 none(EN1992(0), silent);
    EXPECT_TRUE(std::isnan(none.GetVc(y, 0.0, 300.0, 142.66, nullptr)));
    core::TExtraParam_Vc given;
    EXPECT_DOUBLE_EQ(vc, none.GetVc(y, 0.0, 300.0, 142.66, &given));
    // and the crack spacing of 7.3.3(2) has no steel stress without the
    // moment: no limit (it read 0 MPa, the table's widest)
    core::CCalculatorHelper helper(EN1992(0), silent, nullptr);
    EXPECT_TRUE(std::isnan(helper.GetSmax()->GetSmaxBeamCrack(static_cast<item::enZemResultItem>(0x04073840u))));
}

TEST(EN1992Calculators, AGivenStrutAngleOutsideTheLimitsIsRefused) {
    RegisterDesignCodes();
    const auto y = static_cast<item::enZemResultItem>(0x06052040u);
    for (const double degree : {100.0, -45.0, 30.0}) {
        def::CZemInput input;
        AddBeam(input, 0.0, def::MEMB_BEAM);
        auto* angle = new def::CShearAngle();
        angle->dDegree = degree;
        input.AddData(angle);
        if (degree == 30.0) {  // within 1 ≤ cot θ ≤ 2.5: VRd,s with cot 30° = √3
            const zem_eu::CShearCalculatorRcsEN1992 calc(EN1992(0), input);
            def::CZemInput plain;
            AddBeam(plain, 0.0, def::MEMB_BEAM);
            const zem_eu::CShearCalculatorRcsEN1992 at45(EN1992(0), plain);
            // (6.8) VRd,s is proportional to cot θ.
            EXPECT_NEAR(calc.GetVs(y, 500.0, 78.5, 2.0, 500.0, 150.0, nullptr) /
                            at45.GetVs(y, 500.0, 78.5, 2.0, 500.0, 150.0, nullptr),
                        std::sqrt(3.0), 1e-12);
            continue;
        }
        EXPECT_THROW(zem_eu::CShearCalculatorRcsEN1992(EN1992(0), input), std::invalid_argument) << degree;
    }
}

// The strut angle of a member with links under the annex's limits:
// DIN EN 1992-1-1/NA (6.7aDE) by VEd and VRd,cc; the Spanish row within the
// angles both the recommended values and EHE-08 44.2.3.1 allow (cot θ ≤ 2.0).
TEST(EN1992Calculators, StrutAngleWithinTheAnnexBoundOfTheMember) {
    RegisterDesignCodes();
    const auto z = static_cast<item::enZemResultItem>(0x06072040u);  // bw = W
    const auto beam = [](def::CZemInput& input, double degree, double vEd) {
        AddBeam(input, 0.0, def::MEMB_BEAM, 300.0, 560.0, 30.0);
        input.GetData<def::CForce1D>()->Fz = vEd;
        auto* angle = new def::CShearAngle();
        angle->dDegree = degree;
        input.AddData(angle);
    };
    // C30, bw 300, d 500, VEd 400 kN, 2 legs of 78.54 mm² at 150 mm, fyk 500:
    // Asw/s z fywd = 1.0472 · 450 · 434.78 = 204.89 kN. At θ = 20° (cot
    // 2.747) VRd,s would be 562.9 kN; the bound is cot θ 1.6036 (θ 31.947°),
    // which moves with VEd: 20° is checked at the bound, VRd,s = 204.89 ·
    // 1.6036 = 328.56 kN, VRd,max and Asw/s too, and the result says so.
    // 0.5° past the fixed cap 3.0 (18.43°) stays refused.
    const double vs1 = 2.0 * 78.54 / 150.0 * 450.0 * 500.0 / 1.15;
    {
        def::CZemInput input;
        beam(input, 20.0, 400.0e3);
        const zem_eu::CShearCalculatorRcsEN1992 deu(EN1992(15), input);
        core::TExtraParam_Vc extra;
        EXPECT_NEAR(deu.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, &extra), 328.56e3, 10.0);
        const double bound = extra.dCotThetaAtBound;
        EXPECT_NEAR(bound, 1.6036, 1e-4);
        const double cot = bound;
        core::TExtraParam_Vc given;
        given.dCotTheta = cot;
        EXPECT_NEAR(deu.GetVmax(z, 500.0, nullptr), deu.GetVmax(z, 500.0, &given), 1e-6);
        EXPECT_EQ(0.0, given.dCotThetaAtBound);
        double provided = 0.0;
        EXPECT_NEAR(deu.GetAvreqBeam(z, 500.0, 400.0e3, 0.0, 150.0, 78.54, 2.0, 500.0, 0.0, provided, &extra),
                    400.0e3 / (450.0 * 500.0 / 1.15 * cot), 1e-9);
        EXPECT_DOUBLE_EQ(bound, extra.dCotThetaAtBound);
        def::CZemInput past;
        beam(past, 17.93, 400.0e3);
        EXPECT_THROW(zem_eu::CShearCalculatorRcsEN1992(EN1992(15), past), std::invalid_argument);
    }
    {
        // Up to VRd,cc (100.7 kN) only the cap 3.0 applies: 20° is taken.
        def::CZemInput input;
        beam(input, 20.0, 90.0e3);
        const zem_eu::CShearCalculatorRcsEN1992 deu(EN1992(15), input);
        EXPECT_NEAR(deu.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, nullptr), vs1 / std::tan(20.0 * M_PI / 180.0), 1e-6);
    }
    {
        def::CZemInput input;
        beam(input, 31.94, 400.0e3);  // as typed, within 0.01° of the bound: the bound
        const zem_eu::CShearCalculatorRcsEN1992 deu(EN1992(15), input);
        EXPECT_NEAR(deu.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, nullptr), 328.56e3, 10.0);
        // the design takes VEd from its argument: up to VRd,cc (100.7 kN)
        // only the cap 3.0 applies, and 31.94° is taken as it is
        double provided = 0.0;
        EXPECT_NEAR(deu.GetAvreqBeam(z, 500.0, 90.0e3, 0.0, 150.0, 78.54, 2.0, 500.0, 0.0, provided, nullptr),
                    90.0e3 / (450.0 * 500.0 / 1.15) * std::tan(31.94 * M_PI / 180.0), 1e-9);
    }
    {
        // No shear force given: the least bound any VEd gives, 1.2; 40° (cot
        // 1.19) is taken as asked, 35° (cot 1.43) at 1.2.
        def::CZemInput at40, at35;
        beam(at40, 40.0, 0.0);
        beam(at35, 35.0, 0.0);
        core::TExtraParam_Vc extra;
        EXPECT_NEAR(zem_eu::CShearCalculatorRcsEN1992(EN1992(15), at40).GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, &extra),
                    vs1 / std::tan(40.0 * M_PI / 180.0), 1e-6);
        EXPECT_EQ(0.0, extra.dCotThetaAtBound);
        EXPECT_NEAR(zem_eu::CShearCalculatorRcsEN1992(EN1992(15), at35).GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, &extra),
                    1.2 * vs1, 1e-6);
        EXPECT_DOUBLE_EQ(1.2, extra.dCotThetaAtBound);
    }
    {
        // A cot θ the caller gives meets the same limits: 2.0 is kept as
        // given, 2.5 and 0.5 are refused (recommended row: 2.5 kept).
        def::CZemInput input;
        beam(input, 45.0, 0.0);
        const zem_eu::CShearCalculatorRcsEN1992 esp(EN1992(22), input), rec(EN1992(0), input);
        core::TExtraParam_Vc extra;
        extra.dCotTheta = 2.0;
        EXPECT_NEAR(esp.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, &extra), 2.0 * vs1, 1e-6);
        for (const double cot : {2.5, 0.5}) {
            extra.dCotTheta = cot;
            EXPECT_THROW(esp.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, &extra), std::invalid_argument) << cot;
        }
        extra.dCotTheta = 2.5;
        EXPECT_NEAR(rec.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, &extra), 2.5 * vs1, 1e-6);
    }
    // Spanish row: cot θ 2.0 (26.565°, typed 26.56) is taken, 24° (cot
    // 2.246, VRd,s 12 % above) and 21.8° are refused.
    for (const double degree : {26.56, 24.0, 21.8}) {
        def::CZemInput input;
        beam(input, degree, 0.0);
        if (degree > 26.0) {
            const zem_eu::CShearCalculatorRcsEN1992 esp(EN1992(22), input);
            EXPECT_NEAR(esp.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, nullptr), 2.0 * vs1, 1e-6);
            continue;
        }
        EXPECT_THROW(zem_eu::CShearCalculatorRcsEN1992(EN1992(22), input), std::invalid_argument) << degree;
    }
}

// Every shear path of the member calculators under an axial force, by
// hand (a separate script of DIN EN 1992-1-1/NA (6.7aDE), (6.7bDE)): C30,
// bw 300, h 560, d 500 (z 450), VEd 400 kN, links 2 × 78.54 mm² at 150,
// fyk 500, θ asked 20°; σcd = NEd/Ac = ±0.1 fcd = ±1.7 MPa (NEd = ±285.6 kN,
// compression positive, the files' Fx tension-positive):
//  - compression: VRd,cc = 0.5·0.48·30^(1/3)·(1 − 0.12)·300·450 = 88593 N,
//    cot θ ≤ 1.34/(1 − 88593/400000) = 1.72122: VRd,s 352656.0 N, VRd,max
//    = 300·450·0.75·17/(cot θ + tan θ) = 747652.8 N, Asw/s 1.187786;
//  - tension: VRd,cc = 112755 N, cot θ ≤ 1.06/(1 − 112755/400000) =
//    1.47609: VRd,s 302432.2 N, VRd,max 799259.0 N, Asw/s 1.385038;
//  - two-dimensional members: the annex's 1.2 in compression (Asw/s =
//    400000/(450·434.78·1.2) = 1.703704), the least 1.0 under tension
//    (2.044444).
// A sign slip of σcd swaps the two rows.
TEST(EN1992Calculators, GermanStrutBoundUnderCompressionAndTension) {
    RegisterDesignCodes();
    const auto z = static_cast<item::enZemResultItem>(0x06072040u);  // bw = W
    struct Row {
        const char* name;
        double fx, cot, vrds, vrdmax, aswReq, asw2D;
    };
    const Row rows[] = {
        {"compression", -285600.0, 1.7212224234712075, 352656.0238419878, 747652.8387091584, 1.1877863177737318,
         1.7037037037037035},
        {"tension", 285600.0, 1.4760931389978442, 302432.2307918888, 799259.0251853534, 1.3850375633020473,
         2.0444444444444443},
    };
    for (const Row& r : rows) {
        for (const int element : {def::MEMB_BEAM, def::MEMB_COLUMN}) {
            def::CZemInput input;
            AddBeam(input, r.fx, element, 300.0, 560.0, 30.0);
            input.GetData<def::CForce1D>()->Fz = 400.0e3;
            auto* angle = new def::CShearAngle();
            angle->dDegree = 20.0;
            input.AddData(angle);
            const zem_eu::CShearCalculatorRcsEN1992 deu(EN1992(15), input);
            core::TExtraParam_Vc extra;
            extra.dNEd = r.fx < 0.0 ? 285600.0 : -285600.0;
            EXPECT_NEAR(deu.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, nullptr), r.vrds, 1e-6) << r.name;
            EXPECT_NEAR(deu.GetVs(z, 500.0, 78.54, 2.0, 500.0, 150.0, &extra), r.vrds, 1e-6) << r.name;
            EXPECT_NEAR(r.cot, extra.dCotThetaAtBound, 1e-12) << r.name;
            EXPECT_NEAR(deu.GetVmax(z, 500.0, nullptr), r.vrdmax, 1e-6) << r.name;
            double provided = 0.0;
            const double req =
                element == def::MEMB_BEAM
                    ? deu.GetAvreqBeam(z, 500.0, 400.0e3, 0.0, 150.0, 78.54, 2.0, 500.0, 0.0, provided, nullptr)
                    : deu.GetAvreqColumn(z, 500.0, 400.0e3, 0.0, 150.0, 78.54, 2.0, 500.0, provided, nullptr);
            EXPECT_NEAR(req, r.aswReq, 1e-12) << r.name << " " << element;
            EXPECT_NEAR(zem_eu::CRhoCalculatorRcsEN1992(EN1992(15), input).GetAvreq2DMemb(400.0e3, 1e9, 500.0, 450.0),
                        r.asw2D, 1e-12)
                << r.name;
        }
    }
}

// Spanish row, 9.2.2(5): the larger of 0.08 √fck/fyk and EHE-08
// fct,m / (7.5 fyα,d), fyα,d = min(fyk/1.15, 400).
TEST(EN1992Calculators, SpanishLinkMinimumIsTheSaferOfTwoSources) {
    def::CZemInput input;
    AddBeam(input, 0.0, def::MEMB_BEAM);
    const zem_eu::CRhoCalculatorRcsEN1992 esp(EN1992(22), input);
    // C25, B500: 0.3 · 25^(2/3) / (7.5 · 400) = 0.000855 (0.256 mm²/mm on
    // b0 300, EHE-08's own example) above 0.08 · 5 / 500 = 0.0008.
    EXPECT_NEAR(esp.GetRhowmin(25.0, 500.0), 0.3 * std::pow(25.0, 2.0 / 3.0) / 3000.0, 1e-15);
    // C24, fyk 400: 0.08 · √24 / 400 = 0.000980 above 2.496 / (7.5 · 347.8) = 0.000957.
    EXPECT_NEAR(esp.GetRhowmin(24.0, 400.0), 0.08 * std::sqrt(24.0) / 400.0, 1e-15);
    // C70, B500: EHE-08 39.1 fct,m = 0.58 · √70 = 4.853 (EN 1992-1-1 Table
    // 3.1 gives 4.611), 4.853 / 3000 = 0.001618 above 0.08 · √70 / 500 =
    // 0.001339; with the EN fctm the Spanish minimum fell 5 % short.
    EXPECT_NEAR(esp.GetRhowmin(70.0, 500.0), 0.58 * std::sqrt(70.0) / 3000.0, 1e-15);
}

// Required links of a two-dimensional member. EN 1992-1-1: (VEd, VRd,max,
// fywk, z), the links of (6.8) up to VRd,max (6.2.3(3)) and none serve
// beyond it; whether links are needed at all (VEd > VRd,c) is the caller's
// step. ACI 318-19: (Vu, Vc, fyt, d), the stirrups of 22.5.10.1 with φ 0.75,
// none while φVc carries Vu.
TEST(EN1992Calculators, TwoDimensionalShearLinksUpToTheStrutLimit) {
    RegisterDesignCodes();
    def::CZemInput input;
    AddBeam(input, 0.0, def::MEMB_BEAM);
    def::CZemInput pulled;  // 100 kN axial tension
    AddBeam(pulled, 100.0e3, def::MEMB_BEAM);
    const zem_eu::CRhoCalculatorRcsEN1992 rec(EN1992(0), input), deu(EN1992(15), input),
        deuPulled(EN1992(15), pulled);
    core::CCalculatorHelper aciHelper(static_cast<def::enZemCode>(0x04200003u), input, nullptr);
    const core::IRhoCalculator* aci = aciHelper.GetRho();
    ASSERT_NE(aci, nullptr);
    const double fywd = 400.0 / 1.15;
    const double none = std::numeric_limits<double>::infinity();
    struct Row {
        const char* code;
        const core::IRhoCalculator* calc;
        double vEd, limit, expected;
    };
    const Row rows[] = {
        {"REC at VRd,max", &rec, 1.0e6, 1.0e6, 1.0e6 / (300.0 * fywd)},  // (6.8), θ 45°
        {"REC small shear", &rec, 1.0e3, 1.0e6, 1.0e3 / (300.0 * fywd)},
        {"REC beyond VRd,max", &rec, 1.0e6, 0.99e6, none},
        // the annex's simplified cot θ = 1.2, below its bound (6.7aDE)
        {"DEU within VRd,max", &deu, 1.0e6, 1.2e6, 1.0e6 / (300.0 * fywd * 1.2)},
        // the simplified 1.2 is for bending without axial tension: under
        // tension the least cot θ, 1.0
        {"DEU, axial tension", &deuPulled, 1.0e6, 1.2e6, 1.0e6 / (300.0 * fywd)},
        {"DEU beyond VRd,max", &deu, 1.0e6, 0.5e6, none},
        {"ACI within phi Vc", aci, 0.75e6, 1.0e6, 0.0},
        {"ACI beyond phi Vc", aci, 1.5e6, 1.0e6, (1.5e6 / 0.75 - 1.0e6) / (400.0 * 300.0)},
    };
    for (const Row& r : rows) {
        const double got = r.calc->GetAvreq2DMemb(r.vEd, r.limit, 400.0, 300.0);
        if (std::isinf(r.expected))
            EXPECT_EQ(got, r.expected) << r.code;
        else
            EXPECT_NEAR(got, r.expected, 1e-9) << r.code;
    }
}

// Argument 4 is the effective depth d in every code (the declared role, as
// GetRhomax reads it), the width the section's; the cover is not read. A
// column's minimum is 9.5.2(2) on its own Ac, whatever d.
TEST(EN1992Calculators, MinimumAreasFollowTheDeclaredRolesAndTheAnnexRules) {
    const auto item = static_cast<item::enZemResultItem>(0x391F0040u);
    const double fctm24 = r::Fctm(24.0);
    struct Row {
        const char* what;
        int annex, element;
        double b, h, fck, argD, cover, expected;
    };
    const Row rows[] = {
        // 9.2.1.1(1) (9.1N): 0.26 fctm/fyk · bt d, bt = 400, d = 535.
        {"REC beam", 0, def::MEMB_BEAM, 400, 600, 24, 535, 65, 0.26 * fctm24 / 400.0 * 400.0 * 535.0},
        // d as given, not h − cover: the same cover with d 300.
        {"REC beam, d 300", 0, def::MEMB_BEAM, 400, 600, 24, 300, 65, 0.26 * fctm24 / 400.0 * 400.0 * 300.0},
        // 9.5.2(2): max(0.1 · 5000 / fyd, 0.002 · 400 · 600) = 480 whatever d.
        {"REC column", 0, def::MEMB_COLUMN, 400, 600, 24, 300, 65, 480.0},
        {"REC column, other d", 0, def::MEMB_COLUMN, 400, 600, 24, 100, 65, 480.0},
        // German annex: Mcr = fctm · 400 · 600²/6 at fyk on z = 0.9 · 535.
        {"DEU beam", 15, def::MEMB_BEAM, 400, 600, 24, 535, 65,
         fctm24 * 400.0 * 600.0 * 600.0 / 6.0 / (0.9 * 535.0 * 400.0)},
        // Spanish annex, the peer's worked case: C25, 300 × 300, fyk 500:
        // W/z = 4.5e6/240, fctm,fl = 1.3 fctm (3.23), fyd = 500/1.15
        // (143.75 mm² with fctm,fl rounded to 10/3); d does not enter.
        {"ESP beam 300x300", 22, def::MEMB_BEAM, 300, 300, 25, 265, 35,
         4.5e6 / 240.0 * 1.3 * r::Fctm(25.0) / (500.0 / 1.15)},
        // Spanish column, the safer of the recommended and EHE-08 42.3.5:
        // 0.004 · 400 · 400 = 640 (the recommended floor gave 320).
        {"ESP column 400x400", 22, def::MEMB_COLUMN, 400, 400, 30, 350, 50, 640.0},
    };
    for (const Row& row : rows) {
        def::CZemInput input;
        AddBeam(input, -5000.0, row.element, row.b, row.h, row.fck);
        const zem_eu::CRhoCalculatorRcsEN1992 calc(EN1992(row.annex), input);
        const double fy = row.annex == 22 ? 500.0 : 400.0;
        const double as = calc.GetAsmin(item, fy, 200000.0, row.argD, row.cover, 1e9, row.fck);
        EXPECT_NEAR(as, row.expected, 1e-9 * row.expected) << row.what;
        // The ratio is the same area over bt d (beams) or Ac (columns).
        const double base = row.element == def::MEMB_COLUMN ? row.b * row.h : row.b * row.argD;
        EXPECT_NEAR(calc.GetRhomin(item, fy, 200000.0, row.argD, row.cover, 1e9, row.fck), as / base, 1e-12)
            << row.what;
    }
    // 9.5.2(2) reads NEd: a column without its member force (NEd may be
    // anything) gets no As,min, not the 0.002 Ac of NEd 0; nor does a member
    // whose kind is not given, which may be a column.
    for (const bool kindGiven : {true, false}) {
        def::CZemInput input;
        AddBeam(input, -5000.0, def::MEMB_COLUMN);
        input.DeleteData(def::CForce1D::kType);
        if (!kindGiven) input.DeleteData(def::CMembType::kType);
        const zem_eu::CRhoCalculatorRcsEN1992 calc(EN1992(0), input);
        EXPECT_TRUE(std::isnan(calc.GetAsmin(item, 400.0, 200000.0, 535.0, 65.0, 1e9, 24.0))) << kindGiven;
        EXPECT_TRUE(std::isnan(calc.GetRhomin(item, 400.0, 200000.0, 535.0, 65.0, 1e9, 24.0))) << kindGiven;
    }
    EXPECT_NEAR(r::FctmFl(2.0, 300.0), 2.6, 1e-12);
    EXPECT_NEAR(r::FctmFl(2.0, 700.0), 2.0, 1e-12);  // never below fctm
    // The Dutch annex needs the ULS design: not offered, never a zero.
    def::CZemInput input;
    AddBeam(input, 0.0, def::MEMB_BEAM);
    const zem_eu::CRhoCalculatorRcsEN1992 nld(EN1992(12), input);
    EXPECT_THROW(nld.GetRhomin(item, 400.0, 200000.0, 300.0, 65.0, 1e9, 24.0), std::logic_error);
    EXPECT_THROW(nld.GetAsmin(item, 400.0, 200000.0, 300.0, 65.0, 1e9, 24.0), std::logic_error);
    // German annex: columns up to 0.09 Ac, beams 0.08 Ac.
    def::CZemInput column;
    AddBeam(column, -5000.0, def::MEMB_COLUMN);
    EXPECT_DOUBLE_EQ(zem_eu::CRhoCalculatorRcsEN1992(EN1992(15), column)
                         .GetRhomax(item, 400.0, 200000.0, 300.0, 65.0, 1520.1, item::ZEM_SIGN_NEGATIVE),
                     0.09);
    EXPECT_DOUBLE_EQ(zem_eu::CRhoCalculatorRcsEN1992(EN1992(15), input)
                         .GetRhomax(item, 400.0, 200000.0, 300.0, 65.0, 1520.1, item::ZEM_SIGN_NEGATIVE),
                     0.08);
}

// 9.2.2(6) by annex: the caps of the Austrian, Czech and Slovak annexes, the
// French shallow members and the German table by VEd/VRd,max.
TEST(EN1992Calculators, LinkSpacingFollowsTheAnnexForm) {
    const auto item = static_cast<item::enZemResultItem>(0x50174440u);
    struct Row {
        const char* what;
        int annex;
        double h, d, vEd, vRdMax, expected;
    };
    const Row rows[] = {
        {"REC", 0, 600, 500, 0, 1, 375},                 // 0.75 d
        {"AUT cap", 7, 600, 500, 0, 1, 250},             // 0.75 d, at most 250
        {"CZE cap", 10, 800, 700, 0, 1, 400},            // 0.75 d = 525, at most 400
        {"SVK below cap", 20, 600, 500, 0, 1, 375},
        {"FRA deep", 14, 600, 500, 0, 1, 375},
        {"FRA shallow", 14, 250, 200, 0, 1, 180},        // 0.9 d for h ≤ 250
        {"DEU low shear", 15, 600, 500, 100, 1000, 300},  // 0.7 h = 420, at most 300
        {"DEU low shear, shallow", 15, 300, 250, 100, 1000, 210},  // 0.7 h
        {"DEU mid shear", 15, 500, 450, 500, 1000, 250},  // 0.5 h
        {"DEU high shear", 15, 600, 500, 700, 1000, 150},  // 0.25 h
        {"DEU no VRd,max", 15, 1000, 900, 700, 0, 200},    // strictest row: 0.25 h ≤ 200
        // EHE-08 44.2.3.4.1 by VEd/VRd,max, never above (9.6N)
        {"ESP low shear", 22, 600, 500, 100, 1000, 375},        // 0.75 d
        {"ESP low shear, deep", 22, 1000, 900, 100, 1000, 600},  // 0.75 d = 675, at most 600
        {"ESP mid shear", 22, 600, 500, 500, 1000, 300},        // 0.60 d
        {"ESP mid shear, deep", 22, 1000, 900, 500, 1000, 450},  // 0.60 d = 540, at most 450
        {"ESP high shear", 22, 600, 500, 700, 1000, 150},       // 0.30 d
        {"ESP no VRd,max", 22, 1200, 1100, 100, 0, 300},         // strictest: 0.30 d = 330, at most 300
    };
    for (const Row& row : rows) {
        def::CZemInput input;
        AddBeam(input, 0.0, def::MEMB_BEAM, 400.0, row.h);
        const zem_eu::CSmaxCalculatorRcsEN1992 calc(EN1992(row.annex), input);
        // huge links: the ρw,min spacing never governs
        EXPECT_DOUBLE_EQ(calc.GetSmaxBeam(item, row.vEd, 0.0, row.vRdMax, row.d, 1.0, 1e6, 2.0, 24.0, nullptr),
                         row.expected)
            << row.what;
    }
}

TEST(EN1992Calculators, ConcreteShearResistanceUnderTensionAndDepth) {
    // 6.2.2(1): C35, d 250, bw 100, Asl 400: k = 1.894, vmin governs less
    // than the first term; an axial tension of 8 MPa would take (6.2a)
    // below zero: the resistance is 0, never negative.
    const double k = r::ShearSizeFactor(250.0);
    const double vmin = r::ShearVmin(0.035, k, 35.0);
    EXPECT_DOUBLE_EQ(r::ShearVRdc(0.12, k, r::ShearRhoL(400.0, 100.0, 250.0), 35.0, vmin, 0.15, -8.0, 100.0, 250.0),
                     0.0);
    EXPECT_GT(r::ShearVRdc(0.12, k, r::ShearRhoL(400.0, 100.0, 250.0), 35.0, vmin, 0.15, -1.0, 100.0, 250.0), 0.0);
    // German annex: vmin = (0.0525/γc) k^1.5 √fck up to d = 600 mm,
    // (0.0375/γc) from 800 mm, linear between (bw 400, no axial force, a
    // tiny Asl so that vmin governs).
    def::CZemInput input;
    AddBeam(input, 0.0, def::MEMB_BEAM);
    const zem_eu::CShearCalculatorRcsEN1992 deu(EN1992(15), input);
    core::TExtraParam_Vc extra;
    extra.dBw = 400.0;
    const auto y = static_cast<item::enZemResultItem>(0x06052040u);
    for (const double d : {500.0, 700.0, 900.0}) {
        const double coef = d <= 600.0 ? 0.0525 : d >= 800.0 ? 0.0375 : 0.045;
        const double expected = r::ShearVmin(coef / 1.5, r::ShearSizeFactor(d), 24.0) * 400.0 * d;
        EXPECT_NEAR(deu.GetVc(y, 0.0, d, 1.0, &extra), expected, 1e-6) << d;
    }
    // Spanish annex (text not reached): the recommended vmin, the safer of
    // the sources: d 500, k = 1 + √(200/500) = 1.6325, vmin = 0.035·k^1.5·√24
    // = 0.35763 MPa, 71.53 kN on 400 × 500 (EHE-08's 0.075/γc gave 102.18).
    const zem_eu::CShearCalculatorRcsEN1992 esp(EN1992(22), input);
    EXPECT_NEAR(esp.GetVc(y, 0.0, 500.0, 1.0, &extra), 71526.3, 0.1);
}

TEST(EN1992Calculators, EveryAnnexYieldsCalculatorsAndParts) {
    RegisterDesignCodes();
    def::CZemInput input;
    AddBeam(input, 0.0, def::MEMB_BEAM);
    for (int annex = 0; annex < 24; ++annex) {
        core::CCalculatorHelper helper(EN1992(annex), input, nullptr);
        EXPECT_NE(helper.GetRho(), nullptr) << annex;
        EXPECT_NE(helper.GetShear(), nullptr) << annex;
        EXPECT_NE(helper.GetSmax(), nullptr) << annex;
        std::unique_ptr<core::INationalPlugin> plugin(core::CNationalAnnexFactoryCtrl::CreateNationalAnnex(EN1992(annex)));
        const auto* rcs = dynamic_cast<const core::INationalPluginRcs*>(plugin.get());
        ASSERT_NE(rcs, nullptr) << annex;
        plugin.release();
        const zem_eu::CPartGammaRcsEN1992 part(rcs, input);
        EXPECT_DOUBLE_EQ(part.GetAlphacc(), zem_eu::GetEN1992AnnexParams(annex).dAlphaCC) << annex;
    }
    // Annex 30 is no annex: no plug-in, and a part without one gives the
    // recommended values.
    EXPECT_EQ(core::CNationalAnnexFactoryCtrl::CreateNationalAnnex(EN1992(30)), nullptr);
    const zem_eu::CPartGammaRcsEN1992 none(nullptr, input);
    EXPECT_DOUBLE_EQ(none.GetGammaC(), 1.5);
    EXPECT_DOUBLE_EQ(none.GetGammaS(), 1.15);
    EXPECT_DOUBLE_EQ(none.GetAlphacc(), 1.0);
    // NTC 2018 4.1.2.1.1: 1.5, 1.15, 0.85.
    const zem_it::CPartGammaRcsNTC2018 ntc(input);
    EXPECT_DOUBLE_EQ(ntc.GetGammaC(), 1.5);
    EXPECT_DOUBLE_EQ(ntc.GetGammaS(), 1.15);
    EXPECT_DOUBLE_EQ(ntc.GetAlphacc(), 0.85);
    // The factory hands NTC 2018 out as a concrete plug-in with the same factors.
    std::unique_ptr<core::INationalPlugin> ntcPlugin(
        core::CNationalAnnexFactoryCtrl::CreateNationalAnnex(static_cast<def::enZemCode>(0x10600000u)));
    const auto* ntcRcs = dynamic_cast<const core::INationalPluginRcs*>(ntcPlugin.get());
    ASSERT_NE(ntcRcs, nullptr);
    EXPECT_DOUBLE_EQ(ntcRcs->GetGammaC(), 1.5);
    EXPECT_DOUBLE_EQ(ntcRcs->GetGammaS(), 1.15);
    EXPECT_DOUBLE_EQ(ntcRcs->GetAlphaCC(), 0.85);
    // The part helper gives the same parts.
    const def::enZemCode deuCode = EN1992(15), ntcCode = static_cast<def::enZemCode>(0x10600000u);
    core::CZemPartHelper deuHelper(deuCode, input, nullptr), ntcHelper(ntcCode, input, nullptr);
    ASSERT_NE(deuHelper.GetPart<core::IPartPartialFactor>(), nullptr);
    ASSERT_NE(ntcHelper.GetPart<core::IPartPartialFactor>(), nullptr);
    EXPECT_DOUBLE_EQ(deuHelper.GetPart<core::IPartPartialFactor>()->GetAlphacc(), 0.85);
    EXPECT_DOUBLE_EQ(ntcHelper.GetPart<core::IPartPartialFactor>()->GetAlphacc(), 0.85);
}

// 2.4.2.4(1): a given γc or γs replaces the annex's when it is a factor of
// at least 1.0; any other given value refuses the query, naming the factor
// (a γs given as 0 is not read as the annex's in silence).
TEST(EN1992Calculators, GivenPartialFactorsAreCheckedNeverReplaced) {
    RegisterDesignCodes();
    const auto withFactors = [](def::CZemInput& input, double gammaC, double gammaS) {
        AddBeam(input, 0.0, def::MEMB_COLUMN);
        auto* factor = new def::CPartialFactor();
        factor->aEntry[1] = {1, true, gammaC};
        factor->aEntry[4] = {4, true, gammaS};
        input.AddData(factor);
    };
    def::CZemInput good;
    withFactors(good, 1.4, 1.0);
    const zem_eu::CPartGammaRcsEN1992 part(nullptr, good);
    EXPECT_DOUBLE_EQ(part.GetGammaC(), 1.4);
    EXPECT_DOUBLE_EQ(part.GetGammaS(), 1.0);
    const zem_it::CPartGammaRcsNTC2018 ntc(good);
    EXPECT_DOUBLE_EQ(ntc.GetGammaC(), 1.4);
    EXPECT_DOUBLE_EQ(ntc.GetGammaS(), 1.0);
    struct Row {
        double gammaC, gammaS;
        const char* named;
    };
    const Row rows[] = {{0.5, 1.15, "gamma_c"}, {1.5, 0.0, "gamma_s"}, {1.5, -1.15, "gamma_s"}, {NAN, 1.15, "gamma_c"}};
    for (const Row& row : rows) {
        def::CZemInput input;
        withFactors(input, row.gammaC, row.gammaS);
        const auto refused = [&](const auto& make) {
            try {
                make();
                ADD_FAILURE() << row.named << " taken";
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find(row.named), std::string::npos) << e.what();
            }
        };
        refused([&] { const zem_eu::CPartGammaRcsEN1992 made(nullptr, input); });
        refused([&] { const zem_eu::CShearCalculatorRcsEN1992 made(EN1992(0), input); });
        refused([&] { const zem_eu::CRhoCalculatorRcsEN1992 made(EN1992(22), input); });
        refused([&] { const zem_eu::CSmaxCalculatorRcsEN1992 made(EN1992(15), input); });
        // NTC 2018 4.1.2.1.1 the same: a γc of 0.5 was taken, a γs of 0 read as 1.15.
        refused([&] { const zem_it::CPartGammaRcsNTC2018 made(input); });
        if (row.named == std::string("gamma_c")) {
            const zem_eu::CSlendernessCalculatorRcsEN1992 slender(nullptr, input, nullptr);
            refused([&] { slender.CalcN(); });
        }
    }
}

// A yield strength that is not positive and finite is refused in every rule
// that reads it (it gave ρw,min = inf, a negative Asw,min, a NaN As,min and
// a spacing without its ρw,min limit).
TEST(EN1992Calculators, AYieldStrengthThatIsNoStrengthIsRefusedInEveryForm) {
    const auto beamItem = static_cast<item::enZemResultItem>(0x391F0040u);
    const auto spacingItem = static_cast<item::enZemResultItem>(0x50174440u);
    const double nan = std::nan("");
    for (const double fyk : {0.0, -500.0, nan, double(INFINITY)}) {
        for (const int annex : {0, 7, 11, 15, 22}) {  // each ρw,min and beam As,min form
            def::CZemInput beam, column;
            AddBeam(beam, 0.0, def::MEMB_BEAM);
            AddBeam(column, -5000.0, def::MEMB_COLUMN);
            const zem_eu::CRhoCalculatorRcsEN1992 b(EN1992(annex), beam), c(EN1992(annex), column);
            EXPECT_THROW(b.GetRhowmin(30.0, fyk), std::invalid_argument) << fyk << " annex " << annex;
            EXPECT_THROW(b.GetAvmin(item::ZEM_AXIS_Z, fyk, 300.0), std::invalid_argument) << fyk << " annex " << annex;
            // also where VEd ≤ VRd,c needs no links (it answered 0)
            EXPECT_THROW(b.GetAvreq2DMemb(1.0e3, 1.0e5, fyk, 450.0), std::invalid_argument) << fyk << " annex " << annex;
            EXPECT_THROW(b.GetAsmin(beamItem, fyk, 200000.0, 300.0, 65.0, 0.0, 24.0), std::invalid_argument) << fyk;
            EXPECT_THROW(b.GetRhomin(beamItem, fyk, 200000.0, 300.0, 65.0, 0.0, 24.0), std::invalid_argument) << fyk;
            EXPECT_THROW(c.GetAsmin(beamItem, fyk, 200000.0, 300.0, 65.0, 0.0, 24.0), std::invalid_argument) << fyk;
            // the links' strength of the input's bars
            beam.GetData<def::CSectionRebarBeam>()->GetRebar().Stirrup.Dia.Matl.dFy = fyk;
            const zem_eu::CSmaxCalculatorRcsEN1992 s(EN1992(annex), beam);
            EXPECT_THROW(s.GetSmaxBeam(spacingItem, 100.0, 0.0, 1000.0, 500.0, 1.0, 78.5, 2.0, 24.0, nullptr),
                         std::invalid_argument)
                << fyk << " annex " << annex;
        }
    }
}

TEST(EN1992Calculators, SlendernessOfAColumnWithoutGivenFactors) {
    def::CZemInput input;
    AddBeam(input, -1.0e6, def::MEMB_COLUMN);  // 1 MN compression
    auto* k = new def::CEffectiveLength();
    k->dKy = 1.0;
    input.AddData(k);
    auto* l = new def::CUnbracedLength();
    l->aEntry[0] = {0, true, 5000.0};
    input.AddData(l);
    input.AddData(new def::CPartialFactor());  // nothing given: γc of the annex
    // DEU: fcd = 0.85 · 24 / 1.5 = 13.6; n = 1e6 / (240000 · 13.6) = 0.30637.
    const zem_eu::CSlendernessCalculatorRcsEN1992 deu(
        new zem_eu::CNationalPluginRcsEN1992(EN1992(15), zem_eu::GetEN1992AnnexParams(15)), input, nullptr);
    EXPECT_NEAR(deu.CalcN(), 1.0e6 / (240000.0 * 13.6), 1e-12);
    double dK = 0, dL = 0, dR = 0;
    // Axis 1: depth 600, i = 600/√12 = 173.2; λ = 5000 / 173.2 = 28.87.
    EXPECT_NEAR(deu.GetSlenderUse(item::ZEM_AXIS_Y, dK, dL, dR), 5000.0 / (600.0 / std::sqrt(12.0)), 1e-9);
    EXPECT_NEAR(dR, 600.0 / std::sqrt(12.0), 1e-9);
    // Axis 2: depth 400.
    // no Lz given: λ unknown, refused (no other length stands in for it)
    EXPECT_TRUE(std::isnan(deu.GetSlenderUse(item::ZEM_AXIS_Z, dK, dL, dR)));
    EXPECT_NEAR(dR, 400.0 / std::sqrt(12.0), 1e-9);
    EXPECT_FALSE(deu.HasBrace(item::ZEM_AXIS_Y));
}

}  // namespace

}  // namespace unit_en1992_calculators_test
