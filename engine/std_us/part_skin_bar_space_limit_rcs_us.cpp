#include "std_us/part_skin_bar_space_limit_rcs_us.h"

#include "calcbase/rc_beam_flexure.h"
#include "def/kinds_rebar.h"
#include "def/zem_input.h"

#include <algorithm>

namespace std_us {

double IPartSkinBarSpaceLimitRcsUS::GetMaxSpace(zem::item::enZemResultItem item) const {
    const zem::def::TMainRebarBeam* row = TensionRow(item);
    // clear cover of the row: its distance from the face less half its bar
    const double cc = row ? row->dCc - row->Main.Dia.GetRadius() : 0.0;
    const enTensStrengthCalcType type = TENS_STRENGTH_TWO_THIRDS_FY;
    return CalcSpaceLimit(item, GetSpace(item, Getfs(type, item), cc));
}

double IPartSkinBarSpaceLimitRcsUS::Getfs(const enTensStrengthCalcType& type, zem::item::enZemResultItem item) const {
    const zem::def::TMainRebarBeam* row = TensionRow(item);
    const double fy = row ? row->Main.Dia.Matl.dFy : 0.0;
    // ACI 318-14/-19 24.3.2.1: fs may be taken as (2/3)fy.
    return type == TENS_STRENGTH_TWO_THIRDS_FY ? fy * 2.0 / 3.0 : fy;
}

double IPartSkinBarSpaceLimitRcsUS::CalcSpaceLimit(zem::item::enZemResultItem, const std::vector<double>& spaces) const {
    if (spaces.empty()) return 0.0;
    return *std::min_element(spaces.begin(), spaces.end());
}

const zem::def::TMainRebarBeam* IPartSkinBarSpaceLimitRcsUS::TensionRow(zem::item::enZemResultItem item) const {
    const auto* beam = m_input.GetData<zem::def::CSectionRebarBeam>();
    if (!beam) return nullptr;
    return zem::calcbase::CrackControlRow(beam->GetRebar(), item);
}

std::vector<double> CrackControlSpacing(double k1, double k2, double kcr, double fs, double cc) {
    if (!(fs > 0.0)) return {};
    return {k1 * (kcr / fs) - 2.5 * cc, k2 * (kcr / fs)};
}

}  // namespace std_us
