#pragma once
// What the reinforced-concrete beam checks read from their input: the
// rectangular web and a T's flange, the bars, the stirrups and the section
// forces, in the numbers of the input as they stand (no unit conversion).
#include "core/lightweight_factor.h"
#include "def/zem_input.h"

#include <functional>
#include <string>
#include <vector>

namespace zem { namespace core {

struct TRcBeamData {
    double dB = 0.0;      // web width bw (rectangle width, T web)
    double dH = 0.0;      // total depth
    double dBf = 0.0;     // flange width of a T (0: a rectangle)
    double dHf = 0.0;     // flange thickness of a T (0: a rectangle)
    double dAg = 0.0;     // gross area
    double dFck = 0.0;    // concrete strength
    double dLambda = 1.0; // lightweight-concrete factor λ
    // Bars: area and depth of the bottom (positive moment) and top rows.
    double dAsBot = 0.0, dDBot = 0.0;
    double dAsTop = 0.0, dDTop = 0.0;
    double dCcBot = 0.0;       // bottom row: face to bar centre
    double dDbBot = 0.0;       // bottom bar diameter
    double dCcTop = 0.0, dDbTop = 0.0;
    int nBot = 0, nTop = 0;    // bar counts
    double dFy = 0.0, dEs = 0.0;
    // Stirrups.
    int nLegs = 0;
    double dAbStirrup = 0.0;   // one leg
    double dDbStirrup = 0.0;
    double dS = 0.0;           // spacing
    double dFyt = 0.0;
    // Skin bars: count per side and bar area.
    int nSkin = 0;
    double dAbSkin = 0.0;
    // Forces: shear along z, axial compression positive (the input's Fx is
    // tension-positive), torsion, sagging and hogging design moments.
    double dVu = 0.0, dNu = 0.0, dTu = 0.0;
    double dMuPos = 0.0, dMuNeg = 0.0;
    // The moment at the section puts the top face in tension (CForce1D My
    // < 0, CTempInputUtil::GetSignByMoment1D, the one reading of its sign).
    bool bHogging = false;
    // Whether the input gives the member forces (CForce1D): shear, torsion
    // and axial force; CForceFlex alone gives the moments only.
    bool bMemberForces = false;
    // The moment at the section has a sign (CForce1D My not 0); without it
    // the face in tension is not known (TakeWeakerShearFace).
    bool bSignGiven = false;

    // The face the shear checks take d and ρw from: the one the moment at
    // the section puts in tension (ACI 318-19 22.5.2.1 and Table 22.5.5.1:
    // d to the centroid of the longitudinal tension reinforcement, As that
    // reinforcement; KDS 14 20 22 4.2.1 alike), 0 when that face has no bars.
    double GetShearDepth() const { return bHogging ? dDTop : dDBot; }
    double GetShearTensionSteel() const { return bHogging ? dAsTop : dAsBot; }
    // Where the moment gives no sign (My = 0, no section forces) either face
    // may be in tension: the shear checks take, of the two faces with bars,
    // the one whose d and ρw give the least shear strength, strength(top)
    // the check's own nominal strength with that face in tension (the least
    // favourable reading; a face without bars stays out, no d to read).
    void TakeWeakerShearFace(const std::function<double(bool top)>& strength);
    // The least of value(top) over the faces a shear decision may read: the
    // face the moment puts in tension where the sign is given, else each
    // face with bars. Where the sign is not given each decision (the section
    // limit, the spacing limit, the least-steel threshold) takes its own
    // least favourable face, which need not be the face of the least
    // strength: a decision's limit or threshold is that least value.
    double LeastOverShearFaces(const std::function<double(bool top)>& value) const;
    // Whether both faces are open to the shear decisions (no sign, bars at
    // both faces), as LeastOverShearFaces reads it.
    bool BothShearFacesOpen() const;
    // The bars of each face (area, count, centroid, d = dH − its distance
    // from the face, 0 without bars) and the moment's sign (bHogging,
    // bSignGiven) from the input's beam bars and CForce1D, dH set before:
    // the one reading of the faces of the shear decisions, FromInput's and
    // the calculators'.
    void ReadShearFaces(const zem::def::CZemInput& input);
    // Distance from the face to the stirrup centreline.
    double GetStirrupAxisCover() const;

    // False, with the reason in `why`, without a rectangular or T section,
    // beam reinforcement or concrete, or with numbers that describe no beam:
    // a concrete strength, width or depth not positive and finite; a bar
    // row of negative count or area, or with area whose face distance lies
    // outside [0, h); negative or non-finite bar strengths, stirrup legs,
    // areas or spacing, skin bars; non-finite forces; a lightweight-concrete
    // factor given outside (0, 1]; no design forces (neither CForce1D nor
    // CForceFlex: any force may act). Zero stirrups and skin bars are a beam
    // without them. λ not given is read by `lightweight`'s rule
    // (ReadLightweightFactor).
    static bool FromInput(const zem::def::CZemInput& input, TRcBeamData& out, std::string* why = nullptr,
                          enLightweightRule lightweight = enLightweightRule::Aggregate);
};

// cot θ of the torsion truss from the input's shear angle (CShearAngle,
// degrees): 45° where none is given (ACI 318-19 22.7.6.1.2(a), members
// without prestress); an angle outside 30° to 60° (ACI 318-19 22.7.6.1;
// KDS 14 20 22 4.5.4, as ACI 318-11 11.5.3.6) is refused: false, with the
// reason, no torsion verdict.
bool TorsionStrutCotangent(const zem::def::CZemInput& input, double& cot, std::string* why = nullptr);

// Inputs of the beam checks, in loading order: member type, section shape
// and properties, concrete, strength-reduction factors, check option, beam
// reinforcement, section forces, design moments, load combination, shear
// angle, lightweight-concrete factor, the bars' exposure (the crack-control
// spacing of KDS 14 20 50 4.2.3 reads it; without it, exposed).
std::vector<zem::def::DataType> GetRcBeamCheckDataTypes();

} }  // namespace zem::core
