// Concrete shear resistance of reinforced-concrete beams and columns under
// axial force of either sign (the code's shear calculator,
// IShearCalculator::GetVc) under EN 1992-1-1 with every annex row.
#include "laws.h"
#include "silent_inputs.h"

#include "codes/eu/en1992_annex.h"
#include "core/calculator_helper.h"
#include "def/input_kinds.h"
#include "link/section_builder.h"
#include "report/design_codes.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace props_rc_shear {

using namespace zem_props;

struct Code {
    unsigned id;
    std::string name;
    double fcMax;                // strengths the code's shear rules cover (MPa)
    double alphaCC, gammaC;      // fcd = alpha_cc fck / gamma_c (3.1.6(1))
};

// The codes whose module offers the shear calculator (only EN 1992-1-1
// registers one: calculators_rcs_en1992.cpp), every annex row, C12/15 to
// C90/105 (3.1.2(2)P).
std::vector<Code> Codes() {
    std::vector<Code> c;
    for (const auto& row : zem_eu::GetEN1992AnnexTable())
        c.push_back({0x08600000u + static_cast<unsigned>(row.nAnnex),
                     "EN 1992-1-1 annex " + std::to_string(row.nAnnex), 90, row.dAlphaCC, row.dGammaC});
    return c;
}
const std::vector<Code>& AllCodes() {
    static const std::vector<Code> c = Codes();
    return c;
}

struct Beam {
    int code = 0;
    double b = 0, h = 0, d = 0, fc = 0, as = 0, n = 0;  // N > 0 tension
    bool column = false;                                 // a column takes NEd as it is
};

void showValue(const Beam& m, std::ostream& os) {
    os.precision(17);
    os << AllCodes()[m.code].name << (m.column ? " column" : " beam") << " b " << m.b << " h " << m.h << " d " << m.d
       << " fc " << m.fc << " As " << m.as << " N " << m.n;
}

// The axial stress N/Ac drawn: from a compression of 0.3 fck, past the cap
// sigma_cp < 0.2 fcd of 6.2.2(1) (at most 0.133 fck), to a tension of 8 MPa,
// where VRd,c has reached 0 for most members.
constexpr double kCompressionOverFck = 0.3, kTensionMPa = 8.0;

// Beams and columns of 200 to 1000 mm by 300 to 1500 mm, C12/15 to C90/105
// (3.1.2(2)P), bars 0.2 % to 4 % of bw d, and an axial force of either sign
// (a quarter of the members none).
rc::Gen<Beam> GenBeam() {
    return rc::gen::exec([] {
        Beam m;
        m.b = *Real(200, 1000);
        m.h = *Real(300, 1500);
        m.d = m.h - *Real(40, 100);
        m.fc = *Real(12, 90);
        m.as = *Real(0.002, 0.04) * m.b * m.d;
        m.column = *rc::gen::arbitrary<bool>();
        m.n = *rc::gen::weightedOneOf<double>(
                  {{1, rc::gen::just(0.0)}, {3, Real(-kCompressionOverFck * m.fc, kTensionMPa)}}) *
              m.b * m.h;
        return m;
    });
}

// 0.2 fcd of 6.2.2(1) under the member's row.
double SigmaCpCap(const Beam& m) {
    const Code& c = AllCodes()[m.code];
    return 0.2 * c.alphaCC * m.fc / c.gammaC;
}

// Each property runs every drawn beam under every annex row; the log of a
// failure ends with the row it failed under.
template <class F>
void EachCode(const Beam& drawn, F f) {
    for (int code = 0; code < static_cast<int>(AllCodes().size()); ++code) {
        Beam m = drawn;
        m.code = code;
        RC_LOG() << "under " << AllCodes()[code].name << std::endl;
        f(m);
    }
}

const auto kShear = static_cast<zem::item::enZemResultItem>(0x06052040u);

// Vc of the beam for a design shear VEd (without its design forces where
// `forces` is false).
double Vc(const Beam& m, double vEd = 0.0, bool forces = true) {
    zem::RegisterDesignCodes();
    zem::def::CZemInput input;
    auto* type = new zem::def::CMembType();
    type->Material = zem::def::ZEM_RC;
    type->Element = m.column ? zem::def::MEMB_COLUMN : zem::def::MEMB_BEAM;
    input.AddData(type);
    auto* shape = new zem::def::CSectionShape();
    shape->SetShape(zem::link::CSectionBuilder::CreateRectangle(m.b, m.h, 0));
    input.AddData(shape);
    auto* concrete = new zem::def::CMaterialConcrete();
    concrete->Strength = m.fc;
    input.AddData(concrete);
    if (forces) {
        auto* force = new zem::def::CForce1D();
        force->Fx = m.n;
        input.AddData(force);
    }
    zem::core::CCalculatorHelper helper(static_cast<zem::def::enZemCode>(AllCodes()[m.code].id), input, nullptr);
    zem::core::IShearCalculator* shear = helper.GetShear();
    RC_ASSERT(static_cast<bool>(shear));
    return shear->GetVc(kShear, vEd, m.d, m.as, nullptr);
}

// Every code gives a finite Vc of every plausible member, positive without
// axial tension (a tension may take it to 0, never below), and the same Vc
// whatever the design shear (the resistance of the section, EN 1992-1-1
// 6.2.2(1)).
RC_GTEST_PROP(RcBeamShear, FiniteAndIndependentOfTheShear, ()) {
    const Beam drawn = *GenBeam();
    EachCode(drawn, [&](Beam m) {
        const double vc = Vc(m);
        RC_ASSERT(FiniteNonNegative(vc));
        if (m.n <= 0.0) RC_ASSERT(vc > 0.0);
        RC_ASSERT(Near(vc, Vc(m, *Real(0.0, 3.0) * std::max(vc, 1e5))));
    });
}

// 6.2.2(1): k1 sigma_cp with sigma_cp = NEd/Ac < 0.2 fcd. A column's VRd,c
// grows with every compression below the cap and stays beyond it; a beam
// drops a compression (the engine's stated conservative choice: it only
// raises VRd,c), so its VRd,c under compression is the one without.
RC_GTEST_PROP(RcBeamShear, CompressionCountsUpToTheCapOfSigmaCp, ()) {
    const Beam drawn = *GenBeam();
    const double u = *Real(0.0, 1.0), w = *Real(0.0, 1.0);
    EachCode(drawn, [&](Beam m) {
        const double cap = SigmaCpCap(m);
        const auto at = [&](double sigma) {
            Beam n = m;
            n.n = -sigma * m.b * m.h;
            return Vc(n);
        };
        const double none = at(0.0);
        // below the cap, two stresses a tenth of the cap apart; beyond it,
        // two up to 0.3 fck
        const double s1 = 0.9 * u * cap, s2 = s1 + 0.1 * cap;
        const double s3 = cap * (1.0 + 1e-6), s4 = s3 + w * (kCompressionOverFck * m.fc - s3);
        const double v1 = at(s1), v2 = at(s2), v3 = at(s3), v4 = at(s4);
        RC_LOG() << "sigma " << s1 << " " << s2 << " " << s3 << " " << s4 << " (cap " << cap << "): " << v1 << " "
                 << v2 << " " << v3 << " " << v4 << ", none " << none << std::endl;
        if (m.column) {
            RC_ASSERT(v2 > v1 && v1 >= none);
            RC_ASSERT(Near(v3, v4));
        } else {
            RC_ASSERT(Near(v1, none) && Near(v2, none) && Near(v4, none));
        }
    });
}

// More longitudinal steel and stronger concrete (within the code's range)
// never lower Vc; tension never raises it, more tension never either, and
// from the most tension drawn to the most compression Vc never falls.
RC_GTEST_PROP(RcBeamShear, MonotoneWhereThePhysicsIs, ()) {
    const Beam drawn = *GenBeam();
    EachCode(drawn, [&](Beam m) {
        const auto along = [&m](double Beam::*field, double lo, double hi, bool down) {
            return FirstDrop(
                [&](double v) {
                    Beam n = m;
                    n.*field = down ? hi - (v - lo) : v;
                    return Vc(n);
                },
                lo, hi);
        };
        RC_ASSERT_FALSE(along(&Beam::as, 0.002 * m.b * m.d, 0.04 * m.b * m.d, false));
        RC_ASSERT_FALSE(along(&Beam::fc, 12.0, AllCodes()[m.code].fcMax, false));
        // N read from the most tension down to the most compression: Vc
        // may only grow.
        RC_ASSERT_FALSE(along(&Beam::n, -kCompressionOverFck * m.fc * m.b * m.h, kTensionMPa * m.b * m.h, true));
    });
}

// A small change of d, the steel, the concrete or the axial force moves Vc
// by a small amount (the floor at 0, the cap of sigma_cp and a beam's
// dropped compression are kinks).
RC_GTEST_PROP(RcBeamShear, Continuous, ()) {
    const Beam drawn = *GenBeam();
    EachCode(drawn, [&](Beam m) {
        const int which = *rc::gen::inRange(0, 4);
        double Beam::*fields[] = {&Beam::d, &Beam::as, &Beam::fc, &Beam::n};
        const double lo[] = {m.h * 0.5, 0.002 * m.b * m.d, 12.0, -kCompressionOverFck * m.fc * m.b * m.h};
        const double hi[] = {m.h - 40.0, 0.04 * m.b * m.d, AllCodes()[m.code].fcMax, kTensionMPa * m.b * m.h};
        const auto value = [&](double v) {
            Beam n = m;
            n.*fields[which] = v;
            return Vc(n);
        };
        const auto step = FindStep(value, [](double) { return std::string(); }, lo[which], hi[which]);
        if (step) RC_FAIL("unlisted step: " + step->Describe());
    });
}

// The law of silent inputs (silent_inputs.h) on V_Rd,c: without the design
// forces N_Ed may be any force from a tension of 8 MPa to a compression past
// the cap of 6.2.2(1), and a tension lowers V_Rd,c (to nothing at last): the
// member without its forces gets no V_Rd,c, or one no larger than at any of
// them (the ratio V/V_Rd,c at a unit shear judged).
RC_GTEST_PROP(SilentInputs, EN1992ConcreteShear, ()) {
    const Beam drawn = *GenBeam();
    EachCode(drawn, [](const Beam& m) {
        const auto verdicts = [&m](bool forces, double n) {
            Beam at = m;
            at.n = n;
            const double vc = Vc(at, 0.0, forces);
            Verdicts v;
            v.Set("V_Rd,c", std::isnan(vc) ? std::nullopt
                                           : std::optional<double>(vc > 0.0 ? 1.0 / vc
                                                                            : std::numeric_limits<double>::infinity()));
            return v;
        };
        std::vector<Sample> samples;
        for (double stress : {-kCompressionOverFck * m.fc, -1.0, 0.0, 1.0, kTensionMPa})
            samples.push_back({"N/Ac " + std::to_string(stress) + " MPa", verdicts(true, stress * m.b * m.h)});
        const auto breach = SilentBreach("design forces", verdicts(false, 0.0), samples);
        if (breach) RC_FAIL(*breach);
    });
}

}  // namespace props_rc_shear
