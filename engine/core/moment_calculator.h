#pragma once
// Nominal flexural strength of a reinforced-concrete beam section by strain
// compatibility with the equivalent rectangular stress block (ACI 318-19
// 22.2, KDS 14 20 20 4.1.1): the neutral-axis depth c is found in [0, H]
// where the section's forces balance.
#include "def/result_items.h"
#include "def/zem_input.h"

#include <string>
#include <vector>

namespace zem { namespace core {

class CZemPartHelper;
class CZEMResultBase;
class IPartStrengthReductionFactor;

// A beam section for one moment sign, measured from its compression face.
struct TFlexureSection {
    // Outline as layers from the compression face: (thickness, width).
    struct TLayer {
        double dThk = 0.0;
        double dWidth = 0.0;
    };
    std::vector<TLayer> aLayer;
    double dH = 0.0;    // total depth
    double dFc = 0.0;   // concrete strength f'c (fck)
    // A row of bars: its area, depth from the compression face, yield
    // strength and modulus (0: the section's dFy and dEs) and the area of one
    // of its bars (the concrete its circle displaces inside the block; 0: a
    // point). Each row is at its own depth with its own strain and stress
    // (strain compatibility, ACI 318-19 22.2.1.2 / KDS 14 20 20 4.1.1(2)),
    // within ±its own fy.
    struct TRow {
        double dA = 0.0;   // area
        double dD = 0.0;   // depth from the compression face
        double dFy = 0.0;  // yield strength (0: dFy)
        double dEs = 0.0;  // modulus (0: dEs)
        double dAb = 0.0;  // one bar's area (0: a point)
    };
    double dAs = 0.0;   // tension bars: area
    double dD = 0.0;    //   depth of their centroid
    double dDt = 0.0;   //   depth of the extreme tension bar
    // The tension bars row by row: areas summing to dAs, depths whose
    // area-weighted mean is dD and deepest dDt. Empty: the whole dAs is one
    // row at dD (a point).
    std::vector<TRow> aTension;
    double dAsc = 0.0;  // compression bars (0 when they do not count): area
    double dDc = 0.0;   //   depth of their centroid (where a design adds compression bars)
    double dAbc = 0.0;  //   area of one bar, a round bar (0: taken as a point); the size a design adds
    // The compression bars row by row, each at its own depth: areas summing
    // to dAsc. Empty: the whole dAsc is one row at dDc of bars of dAbc.
    std::vector<TRow> aCompression;
    // The yield strength and modulus the strain limits read (εty of ACI
    // 318-19 21.2.2 and 9.3.3.1, KDS 14 20 20 4.1.2; φ by the strain, ρmax):
    // those of the tension row of the largest εty = fy/Es (a larger εty
    // asks more strain of the section; TakeStrainLimitSteel).
    double dFy = 0.0;
    double dEs = 0.0;
    // Factored axial force in the section's equilibrium, compression
    // positive (0: flexure alone); Mn is then taken about the gross
    // outline's centroid.
    double dPu = 0.0;

    // Every row's fy (and dFy) times k (the probable strength of ACI 318-19
    // 18.6.5.1 at 1.25 fy).
    void ScaleYield(double k);
    // Gross area of the outline and the depth of its centroid from the
    // compression face.
    double GrossArea() const;
    double CentroidDepth() const;
    // dFy and dEs from the tension rows: of the row whose εty = fy/Es is the
    // largest (at equal εty the larger fy); 0 where no row has both.
    void TakeStrainLimitSteel();
    // The least fy of the tension rows (the minimum ratios' fy: the larger
    // minimum).
    double LeastTensionFy() const;

    // Width of the outline at depth y from the compression face.
    double WidthAt(double y) const;

    // Which compression bars the section counts: those the check option
    // asks for (CCheckOption::bConsiderCompositeRebar, the strength checks
    // and designs), or every one whatever the option (an upper bound such
    // as the probable moment Mpr of capacity design, ACI 318-19 R18.6.5).
    enum class Compression { AsOption, Every };
    // The section of the input's beam (CSectionShape rectangle or T,
    // CSectionRebarBeam, CMaterialConcrete, CCheckOption) for a moment sign,
    // every bar row at its own depth and its bars' specified fy and Es (no
    // code limit: the probable strength of capacity design reads them so),
    // the compression rows where `counted` counts them, no axial force.
    // False, with the reason in `why`, when an input is missing
    // or the shape is neither a rectangle nor a T.
    static bool FromInput(const zem::def::CZemInput& input, zem::item::EN_ZEM_SIGN_TYPE sign, TFlexureSection& out,
                          std::string* why = nullptr, Compression counted = Compression::AsOption);
    // The section as the code's beam checks read it: FromInput, every fy at
    // most the code's limit for flexure and axial force (the material part's
    // GetDesignfy, the function the shear and torsion limits come from too),
    // and the factored axial force of the input's CForce1D (Pu = −Fx, the
    // files being tension-positive). False, with the reason, where FromInput
    // is or the code has no material part.
    static bool FromCheckInput(const CZemPartHelper& parts, const zem::def::CZemInput& input,
                               zem::item::EN_ZEM_SIGN_TYPE sign, TFlexureSection& out, std::string* why = nullptr);
};

// The yield strength a longitudinal bar of the input's member gives in
// flexure and axial strength under the parts' code, into `designFy`: fy at
// most the code's limit for flexure and axial force (GetDesignfy), and in a
// member of a special seismic system at most that system's limit too
// (GetSpecialSeismicfyLim: ACI 318-19 Table 20.2.2.4(a) 550 MPa, ACI 318-14
// 420 MPa), a special system where the earthquake part says so
// (IsVeSpecial: a special moment frame, a special structural wall). False,
// with the reason, where the input leaves the member's frame class unknown
// (zem::core::MissingFrameClass: no seismic record, or declared seismic
// without its class) and fy is above that system's limit: either reading
// may give the weaker member, the lower fy lowering the bars' force but also
// εty, which may raise φ (ACI 318-19 21.2.2) and lower the least net tensile
// strain of 9.3.3.1, so the item gives no verdict. The checks of beams
// (FromCheckInput), columns and walls (calcbase::MakeSectionPM) read fy
// through it; the probable strength of capacity design reads the specified
// fy.
bool LongitudinalDesignfy(const CZemPartHelper& parts, const zem::def::CZemInput& input, double fy,
                          zem::item::EN_ZEM_ITEM_TYPE type, double& designFy, std::string* why = nullptr);

// Design-code factors of the stress block.
struct TFlexureFactors {
    double dAlpha = 0.85;   // stress-block intensity (ACI 318-19 22.2.2.4.1)
    double dBeta1 = 0.85;   // stress-block depth ratio (Table 22.2.2.4.3)
    double dEpsCu = 0.003;  // concrete crushing strain (22.2.2.1)
};

class TMomentCalculatorData {
public:
    double GetMn() const { return m_dMn; }
    double GetPhi() const { return m_dPhi; }
    double GetPhiMn() const { return m_dPhi * m_dMn; }
    // Neutral-axis depth at which the forces balance (Mn and εt are
    // taken there); in the check's reading (ReadNominalMoment) the midpoint
    // of the last bracket.
    double Getc() const { return m_dc; }
    // Net tensile strain in the extreme tension bar at that depth.
    double GetEpsT() const { return m_dEpsT; }
    int GetIterations() const { return m_nIter; }
    bool IsValid() const { return m_bValid; }

    void SetPhi(double phi) { m_dPhi = phi; }

private:
    friend TMomentCalculatorData SolveNominalMoment(const TFlexureSection&, const TFlexureFactors&);
    friend TMomentCalculatorData ReadNominalMoment(const TFlexureSection&, const TFlexureFactors&,
                                                   const IPartStrengthReductionFactor*);
    friend TMomentCalculatorData CheckedStrength(const TFlexureSection&, const TFlexureFactors&,
                                                 const IPartStrengthReductionFactor*);
    double m_dMn = 0.0;
    double m_dPhi = 0.0;
    double m_dc = 0.0;
    double m_dEpsT = 0.0;
    int m_nIter = 0;
    bool m_bValid = false;
};

// Neutral-axis depth c by strain compatibility. At each trial c: a = β1·c;
// Cc = α·f'c × outline area above depth a, acting at that area's centroid;
// every row of bars, tension and compression alike, at its own depth d_i
// with its own stress Es,i·εcu·(c − d_i)/c within ±fy,i, less α·f'c times
// the share of its circles inside the block (the concrete the bars displace,
// zem::lib::DisplacedShare, so the force balance is continuous in c; a
// tension row reaches the block only where the section is nearly all in
// compression); the internal forces balance the axial force dPu
// (compression positive, ACI 318-19 22.2.1.1 / KDS 14 20 20 4.1.1(1));
// moments about the neutral axis, less (c − yc)·Pu with yc the gross
// outline's centroid, so Mn is about that centroid. The bracket [0, H] is
// closed by false position (Illinois), halved wherever a step fails to
// halve it, until no double lies between its ends: c is the
// depth at which the forces balance to the precision of the arithmetic,
// the equilibrium of ACI 318-19 22.2 / KDS 14 20 20 4.1.1 with no stopping
// tolerance, so no reading of Mn lies off it on either side. Valid when the
// forces then balance within 1e-9·(|T| + |Pu|) (invalid, e.g., where the
// whole depth cannot balance the bars and the axial force). φ is left 0: the
// caller sets it from the strain (GetEpsT).
TMomentCalculatorData SolveNominalMoment(const TFlexureSection& section, const TFlexureFactors& factors);

// The flexure check's stopping rule: its bisection on c stops once the
// section's forces balance within this share of the tension force.
constexpr double CHECK_FORCE_BALANCE = 0.001;

// The flexure check's reading of Mn (ACI 318-19 22.2, KDS 14 20 20 4.1.1):
// bisection on c over [0, H] from H/2, the forces of SolveNominalMoment with
// every row of bars taken as a point (fs less α·f'c once the block passes
// the row); it stops at the first trial c where |Cc + Cs − T − Pu| ≤
// CHECK_FORCE_BALANCE·(|T| + |Pu|), Mn and εt taken there, and reports c as
// the midpoint of the last bracket. With the bars as points the balance
// steps down by A_i·α·f'c where the block's edge reaches a row (c = d_i/β1)
// and rises with c between those edges, so it may have a root between each
// two edges: where more than one stretch between edges holds a root, each
// is read by the same bisection over its own stretch (the whole depth's
// reading stands for the stretch it landed on) and the reading of the lower
// φMn (φ from its εt by `phi`; Mn without one) is taken, its εt with it. Not
// valid when no trial within 200 halvings balances (e.g. the whole depth
// cannot balance the bars). Its φMn lies within
// zem::lib::tol::CZEMTolerance::GetFlexureCheckResolution() of the exact
// equilibrium of the same forces (its lowest root where there are more);
// the round bars' equilibrium (SolveNominalMoment) lies between the roots.
TMomentCalculatorData ReadNominalMoment(const TFlexureSection& section, const TFlexureFactors& factors,
                                        const IPartStrengthReductionFactor* phi = nullptr);

// The flexure check's reading of a section: ReadNominalMoment, φ from the
// net tensile strain by the part (left 0 without one). Under an axial
// force the lower φMn of the readings with and without it is taken: an
// axial force never raises a beam's flexural strength (a compression raises
// Mn below the balanced point, where the flexure of a beam neglecting it,
// ACI 318-19 9.5.2.1, is the lower; a tension lowers Mn, but in the φ
// transition it may raise φ more), with the net tensile strain of the
// reading with it (the strain the section takes under the force), φ and c
// of the reading taken. CMomentCalculator,
// the beam and slab checks read φMn this way; the designs
// (SolveRequiredTension, the slab's required area) solve on the exact
// equilibrium and then step up until this reading carries the moment too.
TMomentCalculatorData CheckedStrength(const TFlexureSection& section, const TFlexureFactors& factors,
                                      const IPartStrengthReductionFactor* phi);

// Tension area a section needs for a factored moment (the design the
// strength requirement φMn ≥ Mu asks for, ACI 318-19 9.5.1.1 with 22.2 and
// Table 21.2.2; KDS 14 20 20 4.1 the same way).
struct TRequiredTension {
    double dAs = 0.0;       // tension bars
    double dAscAdd = 0.0;   // compression bars added beyond the section's own
    double dPhi = 0.0;      // φ of the design
    double dEpsT = 0.0;     // its net tensile strain
    bool bReached = false;  // false: no design within the limits carries Mu
};

// The design of least total area As + As' (tension bars, and compression
// bars added at the section's dDc beyond its own compression rows, of its
// bar size dAbc at dFy; the section's own dAs is not read, its tension rows
// keep their shares of the area; flexure alone: a section with an axial
// force dPu gives no design) whose φMn reaches mu with the net
// tensile strain at least etMin (the least strain of flexural members, ACI
// 318-19 9.3.3.1), φ from the strain by the part. The
// designs are those of the exact equilibrium (SolveNominalMoment's forces)
// with the neutral axis at a depth c no deeper than etMin allows: at each c
// the block and the bars the section has carry what they can, compression
// bars carry the rest, and the tension area follows from the force balance;
// the least total over c is found by a scan and a golden section (so the
// answer is continuous in mu and its total never falls as mu grows: every
// design that carries a larger moment carries a smaller one). This is
// LeastRequiredTension; SolveRequiredTension confirms it (below). Compression
// bars are added only where tension bars alone fall short or where, in the
// φ transition, they save more tension steel than they cost (a shallower
// neutral axis raises φ), the way the commentary to 9.3.3.1 names to raise
// the strength. The design is then put to the check's own reading
// (CheckedStrength) and to SolveNominalMoment (with compression bars taken
// as points the balance may have a second root, which the solver may find):
// while either falls short of mu the moment designed for steps up (from
// 1e-9 of mu, doubling, at most 10 %, then a bisection back towards the
// last step short), so the design returned carries mu on both readings; it
// is LeastRequiredTension's design of a moment at most a little larger.
// Not reached (bReached false, areas
// 0) when no design carries mu with its bars inside the gross section.
// mu ≤ 0 needs no area.
TRequiredTension SolveRequiredTension(const TFlexureSection& section, const TFlexureFactors& factors,
                                      const IPartStrengthReductionFactor& phi, double etMin, double mu);
TRequiredTension LeastRequiredTension(const TFlexureSection& section, const TFlexureFactors& factors,
                                      const IPartStrengthReductionFactor& phi, double etMin, double mu);

// The design code's stress block for concrete strength fc, from its parts:
// α (IPartEffectiveStrengthFactor), β1 (IPartEffectiveHeightCompZoneFactor)
// and εcu (IPartEpsilon). False when the code lacks one of them.
bool GetFlexureFactors(const CZemPartHelper& helper, double fc, TFlexureFactors& out);

// The axial compression from which a member's flexure is no longer that of
// a beam: 0.10·f'c·Ag (ACI 318-19 9.5.2.1: below it Mn by 22.3, from it by
// 22.4, the strength of a column, which φPn,max bounds; KDS 14 20 20 the
// same way, its wording unverified). The beam checks give no verdict from
// it on (CMomentCalculator).
double BeamAxialCompressionLimit(const TFlexureSection& section);

// Flexural capacity of the input's beam under the part helper's design
// code: the section at the item's moment sign as the checks read it
// (TFlexureSection::FromCheckInput: each fy within the code's limit, the
// axial force in the equilibrium), the stress block of the code, φ from the
// net tensile strain (IPartStrengthReductionFactor).
class CMomentCalculator {
public:
    // The helper and the input must outlive the calculator; the result base
    // may be null.
    CMomentCalculator(const CZemPartHelper* helper, const zem::def::CZemInput& input, CZEMResultBase* result);
    virtual ~CMomentCalculator() = default;

    // Negative moment for 0x04073440 (top bars in tension), positive for any
    // other item. An invalid result (IsValid false, all values 0), with the
    // reason in `why`, when the section, the bars or a factor part is
    // missing, when the axial compression reaches what the flexure of a beam
    // covers (BeamAxialCompressionLimit: a member to check as a column), or
    // when no depth balances the forces (an axial tension beyond what the
    // bars carry).
    TMomentCalculatorData CalcMomentCapacity(const zem::item::enZemResultItem& item, std::string* why = nullptr) const;

private:
    const CZemPartHelper* m_pHelper;
    const zem::def::CZemInput& m_input;
};

} }  // namespace zem::core
