// Silent inputs of the EN 1993-1-8 fin plate (silent_inputs.h): the members
// of the check's input a caller may leave at their defaults, the correlation
// factor beta_w of the fillet welds and the filler's strength.
#include "silent_inputs.h"

#include "calcbase/bolt_tool.h"
#include "codes/eu/en1993_finplate.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace props_silent_finplate {

using namespace zem_props;
using namespace zem_eu;

// A joint with every member given but beta_w, which stays at the input's default.
struct Joint {
    CFinPlateInput in;
    double betaW = 0;  // the factor of the parts' grades (Table 4.1), set where the law samples it
};

void showValue(const Joint& j, std::ostream& os) {
    os.precision(12);
    const CFinPlateInput& i = j.in;
    os << "beam " << i.beam.dH << "x" << i.beam.dB << "x" << i.beam.dTw << "x" << i.beam.dTf << " fu " << i.dFuBeam
       << "; support " << i.support.dH << (i.bBeamToBeam ? " (beam web)" : " (column flange)") << " fu "
       << i.dFuSupport << "; plate t " << i.dTp << " fu " << i.dFuPlate << "; " << i.nBolts << " x M" << i.bolt.dDia
       << "; weld leg " << i.dWeldLeg << " filler fu " << i.dFuWeld << "; VEd " << i.dVEd;
}

CISection RolledI(double hLo, double hHi) {
    CISection s;
    s.dH = *Real(hLo, hHi);
    s.dB = s.dH * *Real(0.3, 1.0);
    s.dTf = std::max(5.0, s.dB / *Real(8.0, 24.0));
    s.dTw = std::max(4.0, std::min(0.8 * s.dTf, s.dH / *Real(15.0, 60.0)));
    s.dR = s.dTw * *Real(1.0, 2.5);
    return s;
}

// A fin-plate joint of rolled beams of EN 10025-2 grades S235 to S460 (f_y,
// f_u up to 16 mm), M12 to M30 bolts of 4.6 to 10.9, plates of 6 to 20 mm,
// fillets of a 3 mm throat to a 12 mm leg of a filler E35 to E50 (EN ISO
// 2560-A Table 1A, f_u 440 to 560), a shear up to about twice the bolts'.
rc::Gen<Joint> GenJoint() {
    return rc::gen::exec([] {
        Joint j;
        CFinPlateInput& in = j.in;
        in.beam = RolledI(300, 1000);
        in.support = RolledI(200, 1000);
        in.bBeamToBeam = *rc::gen::inRange(0, 2) == 0;
        if (in.bBeamToBeam && SupportWebRoom(in.support) < in.beam.dH)
            in.support.dH = (in.beam.dH + 2 * (in.support.dTf + in.support.dR)) * *Real(1.0, 1.3);
        struct Steel { double fy, fu; };
        const std::vector<Steel> steels = {{235, 360}, {275, 430}, {355, 490}, {420, 520}, {460, 540}};
        const Steel beam = *OneOf(steels), support = *OneOf(steels), plate = *OneOf(steels);
        in.dFyBeam = beam.fy, in.dFuBeam = beam.fu;
        in.dFySupport = support.fy, in.dFuSupport = support.fu;
        in.dFyPlate = plate.fy, in.dFuPlate = plate.fu;
        in.dTp = *Real(6, 20);
        const std::string bolt = *OneOf<std::string>({"M12", "M16", "M20", "M22", "M24", "M27", "M30"});
        const std::string cls = *OneOf<std::string>({"4.6", "5.6", "8.8", "10.9"});
        in.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(CString(std::wstring(bolt.begin(), bolt.end()).c_str()));
        in.boltClass = *CZemCalcBase_Bolt_Tool::FindBoltClass(CString(std::wstring(cls.begin(), cls.end()).c_str()));
        const double flat = in.beam.dH - 2 * in.beam.dTf - 2 * in.beam.dR;
        if (MaxBoltsInLine(flat, in.bolt.dDia + in.bolt.dHoleClear) < 2)
            in.bolt = *CZemCalcBase_Bolt_Tool::FindBoltSize(L"M12");
        in.nBolts = *rc::gen::inRange(2, MaxBoltsInLine(flat, in.bolt.dDia + in.bolt.dHoleClear) + 1);
        in.dWeldLeg = *Real(3.0 * std::sqrt(2.0), 12);
        const double fillerFy = *rc::gen::element(355.0, 380.0, 420.0, 460.0, 500.0);
        const double fillerFu = fillerFy == 355.0 ? 440.0 : fillerFy == 380.0 ? 470.0 : fillerFy == 420.0 ? 500.0
                              : fillerFy == 460.0 ? 530.0 : 560.0;
        const CFilletWeldStrength w =
            FilletWeldStrength({plate.fy, plate.fu, plate.fy}, {support.fy, support.fu, support.fy}, fillerFy, fillerFu);
        in.dFuWeld = w.dFu;
        j.betaW = w.dBetaW;
        in.dVEd = *Real(0, 2) * in.nBolts * in.boltClass.dFub * in.bolt.dAs * 0.5 / 1.25;
        return j;
    });
}

Verdicts Check(const CFinPlateInput& in) {
    CFinPlateResult r;
    try {
        r = CheckFinPlateEN1993(in);
    } catch (const std::invalid_argument& e) {
        return Verdicts::Refused(e.what());
    }
    Verdicts v;
    for (int i = 0; i < FP_CHECK_COUNT; ++i) {
        const std::wstring name = FinPlateCheckName(i);
        v.Set(std::string(name.begin(), name.end()),
              std::isnan(r.aRatio[i]) ? std::nullopt : std::optional<double>(r.aRatio[i]));
    }
    return v;
}

// The joint with beta_w left at the input's default is at least as severe as
// with beta_w of any grade Table 4.1 of EN 1993-1-8 4.5.3.2(6) holds (0.8 to
// 1.0); without the filler's strength (f_u 0) no weld verdict.
RC_GTEST_PROP(SilentInputs, EN1993FinPlate, ()) {
    const Joint j = *GenJoint();
    const Verdicts absent = Check(j.in);
    RC_PRE(!absent.WholeRefused());
    AssertSilentInputs({
        {"beta_w",
         [&] {
             std::vector<Sample> set;
             for (double beta : {0.8, 0.85, 0.9, 1.0}) {
                 CFinPlateInput s = j.in;
                 s.dBetaW = beta;
                 set.push_back({std::to_string(beta), Check(s)});
             }
             return SilentBreach("beta_w", absent, set);
         }},
        {"filler strength",
         [&] {
             CFinPlateInput none = j.in;
             none.dFuWeld = 0.0;
             return SilentMustRefuse("filler strength", Check(none));
         }},
    });
}

}  // namespace props_silent_finplate
