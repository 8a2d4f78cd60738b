#include "core/rc_beam_data.h"

#include "core/lightweight_factor.h"
#include "core/rc_input_util.h"

#include "def/input_kinds.h"
#include "lib/aligned_shape.h"
#include "lib/section_shape_typical.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zem { namespace core {

using zem::def::CBarExposureCondition;
using zem::def::CCheckOption;
using zem::def::CForce1D;
using zem::def::CForceFlex;
using zem::def::CLcomInfo;
using zem::def::CLightWeightFactorDef;
using zem::def::CMaterialConcrete;
using zem::def::CMembType;
using zem::def::CRebarBeam;
using zem::def::CSafetyFactor;
using zem::def::CSectionProperty;
using zem::def::CSectionRebarBeam;
using zem::def::CSectionShape;
using zem::def::CShearAngle;
using zem::def::CZemInput;
using zem::def::DataType;
using zem::def::TDia;
using zem::def::TMainRebarBeam;

namespace {

bool FailBeamData(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}

// Area, area-weighted face distance, bar count and largest bar of the rows.
void Rows(const std::vector<TMainRebarBeam>& rows, double& area, double& cc, int& count, double& db) {
    area = 0.0;
    double moment = 0.0;
    count = 0;
    db = 0.0;
    for (const TMainRebarBeam& r : rows) {
        const double as = r.GetAs();
        if (as <= 0.0) continue;
        area += as;
        moment += as * r.dCc;
        count += r.nNum;
        db = std::max(db, r.Main.Dia.GetDia());
    }
    cc = area > 0.0 ? moment / area : 0.0;
}

bool FiniteAtLeast0(double v) { return std::isfinite(v) && v >= 0.0; }

// Numbers that describe no beam are refused by name, so that no check
// prints a strength or ratio of NaN or of the wrong sign.
bool Describes(const TRcBeamData& b, const CRebarBeam& bars, std::string* why) {
    if (!(std::isfinite(b.dFck) && b.dFck > 0.0)) return FailBeamData(why, "concrete strength must be positive and finite");
    if (!(std::isfinite(b.dB) && b.dB > 0.0 && std::isfinite(b.dH) && b.dH > 0.0))
        return FailBeamData(why, "section width and depth must be positive and finite");
    for (const auto* rows : {&bars.aBot, &bars.aTop})
        for (const TMainRebarBeam& r : *rows) {
            if (r.nNum < 0 || !FiniteAtLeast0(r.GetAs()))
                return FailBeamData(why, "main bars: count and area must not be negative");
            if (r.GetAs() > 0.0 && !(FiniteAtLeast0(r.dCc) && r.dCc < b.dH))
                return FailBeamData(why, "main bars: face distance must lie within the section depth");
        }
    if (!FiniteAtLeast0(b.dFy) || !FiniteAtLeast0(b.dEs))
        return FailBeamData(why, "main bars: yield strength and modulus must not be negative");
    if (b.nLegs < 0 || !FiniteAtLeast0(b.dAbStirrup) || !FiniteAtLeast0(b.dS) || !FiniteAtLeast0(b.dFyt))
        return FailBeamData(why, "stirrups: legs, bar area, spacing and yield strength must not be negative");
    if (!FiniteAtLeast0(b.dBf) || !FiniteAtLeast0(b.dHf))
        return FailBeamData(why, "flange width and thickness must not be negative");
    if (b.nSkin < 0 || !FiniteAtLeast0(b.dAbSkin)) return FailBeamData(why, "skin bars: count and area must not be negative");
    for (double f : {b.dVu, b.dNu, b.dTu, b.dMuPos, b.dMuNeg})
        if (!std::isfinite(f)) return FailBeamData(why, "section forces must be finite");
    return true;
}

}  // namespace

double TRcBeamData::GetStirrupAxisCover() const {
    // main-bar centre less half the main bar and half the stirrup
    const double bot = dCcBot - dDbBot / 2.0 - dDbStirrup / 2.0;
    const double top = dCcTop - dDbTop / 2.0 - dDbStirrup / 2.0;
    if (nBot == 0) return top;
    if (nTop == 0) return bot;
    return std::min(bot, top);
}

bool TorsionStrutCotangent(const CZemInput& input, double& cot, std::string* why) {
    cot = 1.0;
    const auto* angle = input.GetData<zem::def::CShearAngle>();
    const double deg = angle && angle->dDegree > 0.0 ? angle->dDegree : 45.0;
    if (!(deg >= 30.0 && deg <= 60.0)) {
        if (why) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "the strut angle %.6g degrees lies outside 30 to 60 degrees (ACI 318-19 22.7.6.1)", deg);
            *why = text;
        }
        return false;
    }
    cot = 1.0 / std::tan(deg * std::atan(1.0) / 45.0);
    return true;
}

std::vector<DataType> GetRcBeamCheckDataTypes() {
    return {CMembType::kType,     CSectionShape::kType, CSectionProperty::kType, CMaterialConcrete::kType,
            CSafetyFactor::kType, CCheckOption::kType,  CSectionRebarBeam::kType, CForce1D::kType,
            CForceFlex::kType,    CLcomInfo::kType,     CShearAngle::kType,       CLightWeightFactorDef::kType,
            CBarExposureCondition::kType};
}

bool TRcBeamData::BothShearFacesOpen() const { return !bSignGiven && dDTop > 0.0 && dDBot > 0.0; }

void TRcBeamData::TakeWeakerShearFace(const std::function<double(bool top)>& strength) {
    if (!BothShearFacesOpen()) return;
    bHogging = strength(true) < strength(false);
}

double TRcBeamData::LeastOverShearFaces(const std::function<double(bool top)>& value) const {
    if (!BothShearFacesOpen()) return value(bHogging);
    return std::min(value(true), value(false));
}

void TRcBeamData::ReadShearFaces(const CZemInput& input) {
    if (const auto* rebar = input.GetData<CSectionRebarBeam>()) {
        const CRebarBeam& bars = rebar->GetRebar();
        Rows(bars.aBot, dAsBot, dCcBot, nBot, dDbBot);
        Rows(bars.aTop, dAsTop, dCcTop, nTop, dDbTop);
    }
    dDBot = nBot > 0 ? dH - dCcBot : 0.0;
    dDTop = nTop > 0 ? dH - dCcTop : 0.0;
    const zem::item::EN_ZEM_SIGN_TYPE sign = CTempInputUtil::GetSignByMoment1D(input);
    bHogging = sign == zem::item::ZEM_SIGN_NEGATIVE;
    bSignGiven = sign != zem::item::ZEM_SIGN_NONE;
}

bool TRcBeamData::FromInput(const CZemInput& input, TRcBeamData& out, std::string* why, enLightweightRule lightweight) {
    out = TRcBeamData();
    const auto* shape = input.GetData<CSectionShape>();
    const auto* rebar = input.GetData<CSectionRebarBeam>();
    const auto* concrete = input.GetData<CMaterialConcrete>();
    if (!shape || !shape->GetShape() || !shape->GetShape()->GetIShape()) return FailBeamData(why, "no section shape");
    if (!rebar) return FailBeamData(why, "no beam reinforcement");
    if (!concrete) return FailBeamData(why, "no concrete");

    const zem::lib::IAlignedShape* outline = shape->GetShape()->GetIShape();
    if (const auto* rect = dynamic_cast<const zem::lib::CAlignedShapeRectangle*>(outline)) {
        out.dB = rect->GetWidth();
        out.dH = rect->GetHeight();
    } else if (const auto* t = dynamic_cast<const zem::lib::CAlignedShapeT*>(outline)) {
        out.dB = t->GetWebThk();
        out.dH = t->GetTotalHeight();
        out.dBf = t->GetFlangeWidth();
        out.dHf = t->GetFlangeThk();
    } else {
        return FailBeamData(why, "section is neither a rectangle nor a T");
    }
    out.dAg = outline->GetProp(zem::lib::PROP_AREA);
    out.dFck = concrete->Strength;
    if (!ReadLightweightFactor(input, out.dLambda, why, lightweight)) return false;

    const CRebarBeam& bars = rebar->GetRebar();
    out.ReadShearFaces(input);
    const TDia* main = nullptr;
    for (const auto* rows : {&bars.aBot, &bars.aTop})
        for (const TMainRebarBeam& r : *rows)
            if (!main && r.GetAs() > 0.0) main = &r.Main.Dia;
    if (main) {
        out.dFy = main->Matl.dFy;
        out.dEs = main->Matl.dEs;
    }
    out.nLegs = bars.nLegs;
    out.dAbStirrup = bars.Stirrup.Dia.GetArea();
    out.dDbStirrup = bars.Stirrup.Dia.GetDia();
    out.dS = bars.Stirrup.dSpace;
    out.dFyt = bars.Stirrup.Dia.Matl.dFy;
    out.nSkin = bars.Skin.nNum;
    out.dAbSkin = bars.Skin.Main.Dia.GetArea();

    const auto* f = input.GetData<CForce1D>();
    const auto* flex = input.GetData<CForceFlex>();
    if (!f && !flex) return FailBeamData(why, "no design forces");
    out.bMemberForces = f != nullptr;
    if (f) {
        out.dVu = std::fabs(f->Fz);
        out.dNu = -f->Fx;
        out.dTu = std::fabs(f->Mx);
        out.dMuPos = std::fabs(f->My);
        out.dMuNeg = std::fabs(f->My);
    }
    if (flex) {
        out.dMuPos = std::fabs(flex->dMomentPos);
        out.dMuNeg = std::fabs(flex->dMomentNeg);
    }
    return Describes(out, bars, why);
}

} }  // namespace zem::core
