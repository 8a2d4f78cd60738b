#include "calcbase/rc_column_check.h"

#include "core/moment_calculator.h"
#include "core/part_rcs_factors.h"
#include "core/zem_part_helper.h"
#include "def/input_kinds.h"
#include "def/pm_curve_data.h"
#include "def/result_items.h"

#include "lib/aligned_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zem { namespace calcbase {

using zem::def::CCheckOption;
using zem::def::CForce1D;
using zem::def::CLcomInfo;
using zem::def::CLightWeightFactorDef;
using zem::def::CMaterialConcrete;
using zem::def::CMembLength;
using zem::def::CMembType;
using zem::def::CPMCurveOutput;
using zem::def::CSafetyFactor;
using zem::def::CSectionProperty;
using zem::def::CSectionRebarColumn;
using zem::def::CSectionShape;
using zem::def::CShearHoopType;
using zem::def::CStatus;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::OUTPUT_PM_CURVE;
using zem::def::enZemCode;
namespace it = zem::item;

namespace {
bool Fail(std::string* why, const char* w) {
    if (why) *why = w;
    return false;
}

// Every bar has a steel to read (its own, or the section's for bars that
// give none): fy and Es of 0 are no strength.
bool EveryBarHasSteel(const TPMSection& s, std::string* why) {
    for (const TPMBar& b : s.aBar) {
        if (!(b.dArea > 0.0)) continue;
        if (!(s.FyOf(b) > 0.0)) return Fail(why, "a bar without its yield strength (fy 0)");
        if (!(s.EsOf(b) > 0.0)) return Fail(why, "a bar without its modulus (Es 0)");
    }
    return true;
}
}  // namespace

std::unique_ptr<CPMInteraction> MakeColumnPM(enZemCode code, const CZemInput& input, std::string* why) {
    TPMSection s;
    if (!BuildColumnPMSection(input, s, why)) return nullptr;
    return MakeSectionPM(code, input, std::move(s), why);
}

std::unique_ptr<CPMInteraction> MakeSectionPM(enZemCode code, const CZemInput& input, TPMSection s,
                                              std::string* why) {
    if (!EveryBarHasSteel(s, why)) return nullptr;
    zem::core::CZemPartHelper helper(code, input, nullptr);
    const auto* alpha = helper.GetEffectiveStrengthFactor();
    const auto* beta = helper.GetEffectiveHeightCompZoneFactor();
    const auto* eps = helper.GetEpsilon();
    const auto* phi = helper.GetStrengthReductionFactor();
    const auto* material = helper.GetMaterialStrength();
    if (!alpha || !beta || !eps || !phi || !material) {
        Fail(why, "the design code lacks a concrete design-factor part");
        return nullptr;
    }
    s.dAlpha = alpha->GetValueAt(s.dFc);
    s.dBeta1 = beta->GetValueAt(s.dFc);
    s.dEcu = eps->GetEcuValue(s.dFc);
    // every bar at its own fy, at most the code's limit for axial force and
    // flexure (ACI 318-19 20.2.2.4(a), KDS 14 20 10), as the shear and
    // torsion bars are held to theirs
    for (TPMBar& b : s.aBar) {
        if (!zem::core::LongitudinalDesignfy(helper, input, s.FyOf(b), it::ITEM_TYPE_AXIAL, b.dFy, why)) return nullptr;
        b.dEs = s.EsOf(b);
    }
    if (!zem::core::LongitudinalDesignfy(helper, input, s.dFy, it::ITEM_TYPE_AXIAL, s.dFy, why)) return nullptr;
    // Po of Pn,max at the code's own limit where it sets one (ACI 318-19
    // 22.4.2.1)
    s.dFyPnMax = material->GetPnMaxfyLim();
    // φ by the net tensile strain (ACI 318-19 21.2.2, KDS 14 20 10 4.2.3)
    // with εty and the tension-controlled limit of the extreme tension bar's
    // steel; the part reads the input's hoop type, so it is asked now, for
    // each steel of the section, and the transition kept as a rule of εt.
    const double phiC = phi->GetValue(CSafetyFactor::TYPE_COMPRESSION);
    const double phiT = phi->GetValue(CSafetyFactor::TYPE_BENDING);
    struct TSteel {
        double fy, es, ey, et;
    };
    std::vector<TSteel> steels;
    const auto add = [&](double fy, double es) {
        for (const TSteel& t : steels)
            if (t.fy == fy && t.es == es) return;
        steels.push_back({fy, es, eps->GetEsyValue(fy, es), eps->GetEstValue(fy, es)});
    };
    add(s.dFy, s.dEs);
    for (const TPMBar& b : s.aBar) add(b.dFy, b.dEs);
    auto rule = [phiC, phiT, steels](double e, double fy, double es) {
        const TSteel* t = &steels.front();
        for (const TSteel& u : steels)
            if (u.fy == fy && u.es == es) t = &u;
        if (e <= t->ey) return phiC;
        if (e >= t->et) return phiT;
        return phiC + (phiT - phiC) * (e - t->ey) / (t->et - t->ey);
    };
    return std::make_unique<CPMInteraction>(s, CPMInteraction::TPhiRule(rule), phiC, phi->GetPnMaxValue());
}

std::unique_ptr<CPMInteraction> MakeProbableColumnPM(enZemCode code, const CZemInput& input, double factor,
                                                     std::string* why) {
    TPMSection s;
    if (!BuildColumnPMSection(input, s, why) || !EveryBarHasSteel(s, why)) return nullptr;
    zem::core::CZemPartHelper helper(code, input, nullptr);
    const auto* alpha = helper.GetEffectiveStrengthFactor();
    const auto* beta = helper.GetEffectiveHeightCompZoneFactor();
    const auto* eps = helper.GetEpsilon();
    if (!alpha || !beta || !eps) {
        Fail(why, "the design code lacks a concrete design-factor part");
        return nullptr;
    }
    s.dAlpha = alpha->GetValueAt(s.dFc);
    s.dBeta1 = beta->GetValueAt(s.dFc);
    s.dEcu = eps->GetEcuValue(s.dFc);
    for (TPMBar& b : s.aBar) b.dFy = factor * s.FyOf(b), b.dEs = s.EsOf(b);
    s.dFy *= factor;
    return std::make_unique<CPMInteraction>(s, [](double) { return 1.0; }, 1.0, 1.0);
}

TColumnDemand GetColumnDemand(const CZemInput& input) {
    TColumnDemand d;
    if (const auto* f = input.GetData<CForce1D>()) {
        d.dPu = -f->Fx;
        d.dMuy = f->My;
        d.dMuz = f->Mz;
    }
    return d;
}

int LeastColumnBars(const CZemInput& input) {
    const auto* hoop = input.GetData<CShearHoopType>();
    return hoop && hoop->nType == 1 ? 4 : 6;
}

bool CheckColumnPM(enZemCode code, const CZemInput& input, double rhoMin, double rhoMax, CZemResult& result,
                   std::string* why, const TColumnDemand* demand) {
    // without the design forces any force may act: no verdict
    if (!demand && !input.GetData<CForce1D>()) return Fail(why, "no design forces");
    std::unique_ptr<CPMInteraction> pm = MakeColumnPM(code, input, why);
    if (!pm) return false;
    const TColumnDemand d = demand ? *demand : GetColumnDemand(input);
    const TPMPoint cap = pm->DesignCapacity(d.dPu, d.dMuy, d.dMuz);
    const TPMSection& s = pm->GetSection();
    result.SetValues(it::AXIAL_COLUMN, {d.dPu, cap.dPn});
    result.SetValues(it::MOMENT_Y_COLUMN, {d.dMuy, cap.dMny});
    result.SetValues(it::MOMENT_Z_COLUMN, {d.dMuz, cap.dMnz});
    result.SetValues(it::MOMENT_COLUMN, {std::hypot(d.dMuy, d.dMuz), cap.GetMn()});
    result.SetValues(it::PNMAX_COLUMN, {pm->GetPhiPnMax()});
    result.SetValues(it::RHO_COLUMN, {s.GetSteelArea() / s.GetGrossArea(), rhoMin, rhoMax});
    const int bars = static_cast<int>(std::count_if(s.aBar.begin(), s.aBar.end(),
                                                    [](const TPMBar& b) { return b.dArea > 0.0; }));
    result.SetValues(it::BARS_COLUMN, {static_cast<double>(LeastColumnBars(input)), static_cast<double>(bars)});
    return true;
}

bool MakeColumnPMCurve(enZemCode code, const CZemInput& input, CZemOutput& output, std::string* why) {
    std::unique_ptr<CPMInteraction> pm = MakeColumnPM(code, input, why);
    if (!pm) return false;
    auto* out = new CPMCurveOutput();
    out->dPo = pm->GetPo();
    out->dPhiPnMax = pm->GetPhiPnMax();
    // about the width axis (compression toward +z), then about the height
    // axis (compression toward +y)
    out->vPMData3D.push_back(pm->Curve(2.0 * std::atan(1.0), 25));
    out->vPMData3D.push_back(pm->Curve(0.0, 25));
    output.SetData(OUTPUT_PM_CURVE, out);
    return true;
}

double ColumnShearTensionSteel(const zem::def::CZemInput& input, int axis) {
    const auto* shape = input.GetData<CSectionShape>();
    const zem::lib::IAlignedShape* s = shape && shape->GetShape() ? shape->GetShape()->GetIShape() : nullptr;
    if (!s) return 0.0;
    const bool round = IsRoundShape(s);
    const std::vector<TPMBar> bars = PlaceColumnBars(input, round, s->GetWidth(), s->GetHeight());
    if (bars.empty()) return 0.0;
    if (round) {
        // beyond a line through the centre: the least over the lines, which
        // is reached on a line through a bar (so alike along y and z)
        double reach = 0.0;
        for (const TPMBar& bar : bars) reach = std::max(reach, std::hypot(bar.dY, bar.dZ));
        const double tol = 1e-9 * std::max(reach, 1.0);
        double least = std::numeric_limits<double>::infinity();
        for (const TPMBar& through : bars) {
            // the normal of the line through the centre and this bar
            const double ny = -through.dZ, nz = through.dY;
            double plus = 0.0, minus = 0.0;
            for (const TPMBar& bar : bars) {
                const double u = (bar.dY * ny + bar.dZ * nz) / std::max(std::hypot(ny, nz), tol);
                if (u > tol) plus += bar.dArea;
                if (u < -tol) minus += bar.dArea;
            }
            least = std::min({least, plus, minus});
        }
        return std::isfinite(least) ? least : 0.0;
    }
    const auto along = [axis](const TPMBar& bar) { return axis == 1 ? bar.dY : bar.dZ; };
    double lo = along(bars.front()), hi = lo;
    for (const TPMBar& bar : bars) lo = std::min(lo, along(bar)), hi = std::max(hi, along(bar));
    const double tol = 1e-9 * std::max({std::fabs(lo), std::fabs(hi), 1.0});
    double plus = 0.0, minus = 0.0;
    for (const TPMBar& bar : bars) {
        const double u = along(bar);
        if (u >= hi - tol) plus += bar.dArea;
        if (u <= lo + tol) minus += bar.dArea;
    }
    return std::min(plus, minus);
}

std::vector<DataType> GetRcColumnCheckDataTypes() {
    return {CSectionShape::kType, CSectionProperty::kType, CMaterialConcrete::kType, CMembType::kType,
            CCheckOption::kType,  CStatus::kType,          CMembLength::kType,       CSectionRebarColumn::kType,
            CForce1D::kType,      CLcomInfo::kType,        CShearHoopType::kType,    CSafetyFactor::kType,
            CLightWeightFactorDef::kType, zem::def::CEffectiveLength::kType, zem::def::CUnbracedLength::kType,
            zem::def::CZemBraced::kType, zem::def::CForce1DMember::kType, zem::def::CSlendernessApproximation::kType,
            zem::def::CEquivalentMoment::kType};
}

} }  // namespace zem::calcbase
