#include "codes/eu/en1994_2_stress.h"

#include "codes/eu/en1993_annex.h"
#include "codes/eu/en1994_compbeam.h"
#include "core/zem_code_factory.h"
#include "def/input_kinds.h"
#include "lib/aligned_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <utility>

namespace zem_eu {

using zem::def::CForce1D;
using zem::def::CMaterialConcrete;
using zem::def::CMaterialSteel;
using zem::def::CSteelCompositeSection;
using zem::def::CStressSteelCompositeDef;
using zem::def::CZemInput;
using zem::def::CZemOutput;
using zem::def::CZemResult;
using zem::def::DataType;
using zem::def::MEMB_BEAM;
using zem::def::TMaterialSteelSingle;
using zem::def::ZEM_COMPOSITE;
using zem::def::ZEM_MODE_CHECK;
using zem::def::enMemb;
using zem::def::enZem;
using zem::def::enZemMode;

namespace {

bool Refuse(const char* why) {
    std::fprintf(stderr, "CPerformStressStlEN1993 :: %s\n", why);
    return false;
}

void SayRecommendedOnce() {
    static std::once_flag said;
    std::call_once(said, [] {
        std::fprintf(stderr, "CPerformStressStlEN1993 :: NO EN 1993-1-1 NATIONAL ANNEX GIVEN, RECOMMENDED VALUES USED\n");
    });
}

// A rectangle of the transformed section: width (already divided by the
// modular ratio for concrete), height, and the height of its centre.
struct TPart {
    double b, h, y;
};

void Centroid(const std::vector<TPart>& parts, double& area, double& yc, double& inertia) {
    area = 0.0;
    double s = 0.0;
    for (const TPart& p : parts) area += p.b * p.h, s += p.b * p.h * p.y;
    yc = s / area;
    inertia = 0.0;
    for (const TPart& p : parts) inertia += p.b * p.h * p.h * p.h / 12.0 + p.b * p.h * (p.y - yc) * (p.y - yc);
}

// The steel's area, first and second moment about the level 0, and the
// section it makes with one more rectangle (a part of the slab): area,
// centroid and second moment about it, without building the part list.
struct TSums {
    double a = 0.0, s = 0.0, i0 = 0.0;
};
TSums SumsOf(const std::vector<TPart>& parts) {
    TSums t;
    for (const TPart& p : parts) {
        const double a = p.b * p.h;
        t.a += a, t.s += a * p.y, t.i0 += a * p.h * p.h / 12.0 + a * p.y * p.y;
    }
    return t;
}
void CentroidWith(const TSums& steel, const TPart& extra, double& area, double& yc, double& inertia) {
    const double a = extra.b * extra.h;
    area = steel.a + a;
    yc = (steel.s + a * extra.y) / area;
    inertia = steel.i0 + a * extra.h * extra.h / 12.0 + a * extra.y * extra.y - area * yc * yc;
}

// The shear stress in the web of the steel I, which carries the vertical
// shear (EN 1994-2 6.2.2.2): tau = V / Aw, Aw = hw tw, where each flange
// has at least 0.6 Aw (EN 1993-1-1 6.2.6(5), (6.21)); else the elastic
// V S / (I t) at the steel's neutral axis ((6.20)).
double ShearStressInTheWeb(const zem::lib::CAlignedShapeISymY& s, double v) {
    const double H = s.GetH(), tft = s.GetTft(), tfb = s.GetTfb(), tw = s.GetTw(), hw = H - tft - tfb;
    const double aw = hw * tw;
    if (std::min(s.GetBt() * tft, s.GetBb() * tfb) >= 0.6 * aw) return v / aw;  // (6.21)
    const std::vector<TPart> parts = {{s.GetBb(), tfb, tfb / 2.0}, {tw, hw, tfb + hw / 2.0}, {s.GetBt(), tft, H - tft / 2.0}};
    double area, yc, inertia;
    Centroid(parts, area, yc, inertia);
    // the web's largest: at its level nearest the neutral axis, with the
    // first moment about the axis of the plates above that level
    const double cut = std::min(std::max(yc, tfb), H - tft);
    double first = 0.0;
    for (const TPart& p : parts) {
        const double lo = std::max(p.y - p.h / 2.0, cut), hi = p.y + p.h / 2.0;
        if (hi > lo) first += p.b * (hi - lo) * ((lo + hi) / 2.0 - yc);
    }
    return v * first / (inertia * tw);  // (6.20)
}

// The largest value of f over a range mapped onto t in [0, 1] by at(t): a
// grid of 64 steps, then the best of them refined by golden section between
// its neighbours. f need not be monotone (a steel stress as the slab's
// stiffness changes may peak inside the range).
template <class F, class At>
double LargestOver(F&& f, At&& at) {
    constexpr int n = 64;
    double value[n + 1];
    int best = 0;
    for (int i = 0; i <= n; ++i) {
        value[i] = f(at(static_cast<double>(i) / n));
        if (value[i] > value[best]) best = i;
    }
    double a = std::max(best - 1, 0) / double(n), b = std::min(best + 1, n) / double(n), top = value[best];
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double c = b - g * (b - a), d = a + g * (b - a), fc = f(at(c)), fd = f(at(d));
    for (int it = 0; it < 60 && b - a > 1.0e-10; ++it) {
        if (fc >= fd) {
            b = d, d = c, fd = fc, c = b - g * (b - a), fc = f(at(c));
        } else {
            a = c, c = d, fc = fd, d = a + g * (b - a), fd = f(at(d));
        }
        top = std::max({top, fc, fd});
    }
    return top;
}

}  // namespace

double CalcEcm(double dFck) { return 22000.0 * std::pow((dFck + 8.0) / 10.0, 0.3); }

double LongTermModularRatio(double dN0, double dPsiL, double dPhiT) { return dN0 * (1.0 + dPsiL * dPhiT); }

double LightweightModulusFactor(double dDensity) {
    return dDensity > 0.0 && dDensity < 2200.0 ? (dDensity / 2200.0) * (dDensity / 2200.0) : 1.0;
}

TModulusRange SlabModulusRange(const CMaterialConcrete* pConcrete) {
    constexpr double kLimestoneToBasalt[2] = {ECM_AGGREGATE_LEAST, ECM_AGGREGATE_MOST};  // EN 1992-1-1 3.1.3(2)
    constexpr double kHighestClassFck = 60.0;              // EN 1994-2 3.1(2): C60/75
    if (!pConcrete) return {0.0, kLimestoneToBasalt[1] * CalcEcm(kHighestClassFck)};
    if (pConcrete->dEc > 0.0 && std::isfinite(pConcrete->dEc)) return {pConcrete->dEc, pConcrete->dEc};
    const double ecm = CalcEcm(pConcrete->Strength) * LightweightModulusFactor(pConcrete->dDensity);
    return {kLimestoneToBasalt[0] * ecm, kLimestoneToBasalt[1] * ecm};
}

TModulusRange SlabModularRatioRange(const CMaterialConcrete* pConcrete, double dEa) {
    const TModulusRange e = SlabModulusRange(pConcrete);
    const double hi = e.lo > 0.0 ? LongTermModularRatio(dEa / e.lo, PSI_L_LARGEST, PHI_T_LARGEST)
                                 : std::numeric_limits<double>::infinity();
    return {dEa / e.hi, hi};
}

zem::core::IZemCodeCalc* CZemCodeEN1994_2_2005::CreateZemCodeCalc(enZem kind, enMemb member) const {
    return kind == ZEM_COMPOSITE && member == MEMB_BEAM ? new CZemCodeCalcEN1994_2_2005(this) : nullptr;
}

CZemCodeCalcEN1994_2_2005::CZemCodeCalcEN1994_2_2005(const zem::core::IZemCode*) {}

int CZemCodeCalcEN1994_2_2005::GetInputDataType(enZemMode mode, zem::item::enZemResultItem item,
                                                std::vector<DataType>& types) const {
    if (mode != ZEM_MODE_CHECK ||
        (item != kItemNormalStress && item != kItemShearStress && item != kItemEquivalentStress))
        return 0;
    types = {CMaterialSteel::kType, CMaterialConcrete::kType, CForce1D::kType, CSteelCompositeSection::kType,
             CStressSteelCompositeDef::kType};
    return 1;
}

zem::core::IPerformItem* CZemCodeCalcEN1994_2_2005::CreatePerformItem(const zem::item::enZemResultItem& item,
                                                                     const CZemInput& input, CZemOutput& output,
                                                                     const zem::core::CZEMResultBase* pResultBase) const {
    if (item != kItemNormalStress && item != kItemShearStress && item != kItemEquivalentStress)
        return IZemCodeCalc::CreatePerformItem(item, input, output, pResultBase);
    return new CPerformStressStlEN1993(nullptr, item, input, this, pResultBase);
}

CPerformStressStlEN1993::CPerformStressStlEN1993(const zem::core::INationalPluginStl* pAnnex,
                                                 zem::item::enZemResultItem item, const CZemInput& input,
                                                 const zem::core::IZemCodeCalc*, const zem::core::CZEMResultBase*)
    : m_pAnnex(pAnnex), m_item(item), m_input(input) {}

bool CPerformStressStlEN1993::Calc(CZemResult& result) {
    const auto* section = m_input.GetData<CSteelCompositeSection>();
    const auto* force = m_input.GetData<CForce1D>();
    const auto* steel = m_input.GetData<CMaterialSteel>();
    if (!section || !force || !steel) return Refuse("COMPOSITE SECTION, FORCE OR STEEL MATERIAL MISSING");
    const auto* pI = section->pSteel ? dynamic_cast<const zem::lib::CAlignedShapeISymY*>(section->pSteel->GetIShape())
                                     : nullptr;
    if (!pI) return Refuse("THE STEEL SECTION IS NO I SECTION");
    const double H = pI->GetH(), tft = pI->GetTft(), tfb = pI->GetTfb(), tw = pI->GetTw(), hw = H - tft - tfb;
    const TMaterialSteelSingle* grade = steel->Steel.GetStrength(std::max({tft, tfb, tw}));
    const double Ea = steel->Steel.dEs;
    if (!grade || !(grade->dFy > 0.0) || !std::isfinite(grade->dFy) || !(hw > 0.0)) return Refuse("NO YIELD STRENGTH OR WEB");
    const auto* locked = m_input.GetData<CStressSteelCompositeDef>();
    bool finite = std::isfinite(force->Fx) && std::isfinite(force->Fz) && std::isfinite(force->My);
    for (int i = 0; i < 4 && locked; ++i) finite = finite && std::isfinite(locked->aStress[i]);
    if (!finite) return Refuse("FORCES OR LOCKED-IN STRESSES NOT FINITE");
    const auto* concrete = m_input.GetData<CMaterialConcrete>();
    const zem::lib::IAlignedShape* slab = section->pConcrete ? section->pConcrete->GetIShape() : nullptr;
    const auto positive = [](double v) { return v > 0.0 && std::isfinite(v); };
    if (slab && !(positive(Ea) && positive(slab->GetWidth()) && positive(slab->GetHeight())))
        return Refuse("A SLAB WITHOUT ITS SIZE OR THE STEEL'S MODULUS");
    if (slab && concrete && !positive(concrete->Strength)) return Refuse("A SLAB'S CONCRETE WITHOUT ITS STRENGTH");
    if (slab && !concrete && !m_bRatioGiven)
        std::fprintf(stderr, "CPerformStressStlEN1993 :: NO CONCRETE MATERIAL GIVEN, EVERY CONCRETE THE SLAB MAY BE IS TAKEN\n");
    if (m_bRatioGiven && !positive(m_dModularRatio)) return Refuse("A MODULAR RATIO THAT IS NOT POSITIVE");
    if (!dynamic_cast<const CNationalPluginStlEN1993*>(m_pAnnex)) SayRecommendedOnce();
    const double gammaM0 = GetEN1993AnnexParams(m_pAnnex).dGammaM0;
    const double fy = grade->dFy;

    // Steel plates (heights from the steel's bottom) and the slab on top.
    std::vector<TPart> parts = {{pI->GetBb(), tfb, tfb / 2.0}, {tw, hw, tfb + hw / 2.0}, {pI->GetBt(), tft, H - tft / 2.0}};
    // Fx acts at the steel's centroid ys and My is taken about it, whatever
    // part of the slab counts: about the centroid c of the section in use
    // the moment is My - Fx (ys - c) (a tension above c hogs).
    double ys, unused1, unused2;
    Centroid(parts, unused1, ys, unused2);
    const auto stressOf = [&](double a, double c, double i, double y) {
        return force->Fx / a - (force->My - force->Fx * (ys - c)) * (y - c) / i;
    };
    // The largest |σ| at the steel's four levels (tension positive; sagging
    // My compresses the top), the locked-in stresses added, with the slab
    // counted at modular ratio n (no slab: the steel alone).
    const TSums steelSums = SumsOf(parts);
    const auto steelStress = [&](double n) {
        TPart counted{0.0, 0.0, H};  // the part of the slab counted, none to begin with
        if (slab) {
            const double hc = slab->GetHeight(), bc = slab->GetWidth() / n, top = H + hc;
            // The concrete in tension is neglected (cracked section, EN 1994-2
            // 5.4.2.3, 6.2.1.5): the slab counts where it is compressed under
            // the section it makes with the steel. The stress being linear over
            // the depth, that part is the whole slab, none of it, or a part from
            // its top or from its bottom down or up to the neutral axis; the
            // one part whose own section compresses it and leaves the rest in
            // tension is taken (the section's response is monotone: one part
            // is consistent).
            const auto stressWith = [&](double y0, double y1, double y) {
                double a, c, i;
                CentroidWith(steelSums, TPart{bc, std::max(y1 - y0, 0.0), (y0 + y1) / 2.0}, a, c, i);
                return stressOf(a, c, i, y);
            };
            // the depth x of a part from the top (fromTop) or the bottom whose
            // far edge is the neutral axis; x = 0 where there is none
            const auto partDepth = [&](bool fromTop) {
                const auto g = [&](double x) {
                    return fromTop ? stressWith(top - x, top, top - x) : stressWith(H, H + x, H + x);
                };
                if (!(g(0.0) < 0.0 && g(hc) > 0.0)) return 0.0;
                double lo = 0.0, hi = hc;  // compression at depth lo, tension at hi
                for (int it = 0; it < 200 && hi - lo > 1.0e-13 * hc; ++it) {
                    const double mid = 0.5 * (lo + hi);
                    (g(mid) > 0.0 ? hi : lo) = mid;
                }
                return 0.5 * (lo + hi);
            };
            double y0 = H, y1 = H;  // the counted part, none to begin with
            const auto consistent = [&](double a, double b) {
                const double tol = 1.0e-9 * (std::fabs(force->Fx) / (pI->GetBb() * tfb) +
                                             std::fabs(force->My) * H / (pI->GetBb() * tfb * H * H / 4.0));
                if (!(b > a)) return stressWith(a, b, H) >= -tol && stressWith(a, b, top) >= -tol;  // all in tension
                const bool counted = stressWith(a, b, a) <= tol && stressWith(a, b, b) <= tol;
                const bool restTop = b >= top || stressWith(a, b, top) >= -tol;
                const bool restBottom = a <= H || stressWith(a, b, H) >= -tol;
                return counted && restTop && restBottom;
            };
            const double xTop = partDepth(true), xBottom = partDepth(false);
            const std::pair<double, double> candidates[] = {
                {H, top}, {top - xTop, top}, {H, H + xBottom}, {H, H}};
            for (const auto& c : candidates)
                if (consistent(c.first, c.second)) {
                    y0 = c.first, y1 = c.second;
                    break;
                }
            if (y1 > y0) counted = {bc, y1 - y0, (y0 + y1) / 2.0};
        }
        double area, yc, inertia;
        CentroidWith(steelSums, counted, area, yc, inertia);
        const double levels[4] = {H, H - tft, tfb, 0.0};
        double most = 0.0;
        for (int i = 0; i < 4; ++i)
            most = std::max(most, std::fabs(stressOf(area, yc, inertia, levels[i]) + (locked ? locked->aStress[i] : 0.0)));
        return most;
    };
    double sigma = 0.0;
    if (!slab) {
        sigma = steelStress(1.0);
    } else if (m_bRatioGiven) {
        sigma = steelStress(m_dModularRatio);
    } else {
        // EN 1994-2 5.4.2.2: n0 = Ea / Ec, nL = n0 (1 + ψL φt). The input does
        // not tell lasting loads from short ones (nor a load partly crept):
        // each steel stress takes the largest over the range. A softer slab
        // leaves more to the steel under bending alone, but under an axial
        // force with the moment the stiffer slab may load the steel more
        // (girder 2000 x 500 x 18 x 25, slab 3000 x 300 C40, N -10 251 kN, M
        // 5164 kN m: 95.98 MPa with n = 19.08, 112.28 with n0 = 5.96), and
        // the stress may peak between them. Without its concrete the slab
        // may be as soft as none: the range reaches the steel alone, and
        // neither that nor the stiffest slab is the safe side of every
        // stress (a compression below the section's centroid).
        const TModulusRange n = SlabModularRatioRange(concrete, Ea);
        if (std::isfinite(n.hi))
            sigma = LargestOver(steelStress, [&](double t) { return n.lo * std::pow(n.hi / n.lo, t); });
        else  // the slab's stiffness Ea/n from the stiffest to none, evenly
            sigma = LargestOver(steelStress, [&](double t) { return t < 1.0 ? n.lo / (1.0 - t) : n.hi; });
    }
    const double tau = ShearStressInTheWeb(*pI, std::fabs(force->Fz));
    result.SetValues(kItemNormalStress, {sigma, fy / gammaM0});
    result.SetValues(kItemShearStress, {tau, fy / (std::sqrt(3.0) * gammaM0)});
    result.SetValues(kItemEquivalentStress, {std::sqrt(sigma * sigma + 3.0 * tau * tau), fy / gammaM0});  // (6.1)
    return true;
}

void RegisterEN1994_2() {
    zem::core::CZemCodeFactoryCtrl::Register(kEN1994_2_2005, [] { return new CZemCodeEN1994_2_2005(); });
}

}  // namespace zem_eu
