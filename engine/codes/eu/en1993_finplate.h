#pragma once
// EN 1993-1-8:2005 fin-plate (shear tab) connection: a single vertical line
// of bolts through the fin plate and the web of the supported beam, the fin
// plate welded with two fillet welds to the supporting member (the web of a
// supporting beam, or the flange of a column). Units: N, mm, MPa.
#include "calcbase/bolt_tool.h"
#include "codes/eu/en1993_annex.h"
#include "codes/eu/en1993_member.h"

#include <array>

namespace zem_eu {

struct CFinPlateLayout {
    int nBolts = 0;
    double dD = 0, dD0 = 0;      // bolt and hole diameter
    double dE1 = 0;              // end distance, vertical (plate top and bottom edge)
    double dE2 = 0;              // edge distance, horizontal (plate free edge; beam end)
    double dP1 = 0;              // bolt pitch, vertical
    double dGap = 0;             // gap between beam end and supporting member
    double dZ = 0;               // bolt line to the welded face
    double dHp = 0, dBp = 0;     // plate height and width
    double dTopOffset = 0;       // plate top below the beam's top-flange underside
};

// Table 3.3 based layout for `nBolts` bolts of diameter d with hole d0:
// e1 = e2 = 2 d0 and p1 = 3 d0, each rounded up to 5 mm; gap 10 mm.
// Throws std::invalid_argument for a non-positive count or diameter.
// Most bolts of hole diameter dD0 that one vertical line of the layout below
// (e1 = 2 d0 and p1 = 3 d0, rounded up to 5 mm) fits in a depth of flat web
// (between the root fillets).
int MaxBoltsInLine(double dWebDepth, double dD0);
// Raises std::invalid_argument naming the most that fit when nBolts do not
// (that none can be placed where fewer than the two of a fin plate fit).
void ValidateBoltsFitWeb(int nBolts, double dWebDepth, double dD0);
// A line of at least two bolts (EN 1993-1-8 3.12(1): one bolt cannot carry
// the moment of the line's eccentricity), else zem::def::CInputRefusal of
// the bolt count.
void ValidateFinPlateBoltCount(int nBolts);
// A fillet weld whose throat s / sqrt 2 is at least 3 mm (EN 1993-1-8
// 4.5.2(2)), else zem::def::CInputRefusal of the weld leg.
void ValidateFilletThroat(double dLeg);

CFinPlateLayout CreateFinPlateLayout(int nBolts, double dD, double dD0);

// EN 1993-1-8 4.5.3.2(6) Table 4.1: correlation factor beta_w from the
// nominal yield strength of the weaker part.
double CorrelationFactorBetaW(double dFyNominal);

// A part a fillet weld joins: its strengths at its thickness (EN 1993-1-1
// Table 3.1) and its grade's nominal yield strength (Table 4.1 reads the
// grade).
struct CWeldedPart {
    double dFy = 0, dFu = 0, dFyNominal = 0;
};
// The strength the fillet's design shear strength (4.4) rests on, the pair
// f_u / beta_w it takes: the smaller f_u / beta_w of the two parts joined
// (4.5.3.2(6), beta_w of each by Table 4.1; S355 490 / 0.9 = 544 on S420
// 520 / 1.0 = 520 takes S420's). 4.2(2) asks a filler at least as strong as
// the parent metal (its yield and tensile strength); Table 4.1 gives no
// beta_w for a weaker one, so an undermatched filler is checked on its own
// tensile strength with beta_w = 1.0, the largest of the table, where that
// is the smaller (E35, 440 MPa, on S355: 440 / 1.0).
struct CFilletWeldStrength {
    double dFu = 0, dBetaW = 1;
    bool bFillerUndermatched = false;
    int nGoverning = 0;  // 0 the first part, 1 the second, 2 the filler
};
CFilletWeldStrength FilletWeldStrength(const CWeldedPart& first, const CWeldedPart& second, double dFyFiller,
                                       double dFuFiller);

// EN 1993-1-8 4.5.1(1): the effective length of a fillet weld, the length
// over which it is full size, taken as its overall length less 2 a (no
// reduction only where the weld is full size throughout its length,
// including its starts and ends, which the input does not say).
double FilletEffectiveLength(double dLength, double dThroat);
// 4.5.1(2): a fillet weld of effective length below max(30 mm, 6 a) should
// not be designed to carry load.
double LeastLoadBearingFilletLength(double dThroat);

// The thickness of the supporting part the fin plate is welded to: the
// supporting beam's web (bBeamToBeam), else the column's flange.
double SupportPlyThickness(const CISection& support, bool bBeamToBeam);

// The room a fin plate and an unnotched supported beam have on the web of
// a supporting beam: the flat web between its root fillets, h - 2 tf - 2 r
// (the clear depth between its flanges, h - 2 tf, less the fillets the
// plate cannot be welded over and the beam's flanges cannot pass).
double SupportWebRoom(const CISection& support);

// EN 1993-1-8 3.8(1): reduction factor beta_Lf on F_v,Rd of every bolt of a
// joint whose end bolts are L_j apart, more than 15 d:
// 1 - (L_j - 15 d) / (200 d), within 0.75 to 1.
double LongJointFactor(double dLj, double dD);

// EN 1993-1-1 6.2.6(6), EN 1993-1-5 5.1(2): the shear resistance of the
// unstiffened web of a rolled I along the web: V_pl,Rd = A_v f_y / (sqrt 3
// gamma_M0), and where h_w / t_w > 72 eps / eta (h_w = h - 2 t_f) the least
// of it and V_b,Rd (5.2 (5.1)) with V_bw,Rd = chi_w f_y h_w t_w / (sqrt 3
// gamma_M1) of (5.2), chi_w of Table 5.1 (non-rigid end post), lambda_w of
// 5.3(3) (5.5); the flanges' V_bf,Rd (5.4), which only adds, is left out.
struct CWebShearResistance {
    double dVplRd = 0, dHw = 0, dEta = 1;
    bool bBuckling = false;              // h_w / t_w > 72 eps / eta
    double dLambdaW = 0, dChiW = 0, dVbRd = 0;  // where bBuckling
    double dVRd = 0;                     // min(V_pl,Rd, V_b,Rd)
};
CWebShearResistance WebShearResistanceEN1993(const CISection& sect, const CISectionProps& props, double dFy,
                                             const CEN1993AnnexParams& annex);

struct CFinPlateInput {
    CISection beam;              // supported beam
    double dFyBeam = 0, dFuBeam = 0;
    CISection support;           // supporting member
    double dFySupport = 0, dFuSupport = 0;
    bool bBeamToBeam = true;     // plate on the supporting beam's web; else on a column flange
    double dTp = 0, dFyPlate = 0, dFuPlate = 0;
    CBoltSize bolt{};
    CBoltClass boltClass{};
    int nBolts = 0;
    double dWeldLeg = 0;         // fillet weld leg length s (throat a = s / sqrt 2)
    // the pair (4.4) takes (FilletWeldStrength); not given, the largest
    // beta_w of EN 1993-1-8 Table 4.1, 1.0 (S420, S460), the least F_w,Rd
    double dBetaW = 1.0;
    double dFuWeld = 0;
    double dVEd = 0;             // design shear at the bolt line
    const CEN1993AnnexParams* pAnnex = nullptr;
};

enum enFinPlateCheck {
    FP_BOLT_SHEAR = 0,      // 3.6.1 Table 3.4, eccentric bolt group
    FP_PLATE_BEARING,       // Table 3.4 bearing on the fin plate
    FP_WEB_BEARING,         // Table 3.4 bearing on the beam web
    FP_PLATE_SHEAR_GROSS,   // EN 1993-1-1 6.2.6
    FP_PLATE_SHEAR_NET,     // net section in shear
    FP_PLATE_BLOCK,         // 3.10.2 (3.10)
    FP_PLATE_BENDING,       // EN 1993-1-1 6.2.5, 6.2.8
    FP_BEAM_SHEAR,          // EN 1993-1-1 6.2.6, gross and net web; EN 1993-1-5 5.2 where it buckles
    FP_WELD,                // 4.5.3.3 simplified method, effective length 4.5.1
    FP_SUPPORT_SHEAR,       // local shear of the supporting element
    FP_CHECK_COUNT
};
const wchar_t* FinPlateCheckName(int n);
const wchar_t* FinPlateCheckClause(int n);

struct CFinPlateResult {
    CFinPlateLayout layout;
    double dGammaM0 = 1, dGammaM2 = 1.25;
    double dFvRd = 0;                         // one bolt, one shear plane (Table 3.4)
    double dLj = 0, dBetaLf = 1;              // length of the bolt line (n - 1) p1, its 3.8 factor on dFvRd
    double dBeta = 0;                         // eccentricity term 6 z / (n (n + 1) p1)
    double dFbVerPlate = 0, dFbHorPlate = 0;  // one bolt on the plate
    double dFbVerWeb = 0, dFbHorWeb = 0;      // one bolt on the beam web
    double dK1VerPlate = 0, dAbVerPlate = 0, dK1HorPlate = 0, dAbHorPlate = 0;
    double dK1VerWeb = 0, dAbVerWeb = 0, dK1HorWeb = 0, dAbHorWeb = 0;
    double dAnt = 0, dAnv = 0;                // plate block tearing areas
    double dMEdPlate = 0, dWelPlate = 0;
    double dVplBeam = 0, dVnetBeam = 0;
    CWebShearResistance beamWeb;              // V_pl,Rd, and V_b,Rd of a slender web (EN 1993-1-5 5.2)
    double dWeldThroat = 0, dWeldFw = 0, dFwRd = 0;
    double dWeldLength = 0;                   // effective length of each weld, h_p - 2 a (4.5.1(1))
    bool bWeldCarries = false;                // dWeldLength >= max(30 mm, 6 a) (4.5.1(2)); else no resistance
    std::array<double, FP_CHECK_COUNT> aResistance{};
    std::array<double, FP_CHECK_COUNT> aRatio{};
    // Table 3.3 spacings (minima; maxima for steel not exposed to weather)
    bool bE1Ok = false, bE2Ok = false, bP1MinOk = false, bP1MaxOk = false, bEdgeMaxOk = false;
    bool bPlateFits = false;                  // plate height within the flat web (between the root fillets)
    int nGoverning = 0;
    double dMaxRatio = 0;
    bool bPass = false;
};

// Runs every check; throws std::invalid_argument for invalid sections,
// non-positive strengths, thickness, bolt count or weld size, a fillet
// throat below 3 mm (EN 1993-1-8 4.5.2(2)) and, on a supporting beam's web,
// a plate or a supported beam deeper than the room on that web
// (SupportWebRoom; a beam deeper than it would need notched flanges).
CFinPlateResult CheckFinPlateEN1993(const CFinPlateInput& in);

}  // namespace zem_eu
