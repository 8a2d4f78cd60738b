// Member, section and material generators.
#include "def/input_kinds.h"
#include "def/zero_limit.h"
#include "harness/generators.h"
#include "lib/aligned_shapes.h"
#include "lib/section_shape_typical.h"
#include "link/section_builder.h"

#include <cmath>
#include <iostream>
#include <memory>

namespace test {

using zem::def::CFloorInfo;
using zem::def::CMaterial;
using zem::def::CMaterialConcrete;
using zem::def::CMaterialSteel;
using zem::def::CMaterialSteelHybrid;
using zem::def::CMembEdgeLength;
using zem::def::CMembLength;
using zem::def::CMembType;
using zem::def::CSectionPositionColumn;
using zem::def::CSectionProperty;
using zem::def::CSectionShape;
using zem::def::CSlabColumnLocation;
using zem::def::CStatus;
using zem::def::CSteelCompositeSection;
using zem::def::CSteelGeneralSectParam;
using zem::def::CZemColumnPiloti;
using zem::def::CZemWallID;
using zem::def::IInput;
using zem::def::MEMB_BEAM;
using zem::def::MEMB_COLUMN;
using zem::def::MEMB_LENGTH;
using zem::def::MEMB_NET_LENGTH_Y;
using zem::def::MEMB_NET_LENGTH_Z;
using zem::def::MEMB_SLAB;
using zem::def::MEMB_WALL;
using zem::def::TMaterialSteel;
using zem::def::TMaterialSteelRow;
using zem::def::TMaterialSteelSingle;
using zem::def::TSectionShape;
using zem::def::ZEM_COMPOSITE;
using zem::def::ZEM_RC;
using zem::def::ZEM_STEEL;

namespace {
const double kPi = 4.0 * std::atan(1.0);
double Gyration(double I, double A) { return std::fabs(A) < zem::D_ZERO_LIMIT ? 0.0 : std::sqrt(I / A); }

void CopyName(izem::FString<64>& to, const std::wstring& text, const char* key) {
    if (!to.Assign(text.c_str()))
        std::cout << "IGenerateTestInput :: '" << key << "' CUT TO 63 CHARACTERS" << std::endl;
}
}  // namespace

IInput* CTestCaseMembType::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* out = new CMembType();
    out->Material = static_cast<decltype(out->Material)>(GetChoice(
        value, "Material", {{"RC", ZEM_RC}, {"SteelComposite", ZEM_COMPOSITE}, {"STL", ZEM_STEEL}}, out->Material));
    out->Element = static_cast<decltype(out->Element)>(GetChoice(
        value, "Element", {{"Beam", MEMB_BEAM}, {"Column", MEMB_COLUMN}, {"Wall", MEMB_WALL}, {"Slab", MEMB_SLAB}},
        out->Element));
    return out;
}

IInput* CTestCaseSectionShape::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* out = new CSectionShape();
    enum { kNone, kRect, kCircle, kPipe, kH };
    const int shape = GetChoice(value, "Shape", {{"Rect", kRect}, {"Circle", kCircle}, {"Pipe", kPipe}, {"H", kH}}, kNone);
    using zem::link::CSectionBuilder;
    if (shape == kRect) {
        const double w = GetDouble(value, "Width");
        const double h = GetDouble(value, "Height");
        out->SetShape(CSectionBuilder::CreateRectangle(w, h, 1));
    } else if (shape == kCircle) {
        out->SetShape(CSectionBuilder::CreateCircle(GetDouble(value, "Width") * 0.5, 1));
    } else if (shape == kPipe) {
        const double d = GetDouble(value, "Width");
        const double t = GetDouble(value, "Thk");
        out->SetShape(CSectionBuilder::CreatePipe(d * 0.5, t, 1));
    } else if (shape == kH) {
        const double h = GetDouble(value, "Height");
        const double bt = GetDouble(value, "Bftop");
        const double tft = GetDouble(value, "Tftop");
        const double tw = GetDouble(value, "Tw");
        const double bb = GetDouble(value, "Bfbot");
        const double tfb = GetDouble(value, "Tfbot");
        out->SetShape(CSectionBuilder::CreateH(bt, h, tw, tft, bb, tfb, 0.0, 0.0, 1));
    } else if (!HasMember(value, "Shape")) {
        std::cout << "IGenerateTestInput :: NO SECTION SHAPE" << std::endl;
    }
    return out;
}

IInput* CTestCaseSectionProperty::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* p = new CSectionProperty();
    enum { kNone, kRect, kCircle, kPipe, kUser };
    const int shape =
        GetChoice(value, "Shape", {{"Rect", kRect}, {"Circle", kCircle}, {"Pipe", kPipe}, {"User", kUser}}, kNone);
    if (shape == kRect) {
        const double b = GetDouble(value, "Width");
        const double h = GetDouble(value, "Height");
        p->Area = h * b;
        p->Ix = h * h * h * b / 12.0;
        p->Iy = b * b * b * h / 12.0;
        p->Cym = h * 0.5;
        p->Rox = Gyration(p->Ix, p->Area);
        p->Roy = Gyration(p->Iy, p->Area);
    } else if (shape == kCircle) {
        const double D = GetDouble(value, "Width");
        p->Area = D * D * 0.25 * kPi;
        p->Ix = D * D * D * D / 64.0 * kPi;
        p->Cym = D * 0.5;
        p->Rox = Gyration(p->Ix, p->Area);
    } else if (shape == kPipe) {
        const double D = GetDouble(value, "Width");
        const double t = GetDouble(value, "Thk");
        const double d = D - 2.0 * t;
        p->Area = (D * D - d * d) * 0.25 * kPi;
        p->Ix = (D * D * D * D - d * d * d * d) / 64.0 * kPi;
        p->Cym = D * 0.5;
        p->Rox = Gyration(p->Ix, p->Area);
    } else if (shape == kUser) {
        struct Field {
            const char* key;
            double CSectionProperty::*field;
        };
        static const Field kFields[] = {
            {"Area", &CSectionProperty::Area}, {"J", &CSectionProperty::J},     {"Ix", &CSectionProperty::Ix},
            {"Iy", &CSectionProperty::Iy},     {"Ixy", &CSectionProperty::Ixy}, {"Sx", &CSectionProperty::Sx},
            {"Sy", &CSectionProperty::Sy},     {"Zx", &CSectionProperty::Zx},   {"Zy", &CSectionProperty::Zy},
            {"Cx", &CSectionProperty::Cx},     {"Cxp", &CSectionProperty::Cxp}, {"Cxm", &CSectionProperty::Cxm},
            {"Cy", &CSectionProperty::Cy},     {"Cyp", &CSectionProperty::Cyp}, {"Cym", &CSectionProperty::Cym},
            {"Xbar", &CSectionProperty::Xbar}, {"Ybar", &CSectionProperty::Ybar}, {"Rox", &CSectionProperty::Rox},
            {"Roy", &CSectionProperty::Roy},   {"Cw", &CSectionProperty::Cw},
        };
        for (const Field& f : kFields) p->*f.field = GetDouble(value, f.key);
    }
    return p;
}

IInput* CTestCaseMaterial::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* out = new CMaterial();
    CopyName(out->strCode, GetWString(value, "strCode"), "strCode");
    CopyName(out->strName, GetWString(value, "strName"), "strName");
    return out;
}

IInput* CTestCaseMaterialConcrete::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    const double fck = GetDouble(value, "Strength");
    auto* out = new CMaterialConcrete();
    out->Strength = fck;
    out->dAggregate = GetDouble(value, "MaxAggregate");  // absent: 0, not given
    return out;
}

IInput* CTestCaseMaterialProperty::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* out = new CMaterialSteel();
    if (GetChoice(value, "Material", {{"Steel", 1}}, 0) != 1) return out;
    TMaterialSteel steel;
    steel.dEs = GetDouble(value, "Es");
    steel.dG = GetDouble(value, "Gs");
    steel.dPoisson = GetDouble(value, "Poisson");
    const double fu = GetDouble(value, "Fu");
    const double fy1 = GetDouble(value, "Fy1");
    const double fy2 = GetDouble(value, "Fy2");
    steel.nType = 1;
    steel.bUser = true;
    // Fy1 up to 1 mm, Fy2 for every thicker part: the file gives no steps.
    steel.aRows.push_back({1.0, TMaterialSteelSingle(fy1, fu)});
    steel.aRows.push_back({TMaterialSteelRow::kAnyThickness, TMaterialSteelSingle(fy2, fu)});
    out->Steel = std::move(steel);
    return out;
}

IInput* CTestCaseMaterialSteelHybrid::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    const double topT = GetDouble(value, "FlangeTop_Thk"), topY = GetDouble(value, "FlangeTop_Yield"),
                 topU = GetDouble(value, "FlangeTop_Ultimate");
    const double webT = GetDouble(value, "Web_Thk"), webY = GetDouble(value, "Web_Yield"),
                 webU = GetDouble(value, "Web_Ultimate");
    const double botT = GetDouble(value, "FlangeBot_Thk"), botY = GetDouble(value, "FlangeBot_Yield"),
                 botU = GetDouble(value, "FlangeBot_Ultimate");
    auto* out = new CMaterialSteelHybrid();
    auto grade = [](double t, double fy, double fu) {
        TMaterialSteel s;
        s.nType = 1;
        s.aRows.push_back({t, TMaterialSteelSingle(fy, fu)});
        return s;
    };
    out->Top = grade(topT, topY, topU);
    out->Bot = grade(botT, botY, botU);
    out->Web = grade(webT, webY, webU);
    return out;
}

IInput* CTestCaseSteelCompositeSection::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    const double cw = GetDouble(value, "ConcreteWidth"), ch = GetDouble(value, "ConcreteHeight");
    const double h = GetDouble(value, "SteelHeight"), bt = GetDouble(value, "SteelWidthFlangeTop"),
                 bb = GetDouble(value, "SteelWidthFlangeBot"), tw = GetDouble(value, "SteelThkWeb"),
                 tft = GetDouble(value, "SteelThkFlangeTop"), tfb = GetDouble(value, "SteelThkFlangeBot");
    std::unique_ptr<CSteelCompositeSection> out(new CSteelCompositeSection());
    out->pConcrete.reset(zem::link::CSectionBuilder::CreateRectangle(cw, ch, 2));
    const zem::lib::CAlignedShapeISymY steel(h, bt, bb, tw, tft, tfb, zem::lib::CAlign2D(), zem::lib::MAKING_CENTROID);
    out->pSteel.reset(new TSectionShape<zem::lib::CAlignedShapeISymY>(steel));
    return out.release();
}

IInput* CTestCaseSteelGeneralSectParam::Generate(const rapidjson::Value*) { return new CSteelGeneralSectParam(); }

IInput* CTestCaseSectionPositionColumn::Generate(const rapidjson::Value*) {
    auto* out = new CSectionPositionColumn();
    out->Init();
    return out;
}

IInput* CTestCaseMembLength::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* out = new CMembLength();
    out->SetLength(MEMB_LENGTH, GetDouble(value, "dLength"));
    out->SetLength(MEMB_NET_LENGTH_Y, GetDouble(value, "dNetLengthY"));
    out->SetLength(MEMB_NET_LENGTH_Z, GetDouble(value, "dNetLengthZ"));
    return out;
}

IInput* CTestCaseMembEdgeLength::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* out = new CMembEdgeLength();
    out->dEdgeLength = GetDouble(value, "dEdgeLength");
    return out;
}

IInput* CTestCaseFloorInfo::Generate(const rapidjson::Value*) {
    auto* out = new CFloorInfo();
    out->Init();
    return out;
}

IInput* CTestCaseStatus::Generate(const rapidjson::Value*) {
    auto* out = new CStatus();
    out->aRows = {{0, 0x0000FF, 1.0}, {2, 0xFF0000, 0.6}, {1, 0x00FF00, 0.9}, {3, 0x00FF00, 0.0}, {5, 0x0000FF, 1.0}};
    return out;
}

IInput* CTestCaseZemColumnPiloti::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* out = new CZemColumnPiloti();
    out->PilotiType = GetChoice(value, "PilotiType", {{"Piloti", 1}, {"Not", 0}, {"SoftStory", 2}}, 1);
    return out;
}

// "Location" ("Interior", "Edge", "Corner"), "Shape" ("Rect" with "C1"
// along x and "C2" along y, or "Circle" with the diameter "C1"), and for an
// edge column optionally "EdgeRun" ("X" or "Y", the way the free edge runs;
// absent: not known). A location or shape text it does not know leaves the
// object without a column.
IInput* CTestCaseSlabColumnLocation::Generate(const rapidjson::Value* value) {
    if (!value) return nullptr;
    auto* out = new CSlabColumnLocation();
    constexpr int kUnknown = -1;
    const int location = GetChoice(value, "Location",
                                   {{"Interior", CSlabColumnLocation::LOC_INTERIOR},
                                    {"Edge", CSlabColumnLocation::LOC_EDGE},
                                    {"Corner", CSlabColumnLocation::LOC_CORNER}},
                                   kUnknown);
    const int shape = GetChoice(
        value, "Shape", {{"Rect", CSlabColumnLocation::SHAPE_RECT}, {"Circle", CSlabColumnLocation::SHAPE_CIRCLE}},
        kUnknown);
    if (location == kUnknown && !HasMember(value, "Location"))
        std::cout << "IGenerateTestInput :: NO SLAB COLUMN LOCATION" << std::endl;
    if (location != kUnknown) out->nLocation = static_cast<decltype(out->nLocation)>(location);
    out->nShape = location == kUnknown || shape == kUnknown ? CSlabColumnLocation::SHAPE_NONE
                                                            : static_cast<decltype(out->nShape)>(shape);
    out->dC1 = GetDouble(value, "C1");
    out->dC2 = GetDouble(value, "C2");
    out->nEdgeRun = GetChoice(value, "EdgeRun", {{"X", CSlabColumnLocation::EDGE_RUN_X}, {"Y", CSlabColumnLocation::EDGE_RUN_Y}},
                              CSlabColumnLocation::EDGE_RUN_UNKNOWN);
    return out;
}

IInput* CTestCaseWallID::Generate(const rapidjson::Value*) {
    auto* out = new CZemWallID();
    out->Init();
    return out;
}

}  // namespace test
