#include "calcbase/rc_beam_flexure.h"

#include "lib/whole_count.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zem { namespace calcbase {

double MinFlexuralRatio(double fc, double fy, double kSqrt, double kConst) {
    if (fy <= 0.0) return 0.0;
    return std::max(kSqrt * std::sqrt(std::max(fc, 0.0)), kConst) / fy;
}

double MaxTensionRatio(double alpha, double beta1, double fc, double fy, double ecu, double etMin, double dtOverD,
                       double rhoCompression, double fsCompression) {
    const double fsc = std::max(-fy, std::min(fy, fsCompression));
    return alpha * beta1 * (fc / fy) * (ecu / (ecu + etMin)) * dtOverD + rhoCompression * (fsc / fy);
}

double CompressionStressAtLeastStrain(double fy, double es, double ecu, double etMin, double dt, double dc) {
    const double c = ecu * dt / (ecu + etMin);
    if (!(c > 0.0)) return 0.0;
    return std::max(-fy, std::min(fy, es * ecu * (c - dc) / c));
}

double SectionMaxTensionRatio(const zem::core::TFlexureSection& s, const zem::core::TFlexureFactors& f, double etMin,
                              double b) {
    if (!(b > 0.0) || !(s.dD > 0.0) || !(s.dFy > 0.0)) return 0.0;
    if (s.aCompression.empty() || !(s.dAsc > 0.0)) {
        const double rhoComp = s.dAsc > 0.0 ? s.dAsc / (b * s.dD) : 0.0;
        const double fsc =
            rhoComp > 0.0 ? CompressionStressAtLeastStrain(s.dFy, s.dEs, f.dEpsCu, etMin, s.dDt, s.dDc) : 0.0;
        return MaxTensionRatio(f.dAlpha, f.dBeta1, s.dFc, s.dFy, f.dEpsCu, etMin, s.dDt / s.dD, rhoComp, fsc);
    }
    // each compression row at its own depth, within its own fy
    double rho = MaxTensionRatio(f.dAlpha, f.dBeta1, s.dFc, s.dFy, f.dEpsCu, etMin, s.dDt / s.dD, 0.0, 0.0);
    for (const zem::core::TFlexureSection::TRow& r : s.aCompression) {
        const double fy = r.dFy > 0.0 ? r.dFy : s.dFy, es = r.dEs > 0.0 ? r.dEs : s.dEs;
        rho += r.dA / (b * s.dD) * CompressionStressAtLeastStrain(fy, es, f.dEpsCu, etMin, s.dDt, r.dD) / s.dFy;
    }
    return rho;
}

double MinShearReinforcement(double fc, double bw, double fyt, double kSqrt, double kConst) {
    if (fyt <= 0.0) return 0.0;
    return std::max(kSqrt * std::sqrt(std::max(fc, 0.0)), kConst) * bw / fyt;
}

double SpacingHalvingShear(double vsRequired, double vsProvided, bool requiredVs) {
    return requiredVs ? vsRequired : std::max(vsRequired, vsProvided);
}

double MaxStirrupSpacing(double d, double vs, double fc, double bw, double sAbs, double kHalf) {
    const double s = std::min(d / 2.0, sAbs);
    return vs > kHalf * std::sqrt(std::max(fc, 0.0)) * bw * d ? s / 2.0 : s;
}

double StirrupShearLimit(double fc, double bw, double d, double kMax) {
    return kMax * std::sqrt(std::max(fc, 0.0)) * bw * d;
}

TTorsionOutline FlangedTorsionOutline(double bw, double h, double bf, double hf) {
    double overhang = 0.0;
    if (hf > 0.0 && hf < h && bf > bw) overhang = std::min({(bf - bw) / 2.0, h - hf, 4.0 * hf});
    return {bw * h + 2.0 * overhang * hf, 2.0 * (bw + 2.0 * overhang + h)};
}

TTorsionOutline ThresholdTorsionOutline(double bw, double h, double bf, double hf) {
    const TTorsionOutline web = FlangedTorsionOutline(bw, h, 0.0, 0.0);
    const TTorsionOutline flanged = FlangedTorsionOutline(bw, h, bf, hf);
    return flanged.Ratio() < web.Ratio() ? web : flanged;
}

TClosedStirrupSection ClosedStirrupSection(double b, double h, double axisCover) {
    TClosedStirrupSection t;
    const double x1 = b - 2.0 * axisCover;
    const double y1 = h - 2.0 * axisCover;
    if (x1 <= 0.0 || y1 <= 0.0) return t;
    t.dAoh = x1 * y1;
    t.dPh = 2.0 * (x1 + y1);
    t.dAo = 0.85 * t.dAoh;
    return t;
}

double ClosedStirrupTorsion(double ao, double at, double fyt, double s, double cotTheta) {
    return s > 0.0 ? 2.0 * ao * at * fyt / s * cotTheta : 0.0;
}

double CombinedShearStress(double vu, double tu, double bw, double d, double ph, double aoh) {
    const double v = vu / (bw * d);
    const double t = aoh > 0.0 ? tu * ph / (1.7 * aoh * aoh) : 0.0;
    return std::sqrt(v * v + t * t);
}

double TorsionLongitudinalSteel(double atPerS, double ph, double fyt, double fy, double cotTheta) {
    return fy > 0.0 ? atPerS * ph * (fyt / fy) * cotTheta * cotTheta : 0.0;
}

TTransverseSteel TorsionTransverseSteel(double avReqPerS, double atReqPerS, int legs, double abPerS,
                                        double minPerS) {
    const int n = std::max(legs, 0);
    const TTransverseSteel all{std::max(avReqPerS + 2.0 * atReqPerS, minPerS), n * abPerS};
    const TTransverseSteel outer{2.0 * atReqPerS, std::min(n, 2) * abPerS};
    // outer.dReq/outer.dUse > all.dReq/all.dUse, without dividing by 0
    return outer.dReq * all.dUse > all.dReq * outer.dUse ? outer : all;
}

double ColumnTieSpacingLimit(double dbMainMin, double dbTie, double leastDimension) {
    return std::min({16.0 * dbMainMin, 48.0 * dbTie, leastDimension});
}

double MinClearBarSpacing(double clear, double db, double aggregate) {
    return std::max({clear, db, 4.0 / 3.0 * aggregate});
}

double MinSteelWidthFactor(double bw, double bf, bool flangeInTension) {
    if (!flangeInTension || !(bw > 0.0) || !(bf > 0.0)) return 1.0;
    return std::max(1.0, std::min(bf, 2.0 * bw) / bw);
}

const zem::def::TMainRebarBeam* OuterRow(const std::vector<zem::def::TMainRebarBeam>& rows) {
    const zem::def::TMainRebarBeam* outer = nullptr;
    for (const zem::def::TMainRebarBeam& r : rows)
        if (r.GetAs() > 0.0 && (!outer || r.dCc < outer->dCc)) outer = &r;
    return outer;
}

const zem::def::TMainRebarBeam* CrackControlRow(const zem::def::CRebarBeam& bars, zem::item::enZemResultItem item) {
    const bool top = item == zem::item::BEND_NEG || item == zem::item::SMAX_CRACK_NEG;
    return OuterRow(top ? bars.aTop : bars.aBot);
}

double RowBarSpacing(double b, const zem::def::TMainRebarBeam& row) {
    return row.nNum > 1 ? (b - 2.0 * row.dCc) / (row.nNum - 1) : 0.0;
}

int BarsPerLayer(double centreWidth, double db, double clear) {
    if (centreWidth < 0.0 || db <= 0.0) return 0;
    // One less than the largest int, so the first bar can still be added.
    return 1 + std::min(zem::lib::WholeCount<int>(std::floor(centreWidth / (db + clear) + 1e-9)),
                        std::numeric_limits<int>::max() - 1);
}

std::vector<zem::def::TMainRebarBeam> LayeredBars(const zem::def::TDia& bar, int n, int perLayer, double cc,
                                                  double layerClear) {
    std::vector<zem::def::TMainRebarBeam> rows;
    if (perLayer <= 0) return rows;
    for (int left = n, layer = 0; left > 0; ++layer) {
        zem::def::TMainRebarBeam row;
        row.Main.Dia = bar;
        row.nNum = std::min(left, perLayer);
        row.dCc = cc + layer * (bar.GetDia() + layerClear);
        rows.push_back(row);
        left -= row.nNum;
    }
    return rows;
}

} }  // namespace zem::calcbase
