#pragma once
// EN 1994-1-1:2004 simply supported composite beam: a rolled steel I beam
// with a solid concrete slab on its top flange connected by headed studs,
// built unpropped. Units: N, mm, MPa; line loads in N/mm.
#include "codes/eu/en1993_annex.h"
#include "codes/eu/en1993_member.h"

#include <optional>
#include <string>
#include <vector>

namespace zem_eu {

struct CCompositeBeamInput {
    CISection sect;
    double dFy = 0.0;                  // steel yield strength (by flange thickness)
    // The grade's nominal yield strength (EN 1993-1-1 Table 3.1, t <= 40 mm):
    // the f_y of (6.12), (6.13), not reduced for thickness (the larger
    // eta_min, the safe reading). Required, at least dFy.
    double dFyNominal = 0.0;
    bool bS460 = false;
    bool bS420OrS460 = false;          // grade S420 or S460 (6.2.1.2(2))
    double dEa = 210000.0, dGa = 81000.0;
    double dSlabThk = 0.0;             // hc, solid slab
    double dFck = 25.0, dEcm = 31000.0;  // concrete (EN 1992-1-1 Table 3.1)
    double dConcreteWeight = 25.0e-6;  // N/mm^3, reinforced concrete, hardened
    double dWetConcreteExtra = 1.0e-6; // N/mm^3 added while fresh (EN 1991-1-1 Table A.1)
    double dSteelWeight = 77.0e-6;     // N/mm^3
    int nStudsPerRow = 0;              // studs across the flange in one row
    double dStudSpacing = 0.0;         // longitudinal spacing of the rows
    double dStudHeight = 0.0;          // hsc, after welding
    double dStudDia = 19.0;            // d
    double dStudFu = 450.0;            // fu of the stud material
    double dBeamSpacing = 0.0;
    double dSpan = 0.0;
    double dLoadConstruction = 0.0, dLoadLive = 0.0, dLoadFinish = 0.0;  // characteristic, N/mm
    double dGammaG = 1.35, dGammaQ = 1.5;  // EN 1990 (6.10)
    // M_cr of the bare beam under the wet concrete: uniform load on a simply
    // supported span, acting on the top flange (ENV 1993-1-1:1992 Table F.1.2)
    double dC1Construction = 1.132, dC2Construction = 0.459;
    const CEN1993AnnexParams* pAnnex = nullptr;
};

// EN 1994-1-1 5.4.1.2 (5.3): beff = b0 + sum min(Le / 8, bi), b0 = 0,
// bi = half the beam spacing, Le = span.
double EffectiveWidth(double dSpan, double dBeamSpacing);

// 6.6.3.1(1): (6.18) and (6.19) hold for h_sc / d >= 3 only; a shorter
// stud is refused (zem::def::CInputRefusal of the stud height).
void ValidateStudHeightRatio(double dHsc, double dDia);

// 6.6.3.1(1): (6.18) and (6.19) give the resistance of a stud whose shank
// is 16 mm <= d <= 25 mm; a stud outside that range has no resistance in the
// clause (its resistance is one of tests, 6.6.1.1, Annex B).
bool StudResistanceGiven(double dDia);

// 6.6.3.1 (6.18), (6.19): design resistance of one headed stud in a solid
// slab; a stud with hsc / d < 3 is refused (ValidateStudHeightRatio).
struct CStudResistance { double dHeightRatio = 0, dAlpha = 0, dPRdSteel = 0, dPRdConcrete = 0, dPRd = 0; };
CStudResistance StudResistance(double dDia, double dHsc, double dFu, double dFck, double dEcm, double dGammaV);

// 6.6.1.2 (6.12): minimum degree of shear connection for equal flanges,
// Le in mm, f_y the grade's nominal yield strength; 1.0 where partial
// connection is not allowed.
double MinimumDegreeOfConnection(double dFy, double dLe, bool bDuctileStuds);

// 6.2.1.2: plastic resistance moment of the steel I section with full shear
// connection to a solid slab of width beff and thickness hc whose compression
// block carries dBlockStress (0.85 fcd). dZpl: plastic neutral axis below the
// top of the slab.
struct CPlasticMoment { double dMpl = 0, dZpl = 0; bool bPnaInSlab = false; double dNc = 0; };
CPlasticMoment PlasticMomentComposite(const CISection& sect, double dFyd, double dBeff, double dSlabThk,
                                      double dBlockStress);

// 6.2.1.2(2), Figure 6.3: reduction factor beta on M_pl,Rd of a section of
// S420 or S460 steel by x_pl / h (x_pl: plastic neutral axis below the top
// of the slab, h: overall depth of the member): 1 up to 0.15, linear to 0.85
// at 0.4. Beyond 0.4 the clause sends the resistance to 6.2.1.4 or 6.2.1.5;
// NaN there.
double PlasticReductionHighStrength(double dXplOverH);

// EN 1994-1-1 6.2.1.3: the bending resistance of a critical section whose
// slab force the studs carry to the degree eta (N_c / N_c,full, at most 1).
// Ductile studs (6.6.1.2(1)): (6.3) of 6.2.1.3(5), M_pl,a,Rd + (M_pl,Rd -
// M_pl,a,Rd) eta, with M_pl,Rd reduced by beta of 6.2.1.2(2). Studs that are
// not ductile carry no partial-connection resistance: 6.2.1.3(3) takes the
// reduced slab force N_c only with ductile connectors (6.6.1.1(2)P: a
// connector without deformation capacity justifies no redistribution of
// the shear), so short of full connection the section has the steel beam's
// own resistance, M_c,Rd of EN 1993-1-1 6.2.5, the one it keeps whatever the
// connectors carry; at full connection M_pl,Rd.
double BendingResistanceWithConnection(double dEta, bool bDuctileStuds, double dMplRdReduced, double dMplaRd,
                                       double dMcRdSteel);
// Whether that resistance is the composite section's plastic one (6.2.1.2,
// 6.2.1.3), which needs the section of class 1 or 2 under the slab force
// (6.2.1.1(1)) and, for S420 / S460, x_pl / h at most 0.4 (6.2.1.2(2));
// false where it is the steel beam's own.
bool CompositePlasticResistanceTaken(double dEta, bool bDuctileStuds);

// 6.6.5.5(3): the most longitudinal centre spacing of the shear
// connectors, min(6 h_c, 800 mm), for a solid slab of total thickness h_c.
double MaxStudSpacing(double dSlabThk);

// 6.6.5.7(4): the least centre spacing of studs across the flange, 2.5 d in
// a solid slab (4 d in other slabs, which this check does not take).
double LeastStudSpacingAcross(double dStudDia);

// 6.6.5.7(5): the largest diameter of a welded stud not directly over the
// web, 2.5 times the thickness of the flange it is welded to (without test
// information on its resistance).
double LargestStudOffTheWeb(double dTf);

// 6.6.1.3(3): ductile connectors may be spaced uniformly between adjacent
// critical sections where M_pl,Rd <= 2.5 M_pl,a,Rd (the sections of class 1
// or 2 and eta within 6.6.1.2 being checked on their own); otherwise
// (6.6.1.3(4)) the connection is checked at a section about midway
// between them, for a simply supported span under uniform load (critical
// sections at the support and at midspan) at L / 4.
bool UniformStudsPermitted(double dMplRd, double dMplaRd, bool bDuctileStuds);

// EN 1994-1-1 5.5.2: the class of the steel section in the composite stage,
// under the plastic stress distribution that carries the slab force N_c
// (6.2.1.2, 6.2.1.3(3)): the steel above depth dCompressedDepth below its top
// is in compression at f_yd. The rigid-plastic resistance needs class 1 or
// 2 (6.2.1.1(1)).
struct CCompositeClass {
    double dEps = 1;                  // sqrt(235 / f_y)
    double dCompressedDepth = 0;      // 0: the whole steel section in tension
    // Compression flange, an outstand of EN 1993-1-1 Table 5.2 sheet 2 (class 1 where not compressed).
    bool bFlangeCompressed = false;
    double dFlangeCt = 0;             // c / t_f, c = (b - t_w - 2 r) / 2
    int nFlange = 1;                  // by Table 5.2 alone
    // 6.6.5.5(2): a flange of a lower class counts as class 1 (5.5.2(1))
    // where the studs restrain it: rows at most 22 t_f eps apart (solid slab)
    // and the outer line of studs at most 9 t_f eps from the flange's edge.
    // The input gives no positions across the flange: the studs are taken
    // as close together as 6.6.5.7(4) allows, 2.5 d, about the web (the
    // largest edge distance a symmetric row can have).
    double dRowSpacingLimit = 0, dEdgeDistance = 0, dEdgeLimit = 0;
    bool bRestrained = false;
    int nFlangeUsed = 1;              // 1 where restrained, else nFlange
    // Web, internal part of Table 5.2 sheet 1 (c = h - 2 t_f - 2 r), alpha its compressed fraction.
    double dWebCt = 0, dWebAlpha = 0;
    double dWebLimit2 = 0;            // class 2 limit of c / t_w at that alpha
    int nWeb = 1;                     // 1, 2, or 3 for past class 2 (3 or 4, not told apart)
    int nSection = 1;                 // max(nFlangeUsed, nWeb)
};
CCompositeClass ClassifyCompositeSection(const CISection& sect, double dFy, double dFyd, double dNc, int nStudsPerRow,
                                         double dStudDia, double dStudSpacing);

struct CCompositeBeamResult {
    CISectionProps props;
    // construction stage (steel alone, unpropped): G the steel's own weight,
    // Q the fresh concrete Q_cf (EN 1991-1-6 4.11.2, Table 4.2, a variable
    // construction load) and the construction load given
    double dWConstG = 0, dWConstConcrete = 0, dWConstQ = 0, dWConstEd = 0;
    double dMEdConst = 0, dVEdConst = 0;
    CEC3MemberResult steel;            // EN 1993-1-1 check of the steel beam at construction
    double dDeflConst = 0;             // under self-weight and wet concrete
    // composite stage
    double dBeff = 0, dFcd = 0, dNcf = 0, dNpla = 0;
    CPlasticMoment full;               // full shear connection
    double dXplOverH = 0;              // x_pl / h of the full connection (6.2.1.2(2))
    double dBetaPl = 1;                // Figure 6.3 factor on M_pl,Rd (1 but for S420 / S460)
    // The section's class under the slab force N_c of the connection (5.5.2).
    CCompositeClass cls;
    // Empty, or why the check gives no verdict: an S420 / S460 section with
    // x_pl / h > 0.4 (6.2.1.2(2)), or a section of class 3 or 4 in the
    // composite stage (6.2.1.1(1)), whose bending resistance the clauses
    // leave to the non-linear or elastic resistance of 6.2.1.4 / 6.2.1.5,
    // which this check does not compute (M_Rd and the bending ratio NaN,
    // bPass false).
    std::string strNoVerdict;
    double dMplaRd = 0;                // steel section alone
    CStudResistance stud;
    // Empty, or why 6.6.3.1 gives the studs no resistance (a diameter
    // outside 16 to 25 mm, StudResistanceGiven): the connection then counts
    // for nothing, N_c = 0 and eta = 0, so the bending resistance is the steel
    // beam's own M_c,Rd (BendingResistanceWithConnection short of full
    // connection), and the degree of connection has no verdict
    // (dRatioConnection NaN).
    std::string strNoStudResistance;
    bool bDuctileStuds = false;
    long long nStudsHalfSpan = 0;
    double dNc = 0, dEta = 0, dEtaMin = 0;
    double dMRd = 0;                   // BendingResistanceWithConnection at eta: (6.3) with ductile studs,
                                       // else beta M_pl,Rd at full connection and the steel's M_c,Rd short of it
    double dWSlab = 0, dWSteel = 0, dWEd = 0, dMEd = 0, dVEd = 0;
    double dVRd = 0;                   // 6.2.2.2 (+ shear buckling 6.2.2.3)
    // 6.6.1.3(3), (4): the studs are uniform; where that is not permitted
    // (M_pl,Rd > 2.5 M_pl,a,Rd, or studs that are not ductile) the section at
    // x = L / 4 is checked with the studs between it and the support:
    // N_c(x) = n P_Rd, eta(x) = N_c(x) / N_c,full (at most 1), M_Rd(x) by
    // BendingResistanceWithConnection, as at midspan (for ductile studs the
    // section of class 1 or 2 under N_c(x), 5.5.2, else no verdict).
    bool bUniformStudsPermitted = true;
    double dMplOverMpla = 0;           // M_pl,Rd / M_pl,a,Rd (full connection, before beta)
    double dXInter = 0;                // the section checked, from the support
    long long nStudsInter = 0;
    double dNcInter = 0, dEtaInter = 0, dMRdInter = 0, dMEdInter = 0;
    CCompositeClass clsInter;
    // Longitudinal shear in the slab (6.6.6): not checked; the transverse
    // reinforcement is the designer's. The most each side of the slab
    // carries across a shear plane a-a per unit length, N_c / 2 built up
    // over L / 2 (N/mm).
    double dVLongPerSide = 0;
    // serviceability (informative)
    double dN0 = 0, dNL = 0, dIcomp = 0, dDeflVar = 0, dDeflTotal = 0;
    // summary: construction bending (incl. LTB), construction shear, composite bending,
    // vertical shear, degree of shear connection, and the section at L / 4
    // where uniform studs need it (0 where they do not)
    double dRatioConstBending = 0, dRatioConstShear = 0, dRatioBending = 0, dRatioShear = 0, dRatioConnection = 0;
    double dRatioInter = 0;
    double dMaxRatio = 0;
    bool bPass = false;
};

// The refusals of the check that need nothing of the steel section (its
// dimensions and strength are not read): non-positive slab thickness, stud
// data, spacing or span, negative loads, no studs, a stud that does not fit
// the slab under its cover, a stud layout no beam can hold (rows closer than
// 5 d, none within half the span, rows further apart than min(6 h_c,
// 800 mm)) and a stud shorter than 3 d (6.6.3.1(1)). The check makes them
// first; a caller that fetches the section makes them before it asks.
void ValidateCompositeBeamWithoutSection(const CCompositeBeamInput& in);

// Throws std::invalid_argument for an invalid section, a non-positive
// strength or a nominal f_y below dFy, then
// ValidateCompositeBeamWithoutSection's refusals, then a beam spacing below
// the flange width, more studs a row than fit across it and
// studs of a diameter above 2.5 t_f (6.6.5.7(5): the input gives no
// positions across the flange, so no stud is taken as directly over the web).
CCompositeBeamResult CheckCompositeBeamEN1994(const CCompositeBeamInput& in);

// The ratios of the check, in the order of the report's summary.
enum ECompositeItem {
    COMPOSITE_CONST_BENDING, COMPOSITE_CONST_SHEAR, COMPOSITE_BENDING, COMPOSITE_SHEAR, COMPOSITE_CONNECTION,
    COMPOSITE_INTER, COMPOSITE_ITEM_COUNT
};
// The item's ratio in a result: NaN where that item has no verdict.
double CompositeItemRatio(const CCompositeBeamResult& r, int item);

// A concrete class EN 1994-1-1 3.1(2) covers (C20/25 to C60/75, normal
// weight), with f_ck and E_cm of EN 1992-1-1 Table 3.1 (E_cm as the table
// prints it, in whole GPa).
struct CCompositeConcrete {
    const char* szName;
    double dFck, dEcm;  // MPa
};
const std::vector<CCompositeConcrete>& CompositeConcreteClasses();
// EN 1992-1-1 3.1.3(2): Table 3.1's E_cm holds for quartzite aggregates;
// limestone's is 10 % lower, sandstone's 30 % lower, basalt's 20 % higher.
// Where the aggregate is not given, E_cm lies between these factors of it.
constexpr double ECM_AGGREGATE_LEAST = 0.7, ECM_AGGREGATE_MOST = 1.2;
// The class of that name ("C30/37"), null where the range holds none.
const CCompositeConcrete* FindCompositeConcrete(const std::string& name);

// The shank diameters headed studs of type SD1 are made in (EN ISO 13918:
// 10, 13, 16, 19, 22 and 25 mm), the range of a stud named by its type alone.
const std::vector<double>& HeadedStudDiameters();

// One reading of the facts the input may leave out: a concrete class and a
// stud diameter, and the check at them.
struct CCompositeReading {
    const CCompositeConcrete* concrete = nullptr;
    double dEcm = 0;  // the modulus read: ECM_AGGREGATE_LEAST times the class's (the aggregate not given)
    double dStudDia = 0;
    CCompositeBeamResult r;
};

// The check where the input may be silent on the concrete's class and on the
// studs' diameter: each fact not given takes every value of its range (the
// classes of CompositeConcreteClasses, the diameters of HeadedStudDiameters),
// and each ratio is its worst over the readings, or has no verdict where
// some reading gives it none (a reading's no-verdict names the reading). A
// lower class lowers P_Rd (6.19) and the slab's force; a higher one raises
// N_c,full and with it the degree of connection the studs must give; a
// smaller stud carries less (6.18), (6.19), is not ductile under 16 mm
// (6.6.1.2(1)) and has no resistance in 6.6.3.1 outside 16 to 25 mm. A
// diameter the stud layout refuses (rows closer than 5 d, h_sc < 3 d, d above
// 2.5 t_f, more studs a row than fit at 2.5 d) is one the studs of this
// layout do not have, and is left out (strLeftOut says which and why); every
// such rule refuses only the larger diameters, so where the least is refused
// every one is, and that refusal is raised.
struct CCompositeBeamWorst {
    bool bConcreteGiven = false, bStudDiaGiven = false;
    std::vector<CCompositeReading> readings;
    int aGoverning[COMPOSITE_ITEM_COUNT] = {};  // the reading giving each item its ratio (or its no-verdict)
    bool aDepends[COMPOSITE_ITEM_COUNT] = {};   // the item's ratio differs between readings
    double aRatio[COMPOSITE_ITEM_COUNT] = {};   // NaN: no verdict on the item
    std::string aNoVerdict[COMPOSITE_ITEM_COUNT];
    int nShown = 0;                            // the reading whose stages the report prints: composite bending's
    std::string strNoVerdict;                  // a reading's no-verdict on the whole check (strNoVerdict of its result)
    std::string strLeftOut;                    // the diameters left out, and the rule
    double dMaxRatio = 0;
    bool bPass = false;
    const CCompositeBeamResult& Shown() const { return readings[nShown].r; }
    // "C20/25, d = 10 mm": the facts of reading i not given by the input.
    std::string ReadingText(int i) const;
    // "stud diameter not given; with d = 10 mm: ", empty where all is given:
    // what leads a no-verdict found at reading i.
    std::string NotGivenAt(int i) const;
};
// `in` with its concrete (dFck, dEcm) and stud diameter read from
// `concrete` (null: not given) and `studDia` (none: not given). The input
// names the concrete by its class alone, never its aggregate nor its
// modulus: E_cm is ECM_AGGREGATE_LEAST times Table 3.1's (sandstone,
// EN 1992-1-1 3.1.3(2)), the least over the aggregates, which is the worst
// of every quantity the check reads it in: P_Rd of (6.19) and the
// informative deflection through n_0 = E_a / E_cm (the check computes no
// elastic stress, where the stiffer slab would be the worse).
// CheckCompositeBeamEN1994 takes in.dEcm as given.
CCompositeBeamWorst CheckCompositeBeamEN1994Worst(const CCompositeBeamInput& in, const CCompositeConcrete* concrete,
                                                   std::optional<double> studDia);

}  // namespace zem_eu
